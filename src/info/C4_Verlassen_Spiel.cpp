/*
 * Builds the yes/no question asked before a running game is left, with the caption Spielende.
 */
#include "C4_Verlassen_Spiel.h"

C4_Verlassen_Spiel::C4_Verlassen_Spiel(QWidget* eltern)
    : JaNeinFrage(eltern, 4740, 2895, QStringLiteral("Spielende"), true)
{
}
