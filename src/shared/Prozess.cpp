#include "Prozess.h"

#include "Schriften.h"
#include "Spielordner.h"

#include <QCoreApplication>
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__GLIBC__)
// The thresholds above which a block is given its own pages that go back to the system when it is
// freed, and above which the heap's free top goes back: as glibc sets them at first; and while a
// batch keeps what it frees, the largest block glibc lets the heap take, and a top that holds a few
// progressive photos' decoders.
constexpr int Sofort = 128 * 1024;
constexpr int GrossterBlock = 32 << 20;
constexpr int GrossteSpitze = 256 << 20;

// Whether RichteProzessEin has fixed the thresholds; and the holds of the heap that live now.
bool Feste = false;
std::mutex HaltSperre;
int Halter = 0;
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
#if defined(__GLIBC__)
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
#if defined(__GLIBC__)
    const std::lock_guard sperre(HaltSperre);
    if (Feste && Halter++ == 0) {
        mallopt(M_MMAP_THRESHOLD, GrossterBlock);
        mallopt(M_TRIM_THRESHOLD, GrossteSpitze);
    }
#endif
}

Haldenhalt::~Haldenhalt()
{
#if defined(__GLIBC__)
    const std::lock_guard sperre(HaltSperre);
    if (Feste && --Halter == 0) {
        mallopt(M_MMAP_THRESHOLD, Sofort);
        mallopt(M_TRIM_THRESHOLD, Sofort);
        malloc_trim(0);
    }
#endif
}

void BetreteSpielordner(const QString& programmOrdner)
{
    QCoreApplication::setApplicationName(QStringLiteral("kazumbo-plus"));
    // Not QStandardPaths: it takes a relative XDG_DATA_HOME as it is, and without a home it gives
    // a folder at the root of the file system.
    Spielordner::betrete(programmOrdner, Spielordner::ort());
}
