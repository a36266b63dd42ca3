#include "Prozess.h"

#include "Schriften.h"

#include <malloc.h>

void RichteProzessEin()
{
    // Before the first thread: a heap once made for a thread is never given back.
    mallopt(M_ARENA_MAX, 1);
    LiesSchriftenVoraus();
}
