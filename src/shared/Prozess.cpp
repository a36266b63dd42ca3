#include "Prozess.h"

#include "Schriften.h"
#include "Spielordner.h"

#include <QCoreApplication>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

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
    // Before the first thread: a heap once made is never given back.
    mallopt(M_ARENA_MAX, 2);
    // Large blocks (a photo's bytes, the coefficients a progressive photo's decoder holds, some
    // 36 MB) go back to the system as soon as they are freed, and so does the free top of a heap.
    // glibc would otherwise raise both thresholds (up to 32 and 64 MB) after the first such block
    // is freed, and keep later ones in the heap that decoded them for the rest of the run: some
    // 45 MB for every thread that has decoded a progressive photo.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    RichteDpiEin();
    LiesSchriftenVoraus();
}

void BetreteSpielordner(const QString& programmOrdner)
{
    QCoreApplication::setApplicationName(QStringLiteral("kazumbo-plus"));
    // Not QStandardPaths: it takes a relative XDG_DATA_HOME as it is, and without a home it gives
    // a folder at the root of the file system.
    Spielordner::betrete(programmOrdner, Spielordner::ort());
}
