#pragma once

#include <QString>

// Sets up the process before anything else runs, the application object included: call it first
// in main().
// The program's few helper threads (reading the fonts, decoding pictures, loading the sound
// module) live briefly; each would otherwise keep a heap of its own, with what it once held
// still in memory after it ends. They share one heap beside the main thread's instead: one
// heap, not the main thread's, so that the threads decoding the faces together do not wait for
// the main thread's.
// Then the system's font configuration is read in the background (see Schriften.h).
void RichteProzessEin();

// After the application object: names the application and makes the player's data folder (e.g.
// ~/.local/share/kazumbo-plus) the current directory, made and kept up to date from the tree
// shipped with the program in `programmOrdner`. The program and the benchmark start the same way.
void BetreteSpielordner(const QString& programmOrdner);
