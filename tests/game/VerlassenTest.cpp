// Leaving the program when the start settings cannot be written: the player is told in the
// language in use, the old settings file stays whole, and the program ends all the same. Settings
// saved without the system's word that they are on the disk are told as what they are.
#include "game/A1_Main.h"
#include "shared/BildLabel.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"

#include "../shared/Schreibhilfe.h"
#include "TestHilfe.h"
#include "VollerDatentraeger.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

namespace {
// The German message with the reason put in.
QString Deutsch(const char* grund)
{
    // Puts the reason into the %1 slot of the message. The reason is read as UTF-8, so umlauts in
    // the literal, as in "Datenträger", come through unchanged.
    return QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: %1. Die Einstellungen dieser Sitzung "
                          "gehen beim Beenden verloren.")
        .arg(QString::fromUtf8(grund));
}

// Saves the window services as it finds them and sends every message into a list instead of a
// dialog. It builds and shows one main window per test, and puts the services back afterwards.
class Verlassen : public ::testing::Test {
protected:
    // Declared before the other members, so it is constructed before SetUp builds the window and
    // is destroyed after the window is gone.
    Datenbaum baum;
    // Copied when the fixture is constructed, before SetUp changes any service. TearDown writes it
    // back, so the next test starts with the same services.
    FensterDienste alteDienste = Dienste();
    // Every message text the program sends through the message service, in order. The checks
    // compare it with a list of exactly one text, so a second message also fails.
    QStringList meldungen;
    // Held by pointer so that TearDown can destroy the window first, while the capturing services
    // are still in place.
    std::unique_ptr<A1_Main> fenster;

    void SetUp() override
    {
        // Installed before the window is constructed, so the capture is already in place once the
        // window exists.
        Dienste().meldung = [this](const QString& text) { meldungen << text; };
        fenster = std::make_unique<A1_Main>();
        // Replaced with a handler that does nothing, so no info page opens while a test runs.
        Dienste().zeigeInfoSeite = [](int) {};
        fenster->show();
    }
    void TearDown() override
    {
        // The window goes first and the saved services come back second; the reverse order would
        // let the window end under the real services.
        fenster.reset();
        Dienste() = alteDienste;
    }
};
}

// Each case prevents the save in its own way under a different language code. It expects exactly
// one message in that language and the window hidden afterwards.
TEST_F(Verlassen, SettingsThatCannotBeWrittenOrConfirmedAreToldAndTheProgramEndsAllTheSame)
{
    // One case: a trace title, the language code to set, the single expected message, and the step
    // that keeps the settings from being written.
    struct Fall {
        const char* titel;
        const char* sprache;
        QString meldung;
        std::function<void()> verhindere;
    };
    // The last two cases remove the data folder in the same way, so the only difference between
    // "NL" and "IT" is the code; "IT" falls back to the German text.
    const std::vector<Fall> faelle{
        {"saved, but the system cannot confirm it on the disk", "S",
         QStringLiteral("Los ajustes se guardaron, pero el sistema no pudo confirmar que estén en el disco."),
         [] { LassSchliessenScheitern("KZ_Start.ini"); }},
        {"a folder in the file's place", "E",
         QStringLiteral("The settings could not be saved: a folder stands in its place. The settings of this session "
                        "are lost when the program ends."),
         [&] {
             // The file is replaced by a folder of the same name, with a file inside it, so the
             // settings path names a folder that cannot be opened as a file.
             QFile::remove(baum.datei(QStringLiteral("KZData/KZ_Start.ini")));
             baum.schreibe(QStringLiteral("KZData/KZ_Start.ini/darin.txt"), "bleibt");
         }},
        {"the data folder is gone", "NL",
         QStringLiteral("De instellingen konden niet worden opgeslagen: de map ontbreekt. De instellingen van deze "
                        "sessie gaan verloren wanneer het programma sluit."),
         [&] { QDir(baum.datei(QStringLiteral("KZData"))).removeRecursively(); }},
        {"another language code is told in German", "IT", Deutsch("der Ordner fehlt"),
         [&] { QDir(baum.datei(QStringLiteral("KZData"))).removeRecursively(); }},
    };
    // One window serves all four cases, so each pass shows it again after the previous leave hid
    // it.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        fenster->show();
        // Cleared so that each case sees only its own message.
        meldungen.clear();
        H().Sprache = QLatin1String(f.sprache);
        // Declared inside the loop body, so it is destroyed at the end of each pass, before the
        // next case sets up its own failure.
        Schreibwache wache;
        f.verhindere();
        // Called directly rather than through a click, so only the leave itself runs.
        fenster->Verlassen_Click();
        EXPECT_EQ(meldungen, QStringList{f.meldung});
        EXPECT_FALSE(fenster->isVisible()) << "the program ends all the same";
    }
}

TEST_F(Verlassen, AFullDiskLeavesTheOldSettingsWholeAndIsTold)
{
    VollerDatentraeger platte;
    // Skips rather than fails where no full volume can be prepared, and prints the reason the
    // helper gives.
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    // The old settings are placed on the volume that will be filled, so the later save has to
    // overwrite them there.
    const QString alt = platte.ordner() + QStringLiteral("KZ_Start.ini");
    ASSERT_TRUE(QFile::copy(baum.datei(QStringLiteral("KZData/KZ_Start.ini")), alt));
    QFile vorher(alt);
    ASSERT_TRUE(vorher.open(QIODevice::ReadOnly));
    // Byte copy of the old file, kept to compare with the file after the failed save.
    const QByteArray bytes = vorher.readAll();
    vorher.close();
    // Points the data path at the volume, so the leave writes to the copied file.
    H().DatenPfad = platte.ordner();
    H().Sprache = QStringLiteral("D");
    H().RueckenNummer = 7;
    // Filled only after the copy is in place, so the only write that runs out of space is the one
    // made on leaving.
    ASSERT_TRUE(platte.fuelle());

    fenster->Verlassen_Click();
    EXPECT_EQ(meldungen, QStringList{Deutsch("kein Platz mehr auf dem Datenträger")});
    EXPECT_FALSE(fenster->isVisible());
    // Opening must still work, so the old file is still present and not just emptied.
    QFile nachher(alt);
    ASSERT_TRUE(nachher.open(QIODevice::ReadOnly));
    EXPECT_EQ(nachher.readAll(), bytes) << "the old settings stay byte for byte";
}

// A message at start, before the main window exists (the launcher's, about the player's folder),
// must not cost the player the message on leaving. The program's own end runs, so this runs in a
// child process of the test program, with the event loop of the program.
namespace {
// Name of the environment variable that carries the data folder to the child process. Whether it
// is set also decides whether the child test runs or skips.
constexpr const char* KindOrdner = "KAZUMBO_VERLASSEN_NACH_STARTMELDUNG";
}

// Runs this same test program again with a filter for the child test. It then reads the child's
// merged output for three markers, in the order the child prints them.
TEST(VerlassenNachStartmeldung, DieMeldungBeimVerlassenBleibtBisSieGeschlossenWird)
{
    Datenbaum baum;
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // The child gets this test's own data tree, so both processes work on the same files.
    umgebung.insert(QString::fromLatin1(KindOrdner), baum.basis());
    kind.setProcessEnvironment(umgebung);
    // Merged so that the child's printed markers and gtest's own output come from one stream,
    // which is also shown when a check fails.
    kind.setProcessChannelMode(QProcess::MergedChannels);
    kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=VerlassenNachStartmeldungKind.*")});
    // Waits at most 120000 ms, that is two minutes; a child still running then fails the test at
    // once.
    ASSERT_TRUE(kind.waitForFinished(120000));
    const QString ausgabe = QString::fromLocal8Bit(kind.readAll());
    EXPECT_EQ(kind.exitStatus(), QProcess::NormalExit) << ausgabe.toStdString();
    // Exit code 0 means the child's gtest run reported no failure of its own.
    EXPECT_EQ(kind.exitCode(), 0) << ausgabe.toStdString();
    // Shows that the start message appeared in a modal box and was answered before the main window
    // existed.
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("START GESEHEN"))) << ausgabe.toStdString();
    // The leave message must appear whole in a box, even though a start message was shown earlier.
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("GESEHEN: ") + Deutsch("dort steht ein Ordner")))
        << ausgabe.toStdString();
    // Printed only after the event loop returns, so it shows that the program's own end stopped
    // the loop.
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("PROGRAMMENDE"))) << ausgabe.toStdString();
}

TEST(VerlassenNachStartmeldungKind, Ablauf)
{
    // In an ordinary run the variable is empty, so this test skips and only the child started
    // above carries it out.
    if (qEnvironmentVariableIsEmpty(KindOrdner))
        GTEST_SKIP() << "runs in the child process, whose event loop the program ends";
    const QString basis = qEnvironmentVariable(KindOrdner);
    // Works inside the child's tree, so the relative paths below name files in that tree.
    ASSERT_TRUE(QDir::setCurrent(basis));
    // Resets the shared state to its defaults before anything reads it.
    H() = Haupt{};
    // Prints one line and flushes at once, so nothing stays buffered if the program's end stops
    // the process.
    const auto druck = [](const QString& text) {
        std::printf("%s\n", text.toLocal8Bit().constData());
        std::fflush(stdout);
    };
    // The launcher's message, closed by the player.
    BeantworteModal([&](QWidget* w) {
        // The marker is printed first, then the box is closed with its OK button, as the player
        // would close it.
        druck(QStringLiteral("START GESEHEN"));
        qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
    });
    // Sent before A1_Main exists, so the message goes through whatever message service is in place
    // at start.
    Dienste().meldung(QStringLiteral("Startmeldung"));

    A1_Main fenster;
    Dienste().zeigeInfoSeite = [](int) {};
    fenster.show();
    // German is set after the window is constructed, so the leave message is expected in German.
    H().Sprache = QStringLiteral("D");
    // The settings cannot be written: a folder stands in the file's place.
    QFile::remove(QStringLiteral("KZData/KZ_Start.ini"));
    // mkpath creates the nested folder, so a folder that is not empty stands at the settings
    // file's path.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("KZData/KZ_Start.ini/darin")));

    // Answers the next modal box: it prints the box text for the parent and then clicks OK, so the
    // leave can go on to the program's end.
    BeantworteModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        // An ASSERT inside the lambda returns only from the lambda, not from the test.
        ASSERT_NE(box, nullptr);
        druck(QStringLiteral("GESEHEN: ") + box->text());
        box->button(QMessageBox::Ok)->click();
    });
    // Queued with a zero delay, so the leave runs inside the event loop started below, as it does
    // in the program.
    QTimer::singleShot(0, &fenster, &A1_Main::Verlassen_Click);
    // Returns only when the program's own end quits the application.
    QApplication::exec();
    druck(QStringLiteral("PROGRAMMENDE"));
}
