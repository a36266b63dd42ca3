#pragma once
#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// The families the windows' texts are drawn in, all of the game's own fonts (Schriftschnitte.h).
enum class Schriftfamilie {
    Sans,         // Kazumbo Sans, regular and bold
    SchmaleSans,  // Kazumbo Sans drawn narrower, for texts with little room
    Serif,        // Kazumbo Serif, bold italic: the name fields
};

// The one factory of text labels: a plain-text label placed in twips, on a transparent background
// unless it has one of its own. Callers name only what differs, e.g. {.punkte = 12, .fett = true}.
struct EtikettArt {
    double punkte = 8.25;
    bool fett = false;
    Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignTop;
    QColor farbe{};                                // invalid: the default text colour
    Schriftfamilie familie = Schriftfamilie::Sans;
    bool umbrechen = true;                         // word wrap
    QColor hinten{};                               // invalid: transparent; otherwise a filled background
    bool rahmen = false;                           // a single dark line around the label
};

// A font of the windows by family, size in the design's points and weight, drawn at the size the
// points have at 96 DPI whatever the desktop's DPI. Its texts are set character by character, each
// at its own advance, without kerning or ligatures, and drawn with the same hinting and
// antialiasing on every machine: the windows are laid out for exactly those widths, line breaks
// and pixels.
QFont DesignSchrift(Schriftfamilie familie, double punkte, bool fett = false);

QLabel* NeuesEtikett(QWidget* eltern, int links, int oben, int breite, int hoehe, const QString& text,
                     const EtikettArt& art = {});

// A text of the game's files with its line breaks as a label shows them: the files mark a break
// with a carriage return, Qt's labels break a line at a line feed.
QString MitZeilenbruechen(QString text);

// Gives a label built elsewhere, such as a picture label that carries a text, the look of the
// factory's labels; its place and text stay.
void GestalteEtikett(QLabel* label, const EtikettArt& art);
