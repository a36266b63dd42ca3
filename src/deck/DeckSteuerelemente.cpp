/*
 * Builds fonts and positioned labels for the deck windows, turning twip geometry into widget
 * rectangles through twRect.
 */
#include "DeckSteuerelemente.h"

#include "shared/Twips.h"

#include <QLabel>

namespace Deck {

QFont Schrift(const char* familie, double punkte, bool fett)
{
    QFont schrift(QString::fromLatin1(familie));
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    return schrift;
}

QLabel* NeuesLabel(QWidget* eltern, int links, int oben, int breite, int hoehe, const QString& text,
                   const QFont& schrift, const QColor& farbe, Qt::Alignment ausrichtung)
{
    auto* label = new QLabel(text, eltern);
    label->setGeometry(twRect(links, oben, breite, hoehe));
    label->setFont(schrift);
    label->setAlignment(ausrichtung);
    // A default QColor is invalid, so callers pass QColor() to keep the palette's text colour;
    // only WindowText is ever changed.
    if (farbe.isValid()) {
        QPalette farben = label->palette();
        farben.setColor(QPalette::WindowText, farbe);
        label->setPalette(farben);
    }
    return label;
}

}
