/*
 * Shared drawing helpers for the generator, most of them working on a caller's QPainter or
 * returning a QImage or QPainterPath. Output goes through speichere, which encodes into memory and
 * then hands the bytes to schreibeDatei; both end the process with exit code 1 on failure. Text
 * and emoji are sized to fit a given rectangle and centred in it. The outline shapes share umlauf,
 * which places points evenly around a centre. Zufall is an xorshift generator whose only state is
 * m_z.
 */
#include "Zeichnen.h"

#include "shared/basis/GanzeDatei.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainterPath>
#include <QtMath>
#include <cmath>
#include <cstdio>
#include <functional>
#include <cstdlib>

namespace kzgen {

void speichere(const QImage& bild, const QString& pfad)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    const QString endung = QFileInfo(pfad).suffix().toLower();
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, QByteArray());
    if (endung == QLatin1String("jpg")) {
        schreiber.setFormat("jpeg");
        schreiber.setQuality(90);
    } else if (endung == QLatin1String("ico")) {
        schreiber.setFormat("ico");
    } else {
        schreiber.setFormat("png");
        schreiber.setQuality(80);   // light compression: the contact sheets are big
    }
    // JPEG has no alpha channel, so the picture is first converted to an opaque RGB format.
    const QImage aus = endung == QLatin1String("jpg") ? bild.convertToFormat(QImage::Format_RGB32) : bild;
    if (!schreiber.write(aus)) {
        std::fprintf(stderr, "kzgen: cannot write %s: %s\n", qPrintable(pfad),
                     qPrintable(schreiber.errorString()));
        std::exit(1);
    }
    // The picture is encoded into memory first, so the file is only written once encoding has
    // succeeded.
    schreibeDatei(pfad, puffer.data());
}

void schreibeDatei(const QString& pfad, const QByteArray& inhalt)
{
    try {
        GanzeDatei::schreibe(pfad, inhalt);
    } catch (const std::exception& fehler) {
        std::fprintf(stderr, "kzgen: %s\n", fehler.what());
        std::exit(1);
    }
}

QImage leeresBild(int breite, int hoehe, const QColor& farbe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}

QImage transparentesBild(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    return bild;
}

void bereite(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

static const QString kEmojiFamilie = QStringLiteral("Noto Color Emoji");

bool emojiVorhanden()
{
    // The static local runs the font lookup only once, so a font installed after the first call is
    // never seen.
    static const int da = QFontDatabase::families().contains(kEmojiFamilie) ? 1 : 0;
    return da == 1;
}

void zeichneEmoji(QPainter& p, const QRectF& r, const QString& emoji)
{
    // The colour font holds bitmaps of one size; painting it large and scaling down keeps it crisp.
    const int kante = 136;
    // The 24 spare pixels leave room for parts of a glyph drawn beyond the nominal pixel size.
    QImage glyphe = transparentesBild(kante + 24, kante + 24);
    {
        QPainter g(&glyphe);
        bereite(g);
        QFont f(kEmojiFamilie);
        f.setPixelSize(kante);
        g.setFont(f);
        g.drawText(glyphe.rect(), Qt::AlignCenter, emoji);
    }
    // Crop to the painted pixels so every emoji fills its box the same way.
    int x0 = glyphe.width(), y0 = glyphe.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < glyphe.height(); ++y) {
        const QRgb* zeile = reinterpret_cast<const QRgb*>(glyphe.constScanLine(y));
        for (int x = 0; x < glyphe.width(); ++x) {
            // A threshold of 8 skips faint antialiasing fringe, so the crop covers only visible
            // pixels.
            if (qAlpha(zeile[x]) > 8) {
                x0 = qMin(x0, x); x1 = qMax(x1, x);
                y0 = qMin(y0, y); y1 = qMax(y1, y);
            }
        }
    }
    // If no pixel was painted, for example because the font lacks the glyph, nothing is drawn.
    if (x1 < 0)
        return;
    const QRect inhalt(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    // This scales by the tighter axis and keeps the aspect ratio: content 100×80 in a 50×50 box
    // gives mass 0.5, so the emoji is drawn 50×40 and centred 5 px from the top and bottom.
    const qreal mass = qMin(r.width() / inhalt.width(), r.height() / inhalt.height());
    const QSizeF gross(inhalt.width() * mass, inhalt.height() * mass);
    const QRectF ziel(r.center().x() - gross.width() / 2, r.center().y() - gross.height() / 2,
                      gross.width(), gross.height());
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(ziel, glyphe, inhalt);
    p.restore();
}

void zeichneText(QPainter& p, const QRectF& r, const QString& text, const QColor& farbe, int maxPx,
                 bool fett, const QColor& umriss, qreal umrissBreite, const char* familie)
{
    QFont f = Schrift::Eigene(familie);
    f.setBold(fett);
    int px = maxPx;
    // Sizes are tried from maxPx downward, and the outline counts on both sides of the width. If
    // nothing fits, the loop stops at 6 px and that size is used.
    for (; px > 6; --px) {
        f.setPixelSize(px);
        const QFontMetricsF fm(f);
        if (fm.horizontalAdvance(text) + umrissBreite * 2 <= r.width()
            && fm.height() <= r.height() + 2)
            break;
    }
    f.setPixelSize(px);
    const QFontMetricsF fm(f);
    const qreal breite = fm.horizontalAdvance(text);
    const qreal x = r.center().x() - breite / 2;
    // The baseline is placed so the span from ascent to descent is centred vertically on the
    // rectangle.
    const qreal y = r.center().y() + (fm.ascent() - fm.descent()) / 2;
    p.save();
    bereite(p);
    QPainterPath pfad;
    pfad.addText(QPointF(x, y), f, text);
    if (umriss.isValid() && umrissBreite > 0) {
        // The outline pen is twice as wide because the fill drawn over it covers the inner half,
        // which leaves umrissBreite visible outside the glyphs.
        p.setPen(QPen(umriss, umrissBreite * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(pfad);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawPath(pfad);
    p.restore();
}

void fuelleVerlauf(QPainter& p, const QRectF& r, const QColor& farbe, qreal radius)
{
    // The fill runs from the top edge, lightened to 135 %, to the bottom edge, darkened to 112 %.
    QLinearGradient v(r.topLeft(), r.bottomLeft());
    v.setColorAt(0, farbe.lighter(135));
    v.setColorAt(1, farbe.darker(112));
    p.save();
    bereite(p);
    p.setPen(Qt::NoPen);
    p.setBrush(v);
    if (radius > 0)
        p.drawRoundedRect(r, radius, radius);
    else
        p.drawRect(r);
    p.restore();
}

void malePfad(QPainter& p, const QPainterPath& pfad, const QColor& oben, const QColor& unten, const QColor& linie,
              qreal breite)
{
    // The gradient spans the path's own bounds, so the colours run from its top to its bottom
    // wherever it lies.
    const QRectF r = pfad.boundingRect();
    QLinearGradient v(r.topLeft(), r.bottomLeft());
    v.setColorAt(0, oben);
    v.setColorAt(1, unten);
    p.save();
    bereite(p);
    p.setPen(QPen(linie, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(v);
    p.drawPath(pfad);
    p.restore();
}

QPainterPath rundesRechteck(const QRectF& r, qreal radius)
{
    QPainterPath pfad;
    pfad.addRoundedRect(r, radius, radius);
    return pfad;
}

QColor hsv(int h, int s, int v)
{
    // This wraps any hue into 0..359, including negative ones: -30 gives ((-30 % 360) + 360) % 360
    // = 330.
    return QColor::fromHsv(((h % 360) + 360) % 360, s, v);
}

QColor kraeftigeFarbe(int ton)
{
    // Tones fold into 0..319. Those from 40 upward are shifted by 40, so hues 40..79 are never
    // produced; for example, tone 50 becomes hue 90.
    ton = ((ton % 320) + 320) % 320;
    return hsv(ton < 40 ? ton : ton + 40, 215, 190);
}

// An all-zero state would stay zero forever, so the constructor replaces a zero seed with 1.
quint32 Zufall::naechste()
{
    // xorshift32
    m_z ^= m_z << 13;
    m_z ^= m_z >> 17;
    m_z ^= m_z << 5;
    return m_z;
}

double Zufall::real()
{
    // The top 24 bits divided by 2^24 give a value in [0, 1) that a double holds exactly.
    return (naechste() >> 8) / double(1u << 24);
}

// A closed path through `punkte` points around the centre, point i at distance radius(i).
static QPainterPath umlauf(const QPointF& mitte, int punkte, qreal drehung, const std::function<qreal(int)>& radius)
{
    QPainterPath pfad;
    for (int i = 0; i < punkte; ++i) {
        // Points are evenly spaced. With the default rotation of -90 the first point lies straight
        // above the centre, because y grows downward.
        const qreal w = qDegreesToRadians(drehung + i * 360.0 / punkte);
        const QPointF punkt(mitte.x() + radius(i) * std::cos(w), mitte.y() + radius(i) * std::sin(w));
        if (i == 0)
            pfad.moveTo(punkt);
        else
            pfad.lineTo(punkt);
    }
    pfad.closeSubpath();
    return pfad;
}

QPainterPath sternPfad(const QPointF& mitte, qreal aussen, qreal innen, int zacken, qreal drehung)
{
    // A star uses twice as many points as spikes, alternating outer and inner radius; 5 spikes
    // give 10 points 36° apart.
    return umlauf(mitte, zacken * 2, drehung, [=](int i) { return i % 2 == 0 ? aussen : innen; });
}

QPainterPath herzPfad(const QRectF& r)
{
    QPainterPath pfad;
    const qreal x = r.x(), y = r.y(), b = r.width(), h = r.height();
    // The heart starts at the bottom tip, goes up through two cubic curves to the notch at a
    // quarter of the height, and comes back down. Its control points sit slightly outside the
    // rectangle so the lobes bulge out to its sides.
    pfad.moveTo(x + b / 2, y + h);
    pfad.cubicTo(x - b * 0.05, y + h * 0.55, x + b * 0.02, y - h * 0.05, x + b / 2, y + h * 0.25);
    pfad.cubicTo(x + b * 0.98, y - h * 0.05, x + b * 1.05, y + h * 0.55, x + b / 2, y + h);
    pfad.closeSubpath();
    return pfad;
}

QPainterPath vieleckPfad(const QPointF& mitte, qreal radius, int ecken, qreal drehung)
{
    return umlauf(mitte, ecken, drehung, [=](int) { return radius; });
}

}
