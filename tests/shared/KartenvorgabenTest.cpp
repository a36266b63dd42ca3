/*
 * Tests the table of card presets, reached through Vorgabe(code), and SetzeKartenzahl, which
 * copies a preset's counts into H() and sizes the window from the card count. One test checks each
 * row's arithmetic and limits, another compares every row with a written-out copy of the table.
 * The remaining tests check the window chosen for each card count, the band edges of that choice,
 * and codes outside the table.
 */
#include "shared/Haupt.h"
#include "shared/Routinen.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <vector>

namespace {
// Expected window height and width.
struct Fenster {
    int hoehe, breite;
};

// The window size for each card count of the table, as the game's layout expects it.
const std::map<int, Fenster> FensterJeKartenzahl{
    {10, {5310, 12795}},  {14, {7200, 12795}},  {15, {7200, 12795}},  {18, {7200, 12795}},
    {20, {7200, 12795}},  {32, {9120, 12840}},  {40, {11055, 12840}}, {44, {11055, 14385}},
    {45, {11055, 14385}}, {50, {11055, 16005}}, {60, {12990, 16005}}, {66, {12990, 17520}},
    {76, {14910, 17520}}, {77, {14910, 17520}}, {84, {14910, 19080}}, {90, {14910, 20655}},
    {91, {14910, 20655}}, {98, {14910, 22185}}, {105, {14910, 23760}},
};
}

// For each code, cards = 2 × pairs + Jokers + bonus; code 64 gives 2 × 42 + 10 + 11 = 105. Each
// row has at least 10 cards and at most 52 pairs, and the largest values across the table are 105
// cards, 10 Jokers and 11 bonus cards.
TEST(Kartenvorgaben, EveryRowIsAConsistentDeckThatFitsTheTable)
{
    int meisteKarten = 0, meisteJoker = 0, meisteBonus = 0;
    for (int code = 0; code < AnzahlKartenVorgaben; ++code) {
        const KartenVorgabe& v = Vorgabe(code);
        EXPECT_EQ(v.Kartenzahl, 2 * v.Paarzahl + v.Jokerzahl + v.Bonuszahl) << "code " << code;
        EXPECT_GE(v.Kartenzahl, 10) << "code " << code;
        EXPECT_LE(v.Paarzahl, 52) << "code " << code;  // the largest group deck has 52 pairs
        meisteKarten = std::max(meisteKarten, v.Kartenzahl);
        meisteJoker = std::max(meisteJoker, v.Jokerzahl);
        meisteBonus = std::max(meisteBonus, v.Bonuszahl);
        // Each card count must have a window entry, so the window test can look it up with at()
        // without throwing.
        EXPECT_EQ(FensterJeKartenzahl.count(v.Kartenzahl), 1u) << "code " << code;
    }
    EXPECT_EQ(meisteKarten, 105);
    EXPECT_EQ(meisteJoker, 10);
    EXPECT_EQ(meisteBonus, 11);
}

// Each written row is checked twice: against what SetzeKartenzahl leaves in H(), where Kartensumme
// equals the card count, and against Vorgabe for the same code.
TEST(Kartenvorgaben, EveryRowAsTheTableGivesIt)
{
    struct Zeile {
        int code, karten, paare, joker, bonus;
    };
    // The game's table of decks, written out here rather than taken from the code:
    // codes 0 to 34 on the left, 35 to 69 on the right.
    const Zeile tabelle[] = {
        { 0,  10,  5,  0,  0}, {35,  15,  7,  0,  1},
        { 1,  14,  7,  0,  0}, {36,  18,  8,  1,  1},
        { 2,  18,  9,  0,  0}, {37,  32, 15,  1,  1},
        { 3,  32, 16,  0,  0}, {38,  40, 18,  1,  3},
        { 4,  40, 20,  0,  0}, {39,  40, 17,  2,  4},
        { 5,  44, 22,  0,  0}, {40,  45, 21,  1,  2},
        { 6,  50, 25,  0,  0}, {41,  45, 20,  2,  3},
        { 7,  60, 30,  0,  0}, {42,  50, 24,  1,  1},
        { 8,  66, 33,  0,  0}, {43,  50, 23,  2,  2},
        { 9,  76, 38,  0,  0}, {44,  60, 28,  1,  3},
        {10,  84, 42,  0,  0}, {45,  60, 26,  3,  5},
        {11,  90, 45,  0,  0}, {46,  66, 32,  1,  1},
        {12,  98, 49,  0,  0}, {47,  66, 31,  2,  2},
        {13,  15,  7,  1,  0}, {48,  66, 30,  3,  3},
        {14,  20,  9,  2,  0}, {49,  66, 30,  2,  4},
        {15,  32, 15,  2,  0}, {50,  77, 37,  1,  2},
        {16,  40, 19,  2,  0}, {51,  77, 36,  2,  3},
        {17,  44, 21,  2,  0}, {52,  77, 35,  2,  5},
        {18,  45, 22,  1,  0}, {53,  84, 40,  2,  2},
        {19,  50, 24,  2,  0}, {54,  84, 39,  2,  4},
        {20,  50, 23,  3,  1}, {55,  91, 43,  2,  3},
        {21,  50, 22,  4,  2}, {56,  91, 40,  3,  8},
        {22,  60, 29,  2,  0}, {57,  98, 47,  1,  3},
        {23,  60, 28,  4,  0}, {58,  98, 45,  3,  5},
        {24,  66, 32,  2,  0}, {59,  98, 44,  3,  7},
        {25,  66, 31,  3,  1}, {60,  77, 33,  1, 10},
        {26,  77, 38,  1,  0}, {61,  84, 36,  2, 10},
        {27,  77, 37,  3,  0}, {62,  98, 41,  5, 11},
        {28,  84, 41,  2,  0}, {63, 105, 50,  2,  3},
        {29,  84, 40,  3,  1}, {64, 105, 42, 10, 11},
        {30,  91, 45,  1,  0}, {65, 105, 44,  8,  9},
        {31,  91, 43,  4,  1}, {66, 105, 47,  5,  6},
        {32,  98, 48,  2,  0}, {67, 105, 48,  4,  5},
        {33,  98, 47,  3,  1}, {68, 105, 49,  3,  4},
        {34,  15,  6,  1,  2}, {69, 105, 52,  1,  0},
    };
    // The codes are collected so that, once sorted, they must read 0, 1, 2 and so on, each code
    // exactly once. at() throws if fewer codes are listed than AnzahlKartenVorgaben.
    std::vector<int> codes;
    for (const Zeile& z : tabelle) {
        codes.push_back(z.code);
        // H() is reset for each row, so no value left from the previous row can satisfy the
        // checks.
        H() = Haupt{};
        SetzeKartenzahl(z.code);
        EXPECT_EQ(H().Kartenzahl, z.karten) << "code " << z.code;
        EXPECT_EQ(H().Paarzahl, z.paare) << "code " << z.code;
        EXPECT_EQ(H().Jokerzahl, z.joker) << "code " << z.code;
        EXPECT_EQ(H().Bonuszahl, z.bonus) << "code " << z.code;
        EXPECT_EQ(H().Kartensumme, z.karten) << "code " << z.code;
        const KartenVorgabe& v = Vorgabe(z.code);
        EXPECT_EQ((std::vector<int>{v.Kartenzahl, v.Paarzahl, v.Jokerzahl, v.Bonuszahl}),
                  (std::vector<int>{z.karten, z.paare, z.joker, z.bonus}))
            << "code " << z.code;
    }
    std::sort(codes.begin(), codes.end());
    for (int i = 0; i < AnzahlKartenVorgaben; ++i)
        EXPECT_EQ(codes.at(static_cast<size_t>(i)), i) << "every code once";
}

// Window sizes depend only on the card count: codes 4 and 16 both give 40 cards and the same 11055
// × 12840 window.
TEST(Kartenvorgaben, EveryCodeGetsTheWindowOfItsCardCount)
{
    for (int code = 0; code < AnzahlKartenVorgaben; ++code) {
        H() = Haupt{};
        SetzeKartenzahl(code);
        const Fenster f = FensterJeKartenzahl.at(H().Kartenzahl);
        EXPECT_EQ(H().FensterHoehe, f.hoehe) << "code " << code;
        EXPECT_EQ(H().FensterBreite, f.breite) << "code " << code;
    }
}

// With code -1 the counts stay as set and only the window is recomputed. Heights step up at 2, 12,
// 23, 34, 52 and 68 cards; widths at 2, 30, 42, 47, 62, 79, 86, 93 and 100. So 11 cards give 5310
// × 12795 and 12 give 7200 × 12795. Counts of 1 or below, including 0 and negatives, fall in the
// same window as 100 and above, 14910 × 23760.
TEST(Kartenvorgaben, BandEdges)
{
    struct Fall {
        int karten, hoehe, breite;
    };
    const Fall faelle[] = {
        {-3, 14910, 23760}, {0, 14910, 23760},  {1, 14910, 23760},  {2, 5310, 12795},
        {11, 5310, 12795},  {12, 7200, 12795},  {22, 7200, 12795},  {23, 9120, 12795},
        {29, 9120, 12795},  {30, 9120, 12840},  {33, 9120, 12840},  {34, 11055, 12840},
        {41, 11055, 12840}, {42, 11055, 14385}, {46, 11055, 14385}, {47, 11055, 16005},
        {51, 11055, 16005}, {52, 12990, 16005}, {61, 12990, 16005}, {62, 12990, 17520},
        {67, 12990, 17520}, {68, 14910, 17520}, {78, 14910, 17520}, {79, 14910, 19080},
        {85, 14910, 19080}, {86, 14910, 20655}, {92, 14910, 20655}, {93, 14910, 22185},
        {99, 14910, 22185}, {100, 14910, 23760}, {500, 14910, 23760},
    };
    for (const Fall& f : faelle) {
        H() = Haupt{};
        H().Kartenzahl = f.karten;
        SetzeKartenzahl(-1);  // keeps the counts, sizes the window for them
        EXPECT_EQ(H().FensterHoehe, f.hoehe) << f.karten << " cards";
        EXPECT_EQ(H().FensterBreite, f.breite) << f.karten << " cards";
    }
}

// Code 34 sets 15 cards (6 pairs, 1 Joker, 2 bonus). The sum and the window are then zeroed, and
// an out-of-range code keeps the counts while recomputing both: a sum of 15 and, for 15 cards,
// 7200 × 12795.
TEST(Kartenvorgaben, ACodeOutsideTheTableKeepsTheCountsAndRecomputes)
{
    for (int code : {70, 999, -1}) {
        H() = Haupt{};
        SetzeKartenzahl(34);
        H().Kartensumme = 0;
        H().FensterHoehe = H().FensterBreite = 0;
        SetzeKartenzahl(code);
        EXPECT_EQ(H().Kartenzahl, 15) << code;
        EXPECT_EQ(H().Paarzahl, 6) << code;
        EXPECT_EQ(H().Jokerzahl, 1) << code;
        EXPECT_EQ(H().Bonuszahl, 2) << code;
        EXPECT_EQ(H().Kartensumme, 15) << code;
        EXPECT_EQ(H().FensterHoehe, 7200) << code;
        EXPECT_EQ(H().FensterBreite, 12795) << code;
    }
    // Before any valid code every count is 0.
    H() = Haupt{};
    // From a fresh Haupt the counts stay 0, so the sum is 0 and zero cards get the largest window.
    // Vorgabe(70) returns a row with 0 cards rather than failing.
    SetzeKartenzahl(70);
    EXPECT_EQ(H().Kartensumme, 0);
    EXPECT_EQ(H().FensterHoehe, 14910);
    EXPECT_EQ(H().FensterBreite, 23760);
    const KartenVorgabe& keine = Vorgabe(70);
    EXPECT_EQ(keine.Kartenzahl, 0);
}
