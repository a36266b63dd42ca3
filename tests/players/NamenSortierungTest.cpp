/*
 * Checks SortiereNamenABC and SortiereAktiveVorne on parallel name and flag vectors of 19 entries,
 * where slots 1 to 18 hold the list and index 0 stays spare. baue builds such a list from the
 * leading slots, sortiere picks one of the two sorts, inhalt reads slots 1 to 18 back, and
 * aufgefuellt pads an expected result to the same 18 slots. The cases pin down the order for case,
 * character codes, trimmed blanks, empty slots and flags. A seeded random round checks that both
 * sorts only reorder trimmed names and keep each one with its flag. Separate tests cover
 * OhneRandBlanks and IstLeererName on their own, and vectors shorter than a full list.
 */
#include "players/NamenSortierung.h"
#include "QtDruck.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <utility>
#include <vector>

namespace {

using Platz = std::pair<QString, int>;

// Two vectors that are read in step, so slot k is the pair (namen[k], aktiv[k]).
struct Liste {
    std::vector<QString> namen;
    std::vector<int> aktiv;
};

// Slots 1.. from the given ones, the rest of the 18 empty and not playing.
Liste baue(const std::vector<Platz>& plaetze)
{
    // Nineteen entries make index 18 valid, and the given slots land at 1, 2, and so on.
    Liste l{std::vector<QString>(19), std::vector<int>(19, 0)};
    for (size_t k = 0; k < plaetze.size(); ++k) {
        l.namen[k + 1] = plaetze[k].first;
        l.aktiv[k + 1] = plaetze[k].second;
    }
    return l;
}

// Only slots 1 to 18 are compared, so whatever a sort leaves at index 0 is never checked.
std::vector<Platz> inhalt(const Liste& l)
{
    std::vector<Platz> ergebnis;
    for (size_t k = 1; k <= 18; ++k)
        ergebnis.emplace_back(l.namen[k], l.aktiv[k]);
    return ergebnis;
}

// A case may list only its leading slots; resize fills the rest with empty names and flag 0, which
// is what the sorted list must hold there.
std::vector<Platz> aufgefuellt(std::vector<Platz> plaetze)
{
    plaetze.resize(18, Platz{QString(), 0});
    return plaetze;
}

// Converts from UTF-8 so that names with umlauts or accents become the intended QString
// characters.
QString U(const char* text) { return QString::fromUtf8(text); }

enum class Sortierung { ABC, AktiveVorne };

struct Fall {
    const char* titel;
    Sortierung art;
    std::vector<Platz> vorher;
    std::vector<Platz> nachher;  // the first slots; the rest must be empty and not playing
};

void sortiere(Sortierung art, Liste& l)
{
    if (art == Sortierung::ABC)
        SortiereNamenABC(l.namen, l.aktiv);
    else
        SortiereAktiveVorne(l.namen, l.aktiv);
}

}

TEST(NamenSortierung, OrdersEachListAsTheExchangeSortDoes)
{
    const std::vector<Fall> faelle{
        {"equal keys end reversed through the exchange with a third slot", Sortierung::ABC,
         {{"Ben", 1}, {"BEN", 0}, {"Anna", 0}},
         {{"Anna", 0}, {"BEN", 0}, {"Ben", 1}}},
        {"lower and upper case of one letter", Sortierung::ABC,
         {{"b", 1}, {"B", 0}, {"A", 0}},
         {{"A", 0}, {"B", 0}, {"b", 1}}},
        {"character codes, not a language's alphabet", Sortierung::ABC,
         {{"Zoe", 0}, {U("Ärger"), 0}, {"Eva", 0}, {U("émile"), 0}},
         {{"Eva", 0}, {"Zoe", 0}, {U("Ärger"), 0}, {U("émile"), 0}}},
        {"digits first, blanks around a name trimmed", Sortierung::ABC,
         {{"Anna", 0}, {" Tom ", 1}, {"2Tom", 0}, {"anton", 0}},
         {{"2Tom", 0}, {"Anna", 0}, {"anton", 0}, {"Tom", 1}}},
        {"empty and blank slots go to the end", Sortierung::ABC,
         {{"", 1}, {"Carl", 0}, {"   ", 0}, {"anna", 1}},
         {{"anna", 1}, {"Carl", 0}, {"", 0}, {"", 1}}},
        {"a sharp s has no capital and is not spelled out", Sortierung::ABC,
         {{U("Straße"), 0}, {"STRASSE", 0}},
         {{"STRASSE", 0}, {U("Straße"), 0}}},
        {"a name that looks like the empty-slot marker stays a name", Sortierung::ABC,
         {{U("ßß"), 1}, {"", 0}, {"Zoe", 0}},
         {{"Zoe", 0}, {U("ßß"), 1}}},
        {"a name beyond the sharp s still comes before the empty slots", Sortierung::ABC,
         {{"", 0}, {U("ÿvonne"), 0}, {"Max", 0}},
         {{"Max", 0}, {U("ÿvonne"), 0}}},
        {"marked first, then marked empty, then unmarked, then empty", Sortierung::AktiveVorne,
         {{"Carl", 0}, {"anna", 0}, {"Bert", 1}, {"", 1}, {"dora", 1}},
         {{"Bert", 1}, {"dora", 1}, {"", 1}, {"anna", 0}, {"Carl", 0}}},
        {"a marked name before an equal unmarked key", Sortierung::AktiveVorne,
         {{"tom", 0}, {"Tom", 1}, {"Anna", 0}},
         {{"Tom", 1}, {"Anna", 0}, {"tom", 0}}},
        {"a flag other than 1 does not count as marked and stays", Sortierung::AktiveVorne,
         {{"Zed", 2}, {"Al", 0}, {"Bo", 1}},
         {{"Bo", 1}, {"Al", 0}, {"Zed", 2}}},
        {"a name starting with a control character keeps it", Sortierung::AktiveVorne,
         {{QString(QChar(31)) + QStringLiteral("Kai"), 0}, {"Uli", 1}},
         {{"Uli", 1}, {QString(QChar(31)) + QStringLiteral("Kai"), 0}}},
        {"the empty-slot marker as a marked name", Sortierung::AktiveVorne,
         {{"Ida", 0}, {U("ßß"), 1}},
         {{U("ßß"), 1}, {"Ida", 0}}},
    };
    // Each case starts from a fresh list, and its title goes into any failure message.
    for (const Fall& f : faelle) {
        Liste l = baue(f.vorher);
        sortiere(f.art, l);
        EXPECT_EQ(inhalt(l), aufgefuellt(f.nachher)) << f.titel;
    }
}

TEST(NamenSortierung, AListInOrderOrAllEmptyStaysUnchanged)
{
    for (Sortierung art : {Sortierung::ABC, Sortierung::AktiveVorne}) {
        Liste leer = baue({});
        sortiere(art, leer);
        EXPECT_EQ(inhalt(leer), aufgefuellt({}));

        // This list is already in alphabetical order with the flag-1 names first, so neither sort
        // may move anything.
        const std::vector<Platz> geordnet{{"Al", 1}, {"Bo", 1}, {"Cy", 0}, {"Di", 0}};
        Liste l = baue(geordnet);
        sortiere(art, l);
        EXPECT_EQ(inhalt(l), aufgefuellt(geordnet));
    }
}

TEST(NamenSortierung, NeverLosesOrAltersANameOrSeparatesItFromItsFlag)
{
    const QStringList vorrat{"Anna",     "anna", "ANNA",      " Bo",       "Bo ",
                             "",         " ",    U("ßß"),     U("Ärger"),  U("émile"),
                             "2x",       U("ÿvonne"),         QString(QChar(31)) + QStringLiteral("x"),
                             "Jo'e",     "?ukasz",            U("Zoë"),    "z",         U("ß")};
    // A fixed seed repeats the same 200 rounds on every run.
    std::mt19937 zufall(4711);
    for (int runde = 0; runde < 200; ++runde) {
        std::vector<Platz> plaetze;
        for (int k = 0; k < 18; ++k)
            plaetze.emplace_back(vorrat[static_cast<int>(zufall() % vorrat.size())], static_cast<int>(zufall() % 3));
        for (Sortierung art : {Sortierung::ABC, Sortierung::AktiveVorne}) {
            Liste l = baue(plaetze);
            sortiere(art, l);
            std::vector<Platz> erwartet;
            for (const Platz& p : plaetze)
                erwartet.emplace_back(OhneRandBlanks(p.first), p.second);
            std::vector<Platz> ergebnis = inhalt(l);
            // Sorting both sides turns the check into a multiset comparison. A name moved without
            // its flag changes a pair and fails.
            std::sort(erwartet.begin(), erwartet.end());
            std::sort(ergebnis.begin(), ergebnis.end());
            ASSERT_EQ(ergebnis, erwartet) << "round " << runde;
        }
    }
}

TEST(NamenSortierung, TrimsBlanksOnlyAndTestsEmptinessTheSameWay)
{
    // Only spaces are trimmed; the tab in the next check stays at the front.
    EXPECT_EQ(OhneRandBlanks(QStringLiteral("  Tom  ")), QStringLiteral("Tom"));
    EXPECT_EQ(OhneRandBlanks(QStringLiteral("\tTom ")), QStringLiteral("\tTom"));
    EXPECT_TRUE(IstLeererName(QStringLiteral("   ")));
    EXPECT_TRUE(IstLeererName(QString()));
    EXPECT_FALSE(IstLeererName(QStringLiteral(" a ")));
}

TEST(NamenSortierung, ShortArraysAreLeftAlone)
{
    // Three entries hold only slots 1 and 2. "a" carries flag 1, and the flag must follow it to
    // slot 1 while index 0 stays untouched.
    std::vector<QString> namen{QString(), QStringLiteral("b"), QStringLiteral("a")};
    std::vector<int> aktiv{0, 0, 1};
    SortiereNamenABC(namen, aktiv);
    EXPECT_EQ(namen, (std::vector<QString>{QString(), QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(aktiv, (std::vector<int>{0, 1, 0}));
    std::vector<QString> keine;
    std::vector<int> keineFlaggen;
    // Empty vectors must come back empty and must not be indexed.
    SortiereAktiveVorne(keine, keineFlaggen);
    EXPECT_TRUE(keine.empty());
}
