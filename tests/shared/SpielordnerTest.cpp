// The player's data folder: made from the shipped tree, brought up to date by every start, and
// the player's own files kept across a rebuild.
#include "TestHilfe.h"
#include "shared/Routinen.h"
#include "shared/Spielordner.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A small shipped tree: a file of every kind the sync tells apart.
const QStringList Ausgeliefert{
    "KZData/KZ_Start.ini",    "KZData/KZ_Max.ini",   "KZData/KZ_KDaten.dat",     "KZData/Sprache_de.dat",
    "KZData/skz_names1.dat",  "KZData/skz_names6.dat", "KZData/Gra/Button01n.jpg", "KZData/Ton/Titel.wst",
    "KZData/XRn/R0001.jpg",   "KZData/Web/index.html", "KZKarten/Tiere/K0001.jpg", "Private.dat",
    "PRI/Leute/K0001.jpg",    "DLO/Beispiel.kzd",    "DLO/Buchstaben/K0001.jpg"};

void schreibeAusgeliefert(const QString& baum, const QByteArray& fassung)
{
    for (const QString& datei : Ausgeliefert)
        LegeDatei(baum + u'/' + datei, fassung + ' ' + datei.toUtf8());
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
    EXPECT_TRUE(erster.fehler.isEmpty()) << erster.fehler.join(u'\n').toStdString();
    EXPECT_EQ(erster.kopiert, Ausgeliefert.size() + 1);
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
    EXPECT_TRUE(zweiter.fehler.isEmpty()) << zweiter.fehler.join(u'\n').toStdString();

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
    EXPECT_EQ(zweiter.kopiert, 10);

    // A start without a rebuild writes nothing.
    EXPECT_EQ(Spielordner::gleicheAb(ausgeliefert.path(), spieler.path()).kopiert, 0);
}

TEST(Spielordner, AFileThatCannotBeCopiedIsListedAndTheOthersGoOn)
{
    QTemporaryDir ausgeliefert, spieler;
    schreibeAusgeliefert(ausgeliefert.path(), "Fassung 1");
    // A folder of the player stands where a shipped file belongs.
    QDir().mkpath(spieler.filePath(QStringLiteral("KZData/KZ_Max.ini/darin")));
    const Spielordner::Abgleich abgleich = Spielordner::gleicheAb(ausgeliefert.path(), spieler.path());
    ASSERT_EQ(abgleich.fehler.size(), 1);
    EXPECT_TRUE(abgleich.fehler[0].startsWith(QStringLiteral("KZData/KZ_Max.ini: ")));
    EXPECT_TRUE(QFileInfo(spieler.filePath(QStringLiteral("KZData/KZ_Max.ini/darin"))).isDir());
    EXPECT_EQ(abgleich.kopiert, Ausgeliefert.size() - 1);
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

TEST(Spielordner, TheLauncherStepPlaysInThePlayersFolderMadeFromTheBuildsTree)
{
    QTemporaryDir spieler;
    const QString ordner = spieler.filePath(QStringLiteral("kazumbo-plus"));
    const QString alterOrdner = QDir::currentPath();
    const FensterDienste alteDienste = Dienste();
    QStringList meldungen;
    Dienste().meldung = [&](const QString& text) { meldungen << text; };

    Spielordner::betrete(QStringLiteral(KAZUMBO_DATA_DIR "/.."), ordner);
    EXPECT_EQ(QDir::currentPath(), QFileInfo(ordner).canonicalFilePath());
    QDir::setCurrent(alterOrdner);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
    for (const char* datei : {"KZData/KZ_Start.ini", "KZData/skz_names1.dat", "KZData/KZ_Max.ini", "Private.dat",
                              "DLO/Beispiel.kzd"})
        EXPECT_EQ(DateiInhalt(ordner + u'/' + QLatin1String(datei)),
                  DateiInhalt(QStringLiteral(KAZUMBO_DATA_DIR "/") + QLatin1String(datei)))
            << datei;

    // Without a shipped tree the player's folder is played in as it is.
    LegeDatei(ordner + QStringLiteral("/KZData/skz_names1.dat"), "Namen des Spielers");
    QTemporaryDir ohneBaum;
    Spielordner::betrete(ohneBaum.path(), ordner);
    EXPECT_EQ(QDir::currentPath(), QFileInfo(ordner).canonicalFilePath());
    EXPECT_EQ(DateiInhalt(ordner + QStringLiteral("/KZData/skz_names1.dat")), "Namen des Spielers");
    QDir::setCurrent(alterOrdner);

    // A folder that cannot be made is told, and the shipped tree is played in.
    LegeDatei(spieler.filePath(QStringLiteral("datei")), "keine Ordner");
    Spielordner::betrete(QStringLiteral(KAZUMBO_DATA_DIR "/.."), spieler.filePath(QStringLiteral("datei/unmoeglich")));
    EXPECT_EQ(QDir::currentPath(), QFileInfo(QStringLiteral(KAZUMBO_DATA_DIR)).canonicalFilePath());
    QDir::setCurrent(alterOrdner);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("The game folder could not be brought fully up to date")));

    // No player's folder known at all: the shipped tree, without a word.
    Spielordner::betrete(QStringLiteral(KAZUMBO_DATA_DIR "/.."), QString());
    EXPECT_EQ(QDir::currentPath(), QFileInfo(QStringLiteral(KAZUMBO_DATA_DIR)).canonicalFilePath());
    QDir::setCurrent(alterOrdner);
    EXPECT_EQ(meldungen.size(), 1);
    Dienste() = alteDienste;
}

// Comparing the whole tree at every start would take longer than the rest of the start: a tree
// whose stamp is as at the last start is not compared; a new stamp, or none, brings the folder
// up to date.
TEST(Spielordner, OnlyATreeMadeAnewSinceTheLastStartIsCompared)
{
    QTemporaryDir werk;
    const QString ausgeliefert = werk.filePath(QStringLiteral("data"));
    const QString stempel = werk.filePath(QStringLiteral("data.stamp"));
    const QString ordner = werk.filePath(QStringLiteral("spieler"));
    const QString maxima = ordner + QStringLiteral("/KZData/KZ_Max.ini");
    const QString alterOrdner = QDir::currentPath();
    const FensterDienste alteDienste = Dienste();
    QStringList meldungen;
    Dienste().meldung = [&](const QString& text) { meldungen << text; };
    auto starte = [&] {
        Spielordner::betrete(werk.path(), ordner);
        QDir::setCurrent(alterOrdner);
    };
    auto stempele = [&](int sekunden) {
        LegeDatei(stempel, "");
        QFile f(stempel);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(sekunden), QFileDevice::FileModificationTime));
    };

    schreibeAusgeliefert(ausgeliefert, "Fassung 1");
    stempele(-100);
    starte();
    EXPECT_EQ(DateiInhalt(maxima), "Fassung 1 KZData/KZ_Max.ini");

    LegeDatei(maxima, "daneben geändert");
    starte();
    EXPECT_EQ(DateiInhalt(maxima), "daneben geändert") << "the same stamp: nothing compared";

    schreibeAusgeliefert(ausgeliefert, "Fassung 2");
    stempele(-50);
    starte();
    EXPECT_EQ(DateiInhalt(maxima), "Fassung 2 KZData/KZ_Max.ini") << "a new stamp";

    ASSERT_TRUE(QFile::remove(stempel));
    LegeDatei(maxima, "daneben geändert");
    starte();
    EXPECT_EQ(DateiInhalt(maxima), "Fassung 2 KZData/KZ_Max.ini") << "no stamp: every start compares";
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
    Dienste() = alteDienste;
}
