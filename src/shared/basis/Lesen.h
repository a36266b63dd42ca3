#pragma once
#include <QByteArray>
#include <QString>

class QFile;

// Opening a file to read it. Only a regular file (or a link to one) is opened: a named pipe, a
// device or a socket under a data file's name would block the reader for ever or never end.
namespace Lesen {
// Opens the file at `pfad` read-only into `datei`; false for anything but a regular file and for a
// file that cannot be opened. Nothing waits for a writer on the other end of a pipe.
bool oeffne(QFile& datei, const QString& pfad);
// Every byte of the regular file at `pfad`; anything else is a LaufzeitFehler. So is a data file
// larger than its kind's format allows (the kind is told by the file's name): it is damaged, and it
// is not read, for a file of gigabytes would hold up the start and take the memory with it.
QByteArray alles(const QString& pfad);
}
