/*
 * Holds the program's single shared state, built on the first call of H().
 */
#include "Haupt.h"

Haupt& H()
{
    static Haupt zustand;
    return zustand;
}
