// The pictures that belong to the window designs: the program reads them from its design folder.
// Every name here is a name of DesignBilder.h; the Gra pictures are copied under Gra/ so that a
// button's design picture is its normal picture file.
#include "Teile.h"

#include "Grafik.h"
#include "Zeichnen.h"

#include "shared/DesignBilder.h"

#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cstdio>
#include <cstdlib>

namespace kzgen {

namespace {

// Target folder for schreibe and kopiereGra. schreibeDesign sets it first, so neither helper may
// run before that.
QString ziel;

void schreibe(const char* name, const QImage& bild)
{
    speichere(bild, ziel + QLatin1Char('/') + QString::fromLatin1(name));
}

// The pointing hand of the picture buttons: a white glove with the index finger up, blue cuff.
QImage zeigehand()
{
    // Shapes are drawn back to front, each covering the last: folded fingers and fist, then the
    // index finger over them, the thumb, and the cuff over the fist's lower edge.
    QImage bild = transparentesBild(32, 32);
    QPainter p(&bild);
    bereite(p);
    const QColor linie(40, 40, 60);
    p.setPen(QPen(linie, 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(9.5, 13, 15, 13), 4, 4);               // fist
    for (const qreal x : {15.5, 19.0})                               // folded fingers
        p.drawRoundedRect(QRectF(x, 11.5, 5, 7), 2.5, 2.5);
    p.drawRoundedRect(QRectF(20.5, 13, 4.5, 7), 2.2, 2.2);
    p.drawRoundedRect(QRectF(11, 1.5, 5.5, 17), 2.75, 2.75);        // index finger
    // save and restore confine the move to (12, 19) and the 25 degree counterclockwise tilt to the
    // thumb, so the cuff is drawn in unrotated coordinates.
    p.save();                                                        // thumb across the front
    p.translate(12, 19);
    p.rotate(-25);
    p.drawRoundedRect(QRectF(-5, -2.5, 10, 5), 2.5, 2.5);
    p.restore();
    p.setBrush(QColor(40, 90, 220));
    p.drawRoundedRect(QRectF(10, 25, 14, 6), 1.5, 1.5);            // cuff
    return bild;
}

// The mascot faces of the score list, 32 x 32.
QImage gesicht(int art)
{
    // `art` picks the face: 1 has arched eyes, 3 adds brows and a straight mouth, and 4 has one
    // eye as a line. 5 has a darker, thicker outline, and 0 has a red dot. 0 and 1 share a filled
    // mouth; 4, 5 and any other value get the default arc mouth.
    QImage bild = transparentesBild(32, 32);
    QPainter p(&bild);
    bereite(p);
    QRadialGradient v(13, 11, 20);
    v.setColorAt(0, QColor(255, 240, 120));
    v.setColorAt(1, QColor(250, 190, 20));
    p.setPen(QPen(art == 5 ? QColor(40, 30, 0) : QColor(190, 130, 0), art == 5 ? 2.2 : 1.2));
    p.setBrush(v);
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    const QColor dunkel(60, 40, 20);
    p.setPen(QPen(dunkel, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(dunkel);
    // Eyes.
    if (art == 1) {
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree; 0 to 180*16 draws the upper half of each
        // ellipse.
        p.drawArc(QRectF(8, 10, 6, 5), 0, 180 * 16);
        p.drawArc(QRectF(18, 10, 6, 5), 0, 180 * 16);
    } else if (art == 4) {
        p.drawEllipse(QRectF(9.5, 10, 3.5, 4.5));
        p.drawLine(QPointF(18, 12.5), QPointF(23, 12.5));
    } else {
        p.drawEllipse(QRectF(9.5, 10, 3.5, 4.5));
        p.drawEllipse(QRectF(19, 10, 3.5, 4.5));
    }
    if (art == 3) {
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(8, 5, 7, 4), 20 * 16, 140 * 16);
        p.drawArc(QRectF(17.5, 5, 7, 4), 20 * 16, 140 * 16);
    }
    // Mouth.
    p.setBrush(Qt::NoBrush);
    switch (art) {
    case 0:
    case 1: {
        QPainterPath mund;
        mund.moveTo(8, 18.5);
        // The curve dips to y 30 and closeSubpath returns along a straight line at y 18.5, giving
        // a filled half-moon mouth.
        mund.quadTo(16, 30, 24, 18.5);
        mund.closeSubpath();
        p.setBrush(QColor(170, 40, 40));
        p.drawPath(mund);
        break;
    }
    case 2:
        // From 200 to 340 degrees runs along the ellipse's lower part, so the line bows downward.
        p.drawArc(QRectF(10, 15, 12, 8), 200 * 16, 140 * 16);
        break;
    case 3:
        p.drawLine(QPointF(12, 22), QPointF(20, 22));
        break;
    default:
        p.drawArc(QRectF(9, 14, 14, 10), 200 * 16, 140 * 16);
        break;
    }
    if (art == 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 30, 30));
        p.drawEllipse(QRectF(13.5, 13.5, 5, 5));
    }
    return bild;
}

// The fill runs from 110 percent of farbe's brightness at the top down to farbe divided by 1.08.
// The half-pixel offset puts the one-pixel border on the outermost pixel rows and columns, 0 to
// 171 and 0 to 24.
QImage namensfeld(const QColor& farbe)
{
    QImage bild = leeresBild(172, 25, farbe);
    QPainter p(&bild);
    bereite(p);
    QLinearGradient v(0, 0, 0, 25);
    v.setColorAt(0, farbe.lighter(110));
    v.setColorAt(1, farbe.darker(108));
    p.fillRect(bild.rect(), v);
    p.setPen(QPen(farbe.darker(150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 171, 24));
    return bild;
}

// The lamp motif keeps a 4-pixel margin on every side of the 50 x 50 picture.
QImage lampe(const QColor& farbe)
{
    QImage bild = transparentesBild(50, 50);
    QPainter p(&bild);
    motivLampe(p, QRectF(4, 4, 42, 42), farbe);
    return bild;
}

QImage auge()
{
    QImage bild = transparentesBild(38, 26);
    QPainter p(&bild);
    motivAuge(p, QRectF(1, 0, 36, 26), false);
    return bild;
}

// The radial fill runs from a pale centre to orange at radius 27, centred on the star.
QImage punkteDeko()
{
    QImage bild = transparentesBild(55, 47);
    QPainter p(&bild);
    bereite(p);
    QRadialGradient v(27.5, 23.5, 27);
    v.setColorAt(0, QColor(255, 250, 200));
    v.setColorAt(1, QColor(255, 190, 60));
    p.setPen(QPen(QColor(210, 140, 0), 1));
    p.setBrush(v);
    p.drawPath(sternPfad(QPointF(27.5, 23.5), 23, 16, 14));
    return bild;
}

// Sunken frame: grey and dark lines along the top and left, white along the bottom and right. Row
// 31 and column 68 stay kFensterGrau between the light fill and the white lines.
QImage pfeilLeer()
{
    QImage bild = leeresBild(70, 33, kFensterGrau);
    QPainter p(&bild);
    p.fillRect(QRect(2, 2, 66, 29), QColor(240, 240, 240));
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, 0, 69, 0);
    p.drawLine(0, 0, 0, 32);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(1, 1, 68, 1);
    p.drawLine(1, 1, 1, 31);
    p.setPen(Qt::white);
    p.drawLine(0, 32, 69, 32);
    p.drawLine(69, 0, 69, 32);
    return bild;
}

// Drawn on a grid of 64, at any size: the window icon and the desktop icon of the installation.
QImage programmsymbol(int groesse = 64)
{
    // Scaling by groesse / 64 keeps every coordinate below on the 64 grid. At 256 the factor is 4,
    // so a 34-wide card becomes 136 pixels. The blue card is tilted −14 degrees about (32, 34),
    // the red one at 12 degrees over it, and the star on top of both.
    QImage bild = transparentesBild(groesse, groesse);
    QPainter p(&bild);
    bereite(p);
    p.scale(groesse / 64.0, groesse / 64.0);
    const QColor farben[2] = {QColor(40, 110, 220), QColor(240, 90, 60)};
    for (int i = 0; i < 2; ++i) {
        p.save();
        p.translate(32, 34);
        p.rotate(i == 0 ? -14 : 12);
        p.setPen(QPen(QColor(40, 40, 40), 1.5));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(-17, -24, 34, 46), 5, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(farben[i]);
        p.drawRoundedRect(QRectF(-13, -20, 26, 38), 3, 3);
        p.restore();
    }
    p.setPen(QPen(QColor(160, 100, 0), 1));
    p.setBrush(QColor(255, 210, 40));
    p.drawPath(sternPfad(QPointF(34, 34), 14, 6, 5));
    return bild;
}

QImage knopf(const Motivzeichner& motiv)
{
    return knopfBild(50, 50, motiv, false);
}

// Copies each .jpg of graOrdner byte for byte into ziel/Gra, in name order, except Y_ files. A
// file that cannot be opened ends the program with status 1.
void kopiereGra(const QString& graOrdner)
{
    QDir().mkpath(ziel + QStringLiteral("/Gra"));
    const QStringList dateien = QDir(graOrdner).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    for (const QString& d : dateien) {
        if (d.startsWith(QLatin1String("Y_")))
            continue;   // headers are loaded from the tree by language, never from the design
        QFile quelle(graOrdner + QLatin1Char('/') + d);
        if (!quelle.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "kzgen: cannot copy %s\n", qPrintable(d));
            std::exit(1);
        }
        schreibeDatei(ziel + QStringLiteral("/Gra/") + d, quelle.readAll());
    }
}

}

// `ziel` is set before anything else, because schreibe and kopiereGra build every path from it.
// The Gra copy comes last, after all drawn pictures.
void schreibeDesign(const QString& designOrdner, const QString& graOrdner)
{
    ziel = designOrdner;
    QDir().mkpath(ziel);

    schreibe(Design::Fensterhand, zeigerBild("🖐️"));
    schreibe(Design::Zeigehand, zeigehand());
    schreibe(Design::Tischhand, zeigerBild("👆"));
    schreibe(Design::RechtsHand, zeigerBild("👉"));
    schreibe(Design::EndeMaus, zeigerBild("☝️"));
    schreibe(Design::Hand1, zeigerBild("👆", QStringLiteral("1"), QColor(30, 140, 60)));
    schreibe(Design::Hand2, zeigerBild("👆", QStringLiteral("2"), QColor(30, 90, 210)));
    schreibe(Design::Hand5, zeigerBild("✋"));
    schreibe(Design::Hand6, zeigerBild("👉", QStringLiteral("»"), QColor(230, 120, 0)));
    schreibe(Design::Hand_normal, zeigerBild("🖐️"));
    schreibe(Design::Joker_Ikon, zeigerBild("🃏"));
    schreibe(Design::Bonus_Ikon, zeigerBild("🎁"));
    schreibe(Design::Hand_ENDE, zeigerBild("✋", QStringLiteral("ENDE")));
    schreibe(Design::Hand_END, zeigerBild("✋", QStringLiteral("END")));
    schreibe(Design::Hand_FIN, zeigerBild("✋", QStringLiteral("FIN")));
    schreibe(Design::Hand_EINDE, zeigerBild("✋", QStringLiteral("EINDE")));
    schreibe(Design::NamenEin, namensfeld(QColor(255, 250, 170)));
    schreibe(Design::NamenAus, namensfeld(QColor(160, 160, 130)));
    schreibe(Design::Ampel_aus, lampe(QColor(40, 100, 230)));
    schreibe(Design::Ampel_gelb, lampe(QColor(250, 210, 0)));
    schreibe(Design::Ampel_rot, lampe(QColor(230, 30, 30)));
    schreibe(Design::Face0, gesicht(0));
    schreibe(Design::Face1, gesicht(1));
    schreibe(Design::Face2, gesicht(2));
    schreibe(Design::Face3, gesicht(3));
    schreibe(Design::Face4, gesicht(4));
    schreibe(Design::Face5, gesicht(5));
    schreibe(Design::PunkteDeko, punkteDeko());
    schreibe(Design::Auge, auge());
    schreibe(Design::Pfeil_leer, pfeilLeer());
    // The same drawing at its default size of 64; the 256 version below is written outside the
    // design names.
    schreibe(Design::Programmsymbol, programmsymbol());
    // Not a picture of the designs: the icon that the installation gives the desktop entry.
    speichere(programmsymbol(256), ziel + QStringLiteral("/kazumbo-plus.png"));
    schreibe(Design::StartOK, knopf(motivOK));
    schreibe(Design::Optionen_normal, knopf([](QPainter& p, const QRectF& r) { motivEmoji(p, r, "⚙️"); }));
    schreibe(Design::InfoKnopf, knopf(motivInfo));

    kopiereGra(graOrdner);
}

}
