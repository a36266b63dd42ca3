/*
 * Paints every picture the generator writes for a group and for the card backs, and saves the
 * pictures into folders. A card front is a frame chosen by the group's format class, with a pale
 * tint for each card, plus the motif: an emoji, a drawn number with counting bars and dots, or a
 * coloured shape. Card 0 is the Bonus card, and Joker pictures sit on their own diamond-patterned
 * ground. Backs come in eight patterns with colour variants and four frame styles, one for each
 * format class. schreibeKartenOrdner maps one folder index onto a standard group, the private
 * group, the sample group or a back style, writes that folder and then makes its contact sheet.
 */
#include "Karten.h"

#include "Zeichnen.h"

#include <QRadialGradient>
#include <QtMath>

namespace kzgen {

namespace {

// The whole card in pixels. Frames, backs and the Joker ground are laid out as insets of it.
const QRectF kKarte(0, 0, kKarteBreite, kKarteHoehe);

// The pale background of card n: neighbours in a group get clearly different tints.
QColor kartenTon(const Gruppe& g, int n)
{
    // The tint's hue stays within 70 steps either side of the group hue. The offset (n * 53) % 140
    // - 70 gives -17 for n = 1, 36 for n = 2 and -51 for n = 3, so neighbouring cards differ by 53
    // or 87 steps.
    return hsv(g.farbton + (n * 53) % 140 - 70, 55, 252);
}

QColor gruppenFarbe(const Gruppe& g)
{
    // Same hue as the tints, but more saturated and darker, for frame lines and fills.
    return hsv(g.farbton, 190, 200);
}

// Paints the frame of the format class and returns the area left for the picture.
QRectF rahmen(QPainter& p, int klasse, const QColor& hell, const QColor& kraeftig)
{
    bereite(p);
    // The white fill shows in the corners outside the rounded frames.
    p.fillRect(kKarte, Qt::white);
    switch (klasse) {
    case 0: {
        // The card control draws a 1-pixel border itself: fill to the edge.
        QRadialGradient v(kKarte.center(), kKarteHoehe * 0.7);
        v.setColorAt(0, hell.lighter(106));
        v.setColorAt(1, hell.darker(106));
        p.fillRect(kKarte, v);
        // Each class returns a larger inset the wider its frame is, from 8 by 10 here up to 13 by
        // 15 for class 3, so the motif stays inside the border.
        return kKarte.adjusted(8, 10, -8, -10);
    }
    case 1: {
        p.setPen(QPen(kraeftig, 4));
        p.setBrush(hell);
        p.drawRoundedRect(kKarte.adjusted(3, 3, -3, -3), 10, 10);
        return kKarte.adjusted(11, 13, -11, -13);
    }
    case 2: {
        p.setPen(QPen(kraeftig.darker(150), 2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(kKarte.adjusted(1.5, 1.5, -1.5, -1.5), 8, 8);
        p.setPen(QPen(kraeftig, 2));
        p.setBrush(hell);
        p.drawRoundedRect(kKarte.adjusted(6, 6, -6, -6), 6, 6);
        return kKarte.adjusted(12, 14, -12, -14);
    }
    // Class 3, and any other value, gets a solid strong colour with six dots down each side,
    // placed every 21.8 pixels from y = 10, and a pale rounded panel inset by 9.
    default: {
        p.fillRect(kKarte, kraeftig);
        p.setPen(Qt::NoPen);
        p.setBrush(kraeftig.lighter(150));
        for (int i = 0; i < 6; ++i) {
            const qreal y = 10 + i * 21.8;
            p.drawEllipse(QPointF(4.5, y), 2, 2);
            p.drawEllipse(QPointF(kKarteBreite - 4.5, y), 2, 2);
        }
        p.setBrush(hell);
        p.setPen(QPen(Qt::white, 2));
        p.drawRoundedRect(kKarte.adjusted(9, 9, -9, -9), 7, 7);
        return kKarte.adjusted(13, 15, -13, -15);
    }
    }
}

// Colour swatches of the shapes group, indexed by formFarbe. The order matches the colour names
// red, blue, green, yellow and purple in Gruppen.cpp.
const QColor kFormFarben[5] = {QColor(226, 40, 40), QColor(30, 100, 220), QColor(30, 160, 60),
                               QColor(245, 190, 0), QColor(150, 50, 190)};

// Builds the outline of shape number form, numbered like the shape names in Gruppen.cpp and
// centred in r. Its half-size s is 0.46 of the shorter side of r, so a circle spans 92% of it. The
// outline is then stroked and filled once. Index 11 and any higher value draw the arrow.
void zeichneForm(QPainter& p, const QRectF& r, int form, const QColor& farbe)
{
    const QPointF m = r.center();
    const qreal s = qMin(r.width(), r.height()) * 0.46;
    QPainterPath pfad;
    switch (form) {
    case 0: pfad.addEllipse(m, s, s); break;
    case 1: pfad.addRect(QRectF(m.x() - s * 0.85, m.y() - s * 0.85, s * 1.7, s * 1.7)); break;
    case 2: pfad = vieleckPfad(m + QPointF(0, s * 0.15), s * 1.05, 3); break;
    case 3: pfad = sternPfad(m, s * 1.05, s * 0.45, 5); break;
    case 4: pfad = herzPfad(QRectF(m.x() - s, m.y() - s * 0.9, s * 2, s * 1.9)); break;
    case 5: {
        // A cloud: three puffs on a flat bottom.
        pfad.addEllipse(m + QPointF(-s * 0.55, s * 0.1), s * 0.45, s * 0.45);
        pfad.addEllipse(m + QPointF(-s * 0.05, -s * 0.22), s * 0.6, s * 0.6);
        pfad.addEllipse(m + QPointF(s * 0.55, s * 0.08), s * 0.45, s * 0.45);
        pfad.addRoundedRect(QRectF(m.x() - s, m.y() + s * 0.05, 2 * s, s * 0.5), s * 0.25, s * 0.25);
        pfad.setFillRule(Qt::WindingFill);
        // Merging with WindingFill turns the overlapping puffs and the base into one outline, so
        // the stroke runs only around the outside.
        pfad = pfad.simplified();
        break;
    }
    case 6: pfad = vieleckPfad(m, s, 6, 0); break;
    case 7: {
        // A lightning bolt.
        const QPointF ecken[] = {{0.2, -1}, {-0.7, 0.15}, {-0.05, 0.15}, {-0.35, 1}, {0.7, -0.2}, {0.05, -0.2}, {0.6, -1}};
        pfad.moveTo(m + ecken[0] * s);
        for (size_t i = 1; i < std::size(ecken); ++i)
            pfad.lineTo(m + ecken[i] * s);
        pfad.closeSubpath();
        break;
    }
    case 8: {
        QPainterPath voll, biss;
        voll.addEllipse(m, s, s);
        biss.addEllipse(m + QPointF(s * 0.5, -s * 0.2), s * 0.85, s * 0.85);
        // Cutting a larger disc, shifted up and to the right, out of the full disc leaves a
        // crescent that opens to the right.
        pfad = voll.subtracted(biss);
        break;
    }
    case 9: {
        QPainterPath aussen, innen;
        aussen.addEllipse(m, s, s);
        innen.addEllipse(m, s * 0.55, s * 0.55);
        // The inner disc has 0.55 of the outer radius, which leaves a band 0.45 s wide.
        pfad = aussen.subtracted(innen);
        break;
    }
    case 10: {
        // Five petals lie 72 degrees apart, the first straight up: -90 degrees, because y grows
        // downward. They are merged into one outline before the centre hole is cut out.
        for (int i = 0; i < 5; ++i) {
            const qreal w = qDegreesToRadians(-90 + i * 72.0);
            pfad.addEllipse(m + QPointF(std::cos(w), std::sin(w)) * s * 0.55, s * 0.45, s * 0.45);
        }
        pfad.setFillRule(Qt::WindingFill);
        pfad = pfad.simplified();
        QPainterPath mitte;
        mitte.addEllipse(m, s * 0.3, s * 0.3);
        pfad = pfad.subtracted(mitte);
        break;
    }
    default: {
        pfad.moveTo(m.x() - s, m.y() - s * 0.3);
        pfad.lineTo(m.x() + s * 0.1, m.y() - s * 0.3);
        pfad.lineTo(m.x() + s * 0.1, m.y() - s * 0.8);
        pfad.lineTo(m.x() + s, m.y());
        pfad.lineTo(m.x() + s * 0.1, m.y() + s * 0.8);
        pfad.lineTo(m.x() + s * 0.1, m.y() + s * 0.3);
        pfad.lineTo(m.x() - s, m.y() + s * 0.3);
        pfad.closeSubpath();
        break;
    }
    }
    // save and restore keep the pen and brush set here from carrying over into later drawing on
    // the same painter.
    p.save();
    bereite(p);
    p.setPen(QPen(farbe.darker(160), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The fill runs from a lighter shade at the top-left corner of r to the full colour at the
    // bottom-right. The outline is a darker shade of the same colour.
    QLinearGradient v(r.topLeft(), r.bottomRight());
    v.setColorAt(0, farbe.lighter(125));
    v.setColorAt(1, farbe);
    p.setBrush(v);
    p.drawPath(pfad);
    p.restore();
}

// The digits take the top 62% of r, and the counting marks start at 66%: one bar 6 wide with a gap
// of 3 for each ten, then the units as dots in rows of five. For n = 47, four bars end 38 pixels
// right of r.x(), followed by a row of five dots and a row of two. For n = 60 there are six bars
// and no dots.
void zeichneZahl(QPainter& p, const QRectF& r, int n)
{
    const QColor farbe = kraeftigeFarbe(zahlFarbton(n));
    const QRectF oben(r.x(), r.y(), r.width(), r.height() * 0.62);
    zeichneText(p, oben, QString::number(n), farbe, 58, true, Qt::white, 2.5);
    // Tens as bars and units as dots, so the number can be counted.
    const int zehner = n / 10, einer = n % 10;
    const qreal unten = r.y() + r.height() * 0.66;
    p.save();
    bereite(p);
    p.setPen(QPen(farbe.darker(150), 1));
    p.setBrush(farbe);
    const qreal balkenB = 6, abstand = 3;
    qreal x = r.x() + 2;
    for (int i = 0; i < zehner; ++i, x += balkenB + abstand)
        p.drawRoundedRect(QRectF(x, unten, balkenB, r.height() * 0.32), 2, 2);
    const qreal rest = r.right() - x - 2;
    // The dot size shrinks so that five dots fit into the width left after the bars, but it never
    // grows beyond 9.
    const qreal d = qMin<qreal>(9, rest / 5.0 - 1.5);
    for (int i = 0; i < einer; ++i) {
        const int spalte = i % 5, zeile = i / 5;
        p.drawEllipse(QRectF(x + 2 + spalte * (d + 1.5), unten + 2 + zeile * (d + 3), d, d));
    }
    p.restore();
}

void zeichneMotiv(QPainter& p, const QRectF& r, const Gruppe& g, int n)
{
    switch (g.motiv) {
    case Motiv::Emoji:
        // The index wraps at the list length. qMax keeps the divisor at least 1, so an empty list
        // gives an empty picture instead of a modulo by zero.
        zeichneEmoji(p, r.adjusted(2, 4, -2, -4), g.emoji.value((n - 1) % qMax<qsizetype>(1, g.emoji.size())));
        break;
    case Motiv::Zahlen:
        zeichneZahl(p, r, n);
        break;
    case Motiv::Formen:
        zeichneForm(p, r.adjusted(3, 6, -3, -6), formNummer(n), kFormFarben[formFarbe(n)]);
        break;
    }
}

// The Bonus card uses the group's frame class but fixed gold colours, so it differs between groups
// only in its frame. A pale twelve-point star sits behind the gift, clipped to 6 pixels beyond the
// picture area. The word BONUS fills the bottom strip, which the emoji area leaves free.
QImage bonusBild(const Gruppe& g)
{
    QImage bild = leeresBild(kKarteBreite, kKarteHoehe, Qt::white);
    QPainter p(&bild);
    const QRectF innen = rahmen(p, g.format, QColor(255, 236, 150), QColor(230, 160, 0));
    p.save();
    p.setClipRect(innen.adjusted(-6, -6, 6, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 215));
    p.drawPath(sternPfad(innen.center() + QPointF(0, -8), 44, 24, 12));
    p.restore();
    zeichneEmoji(p, QRectF(innen.x() + 10, innen.y() + 6, innen.width() - 20, innen.height() - 40),
                 kBonusFigur);
    zeichneText(p, QRectF(innen.x(), innen.bottom() - 28, innen.width(), 26), QStringLiteral("BONUS"),
                QColor(210, 40, 40), 22, true, Qt::white, 2);
    return bild;
}

// The disc and band positions are shared by jokerGrund, which paints them, and jokerBild, which
// places the figure and the word on them.
const QColor kJokerRahmen(60, 20, 80);
const QRectF kJokerScheibe(kKarteBreite / 2.0 - 36, 12, 72, 72);
const QRectF kJokerBand(10, 96, kKarteBreite - 20, 23);

// The frame and the pale ground of card n; returns the area left for the picture.
QRectF maleGrund(QPainter& p, const Gruppe& g, int nummer)
{
    return rahmen(p, g.format, kartenTon(g, nummer), gruppenFarbe(g));
}

// Back n: pattern (n - 1) mod 8; backs with the same pattern lie a third of the colour wheel apart.
QColor rueckenFarbe(int n)
{
    // Backs repeat every 24 numbers: n and n + 24 get the same pattern and variant. The hue steps
    // 45 per pattern and 120 per variant, and variant 1 is darker. For n = 1 the hue is 200. For n
    // = 9 the pattern is again 0, but variant 1 gives hue 320 at value 165.
    const int muster = (n - 1) % 8, variante = ((n - 1) / 8) % 3;
    return hsv(200 + muster * 45 + variante * 120, 170, variante == 1 ? 165 : 195);
}

// Eight patterns for the backs; back n has its own pattern and colours.
void rueckenMuster(QPainter& p, const QRectF& r, int n)
{
    // Everything is clipped to r, so rows and columns that start before r or run a tile past it
    // only fill the edges. Rows offset by half a tile, the (y % 2) terms, give a staggered grid in
    // patterns 2, 3 and 5.
    const int muster = (n - 1) % 8;
    const QColor grund = rueckenFarbe(n);
    const QColor zweit = hsv(grund.hue(), 70, 250);
    p.save();
    bereite(p);
    p.setClipRect(r);
    p.fillRect(r, grund);
    p.setPen(Qt::NoPen);
    p.setBrush(zweit);
    switch (muster) {
    case 0:
        p.setPen(QPen(zweit, 5));
        // Diagonals start one height of r to the left, so they also cover its lower-left corner.
        for (qreal x = r.left() - r.height(); x < r.right(); x += 14)
            p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
        break;
    case 1:
        for (int y = 0; y * 13 < r.height(); ++y)
            for (int x = 0; x * 13 < r.width(); ++x)
                if ((x + y) % 2 == 0)
                    p.drawRect(QRectF(r.x() + x * 13, r.y() + y * 13, 13, 13));
        break;
    case 2:
        for (int y = 0; y * 12 < r.height() + 12; ++y)
            for (int x = 0; x * 12 < r.width() + 12; ++x)
                p.drawEllipse(QPointF(r.x() + x * 12 + (y % 2) * 6, r.y() + y * 12), 3.5, 3.5);
        break;
    case 3:
        for (int y = 0; y * 16 < r.height() + 16; ++y)
            for (int x = 0; x * 16 < r.width() + 16; ++x)
                p.drawPath(vieleckPfad(QPointF(r.x() + x * 16 + (y % 2) * 8, r.y() + y * 16), 7, 4));
        break;
    case 4:
        p.setPen(QPen(zweit, 3.5));
        p.setBrush(Qt::NoBrush);
        for (qreal y = r.top(); y < r.bottom() + 10; y += 11) {
            QPainterPath welle;
            welle.moveTo(r.left(), y);
            for (qreal x = r.left(); x < r.right() + 12; x += 12)
                welle.quadTo(QPointF(x + 6, y + ((int(x) / 12) % 2 ? 5 : -5)), QPointF(x + 12, y));
            p.drawPath(welle);
        }
        break;
    case 5:
        for (int y = 0; y * 20 < r.height() + 20; ++y)
            for (int x = 0; x * 20 < r.width() + 20; ++x)
                p.drawPath(sternPfad(QPointF(r.x() + x * 20 + (y % 2) * 10, r.y() + y * 20), 7, 3, 5));
        break;
    case 6:
        p.setPen(QPen(zweit, 4));
        p.setBrush(Qt::NoBrush);
        // Rings 11 pixels apart around the centre of r, growing out to its height.
        for (qreal rad = 6; rad < r.height(); rad += 11)
            p.drawEllipse(r.center(), rad, rad);
        break;
    default: {
        p.setPen(QPen(zweit, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        for (qreal y = r.top() + 4; y < r.bottom() + 10; y += 14) {
            QPainterPath zack;
            zack.moveTo(r.left(), y);
            int i = 0;
            // Each 8-pixel step alternates 6 pixels down and back up, which gives a zigzag.
            for (qreal x = r.left(); x < r.right() + 8; x += 8, ++i)
                zack.lineTo(x + 8, y + (i % 2 ? 0 : 6));
            p.drawPath(zack);
        }
        break;
    }
    }
    p.restore();
}

}

QImage kartenBild(const Gruppe& g, int nummer)
{
    // Card 0 is the Bonus card. Any other number draws the tinted frame and the motif of that
    // card.
    if (nummer == 0)
        return bonusBild(g);
    QImage bild = leeresBild(kKarteBreite, kKarteHoehe, Qt::white);
    QPainter p(&bild);
    const QRectF innen = maleGrund(p, g, nummer);
    zeichneMotiv(p, innen, g, nummer);
    return bild;
}

// The frame and tint of card nummer, without its motif.
QImage kartenGrund(const Gruppe& g, int nummer)
{
    QImage bild = leeresBild(kKarteBreite, kKarteHoehe, Qt::white);
    QPainter p(&bild);
    maleGrund(p, g, nummer);
    return bild;
}

QImage jokerGrund()
{
    QImage bild = leeresBild(kKarteBreite, kKarteHoehe, Qt::white);
    QPainter p(&bild);
    bereite(p);
    // A jester's suit of diamonds in four strong colours, each unlike its neighbours. Diamond
    // (u, v) has the neighbours (u ± 1, v) and (u, v ± 1).
    const QColor farben[4] = {QColor(225, 45, 60), QColor(250, 190, 20), QColor(40, 110, 215), QColor(40, 165, 85)};
    // Each diamond is a third of the card wide and high. u and v step along the two diagonals, and
    // the loops also place diamonds that fall partly or wholly off the card.
    const qreal breite = kKarteBreite / 3.0, hoehe = kKarteHoehe / 3.0;
    p.setPen(Qt::NoPen);
    for (int u = -2; u <= 8; ++u)
        for (int v = -5; v <= 5; ++v) {
            const QPointF mitte(kKarteBreite / 2.0 + (u - v) * breite / 2, (u + v) * hoehe / 2);
            QPainterPath raute;
            raute.moveTo(mitte + QPointF(0, -hoehe / 2));
            raute.lineTo(mitte + QPointF(breite / 2, 0));
            raute.lineTo(mitte + QPointF(0, hoehe / 2));
            raute.lineTo(mitte + QPointF(-breite / 2, 0));
            raute.closeSubpath();
            // The colour index is built from the parity of u and of v, so one step in u or in v
            // always changes the colour. For the negative indices, & 1 still yields 0 or 1.
            p.setBrush(farben[(u & 1) + 2 * (v & 1)]);
            p.drawPath(raute);
        }
    p.setPen(QPen(kJokerRahmen, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(kKarte.adjusted(2, 2, -2, -2), 7, 7);
    // A light disc for the figure and a dark band for the word.
    p.setPen(QPen(kJokerRahmen, 2.5));
    p.setBrush(QColor(255, 248, 222));
    p.drawEllipse(kJokerScheibe);
    p.setPen(Qt::NoPen);
    p.setBrush(kJokerRahmen);
    p.drawRoundedRect(kJokerBand, 8, 8);
    return bild;
}

QImage jokerBild(const Gruppe& g, int k)
{
    // Draws on a fresh Joker ground. The figure is inset by 15% of the disc width on each side.
    QImage bild = jokerGrund();
    QPainter p(&bild);
    const qreal rand = kJokerScheibe.width() * 0.15;
    zeichneEmoji(p, kJokerScheibe.adjusted(rand, rand, -rand, -rand), jokerFigur(g, k));
    zeichneText(p, kJokerBand.adjusted(3, 1, -3, -1), QStringLiteral("JOKER"), Qt::white, 19, true);
    return bild;
}

// Writes K0000 as the Bonus card, then K0001 up to the card count, then at least one Joker picture
// even when joker is 0. Numbers are zero-padded: card 7 becomes K0007.jpg and Joker 3 becomes
// J03.jpg.
void schreibeGruppe(const Gruppe& g, const QString& ordner)
{
    for (int n = 0; n <= g.bilder; ++n)
        speichere(kartenBild(g, n), ordner + QStringLiteral("/K%1.jpg").arg(n, 4, 10, QLatin1Char('0')));
    for (int k = 1; k <= qMax(1, g.joker); ++k)
        speichere(jokerBild(g, k), ordner + QStringLiteral("/J%1.jpg").arg(k, 2, 10, QLatin1Char('0')));
}

// The dark colour takes the back's hue and is used for the borders and the oval. Class 0 is
// pattern to the edge, and class 1 adds an inset border. Class 2 has a dark ground and an oval
// with a serif K. Class 3, or any other value, has a dark ground, a double gold frame and
// four-pointed stars at the corners.
QImage rueckenBild(int nummer, int formatKlasse)
{
    QImage bild = leeresBild(kKarteBreite, kKarteHoehe, Qt::white);
    QPainter p(&bild);
    bereite(p);
    const QColor dunkel = hsv(rueckenFarbe(nummer).hue(), 200, 110);
    switch (formatKlasse) {
    case 0:
        rueckenMuster(p, kKarte, nummer);
        break;
    case 1: {
        rueckenMuster(p, kKarte.adjusted(7, 7, -7, -7), nummer);
        p.setPen(QPen(dunkel, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(kKarte.adjusted(5.5, 5.5, -5.5, -5.5), 6, 6);
        break;
    }
    case 2: {
        p.fillRect(kKarte, dunkel);
        rueckenMuster(p, kKarte.adjusted(5, 5, -5, -5), nummer);
        const QRectF oval(kKarte.center().x() - 24, kKarte.center().y() - 30, 48, 60);
        p.setPen(QPen(dunkel, 3));
        p.setBrush(QColor(255, 252, 240));
        p.drawEllipse(oval);
        zeichneText(p, oval.adjusted(4, 8, -4, -8), QStringLiteral("K"), dunkel, 40, true,
                    QColor(), 0, Schrift::Serif);
        break;
    }
    default: {
        p.fillRect(kKarte, QColor(40, 30, 25));
        rueckenMuster(p, kKarte.adjusted(9, 9, -9, -9), nummer);
        const QColor gold(222, 180, 60);
        p.setPen(QPen(gold, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(kKarte.adjusted(3, 3, -3, -3));
        p.drawRect(kKarte.adjusted(8, 8, -8, -8));
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        for (const QPointF ecke : {QPointF(8, 8), QPointF(kKarteBreite - 8, 8),
                                   QPointF(8, kKarteHoehe - 8), QPointF(kKarteBreite - 8, kKarteHoehe - 8)})
            p.drawPath(sternPfad(ecke, 7, 3, 4, -45));
        break;
    }
    }
    return bild;
}

// Writes the backs R0001 up to kRueckenMax for one format class.
void schreibeRuecken(int formatKlasse, const QString& ordner)
{
    for (int n = 1; n <= kRueckenMax; ++n)
        speichere(rueckenBild(n, formatKlasse), ordner + QStringLiteral("/R%1.jpg").arg(n, 4, 10, QLatin1Char('0')));
}

}

#include "Teile.h"

namespace kzgen {

namespace {
// Back folders by format class 0..3, in the order of the last four folder indices of
// schreibeKartenOrdner.
const char* const kRueckenOrdner[4] = {"XRn", "XRr", "XRr2", "XRr3"};
}

int anzahlKartenOrdner()
{
    // One folder for each standard group, one each for the private and the sample group, and four
    // for the back classes.
    return int(StandardGruppen().size()) + 2 + 4;
}

// index runs from 0 to anzahlKartenOrdner() - 1. The standard groups come first, in their list
// order, then the private group, the sample group and the four back classes. Each branch sets the
// path relative to basis before writing. The contact sheet is then made from the folder just
// written, named by kontaktbogenName from kontaktOrdner and that relative path.
void schreibeKartenOrdner(int index, const QString& basis, const QString& kontaktOrdner)
{
    const int standard = int(StandardGruppen().size());
    QString relativ;
    if (index < standard) {
        relativ = QStringLiteral("KZKarten/") + StandardGruppen()[size_t(index)].ordner;
        schreibeGruppe(StandardGruppen()[size_t(index)], basis + QLatin1Char('/') + relativ);
    } else if (index == standard) {
        relativ = QStringLiteral("PRI/") + PrivatGruppe().ordner;
        schreibeGruppe(PrivatGruppe(), basis + QLatin1Char('/') + relativ);
    } else if (index == standard + 1) {
        relativ = QStringLiteral("DLO/") + BeispielGruppe().ordner;
        schreibeGruppe(BeispielGruppe(), basis + QLatin1Char('/') + relativ);
    } else {
        const int klasse = index - standard - 2;
        relativ = QStringLiteral("KZData/") + QLatin1String(kRueckenOrdner[klasse]);
        schreibeRuecken(klasse, basis + QLatin1Char('/') + relativ);
    }
    schreibeKontaktbogen(basis + QLatin1Char('/') + relativ, relativ, kontaktbogenName(kontaktOrdner, relativ));
}

}
