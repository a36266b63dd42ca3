#pragma once
// Button, header and decoration pictures; shared between the Gra folder and the design pictures.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <functional>

namespace kzgen {

using Motivzeichner = std::function<void(QPainter&, const QRectF&)>;

inline const QColor kFensterGrau(224, 224, 224);

// A picture button face: a raised tile (normal) or a sunken one (pressed) with the motif on it.
QImage knopfBild(int breite, int hoehe, const Motivzeichner& motiv, bool gedrueckt,
                 const QColor& grund = QColor(250, 246, 232));

// The motifs that appear on more than one picture.
void motivEmoji(QPainter& p, const QRectF& r, const char* emoji);
void motivInfo(QPainter& p, const QRectF& r);
void motivOK(QPainter& p, const QRectF& r);
void motivAuge(QPainter& p, const QRectF& r, bool zu);
void motivLampe(QPainter& p, const QRectF& r, const QColor& farbe);

// A cursor-sized picture with a transparent background.
QImage zeigerBild(const char* emoji, const QString& schild = QString(), const QColor& schildFarbe = QColor());

}
