// The player's data folder: made from the shipped tree, brought up to date by every start, and
// the player's own files kept across a rebuild.
#include "QtDruck.h"
#include "TestHilfe.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"
#include "shared/Spielordner.h"
#include "shared/basis/GanzeDatei.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

// The syncs of this test program are counted, so that a test can tell how the launcher brings
// its files onto the disk; each goes on to the system's own.
namespace {
struct Syncs {
    int datei = 0;  // fsync and fdatasync: one file each
    int alle = 0;   // syncfs: a whole file system
    std::function<void()> beiAllen;
};
Syncs& Gezaehlt()
{
    static Syncs syncs;
    return syncs;
}
template <typename F>
F Echt(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
}
extern "C" int fsync(int fd)
{
    ++Gezaehlt().datei;
    static const auto echt = Echt<int (*)(int)>("fsync");
    return echt(fd);
}
extern "C" int fdatasync(int fd)
{
    ++Gezaehlt().datei;
    static const auto echt = Echt<int (*)(int)>("fdatasync");
    return echt(fd);
}
extern "C" int syncfs(int fd)
{
    ++Gezaehlt().alle;
    if (Gezaehlt().beiAllen)
        Gezaehlt().beiAllen();
    static const auto echt = Echt<int (*)(int)>("syncfs");
    return echt(fd);
}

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

// Every file below a folder with its bytes, links not followed.
QMap<QString, QByteArray> Stand(const QString& ordner)
{
    QMap<QString, QByteArray> stand;
    QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo eintrag(it.next());
        stand[QDir(ordner).relativeFilePath(eintrag.filePath())] =
            eintrag.isSymLink() ? "-> " + eintrag.symLinkTarget().toUtf8()
                                : (eintrag.isDir() ? QByteArray("<folder>") : DateiInhalt(eintrag.filePath()));
    }
    return stand;
}

bool IstVerweis(const QString& pfad)
{
    return QFileInfo(pfad).isSymLink();
}

// The launcher step as a test runs it: the messages caught, and the current directory and the
// process's right to write put back afterwards.
class Start {
public:
    Start() : m_alterOrdner(QDir::currentPath()), m_alteDienste(Dienste())
    {
        Dienste().meldung = [this](const QString& text) { meldungen << text; };
    }
    ~Start()
    {
        QDir::setCurrent(m_alterOrdner);
        Dienste() = m_alteDienste;
        GanzeDatei::erlaubeUeberall();
    }
    Start(const Start&) = delete;
    Start& operator=(const Start&) = delete;

    // Returns the folder the game plays in.
    QString operator()(const QString& programmOrdner, const QString& spielordner)
    {
        Spielordner::betrete(programmOrdner, spielordner);
        const QString ordner = QDir::currentPath();
        QDir::setCurrent(m_alterOrdner);
        return ordner;
    }

    QStringList meldungen;

private:
    QString m_alterOrdner;
    FensterDienste m_alteDienste;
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
        {"XPRI/x.jpg", false},             {"KZData/KZ_Start.ini.bak", false},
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
    EXPECT_EQ(abgleich.fehler[0].grund,
              QStringLiteral("dort steht ein Ordner / a folder stands in its place / en su lugar hay una carpeta / un "
                             "dossier se trouve à sa place / op die plaats staat een map"));
    EXPECT_EQ(abgleich.fehler[1].ort, QStringLiteral("KZData/Ton"));
    EXPECT_TRUE(abgleich.fehler[1].grund.contains(QStringLiteral("a file stands in its place")));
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
    const QMap<QString, QByteArray> aussenVorher = Stand(a);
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
    EXPECT_EQ(Stand(a), aussenVorher) << "nothing outside the player's folder is written";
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
    LegeDatei(w + QStringLiteral("/usr/share/kazumbo-plus/data/KZData/KZ_Max.ini"), "x");
    QDir().mkpath(w + QStringLiteral("/usr/bin"));
    QDir().mkpath(w + QStringLiteral("/leer"));
    EXPECT_EQ(Spielordner::ausgelieferterBaum(w + QStringLiteral("/build")), w + QStringLiteral("/build/data"));
    EXPECT_EQ(Spielordner::ausgelieferterBaum(w + QStringLiteral("/usr/bin")),
              w + QStringLiteral("/usr/share/kazumbo-plus/data"));
    EXPECT_EQ(Spielordner::ausgelieferterBaum(w + QStringLiteral("/leer")), QString());
}

TEST(Spielordner, ThePlayersFolderFollowsTheXdgRules)
{
    struct Fall {
        const char* titel;
        std::optional<QByteArray> daten, heim;  // XDG_DATA_HOME and HOME; none: not set
        const char* ordner;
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
    };
    const QByteArray alteDaten = qgetenv("XDG_DATA_HOME"), altesHeim = qgetenv("HOME");
    const bool datenGesetzt = qEnvironmentVariableIsSet("XDG_DATA_HOME"), heimGesetzt = qEnvironmentVariableIsSet("HOME");
    const auto setze = [](const char* name, const std::optional<QByteArray>& wert) {
        if (wert)
            qputenv(name, *wert);
        else
            qunsetenv(name);
    };
    for (const Fall& f : faelle) {
        setze("XDG_DATA_HOME", f.daten);
        setze("HOME", f.heim);
        EXPECT_EQ(Spielordner::ort(), QLatin1String(f.ordner)) << f.titel;
    }
    setze("XDG_DATA_HOME", datenGesetzt ? std::optional(alteDaten) : std::nullopt);
    setze("HOME", heimGesetzt ? std::optional(altesHeim) : std::nullopt);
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
        const QMap<QString, QByteArray> vorher = Stand(programm.baum());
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
        EXPECT_FALSE(SpeichereNamenListe());
        EXPECT_EQ(Stand(programm.baum()), vorher) << "the shipped tree stays as it was shipped";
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
    Gezaehlt() = Syncs{};
    Gezaehlt().beiAllen = [&] { notizBeimSync = QFileInfo::exists(notiz); };
    Start start;
    start(programm.ordner(), ordner);
    const Syncs gezaehlt = Gezaehlt();
    Gezaehlt() = Syncs{};

    EXPECT_EQ(DateiInhalt(ordner + QStringLiteral("/KZData/Web/index.html")), "Fassung 1 KZData/Web/index.html");
    EXPECT_EQ(gezaehlt.alle, 1) << "one sync of the whole folder";
    EXPECT_FALSE(notizBeimSync) << "the note comes after the sync";
    EXPECT_EQ(gezaehlt.datei, 1) << "a sync of its own for the note alone, none for each of the "
                                 << Ausgeliefert.size() << " files";
    EXPECT_TRUE(QFileInfo::exists(notiz));
}

// A failure that another start cannot mend (a folder where a shipped file belongs, a link in the
// data folder's place) is told once; later starts try that file again alone, and once the player
// has mended it, it is brought up to date.
TEST(Spielordner, AFailureIsToldOnceAndTriedAgainAloneUntilItIsMended)
{
    Programm programm;
    QTemporaryDir aussen;
    const QString ordner = programm.werk.filePath(QStringLiteral("spieler"));
    const QString maxima = ordner + QStringLiteral("/KZData/KZ_Max.ini");
    const QString tabelle = ordner + QStringLiteral("/KZData/KZ_KDaten.dat");
    QDir().mkpath(maxima + QStringLiteral("/darin"));
    Start start;
    EXPECT_EQ(start(programm.ordner(), ordner), QFileInfo(ordner).canonicalFilePath());
    ASSERT_EQ(start.meldungen.size(), 1);
    EXPECT_TRUE(start.meldungen[0].contains(QStringLiteral("KZData/KZ_Max.ini: dort steht ein Ordner / a folder stands "
                                                           "in its place")))
        << start.meldungen[0].toStdString();
    EXPECT_FALSE(start.meldungen[0].contains(QStringLiteral("Unknown error")));

    // The next start says nothing more, and compares nothing else: a shipped file changed in the
    // folder stays as it is.
    LegeDatei(tabelle, "daneben geändert");
    start(programm.ordner(), ordner);
    EXPECT_EQ(start.meldungen.size(), 1) << start.meldungen.join(u'\n').toStdString();
    EXPECT_EQ(DateiInhalt(tabelle), "daneben geändert");

    // The player takes the folder away: the next start brings that file up to date, silently.
    ASSERT_TRUE(QDir(maxima).removeRecursively());
    start(programm.ordner(), ordner);
    EXPECT_EQ(DateiInhalt(maxima), "Fassung 1 KZData/KZ_Max.ini");
    EXPECT_EQ(start.meldungen.size(), 1);

    // A link where the data folder is: it holds the player's settings and names lists, so it is
    // neither followed nor replaced, and told once. The player's files there cannot be saved.
    const QString daten = ordner + QStringLiteral("/KZData");
    ASSERT_TRUE(QDir().rename(daten, aussen.filePath(QStringLiteral("KZData"))));
    ASSERT_TRUE(QFile::link(aussen.filePath(QStringLiteral("KZData")), daten));
    const QMap<QString, QByteArray> aussenVorher = Stand(aussen.path());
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
    EXPECT_FALSE(SpeichereNamenListe());
    EXPECT_EQ(Stand(aussen.path()), aussenVorher) << "nothing is written through the link";
    EXPECT_TRUE(IstVerweis(daten));
}

// A kill between writing a file's temporary copy and its rename leaves the copy; the next start
// removes it. Only the program's own copies go: the name of a file of the tree with the writer's
// mark, and none that a writer still holds.
TEST(Spielordner, StaleTemporaryCopiesAreRemovedAndThePlayersFilesKept)
{
    Programm programm;
    const QString ordner = programm.werk.filePath(QStringLiteral("spieler"));
    Start start;
    start(programm.ordner(), ordner);
    const QStringList verwaist{"KZData/KZ_Start.ini.kazumbo-Ab12Cd", "KZData/skz_names1.dat.kazumbo-000000",
                               "KZData/Gra/Button01n.jpg.kazumbo-xYz789", "Private.dat.kazumbo-QwErTy",
                               ".abgleich.kazumbo-a1B2c3"};
    const QStringList bleiben{"KZData/KZ_Start.ini.kazumbo-Ab12C",  "KZData/KZ_Start.ini.kazumbo-Ab12Cde",
                              "KZData/KZ_Start.ini.XyZ123",         "KZData/KZ_Start.ini.backup",
                              "KZData/Notizen.txt.kazumbo-Ab12Cd",  "KZData/Gra/Mein.jpg.kazumbo-Ab12Cd",
                              "KZData/.abgleich.kazumbo-Ab12Cd",
                              "KZData/KZ_Start.ini.kazumbo-Ab_2Cd", "KZData/skz_names6.dat.kazumbo-InUse1"};
    const auto lege = [&](const QStringList& dateien) {
        for (const QString& datei : dateien)
            LegeDatei(ordner + u'/' + datei, "Inhalt " + datei.toUtf8());
    };
    // A copy that a writer (another instance of the game) holds is in use.
    const auto halte = [&] {
        const int fd = ::open(QFile::encodeName(ordner + QStringLiteral("/KZData/skz_names6.dat.kazumbo-InUse1")),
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
    lege(verwaist.mid(0, 2) + bleiben);
    int gehalten = halte();
    start(programm.ordner(), ordner);
    pruefe("a start with nothing to compare");
    ::close(gehalten);

    // A start that compares the whole tree, after an update was cut short.
    lege(verwaist + bleiben);
    gehalten = halte();
    programm.stempele(-50);
    start(programm.ordner(), ordner);
    pruefe("a start that compares");
    ::close(gehalten);
    EXPECT_TRUE(start.meldungen.isEmpty()) << start.meldungen.join(u'\n').toStdString();
}

// A shipped table that the game cannot read (after the first start, so that the folder's note
// vouches for it) is restored from the shipped tree at once, and the player learns which file it
// was; when it cannot be restored at once, the next start does it.
TEST(Spielordner, ADamagedShippedTableIsRestoredAndNamed)
{
    struct Fall {
        const char* titel;
        const char* datei;
        std::function<QByteArray(QByteArray)> beschaedige;
    };
    const Fall faelle[] = {
        {"group table emptied", "KZData/KZ_KDaten.dat", [](QByteArray) { return QByteArray(); }},
        {"group table cut short", "KZData/KZ_KDaten.dat", [](QByteArray b) { return b.left(b.size() / 2); }},
        {"group table garbled", "KZData/KZ_KDaten.dat",
         [](QByteArray b) { return b.replace("\"Tiere\"\r\n3\r\n", "\"Tiere\"\r\n#!\r\n"); }},
        {"maxima emptied", "KZData/KZ_Max.ini", [](QByteArray) { return QByteArray(); }},
        {"maxima count garbled", "KZData/KZ_Max.ini", [](QByteArray b) { return b.replace("\r\n13\r\n", "\r\n1x\r\n"); }},
        {"maxima count wrong", "KZData/KZ_Max.ini", [](QByteArray b) { return b.replace("\r\n13\r\n", "\r\n99\r\n"); }},
        {"language file cut short", "KZData/Sprache_de.dat", [](QByteArray b) { return b.left(b.size() / 3); }},
    };
    QTemporaryDir spieler;
    const QString ordner = spieler.filePath(QStringLiteral("kazumbo-plus"));
    Start start;
    const QString gespielt = start(QStringLiteral(KAZUMBO_DATA_DIR "/.."), ordner);
    ASSERT_EQ(gespielt, QFileInfo(ordner).canonicalFilePath());
    const QString alterOrdner = QDir::currentPath();
    int beendet = 0;
    Dienste().programmBeenden = [&] { ++beendet; };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        start.meldungen.clear();
        Spielordner::betrete(QStringLiteral(KAZUMBO_DATA_DIR "/.."), ordner);
        SpieleIn(QDir::currentPath());
        const QString pfad = ordner + u'/' + QLatin1String(f.datei);
        const QByteArray heil = DateiInhalt(QStringLiteral(KAZUMBO_DATA_DIR "/") + QLatin1String(f.datei));
        const QByteArray kaputt = f.beschaedige(heil);
        ASSERT_NE(kaputt, heil);
        LegeDatei(pfad, kaputt);

        EXPECT_TRUE(LadeStandardGruppen());
        QDir::setCurrent(alterOrdner);
        EXPECT_EQ(beendet, 0);
        EXPECT_EQ(DateiInhalt(pfad), heil) << "restored from the shipped tree";
        EXPECT_EQ(H().AnzahlGruppen, 13);
        ASSERT_EQ(H().GruppenName.size(), 14u) << "the group titles were read";
        EXPECT_FALSE(H().GruppenName[13].isEmpty());
        EXPECT_EQ(start.meldungen,
                  QStringList{QStringLiteral("Die Datei \"%1\" fehlte oder war beschädigt und wurde aus den "
                                             "mitgelieferten Dateien des Spiels wiederhergestellt.")
                                  .arg(pfad)});
    }

    // A table that cannot be written now: the game ends without pictures, naming it, and the next
    // start compares the folder and restores it.
    start.meldungen.clear();
    Spielordner::betrete(QStringLiteral(KAZUMBO_DATA_DIR "/.."), ordner);
    SpieleIn(QDir::currentPath());
    const QString tabelle = ordner + QStringLiteral("/KZData/KZ_KDaten.dat");
    LegeDatei(tabelle, "");
    GanzeDatei::erlaubeNichts(QStringLiteral("Test"));
    EXPECT_FALSE(LadeStandardGruppen());
    QDir::setCurrent(alterOrdner);
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(start.meldungen, QStringList{QStringLiteral("Bilder fehlen / No Pictures / Pas des images / No imagenes / "
                                                          "Geen belden\n\n") +
                                           tabelle});
    start(QStringLiteral(KAZUMBO_DATA_DIR "/.."), ordner);
    EXPECT_EQ(DateiInhalt(tabelle), DateiInhalt(QStringLiteral(KAZUMBO_DATA_DIR "/KZData/KZ_KDaten.dat")));
}
