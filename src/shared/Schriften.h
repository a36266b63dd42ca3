#pragma once
#include <QString>
#include <QStringList>

// Reads the system's font configuration in the background, so that it is ready when the fonts are
// made ready: reading it takes a few milliseconds that the program otherwise spends before its
// first picture, and it can be read while the program connects to the window system. Call once at
// the very start, before the application object; returns at once. RichteSchriftenEin waits for it.
void LiesSchriftenVoraus();

// Makes the game's own fonts (Schriftschnitte.h) ready for the windows, from their folder in the
// program's design folder (Design::Pfad), and the application's font one of them; after the
// application object and the program's folder, before the first window. The windows draw in no
// other font: when a face cannot be made ready, the player is told which file and where (the
// message below, through Dienste().meldung and on the error output), and the result is false; the
// program then ends without a window of its own.
[[nodiscard]] bool RichteSchriftenEin();

// The message of faces that cannot be made ready, in the five languages: the files `fehlen`,
// and the folders they were looked for in.
QString SchriftFehltText(const QStringList& fehlen, const QStringList& orte);
