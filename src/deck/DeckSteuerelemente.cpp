#include "DeckSteuerelemente.h"

#include "shared/BildTaste.h"
#include "shared/Twips.h"

#include <QFrame>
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
    if (farbe.isValid()) {
        QPalette farben = label->palette();
        farben.setColor(QPalette::WindowText, farbe);
        label->setPalette(farben);
    }
    return label;
}

BildTaste* NeueTaste(QWidget* eltern, int links, int oben, const QString& gedrueckt, const QString& normal)
{
    auto* taste = new BildTaste(eltern, gedrueckt, normal);
    taste->setzeTwips(links, oben, 750, 750);
    return taste;
}

QFrame* NeueLinie(QWidget* eltern, int links, int oben, int rechts, const QColor& farbe)
{
    auto* linie = new QFrame(eltern);
    linie->setGeometry(tw(links), tw(oben) - 1, tw(rechts) - tw(links), 2);
    linie->setAutoFillBackground(true);
    QPalette farben = linie->palette();
    farben.setColor(QPalette::Window, farbe);
    linie->setPalette(farben);
    return linie;
}

}
