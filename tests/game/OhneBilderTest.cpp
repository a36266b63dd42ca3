// Start-up without a readable standard group table: the player is told, the start settings are
// written, and the program ends with exit code 1 before anything else is set up. The program
// really ends, so the start-up runs in a child process of this test program.
#include "game/A1_Main.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"
#include "shared/basis/Kopfzeilen.h"
#include "shared/basis/SeqDatei.h"

#include "TestHilfe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

constexpr const char* KindOrdner = "KAZUMBO_OHNE_BILDER_ORDNER";

TEST(OhneBilder, DerStartEndetMitMeldungGeschriebenenEinstellungenUndCodeEins)
{
    Datenbaum baum;
    baum.schreibe(QStringLiteral("KZData/KZ_KDaten.dat"), QByteArray("\"kaputt\"\r\n"));
    // Written anew by the end of the program: its presence afterwards shows the write.
    ASSERT_TRUE(QFile::remove(baum.datei(QStringLiteral("KZData/KZ_Start.ini"))));

    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QString::fromLatin1(KindOrdner), baum.basis());
    kind.setProcessEnvironment(umgebung);
    kind.setProcessChannelMode(QProcess::MergedChannels);
    kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=OhneBilderKind.*")});
    ASSERT_TRUE(kind.waitForFinished(120000));
    const QString ausgabe = QString::fromLocal8Bit(kind.readAll());

    EXPECT_EQ(kind.exitStatus(), QProcess::NormalExit) << ausgabe.toStdString();
    EXPECT_EQ(kind.exitCode(), 1) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains(
        QStringLiteral("MELDUNG: Bilder fehlen / No Pictures / Pas des images / No imagenes / Geen belden")))
        << ausgabe.toStdString();
    EXPECT_FALSE(ausgabe.contains(QStringLiteral("NACH DEM ENDE"))) << ausgabe.toStdString();
    ASSERT_TRUE(QFile::exists(baum.datei(QStringLiteral("KZData/KZ_Start.ini"))));
    EXPECT_EQ(SeqLeser(baum.datei(QStringLiteral("KZData/KZ_Start.ini"))).leseText(),
              QLatin1String(Kopfzeile::StartIni));
}

// Runs only as the child of the test above, in the tree the parent prepared.
TEST(OhneBilderKind, Start)
{
    if (qEnvironmentVariableIsEmpty(KindOrdner))
        GTEST_SKIP() << "runs in the child process, which the program ends";
    ASSERT_TRUE(QDir::setCurrent(qEnvironmentVariable(KindOrdner)));
    H() = Haupt{};
    Dienste().meldung = [](const QString& text) {
        std::printf("MELDUNG: %s\n", text.toLocal8Bit().constData());
        std::fflush(stdout);
    };
    // The program's own end stays in place: it must not return.
    A1_Main fenster;
    std::printf("NACH DEM ENDE\n");
    std::fflush(stdout);
    ADD_FAILURE() << "the program went on without its group table";
}

}
