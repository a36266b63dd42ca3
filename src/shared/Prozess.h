#pragma once

#include <QString>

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

// While one lives, on any thread, the heap keeps what is freed for the next block asked for: a
// decoder takes and frees large blocks (a progressive photo's coefficients, some 36 MB; rows,
// tables and the file's bytes), which the system would otherwise map and hand over anew, page by
// page, for each one, several times as long as the decoding itself. Counted over the process:
// the first one raises the thresholds; once the last one has ended and the program is next idle
// (the next turn of the application's event loop; without an application object, at once), they
// go back and all the heap holds free goes back to the system. Decodings one after the other thus
// share what they free. A decoding holds it, and a batch of decodings holds it from its first file
// to its last. Only where RichteProzessEin has fixed the thresholds, and where glibc's malloc is
// the one in use (not under AddressSanitizer).
class Haldenhalt {
public:
    Haldenhalt();
    ~Haldenhalt();
    Haldenhalt(const Haldenhalt&) = delete;
    Haldenhalt& operator=(const Haldenhalt&) = delete;
    // While the heap is held, gives what it holds free back to the system once that is more than
    // `freiHoechstens` bytes: blocks of many sizes (files of some 20 MB beside their decoders')
    // leave holes that the next ones do not fit, and the heap would grow by them.
    static void begrenze(long long freiHoechstens);

    // While one lives, on any thread, a large block gets pages of its own, which go back to the
    // system when it is freed, held heap or not: a batch's threads read their files (some 20 MB a
    // PNG photo) so. A file's bytes freed in the heap would leave a hole below the next thread's
    // file, and the next file, larger, would grow the heap beside it.
    class EigeneSeiten {
    public:
        EigeneSeiten();
        ~EigeneSeiten();
        EigeneSeiten(const EigeneSeiten&) = delete;
        EigeneSeiten& operator=(const EigeneSeiten&) = delete;
    };
};

// After the application object: names the application and makes the player's data folder (e.g.
// ~/.local/share/kazumbo-plus) the current directory, made and kept up to date from the tree
// shipped with the program in `programmOrdner`. The program and the benchmark start the same way.
void BetreteSpielordner(const QString& programmOrdner);
