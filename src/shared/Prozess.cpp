#include "Prozess.h"

#include "Schriften.h"
#include "Spielordner.h"

#include <QCoreApplication>
#include <QStandardPaths>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void RichteProzessEin()
{
#if defined(__GLIBC__)
    // Before the first thread: a heap once made is never given back.
    mallopt(M_ARENA_MAX, 2);
#endif
    LiesSchriftenVoraus();
}

void BetreteSpielordner(const QString& programmOrdner)
{
    QCoreApplication::setApplicationName(QStringLiteral("kazumbo-plus"));
    Spielordner::betrete(programmOrdner, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}
