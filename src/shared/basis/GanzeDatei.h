#pragma once
#include "LaufzeitFehler.h"

#include <QByteArray>
#include <QString>

// Every change the program makes on disk goes through here: a file written whole, a folder made,
// an entry removed or renamed, a stale temporary copy removed. Each passes one check first, the
// gate: where the process may write only in one folder (erlaubeNurIn), the entry changed lies in
// that folder and its own folder is reached from there without a symbolic link on the way; the
// entry itself is never followed (a link there is replaced, removed or renamed itself).
//
// A file is replaced only by a complete new one. The bytes go into a temporary copy beside it, a
// hidden name of the writer's own, ".kazumbo-tmp-XXXXXX-<name>", which no other file of the
// folder is taken for; the copy then takes the file's place in one rename. Until the rename every
// failure is a SchreibFehler that leaves the old file as it was, byte for byte, and no copy.
namespace GanzeDatei {

class SchreibFehler : public LaufzeitFehler {
public:
    enum class Art {
        System,          // the system refused: `nummer` is its errno
        Verweis,         // a symbolic link lies on the way below the folder that may be written in
        Ausserhalb,      // the entry lies outside the folder that may be written in
        Gesperrt,        // nothing may be written at all (see erlaubeNichts)
        NichtGesichert,  // the new file stands in the old one's place, but the system failed after
                         // the rename (`nummer`): it may not be whole on the disk
        OhneUmbenennen,  // the file system can neither rename without replacing nor make a hard link
                         // (`nummer` is link()'s errno): an entry cannot be renamed without risk
    };
    SchreibFehler(const QString& pfad, Art art, int nummer, const QString& grund);
    Art art;
    int nummer;
};

enum class Sicherung {
    Sofort,     // the file and its name are on the disk when the call returns
    Gesammelt,  // the caller brings many files onto the disk at once afterwards (sichere)
};

// Writes the file. An existing file keeps its mode, and the copy is never more open than it; a new
// file, and one written in the place of a link, is the owner's alone (0600, or the link target's
// mode). A file the player has made read-only (no write permission for anyone) stays as it is.
void schreibe(const QString& pfad, const QByteArray& inhalt, Sicherung sicherung = Sicherung::Sofort);
// Raises what schreibe(pfad, ...) would raise before it writes anything: for a step that must not
// begin where the file cannot be written after it (a file the player has made read-only).
void pruefeErsetzbar(const QString& pfad);
// Copies a file: the target is replaced only by a complete copy.
void kopiere(const QString& von, const QString& nach, Sicherung sicherung = Sicherung::Sofort);
// Brings everything written into the file system that holds `ordner` onto the disk: one call
// after many files written with Sicherung::Gesammelt.
void sichere(const QString& ordner);

// Makes the folder with the folders on its way that are missing, each for its owner alone (0700).
// Where writes are allowed in one folder only, that folder itself and the folders on the way to it
// may be made, and below it the gate holds. A folder that is there already, though it was made a
// moment ago by another instance of the program, is no failure; anything else in its place is.
void legeOrdnerAn(const QString& pfad);
void legeOrdnerAn(const QByteArray& pfad);  // the bytes of the path as they are
// Removes the entry itself: a file, or a symbolic link (never its target). One that is gone
// already is no failure.
void entferne(const QString& pfad);
// Gives the entry `von` itself (a file, or a symbolic link: never its target) the name `nach`.
// An entry at `nach` is never replaced: that fails with EEXIST, and both stay as they were; so does
// it on a file system that offers no way to rename without replacing (OhneUmbenennen), and where
// the hard link that takes the rename's place is refused for the entry alone (the system's EPERM,
// as protected hard links refuse a file of another owner). Both names
// pass the gate. The new name reaches the disk with the folder's next write (schreibe).
void benenneUm(const QString& von, const QString& nach);

// Where the program may change anything, for the whole process. By default anywhere.
void erlaubeUeberall();
// Only in `ordner` (the bytes of its path as they are), whatever name reaches it: its own, the
// one its links resolve to, or the process's link to its current directory while that is it.
void erlaubeNurIn(const QString& ordner);
void erlaubeNurIn(const QByteArray& ordner);
// Nothing at all: every change fails with `grund`.
void erlaubeNichts(const QString& grund);

// The file that `name` is a temporary copy of, when it is one of this writer's; else empty.
QString kopieVon(const QString& name);
// Removes the temporary copy `pfad` left behind by a writer that ended before its rename: only a
// name of the writer's own form, a regular file, which the gate lets change. A copy a writer is
// still working on (another instance of the program) stays, and so does every copy where the file
// system cannot lock it. True when removed.
bool entferneVerwaisteKopie(const QString& pfad);

// Writes the file as schreibe() does in the place of the damaged file `pfad`, whose bytes stay
// beside it: as "<name>.damaged", or "<name>.damaged-2" and on where that is taken, never over an
// earlier one. The damaged file gets that name as a second one (a hard link) before the new file
// takes its own, so that the name holds the old file or the new one at every instant, also when
// the process is killed; a write that fails before the new file has taken the name removes the
// second name again and leaves the folder as it was. Where a save killed between the two has left
// the damaged file (a regular file) with such a second name already, the new file only takes the
// name, and the bytes get no further one. Where the file cannot be linked (a file system without
// hard links) it is renamed first (benenneUm), and a write that fails then leaves it under that
// name alone. Either way the new file has the damaged file's mode, as schreibe() keeps a file's
// mode. A file schreibe() would not replace (one the player has made read-only) stays, and raises
// as schreibe() would; so does every file on a file system that can neither link it nor rename
// without replacing.
void ersetzeBeschaedigte(const QString& pfad, const QByteArray& inhalt);
// The name ersetzeBeschaedigte() would keep the file under now: the one of those names it has
// already, else the first that nothing has.
QString beiseiteName(const QString& pfad);

}
