#pragma once
// Drawing helpers shared by every picture the generator makes.
#include "shared/Schriftschnitte.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace kzgen {

// Writes a picture as JPEG (or, by extension, PNG / ICO); creates the folder. Any failure ends the
// generator with a message, because a half-written tree would only fail later and less clearly.
void speichere(const QImage& bild, const QString& pfad);
// Writes the bytes as the file, replacing an older one only by a complete new one; a failure ends
// the generator with a message, as above.
void schreibeDatei(const QString& pfad, const QByteArray& inhalt);

// An RGB picture filled with one colour, and an ARGB picture that starts transparent.
QImage leeresBild(int breite, int hoehe, const QColor& farbe);
QImage transparentesBild(int breite, int hoehe);

// A painter with antialiasing switched on.
void bereite(QPainter& p);

// True when the colour emoji font is installed (the generator does not start without it).
bool emojiVorhanden();

// Draws one emoji (a short UTF-8 sequence) centred in the rectangle, as large as fits.
void zeichneEmoji(QPainter& p, const QRectF& r, const QString& emoji);

// Text in the largest size up to maxPx that fits the rectangle, centred, with an optional outline.
void zeichneText(QPainter& p, const QRectF& r, const QString& text, const QColor& farbe, int maxPx,
                 bool fett = true, const QColor& umriss = QColor(), qreal umrissBreite = 0,
                 const char* familie = Schrift::Sans);

// A soft vertical gradient from a lighter to a darker shade of the colour.
void fuelleVerlauf(QPainter& p, const QRectF& r, const QColor& farbe, qreal radius = 0);

// Fills a path with a vertical gradient from `oben` to `unten` and outlines it.
void malePfad(QPainter& p, const QPainterPath& pfad, const QColor& oben, const QColor& unten, const QColor& linie,
              qreal breite = 1.5);
QPainterPath rundesRechteck(const QRectF& r, qreal radius);

// Colour from hue 0..359, saturation and value 0..255.
QColor hsv(int h, int s, int v);

// A strong colour that reads well on pale ground: the yellows (hues 40..80) are left out.
QColor kraeftigeFarbe(int ton);

// A small deterministic random generator, so that every run writes the same bytes.
class Zufall {
public:
    explicit Zufall(quint32 saat) : m_z(saat ? saat : 1) {}
    quint32 naechste();
    double real();               // 0 <= x < 1
    double zwischen(double a, double b) { return a + (b - a) * real(); }
private:
    quint32 m_z;
};

// Outlines used by cards and buttons.
QPainterPath sternPfad(const QPointF& mitte, qreal aussen, qreal innen, int zacken, qreal drehung = -90);
QPainterPath herzPfad(const QRectF& r);
QPainterPath vieleckPfad(const QPointF& mitte, qreal radius, int ecken, qreal drehung = -90);

}
