#include "Prozess.h"

#include "Schriften.h"
#include "Spielordner.h"

#include <QCoreApplication>
#include <QStandardPaths>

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
    Spielordner::betrete(programmOrdner, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}
