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
        std::function<bool()> schreibe;  // true when the writer claimed success
    };
    const auto wirft = [](const std::function<void()>& f) {
        try {
            f();
            return true;
        } catch (const LaufzeitFehler&) {
            return false;
        }
    };
    const QByteArray neu(3000, 'n');
    const QByteArray AlteEinstellungen =
        Cp1252Zeilen({u'"' + QLatin1String(Kopfzeile::StartIni) + u'"', QStringLiteral("\"[Sprache]\""),
                      QStringLiteral("\"F\""), QStringLiteral("\"[Rücken]\""), QStringLiteral("3"),
                      QStringLiteral("\"[Namenliste]\""), QStringLiteral("\"skz_names2.dat\""),
                      QStringLiteral("\"[Starte m Fragefenster]\""), QStringLiteral("1")});
    const std::vector<Fall> faelle{
        {"sequential writer", "probe.dat",
         [&] {
             return wirft([&] {
                 SeqSchreiber s(H().DatenPfad + QStringLiteral("probe.dat"));
                 s.schreibeText(QStringLiteral("neu"));
                 s.schreibeZahl(7);
                 s.schliesse();
             });
         }},
        {"whole file", "probe.dat",
         [&] { return wirft([&] { GanzeDatei::schreibe(H().DatenPfad + QStringLiteral("probe.dat"), neu); }); }},
        {"copy", "probe.dat",
         [&] {
             return wirft([&] {
                 GanzeDatei::kopiere(QStringLiteral(KAZUMBO_DATA_DIR "/KZData/KZ_KDaten.dat"),
                                     H().DatenPfad + QStringLiteral("probe.dat"));
             });
         }},
        {"start settings", "KZ_Start.ini", [&] { return wirft([] { SchreibeStartIni(); }); }},
        {"names list", "skz_names1.dat", [] { return SpeichereNamenListe() != Gespeichert::Nein; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        LeererBaum baum;
        VollerDatentraeger platte;
        if (!platte.bereit())
            GTEST_SKIP() << platte.grund().toStdString();
        H().DatenPfad = platte.ordner();
        H().Sprache = QStringLiteral("E");
        H().NamenDatei = QStringLiteral("skz_names1.dat");
        // The slots were read from that list, so the save does try to replace it.
        H().NamenGelesenAus = H().NamenDatei;
        H().NamenListe.assign(19, QStringLiteral("Neuer Name"));
        H().NamenAktiv.assign(19, 1);
        const QString pfad = platte.ordner() + QLatin1String(f.datei);
        // An old file its writer replaces as it is: settings that read, for a damaged settings file
        // would be put aside before the write.
        const QByteArray alt = f.datei == QLatin1String("KZ_Start.ini") ? AlteEinstellungen : "\"alt\"\r\n1\r\n";
        LegeDatei(pfad, alt);
        ASSERT_TRUE(platte.fuelle()) << "the file system still has room";
        const QStringList vorher = QDir(platte.ordner()).entryList(QDir::AllEntries | QDir::Hidden);

        EXPECT_FALSE(f.schreibe()) << "a write that did not reach the disk is never a success";
        EXPECT_EQ(DateiInhalt(pfad), alt) << "the old file stays byte for byte";
        EXPECT_EQ(QDir(platte.ordner()).entryList(QDir::AllEntries | QDir::Hidden), vorher)
            << "no temporary file is left behind";
    }
}
