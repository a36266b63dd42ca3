/*
 * Checks that the generated data tree reads through each loader of the program. The test skips
 * when the group table is absent, then compares the header lines of the start and max files, loads
 * the standard groups and checks each group's folder, picture count, name and format. It then
 * loads every language file, reads the six name files entry by entry, and loads the private
 * groups.
 */
#include "TestHilfe.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"
#include "shared/basis/Kopfzeilen.h"
#include "shared/basis/Pfade.h"
#include "shared/basis/SeqDatei.h"

#include <QFile>
#include <gtest/gtest.h>

// The tree the generator writes must read through every reader without a fallback.
TEST(GenerierterBaum, EveryTableReadsWithoutAFallback)
{
    Datenbaum baum;
    if (!QFile::exists(baum.datei(QStringLiteral("KZData/KZ_KDaten.dat"))))
        GTEST_SKIP() << "the generated tree has no group table yet";

    const GefangeneDienste dienste;
    const QStringList& meldungen = dienste.meldungen;

    EXPECT_EQ(SeqLeser(baum.datei(QStringLiteral("KZData/KZ_Start.ini"))).leseText(), QLatin1String(Kopfzeile::StartIni));
    EXPECT_EQ(SeqLeser(baum.datei(QStringLiteral("KZData/KZ_Max.ini"))).leseText(), QLatin1String(Kopfzeile::MaxIni));
    bool gelesen = false;
    ASSERT_NO_THROW(gelesen = LadeStandardGruppen());
    EXPECT_TRUE(gelesen);
    // Loading the groups must leave no messages in the collected list.
    EXPECT_TRUE(meldungen.isEmpty());
    const Haupt& h = H();
    EXPECT_GE(h.AnzahlGruppen, 12);
    EXPECT_GE(h.RueckenMax, 12);
    // Groups are counted from 1, so g itself is the index into the group arrays.
    for (int g = 1; g <= h.AnzahlGruppen; ++g) {
        const size_t i = static_cast<size_t>(g);
        EXPECT_TRUE(Pfade::existiert(h.BasisPfad + h.GruppenOrdner[i])) << h.GruppenOrdner[i].toStdString();
        // Each group needs at least as many pictures as GroesstePaarzahl returns.
        EXPECT_GE(h.GruppenBilderzahl[i], GroesstePaarzahl()) << g;
        EXPECT_FALSE(h.GruppenName[i].isEmpty()) << g;
        EXPECT_GE(h.GruppenFormat[i], 0) << g;
        EXPECT_LE(h.GruppenFormat[i], 3) << g;
    }
    // An unset name file is also accepted.
    EXPECT_TRUE(IstNamenDatei(h.NamenDatei) || h.NamenDatei.isEmpty());

    for (const char* sprache : {"D", "E", "S", "F", "NL"}) {
        // Sprache is changed before each load, so after the loop it stays "NL".
        H().Sprache = QLatin1String(sprache);
        EXPECT_NO_THROW(LadeSprachDatei()) << sprache;
    }
    for (int n = 1; n <= 6; ++n) {
        const QString datei = QStringLiteral("skz_names%1.dat").arg(n);
        SeqLeser leser(h.DatenPfad + datei);
        EXPECT_EQ(leser.leseText(), QLatin1String(Kopfzeile::Namen)) << datei.toStdString();
        // Each name file is a header followed by 18 pairs of a text and a number.
        for (int k = 1; k <= 18; ++k) {
            EXPECT_NO_THROW(leser.leseText()) << datei.toStdString();
            EXPECT_NO_THROW(leser.leseZahl()) << datei.toStdString();
        }
    }

    ASSERT_NO_THROW(LadePrivatGruppen());
    EXPECT_GE(h.PrivatGruppenZahl, 1);
    for (int g = 1; g <= h.PrivatGruppenZahl; ++g)
        EXPECT_TRUE(Pfade::existiert(h.BasisPfad + h.GruppenOrdner[static_cast<size_t>(g)])) << g;
}
