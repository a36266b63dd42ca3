#pragma once
#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// The one factory of text labels: a plain-text label placed in twips, on a transparent background
// unless it has one of its own. Callers name only what differs, e.g. {.punkte = 12, .fett = true}.
struct EtikettArt {
    double punkte = 8.25;
    bool fett = false;
    Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignTop;
    QColor farbe{};                                // invalid: the default text colour
    const char* familie = "Arial";                 // Liberation fonts stand in for the Windows ones
    bool umbrechen = true;                         // word wrap
    QColor hinten{};                               // invalid: transparent; otherwise a filled background
    bool rahmen = false;                           // a single dark line around the label
};

// A font of the designs by family name, point size and weight. Its texts are set as the designs'
// platform set them: each character at its own advance, without kerning or ligatures.
QFont DesignSchrift(const char* familie, double punkte, bool fett = false);

QLabel* NeuesEtikett(QWidget* eltern, int links, int oben, int breite, int hoehe, const QString& text,
                     const EtikettArt& art = {});

// A text as the designs' labels showed it: their platform broke a label's line at a carriage
// return, which Qt's labels do not; they break it at a line feed.
QString MitZeilenbruechen(QString text);

// Gives a label built elsewhere, such as a picture label that carries a text, the look of the
// factory's labels; its place and text stay.
void GestalteEtikett(QLabel* label, const EtikettArt& art);
