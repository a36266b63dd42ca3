/*
 * Turns a deck configuration code (0..69) into counts of cards, pairs, Jokers and Bonus cards, and
 * the main window's size for that card count. Vorgabe only looks a code up, while SetzeKartenzahl
 * writes the counts, the derived card sum and the window size into the shared state. Both treat a
 * code outside the table as having no entry.
 */
#include "Haupt.h"
#include "Routinen.h"

#include <array>

namespace {
// Cards, pairs, Jokers, Bonus cards of each deck configuration; cards = 2 x pairs + Jokers + Bonus.
constexpr std::array<KartenVorgabe, 70> Tabelle{{
    {10, 5, 0, 0},   {14, 7, 0, 0},   {18, 9, 0, 0},   {32, 16, 0, 0},  {40, 20, 0, 0},
    {44, 22, 0, 0},  {50, 25, 0, 0},  {60, 30, 0, 0},  {66, 33, 0, 0},  {76, 38, 0, 0},
    {84, 42, 0, 0},  {90, 45, 0, 0},  {98, 49, 0, 0},  {15, 7, 1, 0},   {20, 9, 2, 0},
    {32, 15, 2, 0},  {40, 19, 2, 0},  {44, 21, 2, 0},  {45, 22, 1, 0},  {50, 24, 2, 0},
    {50, 23, 3, 1},  {50, 22, 4, 2},  {60, 29, 2, 0},  {60, 28, 4, 0},  {66, 32, 2, 0},
    {66, 31, 3, 1},  {77, 38, 1, 0},  {77, 37, 3, 0},  {84, 41, 2, 0},  {84, 40, 3, 1},
    {91, 45, 1, 0},  {91, 43, 4, 1},  {98, 48, 2, 0},  {98, 47, 3, 1},  {15, 6, 1, 2},
    {15, 7, 0, 1},   {18, 8, 1, 1},   {32, 15, 1, 1},  {40, 18, 1, 3},  {40, 17, 2, 4},
    {45, 21, 1, 2},  {45, 20, 2, 3},  {50, 24, 1, 1},  {50, 23, 2, 2},  {60, 28, 1, 3},
    {60, 26, 3, 5},  {66, 32, 1, 1},  {66, 31, 2, 2},  {66, 30, 3, 3},  {66, 30, 2, 4},
    {77, 37, 1, 2},  {77, 36, 2, 3},  {77, 35, 2, 5},  {84, 40, 2, 2},  {84, 39, 2, 4},
    {91, 43, 2, 3},  {91, 40, 3, 8},  {98, 47, 1, 3},  {98, 45, 3, 5},  {98, 44, 3, 7},
    {77, 33, 1, 10}, {84, 36, 2, 10}, {98, 41, 5, 11}, {105, 50, 2, 3}, {105, 42, 10, 11},
    {105, 44, 8, 9}, {105, 47, 5, 6}, {105, 48, 4, 5}, {105, 49, 3, 4}, {105, 52, 1, 0},
}};

// Outer size of the main window for a card count: the first band that holds the count wins.
struct Fensterband {
    int vonKarten, bisKarten, hoehe, breite;
};
// Bands are searched in order. Card counts below 2 or above 99 match none and get the rest size.
constexpr std::array<Fensterband, 13> Baender{{
    {2, 11, 5310, 12795},    {12, 22, 7200, 12795},   {23, 29, 9120, 12795},
    {30, 33, 9120, 12840},   {34, 41, 11055, 12840},  {42, 46, 11055, 14385},
    {47, 51, 11055, 16005},  {52, 61, 12990, 16005},  {62, 67, 12990, 17520},
    {68, 78, 14910, 17520},  {79, 85, 14910, 19080},  {86, 92, 14910, 20655},
    {93, 99, 14910, 22185},
}};
// Size in twips for a count no band holds, such as the 105-card configurations.
constexpr int RestHoehe = 14910;
constexpr int RestBreite = 23760;
}

const KartenVorgabe& Vorgabe(int code)
{
    // An all-zero entry returned for any code outside 0..69, so callers always get a valid
    // reference.
    static constexpr KartenVorgabe keine{0, 0, 0, 0};
    if (code < 0 || code >= static_cast<int>(Tabelle.size()))
        return keine;
    return Tabelle[static_cast<size_t>(code)];
}

void SetzeKartenzahl(int code)
{
    Haupt& h = H();
    // An out-of-range code leaves the previous counts in place; the sum and window size below are
    // still recomputed from them.
    if (code >= 0 && code < static_cast<int>(Tabelle.size())) {
        const KartenVorgabe& v = Tabelle[static_cast<size_t>(code)];
        h.Kartenzahl = v.Kartenzahl;
        h.Paarzahl = v.Paarzahl;
        h.Jokerzahl = v.Jokerzahl;
        h.Bonuszahl = v.Bonuszahl;
    }
    // Derived from the counts, not the table's card column. Code 20 {50, 23, 3, 1}: 2 × 23 + 3 + 1
    // = 50.
    h.Kartensumme = 2 * h.Paarzahl + h.Jokerzahl + h.Bonuszahl;

    h.FensterHoehe = RestHoehe;
    h.FensterBreite = RestBreite;
    // Code 20's 50 cards fall in the band 47..51, giving 11055 × 16005 twips. Code 69's 105 cards
    // keep 14910 × 23760.
    for (const Fensterband& b : Baender) {
        if (h.Kartenzahl >= b.vonKarten && h.Kartenzahl <= b.bisKarten) {
            h.FensterHoehe = b.hoehe;
            h.FensterBreite = b.breite;
            break;
        }
    }
}
