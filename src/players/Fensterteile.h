#pragma once
#include <QColor>
#include <QString>
#include <array>

class BildLabel;
class QLabel;
class QWidget;

// Small building blocks shared by the names window and the score list.


// A word-wrapped plain-text Arial label placed in twips, with its size, weight, alignment and
// text colour (an invalid colour keeps the default).
QLabel* Etikett(QWidget* eltern, int links, int oben, int breite, int hoehe, double punkte, bool fett,
                Qt::Alignment ausrichtung, const QColor& farbe = QColor());

// Shows a picture of the designs (one of the Design:: names) and remembers which one it is.
void ZeigeDesignBild(BildLabel* ziel, const char* name);
// The design picture last shown through ZeigeDesignBild (empty when none).
QString DesignBildName(const BildLabel* ziel);
