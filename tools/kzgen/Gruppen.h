#pragma once
// The picture groups the generator ships: standard groups, the private group and the sample
// downloaded group.
#include <QString>
#include <QStringList>
#include <array>
#include <span>
#include <vector>

namespace kzgen {

enum class Motiv { Emoji, Zahlen, Formen };

struct Gruppe {
    QString ordner;                   // folder name under KZKarten, PRI or DLO
    int format = 0;                   // format class 0..3
    int joker = 1;                    // number of Joker pictures J01..
    int farbton = 0;                  // the group's hue
    Motiv motiv = Motiv::Emoji;
    QStringList emoji;                // the card pictures (Motiv::Emoji)
    int bilder = 0;                   // number of card pictures K0001..
    std::array<QString, 5> titel;     // de, en, es, fr, nl
    std::array<QString, 5> inhalt;
    // Figures that fit what the group holds though no card shows them: never its Joker.
    QStringList keinJoker;
};

// The language suffixes in the order of the titles above.
inline const std::array<QString, 5> kSprachen = {QStringLiteral("de"), QStringLiteral("en"),
                                                 QStringLiteral("es"), QStringLiteral("fr"),
                                                 QStringLiteral("nl")};

const std::vector<Gruppe>& StandardGruppen();
const Gruppe& PrivatGruppe();
const Gruppe& BeispielGruppe();   // the sample under DLO

// Splits a blank-separated list of emoji.
QStringList teile(const char* utf8);

// What a card picture shows: one key for each animal or thing, so that a dog's face and a whole
// dog are both "dog". Pictures of different subjects that still look alike at a glance (a mouse's
// and a hamster's face) stand together in a row of the look-alike table. Two cards look alike
// when they show one subject or stand in one look-alike row; no group holds two cards that look
// alike, since in a pairs game for small children two different cards must never look alike.
struct ThemenZeile {
    const char* thema;
    const char* emoji;  // every emoji that shows it, blank-separated
};
std::span<const ThemenZeile> themenTabelle();
// The rows of pictures (emoji, characters, or the shapes of the drawn shapes group; blank-separated)
// that look alike.
std::span<const char* const> doppelgaengerTabelle();
// The subject of an emoji; empty when the table does not know it.
QString themaVonEmoji(const QString& emoji);
// Whether two pictures (emoji or characters) look alike: one picture, one subject or one
// look-alike row. An empty picture looks like nothing.
bool sehenGleichAus(const QString& a, const QString& b);
// The subject of card picture n (1..bilder) of a group, the drawn groups included.
QString kartenThema(const Gruppe& g, int n);
// What card n shows as a picture the look-alike table can name: its emoji, the number of a numbers
// card, or the shape of a shapes card without its colour.
QString kartenZeichen(const Gruppe& g, int n);
// Whether cards a and b of a group look alike. A drawn card's colour tells it apart at a glance
// from a card of a clearly different colour, whatever the table says of their shapes or digits.
bool kartenSehenGleichAus(const Gruppe& g, int a, int b);

// What the drawn groups draw on card n: a shape (0..11) in a colour (0..4); the hue of a number,
// on the scale of kraeftigeFarbe (0..319, the yellows left out).
int formNummer(int n);
int formFarbe(int n);
int zahlFarbton(int n);

// The figure of Joker picture k (1..) of a group: a jester's or a magician's thing that fits no
// card of the group.
QString jokerFigur(const Gruppe& g, int k);
// The figure of every group's Bonus picture.
inline const QString kBonusFigur = QStringLiteral("🎁");

}
