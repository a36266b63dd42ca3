#pragma once
#include <QColor>
#include <QString>
#include <array>

class BildLabel;
class QLabel;
class QWidget;

// Small building blocks shared by the names window and the score list.

// The position of a language code among "D", "E", "S", "F", "NL"; -1 for any other code (the
// design texts stay then).
int SprachNummer(const QString& sprache);

// One text in the five languages, in the order above; UTF-8.
using Sprachtext = std::array<const char*, 5>;
QString Text(const Sprachtext& texte, int sprachNummer);

// A label placed in twips, with its font (family, points, bold, italic) and alignment.
QLabel* Etikett(QWidget* eltern, int links, int oben, int breite, int hoehe, const QString& familie,
                double punkte, bool fett, Qt::Alignment ausrichtung);
void SetzeTextfarbe(QLabel* etikett, const QColor& farbe);

// Shows a picture of the designs (one of the Design:: names) and remembers which one it is.
void ZeigeDesignBild(BildLabel* ziel, const char* name);
// The design picture last shown through ZeigeDesignBild (empty when none).
QString DesignBildName(const BildLabel* ziel);
