#pragma once

#include <QString>

// Sets up the process before anything else runs, the application object included: call it first
// in main().
// With glibc, the program keeps to two heaps (malloc arenas), which all its threads share. glibc
// otherwise gives a thread a heap of its own at its first allocation (a new one, or one a thread
// that has ended left behind), up to eight per processor core, and keeps every heap it has made:
// the program's few brief helper threads (reading the fonts, decoding pictures, loading the sound
// module) would leave heaps behind, holding what they once held.
// The windows take the sizes of 96 DPI at any desktop DPI up to 96 (Qt::AA_Use96Dpi), as the texts
// do. Then the system's font configuration is read in the background (see Schriften.h).
void RichteProzessEin();

// After the application object: names the application and makes the player's data folder (e.g.
// ~/.local/share/kazumbo-plus) the current directory, made and kept up to date from the tree
// shipped with the program in `programmOrdner`. The program and the benchmark start the same way.
void BetreteSpielordner(const QString& programmOrdner);
