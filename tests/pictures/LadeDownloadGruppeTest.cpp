// The reader of a downloaded group's description file: what it puts in place of the group
// tables, what it leaves alone, and the files it refuses.
#include "TestHilfe.h"

#include "game/Spiellogik.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"
#include "shared/basis/LaufzeitFehler.h"
#include "shared/basis/Pfade.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Base fixture. Each test gets its own copy of the data tree. datei() writes a description file
// into that copy and stores its full path in GewaehlterPfad, which is the path LadeDownloadGruppe
// reads when it is called without an argument.
struct Beschreibung : ::testing::Test {
    Datenbaum baum;

    // Writes a description file of these lines (CR LF) and makes it the chosen file.
    void datei(const QStringList& zeilen, const QString& relativ = QStringLiteral("DLO/Gruppe.kzd"))
    {
        baum.schreibe(relativ, Cp1252Zeilen(zeilen));
        // Calling datei twice leaves the second file chosen, because each call overwrites
        // GewaehlterPfad. TheChosenPathIsTheOneRead relies on this.
        H().GewaehlterPfad = baum.datei(relativ);
    }
};

// One readable description file and the state it should produce. gruppenOrdner is group 1's folder
// with the "DLO\" prefix and a closing backslash. downloadOrdner is the same folder without the
// prefix. joker, bilder and format are the numbers on lines three, four and five, in that order.
struct Lesbar {
    const char* name;
    QStringList zeilen;
    QString gruppenOrdner, downloadOrdner;
    int joker, bilder, format;
};

// Lets gtest print a parameter as its name in failure output instead of dumping the struct.
void PrintTo(const Lesbar& f, std::ostream* aus)
{
    *aus << f.name;
}

// These cases show that the content of the header line is not checked ("Irgendetwas" passes), that
// lines after the fifth are ignored, and that the accepted ranges include joker 0..99, bilder
// 0..9999 and format values -1 and 7. The refused table shows that 100 jokers, 10000 pictures,
// negatives and a format of 40000 fail.
const Lesbar LesbareDateien[] = {
    {"Beispiel", {"\"Kazumbo Plus Bildergruppe 1\"", "\"Tiere\"", "2", "40", "1"}, "DLO\\Tiere\\", "Tiere\\", 2, 40, 1},
    // The closing separator is kept in the folder and added once more to the group's name.
    {"SchlussTrenner", {"\"Kopf\"", "\"Tiere\\\"", "2", "40", "1"}, "DLO\\Tiere\\\\", "Tiere\\", 2, 40, 1},
    {"AndereKopfzeile", {"Irgendetwas", "\"Tiere\"", "2", "40", "1"}, "DLO\\Tiere\\", "Tiere\\", 2, 40, 1},
    {"OrdnerOhneAnfuehrung", {"\"Kopf\"", "Meine Tiere", "0", "5", "0"}, "DLO\\Meine Tiere\\", "Meine Tiere\\", 0, 5, 0},
    {"FormatklasseSieben", {"\"Kopf\"", "\"Tiere\"", "2", "40", "7"}, "DLO\\Tiere\\", "Tiere\\", 2, 40, 7},
    {"UntereGrenzen", {"\"Kopf\"", "\"Leer\"", "0", "0", "-1"}, "DLO\\Leer\\", "Leer\\", 0, 0, -1},
    {"ObereGrenzen", {"\"Kopf\"", "\"Viele\"", "99", "9999", "3"}, "DLO\\Viele\\", "Viele\\", 99, 9999, 3},
    {"WeitereZeilenZaehlenNicht", {"\"Kopf\"", "\"Tiere\"", "1", "12", "2", "\"mehr\"", "x"}, "DLO\\Tiere\\",
     "Tiere\\", 1, 12, 2},
    {"EinePunktfolgeImNamen", {"\"Kopf\"", "\"..Tiere..\"", "1", "12", "2"}, "DLO\\..Tiere..\\", "..Tiere..\\", 1, 12,
     2},
};

class LesbareBeschreibung : public Beschreibung, public ::testing::WithParamInterface<Lesbar> {};

// The standard table is loaded first so that AnzahlGruppen starts above 1. This lets the test see
// the reader shrink every group array down to the single downloaded group.
TEST_P(LesbareBeschreibung, MakesTheDescribedGroupTheOnlyOne)
{
    const Lesbar& f = GetParam();
    ASSERT_TRUE(LadeStandardGruppen());
    ASSERT_GT(H().AnzahlGruppen, 1);
    datei(f.zeilen);
    LadeDownloadGruppe();

    const Haupt& h = H();
    EXPECT_EQ(h.AnzahlGruppen, 1);
    // The group arrays are one-based. Slot 0 stays empty (checked below) and slot 1 holds the
    // downloaded group, so one group gives size 2.
    for (size_t groesse : {h.KartenVorlage.size(), h.GruppenOrdner.size(), h.GruppenBilderzahl.size(),
                           h.JokerVorlage.size(), h.GruppenJokerzahl.size()})
        EXPECT_EQ(groesse, 2u);
    EXPECT_EQ(h.GruppenOrdner[1], f.gruppenOrdner);
    EXPECT_EQ(h.DownloadOrdner, f.downloadOrdner);
    EXPECT_EQ(h.GruppenJokerzahl[1], f.joker);
    EXPECT_EQ(h.GruppenBilderzahl[1], f.bilder);
    EXPECT_EQ(h.BildFormat, f.format);
    // These are the templates the picture names are built from. Bildfaelle expects names such as
    // K0012.jpg and J02.jpg.
    EXPECT_EQ(h.KartenVorlage[1], QStringLiteral("K0000"));
    EXPECT_EQ(h.JokerVorlage[1], QStringLiteral("J00"));
    EXPECT_EQ(h.KartenOrdner, QStringLiteral("DLO"));
    EXPECT_EQ(h.BilderBasis, h.BasisPfad);
    EXPECT_TRUE(h.KartenVorlage[0].isEmpty() && h.GruppenOrdner[0].isEmpty() && h.JokerVorlage[0].isEmpty());
    EXPECT_EQ(h.GruppenBilderzahl[0], 0);
    EXPECT_EQ(h.GruppenJokerzahl[0], 0);
}

// The fourth argument names each instance after its name field, for example
// LesbareBeschreibung/Beispiel, instead of a running index.
INSTANTIATE_TEST_SUITE_P(Dateien, LesbareBeschreibung, ::testing::ValuesIn(LesbareDateien),
                         [](const ::testing::TestParamInfo<Lesbar>& info) { return std::string(info.param.name); });

// The reader replaces only the group arrays and download fields. Whatever only the standard tables
// or the chooser window set must survive it.
TEST_F(Beschreibung, LeavesWhatOnlyTheStandardTablesAndTheWindowSet)
{
    ASSERT_TRUE(LadeStandardGruppen());
    Haupt& h = H();
    // Values neither the reader nor the window would write (the window sets group 1 and source 2).
    h.Gruppe = 4;
    h.BilderQuelle = 3;
    h.PrivatGruppenZahl = 3;
    h.RueckenPfad = QStringLiteral("vorher");
    h.GewaehlterOrdner = baum.datei(QStringLiteral("DLO/"));
    h.GewaehlteDatei = QStringLiteral("Gruppe.kzd");
    // Snapshot of the whole state after setup. Fields filled only by the standard table, such as
    // BilderGesamt, GruppenFormat, names and contents, are compared against it after the read.
    const Haupt vorher = h;
    datei({"\"Kopf\"", "\"Tiere\"", "2", "40", "1"});
    LadeDownloadGruppe();
    EXPECT_EQ(h.AnzahlGruppen, 1);
    EXPECT_EQ(h.DownloadOrdner, QStringLiteral("Tiere\\"));
    EXPECT_EQ(h.BilderGesamt, vorher.BilderGesamt);
    EXPECT_EQ(h.GruppenFormat, vorher.GruppenFormat);
    EXPECT_EQ(h.GruppenName, vorher.GruppenName);
    EXPECT_EQ(h.GruppenInhalt, vorher.GruppenInhalt);
    EXPECT_EQ(h.Gruppe, 4);
    EXPECT_EQ(h.BilderQuelle, 3);
    EXPECT_EQ(h.PrivatGruppenZahl, 3);
    EXPECT_EQ(h.RueckenPfad, QStringLiteral("vorher"));
    EXPECT_EQ(h.GewaehlterOrdner, vorher.GewaehlterOrdner);
    EXPECT_EQ(h.GewaehlteDatei, vorher.GewaehlteDatei);
}

// A description file the reader must refuse with LaufzeitFehler. The two flags record how far the
// reader got before throwing, which decides which fields the test expects to have changed.
struct Unlesbar {
    const char* name;
    QStringList zeilen;
    bool gruppenNeu;     // the failure comes after the group arrays were made anew
    bool ordnerGelesen;  // and after the folder ("Tiere") was read
};

void PrintTo(const Unlesbar& f, std::ostream* aus)
{
    *aus << f.name;
}

// Builds an otherwise valid file that differs only in the folder line, so any refusal can come
// only from that item.
QStringList MitOrdner(const QString& ordner)
{
    return {"\"Kopf\"", ordner, "2", "40", "1"};
}

// An empty file fails before the arrays are rebuilt. A file holding only the header rebuilds them
// and then fails at the missing folder. Bad numbers fail after the folder was stored.
const Unlesbar UnlesbareDateien[] = {
    {"Leer", {}, false, false},
    {"NurKopf", {"\"Kopf\""}, true, false},
    {"VierEintraege", {"\"Kopf\"", "\"Tiere\"", "2", "40"}, true, true},
    {"ZahlIstKeineZahl", {"\"Kopf\"", "\"Tiere\"", "zwei", "40", "1"}, true, true},
    {"BilderzahlIstKeineZahl", {"\"Kopf\"", "\"Tiere\"", "2", "vierzig", "1"}, true, true},
    {"FormatIstKeineZahl", {"\"Kopf\"", "\"Tiere\"", "2", "40", "eins"}, true, true},
    {"UeberSechzehnBit", {"\"Kopf\"", "\"Tiere\"", "2", "40", "40000"}, true, true},
    {"ZuVieleJoker", {"\"Kopf\"", "\"Tiere\"", "100", "40", "1"}, true, true},
    {"NegativeJoker", {"\"Kopf\"", "\"Tiere\"", "-1", "40", "1"}, true, true},
    {"ZuVieleBilder", {"\"Kopf\"", "\"Tiere\"", "2", "10000", "1"}, true, true},
    {"NegativeBilder", {"\"Kopf\"", "\"Tiere\"", "2", "-1", "1"}, true, true},
    // Folder items that would lead the picture paths out of the description file's folder.
    {"LeererOrdner", MitOrdner("\"\""), true, false},
    {"NurBlanks", MitOrdner("\"   \""), true, false},
    {"NurSchlussTrenner", MitOrdner("\"\\\""), true, false},
    {"Punkt", MitOrdner("\".\""), true, false},
    {"Hinauf", MitOrdner("\"..\""), true, false},
    {"HinaufMitTrenner", MitOrdner("\"..\\\""), true, false},
    {"HinaufUndWeiter", MitOrdner("\"..\\Tiere\""), true, false},
    {"HinaufMitSchraegstrich", MitOrdner("\"../Tiere\""), true, false},
    {"HinabUndHinauf", MitOrdner("\"Tiere\\..\\..\""), true, false},
    {"AbsoluterPfad", MitOrdner("\"/etc\""), true, false},
    {"AbsoluterPfadMitRueckstrich", MitOrdner("\"\\etc\""), true, false},
    {"Laufwerk", MitOrdner("\"C:\\Tiere\""), true, false},
    {"LaufwerkOhneTrenner", MitOrdner("\"C:Tiere\""), true, false},
    {"Netzfreigabe", MitOrdner("\"\\\\server\\Tiere\""), true, false},
    {"Unterordner", MitOrdner("\"Tiere\\Katzen\""), true, false},
    {"ZweiSchlussTrenner", MitOrdner("\"Tiere\\\\\""), true, false},
    {"NulImNamen", MitOrdner(QStringLiteral("\"Tiere") + QChar(u'\0') + QStringLiteral("x\"")), true, false},
};

class UnlesbareBeschreibung : public Beschreibung, public ::testing::WithParamInterface<Unlesbar> {};

TEST_P(UnlesbareBeschreibung, FailsAndNoForeignFolderLandsInTheState)
{
    const Unlesbar& f = GetParam();
    ASSERT_TRUE(LadeStandardGruppen());
    Haupt& h = H();
    // DownloadOrdner, KartenOrdner and BildFormat are set to sentinel values. After the failure
    // they show whether the reader reached the point where those fields are written.
    const int vorher = h.AnzahlGruppen;
    h.DownloadOrdner = QStringLiteral("vorher\\");
    h.KartenOrdner = QStringLiteral("vorher");
    h.BildFormat = 77;
    datei(f.zeilen);
    EXPECT_THROW(LadeDownloadGruppe(), LaufzeitFehler);
    // What the reader did before the failing item stays; the caller reads the standard groups. A
    // folder item that is refused lands nowhere.
    EXPECT_EQ(h.AnzahlGruppen, f.gruppenNeu ? 1 : vorher);
    if (f.gruppenNeu) {
        ASSERT_EQ(h.GruppenOrdner.size(), 2u);
        // A refused folder item leaves the freshly made slot 1 empty rather than holding the
        // rejected text. An accepted one leaves the full "DLO\Tiere\".
        EXPECT_EQ(h.GruppenOrdner[1], f.ordnerGelesen ? QStringLiteral("DLO\\Tiere\\") : QString());
    }
    EXPECT_EQ(h.DownloadOrdner, f.ordnerGelesen ? QStringLiteral("Tiere\\") : QStringLiteral("vorher\\"));
    EXPECT_EQ(h.KartenOrdner, f.ordnerGelesen ? QStringLiteral("DLO") : QStringLiteral("vorher"));
    // For example, ZuVieleJoker fails on line three, after the folder was read. DownloadOrdner is
    // then "Tiere\" and KartenOrdner is "DLO", while BildFormat keeps the sentinel 77.
    EXPECT_EQ(h.BildFormat, 77) << "the format is the last item";
}

INSTANTIATE_TEST_SUITE_P(Dateien, UnlesbareBeschreibung, ::testing::ValuesIn(UnlesbareDateien),
                         [](const ::testing::TestParamInfo<Unlesbar>& info) { return std::string(info.param.name); });

// The four paths are a missing file, a directory whose name ends in .kzd, an endless device, and
// an empty path. Each must throw while AnzahlGruppen still holds the standard count.
TEST_F(Beschreibung, WhatIsNoDescriptionFileFailsBeforeAnythingChanges)
{
    ASSERT_TRUE(LadeStandardGruppen());
    const int vorher = H().AnzahlGruppen;
    // mkpath creates a directory under the file's name, so this path exists but is not a regular
    // file.
    QDir().mkpath(baum.datei(QStringLiteral("DLO/Ordner.kzd")));
    // A device never ends: reading it must fail at once instead of filling the memory.
    for (const QString& pfad : {baum.datei(QStringLiteral("DLO/fehlt.kzd")), baum.datei(QStringLiteral("DLO/Ordner.kzd")),
                                QStringLiteral("/dev/zero"), QString()}) {
        SCOPED_TRACE(pfad.toStdString());
        H().GewaehlterPfad = pfad;
        EXPECT_THROW(LadeDownloadGruppe(), LaufzeitFehler);
        EXPECT_EQ(H().AnzahlGruppen, vorher);
    }
}

TEST_F(Beschreibung, TheChosenPathIsTheOneRead)
{
    // The window passes GewaehlterPfad; a fuzzer or a test may pass any path.
    datei({"\"Kopf\"", "\"Tiere\"", "2", "40", "1"}, QStringLiteral("DLO/Erste.kzd"));
    datei({"\"Kopf\"", "\"Pflanzen\"", "1", "9", "2"}, QStringLiteral("DLO/Zweite.kzd"));
    LadeDownloadGruppe();
    EXPECT_EQ(H().DownloadOrdner, QStringLiteral("Pflanzen\\"));
    // An explicit path overrides the chosen one. The check below shows that the reader never
    // writes GewaehlterPfad.
    LadeDownloadGruppe(baum.datei(QStringLiteral("DLO/Erste.kzd")));
    EXPECT_EQ(H().DownloadOrdner, QStringLiteral("Tiere\\"));
    EXPECT_EQ(H().GewaehlterPfad, baum.datei(QStringLiteral("DLO/Zweite.kzd")));
}

// The card pictures of a downloaded group lie beside its description file, wherever that is.
struct Bildfall {
    const char* name;
    QString dateiOrdner;  // folder of the description file, relative to the tree
    QString ordnerEintrag;
    // The card code passed to Spiel::KartenBildDatei. In these cases 20000 gives the Bonus picture
    // K0000, 10000 gives the Joker picture numbered by JokerBild (2 gives J02), and any other
    // value gives that card number.
    int kartenArt;
    QString erwartet;  // relative to the tree
};

void PrintTo(const Bildfall& f, std::ostream* aus)
{
    *aus << f.name;
}

// AndereSchreibung shows that a folder item in another case ("BAUERNHOF") still resolves to the
// existing Bauernhof folder after Pfade::finde. AusserhalbVonDLO shows the pictures are found
// beside the file, not under DLO.
const Bildfall Bildfaelle[] = {
    {"Bild", "DLO/", "\"Bauernhof\"", 12, "DLO/Bauernhof/K0012.jpg"},
    {"Bonus", "DLO/", "\"Bauernhof\"", 20000, "DLO/Bauernhof/K0000.jpg"},
    {"Joker", "DLO/", "\"Bauernhof\"", 10000, "DLO/Bauernhof/J02.jpg"},
    {"MitSchlussTrenner", "DLO/", "\"Bauernhof\\\"", 40, "DLO/Bauernhof/K0040.jpg"},
    {"AndereSchreibung", "DLO/", "\"BAUERNHOF\"", 7, "DLO/Bauernhof/K0007.jpg"},
    {"AusserhalbVonDLO", "Anderswo/Tief/", "\"Bauernhof\"", 3, "Anderswo/Tief/Bauernhof/K0003.jpg"},
};

class DownloadBilder : public Beschreibung, public ::testing::WithParamInterface<Bildfall> {};

TEST_P(DownloadBilder, FacesComeFromTheFilesOwnFolder)
{
    const Bildfall& f = GetParam();
    // The tree copy already holds DLO/Bauernhof. For a description file elsewhere the folder is
    // moved beside that file, so only that location can match.
    if (f.dateiOrdner != QStringLiteral("DLO/")) {
        ASSERT_TRUE(QDir().mkpath(baum.datei(f.dateiOrdner)));
        ASSERT_TRUE(QDir().rename(baum.datei(QStringLiteral("DLO/Bauernhof")), baum.datei(f.dateiOrdner + "Bauernhof")));
    }
    datei({"\"Kopf\"", f.ordnerEintrag, "2", "40", "1"}, f.dateiOrdner + "Gruppe.kzd");
    Haupt& h = H();
    // This sets what the chooser window sets before the read: group 1, picture source 2, the
    // description file's folder as GewaehlterOrdner, and Joker picture 2.
    h.Gruppe = 1;
    h.BilderQuelle = 2;
    h.GewaehlterOrdner = baum.datei(f.dateiOrdner);
    h.JokerBild = 2;
    LadeDownloadGruppe();
    // The stored group folder keeps its "DLO\" prefix even when the file lies elsewhere. The found
    // picture must still be the one beside the description file.
    EXPECT_TRUE(h.GruppenOrdner[1].startsWith(QStringLiteral("DLO\\")));
    const QString datei = Pfade::finde(Spiel::KartenBildDatei(f.kartenArt));
    EXPECT_EQ(datei, baum.datei(f.erwartet));
    EXPECT_TRUE(QFileInfo::exists(datei));
}

// Names each picture case after its name field in the test report.
INSTANTIATE_TEST_SUITE_P(Bilder, DownloadBilder, ::testing::ValuesIn(Bildfaelle),
                         [](const ::testing::TestParamInfo<Bildfall>& info) { return std::string(info.param.name); });

}
