#pragma once

// Sets up the process before anything else runs, the application object included: call it first
// in main().
// The program's few helper threads (reading the fonts, decoding pictures, loading the sound
// module) live briefly; each would otherwise keep a heap of its own, with what it once held
// still in memory after it ends. They share the main heap instead.
// Then the system's font configuration is read in the background (see Schriften.h).
void RichteProzessEin();
