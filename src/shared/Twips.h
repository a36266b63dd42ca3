#pragma once
#include <QRect>
#include <QtMath>

// Window geometry is given in twips: 15 twips to a pixel; Qt scales for high-DPI screens.
inline int tw(int twips) { return qRound(twips / 15.0); }
inline QRect twRect(int links, int oben, int breite, int hoehe)
{
    return QRect(tw(links), tw(oben), tw(breite), tw(hoehe));
}
inline int zuTwips(int pixel) { return pixel * 15; }
