/*
 * Gives the folder last set through SetzeProgrammOrdner, path-cleaned, or the running program's
 * own folder while none is set.
 */
#include "Programmordner.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& Gesetzt()
{
    static QString ordner;
    return ordner;
}
}

QString ProgrammOrdner()
{
    return Gesetzt().isEmpty() ? QCoreApplication::applicationDirPath() : Gesetzt();
}

void SetzeProgrammOrdner(const QString& ordner)
{
    Gesetzt() = QDir::cleanPath(ordner);
}
