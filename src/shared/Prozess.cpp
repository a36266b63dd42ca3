#include "Prozess.h"

#include "Schriften.h"
#include "Spielordner.h"
#include "basis/AdressSanitizer.h"

#include <QCoreApplication>
#include <QTimer>
#include <mutex>
#include <utility>

// The heap is glibc's to tune only where its malloc is the one in use: AddressSanitizer brings
// its own, on which the thresholds and the trim do nothing but the huge blocks that mark the heap
// cost a decode dearly (shadow memory and quarantine for 62 MB at every hold).
#if defined(__GLIBC__) && !defined(KAZUMBO_ADRESS_SANITIZER)
#define KAZUMBO_GLIBC_HALDE
#endif

#if defined(KAZUMBO_GLIBC_HALDE)
#include <cstdint>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

#if defined(KAZUMBO_GLIBC_HALDE)
// The thresholds above which a block is given its own pages that go back to the system when it is
// freed, and above which the heap's free top goes back: as glibc sets them at first; and while a
// batch keeps what it frees, the largest block glibc lets the heap take, and a top that holds a few
// progressive photos' decoders.
constexpr int Sofort = 128 * 1024;
constexpr int GrossterBlock = 32 << 20;
constexpr int GrossteSpitze = 256 << 20;

// Whether RichteProzessEin has fixed the thresholds; the holds of the heap that live now; whether
// the heap is held (thresholds raised, its top marked), which outlasts the last hold until the
// program is next idle, and whether its giving back waits for that; and the part of the heap
// marked for huge pages while it is held.
bool Feste = false;
std::mutex HaltSperre;
int Halter = 0;
bool Gehalten = false, Aufgeschoben = false;
// How many file readings of a batch want their bytes in pages of their own now.
int Eigene = 0;
uintptr_t GrosseSeitenAb = 0, GrosseSeitenBis = 0;

constexpr uintptr_t GrosseSeite = 2 << 20;

// The system hands a process its memory a page (4 KiB) at a time, each at a fault that costs more
// than a decoder's work on it: a progressive photo's 36 MB of coefficients come to some nine
// thousand faults. Where the system can, it hands over 2 MB at once to memory marked for it. The
// heap is about to grow by the blocks decoders take: it is made to grow first (two blocks just
// below the largest it gives from its top, taken without touching them), the whole heap up to its
// new top is marked, and the blocks are given back to the heap, where the decoders' blocks find
// them, in its holes or at its top.
void MarkiereSpitze()
{
    constexpr size_t Block = GrossterBlock - (1 << 20);
    void* erster = malloc(Block);
    void* zweiter = malloc(Block);
    if (erster && zweiter) {
        // The heap (the main arena, all the program's threads keep to) lies below the break.
        const auto ende = reinterpret_cast<uintptr_t>(sbrk(0));
        const auto anfang = ende - mallinfo2().arena;
        GrosseSeitenAb = (anfang + GrosseSeite - 1) & ~(GrosseSeite - 1);
        GrosseSeitenBis = ende & ~(GrosseSeite - 1);
        if (GrosseSeitenBis > GrosseSeitenAb)
            madvise(reinterpret_cast<void*>(GrosseSeitenAb), GrosseSeitenBis - GrosseSeitenAb, MADV_HUGEPAGE);
    }
    free(zweiter);
    free(erster);
}

// What is left of the marked part once the heap is given back is marked as the rest: what stays of
// it (under blocks still in use) is not gathered into huge pages later.
void EntmarkiereSpitze()
{
    if (GrosseSeitenBis > GrosseSeitenAb)
        madvise(reinterpret_cast<void*>(GrosseSeitenAb), GrosseSeitenBis - GrosseSeitenAb, MADV_NOHUGEPAGE);
    GrosseSeitenAb = GrosseSeitenBis = 0;
}

// Under HaltSperre: above which size a block gets pages of its own, as the heap is held and the
// readings of files want it.
void SetzeSchwelle()
{
    mallopt(M_MMAP_THRESHOLD, Gehalten && Eigene == 0 ? GrossterBlock : Sofort);
}

// Under HaltSperre, once no hold lives: the thresholds go back, and all the heap holds free goes
// back to the system.
void GibHaldeZurueck()
{
    EntmarkiereSpitze();
    Gehalten = false;
    SetzeSchwelle();
    mallopt(M_TRIM_THRESHOLD, Sofort);
    malloc_trim(0);
}
#endif

void RichteDpiEin()
{
    // The windows are laid out in pixels: the style's sizes (frames, scroll bars, icons) stay those
    // of 96 DPI at a desktop's smaller text setting, as the texts' do (DesignSchrift). Above 96 DPI
    // the whole window grows by the device pixel ratio all the same.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
}

}

void RichteProzessEin()
{
#if defined(KAZUMBO_GLIBC_HALDE)
    // Before the first thread: a heap once made is never given back. One heap, so that all that the
    // threads of a batch have freed can be given back when it ends (malloc_trim gives back the free
    // top of the first heap only).
    mallopt(M_ARENA_MAX, 1);
    // Fixed, the thresholds stay where glibc sets them at first: without them every thread that has
    // decoded a progressive photo would keep some 45 MB for the rest of the run.
    mallopt(M_MMAP_THRESHOLD, Sofort);
    mallopt(M_TRIM_THRESHOLD, Sofort);
    Feste = true;
#endif
    RichteDpiEin();
    LiesSchriftenVoraus();
}

Haldenhalt::Haldenhalt()
{
#if defined(KAZUMBO_GLIBC_HALDE)
    const std::lock_guard sperre(HaltSperre);
    if (Feste && Halter++ == 0 && !Gehalten) {
        Gehalten = true;
        SetzeSchwelle();
        mallopt(M_TRIM_THRESHOLD, GrossteSpitze);
        MarkiereSpitze();
    }
#endif
}

Haldenhalt::~Haldenhalt()
{
#if defined(KAZUMBO_GLIBC_HALDE)
    const std::lock_guard sperre(HaltSperre);
    if (!Feste || --Halter > 0)
        return;
    // Decodings one after the other (a group judged on one thread, photos looked through) find
    // the heap as the last one left it; it goes back once the program has nothing more to do, at
    // the next turn of its event loop. Without one, at once.
    QCoreApplication* programm = QCoreApplication::instance();
    if (!programm) {
        GibHaldeZurueck();
        return;
    }
    if (!std::exchange(Aufgeschoben, true)) {
        QTimer::singleShot(0, programm, [] {
            const std::lock_guard sperre(HaltSperre);
            Aufgeschoben = false;
            if (Halter == 0 && Gehalten)
                GibHaldeZurueck();
        });
    }
#endif
}

Haldenhalt::EigeneSeiten::EigeneSeiten()
{
#if defined(KAZUMBO_GLIBC_HALDE)
    const std::lock_guard sperre(HaltSperre);
    if (Feste && Eigene++ == 0)
        SetzeSchwelle();
#endif
}

Haldenhalt::EigeneSeiten::~EigeneSeiten()
{
#if defined(KAZUMBO_GLIBC_HALDE)
    const std::lock_guard sperre(HaltSperre);
    if (Feste && --Eigene == 0)
        SetzeSchwelle();
#endif
}

void Haldenhalt::begrenze(long long freiHoechstens)
{
#if defined(KAZUMBO_GLIBC_HALDE)
    const std::lock_guard sperre(HaltSperre);
    if (Feste && Halter > 0 && static_cast<long long>(mallinfo2().fordblks) > freiHoechstens)
        malloc_trim(0);
#else
    (void)freiHoechstens;
#endif
}

void BetreteSpielordner(const QString& programmOrdner)
{
    QCoreApplication::setApplicationName(QStringLiteral("kazumbo-plus"));
    // Not QStandardPaths: it takes a relative XDG_DATA_HOME as it is, and without a home it gives
    // a folder at the root of the file system.
    Spielordner::betrete(programmOrdner, Spielordner::ort());
}
