// KZData/Gra: picture buttons (normal and pressed), headers with their text in each language,
// decorations and the two hand cursors.
#include "Grafik.h"

#include "Gruppen.h"
#include "Karten.h"
#include "Teile.h"
#include "Zeichnen.h"

#include "shared/basis/Bildtext.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <vector>

namespace kzgen {

// Renders one button face: a vertical gradient in `grund` inside a grey rounded outline, a bevel
// ring, then the motif in an inner field. The corner radius is 18% of the shorter side and the
// margin 14%. For 50×50 that gives radius 9 and a field of (7.5, 7.5, 35, 35).
QImage knopfBild(int breite, int hoehe, const Motivzeichner& motiv, bool gedrueckt, const QColor& grund)
{
    QImage bild = leeresBild(breite, hoehe, kFensterGrau);
    QPainter p(&bild);
    bereite(p);
    const QRectF aussen(0.5, 0.5, breite - 1, hoehe - 1);
    const qreal radius = qMin(breite, hoehe) * 0.18;
    QLinearGradient v(0, 0, 0, hoehe);
    // Pressed buttons run dark to nearly plain top to bottom. Raised ones run slightly light to
    // darker, so the face seems to bulge.
    if (gedrueckt) {
        v.setColorAt(0, grund.darker(125));
        v.setColorAt(1, grund.darker(104));
    } else {
        v.setColorAt(0, grund.lighter(104));
        v.setColorAt(1, grund.darker(112));
    }
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(v);
    p.drawRoundedRect(aussen, radius, radius);
    // Bevel: light above and left when raised, dark there when pressed.
    const QColor licht = gedrueckt ? QColor(0, 0, 0, 80) : QColor(255, 255, 255, 230);
    const QColor schatten = gedrueckt ? QColor(255, 255, 255, 140) : QColor(0, 0, 0, 70);
    // The bevel is stroked 1.5 px inside the outline with a diagonal gradient from top-left to
    // bottom-right. It is transparent between 45% and 55%, so only the two opposite corners show
    // light and shadow.
    const QRectF innen = aussen.adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient kante(innen.topLeft(), innen.bottomRight());
    kante.setColorAt(0, licht);
    kante.setColorAt(0.45, QColor(128, 128, 128, 0));
    kante.setColorAt(0.55, QColor(128, 128, 128, 0));
    kante.setColorAt(1, schatten);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(kante), 2));
    p.drawRoundedRect(innen, radius - 1, radius - 1);
    QPainterPath seiten;
    seiten.addRoundedRect(innen, radius, radius);
    // The clip keeps the motif from painting over the outline and bevel even when it fills its
    // whole field.
    p.setClipPath(seiten);
    const qreal rand = qMin(breite, hoehe) * 0.14;
    QRectF feld = aussen.adjusted(rand, rand, -rand, -rand);
    // Pressing moves the field's top-left corner by 1.5 px and its bottom-right by 0.5 px. The
    // motif therefore shifts down and right and shrinks by one pixel, which reads as being pushed
    // in. The 50×50 field becomes (9, 9, 34, 34).
    if (gedrueckt)
        feld = feld.adjusted(1.5, 1.5, 0.5, 0.5);
    motiv(p, feld);
    return bild;
}

void motivEmoji(QPainter& p, const QRectF& r, const char* emoji)
{
    // The emoji is passed as UTF-8 bytes, so callers can hand over string literals directly.
    zeichneEmoji(p, r, QString::fromUtf8(emoji));
}

void motivInfo(QPainter& p, const QRectF& r)
{
    // Only the disc is drawn between save and restore. The letter is drawn afterwards with the
    // caller's painter state.
    p.save();
    bereite(p);
    // The radial gradient's centre is shifted up and left by a fifth of the size, giving a
    // highlight on a blue ball.
    QRadialGradient v(r.center() - QPointF(r.width() * 0.2, r.height() * 0.2), r.width() * 0.7);
    v.setColorAt(0, QColor(90, 170, 255));
    v.setColorAt(1, QColor(20, 90, 200));
    p.setPen(QPen(QColor(10, 60, 150), 1.5));
    p.setBrush(v);
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
    p.restore();
    // The letter box is inset a little more on the left and right than at the bottom. The text
    // height is 80% of the motif's height.
    zeichneText(p, r.adjusted(4, 3, -4, -1), QStringLiteral("i"), Qt::white, int(r.height() * 0.8), true,
                QColor(), 0, Schrift::Serif);
}

void motivOK(QPainter& p, const QRectF& r)
{
    // A rounded lozenge 4 px shorter at top and bottom than the field, filled with three greens.
    malePfad(p, rundesRechteck(r.adjusted(0, 4, 0, -4), 8), QColor(110, 210, 110), QColor(30, 150, 60),
             QColor(20, 110, 40));
    zeichneText(p, r.adjusted(3, 6, -3, -6), QStringLiteral("OK"), Qt::white, 40, true, QColor(20, 90, 30), 1);
}

void motivLampe(QPainter& p, const QRectF& r, const QColor& farbe)
{
    p.save();
    bereite(p);
    // The lamp is a circle of the field's shorter side, centred, so it stays round in a non-square
    // field.
    const qreal d = qMin(r.width(), r.height());
    const QRectF kreis(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    QRadialGradient v(kreis.center() - QPointF(d * 0.18, d * 0.2), d * 0.65);
    v.setColorAt(0, farbe.lighter(170));
    v.setColorAt(0.5, farbe);
    v.setColorAt(1, farbe.darker(160));
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(v);
    p.drawEllipse(kreis.adjusted(1, 1, -1, -1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    // A small white oval in the upper left acts as the glint.
    p.drawEllipse(QRectF(kreis.x() + d * 0.25, kreis.y() + d * 0.16, d * 0.25, d * 0.16));
    p.restore();
}

void motivAuge(QPainter& p, const QRectF& r, bool zu)
{
    p.save();
    bereite(p);
    const QPointF m = r.center();
    // The eye spans 96% of the field's width. `h` is 30% of its height, and the lid's control
    // points sit at ±2h.
    const qreal b = r.width() * 0.48, h = r.height() * 0.3;
    // The lid is an almond made of two quadratic curves meeting at the left and right corners.
    QPainterPath lid;
    lid.moveTo(m.x() - b, m.y());
    lid.quadTo(m.x(), m.y() - h * 2, m.x() + b, m.y());
    lid.quadTo(m.x(), m.y() + h * 2, m.x() - b, m.y());
    // A closed eye draws only the lower lid curve and five lashes. The lid path built above is
    // unused in this branch.
    if (zu) {
        p.setPen(QPen(QColor(50, 50, 80), 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath strich;
        strich.moveTo(m.x() - b, m.y());
        strich.quadTo(m.x(), m.y() + h * 1.6, m.x() + b, m.y());
        p.drawPath(strich);
        for (int i = -2; i <= 2; ++i) {
            const qreal x = m.x() + i * b * 0.38;
            // The lashes follow the curve: the middle one starts 0.8·h below centre, the outer
            // ones (i = ±2) at 0.8·h·(1 − 4/6) ≈ 0.27·h. Each runs 6 px down and leans outward by
            // 2 px per step from the middle.
            const qreal y = m.y() + h * 0.8 * (1 - (i * i) / 6.0);
            p.drawLine(QPointF(x, y), QPointF(x + i * 2, y + 6));
        }
    } else {
        p.setPen(QPen(QColor(50, 50, 80), 2));
        p.setBrush(Qt::white);
        p.drawPath(lid);
        // Clipping to the lid cuts the iris, which is wider than the lid is tall, to the almond
        // shape.
        p.setClipPath(lid);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 140, 220));
        p.drawEllipse(m, h * 1.25, h * 1.25);
        p.setBrush(QColor(20, 20, 30));
        p.drawEllipse(m, h * 0.6, h * 0.6);
        p.setBrush(Qt::white);
        p.drawEllipse(m + QPointF(-h * 0.35, -h * 0.35), h * 0.25, h * 0.25);
    }
    p.restore();
}

QImage zeigerBild(const char* emoji, const QString& schild, const QColor& schildFarbe)
{
    // A 32×32 transparent picture: the emoji fills it with a 1 px margin.
    QImage bild = transparentesBild(32, 32);
    QPainter p(&bild);
    bereite(p);
    zeichneEmoji(p, QRectF(1, 1, 30, 30), QString::fromUtf8(emoji));
    // A badge is added only for a non-empty label.
    if (!schild.isEmpty()) {
        // One character gets a 14 px badge and longer labels the full 30 px width. Either is 13 px
        // tall and sits in the bottom-right corner.
        const qreal breite = schild.size() <= 1 ? 14 : 30;
        const QRectF feld(32 - breite, 32 - 13, breite, 13);
        p.setPen(QPen(Qt::white, 1));
        // An invalid `schildFarbe` falls back to red.
        p.setBrush(schildFarbe.isValid() ? schildFarbe : QColor(220, 40, 40));
        p.drawRoundedRect(feld.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        zeichneText(p, feld.adjusted(1, 0, -1, 0), schild, Qt::white, 11);
    }
    return bild;
}

namespace {

// Target folder for every file written below. schreibeGrafik sets it before anything is written,
// and schreibe and schreibeZeiger both build their paths from it.
QString gra;

void schreibe(const QString& name, const QImage& bild)
{
    speichere(bild, gra + QLatin1Char('/') + name);
}

// Writes the raised and the pressed face of one button from the same motif, size and background.
// The defaults give a 50×50 button on a cream background.
void paar(const QString& normal, const QString& gedrueckt, const Motivzeichner& motiv,
          const QColor& grund = QColor(250, 246, 232), int breite = 50, int hoehe = 50)
{
    schreibe(normal, knopfBild(breite, hoehe, motiv, false, grund));
    schreibe(gedrueckt, knopfBild(breite, hoehe, motiv, true, grund));
}

Motivzeichner emoji(const char* e)
{
    // Only the pointer is captured, so `e` must outlive the returned drawer. All callers pass
    // string literals.
    return [e](QPainter& p, const QRectF& r) { motivEmoji(p, r, e); };
}

// An arrow pointing left or right; `gross` for the bigger steps.
void motivPfeil(QPainter& p, const QRectF& r, bool rechts, int schritt)
{
    p.save();
    bereite(p);
    // Step 1 draws the arrow at 62% of the field, step 5 at 82%, and any other step at full size.
    const qreal groesse = schritt == 1 ? 0.62 : (schritt == 5 ? 0.82 : 1.0);
    const QPointF m = r.center();
    const qreal b = r.width() * groesse / 2, h = r.height() * groesse / 2;
    QPainterPath pfad;
    // The path is an arrow pointing left: the tip at the left edge, the head's back at 10% left of
    // centre, and the shaft 90% of the half-height tall reaching the right edge.
    pfad.moveTo(m.x() - b, m.y());
    pfad.lineTo(m.x() - b * 0.1, m.y() - h);
    pfad.lineTo(m.x() - b * 0.1, m.y() - h * 0.45);
    pfad.lineTo(m.x() + b, m.y() - h * 0.45);
    pfad.lineTo(m.x() + b, m.y() + h * 0.45);
    pfad.lineTo(m.x() - b * 0.1, m.y() + h * 0.45);
    pfad.lineTo(m.x() - b * 0.1, m.y() + h);
    pfad.closeSubpath();
    // For a right arrow the path is mirrored about the vertical line through the centre, so both
    // directions share one shape.
    if (rechts) {
        QTransform t;
        t.translate(m.x(), m.y());
        t.scale(-1, 1);
        t.translate(-m.x(), -m.y());
        pfad = t.map(pfad);
    }
    p.restore();
    malePfad(p, pfad, QColor(90, 160, 250), QColor(20, 80, 200), QColor(10, 50, 140));
    // The number box covers the shaft, which lies right of the head for a left arrow and left of
    // it after mirroring. For a left arrow it starts 0.05·b left of centre and is b wide.
    const QRectF textFeld(rechts ? m.x() - b * 0.95 : m.x() - b * 0.05, m.y() - h * 0.45, b * 1.0, h * 0.9);
    zeichneText(p, textFeld, QString::number(schritt), Qt::white, 16);
}

void motivFlagge(QPainter& p, const QRectF& r, const QString& land)
{
    p.save();
    bereite(p);
    // The flag is 68% of the field's height and starts 16% down, so it is vertically centred with
    // a flag-like aspect.
    const QRectF f(r.x(), r.y() + r.height() * 0.16, r.width(), r.height() * 0.68);
    // Fills horizontal stripes top to bottom, one per colour, each taking its share of the height.
    // `anteile` must have at least as many entries as `farben`. Each stripe is 0.5 px taller so no
    // gap shows where stripes meet.
    auto streifenQuer = [&](std::initializer_list<QColor> farben, std::initializer_list<qreal> anteile) {
        qreal y = f.y();
        auto a = anteile.begin();
        for (const QColor& c : farben) {
            const qreal h = f.height() * *a++;
            p.fillRect(QRectF(f.x(), y, f.width(), h + 0.5), c);
            y += h;
        }
    };
    // Codes are compared exactly. Any code other than these four, such as "En", gets the cross
    // design.
    if (land == QLatin1String("De")) {
        streifenQuer({QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)}, {1 / 3.0, 1 / 3.0, 1 / 3.0});
    } else if (land == QLatin1String("NL")) {
        streifenQuer({QColor(174, 28, 40), Qt::white, QColor(33, 70, 139)}, {1 / 3.0, 1 / 3.0, 1 / 3.0});
    } else if (land == QLatin1String("Es")) {
        streifenQuer({QColor(170, 21, 27), QColor(241, 191, 0), QColor(170, 21, 27)}, {0.25, 0.5, 0.25});
    } else if (land == QLatin1String("Fr")) {
        // Vertical thirds. The first two are 0.5 px wider to close seams.
        const qreal b = f.width() / 3;
        p.fillRect(QRectF(f.x(), f.y(), b + 0.5, f.height()), QColor(0, 35, 149));
        p.fillRect(QRectF(f.x() + b, f.y(), b + 0.5, f.height()), Qt::white);
        p.fillRect(QRectF(f.x() + 2 * b, f.y(), b, f.height()), QColor(237, 41, 57));
    } else {
        // A simplified Union Flag.
        p.fillRect(f, QColor(1, 33, 105));
        // The diagonals run corner to corner with thick pens whose ends would spill outside the
        // flag without this clip.
        p.setClipRect(f);
        p.setPen(QPen(Qt::white, f.height() * 0.2));
        p.drawLine(f.topLeft(), f.bottomRight());
        p.drawLine(f.bottomLeft(), f.topRight());
        p.setPen(QPen(QColor(200, 16, 46), f.height() * 0.07));
        p.drawLine(f.topLeft(), f.bottomRight());
        p.drawLine(f.bottomLeft(), f.topRight());
        // The white cross is 0.34 of the flag height wide and the red cross 0.2. Both are drawn
        // after the diagonals so they cover them.
        p.fillRect(QRectF(f.center().x() - f.height() * 0.17, f.y(), f.height() * 0.34, f.height()), Qt::white);
        p.fillRect(QRectF(f.x(), f.center().y() - f.height() * 0.17, f.width(), f.height() * 0.34), Qt::white);
        p.fillRect(QRectF(f.center().x() - f.height() * 0.1, f.y(), f.height() * 0.2, f.height()), QColor(200, 16, 46));
        p.fillRect(QRectF(f.x(), f.center().y() - f.height() * 0.1, f.width(), f.height() * 0.2), QColor(200, 16, 46));
    }
    // Clipping is switched off so the frame is drawn in full. Only the cross branch set a clip.
    p.setClipping(false);
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(f);
    p.restore();
}

void motivBuchstaben(QPainter& p, const QRectF& r, bool aktiveVorn)
{
    // Yellow letters stand for the players who play.
    struct Zeichen { const char* z; bool gelb; qreal x, y; };
    // Positions are fractions of the field, and each letter gets a quarter-field cell. Scattered,
    // the yellow A and C sit apart from each other.
    const Zeichen verstreut[] = {{"B", false, 0.0, 0.0}, {"A", true, 0.5, 0.05}, {"D", false, 0.1, 0.5},
                                 {"C", true, 0.55, 0.5}};
    // Active first, the two yellow letters fill the top row and the grey ones the bottom row.
    const Zeichen vorn[] = {{"A", true, 0.0, 0.0}, {"C", true, 0.5, 0.0}, {"B", false, 0.0, 0.5},
                            {"D", false, 0.5, 0.5}};
    const Zeichen* liste = aktiveVorn ? vorn : verstreut;
    for (int i = 0; i < 4; ++i) {
        const QRectF feld(r.x() + liste[i].x * r.width(), r.y() + liste[i].y * r.height(), r.width() * 0.5,
                          r.height() * 0.5);
        zeichneText(p, feld, QString::fromLatin1(liste[i].z),
                    liste[i].gelb ? QColor(255, 200, 0) : QColor(90, 90, 110), 20, true, QColor(60, 40, 0), 1);
    }
}

// A pencil from `spitze` towards `ende`, with its eraser at the end.
void zeichneStift(QPainter& p, QPointF spitze, QPointF ende, qreal dicke)
{
    p.save();
    bereite(p);
    // The painter is moved to the tip and turned so that the positive x axis runs along the
    // pencil. All parts below are laid out along x from 0 (tip) to `laenge` (end).
    const QLineF achse(spitze, ende);
    p.translate(spitze);
    // QLineF::angle counts counter-clockwise, while a positive QPainter rotation turns clockwise
    // on screen, hence the minus sign.
    p.rotate(-achse.angle());
    const qreal laenge = achse.length();
    const qreal h = dicke / 2;
    QPainterPath holz;
    // Along the length: a wooden cone over the first 20%, a graphite point over 7%, the yellow
    // body to 80%, a grey band to 86%, then the pink eraser.
    holz.moveTo(0, 0);
    holz.lineTo(laenge * 0.2, -h);
    holz.lineTo(laenge * 0.2, h);
    holz.closeSubpath();
    p.setPen(QPen(QColor(90, 60, 30), 1));
    p.setBrush(QColor(240, 205, 150));
    p.drawPath(holz);
    p.setBrush(QColor(40, 40, 40));
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(laenge * 0.07, -h * 0.35), QPointF(laenge * 0.07, h * 0.35)}));
    p.setBrush(QColor(250, 200, 30));
    p.drawRect(QRectF(laenge * 0.2, -h, laenge * 0.6, dicke));
    p.setBrush(QColor(180, 180, 190));
    p.drawRect(QRectF(laenge * 0.8, -h, laenge * 0.06, dicke));
    p.setBrush(QColor(240, 120, 150));
    p.drawRoundedRect(QRectF(laenge * 0.86, -h, laenge * 0.14, dicke), 2, 2);
    p.restore();
}

void motivKind(QPainter& p, const QRectF& r, int nummer, bool rot)
{
    const QColor farbe = rot ? QColor(220, 50, 50) : QColor(40, 110, 220);
    // A rounded tile in the team colour, with the child emoji in its upper 55% and the number in
    // the lower part.
    malePfad(p, rundesRechteck(r.adjusted(0.5, 0.5, -0.5, -0.5), 6), farbe.lighter(150), farbe, farbe.darker(150));
    zeichneEmoji(p, QRectF(r.x() + 4, r.y() + 4, r.width() - 8, r.height() * 0.55), QStringLiteral("🧒"));
    zeichneText(p, QRectF(r.x(), r.y() + r.height() * 0.6, r.width(), r.height() * 0.38), QString::number(nummer),
                Qt::white, 22, true, farbe.darker(170), 1.5);
}

// Numbers as a picture's text entry records them, to a hundredth of a pixel.
QString zahlen(std::initializer_list<qreal> werte)
{
    QStringList teile;
    // Two decimals, so 3.5 becomes "3.50".
    for (const qreal w : werte)
        teile << QString::number(w, 'f', 2);
    return teile.join(QLatin1Char(' '));
}

// A header's lines laid out at one size: each line centred across the band, one under the other,
// and the letters of all lines together centred upright on the band. Where each line's baseline
// starts, and the box each line's letters take as kopfBild draws them, their white outline
// included.
struct Kopfsatz {
    // The font at the chosen pixel size.
    QFont schrift;
    // Baseline start of each line, after the vertical centring shift.
    std::vector<QPointF> anfang;
    // Box of each line's outline and letters, after the same shift.
    std::vector<QRectF> kasten;
};

// kopfBild strokes the outline at this width and setzeKopf measures with it. Both must use the
// same value or the recorded boxes will not match the drawn letters.
constexpr qreal kKopfUmriss = 5;  // the width of the letters' white outline

// Lays out the lines in the band at size `px`: each is centred horizontally, and they are spaced
// 0.92 of the font height apart starting at y = 0. The union of all boxes is then moved so its
// centre lies on the band's vertical centre.
Kopfsatz setzeKopf(const QStringList& zeilen, QFont schrift, int px, const QRectF& band)
{
    schrift.setPixelSize(px);
    const QFontMetricsF fm(schrift);
    QPainterPathStroker umriss;
    umriss.setWidth(kKopfUmriss);
    umriss.setCapStyle(Qt::RoundCap);
    umriss.setJoinStyle(Qt::RoundJoin);
    Kopfsatz satz{schrift, {}, {}};
    QRectF alle;
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString& zeile = zeilen[i];
        QPointF anfang(band.center().x() - fm.horizontalAdvance(zeile) / 2, i * fm.height() * 0.92);
        QPainterPath pfad;
        pfad.addText(anfang, schrift, zeile);
        // The box starts as the bounds of the stroked outline of the whole line, round caps and
        // joins included.
        QRectF kasten = umriss.createStroke(pfad).boundingRect();
        // The letters are drawn one by one, each at its own advance, with a thin dark line.
        for (const QChar c : zeile) {
            QPainterPath buchstabe;
            buchstabe.addText(anfang, schrift, QString(c));
            // Glyphs with no outline, such as spaces, would add an empty rectangle to the union.
            if (!buchstabe.isEmpty())
                kasten |= buchstabe.boundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
            anfang.rx() += fm.horizontalAdvance(QString(c));
        }
        // The x is recomputed because the loop moved `anfang` to the line's end.
        satz.anfang.push_back(QPointF(band.center().x() - fm.horizontalAdvance(zeile) / 2, anfang.y()));
        satz.kasten.push_back(kasten);
        alle |= kasten;
    }
    // The shift is measured against the ink boxes, not the font metrics. Letters without
    // descenders therefore still sit visually centred.
    const qreal schub = band.center().y() - alle.center().y();
    for (QPointF& a : satz.anfang)
        a.ry() += schub;
    for (QRectF& k : satz.kasten)
        k.translate(0, schub);
    return satz;
}

// The header banner: colourful letters with a white outline on a soft band. The picture records
// the band's inside and the box of each line's letters (Bildtext), for the checks of the windows.
QImage kopfBild(int breite, int hoehe, const QString& text, int farbton)
{
    // The band is inset 2 px at left and right and 3 px at top and bottom. Its corner radius is
    // 30% of the picture height.
    QImage bild = leeresBild(breite, hoehe, kFensterGrau);
    QPainter p(&bild);
    bereite(p);
    const QRectF band(2, 3, breite - 4, hoehe - 6);
    const qreal radius = hoehe * 0.3, randBreite = 1.5;
    malePfad(p, rundesRechteck(band, radius), hsv(farbton, 40, 255), hsv(farbton, 90, 235),
             hsv(farbton, 120, 180), randBreite);
    // The letters stand inside the band's outline, two pixels clear of it.
    const qreal innen = randBreite / 2;
    const QRectF raum = band.adjusted(innen, innen, -innen, -innen);
    // `frei` is the area the letters' boxes must stay inside: the band's inside, minus half the
    // border width, then 2 px more, with its radius reduced to match.
    const QPainterPath frei = rundesRechteck(raum.adjusted(2, 2, -2, -2), radius - innen - 2);
    // One line as large as fits; a long question goes on two lines when that is larger.
    QFont f = Schrift::Eigene(Schrift::Sans);
    f.setBold(true);
    // Steps the size down from 75% of the band height (one line) or 46% (two lines) until every
    // line's box lies inside `frei` and its advance leaves 16 px of band width. If nothing fits it
    // stops at 8 px. Example: height 73 gives a band of 67 and starting sizes 50 and 30.
    auto groesste = [&](const QStringList& zeilen) {
        int px = int(band.height() * (zeilen.size() == 1 ? 0.75 : 0.46));
        for (; px > 8; --px) {
            const Kopfsatz satz = setzeKopf(zeilen, f, px, band);
            bool passt = true;
            for (int i = 0; i < zeilen.size(); ++i)
                passt = passt && frei.contains(satz.kasten[size_t(i)])
                     && QFontMetricsF(satz.schrift).horizontalAdvance(zeilen[i]) <= band.width() - 16;
            if (passt)
                break;
        }
        return px;
    };
    QStringList zeilen = {text};
    int px = groesste(zeilen);
    // The break goes at the space nearest the middle, taking the left one on a tie. In "Quit the
    // program?" (17 characters) the middle is index 8, which is itself a space, so the lines are
    // "Quit the" and "program?".
    const int mitte = int(text.size() / 2);
    const int links = int(text.lastIndexOf(QLatin1Char(' '), mitte)), rechts = int(text.indexOf(QLatin1Char(' '), mitte));
    const int bruch = links < 0 ? rechts : (rechts < 0 || mitte - links <= rechts - mitte ? links : rechts);
    // No space (−1) or a space at index 0 means no two-line layout is tried.
    if (bruch > 0) {
        const QStringList zwei = {text.left(bruch), text.mid(bruch + 1)};
        const int px2 = groesste(zwei);
        // Two lines win only if they allow a size more than 15% larger than one line.
        if (px2 > px * 1.15) {
            zeilen = zwei;
            px = px2;
        }
    }
    // The final layout is recomputed at the chosen size. Its boxes are what gets recorded in the
    // picture's text.
    const Kopfsatz satz = setzeKopf(zeilen, f, px, band);
    const QFontMetricsF fm(satz.schrift);
    QStringList kaesten;
    int farbe = 0;
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString& zeile = zeilen[i];
        QPointF stelle = satz.anfang[size_t(i)];
        QPainterPath umriss;
        umriss.addText(stelle, satz.schrift, zeile);
        // The white outline is drawn for the whole line first, so the coloured letters lie on top
        // of it.
        p.setPen(QPen(Qt::white, kKopfUmriss, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(umriss);
        // Letter by letter in changing colours.
        p.setPen(QPen(QColor(60, 60, 60, 120), 1));
        for (const QChar c : zeile) {
            QPainterPath buchstabe;
            buchstabe.addText(stelle, satz.schrift, QString(c));
            // Spaces leave the brush and the colour counter alone. The colour counter runs on
            // across all lines, and each letter's hue is 47 steps past the previous one, starting
            // opposite the band's hue.
            if (!c.isSpace())
                p.setBrush(kraeftigeFarbe(farbton + 180 + 47 * farbe++));
            p.drawPath(buchstabe);
            stelle.rx() += fm.horizontalAdvance(QString(c));
        }
        const QRectF& k = satz.kasten[size_t(i)];
        // Each line's box is recorded as "x y w h" and the lines are joined with ';'.
        kaesten << zahlen({k.x(), k.y(), k.width(), k.height()});
    }
    // The inside area is recorded with its corner radius as a fifth number.
    bild.setText(QLatin1String(Bildtext::Raum), zahlen({raum.x(), raum.y(), raum.width(), raum.height(), radius - innen}));
    bild.setText(QLatin1String(Bildtext::Zeilen), kaesten.join(QLatin1Char(';')));
    return bild;
}

struct Kopf {
    // Stem of the file name, Y_<wort>_<language>.jpg.
    const char* wort;
    int breite, hoehe;
    // Index order must match kSprachen, which schreibeGrafik pairs with this array by the same
    // index.
    const char* text[5];   // de, en, es, fr, nl
};

const Kopf kKoepfe[] = {
    {"Spieler", 289, 73, {"Spieler", "Players", "Jugadores", "Joueurs", "Spelers"}},
    {"Punkte", 305, 81, {"Punkte", "Scores", "Puntos", "Points", "Punten"}},
    {"Kartenzahl", 265, 73, {"Kartenzahl", "Number of cards", "Número de naipes", "Nombre de cartes", "Aantal kaarten"}},
    {"Rückseite", 313, 65, {"Rückseite", "Card back", "Reverso del naipe", "Dos des cartes", "Achterkant"}},
    {"Thema", 281, 65, {"Thema", "Subject", "Tema", "Sujet", "Thema"}},
    {"Einstellungen", 265, 73, {"Einstellungen", "Settings", "Opciones", "Paramètres", "Instellingen"}},
    {"Programmende", 281, 73, {"Programm beenden?", "Quit the program?", "¿Salir del programa?",
                               "Quitter le programme ?", "Programma afsluiten?"}},
    {"Spielende", 281, 73, {"Spiel abbrechen?", "Abandon this game?", "¿Abandonar el partido?",
                            "Abandonner la partie ?", "Spel afbreken?"}},
    {"WEB", 265, 73, {"Webseiten", "Web sites", "Sitios web", "Sites Web", "Websites"}},
    {"Infos", 273, 65, {"Informationen", "Information", "Información", "Informations", "Informatie"}},
};

QImage titelBild()
{
    // A 457×345 picture with a sky gradient from blue at the top to warm cream at the bottom.
    QImage bild = leeresBild(457, 345, Qt::white);
    QPainter p(&bild);
    bereite(p);
    QLinearGradient himmel(0, 0, 0, 345);
    himmel.setColorAt(0, QColor(120, 200, 255));
    himmel.setColorAt(1, QColor(255, 240, 200));
    p.fillRect(bild.rect(), himmel);
    // A fan of cards from several groups, turned about a point below the picture.
    const auto& gruppen = StandardGruppen();
    // Group and picture of each card of the fan: dog, strawberry, train, smile, sunflower, ball, star.
    const std::pair<size_t, int> karten[] = {{0, 1}, {2, 14}, {4, 1}, {8, 1}, {6, 9}, {5, 1}, {12, 4}};
    for (int i = 0; i < 7; ++i) {
        // Both the group index and the picture number are clamped, so a shorter group list or a
        // smaller group reuses the last one instead of reading past the end.
        const Gruppe& g = gruppen[qMin(karten[i].first, gruppen.size() - 1)];
        const QImage k = kartenBild(g, qMin(karten[i].second, g.bilder));
        p.save();
        // Every card turns about a point 448 px down, below the picture's 345 px. The angles run
        // from −33° to +33° in steps of 11°, so the cards fan out in an arc.
        p.translate(228.5, 448);
        p.rotate(-33 + i * 11);
        // An 84×103 card whose centre lies about 260 px above the pivot. A translucent shadow is
        // offset 3 px down and right.
        const QRectF feld(-42, -260 - 52, 84, 103);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawRect(feld.translated(3, 3));
        p.drawImage(feld, k);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(feld);
        p.restore();
    }
    // The title is red with a white outline, across the top.
    zeichneText(p, QRectF(10, 8, 437, 74), QStringLiteral("Kazumbo Plus"), QColor(230, 60, 40), 64, true,
                Qt::white, 4);
    zeichneEmoji(p, QRectF(16, 92, 44, 44), QStringLiteral("🎉"));
    zeichneEmoji(p, QRectF(397, 92, 44, 44), QStringLiteral("⭐"));
    return bild;
}

QImage maraBild()
{
    // 161×121 on pink: the girl emoji on the left and two tilted cards on the right, pictures 1
    // and 4 of the first standard group.
    QImage bild = leeresBild(161, 121, QColor(255, 236, 240));
    QPainter p(&bild);
    bereite(p);
    QRadialGradient v(80, 60, 100);
    v.setColorAt(0, QColor(255, 250, 220));
    v.setColorAt(1, QColor(255, 200, 215));
    p.fillRect(bild.rect(), v);
    zeichneEmoji(p, QRectF(8, 12, 92, 100), QStringLiteral("👧"));
    const Gruppe& g = StandardGruppen().front();
    for (int i = 0; i < 2; ++i) {
        p.save();
        // The second card is 16 px further right and tilted 18° more, from −10° to +8°.
        p.translate(118 + i * 16, 60);
        p.rotate(-10 + i * 18);
        p.drawImage(QRectF(-20, -25, 40, 49), kartenBild(g, 1 + i * 3));
        p.setPen(QPen(QColor(80, 80, 80), 1));
        p.drawRect(QRectF(-20, -25, 40, 49));
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 60, 90));
    p.drawPath(herzPfad(QRectF(128, 8, 18, 16)));
    p.drawPath(herzPfad(QRectF(106, 94, 12, 11)));
    return bild;
}

QImage maedchenBild()
{
    // 225×193: a pale ellipse as ground, the girl in the middle, a waving hand at the upper right
    // and a question mark at the upper left.
    QImage bild = leeresBild(225, 193, Qt::white);
    QPainter p(&bild);
    bereite(p);
    QRadialGradient v(112, 96, 150);
    v.setColorAt(0, QColor(255, 255, 235));
    v.setColorAt(1, QColor(190, 225, 255));
    p.fillRect(bild.rect(), v);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(20, 150, 190, 50));
    zeichneEmoji(p, QRectF(45, 22, 135, 150), QStringLiteral("👧"));
    zeichneEmoji(p, QRectF(165, 30, 48, 48), QStringLiteral("👋"));
    zeichneEmoji(p, QRectF(12, 20, 36, 36), QStringLiteral("❔"));
    return bild;
}


void motivRuecken(QPainter& p, const QRectF& r, int reihen, int spalten)
{
    p.save();
    bereite(p);
    // The field is split into a grid of cells. Each card is the largest 105:129 rectangle that
    // fits its cell with 2 px spare, centred in the cell.
    const qreal zb = r.width() / spalten, zh = r.height() / reihen;
    // Example: 2 rows × 3 columns in a 35×35 field give cells about 11.7×17.5. Width limits the
    // card to 9.7, so its height is about 11.9.
    const qreal kb = qMin(zb - 2, (zh - 2) * 105.0 / 129.0);
    const qreal kh = kb * 129.0 / 105.0;
    int n = 1;
    for (int y = 0; y < reihen; ++y)
        for (int x = 0; x < spalten; ++x) {
            const QRectF k(r.x() + x * zb + (zb - kb) / 2, r.y() + y * zh + (zh - kh) / 2, kb, kh);
            // A single card uses rueckenBild with 1 as first argument, a grid with 3.
            p.drawImage(k, rueckenBild(reihen * spalten == 1 ? 1 : 3, 0));
            p.setPen(QPen(QColor(40, 40, 40), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(k);
            ++n;
        }
    p.restore();
}

void motivSpeichern(QPainter& p, const QRectF& r)
{
    p.save();
    bereite(p);
    const QPointF m = r.center();
    const qreal b = r.width() / 2, h = r.height() / 2;
    QPainterPath pfeil;
    // A downward arrow: a shaft 70% of the width, a head spanning 85% of each half-width, and a
    // tip at 70% of the lower half. A grey bar below marks the ground.
    pfeil.moveTo(m.x() - b * 0.35, m.y() - h);
    pfeil.lineTo(m.x() + b * 0.35, m.y() - h);
    pfeil.lineTo(m.x() + b * 0.35, m.y() - h * 0.1);
    pfeil.lineTo(m.x() + b * 0.85, m.y() - h * 0.1);
    pfeil.lineTo(m.x(), m.y() + h * 0.7);
    pfeil.lineTo(m.x() - b * 0.85, m.y() - h * 0.1);
    pfeil.lineTo(m.x() - b * 0.35, m.y() - h * 0.1);
    pfeil.closeSubpath();
    malePfad(p, pfeil, QColor(255, 235, 90), QColor(240, 170, 0), QColor(150, 100, 0));
    p.setPen(QPen(QColor(110, 110, 120), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(m.x() - b * 0.9, m.y() + h * 0.92), QPointF(m.x() + b * 0.9, m.y() + h * 0.92));
    p.restore();
}

void motivTuer(QPainter& p, const QRectF& r, const char* figur, bool pfeil)
{
    p.save();
    bereite(p);
    // The doorway fills the right 46% of the field as a dark rectangle.
    const QRectF tuer(r.x() + r.width() * 0.52, r.y(), r.width() * 0.46, r.height());
    p.fillRect(tuer, QColor(40, 40, 60));
    p.setPen(QPen(QColor(120, 70, 30), 1.5));
    p.setBrush(QColor(190, 120, 60));
    // The door leaf is a trapezoid hinged on the doorway's left edge, narrower than the opening so
    // it looks swung open.
    QPolygonF blatt({tuer.topLeft(), QPointF(tuer.x() + tuer.width() * 0.45, tuer.y() + tuer.height() * 0.1),
                     QPointF(tuer.x() + tuer.width() * 0.45, tuer.bottom() - tuer.height() * 0.02), tuer.bottomLeft()});
    p.drawPolygon(blatt);
    p.setPen(QPen(QColor(120, 70, 30), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(tuer);
    p.restore();
    // The figure stands on the left 62% of the field, overlapping the doorway, and starts 12%
    // down.
    zeichneEmoji(p, QRectF(r.x(), r.y() + r.height() * 0.12, r.width() * 0.62, r.height() * 0.86),
                 QString::fromUtf8(figur));
    if (pfeil) {
        p.save();
        bereite(p);
        // The optional green arrow at the top points right, into the doorway. Its head is two
        // strokes 4 px above and below.
        p.setPen(QPen(QColor(30, 160, 60), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const qreal y = r.y() + r.height() * 0.1;
        p.drawLine(QPointF(r.x() + r.width() * 0.2, y), QPointF(r.x() + r.width() * 0.72, y));
        p.drawLine(QPointF(r.x() + r.width() * 0.72, y), QPointF(r.x() + r.width() * 0.6, y - 4));
        p.drawLine(QPointF(r.x() + r.width() * 0.72, y), QPointF(r.x() + r.width() * 0.6, y + 4));
        p.restore();
    }
}

void schreibeZeiger(const QString& name, const char* emoji)
{
    speichere(zeigerBild(emoji), gra + QLatin1Char('/') + name);
}

}

void schreibeGrafik(const QString& graOrdner)
{
    // Must be set before any write, since schreibe and schreibeZeiger prefix every name with it.
    gra = graOrdner;
    // Creates the folder together with any missing parent folders.
    QDir().mkpath(gra);

    schreibeZeiger(QStringLiteral("X_Greifhand_re2.ico"), "🖐️");
    schreibeZeiger(QStringLiteral("X_Greifhand_re3.ico"), "✊");

    schreibe(QStringLiteral("Titelbild.jpg"), titelBild());
    schreibe(QStringLiteral("Mara.jpg"), maraBild());
    schreibe(QStringLiteral("Mädchen.jpg"), maedchenBild());

    paar(QStringLiteral("EXIT_normal.jpg"), QStringLiteral("EXIT_gedrückt.jpg"),
         [](QPainter& p, const QRectF& r) { motivTuer(p, r, "👧", true); });
    paar(QStringLiteral("EXIT_N.jpg"), QStringLiteral("EXIT_G.jpg"),
         [](QPainter& p, const QRectF& r) { motivTuer(p, r, "🚶", false); });
    paar(QStringLiteral("Button01n.jpg"), QStringLiteral("Button01g.jpg"), emoji("🤡"));
    paar(QStringLiteral("Button02n.jpg"), QStringLiteral("Button02g.jpg"),
         [](QPainter& p, const QRectF& r) { motivRuecken(p, r, 2, 3); });
    paar(QStringLiteral("Button03n.jpg"), QStringLiteral("Button03g.jpg"), emoji("🧒"));
    paar(QStringLiteral("Button04n.jpg"), QStringLiteral("Button04g.jpg"), emoji("🖼️"));
    paar(QStringLiteral("Button05n.jpg"), QStringLiteral("Button05g.jpg"),
         [](QPainter& p, const QRectF& r) { motivRuecken(p, r, 1, 1); });
    paar(QStringLiteral("Button06n.jpg"), QStringLiteral("Button06g.jpg"), emoji("⚙️"));
    // The sound button uses three separate faces instead of a pair: quiet speaker raised, loud
    // speaker pressed, and muted speaker pressed.
    schreibe(QStringLiteral("Button07n.jpg"), knopfBild(50, 50, emoji("🔈"), false));
    schreibe(QStringLiteral("Button07g.jpg"), knopfBild(50, 50, emoji("🔊"), true));
    schreibe(QStringLiteral("Button07bg.jpg"), knopfBild(50, 50, emoji("🔇"), true));
    paar(QStringLiteral("Button08n.jpg"), QStringLiteral("Button08g.jpg"), emoji("🏆"));
    paar(QStringLiteral("Button09n.jpg"), QStringLiteral("Button09g.jpg"), emoji("❓"));
    // The eye button has an open eye raised, a closed eye raised and an open eye pressed.
    schreibe(QStringLiteral("Button10n.jpg"),
             knopfBild(50, 50, [](QPainter& p, const QRectF& r) { motivAuge(p, r, false); }, false));
    schreibe(QStringLiteral("Button10closed.jpg"),
             knopfBild(50, 50, [](QPainter& p, const QRectF& r) { motivAuge(p, r, true); }, false));
    schreibe(QStringLiteral("Button10g.jpg"),
             knopfBild(50, 50, [](QPainter& p, const QRectF& r) { motivAuge(p, r, false); }, true));
    paar(QStringLiteral("Button11n.jpg"), QStringLiteral("Button11g.jpg"), emoji("🌍"));
    // This button has only a pressed face here.
    schreibe(QStringLiteral("Button12g.jpg"), knopfBild(50, 50, motivInfo, true));
    paar(QStringLiteral("Open_normal.jpg"), QStringLiteral("Open_gedrückt.jpg"), emoji("📂"));
    paar(QStringLiteral("Haus_normal.jpg"), QStringLiteral("Haus_gedrückt.jpg"), [](QPainter& p, const QRectF& r) {
        zeichneEmoji(p, r, QStringLiteral("📁"));
        // A small house at half the field's size, placed slightly left of and below centre over
        // the folder.
        zeichneEmoji(p, QRectF(r.center().x() - r.width() * 0.25, r.center().y() - r.height() * 0.12,
                               r.width() * 0.5, r.height() * 0.5), QStringLiteral("🏠"));
    });
    paar(QStringLiteral("JaN.jpg"), QStringLiteral("JaG.jpg"), emoji("👍"));
    paar(QStringLiteral("neinN.jpg"), QStringLiteral("neinG.jpg"), emoji("👎"));

    // Names window.
    paar(QStringLiteral("SaveDownoadN.jpg"), QStringLiteral("SaveDownoadG.jpg"), motivSpeichern);
    paar(QStringLiteral("Alpha1n.jpg"), QStringLiteral("Alpha1g.jpg"),
         [](QPainter& p, const QRectF& r) { motivBuchstaben(p, r, false); });
    paar(QStringLiteral("Alpha2n.jpg"), QStringLiteral("Alpha2g.jpg"),
         [](QPainter& p, const QRectF& r) { motivBuchstaben(p, r, true); });
    paar(QStringLiteral("RadierButton_normal.jpg"), QStringLiteral("RadierButton_gedrückt.jpg"),
         [](QPainter& p, const QRectF& r) {
             // Eraser end down, towards the entry box.
             zeichneStift(p, QPointF(r.right() - 2, r.top() + 1), QPointF(r.left() + r.width() * 0.35, r.bottom() - 1), 7);
         }, QColor(250, 246, 232), 57, 39);
    schreibe(QStringLiteral("Stift_ruht.jpg"), knopfBild(54, 36, [](QPainter& p, const QRectF& r) {
        // The resting pencil runs from lower left to upper right with its tip down.
        zeichneStift(p, QPointF(r.left() + 2, r.bottom() - 3), QPointF(r.right() - 2, r.top() + 4), 6);
    }, false));
    // The writing pen: the same pen drawing a line, so the pressed look tells what happens.
    schreibe(QStringLiteral("Stift_schreibt.jpg"), knopfBild(54, 36, [](QPainter& p, const QRectF& r) {
        p.save();
        bereite(p);
        p.setPen(QPen(QColor(40, 90, 200), 1.5, Qt::SolidLine, Qt::RoundCap));
        QPainterPath linie;
        linie.moveTo(r.left(), r.bottom() - 2);
        // A short wavy stroke ending at the pencil tip, so line and pencil meet at (left + 14,
        // bottom − 3).
        linie.cubicTo(r.left() + 5, r.bottom() - 8, r.left() + 9, r.bottom() + 2, r.left() + 14, r.bottom() - 3);
        p.drawPath(linie);
        p.restore();
        zeichneStift(p, QPointF(r.left() + 14, r.bottom() - 3), QPointF(r.right() - 2, r.top() + 1), 6);
    }, true));
    // Six player tiles per team: 49×57, blue on a bluish background and red on a reddish one,
    // numbered 1 to 6. All are raised faces.
    for (int i = 1; i <= 6; ++i) {
        schreibe(QStringLiteral("%1-blau.jpg").arg(i),
                 knopfBild(49, 57, [i](QPainter& p, const QRectF& r) { motivKind(p, r, i, false); }, false,
                           QColor(235, 240, 250)));
        schreibe(QStringLiteral("%1-rot.jpg").arg(i),
                 knopfBild(49, 57, [i](QPainter& p, const QRectF& r) { motivKind(p, r, i, true); }, false,
                           QColor(250, 235, 235)));
    }
    {
        // Unterstrich1 is a red 43×5 rounded bar on the window grey. Unterstrich0 is the same 49×9
        // area left empty.
        QImage strich = leeresBild(49, 9, kFensterGrau);
        QPainter p(&strich);
        bereite(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 50, 50));
        p.drawRoundedRect(QRectF(3, 2, 43, 5), 2.5, 2.5);
        // The painter is ended before the picture is passed on, so all its drawing is finished
        // first.
        p.end();
        schreibe(QStringLiteral("Unterstrich1.jpg"), strich);
        schreibe(QStringLiteral("Unterstrich0.jpg"), leeresBild(49, 9, kFensterGrau));
    }

    // Deck-size and card-back choosers.
    paar(QStringLiteral("OK_N.jpg"), QStringLiteral("OK_G.jpg"), motivOK);
    {
        // A 36×33 arrow pointing right. Switched on, it turns orange and gets a yellow glow that
        // fades out from its middle.
        auto lampe = [](bool an) {
            QImage bild = leeresBild(36, 33, kFensterGrau);
            QPainter p(&bild);
            bereite(p);
            QPainterPath pfeil;
            pfeil.moveTo(3, 10);
            pfeil.lineTo(18, 10);
            pfeil.lineTo(18, 3);
            pfeil.lineTo(33, 16.5);
            pfeil.lineTo(18, 30);
            pfeil.lineTo(18, 23);
            pfeil.lineTo(3, 23);
            pfeil.closeSubpath();
            if (an) {
                QRadialGradient schein(20, 16.5, 20);
                schein.setColorAt(0, QColor(255, 240, 120, 220));
                schein.setColorAt(1, QColor(255, 240, 120, 0));
                p.fillRect(bild.rect(), schein);
            }
            if (an)
                malePfad(p, pfeil, QColor(255, 220, 60), QColor(240, 120, 0), QColor(170, 70, 0));
            else
                malePfad(p, pfeil, QColor(110, 170, 250), QColor(30, 80, 190), QColor(20, 50, 130));
            return bild;
        };
        schreibe(QStringLiteral("Lampe_aus.jpg"), lampe(false));
        schreibe(QStringLiteral("Lampe_an.jpg"), lampe(true));
    }
    for (int schritt : {1, 5, 10}) {
        for (bool rechts : {false, true}) {
            // Names such as "01-Li_normal.jpg" or "10-Re_gedrückt.jpg": the step is padded to two
            // digits, followed by the direction.
            const QString stamm = QStringLiteral("%1-%2_").arg(schritt, 2, 10, QLatin1Char('0'))
                                      .arg(rechts ? QStringLiteral("Re") : QStringLiteral("Li"));
            paar(stamm + QStringLiteral("normal.jpg"), stamm + QStringLiteral("gedrückt.jpg"),
                 [rechts, schritt](QPainter& p, const QRectF& r) { motivPfeil(p, r, rechts, schritt); });
        }
    }

    // Settings.
    for (const char* land : {"De", "En", "Es", "Fr", "NL"}) {
        const QString l = QString::fromLatin1(land);
        paar(QStringLiteral("Sp%1N.jpg").arg(l), QStringLiteral("Sp%1G.jpg").arg(l),
             [l](QPainter& p, const QRectF& r) { motivFlagge(p, r, l); });
    }
    paar(QStringLiteral("StarteAbfrageBeimStart_normal.jpg"), QStringLiteral("StarteAbfrageBeimStart_gedrückt.jpg"),
         [](QPainter& p, const QRectF& r) {
             // A smiling face shifted left and down, with a red question mark partly above the
             // field's top right corner.
             zeichneEmoji(p, r.adjusted(0, 4, -6, 0), QStringLiteral("🙂"));
             zeichneText(p, QRectF(r.right() - 16, r.top() - 4, 18, 24), QStringLiteral("?"), QColor(220, 40, 40), 24,
                         true, Qt::white, 1.5);
         });

    // Headers, one per language.
    int farbton = 10;
    for (const Kopf& k : kKoepfe) {
        for (int s = 0; s < 5; ++s) {
            // Ten headers in five languages each give fifty files, all of a header's languages
            // sharing its size and hue.
            schreibe(QStringLiteral("Y_%1_%2.jpg").arg(QString::fromUtf8(k.wort), kSprachen[size_t(s)]),
                     kopfBild(k.breite, k.hoehe, QString::fromUtf8(k.text[s]), farbton));
        }
        farbton += 36;
    }
}

}
