#pragma once
#include "LaufzeitFehler.h"

#include <QByteArray>
#include <QString>

// Reading a file whole. Only a regular file (or a link to one) is opened: a named pipe, a device or
// a socket under a data file's name would block the reader for ever or never end. No file is read
// past the limit of its kind.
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
// What a file is read as: a file whose kind its name tells (a data file, a sound, a font, a file
// of the shipped tree), or a picture, whatever its name.
enum class Sorte { Datei, Bild };
// Every byte of the regular file at `pfad`; anything else is a LeseFehler. So is a file larger than
// its kind allows: it is not read, for a file of gigabytes would hold up the game and take the
// memory with it; and so is a file the memory cannot hold, which fails as the system's ENOMEM.
QByteArray alles(const QString& pfad, Sorte sorte = Sorte::Datei);
// The first bytes of the regular file at `pfad`, at most `hoechstens` of them: a look at its header
// before it is read whole. Raises as alles() does, also for a file over its kind's limit.
QByteArray anfang(const QString& pfad, qint64 hoechstens, Sorte sorte = Sorte::Datei);
// Whether the regular file at `pfad` is within its kind's limit, asked of the system without a byte
// of it read: for a file handed to a reader that reads it whole without a limit of its own.
bool passt(const QString& pfad);
// Raises what alles(pfad) would raise before it reads a byte: the file missing, anything but a
// regular file in its place, one that cannot be opened, one too large. Reads nothing: for a file
// whose reason is wanted, not its bytes.
void pruefeLesbar(const QString& pfad);

// What a data file is that its reader could not read, from what the reader raised. Missing. Not to
// be opened: no permission, a folder or anything but a regular file in its place; what it holds is
// not known. Damaged: it reads but does not hold what its format says, or it is too large to be
// one; its bytes are worth keeping when a new file takes its place.
enum class Befund { Fehlt, Unoeffenbar, Beschaedigt };
Befund befund(const std::exception& fehler);
}
