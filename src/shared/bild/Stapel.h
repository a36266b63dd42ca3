#pragma once
#include "../Bildspeicher.h"
#include "Dekodierung.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// Reading and decoding picture files for the store: one file as a task, and a batch of them on a
// few threads that together hold no more memory than they may.
namespace Stapel {

// What the file system tells of a file without reading it. The status time changes with every
// change to the file and, unlike the modification time, cannot be set back by a program.
struct Dateistand {
    qint64 groesse = -1;
    qint64 geaendertNs = 0;
    qint64 statusNs = 0;
    quint64 datei = 0;  // inode: a file put in the place of another is another file
    bool operator==(const Dateistand&) const = default;
};

// The state of a regular file; none where there is none.
std::optional<Dateistand> LiesStand(const QString& pfad);

// One file to be read and decoded for the store, with what came of it. Carried out, it touches
// nothing but itself, so that it can run on any thread.
struct Auftrag {
    QString pfad;
    Bildspeicher::Zeigegroesse wie;
    Dateistand stand;                // as the file stood when it was looked at
    QByteArray pruefsummeImSpeicher; // of the store's picture of it, where the state does not suffice
    bool gelesen = false;            // false: the file cannot be read, or is larger than any picture is
    bool standReicht = false;        // the file was older than its reading: its state tells every change
    QByteArray pruefsumme;           // of its bytes, where its state does not suffice or to compare them
    bool wieImSpeicher = false;      // the same bytes as the store's picture: not decoded again
    Dekodierung::Ergebnis ergebnis;
};

// Where a file's bytes are held: in the heap, as the decoder's blocks are, or in pages of their own
// (Haldenhalt::EigeneSeiten), as threads that read files side by side hold them.
enum class Dateibytes { AusDerHalde, EigeneSeiten };

// Reads the file, and decodes it unless its bytes are those of the store's picture; its bytes are
// let go as soon as it is decoded. The heap is held meanwhile (Haldenhalt). A decoding that raises
// (short of memory) leaves the task as one whose file could not be read: no picture, no verdict.
void Fuehre(Auftrag& a, Dateibytes bytes = Dateibytes::AusDerHalde);

// Whether a batch's threads are started whatever its files come to, or only where they come to a
// few megabytes, for decoding small pictures takes less than starting threads.
enum class Faeden { Immer, NurFuerVieleBytes };

// Carries out the tasks, spread over a few threads, each taking the next file. A thread that cannot
// be started leaves its share to the others, and every thread started is joined, however this ends.
// Together the threads hold no more memory than the budget (Hoechstbelegung), but a file whose
// decoding takes more than the whole budget is decoded alone; the heap keeps what they free for the
// next file until they are done, then gives it back (Haldenhalt).
void FuehreAlle(const std::vector<Auftrag*>& auftraege, Faeden faeden);

}
