/*
 * Tests the platform helpers the game relies on: path normalization, case-insensitive file lookup
 * and plain-name checks in Pfade, twip-to-pixel conversion, the seeded random generator, the
 * screen-wide mouse pointer and the spacing of the design fonts. Most tests run a table of cases
 * in one loop and stream the input into the failure message, so a failing case names itself. The
 * lookup test builds its files in a LeererBaum and compares against paths under its basis().
 * Zufall and Mauszeiger keep process-wide state, so their tests set it first with Randomize(4711)
 * and Mauszeiger(11).
 */
#include "LeererBaum.h"
#include "TestHilfe.h"
#include "shared/Etikett.h"
#include "shared/Mauszeiger.h"
#include "shared/Twips.h"
#include "shared/Zufall.h"
#include "shared/basis/Pfade.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <gtest/gtest.h>
#include <set>

TEST(Pfade, BackslashesBecomeSeparatorsAndDoubleSeparatorsOne)
{
    // A doubled backslash collapses into one slash, and a trailing backslash stays as a trailing
    // slash; an empty path stays empty.
    const std::pair<const char*, const char*> faelle[] = {
        {"KZKarten\\Tiere\\K0001.jpg", "KZKarten/Tiere/K0001.jpg"},
        {"/basis/KZData\\\\Gra\\", "/basis/KZData/Gra/"},
        {"/x//y", "/x/y"},
        {"plain", "plain"},
        {"", ""},
    };
    for (const auto& [ein, aus] : faelle)
        EXPECT_EQ(Pfade::normal(QLatin1String(ein)), QLatin1String(aus)) << ein;
}

TEST(Pfade, FindsFilesWithoutRegardToLetterCaseExactNameFirst)
{
    LeererBaum baum;
    baum.schreibe(QStringLiteral("KZData/Gra/X_GreifHand_re2.ico"), "a");
    baum.schreibe(QStringLiteral("KZData/Gra/JaG.jpg"), "b");
    // JaG.jpg and jaG.jpg differ only in letter case, so both exist side by side, and a search
    // naming one of them exactly must return that one.
    baum.schreibe(QStringLiteral("KZData/Gra/jaG.jpg"), "c");
    struct Fall {
        QString gesucht, gefunden;
    };
    const QString b = baum.basis();
    // Names that match nothing, whether the file or its folder is missing, come back with slashes
    // but with their letters unchanged.
    const Fall faelle[] = {
        {b + "KZData\\Gra\\X_Greifhand_re2.ico", b + "KZData/Gra/X_GreifHand_re2.ico"},
        {b + "kzdata\\GRA\\x_greifhand_RE2.ICO", b + "KZData/Gra/X_GreifHand_re2.ico"},
        {b + "KZData\\Gra\\JaG.jpg", b + "KZData/Gra/JaG.jpg"},
        {b + "KZData\\Gra\\jaG.jpg", b + "KZData/Gra/jaG.jpg"},
        {"kzdata/gra/X_GREIFHAND_re2.ico", "KZData/Gra/X_GreifHand_re2.ico"},  // relative to the current folder
        {b + "KZData\\Gra\\fehlt.jpg", b + "KZData/Gra/fehlt.jpg"},
        {b + "Fehlt\\Gra\\JaG.jpg", b + "Fehlt/Gra/JaG.jpg"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Pfade::finde(f.gesucht), f.gefunden) << f.gesucht.toStdString();
    // No entry has this exact spelling, so either of the two case variants may be returned; the
    // test checks only the ending.
    const QString anders = Pfade::finde(b + "KZDATA/GRA/JAG.JPG");
    EXPECT_TRUE(anders.endsWith(QStringLiteral("/JaG.jpg")) || anders.endsWith(QStringLiteral("/jaG.jpg")));
    // existiert accepts a backslashed name that differs in case from an existing file and rejects
    // one that has no match.
    EXPECT_TRUE(Pfade::existiert(b + "kzdata\\gra\\jag.JPG"));
    EXPECT_FALSE(Pfade::existiert(b + "kzdata\\gra\\fehlt.jpg"));
}

TEST(Pfade, APlainNameHasNoSeparatorNoDriveAndDoesNotGoUp)
{
    // "..x" passes because it is a name that starts with dots rather than the parent folder. Blank
    // names, "." and "..", any separator, a share prefix and a drive letter, with or without a
    // name after it, all fail.
    const std::pair<const char*, bool> faelle[] = {
        {"Tiere", true},      {"Tiere und Pflanzen", true}, {"a.b", true},   {"..x", true},
        {"", false},          {"   ", false},               {".", false},    {"..", false},
        {"a/b", false},       {"a\\b", false},              {"/etc", false}, {"\\\\server", false},
        {"C:", false},        {"C:Tiere", false},
    };
    for (const auto& [name, schlicht] : faelle)
        EXPECT_EQ(Pfade::istSchlichterName(QLatin1String(name)), schlicht) << '"' << name << '"';
    // The system would end the name at a NUL: "Tiere<NUL>/../.." must not pass for "Tiere".
    EXPECT_FALSE(Pfade::istSchlichterName(QStringLiteral("Tiere") + QChar(u'\0') + QStringLiteral("x")));
}

TEST(Twips, FifteenTwipsToAPixel)
{
    // Twips are divided by 15 and rounded to the nearest pixel: 7/15 ≈ 0.47 gives 0, 8/15 ≈ 0.53
    // gives 1, 13215/15 = 881, and -15 gives -1.
    const std::pair<int, int> faelle[] = {{0, 0}, {15, 1}, {7, 0}, {8, 1}, {13215, 881}, {8160, 544}, {-15, -1}, {12795, 853}};
    for (const auto& [twips, pixel] : faelle)
        EXPECT_EQ(tw(twips), pixel) << twips;
    // Each of x, y, width and height is converted on its own: 150/15 = 10, 300/15 = 20, 1500/15 =
    // 100, 750/15 = 50.
    EXPECT_EQ(twRect(150, 300, 1500, 750), QRect(10, 20, 100, 50));
    // zuTwips is the inverse: 881 * 15 = 13215.
    EXPECT_EQ(zuTwips(881), 13215);
}

TEST(Zufall, OneSeededGeneratorDrawsUniformIndexes)
{
    Randomize(4711);
    std::vector<double> erste;
    for (int i = 0; i < 5; ++i)
        erste.push_back(Rnd());
    // Reseeding with the same value must replay the same draws bit for bit, because the doubles
    // are compared with exact equality.
    Randomize(4711);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Rnd(), erste[static_cast<size_t>(i)]);

    std::set<int> gesehen;
    // Across 6000 draws, Rnd stays in [0, 1), ZufallIndex(6) stays in 1..6 inclusive, and
    // ZufallIndex(1) is always 1.
    for (int i = 0; i < 6000; ++i) {
        const double r = Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        const int index = ZufallIndex(6);
        ASSERT_GE(index, 1);
        ASSERT_LE(index, 6);
        gesehen.insert(index);
        ASSERT_EQ(ZufallIndex(1), 1);
    }
    // All six indexes must turn up, which a uniform draw of 6000 makes all but certain.
    EXPECT_EQ(gesehen.size(), 6u);
}

TEST(Mauszeiger, OneScreenWideSwitchNotAStack)
{
    Mauszeiger(11);
    // Setting 11 twice and then 0 once clears the override, so repeated calls do not nest the way
    // QApplication's override stack would.
    Mauszeiger(11);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(AktuellerMauszeiger(), 11);
    Mauszeiger(0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(AktuellerMauszeiger(), 0);
    Mauszeiger(5);  // any other value is the default pointer
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // AktuellerMauszeiger reports 0 rather than 5, so the stored value is the pointer in effect,
    // not the number that was passed.
    EXPECT_EQ(AktuellerMauszeiger(), 0);
}

TEST(DesignSchrift, CharactersKeepTheirOwnAdvancesWithoutKerning)
{
    // Pairs that the fonts kern: the windows set them at the sum of their characters' advances,
    // and their labels are laid out for those widths.
    for (const Schriftfamilie familie : {Schriftfamilie::Sans, Schriftfamilie::SchmaleSans, Schriftfamilie::Serif}) {
        for (const bool fett : {false, true}) {
            // Each family is checked in regular and bold at 12 points, and EXPECT_DOUBLE_EQ
            // requires the pair's advance to equal exactly the sum of the single letters'
            // advances.
            const QFontMetricsF masse(DesignSchrift(familie, 12, fett));
            for (const char* paar : {"AV", "To", "Te", "Wa"}) {
                const QString text = QString::fromLatin1(paar);
                EXPECT_DOUBLE_EQ(masse.horizontalAdvance(text),
                                 masse.horizontalAdvance(text.left(1)) + masse.horizontalAdvance(text.mid(1)))
                    << int(familie) << (fett ? " bold " : " ") << paar;
            }
        }
    }
}
