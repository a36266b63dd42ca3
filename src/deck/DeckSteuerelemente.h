#pragma once
#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// Building the design of the deck windows: geometry in twips.
namespace Deck {

QFont Schrift(const char* familie, double punkte, bool fett = false);

// A transparent label; an invalid colour keeps the default text colour.
QLabel* NeuesLabel(QWidget* eltern, int links, int oben, int breite, int hoehe, const QString& text,
                   const QFont& schrift, const QColor& farbe, Qt::Alignment ausrichtung);

}
