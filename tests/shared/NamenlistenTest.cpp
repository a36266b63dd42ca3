#include "LeererBaum.h"
#include "Schreibhilfe.h"
#include "TestHilfe.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"
#include "shared/Spielordner.h"
#include "shared/basis/Kopfzeilen.h"

#include <QDir>
#include <unistd.h>
#include <QFile>
#include <functional>
#include <sys/stat.h>
#include <gtest/gtest.h>

namespace {
QString q(const QString& text) { return u'"' + text + u'"'; }

// A names-list file holding the first `plaetze` slots of names and flags.
QByteArray namenDatei(const QStringList& namen, const QList<int>& flaggen)
{
    QStringList zeilen{q(QLatin1String(Kopfzeile::Namen))};
    for (qsizetype k = 0; k < namen.size(); ++k) {
        zeilen << q(namen[k]);
        if (k < flaggen.size())
            zeilen << QString::number(flaggen[k]);
    }
    return Cp1252Zeilen(zeilen);
}

QStringList achtzehnNamen()
{
    QStringList namen;
    for (int k = 1; k <= 18; ++k)
        namen << QStringLiteral("Name%1").arg(k);
    return namen;
}

void erwarteEingebauteListe(const std::string& fall)
{
    const Haupt& h = H();
    ASSERT_EQ(h.NamenListe.size(), 19u) << fall;
    for (size_t k = 1; k <= 12; ++k) {
        EXPECT_FALSE(h.NamenListe[k].trimmed().isEmpty()) << fall << " slot " << k;
        EXPECT_FALSE(h.NamenListe[k].startsWith(QStringLiteral("Name"))) << fall << " slot " << k;
    }
    for (size_t k = 13; k <= 18; ++k) {
        EXPECT_EQ(h.NamenListe[k], QStringLiteral(" ")) << fall << " slot " << k;
        EXPECT_EQ(h.NamenAktiv[k], 0) << fall << " slot " << k;
    }
    EXPECT_EQ(h.NamenAktiv[1], 1) << fall;
    EXPECT_EQ(h.NamenAktiv[2], 1) << fall;
}

// Records the information pages the player collection opens.
struct InfoHaken {
    QList<int> seiten;
    FensterDienste alt = Dienste();
    InfoHaken() { Dienste().zeigeInfoSeite = [this](int n) { seiten << n; }; }
    ~InfoHaken() { Dienste() = alt; }
};
}

TEST(NamenListe, SavedAndReadBackGivesTheSameSlots)
{
    LeererBaum baum;
    QDir().mkpath(baum.datei(QStringLiteral("KZData")));
    H().NamenDatei = QStringLiteral("skz_names3.dat");
    H().NamenListe.assign(19, QString());
    H().NamenAktiv.assign(19, 0);
    const QStringList namen{QString::fromUtf8("Jürgen"), QString::fromUtf8("Zoë"), QString::fromUtf8("€uro"),
                            QStringLiteral("Ann, Lee"), QString(), QStringLiteral(" "), QString::fromUtf8("Ærø ßüÖ")};
    for (qsizetype k = 0; k < namen.size(); ++k)
        H().NamenListe[static_cast<size_t>(k + 1)] = namen[k];
    H().NamenListe[18] = QStringLiteral("Letzte");
    H().NamenAktiv = {0, 1, 0, 1, 2, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const auto listeVorher = H().NamenListe;
    const auto flaggenVorher = H().NamenAktiv;
    ASSERT_EQ(SpeichereNamenListe(), Gespeichert::Ja);

    H().NamenListe.clear();
    H().NamenAktiv.clear();
    H().Punkte = {3, 4};
    LadeNamenListe();
    EXPECT_EQ(H().NamenListe, listeVorher);
    EXPECT_EQ(H().NamenAktiv, flaggenVorher);  // the flag 2 stays 2
    EXPECT_EQ(H().Punkte, std::vector<int>(19, 0));
    EXPECT_EQ(H().JokerJeSpieler.size(), 19u);
    EXPECT_EQ(H().BonusJeSpieler.size(), 19u);
}

TEST(NamenListe, ANameWithAQuoteIsStoredSoThatItReadsBackAsOneName)
{
    LeererBaum baum;
    QDir().mkpath(baum.datei(QStringLiteral("KZData")));
    H().NamenDatei = QStringLiteral("skz_names1.dat");
    H().NamenListe.assign(19, QStringLiteral("x"));
    H().NamenAktiv.assign(19, 1);
    H().NamenListe[1] = QStringLiteral("Tom \"Tiger\", 7");
    H().NamenListe[2] = QString::fromUtf8("Snow☃");
    ASSERT_EQ(SpeichereNamenListe(), Gespeichert::Ja);
    LadeNamenListe();
    EXPECT_EQ(H().NamenListe[1], QStringLiteral("Tom 'Tiger', 7"));
    EXPECT_EQ(H().NamenListe[2], QStringLiteral("Snow?"));
    EXPECT_EQ(H().NamenAktiv[2], 1);
    EXPECT_EQ(H().NamenListe[3], QStringLiteral("x"));
    EXPECT_EQ(H().NamenAktiv[18], 1);
}

TEST(NamenListe, NoFileGivesTheBuiltInListAndSavingCreatesTheFile)
{
    LeererBaum baum;
    QDir().mkpath(baum.datei(QStringLiteral("KZData")));
    H().NamenDatei = QStringLiteral("skz_names5.dat");
    QFile::remove(baum.datei(QStringLiteral("KZData/skz_names5.dat")));
    LadeNamenListe();
    erwarteEingebauteListe("no file");
    const auto eingebaut = H().NamenListe;
    ASSERT_EQ(SpeichereNamenListe(), Gespeichert::Ja);
    EXPECT_TRUE(QFile::exists(baum.datei(QStringLiteral("KZData/skz_names5.dat"))));
    H().NamenListe.clear();
    LadeNamenListe();
    EXPECT_EQ(H().NamenListe, eingebaut);

    // The file made by the first save is the player's list from then on: a later save in the
    // same session replaces it, without the list having been read again.
    QFile::remove(baum.datei(QStringLiteral("KZData/skz_names5.dat")));
    LadeNamenListe();
    ASSERT_EQ(SpeichereNamenListe(), Gespeichert::Ja);
    H().NamenListe[1] = QStringLiteral("Neu");
    EXPECT_EQ(SpeichereNamenListe(), Gespeichert::Ja) << "a second save of the same list";
    LadeNamenListe();
    EXPECT_EQ(H().NamenListe[1], QStringLiteral("Neu"));
}

TEST(NamenListe, APartialReadIsOverlaidByTheBuiltInList)
{
    struct Fall {
        const char* name;
        int plaetze;        // slots whose name and flag are in the file
        bool nameOhneFlag;  // one more name without its flag
    };
    const Fall faelle[] = {{"ends after slot 10", 10, false}, {"ends inside slot 11", 10, true}, {"header only", 0, false}};
    for (const Fall& f : faelle) {
        LeererBaum baum;
        QStringList namen = achtzehnNamen().mid(0, f.plaetze + (f.nameOhneFlag ? 1 : 0));
        QList<int> flaggen;
        for (int k = 1; k <= f.plaetze; ++k)
            flaggen << (k % 2 == 0 ? 1 : 0) + (k == 5 ? 2 : 0);
        baum.schreibe(QStringLiteral("KZData/skz_names1.dat"), namenDatei(namen, flaggen));
        H().NamenDatei = QStringLiteral("skz_names1.dat");
        LadeNamenListe();
        erwarteEingebauteListe(f.name);
        for (int k = 3; k <= 12; ++k) {
            const int erwartet = k <= f.plaetze ? flaggen[k - 1] : 0;
            EXPECT_EQ(H().NamenAktiv[static_cast<size_t>(k)], erwartet) << f.name << " slot " << k;
        }
    }
}

// A save whose new file stands in place although the system failed after the rename (the copy's
// close, the folder's sync) is done, only not confirmed on the disk: the file is the list's from
// then on, and a later save replaces it.
TEST(NamenListe, AFileInPlaceWithoutTheSystemsWordIsSavedAndTheListFromThenOn)
{
    for (const NachDemUmbenennen& f : FehlerNachDemUmbenennen) {
        SCOPED_TRACE(f.titel);
        LeererBaum baum;
        H().NamenDatei = QStringLiteral("skz_names5.dat");
        LadeNamenListe();
        erwarteEingebauteListe("no file");
        {
            Schreibwache wache;
            f.stoere("skz_names5.dat");
            EXPECT_EQ(SpeichereNamenListe(), Gespeichert::Unbestaetigt);
        }
        EXPECT_TRUE(QFile::exists(baum.datei(QStringLiteral("KZData/skz_names5.dat"))));

        H().NamenListe[1] = QStringLiteral("Neu");
        const std::vector<QString> gespeichert = H().NamenListe;
        EXPECT_EQ(SpeichereNamenListe(), Gespeichert::Ja) << "a later save replaces the file";
        LadeNamenListe();
        EXPECT_EQ(H().NamenListe, gespeichert);
    }
}

TEST(NamenListe, OnlyTheSixListFilesAreRead)
{
    LeererBaum baum;
    baum.schreibe(QStringLiteral("KZData/skz_names1.dat"), namenDatei(achtzehnNamen(), QList<int>(18, 1)));
    baum.schreibe(QStringLiteral("KZData/andere.dat"), namenDatei(achtzehnNamen(), QList<int>(18, 1)));
    for (const char* name : {"", "andere.dat", "../KZData/skz_names1.dat", "skz_names7.dat", "skz_names0.dat"}) {
        H().NamenDatei = QLatin1String(name);
        LadeNamenListe();
        erwarteEingebauteListe(name);
    }
    H().NamenDatei = QStringLiteral("skz_names1.dat");
    LadeNamenListe();
    EXPECT_EQ(H().NamenListe[18], QStringLiteral("Name18"));
}

TEST(NamenListe, SavingWithoutAListFileNameWritesTheFirstList)
{
    for (const char* name : {"", "../../boese.dat", "skz_names9.dat"}) {
        LeererBaum baum;
        QDir().mkpath(baum.datei(QStringLiteral("KZData")));
        H().NamenDatei = QLatin1String(name);
        H().NamenListe.assign(19, QStringLiteral("A"));
        H().NamenAktiv.assign(19, 0);
        EXPECT_EQ(SpeichereNamenListe(), Gespeichert::Ja) << name;
        EXPECT_EQ(H().NamenDatei, QStringLiteral("skz_names1.dat")) << name;
        EXPECT_TRUE(QFile::exists(baum.datei(QStringLiteral("KZData/skz_names1.dat")))) << name;
        EXPECT_EQ(QDir(baum.datei(QStringLiteral("KZData"))).entryList(QDir::Files).size(), 1) << name;
    }
}

TEST(NamenListe, NamesNotReadFromAListFileNeverReplaceIt)
{
    LeererBaum baum;
    const QByteArray eins = namenDatei(achtzehnNamen(), QList<int>(18, 1));
    QStringList zweiNamen = achtzehnNamen();
    zweiNamen[0] = QStringLiteral("Zwei");
    const QByteArray zwei = namenDatei(zweiNamen, QList<int>(18, 0));
    const QByteArray kaputt = namenDatei({QStringLiteral("Halb")}, {1});  // ends after slot 1
    baum.schreibe(QStringLiteral("KZData/skz_names1.dat"), eins);
    baum.schreibe(QStringLiteral("KZData/skz_names2.dat"), zwei);
    baum.schreibe(QStringLiteral("KZData/skz_names4.dat"), kaputt);
    auto inhalt = [&](const char* datei) {
        QFile f(baum.datei(QStringLiteral("KZData/") + QLatin1String(datei)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    // No list file named: the built-in list stands, and the save that falls back on the first
    // list must not put it over that list.
    H().NamenDatei.clear();
    LadeNamenListe();
    erwarteEingebauteListe("no name");
    EXPECT_EQ(SpeichereNamenListe(), Gespeichert::Nein);
    EXPECT_EQ(H().NamenDatei, QStringLiteral("skz_names1.dat"));
    EXPECT_EQ(inhalt("skz_names1.dat"), eins);

    // A damaged list that another instance of the game has saved again since it was read: that
    // list stays.
    H().NamenDatei = QStringLiteral("skz_names4.dat");
    LadeNamenListe();
    erwarteEingebauteListe("damaged list");
    baum.schreibe(QStringLiteral("KZData/skz_names4.dat"), zwei);
    H().NamenListe[3] = QStringLiteral("Getippt");
    EXPECT_EQ(SpeichereNamenListe(), Gespeichert::Nein);
    EXPECT_EQ(inhalt("skz_names4.dat"), zwei);
    EXPECT_FALSE(QFile::exists(baum.datei(QStringLiteral("KZData/skz_names4.dat.damaged"))));

    // The names of list 1 never go over list 2, but they may start list 3. The player learns why.
    H().NamenDatei = QStringLiteral("skz_names1.dat");
    LadeNamenListe();
    H().NamenDatei = QStringLiteral("skz_names2.dat");
    H().Sprache = QStringLiteral("E");
    const Gespeichert nicht = SpeichereNamenListe();
    EXPECT_EQ(nicht, Gespeichert::Nein);
    EXPECT_EQ(nicht.grund, QStringLiteral("its file was not read and stays as it is"));
    EXPECT_EQ(inhalt("skz_names2.dat"), zwei);
    H().NamenDatei = QStringLiteral("skz_names3.dat");
    EXPECT_EQ(SpeichereNamenListe(), Gespeichert::Ja);
    EXPECT_EQ(inhalt("skz_names3.dat"), eins);

    // A list read from its file is written back to it, changes and all.
    H().NamenDatei = QStringLiteral("skz_names2.dat");
    LadeNamenListe();
    H().NamenListe[2] = QStringLiteral("Neu");
    EXPECT_EQ(SpeichereNamenListe(), Gespeichert::Ja);
    EXPECT_NE(inhalt("skz_names2.dat"), zwei);
    LadeNamenListe();
    EXPECT_EQ(H().NamenListe[1], QStringLiteral("Zwei"));
    EXPECT_EQ(H().NamenListe[2], QStringLiteral("Neu"));
}

// A list file that is there but holds no list: the first save keeps its bytes beside it, under a
// name that says so and never over an earlier one, and the list takes its place. The start's update
// of the folder leaves what was put aside as it is.
TEST(NamenListe, ADamagedListIsPutAsideByItsFirstSaveAndNothingIsLost)
{
    QByteArray zufall(300, '\0');
    for (qsizetype i = 0; i < zufall.size(); ++i)
        zufall[i] = static_cast<char>((i * 167 + 13) % 251);
    struct Fall {
        const char* titel;
        QByteArray bytes;
        const char* grund;  // the reason the message gives on a line of its own; empty for none
    };
    const Fall faelle[] = {
        {"300 bytes of noise", zufall, ""},
        {"cut short after slot 1", namenDatei({QStringLiteral("Halb")}, {1}), ""},
        {"empty", QByteArray(), ""},
        {"too large to be a list", QByteArray(1 << 20, ' '), "\nthe file is too large (1 MB, at most 16 kB)"},
    };
    const QString damaged = QStringLiteral("KZData/skz_names1.dat.damaged");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        LeererBaum baum;
        H().Sprache = QStringLiteral("E");
        H().NamenDatei = QStringLiteral("skz_names1.dat");
        baum.schreibe(QStringLiteral("KZData/skz_names1.dat"), f.bytes);
        LadeNamenListe();
        erwarteEingebauteListe(f.titel);
        EXPECT_EQ(MeldungUnlesbareNamenListe(),
                  QStringLiteral("The list of names \"%1\" is damaged and cannot be read. The game shows its built-in "
                                 "list; when that is saved, the damaged file is kept beside it.")
                          .arg(baum.datei(QStringLiteral("KZData/skz_names1.dat"))) +
                      QLatin1String(f.grund));

        H().NamenListe[1] = QStringLiteral("Neu");
        ASSERT_EQ(SpeichereNamenListe(), Gespeichert::Ja);
        EXPECT_EQ(DateiInhalt(baum.datei(damaged)), f.bytes);
        H().NamenListe[2] = QStringLiteral("Noch");
        EXPECT_EQ(SpeichereNamenListe(), Gespeichert::Ja) << "later saves as usual";
        const std::vector<QString> gespeichert = H().NamenListe;
        LadeNamenListe();
        EXPECT_EQ(H().NamenListe, gespeichert);
        EXPECT_TRUE(MeldungUnlesbareNamenListe().isEmpty());

        // Damaged once more: the first file put aside stays, the second goes beside it.
        baum.schreibe(QStringLiteral("KZData/skz_names1.dat"), "wieder kaputt");
        LadeNamenListe();
        ASSERT_EQ(SpeichereNamenListe(), Gespeichert::Ja);
        EXPECT_EQ(DateiInhalt(baum.datei(damaged)), f.bytes);
        EXPECT_EQ(DateiInhalt(baum.datei(damaged + QStringLiteral("-2"))), "wieder kaputt");

        // The start after a rebuild brings the whole folder up to date: what was put aside stays.
        const QByteArray liste = DateiInhalt(baum.datei(QStringLiteral("KZData/skz_names1.dat")));
        const Spielordner::Abgleich abgleich = Spielordner::gleicheAb(QStringLiteral(KAZUMBO_DATA_DIR), baum.basis());
        EXPECT_TRUE(abgleich.fehler.isEmpty());
        EXPECT_TRUE(abgleich.kopiert.contains(QStringLiteral("KZData/KZ_Max.ini"))) << "the whole tree was compared";
        EXPECT_EQ(DateiInhalt(baum.datei(damaged)), f.bytes) << "the update leaves it as it is";
        EXPECT_EQ(DateiInhalt(baum.datei(damaged + QStringLiteral("-2"))), "wieder kaputt");
        EXPECT_EQ(DateiInhalt(baum.datei(QStringLiteral("KZData/skz_names1.dat"))), liste)
            << "the player's list stays";
    }
}

// Where the damaged list cannot be put aside safely, it stays as it is and the save says why: the
// player has made it read-only, the file system offers no rename that never replaces, or it would
// take a hard link the list may not have (a permission, not a file system without links). Where it
// can, the list takes the very name the damaged file had. A list beside it whose name differs in
// letter case only (lists copied from another system) is never touched.
TEST(NamenListe, PuttingADamagedListAsideTouchesNoOtherListAndKeepsAReadOnlyOne)
{
    struct Fall {
        const char* titel;
        std::function<void(const QString& datei)> vorher;
        Gespeichert::Wie gespeichert;
        const char* grund;
    };
    const Fall faelle[] = {
        {"beside a list named in capitals", [](const QString&) {}, Gespeichert::Ja, ""},
        {"made read-only by the player",
         [](const QString& datei) { ASSERT_EQ(::chmod(QFile::encodeName(datei).constData(), 0444), 0); },
         Gespeichert::Nein, "permission denied"},
        {"on a file system without a safe rename", [](const QString&) { OhneSicheresUmbenennen(); }, Gespeichert::Nein,
         "the file system can neither rename without replacing nor make hard links"},
        {"on a file system that links, but not this list (protected hard links)",
         [](const QString&) { VerknuepfenVerboten("skz_names1.dat"); }, Gespeichert::Nein, "permission denied"},
    };
    const QByteArray kaputt = "kein Namensverzeichnis";
    const QByteArray andere = namenDatei(achtzehnNamen(), QList<int>(18, 1));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        LeererBaum baum;
        Schreibwache wache;
        const QString datei = baum.datei(QStringLiteral("KZData/skz_names1.dat"));
        baum.schreibe(QStringLiteral("KZData/skz_names1.dat"), kaputt);
        baum.schreibe(QStringLiteral("KZData/SKZ_NAMES1.DAT"), andere);
        H().Sprache = QStringLiteral("E");
        H().NamenDatei = QStringLiteral("skz_names1.dat");
        LadeNamenListe();
        ASSERT_EQ(H().NamenBeschaedigt, QStringLiteral("skz_names1.dat"));
        f.vorher(datei);
        H().NamenListe[1] = QStringLiteral("Neu");
        const Gespeichert ergebnis = SpeichereNamenListe();
        EXPECT_EQ(ergebnis.wie, f.gespeichert);
        EXPECT_EQ(ergebnis.grund.toStdString(), f.grund);
        EXPECT_EQ(DateiInhalt(baum.datei(QStringLiteral("KZData/SKZ_NAMES1.DAT"))), andere) << "the other list stays";
        if (f.gespeichert == Gespeichert::Ja) {
            EXPECT_EQ(DateiInhalt(datei + QStringLiteral(".damaged")), kaputt);
            LadeNamenListe();
            EXPECT_EQ(H().NamenListe[1], QStringLiteral("Neu")) << "the list took the damaged file's name";
        } else {
            ::chmod(QFile::encodeName(datei).constData(), 0600);
            EXPECT_EQ(DateiInhalt(datei), kaputt) << "the damaged list stays as it is";
            EXPECT_EQ(QDir(baum.datei(QStringLiteral("KZData"))).entryList(QDir::Files | QDir::Hidden),
                      (QStringList{QStringLiteral("SKZ_NAMES1.DAT"), QStringLiteral("skz_names1.dat")}));
        }
    }
}

// A list file that is there but cannot be opened (no read permission, a folder in its place) is
// named with the reason, the built-in list stands in for it, and a save leaves it as it is and says
// why.
TEST(NamenListe, AListThatCannotBeOpenedIsNamedWithTheReasonAndStays)
{
    struct Fall {
        const char* titel;
        std::function<void(const LeererBaum& baum)> lege;
        const char* grund;
    };
    const Fall faelle[] = {
        {"no read permission",
         [](const LeererBaum& baum) {
             baum.schreibe(QStringLiteral("KZData/skz_names2.dat"), namenDatei(achtzehnNamen(), QList<int>(18, 1)));
             ASSERT_EQ(::chmod(QFile::encodeName(baum.datei(QStringLiteral("KZData/skz_names2.dat"))).constData(), 0), 0);
             VerweigereLesen("skz_names2.dat");
         },
         "permission denied"},
        {"a folder in its place",
         [](const LeererBaum& baum) { QDir().mkpath(baum.datei(QStringLiteral("KZData/skz_names2.dat/x"))); },
         "a folder stands in its place"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        LeererBaum baum;
        Schreibwache wache;
        f.lege(baum);
        const QMap<QString, QByteArray> vorher = Ordnerstand(baum.basis());
        H().Sprache = QStringLiteral("E");
        H().NamenDatei = QStringLiteral("skz_names2.dat");
        LadeNamenListe();
        erwarteEingebauteListe(f.titel);
        EXPECT_TRUE(H().NamenBeschaedigt.isEmpty()) << "it is not put aside";
        EXPECT_EQ(MeldungUnlesbareNamenListe().toStdString(),
                  QStringLiteral("The list of names \"%1\" cannot be read. The game shows its built-in list; the file "
                                 "stays as it is.\n%2")
                      .arg(baum.datei(QStringLiteral("KZData/skz_names2.dat")), QLatin1String(f.grund))
                      .toStdString());

        const Gespeichert ergebnis = SpeichereNamenListe();
        EXPECT_EQ(ergebnis, Gespeichert::Nein);
        EXPECT_EQ(ergebnis.grund.toStdString(), f.grund);
        EXPECT_EQ(Ordnerstand(baum.basis()), vorher);
    }
}

TEST(NamenListe, AFailedSaveIsReportedAndLeavesTheOldFile)
{
    LeererBaum baum;
    const QByteArray alt = namenDatei(achtzehnNamen(), QList<int>(18, 0));
    baum.schreibe(QStringLiteral("KZData/skz_names2.dat"), alt);
    H().NamenDatei = QStringLiteral("skz_names2.dat");

    // Slots that were never dimensioned cannot be written.
    H().NamenListe.clear();
    H().NamenAktiv.clear();
    EXPECT_EQ(SpeichereNamenListe(), Gespeichert::Nein);

    // A folder that does not exist.
    H().NamenListe.assign(19, QStringLiteral("Neu"));
    H().NamenAktiv.assign(19, 1);
    const QString daten = H().DatenPfad;
    H().DatenPfad = baum.basis() + QStringLiteral("fehlt\\");
    EXPECT_EQ(SpeichereNamenListe(), Gespeichert::Nein);
    H().DatenPfad = daten;

    QFile f(baum.datei(QStringLiteral("KZData/skz_names2.dat")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), alt);
}

TEST(Mitspieler, TheMarkedSlotsBecomeThePlayersInListOrder)
{
    struct Fall {
        const char* name;
        QList<int> aktiv;  // slots 1..18 with flag 1; every other slot has flag 0
        QList<int> andereFlaggen;  // slots with flag 2 or -1
        int erwZahl;
        QList<int> erwInfo;
    };
    QList<int> alle;
    for (int k = 1; k <= 18; ++k)
        alle << k;
    const Fall faelle[] = {
        {"none", {}, {}, 0, {7}},
        {"none, only other flags", {}, {3, 4}, 0, {7}},
        {"one", {9}, {2}, 1, {8}},
        {"two", {4, 17}, {}, 2, {}},
        {"eighteen", alle, {}, 18, {}},
    };
    for (const Fall& f : faelle) {
        H() = Haupt{};
        ReDim(H().NamenListe, 18);
        ReDim(H().NamenAktiv, 18);
        for (int k = 1; k <= 18; ++k)
            H().NamenListe[static_cast<size_t>(k)] = QStringLiteral("S%1").arg(k);
        H().NamenListe[4].clear();  // an active slot with an empty name still plays
        for (int k : f.aktiv)
            H().NamenAktiv[static_cast<size_t>(k)] = 1;
        for (int k : f.andereFlaggen)
            H().NamenAktiv[static_cast<size_t>(k)] = k == 3 ? -1 : 2;
        H().Punkte = {0, 25, 10};
        H().SpielerName = {QStringLiteral("alt")};

        InfoHaken haken;
        ZaehleMitspieler();
        EXPECT_EQ(H().SpielerZahl, f.erwZahl) << f.name;
        EXPECT_EQ(haken.seiten, f.erwInfo) << f.name;
        EXPECT_EQ(H().Punkte, std::vector<int>(19, 0)) << f.name;
        ASSERT_EQ(H().SpielerName.size(), 19u) << f.name;
        for (qsizetype n = 0; n < f.aktiv.size(); ++n) {
            const int slot = f.aktiv[n];
            EXPECT_EQ(H().SpielerName[static_cast<size_t>(n + 1)], slot == 4 ? QString() : QStringLiteral("S%1").arg(slot))
                << f.name << " player " << n + 1;
        }
    }
}

TEST(Mitspieler, ListsThatWereNeverReadGiveNoPlayers)
{
    H() = Haupt{};
    InfoHaken haken;
    ZaehleMitspieler();
    EXPECT_EQ(H().SpielerZahl, 0);
    EXPECT_EQ(haken.seiten, QList<int>{7});
}
