/*
 * Tests the loading of the standard group table, the private group table and the language files
 * against files written into a LeererBaum tree, checking the shared Haupt state reached through
 * H(). The helpers in the anonymous namespace build each file format as quoted lines under a
 * header line and turn them into file bytes with Cp1252Zeilen. Each test seeds H() fields, writes
 * files, calls a loader and checks arrays, counts and captured messages. Failure tests run named
 * cases in loops, and GefangeneDienste records the messages shown and how often the program end
 * was asked for.
 */
#include "LeererBaum.h"
#include "TestHilfe.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"
#include "shared/basis/Kopfzeilen.h"
#include "shared/basis/SeqDatei.h"

#include <QDir>
#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// Every text field of these files is written in double quotes, so q("Tiere") yields "Tiere" with
// its quotes.
QString q(const QString& text) { return u'"' + text + u'"'; }
// Numbers are written bare, so z(60) yields 60.
QString z(int zahl) { return QString::number(zahl); }

// One group record. The private table writes every field except format.
struct Satz {
    QString ordner;
    int joker, bilder, format;
};

// Writes the header line, then five lines per record: a numbered section, folder, Joker count,
// picture count and format, so {Tiere} gives 6 lines. The table carries no record count; the
// reader takes it from H().AnzahlGruppen, which each test sets.
QByteArray standardTabelle(const QList<Satz>& saetze)
{
    QStringList zeilen{q(QLatin1String(Kopfzeile::KartenDaten))};
    // Pre-increment numbers the sections from 1, so the first record sits under [Gruppe 1].
    int n = 0;
    for (const Satz& s : saetze)
        zeilen << q(QStringLiteral("[Gruppe %1]").arg(++n)) << q(s.ordner) << z(s.joker) << z(s.bilder) << z(s.format);
    return Cp1252Zeilen(zeilen);
}

// Unlike the standard table, the private table states its own count after [Anzahl]. It may differ
// from the number of records written, which the tests use both to leave records unread and to run
// short.
QByteArray privatTabelle(int anzahl, const QList<Satz>& saetze)
{
    QStringList zeilen{q(QLatin1String(Kopfzeile::Privat)), q(QStringLiteral("[Anzahl]")), z(anzahl)};
    for (const Satz& s : saetze)
        zeilen << q(QStringLiteral("[Gruppe]")) << q(s.ordner) << z(s.joker) << z(s.bilder);
    return Cp1252Zeilen(zeilen);
}

// For each group i it writes a section [i], a title "Titel <kennung> i" and a content line with
// non-ASCII letters. The kennung in the text shows which language file was read, and the letters
// äé€ check that the encoding survives the round trip.
QByteArray sprachDatei(const QString& kennung, int anzahl)
{
    QStringList zeilen{q(QLatin1String(Kopfzeile::Sprache))};
    for (int i = 1; i <= anzahl; ++i)
        zeilen << q(QStringLiteral("[%1]").arg(i)) << q(QStringLiteral("Titel %1 %2").arg(kennung).arg(i))
               << q(QString::fromUtf8("Inhalt %1 %2 äé€").arg(kennung).arg(i));
    return Cp1252Zeilen(zeilen);
}

// The key [Rücken] carries an umlaut too, so reading it also depends on the encoding.
QByteArray maxIni(int gruppen, int ruecken)
{
    return Cp1252Zeilen({q(QLatin1String(Kopfzeile::MaxIni)), q("[Gruppen]"), z(gruppen), q("[Rücken]"), z(ruecken)});
}

// Tiere and Blumen together have 60 + 72 = 132 pictures, the total expected when only these two
// are read.
const Satz Tiere{QStringLiteral("Tiere"), 3, 60, 0};
const Satz Blumen{QStringLiteral("Blumen"), 5, 72, 2};
const Satz Autos{QStringLiteral("Autos"), 4, 64, 3};
// A folder name that the system would cut at its NUL, reading "KZKarten/Tiere" in its place.
const QString MitNul = QStringLiteral("Tiere") + QChar(u'\0') + QStringLiteral("Fremd");
// The end without pictures names the group table it could not read.
QString Fehltext(const LeererBaum& baum)
{
    // The expected text is the five-language line, a blank line, then the table's full path inside
    // the tree.
    return QStringLiteral("Bilder fehlen / No Pictures / Pas des images / No imagenes / Geen belden\n\n") +
           baum.datei(QStringLiteral("KZData/KZ_KDaten.dat"));
}
}

TEST(KartenDaten, ReadsAsManyRecordsAsAnnounced)
{
    LeererBaum baum;
    baum.schreibe(QStringLiteral("KZData/KZ_KDaten.dat"), standardTabelle({Tiere, Blumen, Autos}));
    // Three records are written but only two are announced. The third, Autos with 64 pictures,
    // must stay unread, or the total would be 196 instead of 132.
    H().AnzahlGruppen = 2;
    ASSERT_TRUE(LadeKartenDaten());
    const Haupt& h = H();
    // The arrays hold AnzahlGruppen + 1 entries, with slot 0 left empty: 2 groups give size 3.
    ASSERT_EQ(h.GruppenOrdner.size(), 3u);
    // Each stored folder gets the KZKarten prefix and a trailing backslash.
    EXPECT_EQ(h.GruppenOrdner[1], QStringLiteral("KZKarten\\Tiere\\"));
    EXPECT_EQ(h.GruppenOrdner[2], QStringLiteral("KZKarten\\Blumen\\"));
    // The card and Joker templates come from no field of the record.
    EXPECT_EQ(h.KartenVorlage[2], QStringLiteral("K0000"));
    EXPECT_EQ(h.JokerVorlage[1], QStringLiteral("J00"));
    EXPECT_EQ(h.GruppenJokerzahl[2], 5);
    EXPECT_EQ(h.GruppenBilderzahl[1], 60);
    EXPECT_EQ(h.GruppenFormat[2], 2);
    EXPECT_EQ(h.GruppenFormat.size(), 3u);
    EXPECT_TRUE(h.GruppenOrdner[0].isEmpty());
    EXPECT_EQ(h.KartenOrdner, QStringLiteral("KZKarten"));
    EXPECT_EQ(h.BilderBasis, h.BasisPfad);
    // 60 (Tiere) + 72 (Blumen) = 132.
    EXPECT_EQ(h.BilderGesamt, 132);
}

TEST(KartenDaten, ZeroGroupsDimensionsEveryArrayAsOneElementAndReadsNoRecord)
{
    LeererBaum baum;
    baum.schreibe(QStringLiteral("KZData/KZ_KDaten.dat"), standardTabelle({}));
    H().AnzahlGruppen = 0;
    // The array starts with two entries, so a result of size 1 shows the loader shrinks arrays as
    // well as growing them.
    H().GruppenOrdner = {QString(), QStringLiteral("alt")};
    ASSERT_TRUE(LadeKartenDaten());
    EXPECT_EQ(H().GruppenOrdner.size(), 1u);
    EXPECT_EQ(H().GruppenFormat.size(), 1u);
    EXPECT_EQ(H().BilderGesamt, 0);
}

// Each case damages the table or its bounds in one way. The loader must return false, show exactly
// one Fehltext message, ask once for the end and hide the shown window. It must also have written
// the settings file, which re-reading with LeseStartIni proves by restoring the values set before.
TEST(KartenDaten, AnUnreadableTableEndsTheProgramAfterTheMessageWithTheSettingsWritten)
{
    struct Fall {
        const char* name;
        int anzahl;
        QByteArray inhalt;
    };
    // A case whose content equals this marker writes no table file.
    const QByteArray fehlt("<missing>");
    const Fall faelle[] = {
        {"missing table", 2, fehlt},
        {"fewer records than announced", 3, standardTabelle({Tiere, Blumen})},
        {"record cut short", 1, standardTabelle({Tiere}).left(60)},
        {"folder going up", 1, standardTabelle({{QStringLiteral(".."), 3, 60, 0}})},
        {"folder with a separator", 1, standardTabelle({{QStringLiteral("../Tiere"), 3, 60, 0}})},
        {"folder with a backslash", 1, standardTabelle({{QStringLiteral("a\\b"), 3, 60, 0}})},
        {"folder with a drive", 1, standardTabelle({{QStringLiteral("C:Tiere"), 3, 60, 0}})},
        {"empty folder name", 1, standardTabelle({{QString(), 3, 60, 0}})},
        {"folder with a NUL", 1, standardTabelle({{MitNul, 3, 60, 0}})},
        {"negative group count", -1, standardTabelle({Tiere})},
        {"absurd group count", 30000, standardTabelle({Tiere})},
        {"negative Joker count", 1, standardTabelle({{QStringLiteral("Tiere"), -2, 60, 0}})},
        {"absurd Joker count", 1, standardTabelle({{QStringLiteral("Tiere"), 100, 60, 0}})},
        {"negative picture count", 1, standardTabelle({{QStringLiteral("Tiere"), 3, -60, 0}})},
        {"absurd picture count", 1, standardTabelle({{QStringLiteral("Tiere"), 3, 10000, 0}})},
        {"picture total beyond 16 bits", 4,
         standardTabelle({{QStringLiteral("a"), 1, 9000, 0}, {QStringLiteral("b"), 1, 9000, 0},
                          {QStringLiteral("c"), 1, 9000, 0}, {QStringLiteral("d"), 1, 9000, 0}})},
    };
    // Each case starts with its own tree and removes any table and settings file, so nothing from
    // an earlier case can be read or pass the settings check.
    for (const Fall& f : faelle) {
        LeererBaum baum;
        // The folder is created even when no table is written, so the settings file has a place to
        // go in the missing-table case.
        QDir().mkpath(baum.datei(QStringLiteral("KZData")));
        QFile::remove(baum.datei(QStringLiteral("KZData/KZ_KDaten.dat")));
        QFile::remove(baum.datei(QStringLiteral("KZData/KZ_Start.ini")));
        if (f.inhalt != fehlt)
            baum.schreibe(QStringLiteral("KZData/KZ_KDaten.dat"), f.inhalt);
        // In the last case, 4 × 9000 = 36000 exceeds the signed 16-bit maximum of 32767, though
        // each count stays below the 10000 of the absurd-picture case.
        H().AnzahlGruppen = f.anzahl;
        // These distinctive values are checked again after the settings file is re-read.
        H().Sprache = QStringLiteral("F");
        H().RueckenNummer = 4;
        H().NamenDatei = QStringLiteral("skz_names2.dat");
        H().StarteMitFragen = 1;
        // A shown window that the end of the program is expected to hide.
        QWidget fenster;
        fenster.show();

        GefangeneDienste haken;
        EXPECT_FALSE(LadeKartenDaten()) << f.name;
        EXPECT_EQ(haken.meldungen, QStringList{Fehltext(baum)}) << f.name;
        EXPECT_EQ(haken.beendet, 1) << f.name;
        EXPECT_FALSE(fenster.isVisible()) << f.name;

        // Sprache is cleared first, so finding F again shows it came from the file written on
        // failure.
        H().Sprache.clear();
        LeseStartIni();
        EXPECT_EQ(H().Sprache, QStringLiteral("F")) << f.name;
        EXPECT_EQ(H().RueckenNummer, 4) << f.name;
        EXPECT_EQ(H().NamenDatei, QStringLiteral("skz_names2.dat")) << f.name;
        EXPECT_EQ(H().StarteMitFragen, 1) << f.name;
    }
}

TEST(KartenDaten, TheProgramEndsAlsoWhenTheSettingsCannotBeWritten)
{
    LeererBaum baum;
    QFile::remove(baum.datei(QStringLiteral("KZData/KZ_Start.ini")));
    // A folder in the place of the settings file cannot be replaced by a file.
    QDir().mkpath(baum.datei(QStringLiteral("KZData/KZ_Start.ini")));
    // No table is written in this tree, so loading fails and reaches the end path with a settings
    // file that cannot be written.
    H().AnzahlGruppen = 1;
    GefangeneDienste haken;
    EXPECT_FALSE(LadeKartenDaten());
    // Even then there is exactly one message and one end request.
    EXPECT_EQ(haken.meldungen.size(), 1);
    EXPECT_EQ(haken.beendet, 1);
}

// Runs LadeStandardGruppen over a complete tree. The settings choose S, which reads
// Sprache_es.dat; the maxima file supplies 2 groups and a Rücken maximum of 14; the table and the
// names list fill the rest. The chain raises no message.
TEST(StandardGruppen, TheWholeChainReadsEveryFileInOrder)
{
    LeererBaum baum;
    baum.schreibe(QStringLiteral("KZData/KZ_Start.ini"),
                  Cp1252Zeilen({q(QLatin1String(Kopfzeile::StartIni)), q("[Sprache]"), q("S"), q("[Rücken]"), z(5),
                                q("[Namenliste]"), q("skz_names2.dat"), q("[Starte m Fragefenster]"), z(1)}));
    baum.schreibe(QStringLiteral("KZData/KZ_Max.ini"), maxIni(2, 14));
    baum.schreibe(QStringLiteral("KZData/KZ_KDaten.dat"), standardTabelle({Tiere, Blumen}));
    baum.schreibe(QStringLiteral("KZData/Sprache_es.dat"), sprachDatei(QStringLiteral("es"), 2));
    // These values are set away from the ones the chain is expected to leave, so the checks below
    // show it resets them.
    H().Gruppe = 5;
    H().BilderQuelle = 2;
    H().BildFormat = 3;
    H().Punkte = {0, 40, 30};
    {
        // The names list of the settings: written through the writer, read by the chain.
        H().NamenDatei = QStringLiteral("skz_names2.dat");
        // 19 names are saved. Afterwards Punkte must also hold 19 entries.
        H().NamenListe.assign(19, QStringLiteral("Zoe"));
        H().NamenAktiv.assign(19, 0);
        ASSERT_EQ(SpeichereNamenListe(), Gespeichert::Ja);
        // The list is emptied, so 19 entries found later must come from the file.
        H().NamenListe.clear();
    }
    GefangeneDienste haken;
    ASSERT_TRUE(LadeStandardGruppen());
    const Haupt& h = H();
    EXPECT_EQ(h.BilderQuelle, 1);
    EXPECT_EQ(h.BildFormat, 0);
    EXPECT_EQ(h.Gruppe, 1);
    EXPECT_EQ(h.Sprache, QStringLiteral("S"));
    EXPECT_EQ(h.RueckenMax, 14);
    // The group count comes from the maxima file, not from a value set beforehand.
    EXPECT_EQ(h.AnzahlGruppen, 2);
    EXPECT_EQ(h.GruppenOrdner[2], QStringLiteral("KZKarten\\Blumen\\"));
    EXPECT_EQ(h.GruppenName[2], QStringLiteral("Titel es 2"));
    EXPECT_EQ(h.GruppenInhalt[1], QString::fromUtf8("Inhalt es 1 äé€"));
    ASSERT_EQ(h.NamenListe.size(), 19u);
    EXPECT_EQ(h.NamenListe[18], QStringLiteral("Zoe"));
    // The three scores set before are replaced by 19 zeros, one per entry of the names list.
    EXPECT_EQ(h.Punkte, std::vector<int>(19, 0));
    EXPECT_TRUE(haken.meldungen.isEmpty());
}

// The maxima announce 2 groups but the table holds 1 record, so the table fails. The chain must
// stop after the single end request: the group names and the names list keep their sentinel
// values, showing the language file and the names list were not read.
TEST(StandardGruppen, AnUnreadableTableEndsTheProgramAndTheChainReadsNothingMore)
{
    LeererBaum baum;
    baum.schreibe(QStringLiteral("KZData/KZ_Max.ini"), maxIni(2, 3));
    baum.schreibe(QStringLiteral("KZData/KZ_KDaten.dat"), standardTabelle({Tiere}));  // one record of two
    baum.schreibe(QStringLiteral("KZData/Sprache_de.dat"), sprachDatei(QStringLiteral("de"), 2));
    H().GruppenName = {QString(), QStringLiteral("vorher")};
    H().NamenListe = {QString(), QStringLiteral("vorher")};
    GefangeneDienste haken;
    // The end of the program asked for once; under test it returns, and the chain stops there.
    EXPECT_FALSE(LadeStandardGruppen());
    EXPECT_EQ(haken.meldungen, QStringList{Fehltext(baum)});
    EXPECT_EQ(haken.beendet, 1);
    EXPECT_EQ(H().GruppenName, (std::vector<QString>{QString(), QStringLiteral("vorher")}));
    EXPECT_EQ(H().NamenListe, (std::vector<QString>{QString(), QStringLiteral("vorher")}));
}

// A damaged maxima or language file is named in one message in the language of the settings, yet
// LadeStandardGruppen returns true and the names list is still read. When the maxima fail the
// table is left unread (kartenGelesen false). An unknown code X reads the English file but reports
// in German.
TEST(StandardGruppen, AnUnreadableMaximaOrLanguageFileIsNamedAndTheNamesListIsReadAllTheSame)
{
    struct Fall {
        const char* name;
        const char* sprache;
        const char* datei;  // damaged: missing or cut short
        bool fehlt;
        bool kartenGelesen;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"maxima missing", "D", "KZData/KZ_Max.ini", true, false,
         "Die Datei \"%1KZData/KZ_Max.ini\" fehlt oder ist beschädigt und konnte nicht gelesen werden."},
        {"maxima cut short", "E", "KZData/KZ_Max.ini", false, false,
         "The file \"%1KZData/KZ_Max.ini\" is missing or damaged and could not be read."},
        {"language file missing", "S", "KZData/Sprache_es.dat", true, true,
         "El archivo \"%1KZData/Sprache_es.dat\" falta o está dañado y no se pudo leer."},
        {"language file cut short", "F", "KZData/Sprache_fr.dat", false, true,
         "Le fichier \"%1KZData/Sprache_fr.dat\" est absent ou endommagé et n'a pas pu être lu."},
        {"language file missing, Dutch", "NL", "KZData/Sprache_nl.dat", true, true,
         "Het bestand \"%1KZData/Sprache_nl.dat\" ontbreekt of is beschadigd en kon niet worden gelezen."},
        {"another language code reads English and is told in German", "X", "KZData/Sprache_en.dat", true, true,
         "Die Datei \"%1KZData/Sprache_en.dat\" fehlt oder ist beschädigt und konnte nicht gelesen werden."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        LeererBaum baum;
        baum.schreibe(QStringLiteral("KZData/KZ_Start.ini"),
                      Cp1252Zeilen({q(QLatin1String(Kopfzeile::StartIni)), q("[Sprache]"), q(QLatin1String(f.sprache)),
                                    q("[Rücken]"), z(2), q("[Namenliste]"), q("skz_names3.dat"),
                                    q("[Starte m Fragefenster]"), z(0)}));
        baum.schreibe(QStringLiteral("KZData/KZ_Max.ini"), maxIni(2, 3));
        baum.schreibe(QStringLiteral("KZData/KZ_KDaten.dat"), standardTabelle({Tiere, Blumen}));
        // All five language files are written, so only the damaged one fails.
        for (const char* kennung : {"de", "en", "es", "fr", "nl"})
            baum.schreibe(QStringLiteral("KZData/Sprache_%1.dat").arg(QLatin1String(kennung)),
                          sprachDatei(QLatin1String(kennung), 2));
        const QString beschaedigt = baum.datei(QLatin1String(f.datei));
        // A damaged file is either removed or cut to half its size, so it ends partway through.
        if (f.fehlt) {
            QFile::remove(beschaedigt);
        } else {
            QFile datei(beschaedigt);
            ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
            ASSERT_TRUE(datei.resize(datei.size() / 2));
        }
        H().NamenDatei = QStringLiteral("skz_names3.dat");
        H().NamenListe.assign(19, QStringLiteral("Ida"));
        H().NamenAktiv.assign(19, 1);
        // The names list is saved with 19 entries and then replaced by sentinels, so 19 entries
        // afterwards prove it was read back.
        ASSERT_EQ(SpeichereNamenListe(), Gespeichert::Ja);
        H().NamenListe = {QString(), QStringLiteral("vorher")};
        H().NamenAktiv = {0, 0};

        GefangeneDienste haken;
        EXPECT_TRUE(LadeStandardGruppen());
        EXPECT_EQ(H().Sprache, QLatin1String(f.sprache)) << "the settings were read first";
        // The maxima cases leave the table unread, so GruppenOrdner does not reach the 3 entries
        // that 2 groups give.
        EXPECT_EQ(H().GruppenOrdner.size() == 3, f.kartenGelesen);
        ASSERT_EQ(H().NamenListe.size(), 19u) << "the names list is read all the same";
        EXPECT_EQ(H().NamenListe[18], QStringLiteral("Ida"));
        ZaehleMitspieler();
        // With 19 entries all marked active, the count comes to 18.
        EXPECT_EQ(H().SpielerZahl, 18) << "the game has its players";
        // The path in the message is the tree's base followed directly by the relative file name.
        EXPECT_EQ(haken.meldungen, QStringList{QString::fromUtf8(f.meldung).arg(baum.basis())});
    }
}

// The private table announces 2 groups but holds 3 records, so nie is never read. The private
// groups replace folders, counts and totals: 30 + 40 = 70 pictures under PRI. The formats and
// group names from the standard load of 3 groups stay as they were.
TEST(PrivatGruppen, ReplaceTheGroupsButKeepTheStandardFormatsAndTexts)
{
    LeererBaum baum;
    baum.schreibe(QStringLiteral("KZData/KZ_KDaten.dat"), standardTabelle({Tiere, Blumen, Autos}));
    baum.schreibe(QStringLiteral("Private.dat"),
                  privatTabelle(2, {{QStringLiteral("Urlaub"), 2, 30, 0}, {QStringLiteral("Familie"), 1, 40, 0},
                                    {QStringLiteral("nie"), 1, 1, 0}}));
    H().AnzahlGruppen = 3;
    ASSERT_TRUE(LadeKartenDaten());
    // Names set after the standard load, to check that the private load keeps all four entries.
    H().GruppenName = {QString(), QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3")};
    LadePrivatGruppen();
    const Haupt& h = H();
    EXPECT_EQ(h.PrivatGruppenZahl, 2);
    EXPECT_EQ(h.AnzahlGruppen, 2);
    ASSERT_EQ(h.GruppenOrdner.size(), 3u);
    EXPECT_EQ(h.GruppenOrdner[1], QStringLiteral("PRI\\Urlaub\\"));
    EXPECT_EQ(h.GruppenOrdner[2], QStringLiteral("PRI\\Familie\\"));
    EXPECT_EQ(h.KartenVorlage[1], QStringLiteral("K0000"));
    EXPECT_EQ(h.JokerVorlage[2], QStringLiteral("J00"));
    EXPECT_EQ(h.GruppenJokerzahl[1], 2);
    EXPECT_EQ(h.GruppenBilderzahl[2], 40);
    EXPECT_EQ(h.BilderGesamt, 70);
    EXPECT_EQ(h.KartenOrdner, QStringLiteral("PRI"));
    // The formats still come from the standard table: slot 0, then Tiere 0, Blumen 2, Autos 3.
    // Private records carry no format.
    EXPECT_EQ(h.GruppenFormat, (std::vector<int>{0, 0, 2, 3}));
    EXPECT_EQ(h.GruppenName.size(), 4u);
}

TEST(PrivatGruppen, ACountOfZeroChangesNothingElse)
{
    LeererBaum baum;
    baum.schreibe(QStringLiteral("Private.dat"), privatTabelle(0, {}));
    H().AnzahlGruppen = 3;
    // Non-default values, so the checks show that only PrivatGruppenZahl changes.
    H().PrivatGruppenZahl = 5;
    H().GruppenOrdner = {QString(), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    H().BilderGesamt = 99;
    LadePrivatGruppen();
    EXPECT_EQ(H().PrivatGruppenZahl, 0);
    EXPECT_EQ(H().AnzahlGruppen, 3);
    EXPECT_EQ(H().GruppenOrdner.size(), 4u);
    EXPECT_EQ(H().BilderGesamt, 99);
}

TEST(PrivatGruppen, FailuresAreRaisedAndLeaveWhatWasRead)
{
    struct Fall {
        const char* name;
        QByteArray inhalt;
        int erwPrivat;         // PrivatGruppenZahl afterwards
        size_t erwGroesse;     // size of GruppenOrdner afterwards
        QString erwOrdner1;    // GruppenOrdner(1) afterwards
    };
    const QByteArray fehlt("<missing>");
    const Fall faelle[] = {
        {"missing table", fehlt, 7, 2, QStringLiteral("alt")},
        {"ends after the first record", privatTabelle(3, {{QStringLiteral("Urlaub"), 2, 30, 0}}), 3, 4,
         QStringLiteral("PRI\\Urlaub\\")},
        {"folder going up", privatTabelle(2, {{QStringLiteral("Urlaub"), 2, 30, 0}, {QStringLiteral(".."), 1, 1, 0}}),
         2, 3, QStringLiteral("PRI\\Urlaub\\")},
        {"absolute folder", privatTabelle(1, {{QStringLiteral("/etc"), 2, 30, 0}}), 1, 2, QString()},
        {"folder with a NUL", privatTabelle(1, {{MitNul, 2, 30, 0}}), 1, 2, QString()},
        {"negative count", privatTabelle(-3, {}), 0, 2, QStringLiteral("alt")},
        {"absurd count", privatTabelle(20000, {}), 0, 2, QStringLiteral("alt")},
        {"absurd Joker count", privatTabelle(1, {{QStringLiteral("Urlaub"), 500, 30, 0}}), 1, 2, QStringLiteral("PRI\\Urlaub\\")},
    };
    for (const Fall& f : faelle) {
        LeererBaum baum;
        QFile::remove(baum.datei(QStringLiteral("Private.dat")));
        if (f.inhalt != fehlt)
            baum.schreibe(QStringLiteral("Private.dat"), f.inhalt);
        // Sentinels that show which fields each failure changed.
        H().PrivatGruppenZahl = 7;
        H().AnzahlGruppen = 1;
        H().GruppenOrdner = {QString(), QStringLiteral("alt")};
        EXPECT_THROW(LadePrivatGruppen(), LaufzeitFehler) << f.name;
        EXPECT_EQ(H().PrivatGruppenZahl, f.erwPrivat) << f.name;
        ASSERT_EQ(H().GruppenOrdner.size(), f.erwGroesse) << f.name;
        EXPECT_EQ(H().GruppenOrdner[1], f.erwOrdner1) << f.name;
    }
}

// Only the exact codes D, E, S, F and NL pick their own file. Any other code, including lowercase
// nl and d and the empty string, reads the English file. Each case also checks that BilderBasis is
// set to BasisPfad.
TEST(SprachDatei, TheLanguageCodeChoosesTheFile)
{
    struct Fall {
        const char* sprache;
        const char* kennung;
    };
    const Fall faelle[] = {{"D", "de"}, {"E", "en"}, {"S", "es"}, {"F", "fr"}, {"NL", "nl"},
                           {"X", "en"}, {"nl", "en"}, {"", "en"}, {"d", "en"}};
    LeererBaum baum;
    for (const char* k : {"de", "en", "es", "fr", "nl"})
        baum.schreibe(QStringLiteral("KZData/Sprache_%1.dat").arg(QLatin1String(k)), sprachDatei(QLatin1String(k), 3));
    for (const Fall& f : faelle) {
        H().Sprache = QLatin1String(f.sprache);
        H().AnzahlGruppen = 2;
        // Cleared so the check below shows LadeSprachDatei sets it itself.
        H().BilderBasis.clear();
        LadeSprachDatei();
        ASSERT_EQ(H().GruppenName.size(), 3u) << f.sprache;
        EXPECT_EQ(H().GruppenName[2], QStringLiteral("Titel %1 2").arg(QLatin1String(f.kennung))) << f.sprache;
        EXPECT_EQ(H().GruppenInhalt[1], QString::fromUtf8("Inhalt %1 1 äé€").arg(QLatin1String(f.kennung))) << f.sprache;
        EXPECT_EQ(H().BilderBasis, H().BasisPfad) << f.sprache;
    }
}

// A file with 2 groups read for 4 throws, with the arrays already sized to 5: entries 1 and 2
// filled, 3 and 4 empty. A missing file throws before touching GruppenName, and a negative count
// throws too.
TEST(SprachDatei, AShortFileIsRaisedWithTheArraysPartlyFilled)
{
    LeererBaum baum;
    baum.schreibe(QStringLiteral("KZData/Sprache_de.dat"), sprachDatei(QStringLiteral("de"), 2));
    H().Sprache = QStringLiteral("D");
    H().AnzahlGruppen = 4;
    EXPECT_THROW(LadeSprachDatei(), LaufzeitFehler);
    ASSERT_EQ(H().GruppenName.size(), 5u);
    EXPECT_EQ(H().GruppenName[2], QStringLiteral("Titel de 2"));
    EXPECT_TRUE(H().GruppenName[3].isEmpty());

    QFile::remove(baum.datei(QStringLiteral("KZData/Sprache_de.dat")));
    H().GruppenName = {QString(), QStringLiteral("bleibt")};
    EXPECT_THROW(LadeSprachDatei(), LaufzeitFehler);
    // The two-entry sentinel is unchanged, so the missing file was detected before any resizing.
    EXPECT_EQ(H().GruppenName.size(), 2u);

    baum.schreibe(QStringLiteral("KZData/Sprache_de.dat"), sprachDatei(QStringLiteral("de"), 2));
    // The file is written again so that only the negative count can cause the failure.
    H().AnzahlGruppen = -1;
    EXPECT_THROW(LadeSprachDatei(), LaufzeitFehler);
}
