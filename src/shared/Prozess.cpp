#include "Prozess.h"

#include "Schriften.h"

#include <malloc.h>

void RichteProzessEin()
{
    // Before the first thread: a heap once made for a thread is never given back. Two heaps:
    // the main thread's and one for all helper threads.
    mallopt(M_ARENA_MAX, 2);
    LiesSchriftenVoraus();
}
