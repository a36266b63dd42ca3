// The player's data folder: made from the shipped tree, brought up to date by every start, and
// the player's own files kept across a rebuild.
#include "QtDruck.h"
#include "Schreibhilfe.h"
#include "TestHilfe.h"
#include "game/A1_Main.h"
#include "game/Spiellogik.h"
#include "info/B1_Optionen.h"
#include "pictures/C1_OEffnen.h"
#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/Haupt.h"
#include "shared/Meldungen.h"
#include "shared/Pruefnaht.h"
#include "shared/Routinen.h"
#include "shared/Spielordner.h"
#include "shared/basis/GanzeDatei.h"
#include "shared/basis/Kopfzeilen.h"
#include "shared/basis/Lesen.h"
#include "shared/basis/Pfade.h"
#include "shared/basis/Systemaufrufe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A small shipped tree: a file of every kind the sync tells apart.
const QStringList Ausgeliefert{
    "KZData/KZ_Start.ini",    "KZData/KZ_Max.ini",   "KZData/KZ_KDaten.dat",     "KZData/Sprache_de.dat",
    "KZData/skz_names1.dat",  "KZData/skz_names6.dat", "KZData/Gra/Button01n.jpg", "KZData/Ton/Titel.wst",
    "KZData/XRn/R0001.jpg",   "KZData/Web/index.html", "KZKarten/Tiere/K0001.jpg", "Private.dat",
    "PRI/Leute/K0001.jpg",    "DLO/Beispiel.kzd",    "DLO/Bauernhof/K0001.jpg"};

void schreibeAusgeliefert(const QString& baum, const QByteArray& fassung)
{
    for (const QString& datei : Ausgeliefert)
        LegeDatei(baum + u'/' + datei, fassung + ' ' + datei.toUtf8());
}

bool IstVerweis(const QString& pfad)
{
    return QFileInfo(pfad).isSymLink();
}

// The syncs the writer makes, counted through its system calls; each goes on to the system's own.
struct Syncs {
    int datei = 0;   // fsync of a file
    int ordner = 0;  // fsync of a folder: its entries
    int alle = 0;    // syncfs: a whole file system
    std::function<void()> beiAllen;
};
Syncs& Gezaehlt()
{
    static Syncs syncs;
    return syncs;
}
void ZaehleSyncs()
{
    Gezaehlt() = Syncs{};
    Systemaufrufe::aufrufe().fsync = [](int fd) {
        struct stat st {};
        ++(::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) ? Gezaehlt().ordner : Gezaehlt().datei);
        return ::fsync(fd);
    };
    Systemaufrufe::aufrufe().syncfs = [](int fd) {
        ++Gezaehlt().alle;
        if (Gezaehlt().beiAllen)
            Gezaehlt().beiAllen();
        return ::syncfs(fd);
    };
}

// The launcher step as a test runs it: the messages caught, and the current directory, the
// writer and the process's right to write put back afterwards. The folder it entered is forgotten
// then, as the next start of the program finds it: a folder entered by a name that is no UTF-8 is
// known by the current directory, so that every folder a later test goes into would count as the
// player's, and its tables be restored from the shipped tree.
class Start : public GefangeneDienste {
public:
    Start() : m_alterOrdner(QDir::currentPath()) {}
    ~Start()
    {
        QDir::setCurrent(m_alterOrdner);
        Spielordner::VergissBetreten();
    }
    Start(const Start&) = delete;
    Start& operator=(const Start&) = delete;

    // Returns the folder the game plays in.
    QString operator()(const QString& programmOrdner, const QString& spielordner)
    {
        return (*this)(programmOrdner, QFile::encodeName(spielordner));
    }
    QString operator()(const QString& programmOrdner, const QByteArray& spielordner)
    {
        Spielordner::betrete(programmOrdner, spielordner);
        const QString ordner = QDir::currentPath();
        QDir::setCurrent(m_alterOrdner);
        return ordner;
    }

private:
    Schreibwache m_schreibwache;
    QString m_alterOrdner;
};

// A program folder with a small shipped tree "data" and its stamp beside it.
struct Programm {
    QTemporaryDir werk;
    QString ordner() const { return werk.path(); }
    QString baum() const { return werk.filePath(QStringLiteral("data")); }
    Programm()
    {
        schreibeAusgeliefert(baum(), "Fassung 1");
        stempele(-100);
    }
    void stempele(int sekunden) const
    {
        const QString stempel = werk.filePath(QStringLiteral("data.stamp"));
        LegeDatei(stempel, "");
        QFile f(stempel);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(sekunden), QFileDevice::FileModificationTime));
    }
};

// The shared state as the start leaves it in the folder played in.
void SpieleIn(const QString& ordner)
{
    H() = Haupt{};
    H().StartOrdner = ordner;
    SetzePfade(ordner + u'/');
}
}

TEST(Spielordner, ThePlayersFilesAreTheSettingsTheNamesListsAndThePrivateAndDownloadedGroups)
{
    const std::pair<const char*, bool> faelle[] = {
        {"KZData/KZ_Start.ini", true},     {"KZData/skz_names1.dat", true},  {"KZData/skz_names6.dat", true},
        {"Private.dat", true},             {"PRI/Leute/K0001.jpg", true},    {"PRI/Neu/J01.jpg", true},
        {"DLO/Beispiel.kzd", true},        {"DLO/Mein/K0000.jpg", true},     {"KZData/skz_names7.dat", false},
        {"KZData/KZ_Max.ini", false},      {"KZData/KZ_KDaten.dat", false},  {"KZData/Sprache_en.dat", false},
        {"KZData/Gra/Button01n.jpg", false}, {"KZData/Ton/OFF.wst", false},  {"KZKarten/Tiere/K0001.jpg", false},
        {"KZData/Web/index.html", false},  {"KZData/XRr3/R0001.jpg", false}, {"KZData/PRI/x.jpg", false},
        {"XPRI/x.jpg", false},             {"KZData/KZ_Start.ini.bak", false}, {"KZData/skz_names0.dat", false},
        {"KZData/skz_names12.dat", false}, {"KZData/skz_names1.datx", false}, {"PRI", false},
    };
    for (const auto& [datei, spieler] : faelle)
        EXPECT_EQ(Spielordner::gehoertDemSpieler(QLatin1String(datei)), spieler) << datei;
}

TEST(Spielordner, TheFirstStartCopiesTheWholeTreeAndARebuildKeepsThePlayersFiles)
{
    QTemporaryDir ausgeliefert, spieler;
    schreibeAusgeliefert(ausgeliefert.path(), "Fassung 1");
    LegeDatei(ausgeliefert.path() + QStringLiteral("/KZData/Leer/.versteckt"), "");

    const Spielordner::Abgleich erster = Spielordner::gleicheAb(ausgeliefert.path(), spieler.path());
    EXPECT_TRUE(erster.fehler.isEmpty()) << erster.fehler[0].ort.toStdString();
    EXPECT_EQ(erster.kopiert.size(), Ausgeliefert.size() + 1);
    for (const QString& datei : Ausgeliefert)
        EXPECT_EQ(DateiInhalt(spieler.filePath(datei)), DateiInhalt(ausgeliefert.filePath(datei))) << datei.toStdString();
    EXPECT_TRUE(QFileInfo::exists(spieler.filePath(QStringLiteral("KZData/Leer/.versteckt"))));

    // The player plays: a names list and the settings are saved, a private group and a
    // downloaded group are added, the sample group is deleted.
    LegeDatei(spieler.filePath(QStringLiteral("KZData/skz_names1.dat")), "Namen des Spielers");
    LegeDatei(spieler.filePath(QStringLiteral("KZData/KZ_Start.ini")), "Einstellungen des Spielers");
    LegeDatei(spieler.filePath(QStringLiteral("Private.dat")), "Gruppen des Spielers");
    LegeDatei(spieler.filePath(QStringLiteral("PRI/Urlaub/K0001.jpg")), "Bild des Spielers");
    LegeDatei(spieler.filePath(QStringLiteral("PRI/Leute/K0001.jpg")), "Bild geändert");
    LegeDatei(spieler.filePath(QStringLiteral("DLO/Mein.kzd")), "Beschreibung des Spielers");
    ASSERT_TRUE(QFile::remove(spieler.filePath(QStringLiteral("DLO/Beispiel.kzd"))));

    // A rebuild: every shipped file changes and a new one comes.
    schreibeAusgeliefert(ausgeliefert.path(), "Fassung 2");
    LegeDatei(ausgeliefert.path() + QStringLiteral("/KZKarten/Neu/K0001.jpg"), "neue Gruppe");
    const Spielordner::Abgleich zweiter = Spielordner::gleicheAb(ausgeliefert.path(), spieler.path());
    EXPECT_TRUE(zweiter.fehler.isEmpty()) << zweiter.fehler[0].ort.toStdString();

    EXPECT_EQ(DateiInhalt(spieler.filePath(QStringLiteral("KZData/skz_names1.dat"))), "Namen des Spielers");
    EXPECT_EQ(DateiInhalt(spieler.filePath(QStringLiteral("KZData/KZ_Start.ini"))), "Einstellungen des Spielers");
    EXPECT_EQ(DateiInhalt(spieler.filePath(QStringLiteral("Private.dat"))), "Gruppen des Spielers");
    EXPECT_EQ(DateiInhalt(spieler.filePath(QStringLiteral("PRI/Urlaub/K0001.jpg"))), "Bild des Spielers");
    EXPECT_EQ(DateiInhalt(spieler.filePath(QStringLiteral("PRI/Leute/K0001.jpg"))), "Bild geändert");
    EXPECT_EQ(DateiInhalt(spieler.filePath(QStringLiteral("DLO/Mein.kzd"))), "Beschreibung des Spielers");
    EXPECT_EQ(DateiInhalt(spieler.filePath(QStringLiteral("KZData/skz_names6.dat"))), "Fassung 1 KZData/skz_names6.dat")
        << "a names list the player has is the player's, saved or not";
    // What was absent comes back; the shipped files are the new ones.
    EXPECT_EQ(DateiInhalt(spieler.filePath(QStringLiteral("DLO/Beispiel.kzd"))), "Fassung 2 DLO/Beispiel.kzd");
    for (const char* datei : {"KZData/KZ_Max.ini", "KZData/KZ_KDaten.dat", "KZData/Sprache_de.dat",
                              "KZData/Gra/Button01n.jpg", "KZData/Ton/Titel.wst", "KZData/XRn/R0001.jpg",
                              "KZData/Web/index.html", "KZKarten/Tiere/K0001.jpg"})
        EXPECT_EQ(DateiInhalt(spieler.filePath(QLatin1String(datei))), QByteArray("Fassung 2 ") + datei) << datei;
    EXPECT_EQ(DateiInhalt(spieler.filePath(QStringLiteral("KZKarten/Neu/K0001.jpg"))), "neue Gruppe");
    EXPECT_EQ(zweiter.kopiert.size(), 10);

    // A start without a rebuild writes nothing.
    EXPECT_TRUE(Spielordner::gleicheAb(ausgeliefert.path(), spieler.path()).kopiert.isEmpty());
}

TEST(Spielordner, AFileThatCannotBeCopiedIsListedWithItsReasonAndTheOthersGoOn)
{
    QTemporaryDir ausgeliefert, spieler;
    schreibeAusgeliefert(ausgeliefert.path(), "Fassung 1");
    // A folder of the player stands where a shipped file belongs, a file where a shipped folder does.
    QDir().mkpath(spieler.filePath(QStringLiteral("KZData/KZ_Max.ini/darin")));
    LegeDatei(spieler.filePath(QStringLiteral("KZData/Ton")), "keine Töne");
    const Spielordner::Abgleich abgleich = Spielordner::gleicheAb(ausgeliefert.path(), spieler.path());
    ASSERT_EQ(abgleich.fehler.size(), 2);
    EXPECT_EQ(abgleich.fehler[0].ort, QStringLiteral("KZData/KZ_Max.ini"));
    EXPECT_EQ(abgleich.fehler[0].grund.inAllenSprachen(),
              QStringLiteral("dort steht ein Ordner / a folder stands in its place / en su lugar hay una carpeta / un "
                             "dossier se trouve à sa place / op die plaats staat een map"));
    EXPECT_EQ(abgleich.fehler[1].ort, QStringLiteral("KZData/Ton"));
    EXPECT_TRUE(abgleich.fehler[1].grund.inAllenSprachen().contains(QStringLiteral("a file stands in its place")));
    EXPECT_TRUE(QFileInfo(spieler.filePath(QStringLiteral("KZData/KZ_Max.ini/darin"))).isDir());
    EXPECT_EQ(DateiInhalt(spieler.filePath(QStringLiteral("KZData/Ton"))), "keine Töne");
    EXPECT_EQ(abgleich.kopiert.size(), Ausgeliefert.size() - 2);
}

// Nothing the launcher writes goes through a symbolic link: a link where a shipped file or folder
// belongs is replaced itself, and what is the player's is left as it is.
TEST(Spielordner, ALinkInThePlayersFolderIsNeverWrittenThrough)
{
    QTemporaryDir ausgeliefert, spieler, aussen;
    schreibeAusgeliefert(ausgeliefert.path(), "Fassung 1");
    const QString a = aussen.path();
    LegeDatei(a + QStringLiteral("/maxima.ini"), "fremd");
    LegeDatei(a + QStringLiteral("/web/index.html"), "fremde Seite");
    LegeDatei(a + QStringLiteral("/namen1.dat"), "fremde Namen");
    LegeDatei(a + QStringLiteral("/bilder/eigenes.jpg"), "fremdes Bild");
    const QMap<QString, QByteArray> aussenVorher = Ordnerstand(a);
    QDir().mkpath(spieler.filePath(QStringLiteral("KZData")));
    const auto verweis = [&](const char* von, const QString& nach) {
        ASSERT_TRUE(QFile::link(nach, spieler.filePath(QLatin1String(von)))) << von;
    };
    verweis("KZData/KZ_Max.ini", a + QStringLiteral("/maxima.ini"));          // shipped file
    verweis("KZData/Sprache_de.dat", a + QStringLiteral("/sprache.dat"));     // shipped file, dangling
    verweis("KZData/Web", a + QStringLiteral("/web"));                        // shipped folder
    verweis("KZData/skz_names1.dat", a + QStringLiteral("/namen1.dat"));      // the player's file
    verweis("KZData/skz_names6.dat", a + QStringLiteral("/namen6.dat"));      // the player's, dangling
    verweis("PRI", a + QStringLiteral("/bilder"));                            // the player's folder

    const Spielordner::Abgleich abgleich = Spielordner::gleicheAb(ausgeliefert.path(), spieler.path());
    EXPECT_TRUE(abgleich.fehler.isEmpty()) << abgleich.fehler[0].ort.toStdString();
    EXPECT_EQ(Ordnerstand(a), aussenVorher) << "nothing outside the player's folder is written";
    for (const char* datei : {"KZData/KZ_Max.ini", "KZData/Sprache_de.dat", "KZData/Web/index.html"}) {
        const QString pfad = spieler.filePath(QLatin1String(datei));
        EXPECT_FALSE(IstVerweis(pfad)) << datei;
        EXPECT_EQ(DateiInhalt(pfad), QByteArray("Fassung 1 ") + datei);
    }
    EXPECT_TRUE(QFileInfo(spieler.filePath(QStringLiteral("KZData/Web"))).isDir());
    EXPECT_FALSE(IstVerweis(spieler.filePath(QStringLiteral("KZData/Web"))));
    for (const char* eigenes : {"KZData/skz_names1.dat", "KZData/skz_names6.dat", "PRI"})
        EXPECT_TRUE(IstVerweis(spieler.filePath(QLatin1String(eigenes)))) << "the player's own link stays: " << eigenes;
}

TEST(Spielordner, TheShippedTreeLiesBesideTheProgramInTheBuildOrWhereTheInstallationPutIt)
{
    QTemporaryDir wurzel;
    const QString w = wurzel.path();
    LegeDatei(w + QStringLiteral("/build/data/KZData/KZ_Max.ini"), "x");
    LegeDatei(w + QStringLiteral("/usr/share/games/kazumbo-plus/data/KZData/KZ_Max.ini"), "x");
    QDir().mkpath(w + QStringLiteral("/usr/bin"));
    QDir().mkpath(w + QStringLiteral("/leer"));
    EXPECT_EQ(Spielordner::ausgelieferterBaum(w + QStringLiteral("/build")), w + QStringLiteral("/build/data"));
    EXPECT_EQ(Spielordner::ausgelieferterBaum(w + QStringLiteral("/usr/bin")),
              w + QStringLiteral("/usr/share/games/kazumbo-plus/data"));
    EXPECT_EQ(Spielordner::ausgelieferterBaum(w + QStringLiteral("/leer")), QString());
}

TEST(Spielordner, ThePlayersFolderFollowsTheXdgRules)
{
    struct Fall {
        const char* titel;
        std::optional<QByteArray> daten, heim;  // XDG_DATA_HOME and HOME; none: not set
        QByteArray ordner;
    };
    const Fall faelle[] = {
        {"home", std::nullopt, "/home/anna", "/home/anna/.local/share/kazumbo-plus"},
        {"an absolute data home", "/daten/", "/home/anna", "/daten/kazumbo-plus"},
        {"an absolute data home without a home", "/daten", std::nullopt, "/daten/kazumbo-plus"},
        {"the root as data home", "/", "/home/anna", "/kazumbo-plus"},
        {"an empty data home", "", "/home/anna", "/home/anna/.local/share/kazumbo-plus"},
        {"a relative data home is ignored", "daten", "/home/anna", "/home/anna/.local/share/kazumbo-plus"},
        {"neither", std::nullopt, std::nullopt, ""},
        {"a relative data home and no home", "daten", std::nullopt, ""},
        {"a relative home", std::nullopt, "anna", ""},
        // A name in Latin-1: its bytes are the folder's, not a text with a replacement character.
        {"a home that is not UTF-8", std::nullopt, "/home/J\xfcrgen", "/home/J\xfcrgen/.local/share/kazumbo-plus"},
        {"a data home that is not UTF-8", "/daten/J\xfcrgen/", "/home/anna", "/daten/J\xfcrgen/kazumbo-plus"},
    };
    Umgebung daten("XDG_DATA_HOME", std::nullopt), heim("HOME", std::nullopt);
    for (const Fall& f : faelle) {
        daten.setze(f.daten);
        heim.setze(f.heim);
        EXPECT_EQ(Spielordner::ort(), f.ordner) << f.titel;
    }
}

TEST(Spielordner, TheLauncherStepPlaysInThePlayersFolderMadeFromTheBuildsTree)
{
    QTemporaryDir spieler;
    const QString ordner = spieler.filePath(QStringLiteral("kazumbo-plus"));
    Start start;

    const QString gespielt = start(QStringLiteral(KAZUMBO_DATA_DIR "/.."), ordner);
    EXPECT_EQ(gespielt, QFileInfo(ordner).canonicalFilePath());
    EXPECT_TRUE(start.meldungen.isEmpty()) << start.meldungen.join(u'\n').toStdString();
    for (const char* datei : {"KZData/KZ_Start.ini", "KZData/skz_names1.dat", "KZData/KZ_Max.ini", "Private.dat",
                              "DLO/Beispiel.kzd"})
        EXPECT_EQ(DateiInhalt(ordner + u'/' + QLatin1String(datei)),
                  DateiInhalt(QStringLiteral(KAZUMBO_DATA_DIR "/") + QLatin1String(datei)))
            << datei;

    // Without a shipped tree the player's folder is played in as it is.
    LegeDatei(ordner + QStringLiteral("/KZData/skz_names1.dat"), "Namen des Spielers");
    QTemporaryDir ohneBaum;
    EXPECT_EQ(start(ohneBaum.path(), ordner), QFileInfo(ordner).canonicalFilePath());
    EXPECT_EQ(DateiInhalt(ordner + QStringLiteral("/KZData/skz_names1.dat")), "Namen des Spielers");
    EXPECT_TRUE(start.meldungen.isEmpty()) << start.meldungen.join(u'\n').toStdString();

    // Without either, the current directory stays, and nothing is written anywhere.
    EXPECT_EQ(start(ohneBaum.path(), ohneBaum.filePath(QStringLiteral("fehlt"))), QDir::currentPath());
    EXPECT_THROW(GanzeDatei::schreibe(ohneBaum.filePath(QStringLiteral("neu.txt")), "neu"), GanzeDatei::SchreibFehler);
    EXPECT_FALSE(QFileInfo::exists(ohneBaum.filePath(QStringLiteral("neu.txt"))));
    EXPECT_TRUE(start.meldungen.isEmpty()) << start.meldungen.join(u'\n').toStdString();
}

// Where the player's folder cannot be made, or none is known, the game reads the shipped tree and
// writes nothing at all this time: not into the shipped tree, which the next build makes anew.
TEST(Spielordner, WithoutAPlayersFolderNothingIsWrittenAndThePlayerIsToldOnce)
{
    struct Fall {
        const char* titel;
        const char* spielordner;  // below the program folder; null: none is known
        const char* wo;
        const char* grund;
    };
    const Fall faelle[] = {
        {"a file in the way", "datei/kazumbo-plus", "datei/kazumbo-plus", "a file stands in its place"},
        {"no home", nullptr, "$HOME/.local/share/kazumbo-plus", "neither HOME nor an absolute XDG_DATA_HOME is set"},
        {"a file in the data folder's place", "spieler", "spieler", "KZData: "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        Programm programm;
        LegeDatei(programm.werk.filePath(QStringLiteral("datei")), "kein Ordner");
        LegeDatei(programm.werk.filePath(QStringLiteral("spieler/KZData")), "kein Ordner");
        const QMap<QString, QByteArray> vorher = Ordnerstand(programm.baum());
        const QString spielordner = f.spielordner ? programm.werk.filePath(QLatin1String(f.spielordner)) : QString();
        Start start;

        const QString gespielt = start(programm.ordner(), spielordner);
        EXPECT_EQ(gespielt, QFileInfo(programm.baum()).canonicalFilePath()) << "the shipped tree is read";
        ASSERT_EQ(start.meldungen.size(), 1);
        const QString& meldung = start.meldungen[0];
        EXPECT_TRUE(meldung.startsWith(QStringLiteral("Der Spielordner konnte nicht angelegt werden / The game folder "
                                                      "could not be made / ")))
            << meldung.toStdString();
        EXPECT_TRUE(meldung.contains(f.spielordner ? programm.werk.filePath(QLatin1String(f.wo)) : QLatin1String(f.wo)));
        EXPECT_TRUE(meldung.contains(QLatin1String(f.grund))) << meldung.toStdString();
        EXPECT_TRUE(meldung.endsWith(QStringLiteral("Nothing will be saved this time. / Esta vez no se guardará nada. "
                                                    "/ Cette fois, rien ne sera enregistré. / Deze keer wordt er niets "
                                                    "opgeslagen.")))
            << meldung.toStdString();

        // Every save fails as for a file that cannot be written.
        SpieleIn(gespielt);
        LadeNamenListe();
        H().NamenGelesenAus = H().NamenDatei = QStringLiteral("skz_names1.dat");
        EXPECT_THROW(SchreibeStartIni(), LaufzeitFehler);
        EXPECT_EQ(SpeichereNamenListe(), Gespeichert::Nein);
        EXPECT_EQ(Ordnerstand(programm.baum()), vorher) << "the shipped tree stays as it was shipped";
    }
}

// Comparing the whole tree at every start would take longer than the rest of the start: a tree
// whose stamp is as at the last start is not compared; a new stamp, or none, brings the folder
// up to date.
TEST(Spielordner, OnlyATreeMadeAnewSinceTheLastStartIsCompared)
{
    Programm programm;
    const QString ordner = programm.werk.filePath(QStringLiteral("spieler"));
    const QString maxima = ordner + QStringLiteral("/KZData/KZ_Max.ini");
    Start start;
    start(programm.ordner(), ordner);
    EXPECT_EQ(DateiInhalt(maxima), "Fassung 1 KZData/KZ_Max.ini");

    LegeDatei(maxima, "daneben geändert");
    start(programm.ordner(), ordner);
    EXPECT_EQ(DateiInhalt(maxima), "daneben geändert") << "the same stamp: nothing compared";

    schreibeAusgeliefert(programm.baum(), "Fassung 2");
    programm.stempele(-50);
    start(programm.ordner(), ordner);
    EXPECT_EQ(DateiInhalt(maxima), "Fassung 2 KZData/KZ_Max.ini") << "a new stamp";

    ASSERT_TRUE(QFile::remove(programm.werk.filePath(QStringLiteral("data.stamp"))));
    LegeDatei(maxima, "daneben geändert");
    start(programm.ordner(), ordner);
    EXPECT_EQ(DateiInhalt(maxima), "Fassung 2 KZData/KZ_Max.ini") << "no stamp: every start compares";
    EXPECT_TRUE(start.meldungen.isEmpty()) << start.meldungen.join(u'\n').toStdString();
}

// The first start copies the whole tree: each file is written without a sync of its own, and all
// are brought onto the disk at once before the folder's note says that they are there.
TEST(Spielordner, TheFirstStartSyncsOnceAndOnlyThenWritesTheNote)
{
    Programm programm;
    const QString ordner = programm.werk.filePath(QStringLiteral("spieler"));
    const QString notiz = ordner + QStringLiteral("/.abgleich");
    bool notizBeimSync = true;
    Start start;
    ZaehleSyncs();
    Gezaehlt().beiAllen = [&] { notizBeimSync = QFileInfo::exists(notiz); };
    start(programm.ordner(), ordner);
    const Syncs gezaehlt = Gezaehlt();
    Gezaehlt() = Syncs{};

    EXPECT_EQ(DateiInhalt(ordner + QStringLiteral("/KZData/Web/index.html")), "Fassung 1 KZData/Web/index.html");
    EXPECT_EQ(gezaehlt.alle, 1) << "one sync of the whole folder";
    EXPECT_FALSE(notizBeimSync) << "the note comes after the sync";
    EXPECT_EQ(gezaehlt.datei, 1) << "a sync of its own for the note alone, none for each of the "
                                 << Ausgeliefert.size() << " files";
    EXPECT_EQ(gezaehlt.ordner, 1) << "and one of the folder, so that the note's name is on the disk too";
    EXPECT_TRUE(QFileInfo::exists(notiz));
}

// A shipped file whose copy stands in place though the system failed to close it is copied: the
// player is told nothing, but the note does not vouch for it, so that the next start compares again.
TEST(Spielordner, ACopyInPlaceWithoutTheSystemsWordIsNotToldButComparedAgain)
{
    Programm programm;
    const QString ordner = programm.werk.filePath(QStringLiteral("spieler"));
    const QString maxima = ordner + QStringLiteral("/KZData/KZ_Max.ini");
    const QString notiz = ordner + QStringLiteral("/.abgleich");
    Start start;
    LassSchliessenScheitern("KZ_Max.ini");
    start(programm.ordner(), ordner);
    EXPECT_TRUE(start.meldungen.isEmpty()) << start.meldungen.join(u'\n').toStdString();
    EXPECT_EQ(DateiInhalt(maxima), "Fassung 1 KZData/KZ_Max.ini");
    EXPECT_FALSE(QFileInfo::exists(notiz)) << "the note vouches for no file the system could not confirm";

    DateiOhneSchliessen().clear();
    LegeDatei(maxima, "daneben geändert");
    start(programm.ordner(), ordner);
    EXPECT_EQ(DateiInhalt(maxima), "Fassung 1 KZData/KZ_Max.ini") << "the next start compares again";
    EXPECT_TRUE(QFileInfo::exists(notiz));
    EXPECT_TRUE(start.meldungen.isEmpty()) << start.meldungen.join(u'\n').toStdString();
}

// A failure that another start cannot mend (a folder where a shipped file belongs, a link in the
// data folder's place) is told once; later starts try that file again alone, and once the player
// has mended it, it is brought up to date.
TEST(Spielordner, AFailureIsToldOnceAndTriedAgainAloneUntilItIsMended)
{
    Programm programm;
    QTemporaryDir aussen;
    const QString ordner = programm.werk.filePath(QStringLiteral("spieler"));
    // A shipped file that is no table: the game does not read it at the start, which names it.
    const QString seite = ordner + QStringLiteral("/KZData/Web/index.html");
    const QString tabelle = ordner + QStringLiteral("/KZData/KZ_KDaten.dat");
    QDir().mkpath(seite + QStringLiteral("/darin"));
    Start start;
    EXPECT_EQ(start(programm.ordner(), ordner), QFileInfo(ordner).canonicalFilePath());
    ASSERT_EQ(start.meldungen.size(), 1);
    EXPECT_TRUE(start.meldungen[0].contains(QStringLiteral("KZData/Web/index.html: dort steht ein Ordner / a folder "
                                                           "stands in its place")))
        << start.meldungen[0].toStdString();
    EXPECT_FALSE(start.meldungen[0].contains(QStringLiteral("Unknown error")));

    // The next start says nothing more, and compares nothing else: a shipped file changed in the
    // folder stays as it is.
    LegeDatei(tabelle, "daneben geändert");
    start(programm.ordner(), ordner);
    EXPECT_EQ(start.meldungen.size(), 1) << start.meldungen.join(u'\n').toStdString();
    EXPECT_EQ(DateiInhalt(tabelle), "daneben geändert");

    // The player takes the folder away: the next start brings that file up to date, silently.
    ASSERT_TRUE(QDir(seite).removeRecursively());
    start(programm.ordner(), ordner);
    EXPECT_EQ(DateiInhalt(seite), "Fassung 1 KZData/Web/index.html");
    EXPECT_EQ(start.meldungen.size(), 1);

    // A link where the data folder is: it holds the player's settings and names lists, so it is
    // neither followed nor replaced, and told once. The player's files there cannot be saved.
    const QString daten = ordner + QStringLiteral("/KZData");
    ASSERT_TRUE(QDir().rename(daten, aussen.filePath(QStringLiteral("KZData"))));
    ASSERT_TRUE(QFile::link(aussen.filePath(QStringLiteral("KZData")), daten));
    const QMap<QString, QByteArray> aussenVorher = Ordnerstand(aussen.path());
    programm.stempele(-50);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(start(programm.ordner(), ordner), QFileInfo(ordner).canonicalFilePath());
    ASSERT_EQ(start.meldungen.size(), 2);
    EXPECT_TRUE(start.meldungen[1].contains(QStringLiteral("KZData: ein symbolischer Verweis")))
        << start.meldungen[1].toStdString();
    SpieleIn(ordner);
    LadeNamenListe();
    H().NamenGelesenAus = H().NamenDatei = QStringLiteral("skz_names1.dat");
    EXPECT_THROW(SchreibeStartIni(), LaufzeitFehler);
    EXPECT_EQ(SpeichereNamenListe(), Gespeichert::Nein);
    EXPECT_EQ(Ordnerstand(aussen.path()), aussenVorher) << "nothing is written through the link";
    EXPECT_TRUE(IstVerweis(daten));
}

// A kill between writing a file's temporary copy and its rename leaves the copy; the next start
// removes it. Only the writer's own copies go: its hidden name for a file the program writes in
// that folder, and none that a writer still holds. A player's file of any name like one stays, and
// nothing in the player's groups or behind a KZData that is a link is removed.
TEST(Spielordner, StaleTemporaryCopiesAreRemovedAndThePlayersFilesKept)
{
    Programm programm;
    const QString ordner = programm.werk.filePath(QStringLiteral("spieler"));
    Start start;
    start(programm.ordner(), ordner);
    const QStringList verwaist{"KZData/.kazumbo-tmp-Ab12Cd-KZ_Start.ini", "KZData/.kazumbo-tmp-000000-skz_names1.dat",
                               "KZData/Gra/.kazumbo-tmp-xYz789-Button01n.jpg", ".kazumbo-tmp-QwErTy-Private.dat",
                               ".kazumbo-tmp-a1B2c3-.abgleich"};
    const QStringList bleiben{
        // Named as the copies of earlier versions were: a player may name a file so.
        "KZData/KZ_Start.ini.kazumbo-Papa01", "KZData/skz_names1.dat.kazumbo-Ab12Cd",
        "KZData/Gra/Button01n.jpg.kazumbo-xYz789", "Private.dat.kazumbo-QwErTy", "PRI/Leute/K0001.jpg.kazumbo-backup",
        "PRI/Leute/K0001.jpg.kazumbo-Papa01", "DLO/Beispiel.kzd.kazumbo-Papa01",
        // The writer's name, but in the player's groups, or for a file the program does not write there.
        "PRI/Leute/.kazumbo-tmp-Ab12Cd-K0001.jpg", "DLO/.kazumbo-tmp-Ab12Cd-Beispiel.kzd",
        "DLO/Buchstaben/.kazumbo-tmp-Ab12Cd-K0001.jpg", "KZData/.kazumbo-tmp-Ab12Cd-Notizen.txt",
        "KZData/Gra/.kazumbo-tmp-Ab12Cd-Mein.jpg", "KZData/.kazumbo-tmp-Ab12Cd-.abgleich",
        // Not quite the writer's name.
        "KZData/.kazumbo-tmp-Ab12C-KZ_Start.ini", "KZData/.kazumbo-tmp-Ab12Cde-KZ_Start.ini",
        "KZData/.kazumbo-tmp-Ab_2Cd-KZ_Start.ini", "KZData/kazumbo-tmp-Ab12Cd-KZ_Start.ini",
        "KZData/.kazumbo-tmp-Ab12Cd-", "KZData/.kazumbo-tmp-Ab12Cd-KZ_Start.ini.bak",
        // A copy that a writer (another instance of the game) holds is in use.
        "KZData/.kazumbo-tmp-InUse1-skz_names6.dat"};
    const auto lege = [](const QString& wo, const QStringList& dateien) {
        for (const QString& datei : dateien)
            LegeDatei(wo + u'/' + datei, "Inhalt " + datei.toUtf8());
    };
    const auto halte = [&] {
        const int fd = ::open(QFile::encodeName(ordner + QStringLiteral("/KZData/.kazumbo-tmp-InUse1-skz_names6.dat")),
                              O_RDONLY | O_CLOEXEC);
        EXPECT_EQ(::flock(fd, LOCK_EX), 0);
        return fd;
    };
    const auto pruefe = [&](const char* wann) {
        for (const QString& datei : verwaist)
            EXPECT_FALSE(QFileInfo::exists(ordner + u'/' + datei)) << wann << ": " << datei.toStdString();
        for (const QString& datei : bleiben)
            EXPECT_EQ(DateiInhalt(ordner + u'/' + datei), "Inhalt " + datei.toUtf8()) << wann;
    };

    // The next start after a save was cut short: the start settings and names lists.
    lege(ordner, verwaist.mid(0, 2) + bleiben);
    int gehalten = halte();
    start(programm.ordner(), ordner);
    pruefe("a start with nothing to compare");
    ::close(gehalten);

    // A start that compares the whole tree, after an update was cut short.
    lege(ordner, verwaist + bleiben);
    gehalten = halte();
    programm.stempele(-50);
    start(programm.ordner(), ordner);
    pruefe("a start that compares");
    ::close(gehalten);
    EXPECT_TRUE(start.meldungen.isEmpty()) << start.meldungen.join(u'\n').toStdString();

    // A KZData that is a link (made after the last start) leads elsewhere: nothing there is
    // removed, neither by the next start, which compares the tree and tells of the link once, nor
    // by the one after it, which compares nothing.
    QTemporaryDir aussen;
    const QString daten = ordner + QStringLiteral("/KZData");
    ASSERT_TRUE(QDir().rename(daten, aussen.filePath(QStringLiteral("KZData"))));
    ASSERT_TRUE(QFile::link(aussen.filePath(QStringLiteral("KZData")), daten));
    lege(aussen.path(), {"KZData/.kazumbo-tmp-Ab12Cd-KZ_Start.ini", "KZData/.kazumbo-tmp-Ab12Cd-skz_names1.dat",
                         "KZData/skz_names1.dat.kazumbo-Papa01"});
    const QMap<QString, QByteArray> aussenVorher = Ordnerstand(aussen.path());
    for (int mal = 0; mal < 2; ++mal)
        start(programm.ordner(), ordner);
    EXPECT_EQ(Ordnerstand(aussen.path()), aussenVorher);
    ASSERT_EQ(start.meldungen.size(), 1);
    EXPECT_TRUE(start.meldungen[0].contains(QStringLiteral("KZData: ein symbolischer Verweis")))
        << start.meldungen[0].toStdString();
}

// The folder's note may be changed by hand: a line that leads out of the folder names nothing the
// start touches, and the start makes and writes nothing outside the player's folder.
TEST(Spielordner, ALineOfTheNoteThatLeadsOutsideChangesNothingThere)
{
    Programm programm;
    // The player's folder lies a level deeper than the tree, so that "../" leads elsewhere from
    // each; what the lines name from the tree is there to be brought.
    const QString heim = programm.werk.filePath(QStringLiteral("heim"));
    const QString ordner = heim + QStringLiteral("/spieler");
    LegeDatei(programm.werk.filePath(QStringLiteral("ausserhalb/neu.txt")), "fremd");
    Start start;
    start(programm.ordner(), ordner);
    const QMap<QString, QByteArray> vorher = Ordnerstand(programm.werk.path());
    const QString notiz = ordner + QStringLiteral("/.abgleich");
    LegeDatei(notiz, DateiInhalt(notiz) + "\n../ausserhalb/neu.txt\nKZData/../../ausserhalb/neu.txt\n..\n" +
                          QFile::encodeName(programm.werk.filePath(QStringLiteral("ausserhalb/neu.txt"))));

    start(programm.ordner(), ordner);
    QMap<QString, QByteArray> nachher = Ordnerstand(programm.werk.path());
    nachher.remove(QStringLiteral("heim/spieler/.abgleich"));
    QMap<QString, QByteArray> erwartet = vorher;
    erwartet.remove(QStringLiteral("heim/spieler/.abgleich"));
    EXPECT_EQ(nachher, erwartet) << "nothing made or written";
    EXPECT_EQ(QDir(heim).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"spieler"});
    EXPECT_TRUE(start.meldungen.isEmpty()) << start.meldungen.join(u'\n').toStdString();
}

// Every line of the note costs a comparison. A note changed by hand that repeats a line ten thousand
// times has the file it names compared once; a note far larger than any the start writes is not
// read at all, but taken for none: the whole folder is compared and the note written anew.
TEST(Spielordner, ARepeatedLineOfTheNoteIsComparedOnceAndAnOversizedNoteIsNotRead)
{
    Programm programm;
    const QString ordner = programm.werk.filePath(QStringLiteral("spieler"));
    const QString maxima = ordner + QStringLiteral("/KZData/KZ_Max.ini");
    const QString notiz = ordner + QStringLiteral("/.abgleich");
    Start start;
    start(programm.ordner(), ordner);
    LegeDatei(notiz, DateiInhalt(notiz) + QByteArray("\nKZData/KZ_Max.ini").repeated(10000));
    {
        const Lesezaehler gelesen(maxima);
        start(programm.ordner(), ordner);
        EXPECT_EQ(gelesen.bytes(), QFileInfo(maxima).size()) << "the player's copy is read once to compare it";
    }

    LegeDatei(maxima, "daneben geändert");
    MacheRiesig(notiz);
    {
        const Lesezaehler gelesen(notiz);
        start(programm.ordner(), ordner);
        EXPECT_EQ(gelesen.bytes(), 0);
    }
    EXPECT_EQ(DateiInhalt(maxima), "Fassung 1 KZData/KZ_Max.ini") << "the whole folder compared";
    EXPECT_LT(QFileInfo(notiz).size(), 4096) << "and the note written anew";
    EXPECT_TRUE(start.meldungen.isEmpty()) << start.meldungen.join(u'\n').toStdString();
}

// The data home, the player's folder and every folder the start makes in it are the owner's alone,
// as are the files it makes: the names lists hold children's names.
TEST(Spielordner, TheFoldersAndFilesTheStartMakesAreTheOwnersAlone)
{
    Programm programm;
    const QString heim = programm.werk.filePath(QStringLiteral("heim"));
    const QString ordner = heim + QStringLiteral("/.local/share/kazumbo-plus");
    Start start;
    start(programm.ordner(), ordner);
    for (const QString& gemacht : {heim, heim + QStringLiteral("/.local"), heim + QStringLiteral("/.local/share"), ordner})
        EXPECT_EQ(Modus(gemacht), 0700u) << gemacht.toStdString();
    QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    int gesehen = 0;
    while (it.hasNext()) {
        const QFileInfo eintrag(it.next());
        EXPECT_EQ(Modus(eintrag.filePath()), eintrag.isDir() ? 0700u : 0600u) << eintrag.filePath().toStdString();
        ++gesehen;
    }
    EXPECT_GT(gesehen, Ausgeliefert.size());
    EXPECT_TRUE(start.meldungen.isEmpty()) << start.meldungen.join(u'\n').toStdString();
}

namespace {
// The bytes of a file by the bytes of its path.
QByteArray InhaltNachBytes(const QByteArray& pfad)
{
    QByteArray inhalt;
    const int fd = ::open(pfad.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "<missing " + pfad + '>';
    char puffer[65536];
    for (ssize_t n; (n = ::read(fd, puffer, sizeof puffer)) > 0;)
        inhalt.append(puffer, n);
    ::close(fd);
    return inhalt;
}
}

// A home named in another encoding than UTF-8 (here Latin-1) is the player's home all the same:
// the folder is made in it by the bytes of its name, and the game reads and saves there.
TEST(Spielordner, AHomeWhoseNameIsNotUtf8IsTheHomeAllTheSame)
{
    QTemporaryDir wurzel;
    const QByteArray heim = QFile::encodeName(wurzel.path()) + "/J\xfcrgen";
    ASSERT_EQ(::mkdir(heim.constData(), 0700), 0);
    // QTemporaryDir cannot remove what it cannot name.
    struct Aufraeumen {
        QByteArray ordner;
        ~Aufraeumen()
        {
            std::error_code fehler;
            std::filesystem::remove_all(ordner.toStdString(), fehler);
        }
    } aufraeumen{heim};
    Umgebung daten("XDG_DATA_HOME", std::nullopt), heimat("HOME", heim);
    const QByteArray ordner = Spielordner::ort();
    ASSERT_EQ(ordner, heim + "/.local/share/kazumbo-plus");

    Start start;
    start(QStringLiteral(KAZUMBO_DATA_DIR "/.."), ordner);
    EXPECT_TRUE(start.meldungen.isEmpty()) << start.meldungen.join(u'\n').toStdString();
    for (const char* datei : {"KZData/KZ_Max.ini", "KZData/skz_names1.dat", "KZData/Gra/Mara.jpg", "DLO/Beispiel.kzd"})
        EXPECT_EQ(InhaltNachBytes(ordner + '/' + datei), DateiInhalt(QStringLiteral(KAZUMBO_DATA_DIR "/") + QLatin1String(datei)))
            << datei;
    std::vector<std::string> daneben;
    for (const auto& eintrag : std::filesystem::directory_iterator(wurzel.path().toStdString()))
        daneben.push_back(eintrag.path().filename().native());
    EXPECT_EQ(daneben, std::vector<std::string>{"J\xfcrgen"}) << "nothing beside the home";

    // The game in that folder reads the settings and saves them there.
    const QString alterOrdner = QDir::currentPath();
    ASSERT_EQ(::chdir(ordner.constData()), 0);
    ErmittleOrdner();
    SetzePfade(BasisAusStartOrdner(H().StartOrdner));
    LeseStartIni();
    EXPECT_EQ(H().Sprache, QStringLiteral("D"));
    H().Sprache = QStringLiteral("NL");
    EXPECT_NO_THROW(SchreibeStartIni());
    QDir::setCurrent(alterOrdner);
    EXPECT_TRUE(InhaltNachBytes(ordner + "/KZData/KZ_Start.ini").contains("\r\n\"NL\"\r\n"));
    EXPECT_TRUE(start.meldungen.isEmpty()) << start.meldungen.join(u'\n').toStdString();
}

namespace {
constexpr const char* DoppelstartMerkmal = "KAZUMBO_DOPPELSTART";
}

// Two instances of the game started at once on a fresh folder make it together: the one whose
// folder another has just made says nothing either, and the folder is complete. The two start
// from a pipe that lets both go at the same moment; the small tree has few files for many
// folders, so that they meet often at the making of one.
TEST(Spielordner, TwoStartsAtOnceMakeTheFolderWithoutAWord)
{
    Programm programm;
    for (int runde = 0; runde < 12; ++runde) {
        SCOPED_TRACE(runde);
        QTemporaryDir heim;
        const QString ordner = heim.filePath(QStringLiteral("kazumbo-plus"));
        const QByteArray los = QFile::encodeName(heim.filePath(QStringLiteral("los")));
        ASSERT_EQ(::mkfifo(los.constData(), 0600), 0);
        QProcess kinder[2];
        for (QProcess& kind : kinder) {
            QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
            umgebung.insert(QString::fromLatin1(DoppelstartMerkmal),
                            programm.ordner() + u'\n' + ordner + u'\n' + QFile::decodeName(los));
            kind.setProcessEnvironment(umgebung);
            kind.setProcessChannelMode(QProcess::MergedChannels);
            kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SpielordnerKind.*")});
        }
        QByteArray ausgabe[2];
        for (int i = 0; i < 2; ++i) {
            while (!ausgabe[i].contains("bereit\n") && kinder[i].waitForReadyRead(60000))
                ausgabe[i] += kinder[i].readAll();
            ASSERT_TRUE(ausgabe[i].contains("bereit\n")) << ausgabe[i].toStdString();
        }
        // Opened for reading and writing, the pipe never blocks here, and each child waiting to
        // open it for reading goes on.
        const int startschuss = ::open(los.constData(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(startschuss, 0);
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(kinder[i].waitForFinished(120000));
            ausgabe[i] += kinder[i].readAll();
            EXPECT_EQ(kinder[i].exitCode(), 0) << ausgabe[i].toStdString();
            EXPECT_TRUE(ausgabe[i].contains("[  PASSED  ] 1 test")) << ausgabe[i].toStdString();
        }
        ::close(startschuss);
        for (const QString& datei : Ausgeliefert)
            EXPECT_EQ(DateiInhalt(ordner + u'/' + datei), DateiInhalt(programm.baum() + u'/' + datei)) << datei.toStdString();
    }
}

// Runs only as a child of the test above.
TEST(SpielordnerKind, StartetZugleichMitEinemAnderen)
{
    const QList<QByteArray> teile = qgetenv(DoppelstartMerkmal).split('\n');
    if (teile.size() != 3)
        GTEST_SKIP() << "runs in the child processes of Spielordner.TwoStartsAtOnceMakeTheFolderWithoutAWord";
    Start start;
    std::fputs("bereit\n", stdout);
    std::fflush(stdout);
    const int startschuss = ::open(teile[2].constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(startschuss, 0);
    const QString gespielt = start(QFile::decodeName(teile[0]), teile[1]);
    ::close(startschuss);
    EXPECT_EQ(gespielt, QFileInfo(QFile::decodeName(teile[1])).canonicalFilePath());
    EXPECT_TRUE(start.meldungen.isEmpty()) << start.meldungen.join(u'\n').toStdString();
}

namespace {
// A fresh player's folder that a first start has made from the build's tree, with the start's
// messages caught and the program's end counted.
struct ErsterStart {
    QTemporaryDir spieler;
    QString ordner = spieler.filePath(QStringLiteral("kazumbo-plus"));
    Start start;
    int beendet = 0;
    ErsterStart()
    {
        Dienste().programmBeenden = [this] { ++beendet; };
        start(QStringLiteral(KAZUMBO_DATA_DIR "/.."), ordner);
    }
    // The next start, and the game's reading of the standard groups there, as LadeStandardGruppen
    // says; the current directory is put back.
    bool spiele()
    {
        const QString alterOrdner = QDir::currentPath();
        Spielordner::betrete(QStringLiteral(KAZUMBO_DATA_DIR "/.."), QFile::encodeName(ordner));
        SpieleIn(QDir::currentPath());
        const bool gelesen = LadeStandardGruppen();
        QDir::setCurrent(alterOrdner);
        return gelesen;
    }
};
const QString KeineBilder = QStringLiteral("Bilder fehlen / No Pictures / Pas des images / No imagenes / Geen belden\n\n");
}

// A shipped table that the game cannot read (after the first start, so that the folder's note
// vouches for it) is restored from the shipped tree at once, and the player learns which file it
// was. Each case starts from a fresh folder.
TEST(Spielordner, ADamagedShippedTableIsRestoredAndNamed)
{
    struct Fall {
        const char* titel;
        const char* datei;
        std::function<QByteArray(QByteArray)> beschaedige;
    };
    const QByteArray kopf = QByteArray("\"") + Kopfzeile::MaxIni + '"';
    const Fall faelle[] = {
        {"group table emptied", "KZData/KZ_KDaten.dat", [](QByteArray) { return QByteArray(); }},
        {"group table cut short", "KZData/KZ_KDaten.dat", [](QByteArray b) { return b.left(b.size() / 2); }},
        {"group table garbled", "KZData/KZ_KDaten.dat",
         [](QByteArray b) { return b.replace("\"Tiere\"\r\n3\r\n", "\"Tiere\"\r\n#!\r\n"); }},
        {"maxima emptied", "KZData/KZ_Max.ini", [](QByteArray) { return QByteArray(); }},
        {"maxima count garbled", "KZData/KZ_Max.ini", [](QByteArray b) { return b.replace("\r\n13\r\n", "\r\n1x\r\n"); }},
        {"maxima count wrong", "KZData/KZ_Max.ini", [](QByteArray b) { return b.replace("\r\n13\r\n", "\r\n99\r\n"); }},
        {"maxima header with one letter changed", "KZData/KZ_Max.ini",
         [&](QByteArray b) { return b.replace(kopf, QByteArray(kopf).replace("Maxima", "Maxina")); }},
        {"maxima header of random bytes", "KZData/KZ_Max.ini",
         [&](QByteArray b) { return b.replace(kopf, QByteArray("\x9d\x03\xe7K\xa1\x7f\xc2z\x11\xfe")); }},
        {"maxima header of zeros", "KZData/KZ_Max.ini",
         [&](QByteArray b) { return b.replace(kopf, QByteArray(kopf.size(), '\0')); }},
        {"language file cut short", "KZData/Sprache_de.dat", [](QByteArray b) { return b.left(b.size() / 3); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        ErsterStart erster;
        const QString pfad = erster.ordner + u'/' + QLatin1String(f.datei);
        const QByteArray heil = DateiInhalt(QStringLiteral(KAZUMBO_DATA_DIR "/") + QLatin1String(f.datei));
        ASSERT_EQ(DateiInhalt(pfad), heil);
        const QByteArray kaputt = f.beschaedige(heil);
        ASSERT_NE(kaputt, heil);
        LegeDatei(pfad, kaputt);

        EXPECT_TRUE(erster.spiele());
        EXPECT_EQ(erster.beendet, 0);
        EXPECT_EQ(DateiInhalt(pfad), heil) << "restored from the shipped tree";
        EXPECT_EQ(H().AnzahlGruppen, 13);
        ASSERT_EQ(H().GruppenName.size(), 14u) << "the group titles were read";
        EXPECT_FALSE(H().GruppenName[13].isEmpty());
        EXPECT_EQ(erster.start.meldungen,
                  QStringList{QStringLiteral("Die Datei \"%1\" fehlte oder war beschädigt und wurde aus den "
                                             "mitgelieferten Dateien des Spiels wiederhergestellt.")
                                  .arg(pfad)});
    }
}

namespace {
// What a folder of the player's in place of a table is told with, in the language in use: no
// restore can replace it.
const QString OrdnerGrund = QStringLiteral("dort steht ein Ordner");

// The file that cannot be restored in its quotes, the reason after the sentence.
QString NichtWiederhergestellt(const QString& pfad, const QString& grund)
{
    return QStringLiteral("Die Datei \"%1\" fehlt oder ist beschädigt und konnte nicht wiederhergestellt werden. "
                          "Diesmal liest das Spiel die mitgelieferte Datei.\n")
               .arg(pfad) +
           grund;
}
}

// A table that cannot be restored at once: the game reads the shipped copy for this start and
// names the file with the reason; the next start restores it.
TEST(Spielordner, ATableThatCannotBeRestoredNowIsRestoredByTheNextStart)
{
    ErsterStart erster;
    const QString tabelle = erster.ordner + QStringLiteral("/KZData/KZ_KDaten.dat");
    LegeDatei(tabelle, "");
    // The file system takes no copy now.
    Systemaufrufe::aufrufe().flock = [](int, int) {
        errno = EIO;
        return -1;
    };
    EXPECT_TRUE(erster.spiele());
    EXPECT_EQ(erster.beendet, 0);
    EXPECT_EQ(H().AnzahlGruppen, 13);
    EXPECT_EQ(erster.start.meldungen,
              QStringList{NichtWiederhergestellt(tabelle, QString::fromStdString(std::generic_category().message(EIO)))});

    Systemaufrufe::aufrufe().flock = ::flock;
    erster.start.meldungen.clear();
    erster.start(QStringLiteral(KAZUMBO_DATA_DIR "/.."), erster.ordner);
    EXPECT_EQ(DateiInhalt(tabelle), DateiInhalt(QStringLiteral(KAZUMBO_DATA_DIR "/KZData/KZ_KDaten.dat")));
    EXPECT_TRUE(erster.start.meldungen.isEmpty()) << erster.start.meldungen.join(u'\n').toStdString();
}

// A folder in place of the group table: every start reads the shipped copy, and says so and why
// until the player takes the folder away; the folder and what it holds stay.
TEST(Spielordner, AFolderInPlaceOfTheGroupTableIsNamedWithItsReasonAtEveryStart)
{
    ErsterStart erster;
    const QString tabelle = erster.ordner + QStringLiteral("/KZData/KZ_KDaten.dat");
    ASSERT_TRUE(QFile::remove(tabelle));
    LegeDatei(tabelle + QStringLiteral("/darin.txt"), "des Spielers");

    for (int mal = 1; mal <= 2; ++mal) {
        SCOPED_TRACE(mal);
        erster.start.meldungen.clear();
        EXPECT_TRUE(erster.spiele());
        EXPECT_EQ(erster.beendet, 0);
        EXPECT_EQ(H().AnzahlGruppen, 13);
        EXPECT_EQ(erster.start.meldungen, QStringList{NichtWiederhergestellt(tabelle, OrdnerGrund)});
    }
    EXPECT_EQ(DateiInhalt(tabelle + QStringLiteral("/darin.txt")), "des Spielers");
}

// A table that no restore can replace (a folder of the player's in its place): the game reads the
// shipped copy for this start, has every group, and deals every card with its face from the
// player's folder. The player is told once, though the picture-group window reads the tables again.
TEST(Spielordner, ATableThatCannotBeRestoredIsReadFromTheShippedTreeAndEveryCardHasItsFace)
{
    for (const char* datei : {"KZData/KZ_Max.ini", "KZData/KZ_KDaten.dat", "KZData/Sprache_de.dat"}) {
        SCOPED_TRACE(datei);
        ErsterStart erster;
        const QString pfad = erster.ordner + u'/' + QLatin1String(datei);
        ASSERT_TRUE(QFile::remove(pfad));
        LegeDatei(pfad + QStringLiteral("/darin.txt"), "des Spielers");

        // The next start, with the game's window as the program opens it after the launcher step.
        Spielordner::betrete(QStringLiteral(KAZUMBO_DATA_DIR "/.."), QFile::encodeName(erster.ordner));
        SpieleIn(QDir::currentPath());
        A1_Main fenster;
        Dienste().zeigeInfoSeite = [](int) {};
        fenster.show();
        const QStringList einmal{NichtWiederhergestellt(pfad, OrdnerGrund)};
        EXPECT_EQ(erster.start.meldungen, einmal);

        const Haupt& h = H();
        ASSERT_EQ(h.AnzahlGruppen, 13);
        for (int g = 1; g <= h.AnzahlGruppen; ++g) {
            EXPECT_FALSE(h.GruppenName[g].isEmpty()) << g;
            EXPECT_GT(h.GruppenBilderzahl[g], 0) << g;
        }
        H().KartenCode = 34;  // 15 cards: 6 pairs, a Joker and 2 Bonus cards
        H().StarteMitFragen = 0;
        QTest::mouseClick(fenster.OKTaste, Qt::LeftButton);
        ASSERT_EQ(h.SpielLaeuft, -1);
        ASSERT_EQ(h.Kartenzahl, 15);
        const QString ordner = Pfade::normal(h.BasisPfad + QStringLiteral("KZKarten/Tiere/"));
        for (int i = 1; i <= h.Kartenzahl; ++i) {
            const QString gesicht = Pfade::normal(Spiel::KartenBildDatei(h.Kartenstapel[i]));
            EXPECT_TRUE(gesicht.startsWith(ordner)) << i << ": " << gesicht.toStdString();
            EXPECT_FALSE(QImage(gesicht).isNull()) << i << ": " << gesicht.toStdString();
        }

        // The game given up for the picture-group window, which reads the tables again, and left.
        GibSpielAufFuerBilderwahl(fenster);
        EXPECT_EQ(h.AnzahlGruppen, 13);
        EXPECT_EQ(erster.start.meldungen, einmal) << "told once in a start";
    }
}

// When one message names several tables, every file it names gets its own reasons on the line
// under it: a language file the game was not reading as much as the one it was.
TEST(Spielordner, EveryFileTheRestoreNamesGetsItsOwnReason)
{
    const QString riesig = Meldung::Ursache(Lesen::LeseFehler(QString(), Lesen::LeseFehler::Art::ZuGross, 0,
                                                              qint64(1) << 30, qint64(32) << 20))
                               .in(QStringLiteral("D"));
    const auto ersetzt = [](const QString& pfad, const QString& grund) {
        return QStringLiteral("Die Datei \"%1\" fehlte oder war beschädigt und wurde aus den mitgelieferten Dateien des "
                              "Spiels wiederhergestellt.\n")
                   .arg(pfad) +
               grund;
    };
    struct Fall {
        const char* titel;
        bool tabelleOrdner;  // a folder in place of the group table as well
    };
    for (const Fall& f : {Fall{"two language files too large", false},
                          Fall{"a folder in place of the group table and two language files too large", true}}) {
        SCOPED_TRACE(f.titel);
        ErsterStart erster;
        const QString daten = erster.ordner + QStringLiteral("/KZData/");
        MacheRiesig(daten + QStringLiteral("Sprache_de.dat"));
        MacheRiesig(daten + QStringLiteral("Sprache_en.dat"));
        QStringList zeilen{ersetzt(daten + QStringLiteral("Sprache_de.dat"), riesig),
                           ersetzt(daten + QStringLiteral("Sprache_en.dat"), riesig)};
        if (f.tabelleOrdner) {
            ASSERT_TRUE(QFile::remove(daten + QStringLiteral("KZ_KDaten.dat")));
            LegeDatei(daten + QStringLiteral("KZ_KDaten.dat/darin.txt"), "des Spielers");
            zeilen << NichtWiederhergestellt(daten + QStringLiteral("KZ_KDaten.dat"), OrdnerGrund);
        }

        EXPECT_TRUE(erster.spiele());
        EXPECT_EQ(erster.start.meldungen, QStringList{zeilen.join(u'\n')});
        EXPECT_EQ(DateiInhalt(daten + QStringLiteral("Sprache_en.dat")),
                  DateiInhalt(QStringLiteral(KAZUMBO_DATA_DIR "/KZData/Sprache_en.dat")));
        ASSERT_EQ(H().AnzahlGruppen, 13);
    }
}

namespace {
// As after a rebuild: the folder's note names another state of the tree than the one shipped now,
// so that the next start compares every file.
void BaueNeu(const QString& ordner)
{
    LegeDatei(ordner + QStringLiteral("/.abgleich"), "ein älterer Baum\n0\n0");
}

// The player's start settings with the language `sprache`.
void SprichIn(const QString& ordner, const char* sprache)
{
    const QString pfad = ordner + QStringLiteral("/KZData/KZ_Start.ini");
    LegeDatei(pfad, DateiInhalt(pfad).replace("\r\n\"D\"\r\n", QByteArray("\r\n\"") + sprache + "\"\r\n"));
}
}

// After a rebuild the start compares every file, before the language is known. A table whose copy
// it can neither replace nor read is named once in that start: by the game's reading of the
// tables, in the player's language with the reason in that language, and the game has every group.
// One it cannot replace but can read (an old copy the player made read-only) is named by the start.
TEST(Spielordner, AfterARebuildATableThatCannotBeReplacedIsToldOnceInThePlayersLanguage)
{
    struct Fall {
        const char* datei;
        const char* sprache;
        bool ordner;          // a folder in its place; else an old copy made read-only
        const char* meldung;  // %1: the file's path, %2: the player's folder
    };
    const Fall faelle[] = {
        {"KZData/KZ_Max.ini", "D", true,
         "Die Datei \"%1\" fehlt oder ist beschädigt und konnte nicht wiederhergestellt werden. Diesmal liest das "
         "Spiel die mitgelieferte Datei.\ndort steht ein Ordner"},
        {"KZData/KZ_KDaten.dat", "D", true,
         "Die Datei \"%1\" fehlt oder ist beschädigt und konnte nicht wiederhergestellt werden. Diesmal liest das "
         "Spiel die mitgelieferte Datei.\ndort steht ein Ordner"},
        {"KZData/KZ_Max.ini", "F", true,
         "Le fichier \"%1\" est absent ou endommagé et n'a pas pu être restauré. Cette fois, le jeu lit le fichier "
         "livré avec lui.\nun dossier se trouve à sa place"},
        {"KZData/KZ_Max.ini", "F", false,
         "Der Spielordner konnte nicht ganz aktualisiert werden / The game folder could not be brought fully up to "
         "date / No se pudo actualizar del todo la carpeta del juego / Le dossier du jeu n'a pas pu être entièrement "
         "mis à jour / De spelmap kon niet volledig worden bijgewerkt\n\n%2\nKZData/KZ_Max.ini: keine Berechtigung / "
         "permission denied / permiso denegado / permission refusée / geen toestemming"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.datei) + ' ' + f.sprache + (f.ordner ? " folder" : " read-only"));
        ErsterStart erster;
        const QString pfad = erster.ordner + u'/' + QLatin1String(f.datei);
        SprichIn(erster.ordner, f.sprache);
        if (f.ordner) {
            ASSERT_TRUE(QFile::remove(pfad));
            LegeDatei(pfad + QStringLiteral("/darin.txt"), "des Spielers");
        } else {
            LegeDatei(pfad, DateiInhalt(pfad) + "\r\n");
            ASSERT_TRUE(QFile::setPermissions(pfad, QFile::ReadOwner | QFile::ReadUser));
        }
        BaueNeu(erster.ordner);

        EXPECT_TRUE(erster.spiele());
        QString meldung = QString::fromUtf8(f.meldung);
        meldung.replace(QStringLiteral("%1"), pfad).replace(QStringLiteral("%2"), erster.ordner);
        EXPECT_EQ(erster.start.meldungen, QStringList{meldung});
        EXPECT_EQ(erster.beendet, 0);
        ASSERT_EQ(H().AnzahlGruppen, 13);
        ASSERT_EQ(H().GruppenName.size(), 14u);
        for (int g = 1; g <= H().AnzahlGruppen; ++g)
            EXPECT_FALSE(H().GruppenName[g].isEmpty()) << g;
    }
}

// A data file far larger than its kind allows (a sparse one, which takes no room) is refused for
// its size, and the message about it names that as the reason, with the size and the limit, on a
// line of its own under the sentence, in the message's language.
TEST(Spielordner, ATooLargeFilesMessageNamesItsSizeAsTheReason)
{
    struct Fall {
        const char* datei;
        bool nurLesbar;  // made read-only, so that no restore can replace it
        std::function<QStringList(ErsterStart&)> meldungen;  // what the player is told when the game reads it
        const char* grund;
    };
    const auto spiele = [](ErsterStart& e) {
        e.spiele();
        return e.start.meldungen;
    };
    const Fall faelle[] = {
        {"KZData/KZ_Start.ini", false, spiele,
         "die Datei ist zu groß (1 GB, höchstens 16 kB) / the file is too large (1 GB, at most 16 kB) / el archivo es "
         "demasiado grande (1 GB, como máximo 16 kB) / le fichier est trop volumineux (1 Go, au plus 16 ko) / het "
         "bestand is te groot (1 GB, hoogstens 16 kB)"},
        {"KZData/KZ_Max.ini", false, spiele, "die Datei ist zu groß (1 GB, höchstens 16 kB)"},
        {"KZData/KZ_Max.ini", true, spiele, "die Datei ist zu groß (1 GB, höchstens 16 kB); keine Berechtigung"},
        {"KZData/KZ_KDaten.dat", true, spiele, "die Datei ist zu groß (1 GB, höchstens 16 MB); keine Berechtigung"},
        {"Private.dat", false,
         [](ErsterStart& e) {
             // The window finds its folder as the program does: the current directory.
             QDir::setCurrent(e.ordner);
             SpieleIn(e.ordner);
             A1_Main fenster;
             Dienste().zeigeInfoSeite = [](int) {};
             fenster.show();
             QStringList gesagt = e.start.meldungen;
             BeantworteModal([&](QWidget* w) {
                 auto* box = qobject_cast<QMessageBox*>(w);
                 ASSERT_NE(box, nullptr);
                 gesagt << box->text();
                 box->button(QMessageBox::Ok)->click();
             });
             QTest::mouseClick(fenster.PrivatButton, Qt::LeftButton);
             return gesagt;
         },
         "die Datei ist zu groß (1 GB, höchstens 16 MB)"},
        {"DLO/Beispiel.kzd", false,
         [](ErsterStart& e) {
             SpieleIn(e.ordner);
             H().GewaehlterPfad = e.ordner + QStringLiteral("/DLO/Beispiel.kzd");
             H().GewaehlteDatei = QStringLiteral("Beispiel.kzd");
             C1_OEffnen fenster;
             fenster.OKTaste_Click();
             return e.start.meldungen;
         },
         "die Datei ist zu groß (1 GB, höchstens 16 kB)"},
        {"KZData/Sprache_fr.dat", false,
         [](ErsterStart& e) {
             SpieleIn(e.ordner);
             B1_Optionen fenster;
             fenster.FranzösischeSprache_Click();
             return e.start.meldungen;
         },
         "le fichier est trop volumineux (1 Go, au plus 32 Mo)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.datei) + (f.nurLesbar ? " read-only" : ""));
        ErsterStart erster;
        const QString pfad = erster.ordner + u'/' + QLatin1String(f.datei);
        MacheRiesig(pfad);
        if (f.nurLesbar) {
            ASSERT_TRUE(QFile::setPermissions(pfad, QFile::ReadOwner | QFile::ReadUser));
        }
        const QStringList meldungen = f.meldungen(erster);
        ASSERT_EQ(meldungen.size(), 1) << meldungen.join(u'|').toStdString();
        EXPECT_TRUE(meldungen[0].endsWith(u'\n' + QString::fromUtf8(f.grund))) << meldungen[0].toStdString();
        EXPECT_EQ(erster.beendet, 0);
    }
}
