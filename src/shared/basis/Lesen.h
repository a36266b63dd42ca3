#pragma once
#include "LaufzeitFehler.h"

#include <QByteArray>
#include <QString>

class QFile;

// Opening a file to read it. Only a regular file (or a link to one) is opened: a named pipe, a
// device or a socket under a data file's name would block the reader for ever or never end.
namespace Lesen {

// Why a file could not be read, so that the player can be told.
class LeseFehler : public LaufzeitFehler {
public:
    enum class Art {
        System,      // the system refused (`nummer` is its errno; EISDIR for a folder in the file's place)
        KeineDatei,  // something else than a regular file or a folder stands there (a pipe, a device)
        ZuGross,     // larger than its kind allows: `groesse` bytes, at most `grenze`
    };
    LeseFehler(const QString& pfad, Art art, int nummer, qint64 groesse = 0, qint64 grenze = 0);
    Art art;
    int nummer;
    qint64 groesse;
    qint64 grenze;
};
// Opens the file at `pfad` read-only into `datei`; false for anything but a regular file and for a
// file that cannot be opened. Nothing waits for a writer on the other end of a pipe.
bool oeffne(QFile& datei, const QString& pfad);
// Every byte of the regular file at `pfad`; anything else is a LeseFehler. So is a data file
// larger than its kind's format allows (the kind is told by the file's name): it is damaged, and it
// is not read, for a file of gigabytes would hold up the start and take the memory with it.
QByteArray alles(const QString& pfad);
}
