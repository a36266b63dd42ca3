#pragma once
#include <QColor>
#include <QFont>
#include <QString>

class BildTaste;
class QFrame;
class QLabel;
class QWidget;

// Building the design of the deck windows: geometry in twips.
namespace Deck {

// The accent colour of rules and headings.
inline QColor Akzent() { return QColor(0, 154, 214); }

QFont Schrift(const char* familie, double punkte, bool fett = false);

// A transparent label; an invalid colour keeps the default text colour.
QLabel* NeuesLabel(QWidget* eltern, int links, int oben, int breite, int hoehe, const QString& text,
                   const QFont& schrift, const QColor& farbe, Qt::Alignment ausrichtung);

// A 750 x 750 picture button with its pressed and normal picture files.
BildTaste* NeueTaste(QWidget* eltern, int links, int oben, const QString& gedrueckt, const QString& normal);

// A horizontal rule two pixels wide.
QFrame* NeueLinie(QWidget* eltern, int links, int oben, int rechts, const QColor& farbe);

}
