#pragma once

#include <QString>
#include <atomic>
#include <mutex>

// Sets up the process before anything else runs, the application object included: call it first
// in main().
// With glibc, the program keeps to one heap (malloc arena), which all its threads share. glibc
// otherwise gives a thread a heap of its own at its first allocation (a new one, or one a thread
// that has ended left behind), up to eight per processor core, and keeps every heap it has made:
// the program's few brief helper threads (reading the fonts, decoding pictures, loading the sound
// module) would leave heaps behind, holding what they once held. Large blocks (a photo's bytes, the
// coefficients of a progressive photo's decoder) and the free top of the heap go back to the system
// as soon as they are freed: glibc would otherwise raise both thresholds (up to 32 and 64 MB) after
// the first large block is freed, and keep later ones for the rest of the run.
// The windows take the sizes of 96 DPI at any desktop DPI up to 96 (Qt::AA_Use96Dpi), as the texts
// do. Then the system's font configuration is read in the background (see Schriften.h).
void RichteProzessEin();

// The heap while the threads of a batch decode pictures whose decoders take large blocks (some
// 36 MB of coefficients for a progressive photo): once asked to (halte), what they free stays in
// the heap for the next file's decoder, which the system would otherwise hand the pages anew, one
// by one; when the batch ends (this object is destroyed) it all goes back to the system. Only where
// asked: a heap that keeps what is freed grows by the pieces left between the blocks, some
// megabytes over a batch of many small photos.
class Stapelspeicher {
public:
    Stapelspeicher() = default;
    ~Stapelspeicher();
    Stapelspeicher(const Stapelspeicher&) = delete;
    Stapelspeicher& operator=(const Stapelspeicher&) = delete;
    // From any thread of the batch, as often as wanted.
    void halte();

private:
    std::once_flag m_einmal;
    std::atomic<bool> m_gehalten{false};
};

// After the application object: names the application and makes the player's data folder (e.g.
// ~/.local/share/kazumbo-plus) the current directory, made and kept up to date from the tree
// shipped with the program in `programmOrdner`. The program and the benchmark start the same way.
void BetreteSpielordner(const QString& programmOrdner);
