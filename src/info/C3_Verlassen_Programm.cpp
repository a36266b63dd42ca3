/*
 * Passes JaNeinFrage a size of 5055 by 3015, the string Programmende and false, and adds nothing
 * else.
 */
#include "C3_Verlassen_Programm.h"

C3_Verlassen_Programm::C3_Verlassen_Programm(QWidget* eltern)
    : JaNeinFrage(eltern, 5055, 3015, QStringLiteral("Programmende"), false)
{
}
