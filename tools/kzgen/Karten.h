#pragma once
#include "Gruppen.h"

#include <QImage>
#include <QString>

namespace kzgen {

inline constexpr int kKarteBreite = 105;
inline constexpr int kKarteHoehe = 129;
inline constexpr int kRueckenMax = 24;

// Writes K0000.jpg (Bonus), K0001.jpg … and J01.jpg … of a group into the folder.
void schreibeGruppe(const Gruppe& g, const QString& ordner);

// Writes R0001.jpg … R<kRueckenMax>.jpg of one format class (0 XRn, 1 XRr, 2 XRr2, 3 XRr3).
void schreibeRuecken(int formatKlasse, const QString& ordner);

// One card back, for the button pictures that show backs.
QImage rueckenBild(int nummer, int formatKlasse);

// One card face of a group (nummer 0 = Bonus), used also for the title picture.
QImage kartenBild(const Gruppe& g, int nummer);
// The frame and the pale ground of card n (1..) without its picture.
QImage kartenGrund(const Gruppe& g, int nummer);

// Joker picture k (1..) of a group: one look for every Joker, which no card has, so that a child
// who cannot read the word knows it at a glance; only the figure differs.
QImage jokerBild(const Gruppe& g, int k);
// The Joker's own ground and frame, the same in every group: the Joker without its figure and word.
QImage jokerGrund();

}
