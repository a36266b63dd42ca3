#include "Prozess.h"

#include "Schriften.h"
#include "Spielordner.h"

#include <QCoreApplication>

#include <malloc.h>

void RichteProzessEin()
{
    // Before the first thread: a heap once made for a thread is never given back. Two heaps:
    // the main thread's and one for all helper threads.
    mallopt(M_ARENA_MAX, 2);
    LiesSchriftenVoraus();
}

void BetreteSpielordner(const QString& programmOrdner)
{
    QCoreApplication::setApplicationName(QStringLiteral("kazumbo-plus"));
    // Not QStandardPaths: it takes a relative XDG_DATA_HOME as it is, and without a home it gives
    // a folder at the root of the file system.
    Spielordner::betrete(programmOrdner, Spielordner::ort());
}
