/*
 * Builds the parts that the settings, help and information windows share, and the accent rule
 * widget. Each factory creates its widget as a child of the given window, places it from twip
 * values and returns it. The header starts at size 0 x 0, and the buttons and illustrations get
 * their size at once.
 */
#include "Rahmen.h"

#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/DesignBilder.h"
#include "shared/Mauszeiger.h"
#include "shared/Routinen.h"
#include "shared/Twips.h"

#include <QPainter>

namespace Rahmen {


void LadeAnfang(QWidget* fenster)
{
    Mauszeiger(0);
    ZentriereFenster(fenster, 4);
    SetzeDickenRand(fenster);
}

BildLabel* NeuerKopf(QWidget* fenster, int links, int oben)
{
    auto* kopf = new BildLabel(fenster);
    kopf->move(tw(links), tw(oben));
    kopf->resize(0, 0);
    kopf->setzeStrecken(false);
    return kopf;
}

BildTaste* NeueBildTaste(QWidget* fenster, int links, int oben, const QString& gedrueckt, const QString& normal)
{
    auto* taste = new BildTaste(fenster, gedrueckt, normal);
    taste->setzeTwips(links, oben, 750, 750);
    return taste;
}

BildTaste* NeueVerlassenTaste(QWidget* fenster, int links, const QString& gedrueckt, const QString& normal)
{
    return NeueBildTaste(fenster, links, 120, gedrueckt, normal);
}


BildLabel* Abbild(QWidget* fenster, int links, int oben, int breite, int hoehe, const QPixmap& bild, bool zeigehand)
{
    auto* abbild = new BildLabel(fenster);
    abbild->setzeTwips(links, oben, breite, hoehe);
    abbild->setzeBild(bild);
    if (zeigehand)
        abbild->setzeCursorBild(Design::Cursor(Design::Zeigehand));
    return abbild;
}


}

Linie::Linie(QWidget* eltern, int x1, int y1, int x2, int y2, const QColor& farbe)
    : QWidget(eltern)
    , m_farbe(farbe)
{
    const int breite = 2;
    // For a horizontal rule such as 0..10200 at y 1080, the widget spans the converted x range, at
    // least one pixel long, and is centred two pixels high on the converted y. Any other rule is
    // treated as vertical.
    if (y1 == y2)
        setGeometry(tw(qMin(x1, x2)), tw(y1) - breite / 2, qMax(tw(qMax(x1, x2)) - tw(qMin(x1, x2)), 1), breite);
    else
        setGeometry(tw(x1) - breite / 2, tw(qMin(y1, y2)), breite, qMax(tw(qMax(y1, y2)) - tw(qMin(y1, y2)), 1));
    // Clicks pass through the rule to the controls beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Linie::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), m_farbe);
}
