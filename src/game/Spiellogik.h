#pragma once
#include "shared/Bildspeicher.h"
#include "shared/Meldungen.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The parts of the game table that need no window: the deal, the players' order, the counter
// line and the names of the card pictures. Everything works on H().
namespace Spiel {

// The picture numbers 1..GruppenBilderzahl(Gruppe) of the group in use whose card picture lies in
// its folder, in ascending order; and the same for its Joker pictures 1..GruppenJokerzahl(Gruppe).
// A table or a description file may promise more pictures than the folder holds: only these can
// show a face. The folder is listed once and the names are compared without regard to letter
// case, as a picture is found. While a standard group's folder stands in for the group's
// (BilderErsatz, JokerErsatz), its pictures are listed instead, up to the highest number a name
// can hold.
std::vector<int> VorhandeneBilder();
std::vector<int> VorhandeneJoker();

// The unshuffled deck in Kartenstapel(1..Kartensumme): one picture per pair drawn from `bilder`
// (the pictures that exist) not used yet, then the Jokers, then the Bonus cards. Returns false when
// there are fewer pictures than the deck has pairs: the pool is then filled again once it is used
// up, so pictures repeat (two pairs of one picture) and nothing is dealt outside the pool. Without
// any picture every pair gets picture 1, which shows no face, so that the game can still be played.
bool DoSetzeKarten(const std::vector<int>& bilder);

// What a deal found out about the pictures it deals, for the one message the player is given.
struct Gabe {
    bool genug = true;  // as many pictures that can be shown as the deck has pairs
    // The group's pictures 1..GruppenBilderzahl(Gruppe) the deal left out, in ascending order: their
    // file is not in the folder, or it was drawn and cannot be shown. Any at all: the group has fewer
    // pictures that can be shown than its table or description file gives.
    std::vector<int> ausgelassen;
    // A standard group's pictures stand in for the group's picture cards, Bonus picture, Jokers.
    bool bilderErsetzt = false, bonusErsetzt = false, jokerErsetzt = false;
};

// The deck as DoSetzeKarten builds it, of faces that can be shown only. Each picture drawn is read
// as a turned card reads it, shown as `wie` says (the size of a card); one that cannot be shown (missing, empty, not a picture, cut short)
// leaves the pool and the deck is drawn again from the rest, which keeps the draw even among the
// pictures that can be shown. Where the group has no picture card, or (when the deck has Bonus
// cards) no Bonus picture, that can be shown, the first standard group that has one stands in
// (BilderErsatz, BonusErsatz; see StandardOrdner). Only when none has one does a card keep its
// back.
void SetzeZeigbareKarten(Gabe& gabe, const Bildspeicher::Zeigegroesse& wie);

// A picture file the deal left out: its name as it lies in the folder (as the game looks for it, when
// it is missing), and why it cannot be shown.
struct Ausgelassen {
    QString datei;
    Meldung::Ursache warum;
};
// The first `hoechstens` of the pictures the deal left out, each with its reason, looked for now:
// a reason is found only for a file that is named.
std::vector<Ausgelassen> ErsteAusgelassene(const Gabe& gabe, int hoechstens);

// JokerBild as ZieheJokerBild draws it. When the deck has Jokers, the picture is one that can be
// shown: a Joker picture that cannot leaves the draw, and when the group has none left, the first
// standard group that has one stands in (JokerErsatz).
void ZieheZeigbarenJoker(Gabe& gabe, const Bildspeicher::Zeigegroesse& wie);

// The folders of the standard groups that come with the game (BasisPfad & "KZKarten"), in the
// order of their names: the same whichever group table is in force, as a private or downloaded
// group replaces the standard table in memory.
QStringList StandardOrdner();

// Exactly Kartensumme exchanges of two different deck positions; a draw of two equal positions
// is drawn again without counting. `beiTausch` (tests) sees each exchange.
void DoMischeKarten(const std::function<void(int a, int b)>& beiTausch = {});

// The Joker picture of a deal, drawn from `joker` (the Joker pictures that exist); 1 without any.
int ZieheJokerBild(const std::vector<int>& joker);

// 25 attempts to exchange two players' names (equal positions count as an attempt), then every
// player's points anew at 0.
void MitSpielerMischen();

// Picture files of a card: the face of a card value (picture n, Joker, Bonus card) from the group
// in use or the standard group that stands in for it in this deal, and the back of the chosen
// number from the back folder in use.
QString KartenBildDatei(int kartenArt);
QString RueckenBildDatei();

// The counter line (" K:  15  J:  1  B:  2"); null for another language code.
QString AnsichtsFeldText(const QString& sprache, int restKarten, int restJoker, int restBonus);

// The group arrays may be shorter than Gruppe when a table could not be read: these read them
// without ever leaving the arrays.
int GruppenWert(const std::vector<int>& feld, int gruppe);
QString GruppenText(const std::vector<QString>& feld, int gruppe);

}

namespace Spiel {
// Column (0..14) and row (0..6) of card control `index` (0..104): the first n cards always form a
// block that grows to the right and downwards.
struct Platz {
    int spalte, zeile;
};
Platz KartenPlatz(int index);
}
