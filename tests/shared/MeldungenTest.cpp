// The reasons the messages give, worded in the language in force.
#include "Schreibhilfe.h"
#include "shared/Meldungen.h"
#include "shared/basis/Lesen.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Reads the file, which is too large for its kind; the reason it is refused.
Lesen::LeseFehler ZuGrossGelesen(const QString& pfad, Lesen::Sorte sorte)
{
    try {
        Lesen::alles(pfad, sorte);
    } catch (const Lesen::LeseFehler& f) {
        return f;
    }
    return Lesen::LeseFehler(pfad, Lesen::LeseFehler::Art::System, 0);
}

// The size and the limit a reason of a file too large names: "(<size>, <word> <limit>)".
std::pair<QString, QString> GroesseUndGrenze(const QString& grund)
{
    static const QRegularExpression muster(QStringLiteral("\\((.+?), \\D*(\\d.*)\\)$"));
    const QRegularExpressionMatch treffer = muster.match(grund);
    return {treffer.captured(1), treffer.captured(2)};
}

}

// A file just over its kind's limit is told with a size that reads differently from the limit, in
// each language's own units and number format: with decimals where whole units would round both
// alike, in bytes where decimals would too. A size far over the limit keeps its whole units (the
// messages of the start and of the names list show them).
TEST(Meldung, ASizeJustOverTheLimitReadsDifferentlyFromTheLimit)
{
    struct Fall {
        const char* datei;
        Lesen::Sorte sorte;
        qint64 mehr;          // bytes over the limit
        const char* gesagt;   // the reason in all five languages; empty where not looked at
    };
    const Fall faelle[] = {
        {"skz_names1.dat", Lesen::Sorte::Datei, 1,
         "die Datei ist zu groß (16.385 Bytes, höchstens 16.384 Bytes) / the file is too large (16,385 bytes, at most "
         "16,384 bytes) / el archivo es demasiado grande (16.385 bytes, como máximo 16.384 bytes) / le fichier est trop "
         "volumineux (16\u202f385 octets, au plus 16\u202f384 octets) / het bestand is te groot (16.385 byte, hoogstens "
         "16.384 byte)"},
        {"skz_names1.dat", Lesen::Sorte::Datei, 500,
         "die Datei ist zu groß (16,5 kB, höchstens 16,0 kB) / the file is too large (16.5 kB, at most 16.0 kB) / el "
         "archivo es demasiado grande (16,5 kB, como máximo 16,0 kB) / le fichier est trop volumineux (16,5 ko, au plus "
         "16,0 ko) / het bestand is te groot (16,5 kB, hoogstens 16,0 kB)"},
        {"skz_names1.dat", Lesen::Sorte::Datei, 30, ""},
        {".abgleich", Lesen::Sorte::Datei, 1, ""},
        {"KZ_KDaten.dat", Lesen::Sorte::Datei, 1, ""},
        {"KZ_KDaten.dat", Lesen::Sorte::Datei, 500, ""},
        {"Sprache_de.dat", Lesen::Sorte::Datei, 1, ""},
        {"K0001.jpg", Lesen::Sorte::Bild, 1, ""},
        {"K0001.jpg", Lesen::Sorte::Bild, 100 << 10, ""},
        {"Ding.wst", Lesen::Sorte::Datei, 1, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.datei) + " + " + std::to_string(f.mehr));
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QLatin1String(f.datei));
        MacheRiesig(pfad);
        const qint64 grenze = ZuGrossGelesen(pfad, f.sorte).grenze;
        ASSERT_GT(grenze, 0);
        MacheRiesig(pfad, grenze + f.mehr);
        const Lesen::LeseFehler fehler = ZuGrossGelesen(pfad, f.sorte);
        ASSERT_EQ(fehler.art, Lesen::LeseFehler::Art::ZuGross);
        ASSERT_EQ(fehler.groesse, grenze + f.mehr);
        const Meldung::Ursache ursache(fehler);
        for (const char* sprache : {"D", "E", "S", "F", "NL"}) {
            const QString grund = ursache.in(QLatin1String(sprache));
            const auto [groesse, bis] = GroesseUndGrenze(grund);
            EXPECT_FALSE(groesse.isEmpty() || bis.isEmpty()) << sprache << ": " << grund.toStdString();
            EXPECT_NE(groesse.toStdString(), bis.toStdString()) << sprache << ": " << grund.toStdString();
        }
        if (*f.gesagt) {
            EXPECT_EQ(ursache.inAllenSprachen().toStdString(), f.gesagt);
        }
    }
}
