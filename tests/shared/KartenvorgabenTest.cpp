#include "shared/Haupt.h"
#include "shared/Routinen.h"

#include <gtest/gtest.h>
#include <map>

namespace {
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
        EXPECT_EQ(FensterJeKartenzahl.count(v.Kartenzahl), 1u) << "code " << code;
    }
    EXPECT_EQ(meisteKarten, 105);
    EXPECT_EQ(meisteJoker, 10);
    EXPECT_EQ(meisteBonus, 11);
}

TEST(Kartenvorgaben, SelectedRows)
{
    struct Fall {
        int code, karten, paare, joker, bonus;
    };
    const Fall faelle[] = {
        {0, 10, 5, 0, 0},   {12, 98, 49, 0, 0}, {13, 15, 7, 1, 0},    {21, 50, 22, 4, 2},
        {33, 98, 47, 3, 1}, {34, 15, 6, 1, 2},  {35, 15, 7, 0, 1},    {56, 91, 40, 3, 8},
        {60, 77, 33, 1, 10}, {62, 98, 41, 5, 11}, {64, 105, 42, 10, 11}, {69, 105, 52, 1, 0},
    };
    for (const Fall& f : faelle) {
        H() = Haupt{};
        SetzeKartenzahl(f.code);
        EXPECT_EQ(H().Kartenzahl, f.karten) << "code " << f.code;
        EXPECT_EQ(H().Paarzahl, f.paare) << "code " << f.code;
        EXPECT_EQ(H().Jokerzahl, f.joker) << "code " << f.code;
        EXPECT_EQ(H().Bonuszahl, f.bonus) << "code " << f.code;
        EXPECT_EQ(H().Kartensumme, f.karten) << "code " << f.code;
    }
}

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
    SetzeKartenzahl(70);
    EXPECT_EQ(H().Kartensumme, 0);
    EXPECT_EQ(H().FensterHoehe, 14910);
    EXPECT_EQ(H().FensterBreite, 23760);
    const KartenVorgabe& keine = Vorgabe(70);
    EXPECT_EQ(keine.Kartenzahl, 0);
}
