#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

// The game's own fonts. Every text of the windows and of the generator's pictures is drawn in
// them and in no font of the machine, so that a text takes the same room and the same pixels
// wherever the game runs: a font the system substitutes for a family name differs from machine to
// machine in width, height and line breaks.
// They are faces of the Liberation fonts 2 (Debian's fonts-liberation2), under the SIL Open Font
// License 1.1, which reserves the name "Liberation" for the unchanged fonts. The generator copies
// them at build time with a family name of their own in their name tables and nothing else changed;
// they lie in the folder Ordner of the design folder, beside the licence text, and are installed
// with it.
namespace Schrift {

inline constexpr const char* Sans = "Kazumbo Sans";
inline constexpr const char* Serif = "Kazumbo Serif";
inline constexpr const char* Ordner = "Schriften";  // in the design folder
inline constexpr const char* Lizenz = "OFL.txt";    // the licence text beside the faces

// Who draws with a face: the windows, the generator's pictures, or both.
enum Verwendung { Fenster = 1, Bilder = 2 };

struct Schnitt {
    const char* datei;         // the face's file in the folder
    const char* familie;       // Sans or Serif
    const char* stil;          // the face's style name, as its name table gives it
    const char* quelle;        // the Liberation file it is copied from
    const char* quellFamilie;  // that file's family name
    int verwendung;            // Verwendung, or both
};

inline constexpr Schnitt Schnitte[] = {
    {"KazumboSans-Regular.ttf", Sans, "Regular", "LiberationSans-Regular.ttf", "Liberation Sans", Fenster | Bilder},
    {"KazumboSans-Bold.ttf", Sans, "Bold", "LiberationSans-Bold.ttf", "Liberation Sans", Fenster | Bilder},
    {"KazumboSerif-Bold.ttf", Serif, "Bold", "LiberationSerif-Bold.ttf", "Liberation Serif", Bilder},
    {"KazumboSerif-BoldItalic.ttf", Serif, "Bold Italic", "LiberationSerif-BoldItalic.ttf", "Liberation Serif", Fenster},
};

// Adds the faces of one use from the folder to the application's fonts (the application object
// must exist). A face counts as added only when its file holds the family it is listed with.
// Returns the file names of the faces that could not be added; empty when all were.
QStringList Registriere(const QString& ordner, Verwendung verwendung);

// A font of one of the families (Sans or Serif), drawn with light hinting and greyscale
// antialiasing whatever the desktop's font settings say, so that a text takes the same pixels on
// every machine.
QFont Eigene(const char* familie);

}
