#pragma once
// The test seam: what tests look at and put in where the program's own code leaves them no other
// way in. Only tests include this header; the program never calls these, and its own headers do not
// offer them. The system calls of the file writer and reader have their way in beside them, in the
// file layer the generator shares (basis/Systemaufrufe.h), which cannot reach up to this header.
#include <QSize>
#include <QString>
#include <chrono>
#include <functional>
#include <thread>

// The picture store (Bildspeicher.cpp).
namespace Bildspeicher {

// How LiesVoraus starts a decoding thread: the system's way unless a test puts in its own (one
// that fails as the system does when it is short of threads, with std::system_error). An empty
// one puts back the system's.
using FadenStart = std::function<std::jthread(std::function<void()>)>;
void SetzeFadenStart(FadenStart start);

// How long after its last change a file is compared by its bytes (two seconds; tests shorten it).
// Returns the one before.
std::chrono::nanoseconds SetzeZeitRaster(std::chrono::nanoseconds raster);

// Pictures kept now.
int Anzahl();

// Sees the file and the size of each picture as the decoder gave it, before it is brought down
// further (tests only; an empty one sees nothing).
using Dekodierbeobachter = std::function<void(const QString& pfad, QSize groesse)>;
void SetzeDekodierbeobachter(Dekodierbeobachter beobachter);

// How much memory the threads that decode a batch may hold at once (tests make it smaller).
// Returns the one before.
qint64 SetzeHoechstbelegung(qint64 bytes);

// How many threads decode a batch at most: as many as the machine has processors, at most four,
// unless a test sets another number (0 puts back the machine's). Returns the one before.
unsigned SetzeFadenzahl(unsigned anzahl);

}

// The player's folder (Spielordner.cpp).
namespace Spielordner {

// Forgets the folder the launcher step entered, and the tables read from the shipped tree in their
// place, as a new start of the program finds them: a table read afterwards is repaired only after
// betrete() entered a folder again.
void VergissBetreten();

}

// The sounds (Ton.cpp).
// The sound file SpieleTon last handed to the player; empty when the last call stayed silent.
QString LetzteTonDatei();
// The sound name SpieleTon was last asked for, whether it played or not.
QString LetzterTonWunsch();
// The file the sound module's channel was last given; empty while the module is not loaded (it is
// loaded only when there is a sound server, and then in the background).
QString TonModulDatei();
// Whether SpieleTon has set about loading the sound module (or has it, or found it missing);
// whether the loading thread still runs; and forgetting the module, so that the next sound loads
// it as the first one did.
bool TonModulAngefordert();
bool TonModulLaedt();
void VergissTonModul();
