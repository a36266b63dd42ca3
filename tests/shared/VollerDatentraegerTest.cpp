// Writing on a full disk: every writer reports the failure and the old file stays byte for byte.
#include "LeererBaum.h"
#include "TestHilfe.h"
#include "VollerDatentraeger.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"
#include "shared/basis/GanzeDatei.h"
#include "shared/basis/Kopfzeilen.h"
#include "shared/basis/SeqDatei.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

TEST(VollerDatentraeger, NoWriterReplacesAFileItCouldNotWriteWhole)
{
    struct Fall {
        const char* titel;
        const char* datei;
        QByteArray alt;                  // the file there before
        std::function<bool()> schreibe;  // true when the writer claimed success
    };
    // wirft maps a LaufzeitFehler thrown by the writer to false and a normal return to true; any
    // other exception leaves the lambda and fails the test.
    const auto wirft = [](const std::function<void()>& f) {
        try {
            f();
            return true;
        } catch (const LaufzeitFehler&) {
            return false;
        }
    };
    const QByteArray neu(3000, 'n');
    const QByteArray alt = "\"alt\"\r\n1\r\n";
    const QByteArray kaputt = "kaputt";
    // The old start settings are Cp1252 lines that begin with the start header, followed by the
    // section names and their values.
    const QByteArray AlteEinstellungen =
        Cp1252Zeilen({u'"' + QLatin1String(Kopfzeile::StartIni) + u'"', QStringLiteral("\"[Sprache]\""),
                      QStringLiteral("\"F\""), QStringLiteral("\"[Rücken]\""), QStringLiteral("3"),
                      QStringLiteral("\"[Namenliste]\""), QStringLiteral("\"skz_names2.dat\""),
                      QStringLiteral("\"[Starte m Fragefenster]\""), QStringLiteral("1")});
    const std::vector<Fall> faelle{
        {"sequential writer", "probe.dat", alt,
         [&] {
             return wirft([&] {
                 SeqSchreiber s(H().DatenPfad + QStringLiteral("probe.dat"));
                 s.schreibeText(QStringLiteral("neu"));
                 s.schreibeZahl(7);
                 s.schliesse();
             });
         }},
        {"whole file", "probe.dat", alt,
         [&] { return wirft([&] { GanzeDatei::schreibe(H().DatenPfad + QStringLiteral("probe.dat"), neu); }); }},
        {"copy", "probe.dat", alt,
         [&] {
             return wirft([&] {
                 GanzeDatei::kopiere(QStringLiteral(KAZUMBO_DATA_DIR "/KZData/KZ_KDaten.dat"),
                                     H().DatenPfad + QStringLiteral("probe.dat"));
             });
         }},
        {"start settings", "KZ_Start.ini", AlteEinstellungen, [&] { return wirft([] { SchreibeStartIni(); }); }},
        {"names list", "skz_names1.dat", alt, [] { return SpeichereNamenListe() != Gespeichert::Nein; }},
        // A damaged file keeps its name, without a second one beside it, for the next save to put
        // aside: the names list is still known to be damaged.
        {"damaged start settings", "KZ_Start.ini", kaputt, [&] { return wirft([] { SchreibeStartIni(); }); }},
        {"damaged names list", "skz_names1.dat", kaputt,
         [] {
             // Clearing NamenGelesenAus and naming NamenDatei as damaged puts the save on the
             // damaged-list path; the check after it requires the mark to survive the failed save.
             H().NamenGelesenAus.clear();
             H().NamenBeschaedigt = H().NamenDatei;
             const bool gespeichert = SpeichereNamenListe() != Gespeichert::Nein;
             EXPECT_EQ(H().NamenBeschaedigt, H().NamenDatei);
             return gespeichert;
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        // Both the empty tree and the full disk are made for each case, so no case sees files or
        // filled room left by another.
        LeererBaum baum;
        VollerDatentraeger platte;
        if (!platte.bereit())
            GTEST_SKIP() << platte.grund().toStdString();
        // Pointing the data path into the full disk's folder makes every writer, including
        // SchreibeStartIni and SpeichereNamenListe, write there.
        H().DatenPfad = platte.ordner();
        H().Sprache = QStringLiteral("E");
        H().NamenDatei = QStringLiteral("skz_names1.dat");
        // The slots were read from that list, so the save does try to replace it.
        H().NamenGelesenAus = H().NamenDatei;
        // Nineteen active names give the names list real content to write.
        H().NamenListe.assign(19, QStringLiteral("Neuer Name"));
        H().NamenAktiv.assign(19, 1);
        const QString pfad = platte.ordner() + QLatin1String(f.datei);
        // The old file is laid down before filling, while there is still room for it.
        LegeDatei(pfad, f.alt);
        // If filling reports failure, the disk still has room and a write could succeed, so the
        // case stops rather than passing by accident.
        ASSERT_TRUE(platte.fuelle()) << "the file system still has room";
        // The listing includes hidden entries and is taken after filling, so any temporary file
        // the writer leaves, whatever its name, breaks the comparison below.
        const QStringList vorher = QDir(platte.ordner()).entryList(QDir::AllEntries | QDir::Hidden);

        EXPECT_FALSE(f.schreibe()) << "a write that did not reach the disk is never a success";
        EXPECT_EQ(DateiInhalt(pfad), f.alt) << "the old file stays byte for byte";
        EXPECT_EQ(QDir(platte.ordner()).entryList(QDir::AllEntries | QDir::Hidden), vorher)
            << "no temporary file is left behind";
    }
}
