#pragma once
#include "LaufzeitFehler.h"

#include <QByteArray>
#include <QString>

// Writing a file so that it is replaced only by a complete new one. The bytes go into a temporary
// copy beside the file, "<name>.kazumbo-XXXXXX", which then takes the file's place in one rename.
// The rename replaces whatever entry stands at the file's place: a symbolic link there is
// replaced itself, and its target is never written. Every failure is a SchreibFehler and leaves
// the old file as it was, byte for byte.
namespace GanzeDatei {

class SchreibFehler : public LaufzeitFehler {
public:
    enum class Art {
        System,    // the system refused: `nummer` is its errno
        Verweis,   // a symbolic link lies on the way below the folder that may be written in
        Gesperrt,  // nothing may be written at all (see erlaubeNichts)
    };
    SchreibFehler(const QString& pfad, Art art, int nummer, const QString& grund);
    Art art;
    int nummer;
};

enum class Sicherung {
    Sofort,     // the file is on the disk when the call returns
    Gesammelt,  // the caller brings many files onto the disk at once afterwards (sichere)
};

void schreibe(const QString& pfad, const QByteArray& inhalt, Sicherung sicherung = Sicherung::Sofort);
// Copies a file: the target is replaced only by a complete copy.
void kopiere(const QString& von, const QString& nach, Sicherung sicherung = Sicherung::Sofort);
// Brings everything written into the file system that holds `ordner` onto the disk: one call
// after many files written with Sicherung::Gesammelt.
void sichere(const QString& ordner);

// Where the program may write, for the whole process. By default anywhere.
void erlaubeUeberall();
// Only below `ordner`, and each file only where it lies there: a file whose folder is reached
// through a symbolic link below `ordner` is not written.
void erlaubeNurIn(const QString& ordner);
// Nothing at all: every write fails with `grund`.
void erlaubeNichts(const QString& grund);

// The file that `name` is a temporary copy of, when it is one of this writer's; else empty.
QString kopieVon(const QString& name);
// Removes the temporary copy `pfad` left behind by a writer that ended before its rename. A copy
// a writer is still working on (another instance of the program) stays. True when removed.
bool entferneVerwaisteKopie(const QString& pfad);

}
