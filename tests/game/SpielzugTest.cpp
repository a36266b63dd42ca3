// The turn as a state machine: first and second card, the six pending states, the points booked
// at the click, the continue-click, the turn passing and the clicks that are ignored.
#include "game/Spielzug.h"
#include "shared/Haupt.h"

#include "Tischhilfe.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A table that only records what the turn asks of it.
class Protokolltisch : public TischAnzeige {
public:
    // Card tags by card index, written by SetzeKartenTag and read back by dieKarte, so a card
    // taken off reads as its new tag; at() throws std::out_of_range for an index outside the six
    // cards.
    std::vector<QString> tags;
    QStringList maus, toene, gezeigt, ruecken, versteckt;
    QString nachricht, namenAnzeige;
    int ansichtsFelder = 0, spielendePruefungen = 0;

    // Sets the value the turn reads for a card from its tag; a tag that is not a number, such as
    // "genommen", gives 0.
    void dieKarte(int index) override
    {
        bool ok = false;
        const int wert = tags.at(index).toInt(&ok);
        H().KartenWert = ok ? wert : 0;
    }
    // Logs picture and place, e.g. picture 8 shown at card 2 is "8@2".
    void DoZeigeEinzelKarte(int art, int lage) override { gezeigt << QStringLiteral("%1@%2").arg(art).arg(lage); }
    void LegeRücken(int lage) override { ruecken << QString::number(lage); }
    void VersteckeKarte(int lage) override { versteckt << QString::number(lage); }
    void SetzeKartenTag(int lage, const QString& tag) override { tags.at(lage) = tag; }
    void ZeigeNachricht(const QString& text) override { nachricht = text; }
    void ZeigeNamenAnzeige(const QString& text) override { namenAnzeige = text; }
    void ZeigeAnsichtsFeld() override { ++ansichtsFelder; }
    void Maus_Spielbereit(int ikon) override { maus << QStringLiteral("Spielbereit(%1)").arg(ikon); }
    void Maus_WeiterKlick() override { maus << QStringLiteral("WeiterKlick"); }
    void Maus_Joker() override { maus << QStringLiteral("Joker"); }
    void Maus_bonus() override { maus << QStringLiteral("bonus"); }
    void SpieleZugTon(const QString& name) override { toene << name; }
    void überprüfe_Spielende() override { ++spielendePruefungen; }
    // Clears only the call logs; nachricht, namenAnzeige, the counters and the tags stay, so a
    // test can still see the message line left by an earlier click.
    void leere()
    {
        maus.clear();
        toene.clear();
        gezeigt.clear();
        ruecken.clear();
        versteckt.clear();
    }
};

// Cards 0..5: pictures 3, 3, 8, Joker, Bonus, 9.
class Zug : public ::testing::Test {
protected:
    Protokolltisch tisch;
    // Members are built in declaration order, so tisch must be declared before zug, which is given
    // it at construction.
    Spielzug zug{tisch};

    // Scoring for the rows below: a pair gives 5, different cards 0, a Joker -10, a Bonus 10; Anna
    // starts with 20, so a pair leaves 25 and a Joker 10. SpielLaeuft -1 is a running game, as the
    // test with 0 shows.
    void SetUp() override
    {
        H() = Haupt{};
        Haupt& h = H();
        h.Sprache = QStringLiteral("D");
        h.PunktePaar = 5;
        h.PunkteUngleich = 0;
        h.PunkteJoker = -10;
        h.PunkteBonus = 10;
        ReDim(h.SpielerName, 18);
        ReDim(h.Punkte, 18);
        h.SpielerName[1] = QStringLiteral("Anna");
        h.SpielerName[2] = QStringLiteral("Ben");
        h.SpielerName[3] = QStringLiteral("Cem");
        h.SpielerZahl = 3;
        h.AktSpieler = 1;
        h.Punkte[1] = 20;
        h.SpielLaeuft = -1;
        h.RestKarten = 6;
        h.RestJoker = 1;
        h.RestBonus = 1;
        tisch.tags = {QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("8"), QStringLiteral("10000"),
                      QStringLiteral("20000"), QStringLiteral("9")};
    }
};

// One row for each pending state, 1 to 6, with what the deciding click and the continue-click must
// leave behind.
struct Schwebefall {
    const char* name;
    std::vector<int> klicks;        // card indices of the try
    // The state expected after the deciding click.
    int zustand;
    int punkteDanach;               // Anna starts with 20
    const char* ton;
    QStringList maus;               // cursor calls of the deciding click
    const char* meldung;            // message line after the click
    const char* weiterMeldung;      // message line after the continue-click
    QStringList versteckt;          // cards taken off at the continue-click
    QStringList umgedreht;          // cards turned face down at the continue-click
    int spielerDanach;
    // The counts after the continue-click: a pair takes two cards (6 to 4), and a Joker or Bonus
    // one card and itself (6 to 5, 1 to 0).
    int restKarten, restJoker, restBonus;
};

// Joker and different cards pass the turn to Ben (2); Bonus and pair keep Anna (1). A second-card
// Joker or Bonus also turns the first card face down.
const Schwebefall Schwebezustaende[] = {
    {"first card Joker", {3}, 1, 10, "Joker", {"Joker"}, "Diese Karte ist ein Joker.  Neuer Spieler.",
     "Erste Karte: Joker.  Neuer Spieler!", {"3"}, {}, 2, 5, 0, 1},
    {"first card Bonus", {4}, 2, 30, "APPLAUS1", {"bonus"}, "Die erste Karte ist ein Bonus.  Spieler macht weiter.",
     "Erste Karte: Bonus.  Gleicher Spieler. Neue 1. Karte.", {"4"}, {}, 1, 5, 1, 0},
    {"second card Joker", {0, 3}, 3, 10, "Joker", {"WeiterKlick", "Joker"},
     "Die zweite Karte ist ein Joker.  Neuer Spieler.", "Zweite Karte: Joker.   Neuer Spieler.", {"3"}, {"0"}, 2, 5,
     0, 1},
    {"second card Bonus", {0, 4}, 4, 30, "APPLAUS1", {"WeiterKlick", "bonus"},
     "Die zweite Karte ist ein Bonus.  Spieler macht weiter.", "Zweite Karte: Bonus.  Gleicher Spieler. Neue 1. Karte.",
     {"4"}, {"0"}, 1, 5, 1, 0},
    {"pair", {0, 1}, 5, 25, "APPLAUS2", {"WeiterKlick", "WeiterKlick"}, "Die Karten sind gleich.",
     "Die Karten waren gleich.", {"0", "1"}, {}, 1, 4, 1, 1},
    {"different cards", {0, 2}, 6, 20, "Ungleich", {"WeiterKlick", "WeiterKlick"}, "Ungleiche Karten.",
     "Die Karten waren ungleich.", {}, {"0", "2"}, 2, 6, 1, 1},
};

TEST_F(Zug, JederSchwebezustandBuchtSofortUndFuehrtBeimWeiterklickAus)
{
    for (const Schwebefall& f : Schwebezustaende) {
        SCOPED_TRACE(f.name);
        // Each row gets a fresh shared state, table and turn; the local tisch and zug hide the
        // fixture's, and the tags are copied from it.
        SetUp();
        Protokolltisch tisch;
        tisch.tags = this->tisch.tags;
        Spielzug zug(tisch);
        // All clicks but the last, so that after leere the logs hold only the deciding click.
        for (size_t i = 0; i + 1 < f.klicks.size(); ++i)
            zug.Karte_Click(f.klicks[i]);
        tisch.leere();
        zug.Karte_Click(f.klicks.back());

        EXPECT_EQ(zug.Zustand, f.zustand);
        // Warten -1 marks the wait for the continue-click; it is back to 0 once that click has
        // run.
        EXPECT_EQ(zug.Warten, -1);
        EXPECT_EQ(zug.KlickZahl, 0);
        EXPECT_EQ(H().Punkte[1], f.punkteDanach);
        EXPECT_EQ(tisch.namenAnzeige, QStringLiteral("Anna (%1)").arg(f.punkteDanach));
        EXPECT_EQ(tisch.toene, QStringList{QString::fromLatin1(f.ton)});
        EXPECT_EQ(tisch.maus, f.maus);
        EXPECT_EQ(tisch.nachricht, QString::fromUtf8(f.meldung));
        EXPECT_EQ(H().AktSpieler, 1) << "the turn passes only at the continue-click";

        // A card click while waiting does nothing.
        tisch.leere();
        // Card 5 is a picture not yet shown, yet nothing is shown while the turn waits.
        zug.Karte_Click(5);
        EXPECT_TRUE(tisch.gezeigt.isEmpty());
        EXPECT_EQ(zug.Zustand, f.zustand);

        // The continue-click books nothing more: the points were booked at the deciding click, and
        // here the cards leave, turn over and the turn passes.
        zug.schalte_um();
        EXPECT_EQ(tisch.nachricht, QString::fromUtf8(f.weiterMeldung));
        EXPECT_EQ(tisch.versteckt, f.versteckt);
        for (const QString& karte : f.versteckt)
            EXPECT_EQ(tisch.tags[karte.toInt()], QStringLiteral("genommen"));
        EXPECT_EQ(tisch.ruecken, f.umgedreht);
        EXPECT_EQ(tisch.maus.first(), QStringLiteral("Spielbereit(1)"));
        EXPECT_EQ(H().AktSpieler, f.spielerDanach);
        EXPECT_EQ(H().RestKarten, f.restKarten);
        EXPECT_EQ(H().RestJoker, f.restJoker);
        EXPECT_EQ(H().RestBonus, f.restBonus);
        EXPECT_EQ(tisch.spielendePruefungen, 1);
        EXPECT_EQ(zug.Zustand, 0);
        EXPECT_EQ(zug.Warten, 0);
        EXPECT_EQ(zug.KlickZahl, 0);

        // Ready for a first card again; a second continue-click does nothing.
        zug.schalte_um();
        EXPECT_EQ(tisch.spielendePruefungen, 1);
    }
}

// A picture card as first card: no sound and no points, only the request for the second card and
// the cursor for it.
TEST_F(Zug, ErsteBildkarteVerlangtEineZweiteUndIhrNochmaligerKlickZaehltNicht)
{
    zug.Karte_Click(2);
    EXPECT_EQ(zug.KlickZahl, 1);
    EXPECT_EQ(zug.Warten, 0);
    EXPECT_EQ(tisch.nachricht, QStringLiteral("2. Karte wählen."));
    EXPECT_EQ(tisch.maus, QStringList{QStringLiteral("Spielbereit(2)")});
    EXPECT_EQ(tisch.gezeigt, QStringList{QStringLiteral("8@2")});
    EXPECT_TRUE(tisch.toene.isEmpty());
    EXPECT_EQ(H().Punkte[1], 20);

    tisch.leere();
    // Clicking the card already turned is not a second card: it is not shown again and KlickZahl
    // stays 1.
    zug.Karte_Click(2);
    EXPECT_TRUE(tisch.gezeigt.isEmpty());
    EXPECT_EQ(zug.KlickZahl, 1);
    EXPECT_EQ(tisch.nachricht, QStringLiteral("2. Karte wählen."));
}

TEST_F(Zug, AufforderungZurZweitenKarteInJederSprache)
{
    struct Fall {
        const char* sprache;
        const char* text;
    };
    // "IT" has no text, so the message line keeps what it held before.
    for (const Fall& f : {Fall{"D", "2. Karte wählen."}, Fall{"E", "Choose second card."},
                          Fall{"S", "Elega segundo naipe."}, Fall{"F", "Sélectionnez la deuxième carte."},
                          Fall{"NL", "Selecteer de kaart 2."}, Fall{"IT", "vorher"}}) {
        H().Sprache = QString::fromLatin1(f.sprache);
        tisch.nachricht = QStringLiteral("vorher");
        // The fixture's turn lives through the loop; resetting KlickZahl makes every click a first
        // card.
        zug.KlickZahl = 0;
        zug.Karte_Click(2);
        EXPECT_EQ(tisch.nachricht, QString::fromUtf8(f.text)) << f.sprache;
    }
}

TEST_F(Zug, AndererSprachcodeBehaeltDieMeldung)
{
    H().Sprache = QStringLiteral("IT");
    zug.Meldung = QStringLiteral("alt");
    // Card 3 is the Joker; with an unknown language the stored Meldung is shown as it stands.
    zug.Karte_Click(3);
    EXPECT_EQ(tisch.nachricht, QStringLiteral("alt"));
    tisch.nachricht = QStringLiteral("vom Klick");
    // The continue-click leaves the message line unchanged here.
    zug.schalte_um();
    EXPECT_EQ(tisch.nachricht, QStringLiteral("vom Klick"));
}

TEST_F(Zug, PunkteFallenNieUnterNull)
{
    struct Fall {
        int vorher, wert, nachher;
    };
    // Points are clamped at 0: 7 - 10 gives 0, 15 - 10 gives 5.
    for (const Fall& f : {Fall{0, -10, 0}, Fall{7, -10, 0}, Fall{10, -10, 0}, Fall{15, -10, 5}, Fall{0, 5, 5},
                          Fall{3, 0, 3}, Fall{0, 10, 10}}) {
        H().Punkte[2] = f.vorher;
        const int felder = tisch.ansichtsFelder;
        zug.BerechnePunkte(2, f.wert);
        EXPECT_EQ(H().Punkte[2], f.nachher) << f.vorher << " + " << f.wert;
        // Every booking refreshes the counter line once.
        EXPECT_EQ(tisch.ansichtsFelder, felder + 1);
    }
}

TEST_F(Zug, SpielerWeiterBeginntNachDemLetztenWiederBeimErsten)
{
    struct Fall {
        int zahl, vorher, nachher;
    };
    // The turn wraps from the last player to the first; with 0 players it stays at 1, and player
    // 18 is followed by 1.
    for (const Fall& f : {Fall{3, 1, 2}, Fall{3, 2, 3}, Fall{3, 3, 1}, Fall{1, 1, 1}, Fall{0, 1, 1}, Fall{18, 18, 1}}) {
        H().SpielerZahl = f.zahl;
        H().AktSpieler = f.vorher;
        zug.SpielerWeiter();
        EXPECT_EQ(H().AktSpieler, f.nachher) << f.zahl << " players";
    }
    H().SpielerZahl = 3;
    H().AktSpieler = 3;
    H().Punkte[1] = 15;
    zug.SpielerWeiter();
    // The name plate shows the new player's name with points in brackets.
    EXPECT_EQ(tisch.namenAnzeige, QStringLiteral("Anna (15)"));
}

TEST_F(Zug, KlicksOhneLaufendesSpielWerdenUebergangen)
{
    // 0 marks a game not running, and every card click is then ignored.
    H().SpielLaeuft = 0;
    zug.Karte_Click(0);
    zug.Karte_Click(1);
    EXPECT_TRUE(tisch.gezeigt.isEmpty());
    EXPECT_EQ(zug.KlickZahl, 0);
    EXPECT_EQ(zug.Zustand, 0);
}

TEST_F(Zug, NamenlosesSpielOhneSpieler)
{
    H().SpielerZahl = 0;
    H().SpielerName[1].clear();
    H().Punkte[1] = 0;
    // Cards 0 and 2 differ, which would pass the turn, but with no players it stays at 1 and the
    // plate shows an empty name.
    zug.Karte_Click(0);
    zug.Karte_Click(2);
    zug.schalte_um();
    EXPECT_EQ(H().AktSpieler, 1);
    EXPECT_EQ(tisch.namenAnzeige, QStringLiteral(" (0)"));
}

}
