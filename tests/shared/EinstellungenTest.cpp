#include "LeererBaum.h"
#include "QtDruck.h"
#include "Schreibhilfe.h"
#include "TestHilfe.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"
#include "shared/basis/Kopfzeilen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {
QString q(const QString& text) { return u'"' + text + u'"'; }
const QString StartKopf = QLatin1String(Kopfzeile::StartIni);
const QString MaxKopf = QLatin1String(Kopfzeile::MaxIni);
// The language is what cannot be read: the message is in all five. A damaged file (`beiseite`: the
// name the first save keeps it under) is told with that name; one that the save cannot put aside
// without it.
QString Unlesbar(const QString& beiseite = {})
{
    const std::pair<const char*, const char*> saetze[] = {
        {"Die Einstellungen konnten nicht gelesen werden. Es gelten die Grundeinstellungen.",
         "Beim ersten Speichern bleibt die beschädigte Datei als \"%1\" neben der neuen erhalten."},
        {"The settings could not be read. The default settings are used.",
         "At the first save the damaged file is kept beside the new one as \"%1\"."},
        {"No se pudieron leer los ajustes. Se usan los ajustes predeterminados.",
         "Al guardar por primera vez, el archivo dañado se conserva como \"%1\" junto al nuevo."},
        {"Les réglages n'ont pas pu être lus. Les réglages par défaut sont utilisés.",
         "Au premier enregistrement, le fichier endommagé est conservé à côté du nouveau sous le nom \"%1\"."},
        {"De instellingen konden niet worden gelezen. De standaardinstellingen worden gebruikt.",
         "Bij de eerste keer opslaan blijft het beschadigde bestand als \"%1\" naast het nieuwe bewaard."},
    };
    QStringList teile;
    for (const auto& [satz, zusatz] : saetze)
        teile << QString::fromUtf8(satz) +
                     (beiseite.isEmpty() ? QString() : u' ' + QString::fromUtf8(zusatz).arg(beiseite));
    return teile.join(QStringLiteral(" / "));
}
const QString Beiseite = QStringLiteral("KZ_Start.ini.damaged");

QStringList startIni(const QString& sprache, const QString& ruecken, const QString& namen, const QString& fragen)
{
    return {q(StartKopf), q(QStringLiteral("[Sprache]")), q(sprache), q(QStringLiteral("[Rücken]")), ruecken,
            q(QStringLiteral("[Namenliste]")), q(namen), q(QStringLiteral("[Starte m Fragefenster]")), fragen};
}

void setzeFremdeWerte()
{
    H().Sprache = QStringLiteral("F");
    H().RueckenNummer = 9;
    H().NamenDatei = QStringLiteral("skz_names3.dat");
    H().StarteMitFragen = 1;
    H().Gruppe = 7;
}

void erwarteVorgaben(const std::string& fall)
{
    EXPECT_EQ(H().Sprache, QStringLiteral("D")) << fall;
    EXPECT_EQ(H().RueckenNummer, 1) << fall;
    EXPECT_EQ(H().NamenDatei, QStringLiteral("skz_names1.dat")) << fall;
    EXPECT_EQ(H().StarteMitFragen, 0) << fall;
    EXPECT_EQ(H().Gruppe, 1) << fall;
}
}

TEST(StartIni, WrittenAndReadBackUnchanged)
{
    LeererBaum baum;
    QDir().mkpath(baum.datei(QStringLiteral("KZData")));
    H().Sprache = QStringLiteral("NL");
    H().RueckenNummer = 17;
    H().NamenDatei = QStringLiteral("skz_names4.dat");
    H().StarteMitFragen = 1;
    SchreibeStartIni();

    QFile datei(baum.datei(QStringLiteral("KZData/KZ_Start.ini")));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), Cp1252Zeilen(startIni(QStringLiteral("NL"), QStringLiteral("17"),
                                                     QStringLiteral("skz_names4.dat"), QStringLiteral("1"))));

    setzeFremdeWerte();
    LeseStartIni();
    EXPECT_EQ(H().Sprache, QStringLiteral("NL"));
    EXPECT_EQ(H().RueckenNummer, 17);
    EXPECT_EQ(H().NamenDatei, QStringLiteral("skz_names4.dat"));
    EXPECT_EQ(H().StarteMitFragen, 1);
    EXPECT_EQ(H().Gruppe, 1);
}

TEST(StartIni, EveryBadFileGivesAllFiveDefaults)
{
    struct Fall {
        const char* name;
        QByteArray inhalt;  // empty name of file: no file at all
        bool fehlt;
    };
    QStringList andererKopf = startIni(QStringLiteral("E"), QStringLiteral("3"), QStringLiteral("skz_names2.dat"), QStringLiteral("1"));
    andererKopf[0] = q(StartKopf.left(StartKopf.size() - 1) + u'2');
    QStringList kleinerKopf = andererKopf;
    kleinerKopf[0] = q(StartKopf.toLower());
    const QStringList voll = startIni(QStringLiteral("E"), QStringLiteral("3"), QStringLiteral("skz_names2.dat"), QStringLiteral("1"));
    QStringList keineZahl = voll;
    keineZahl[4] = QStringLiteral("drei");
    QStringList grosseZahl = voll;
    grosseZahl[4] = QStringLiteral("40000");
    QStringList zahlMitBuchstabe = voll;
    zahlMitBuchstabe[4] = QStringLiteral("7x");

    const Fall faelle[] = {
        {"missing file", {}, true},
        {"empty file", QByteArray(), false},
        {"other version", Cp1252Zeilen(andererKopf), false},
        {"other case", Cp1252Zeilen(kleinerKopf), false},
        {"ends after the language", Cp1252Zeilen(voll.mid(0, 3)), false},
        {"ends after the names-list file", Cp1252Zeilen(voll.mid(0, 7)), false},
        {"last item missing", Cp1252Zeilen(voll.mid(0, 8)), false},
        {"card back not a number", Cp1252Zeilen(keineZahl), false},
        {"card back 7x", Cp1252Zeilen(zahlMitBuchstabe), false},
        {"card back out of range", Cp1252Zeilen(grosseZahl), false},
    };
    GefangeneDienste dienste;
    QStringList& meldungen = dienste.meldungen;
    for (const Fall& f : faelle) {
        LeererBaum baum;
        QFile::remove(baum.datei(QStringLiteral("KZData/KZ_Start.ini")));
        if (!f.fehlt)
            baum.schreibe(QStringLiteral("KZData/KZ_Start.ini"), f.inhalt);
        setzeFremdeWerte();
        meldungen.clear();
        LeseStartIni();
        erwarteVorgaben(f.name);
        // The file is not rewritten by the reader.
        EXPECT_EQ(QFile::exists(baum.datei(QStringLiteral("KZData/KZ_Start.ini"))), !f.fehlt) << f.name;
        // A file that is there but cannot be read loses the player's settings: that is told, and
        // where the first save keeps it. Without a file nothing is lost.
        EXPECT_EQ(meldungen, f.fehlt ? QStringList() : QStringList{Unlesbar(Beiseite)}) << f.name;
    }
}

TEST(StartIni, AnUnreadableFileIsToldOnceHoweverOftenItIsRead)
{
    GefangeneDienste dienste;
    QStringList& meldungen = dienste.meldungen;
    LeererBaum baum;
    const QStringList voll = startIni(QStringLiteral("E"), QStringLiteral("3"), QStringLiteral("skz_names2.dat"), QStringLiteral("1"));
    baum.schreibe(QStringLiteral("KZData/KZ_Start.ini"), Cp1252Zeilen(voll.mid(0, 8)));
    // The standard groups, the names window and the group buttons read the settings again.
    for (int mal = 0; mal < 3; ++mal)
        LeseStartIni();
    EXPECT_EQ(meldungen.size(), 1);

    // Written whole, it reads without a word; damaged anew, it is told anew, with the name the
    // save keeps it under beside the first one put aside.
    SchreibeStartIni();
    LeseStartIni();
    EXPECT_EQ(meldungen.size(), 1);
    baum.schreibe(QStringLiteral("KZData/KZ_Start.ini"), Cp1252Zeilen(voll.mid(0, 5)));
    LeseStartIni();
    EXPECT_EQ(meldungen.size(), 2);

    // Something that is no file in the file's place cannot be read either, and the player learns why.
    QFile::remove(baum.datei(QStringLiteral("KZData/KZ_Start.ini")));
    ASSERT_TRUE(QDir().mkpath(baum.datei(QStringLiteral("KZData/KZ_Start.ini"))));
    H().Sprache = QStringLiteral("E");
    LeseStartIni();
    const QString ordner = QStringLiteral("dort steht ein Ordner / a folder stands in its place / en su lugar hay una "
                                          "carpeta / un dossier se trouve à sa place / op die plaats staat een map");
    EXPECT_EQ(meldungen, (QStringList{Unlesbar(Beiseite), Unlesbar(Beiseite + QStringLiteral("-2")),
                                      Unlesbar() + u'\n' + ordner}));
}

// A settings file that is there but holds no settings, or is too large to, keeps its bytes: the
// first save puts it aside beside it, under a name that says so and never over an earlier one, and
// the settings take its place. Later saves replace the settings file as usual.
TEST(StartIni, ADamagedFileIsPutAsideByTheFirstSaveAndNothingIsLost)
{
    QByteArray zufall(300, '\0');
    for (qsizetype i = 0; i < zufall.size(); ++i)
        zufall[i] = static_cast<char>((i * 167 + 13) % 251);
    QStringList andererKopf = startIni(QStringLiteral("F"), QStringLiteral("4"), QStringLiteral("skz_names2.dat"),
                                       QStringLiteral("1"));
    andererKopf[0] = q(QStringLiteral("Kazumbo Start 1.0"));
    const QByteArray franzoesisch = Cp1252Zeilen(startIni(QStringLiteral("F"), QStringLiteral("4"),
                                                          QStringLiteral("skz_names2.dat"), QStringLiteral("1")));
    struct Fall {
        const char* titel;
        QByteArray bytes;
        bool zuGross;  // told with the reason under the sentences
    };
    const Fall faelle[] = {
        {"the player's settings with a tail of blanks", franzoesisch + QByteArray(20 << 10, ' '), true},
        {"another header", Cp1252Zeilen(andererKopf), false},
        {"cut short after the language", franzoesisch.left(franzoesisch.indexOf("\"F\"") + 5), false},
        {"300 bytes of noise", zufall, false},
        {"empty", QByteArray(), false},
    };
    const QString beiseite = QStringLiteral("KZData/KZ_Start.ini.damaged");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        LeererBaum baum;
        GefangeneDienste dienste;
        baum.schreibe(QStringLiteral("KZData/KZ_Start.ini"), f.bytes);
        LeseStartIni();
        erwarteVorgaben(f.titel);
        ASSERT_EQ(dienste.meldungen.size(), 1);
        EXPECT_EQ(dienste.meldungen[0].section(u'\n', 0, 0), Unlesbar(Beiseite));
        EXPECT_EQ(dienste.meldungen[0].contains(u'\n'), f.zuGross);

        H().Sprache = QStringLiteral("E");
        ASSERT_EQ(Speichere(SchreibeStartIni), Gespeichert::Ja);
        EXPECT_EQ(DateiInhalt(baum.datei(beiseite)), f.bytes) << "put aside byte for byte";
        const QByteArray englisch = Cp1252Zeilen(startIni(QStringLiteral("E"), QStringLiteral("1"),
                                                          QStringLiteral("skz_names1.dat"), QStringLiteral("0")));
        EXPECT_EQ(DateiInhalt(baum.datei(QStringLiteral("KZData/KZ_Start.ini"))), englisch);
        H().RueckenNummer = 5;
        ASSERT_EQ(Speichere(SchreibeStartIni), Gespeichert::Ja) << "later saves as usual";
        EXPECT_EQ(QDir(baum.datei(QStringLiteral("KZData"))).entryList(QDir::Files),
                  (QStringList{QStringLiteral("KZ_Start.ini"), QStringLiteral("KZ_Start.ini.damaged")}));
        EXPECT_EQ(DateiInhalt(baum.datei(beiseite)), f.bytes);

        // Damaged once more: the first file put aside stays, the second goes beside it.
        baum.schreibe(QStringLiteral("KZData/KZ_Start.ini"), "wieder kaputt");
        LeseStartIni();
        ASSERT_EQ(dienste.meldungen.size(), 2);
        EXPECT_EQ(dienste.meldungen[1], Unlesbar(Beiseite + QStringLiteral("-2")));
        ASSERT_EQ(Speichere(SchreibeStartIni), Gespeichert::Ja);
        EXPECT_EQ(DateiInhalt(baum.datei(beiseite)), f.bytes);
        EXPECT_EQ(DateiInhalt(baum.datei(beiseite + QStringLiteral("-2"))), "wieder kaputt");
        EXPECT_EQ(DateiInhalt(baum.datei(QStringLiteral("KZData/KZ_Start.ini"))),
                  Cp1252Zeilen(startIni(QStringLiteral("D"), QStringLiteral("1"), QStringLiteral("skz_names1.dat"),
                                        QStringLiteral("0"))))
            << "the defaults";
    }
}

namespace {
// How a process ends that is killed at a system call of the writer or the reader (ToeteBeimAufruf).
constexpr int Getoetet = 77;

// The calls of the writer and the reader as the system makes them, the number made so far, and the
// one at which the process ends (ToeteBeimAufruf).
Systemaufrufe::Tabelle echt;
int bisher = 0;
int tod = 0;

void schritt()
{
    if (++bisher == tod)
        std::_Exit(Getoetet);
}

// Makes the process end at once at the `k`th system call of the writer or the reader, before it is
// made, as if killed there: nothing after it runs, no cleanup either. For a child process alone.
void ToeteBeimAufruf(int k)
{
    tod = k;
    echt = Systemaufrufe::aufrufe();
    Systemaufrufe::Tabelle& t = Systemaufrufe::aufrufe();
    t.flock = [](int fd, int art) { return schritt(), echt.flock(fd, art); };
    t.fsync = [](int fd) { return schritt(), echt.fsync(fd); };
    t.syncfs = [](int fd) { return schritt(), echt.syncfs(fd); };
    t.close = [](int fd) { return schritt(), echt.close(fd); };
    t.read = [](int fd, void* puffer, size_t anzahl) { return schritt(), echt.read(fd, puffer, anzahl); };
    t.open = [](const char* pfad, int art) { return schritt(), echt.open(pfad, art); };
    t.renameat2 = [](int von, const char* alt, int nach, const char* neu, unsigned art) {
        return schritt(), echt.renameat2(von, alt, nach, neu, art);
    };
    t.link = [](const char* alt, const char* neu) { return schritt(), echt.link(alt, neu); };
}
}

// The first save after a damaged settings file, killed at any step: the settings file is there
// throughout, the damaged one or the new one, and the damaged bytes are kept under its name or
// beside it. Each try saves in a child process killed at one more system call, until one save
// completes; the folder is then looked at as the next start would find it. Every change of the
// folder (the second name, the copy made and written, the rename) lies between two such calls.
TEST(StartIni, AKillAtAnyStepOfTheFirstSaveAfterADamagedFileLeavesTheOldFileOrTheNew)
{
    const QByteArray kaputt = "keine Einstellungen";
    const QByteArray neu = Cp1252Zeilen(
        startIni(QStringLiteral("F"), QStringLiteral("9"), QStringLiteral("skz_names3.dat"), QStringLiteral("1")));
    bool fertig = false;
    for (int k = 1; !fertig && k < 100; ++k) {
        SCOPED_TRACE(k);
        LeererBaum baum;
        baum.schreibe(QStringLiteral("KZData/KZ_Start.ini"), kaputt);
        setzeFremdeWerte();
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            ToeteBeimAufruf(k);
            std::_Exit(Speichere(SchreibeStartIni) == Gespeichert::Ja ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status));
        fertig = WEXITSTATUS(status) == 0;
        ASSERT_TRUE(fertig || WEXITSTATUS(status) == Getoetet) << "the save failed";
        const QMap<QString, QByteArray> stand = Ordnerstand(baum.datei(QStringLiteral("KZData")));
        const QByteArray datei = stand.value(QStringLiteral("KZ_Start.ini"), "<missing>");
        EXPECT_TRUE(datei == kaputt || datei == neu) << datei.toStdString();
        EXPECT_TRUE(stand.values().contains(kaputt)) << "the damaged bytes are kept";
    }
    EXPECT_TRUE(fertig);
}

// A save killed after the damaged file got its second name and before the new file took its own
// leaves the file under both names, one file. The next start names the name that holds the bytes
// already, and the next save only gives the file's name to the new one: the bytes get no third
// name. A second name of another kind, or another file of the same bytes, is no such name. The same
// for the settings and a names list.
TEST(StartIni, ADamagedFileThatAKilledSaveGaveItsSecondNameGetsNoFurtherOne)
{
    struct Datei {
        const char* name;
        void (*lies)();
        void (*aendere)();
        Gespeichert (*speichere)();
        bool (*liestZurueck)();
        bool nenntBeiseite;  // the start names where the save keeps the file
    };
    const Datei dateien[] = {
        {"KZ_Start.ini", LeseStartIni, [] { H().Sprache = QStringLiteral("E"); },
         [] { return Speichere(SchreibeStartIni); },
         [] { return LeseStartIni(), H().Sprache == QStringLiteral("E"); }, true},
        {"skz_names1.dat",
         [] {
             H().NamenDatei = QStringLiteral("skz_names1.dat");
             LadeNamenListe();
         },
         [] { H().NamenListe[1] = QStringLiteral("Neu"); }, SpeichereNamenListe,
         [] { return LadeNamenListe(), H().NamenListe[1] == QStringLiteral("Neu"); }, false},
    };
    const QByteArray kaputt = "kaputt";
    const auto verknuepfe = [](const QString& datei, const QString& name) {
        ASSERT_EQ(::link(QFile::encodeName(datei).constData(), QFile::encodeName(datei + name).constData()), 0);
    };
    struct Zustand {
        const char* titel;
        std::function<void(const QString& datei)> vorher;
        const char* angesagt;                // the name the start announces, after the file's own
        QMap<QString, QByteArray> daneben;  // what lies beside the new file after the save
    };
    const Zustand zustaende[] = {
        {"a kill left the second name .damaged",
         [&](const QString& datei) { verknuepfe(datei, QStringLiteral(".damaged")); }, ".damaged",
         {{".damaged", kaputt}}},
        {"a kill left the second name .damaged-2 beside an earlier one",
         [&](const QString& datei) {
             LegeDatei(datei + QStringLiteral(".damaged"), "früher");
             verknuepfe(datei, QStringLiteral(".damaged-2"));
         },
         ".damaged-2", {{".damaged", "früher"}, {".damaged-2", kaputt}}},
        {"a copy of its bytes as .damaged",
         [&](const QString& datei) { LegeDatei(datei + QStringLiteral(".damaged"), kaputt); }, ".damaged-2",
         {{".damaged", kaputt}, {".damaged-2", kaputt}}},
        {"a second name of the player's own beside an earlier .damaged",
         [&](const QString& datei) {
             LegeDatei(datei + QStringLiteral(".damaged"), "früher");
             verknuepfe(datei, QStringLiteral(".sicher"));
         },
         ".damaged-2", {{".damaged", "früher"}, {".damaged-2", kaputt}, {".sicher", kaputt}}},
    };
    // The entries of a folder, one a line with its bytes, each name after `vorne`.
    const auto zeige = [](const QMap<QString, QByteArray>& eintraege, const QString& vorne) {
        QStringList zeilen;
        for (auto it = eintraege.begin(); it != eintraege.end(); ++it)
            zeilen << vorne + it.key() + QStringLiteral(": ") + QString::fromUtf8(it.value());
        return zeilen.join(u'\n').toStdString();
    };
    for (const Datei& d : dateien) {
        for (const Zustand& z : zustaende) {
            SCOPED_TRACE(std::string(d.name) + ", " + z.titel);
            LeererBaum baum;
            GefangeneDienste dienste;
            const QString name = QLatin1String(d.name);
            const QString datei = baum.datei(QStringLiteral("KZData/") + name);
            baum.schreibe(QStringLiteral("KZData/") + name, kaputt);
            z.vorher(datei);
            d.lies();
            if (d.nenntBeiseite) {
                ASSERT_EQ(dienste.meldungen.size(), 1);
                EXPECT_EQ(dienste.meldungen[0].toStdString(), Unlesbar(name + QLatin1String(z.angesagt)).toStdString());
            }
            d.aendere();
            ASSERT_EQ(d.speichere(), Gespeichert::Ja);
            QMap<QString, QByteArray> stand = Ordnerstand(baum.datei(QStringLiteral("KZData")));
            EXPECT_NE(stand.take(name), kaputt) << "the new file took the name";
            EXPECT_EQ(zeige(stand, {}), zeige(z.daneben, name));
            EXPECT_TRUE(d.liestZurueck());
        }
    }
}

// Where the damaged file cannot be put aside safely it stays as it is and the save says why: the
// player has made it read-only (then the start does not say it will be put aside), or the file
// system offers no rename that never replaces. A file that cannot be opened (a folder in its
// place) is no damaged file, and a missing one leaves nothing to put aside. A settings file beside
// it whose name differs in letter case only is never touched.
TEST(StartIni, WhatCannotBePutAsideSafelyStaysAndTheSaveSaysWhy)
{
    struct Fall {
        const char* titel;
        std::function<void(const LeererBaum& baum, const QString& datei)> vorher;
        bool sagtBeiseite;  // the start says where the save keeps it
        Gespeichert::Wie gespeichert;
        const char* grund;
    };
    const QByteArray kaputt = "keine Einstellungen";
    const auto kaputtHin = [kaputt](const LeererBaum& baum, const QString&) {
        baum.schreibe(QStringLiteral("KZData/KZ_Start.ini"), kaputt);
    };
    const Fall faelle[] = {
        {"beside a settings file named in small letters", kaputtHin, true, Gespeichert::Ja, ""},
        {"made read-only by the player",
         [kaputtHin](const LeererBaum& baum, const QString& datei) {
             kaputtHin(baum, datei);
             ASSERT_EQ(::chmod(QFile::encodeName(datei).constData(), 0444), 0);
         },
         false, Gespeichert::Nein, "permission denied"},
        {"on a file system without a safe rename",
         [kaputtHin](const LeererBaum& baum, const QString& datei) {
             kaputtHin(baum, datei);
             OhneSicheresUmbenennen();
         },
         true, Gespeichert::Nein, "the file system can neither rename without replacing nor make hard links"},
        {"a folder in its place",
         [](const LeererBaum&, const QString& datei) { ASSERT_TRUE(QDir().mkpath(datei)); }, false,
         Gespeichert::Nein, "a folder stands in its place"},
    };
    const QByteArray andere = Cp1252Zeilen(startIni(QStringLiteral("NL"), QStringLiteral("2"),
                                                    QStringLiteral("skz_names3.dat"), QStringLiteral("1")));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        LeererBaum baum;
        Schreibwache wache;
        GefangeneDienste dienste;
        const QString datei = baum.datei(QStringLiteral("KZData/KZ_Start.ini"));
        baum.schreibe(QStringLiteral("KZData/kz_start.ini"), andere);
        f.vorher(baum, datei);
        LeseStartIni();
        ASSERT_EQ(dienste.meldungen.size(), 1);
        EXPECT_EQ(dienste.meldungen[0].section(u'\n', 0, 0), f.sagtBeiseite ? Unlesbar(Beiseite) : Unlesbar());

        H().Sprache = QStringLiteral("E");
        const Gespeichert ergebnis = Speichere(SchreibeStartIni);
        EXPECT_EQ(ergebnis.wie, f.gespeichert);
        EXPECT_EQ(ergebnis.grund.toStdString(), f.grund);
        EXPECT_EQ(DateiInhalt(baum.datei(QStringLiteral("KZData/kz_start.ini"))), andere) << "the other file stays";
        if (f.gespeichert == Gespeichert::Ja) {
            EXPECT_EQ(DateiInhalt(datei + QStringLiteral(".damaged")), kaputt);
            LeseStartIni();
            EXPECT_EQ(H().Sprache, QStringLiteral("E")) << "the settings took the damaged file's name";
        } else {
            ::chmod(QFile::encodeName(datei).constData(), 0600);
            EXPECT_FALSE(QFileInfo::exists(datei + QStringLiteral(".damaged")));
            if (!QFileInfo(datei).isDir()) {
                EXPECT_EQ(DateiInhalt(datei), kaputt) << "the damaged file stays as it is";
            }
        }
    }

    // Without a settings file the save writes one, and nothing else.
    LeererBaum baum;
    H().Sprache = QStringLiteral("E");
    ASSERT_EQ(Speichere(SchreibeStartIni), Gespeichert::Ja);
    EXPECT_EQ(QDir(baum.datei(QStringLiteral("KZData"))).entryList(QDir::Files), QStringList{QStringLiteral("KZ_Start.ini")});
}

TEST(StartIni, ValuesAreTakenAsTheyAreButOnlyNamesListFilesAsFileName)
{
    struct Fall {
        QString sprache, ruecken, namen, fragen;
        QString erwSprache;
        int erwRuecken;
        QString erwNamen;
        int erwFragen;
    };
    const Fall faelle[] = {
        {"X", "0", "skz_names6.dat", "5", "X", 0, "skz_names6.dat", 5},
        {"d", "-4", "", "0", "d", -4, "", 0},
        {"S", "200", "skz_names7.dat", "1", "S", 200, "", 1},
        {"F", "2", "../../etc/passwd", "1", "F", 2, "", 1},
        {"NL", "2", "C:\\skz_names1.dat", "1", "NL", 2, "", 1},
        {"E", "2", "sub\\skz_names1.dat", "1", "E", 2, "", 1},
        // Written by hand: the six names whatever their case and surrounding blanks, in lower case.
        {"D", "1", "SKZ_NAMES2.DAT", "0", "D", 1, "skz_names2.dat", 0},
        {"D", "1", " skz_names3.dat ", "0", "D", 1, "skz_names3.dat", 0},
        {"D", "1", "\tSkz_Names4.Dat  ", "0", "D", 1, "skz_names4.dat", 0},
        {"D", "1", "skz_names 5.dat", "0", "D", 1, "", 0},
        {"D", "1", "SKZ_NAMES7.DAT", "0", "D", 1, "", 0},
    };
    for (const Fall& f : faelle) {
        LeererBaum baum;
        baum.schreibe(QStringLiteral("KZData/KZ_Start.ini"), Cp1252Zeilen(startIni(f.sprache, f.ruecken, f.namen, f.fragen)));
        setzeFremdeWerte();
        LeseStartIni();
        EXPECT_EQ(H().Sprache, f.erwSprache) << f.namen.toStdString();
        EXPECT_EQ(H().RueckenNummer, f.erwRuecken) << f.namen.toStdString();
        EXPECT_EQ(H().NamenDatei, f.erwNamen) << f.namen.toStdString();
        EXPECT_EQ(H().StarteMitFragen, f.erwFragen) << f.namen.toStdString();
        EXPECT_EQ(H().Gruppe, 1);
    }
}

TEST(StartIni, SectionLinesAreNotCompared)
{
    LeererBaum baum;
    baum.schreibe(QStringLiteral("KZData/KZ_Start.ini"),
                  Cp1252Zeilen({q(StartKopf), q("a"), q("E"), QStringLiteral("7"), QStringLiteral("3"), q(""),
                                q("skz_names5.dat"), QStringLiteral("x"), QStringLiteral("1")}));
    setzeFremdeWerte();
    LeseStartIni();
    EXPECT_EQ(H().Sprache, QStringLiteral("E"));
    EXPECT_EQ(H().RueckenNummer, 3);
    EXPECT_EQ(H().NamenDatei, QStringLiteral("skz_names5.dat"));
    EXPECT_EQ(H().StarteMitFragen, 1);
}

TEST(StartIni, WritingIntoAMissingFolderFailsAndIsRaised)
{
    LeererBaum baum;
    H().DatenPfad = baum.basis() + QStringLiteral("gibtsnicht\\");
    H().Sprache = QStringLiteral("D");
    EXPECT_THROW(SchreibeStartIni(), LaufzeitFehler);
}

TEST(MaxIni, ReadsTheTwoCounts)
{
    LeererBaum baum;
    baum.schreibe(QStringLiteral("KZData/KZ_Max.ini"),
                  Cp1252Zeilen({q(MaxKopf), q("[Gruppen]"), QStringLiteral("14"), q("[Rücken]"), QStringLiteral("25")}));
    LeseMaxIni();
    EXPECT_EQ(H().AnzahlGruppen, 14);
    EXPECT_EQ(H().RueckenMax, 25);
}

TEST(MaxIni, AnotherHeaderGivesOneAndOne)
{
    LeererBaum baum;
    baum.schreibe(QStringLiteral("KZData/KZ_Max.ini"),
                  Cp1252Zeilen({q(MaxKopf + u' '), q("[Gruppen]"), QStringLiteral("14"), q("[Rücken]"), QStringLiteral("25")}));
    LeseMaxIni();
    EXPECT_EQ(H().AnzahlGruppen, 1);
    EXPECT_EQ(H().RueckenMax, 1);
}

TEST(MaxIni, AMissingOrShortFileIsRaised)
{
    const QList<QByteArray> inhalte{
        QByteArray("<missing>"),
        Cp1252Zeilen({q(MaxKopf), q("[Gruppen]"), QStringLiteral("14"), q("[Rücken]")}),
        Cp1252Zeilen({q(MaxKopf), q("[Gruppen]"), QStringLiteral("viele"), q("[Rücken]"), QStringLiteral("3")}),
    };
    for (const QByteArray& inhalt : inhalte) {
        LeererBaum baum;
        QFile::remove(baum.datei(QStringLiteral("KZData/KZ_Max.ini")));
        if (inhalt != "<missing>")
            baum.schreibe(QStringLiteral("KZData/KZ_Max.ini"), inhalt);
        EXPECT_THROW(LeseMaxIni(), LaufzeitFehler);
    }
}
