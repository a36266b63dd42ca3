/*
 * Runs one turn of the pairs game on a TischAnzeige, with the game data in H(). Karte_Click turns
 * a first and then a second card, and the check methods book the points. They then hand over to
 * schwebe, which sets Warten to -1 and stores a pending Zustand. While Warten is -1 every click on
 * a card is ignored, until schalte_um calls auf_Weiterklick_warten. That method removes or turns
 * back the cards, passes the turn when needed and sets Warten back to 0. KlickZahl, Zustand,
 * Warten and Meldung are the only state kept between calls.
 */
#include "Spielzug.h"

#include "Spiellogik.h"
#include "shared/Haupt.h"
#include "shared/Sprachtext.h"

#include <algorithm>

namespace {
// Grows H().Punkte to 19 slots filled with 0 and clamps the player into 0..18, so every index
// finds a slot. For example, player 25 books on slot 18 and player -3 on slot 0.
int& PunkteVon(int spieler)
{
    Haupt& h = H();
    if (h.Punkte.size() < 19)
        h.Punkte.resize(19, 0);
    return h.Punkte[static_cast<size_t>(std::clamp(spieler, 0, 18))];
}
}

// A null text from NachSprache stands for a language code it does not know.
void Spielzug::setzeMeldung(const QString& text)
{
    // Another language code keeps the message that was there.
    if (!text.isNull())
        Meldung = text;
}

// Points are booked before the name line is written, so that the line already shows the new score.
// Zustand is set last; with Warten at -1, no card can be clicked until the continue-click.
void Spielzug::schwebe(std::uint8_t zustand, int punkte, const QString& meldung, const char* ton)
{
    Haupt& h = H();
    BerechnePunkte(h.AktSpieler, punkte);
    Schreib_Namen_und_Punkte();
    setzeMeldung(meldung);
    KlickZahl = 0;
    m_tisch.SpieleZugTon(QString::fromLatin1(ton));
    Warten = -1;
    Zustand = zustand;
}

// Ignored while no game runs or while a pending state waits. Any KlickZahl other than 1 (0 after a
// finished try, or 2) makes this click the first card. A second click on the first card's own
// index changes nothing.
void Spielzug::Karte_Click(int Index)
{
    Haupt& h = H();
    if (h.SpielLaeuft == 0 || Warten == -1)
        return;
    if (KlickZahl != 1) {
        KlickZahl = 1;
        Karte1Index = static_cast<std::uint8_t>(Index);
    } else {
        if (Index == Karte1Index)
            return;  // the first card clicked again
        KlickZahl = 2;
    }
    if (KlickZahl == 1) {
        // dieKarte puts the card's value into H().KartenWert, which is copied at once because the
        // next dieKarte overwrites it.
        m_tisch.dieKarte(Index);
        h.Karte1Wert = h.KartenWert;
        h.Karte1Lage = Index;
        m_tisch.DoZeigeEinzelKarte(h.Karte1Wert, h.Karte1Lage);
        überprüfe_Karte_1();
    } else {
        m_tisch.dieKarte(Index);
        h.Karte2Wert = h.KartenWert;
        h.Karte2Lage = Index;
        m_tisch.DoZeigeEinzelKarte(h.Karte2Wert, h.Karte2Lage);
        überprüfe_Karte_2();
    }
    // Meldung is shown after the second card, and also after a first card that was a Joker or
    // Bonus, because schwebe has then reset KlickZahl to 0. After an ordinary first card,
    // überprüfe_Karte_1 has already shown its prompt.
    if (KlickZahl != 1)
        m_tisch.ZeigeNachricht(Meldung);
}

void Spielzug::überprüfe_Karte_1()
{
    Haupt& h = H();
    // A Joker or Bonus ends the try at once. Only an ordinary card waits for a second one, and
    // KlickZahl then stays 1.
    if (h.Karte1Wert == KartenArt::Joker) {
        m_tisch.Maus_Joker();
        schwebe(ErsteJoker, h.PunkteJoker,
                NachSprache(h.Sprache, {"Diese Karte ist ein Joker.  Neuer Spieler.",
                                        "It is a Joker. Next player's turn.", "Es un Joker.  Otro jugador.",
                                        "Il est un Joker. Un autre joueur.", "Deze kaart is een joker. Nieuwe speler."}),
                "Joker");
    } else if (h.Karte1Wert == KartenArt::Bonus) {
        m_tisch.Maus_bonus();
        schwebe(ErsteBonus, h.PunkteBonus,
                NachSprache(h.Sprache, {"Die erste Karte ist ein Bonus.  Spieler macht weiter.",
                                        "First card is a Bonus. Player continues.", "Es un Bonus. Jugador continua.",
                                        "La première carte est un bonus. Le joueur continue.",
                                        "De eerste kaart is een bonus. Speler gaat door."}),
                "APPLAUS1");
    } else {
        const QString aufforderung =
            NachSprache(h.Sprache, {"2. Karte wählen.", "Choose second card.", "Elega segundo naipe.",
                                    "Sélectionnez la deuxième carte.", "Selecteer de kaart 2."});
        if (!aufforderung.isNull())
            m_tisch.ZeigeNachricht(aufforderung);
        m_tisch.Maus_Spielbereit(2);
    }
}

void Spielzug::überprüfe_Karte_2()
{
    Haupt& h = H();
    m_tisch.Maus_WeiterKlick();
    // Joker and Bonus are tested before the comparison, so two Jokers or two Bonus cards never
    // count as a pair.
    if (h.Karte2Wert == KartenArt::Joker) {
        m_tisch.Maus_Joker();
        schwebe(ZweiteJoker, h.PunkteJoker,
                NachSprache(h.Sprache, {"Die zweite Karte ist ein Joker.  Neuer Spieler.",
                                        "The second is a Joker. New player!", "Es un Joker. Otro jugador!",
                                        "La deuxième carte est un joker. Nouveau joueur !",
                                        "De tweede kaart is een joker. Nieuwe speler."}),
                "Joker");
    } else if (h.Karte2Wert == KartenArt::Bonus) {
        m_tisch.Maus_bonus();
        schwebe(ZweiteBonus, h.PunkteBonus,
                NachSprache(h.Sprache, {"Die zweite Karte ist ein Bonus.  Spieler macht weiter.",
                                        "Second card a Bonus. Player continues.", "Es un Bonus. Jugador continua",
                                        "La deuxième carte est un Bonus. Le joueur continue.",
                                        "De tweede kaart is een bonus. Speler gaat door."}),
                "APPLAUS1");
    } else {
        überprüfe_auf_gleiche_Karten();
    }
}

void Spielzug::überprüfe_auf_gleiche_Karten()
{
    Haupt& h = H();
    m_tisch.Maus_WeiterKlick();
    // Equal card values make a pair; their positions play no part here.
    if (h.Karte1Wert == h.Karte2Wert) {
        schwebe(Paar, h.PunktePaar,
                NachSprache(h.Sprache, {"Die Karten sind gleich.", "Pairs.", "Igual. Pareja.",
                                        "Les cartes sont les mêmes.", "De kaarten zijn hetzelfde."}),
                "APPLAUS2");
    } else {
        schwebe(Ungleich, h.PunkteUngleich,
                NachSprache(h.Sprache, {"Ungleiche Karten.", "Different cards.", "Dispar!", "Cartes inégales.",
                                        "Ongelijke kaarten."}),
                "Ungleich");
    }
}

// The score can fall but never below 0; for example, 3 points plus a Wert of -5 leave 0. The
// counter line is redrawn after every booking.
void Spielzug::BerechnePunkte(int Spieler, int Wert)
{
    int& punkte = PunkteVon(Spieler);
    punkte += Wert;
    if (punkte < 0)
        punkte = 0;
    m_tisch.ZeigeAnsichtsFeld();
}

// Players are numbered from 1 to SpielerZahl. For example, with three players, player 3 is
// followed by player 1.
void Spielzug::SpielerWeiter()
{
    Haupt& h = H();
    h.AktSpieler += 1;
    if (h.AktSpieler > h.SpielerZahl)
        h.AktSpieler = 1;
    Schreib_Namen_und_Punkte();
}

void Spielzug::Schreib_Namen_und_Punkte()
{
    const Haupt& h = H();
    // An AktSpieler outside SpielerName gives an empty name, and the line then shows only "
    // (points)".
    const QString name = h.AktSpieler >= 0 && h.AktSpieler < static_cast<int>(h.SpielerName.size())
                             ? h.SpielerName[h.AktSpieler]
                             : QString();
    m_tisch.ZeigeNamenAnzeige(name + QStringLiteral(" (") + QString::number(PunkteVon(h.AktSpieler)) +
                              QStringLiteral(")"));
}

// Acts only while a pending state waits; at any other time the continue-click does nothing.
void Spielzug::schalte_um()
{
    if (Warten != 0)
        auf_Weiterklick_warten();
}

// The tag Genommen marks the position as taken once the card is hidden.
void Spielzug::nimmWeg(int lage)
{
    m_tisch.VersteckeKarte(lage);
    m_tisch.SetzeKartenTag(lage, QString::fromLatin1(KartenArt::Genommen));
}

void Spielzug::auf_Weiterklick_warten()
{
    Haupt& h = H();
    m_tisch.Maus_Spielbereit(1);
    auto meldung = [&](const FuenfTexte& texte) {
        const QString text = NachSprache(h.Sprache, texte);
        if (!text.isNull())
            m_tisch.ZeigeNachricht(text);
    };
    // Joker states pass the turn, while Bonus states keep the same player. A Joker or Bonus drawn
    // as the second card is removed, and only the first card is turned back. A Paar removes both
    // cards, with RestKarten falling by 2. Ungleich turns both back and passes the turn.
    switch (Zustand) {
    case ErsteJoker:
        meldung({"Erste Karte: Joker.  Neuer Spieler!", "First card is a Joker: Next player!",
                 "Primero naipe: Joker: Otro jugador!", "Première carte: Joker. Nouveau joueur !",
                 "Eerste kaart: Joker. Nieuwe speler!"});
        SpielerWeiter();
        nimmWeg(h.Karte1Lage);
        h.RestJoker -= 1;
        h.RestKarten -= 1;
        break;
    case ErsteBonus:
        meldung({"Erste Karte: Bonus.  Gleicher Spieler. Neue 1. Karte.",
                 "First card is Bonus: Player continues with new 1st card.",
                 "Primero naipe: Bonus: Jugador continua, con nueva naipe primero.",
                 "Première carte: Bonus Le même joueur. Nouvelle 1ère carte !",
                 "Eerste kaart: bonus. Dezelfde speler. Nieuwe 1e kaart!"});
        nimmWeg(h.Karte1Lage);
        h.RestBonus -= 1;
        h.RestKarten -= 1;
        break;
    case ZweiteJoker:
        meldung({"Zweite Karte: Joker.   Neuer Spieler.", "Second card is a Joker: Next player!",
                 "Segunda naipe: Joker. Otro jugador!", "Deuxième carte: Joker. Nouveau joueur !",
                 "Tweede kaart: Joker, nieuwe speler!"});
        SpielerWeiter();
        nimmWeg(h.Karte2Lage);
        h.RestJoker -= 1;
        h.RestKarten -= 1;
        Karte_wieder_herumdrehen(1);
        break;
    case ZweiteBonus:
        meldung({"Zweite Karte: Bonus.  Gleicher Spieler. Neue 1. Karte.",
                 " Second card Bonus. Player continues. New 1st card.",
                 " Naipe segundo: Bonus. Jugador continua. Con naipe uno.",
                 "Deuxième carte: bonus. Le même joueur. Nouvelle 1ère carte !",
                 "Tweede kaart: bonus. Dezelfde speler. Nieuwe 1e kaart."});
        nimmWeg(h.Karte2Lage);
        h.RestBonus -= 1;
        h.RestKarten -= 1;
        Karte_wieder_herumdrehen(1);
        break;
    case Paar:
        meldung({"Die Karten waren gleich.", "Got a Pair.", "Pareja!", "Les cartes étaient les mêmes !",
                 "De kaarten waren hetzelfde!"});
        m_tisch.VersteckeKarte(h.Karte1Lage);
        m_tisch.VersteckeKarte(h.Karte2Lage);
        m_tisch.SetzeKartenTag(h.Karte1Lage, QString::fromLatin1(KartenArt::Genommen));
        m_tisch.SetzeKartenTag(h.Karte2Lage, QString::fromLatin1(KartenArt::Genommen));
        h.RestKarten -= 2;
        break;
    case Ungleich:
        meldung({"Die Karten waren ungleich.", "Cards are different!", "Naipes distintos!",
                 "Les cartes étaient inégales !", "De kaarten waren ongelijk!"});
        SpielerWeiter();
        Karte_wieder_herumdrehen(2);
        break;
    // Without a pending state nothing is reset, and Warten keeps its value.
    default:
        return;
    }
    // The try is cleared before the game's end is checked, and Warten = 0 comes last, which lets
    // cards be clicked again.
    KlickZahl = 0;
    Zustand = 0;
    m_tisch.überprüfe_Spielende();
    m_tisch.ZeigeAnsichtsFeld();
    Warten = 0;
}

void Spielzug::Karte_wieder_herumdrehen(int Wert)
{
    // Wert 1 turns back only the first card and Wert 2 both; any other value only resets the
    // pointer and clears Meldung.
    const Haupt& h = H();
    m_tisch.Maus_Spielbereit(1);
    if (Wert == 1) {
        m_tisch.LegeRücken(h.Karte1Lage);
    } else if (Wert == 2) {
        m_tisch.LegeRücken(h.Karte1Lage);
        m_tisch.LegeRücken(h.Karte2Lage);
    }
    Meldung = QString();
}
