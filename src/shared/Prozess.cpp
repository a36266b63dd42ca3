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
