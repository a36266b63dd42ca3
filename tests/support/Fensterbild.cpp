#include "Fensterbild.h"

#include "Sprachfaelle.h"

#include "shared/BildLabel.h"
#include "shared/DickerRand.h"
#include "shared/basis/Bildtext.h"
#include "shared/basis/Pfade.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QRegion>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

QString Screenshotordner()
{
    const QString anderer = qEnvironmentVariable(ScreenshotordnerVariable);
    const QString ordner = !anderer.isEmpty() ? anderer
                                              : QDir::cleanPath(QStringLiteral(KAZUMBO_DATA_DIR) + QStringLiteral("/../screenshots"));
    QDir().mkpath(ordner);
    return ordner;
}

namespace {

// How a control draws its text, in its own coordinates.
struct Schrift {
    QString text;
    QFont font;
    QRect platz;    // where it may draw the text
    QRect benutzt;  // the lines the text takes
    QRect feld;     // the rectangle and flags it draws the text with
    int art = 0;
    QColor farbe;
};

struct Textfeld {
    const QWidget* w;
    QString name;
    QRect platz;    // where the text can be seen, in window coordinates
    QRect benutzt;  // the lines the text takes, in window coordinates
    QImage tinte;   // the pixels the text colours, over platz
    QColor farbe;   // the text's colour
    int zeilen;        // how many lines the text takes
    int zeilenabstand; // from one line to the next
    int grundlinie;    // the first line's baseline, in window coordinates
    bool gerahmt;      // drawn in a frame of its own
    QRect tintenKasten; // what its letters colour, in window coordinates
};

// A control by its object name, or by its class and place when it has none.
QString Kennung(const QWidget* w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    return QStringLiteral("%1 at %2,%3").arg(QString::fromLatin1(w->metaObject()->className())).arg(w->x()).arg(w->y());
}

// The line box a one-line text takes when it is centred upright in the rectangle, as line edits
// and buttons draw it.
QRect MittigeZeile(const QRect& platz, const QFontMetrics& fm, int breite)
{
    return QRect(platz.left() + (platz.width() - breite) / 2, platz.top() + (platz.height() - fm.height() + 1) / 2,
                 breite, fm.height());
}

// The text a control draws and where; false for a control that draws no text.
bool LiesSchrift(const QWidget* w, Schrift& s)
{
    s.font = w->font();
    const QPalette::ColorGroup gruppe = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
    s.farbe = w->palette().color(gruppe, w->foregroundRole());
    const QFontMetrics fm(s.font);
    if (const auto* bild = qobject_cast<const BildLabel*>(w)) {
        // A picture control draws its text itself, over its whole place.
        s.text = bild->text();
        s.platz = s.feld = bild->rect();
        s.art = static_cast<int>(bild->alignment()) | (bild->wordWrap() ? Qt::TextWordWrap : 0);
        s.benutzt = fm.boundingRect(s.feld, s.art, s.text);
    } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
        s.text = label->text();
        s.platz = label->contentsRect();
        s.art = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // A label lays its text out inside its margin and, on the sides it is aligned to, its
        // indent, which a framed label without an indent of its own takes as half an "x".
        s.feld = s.platz.marginsRemoved(QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        int einzug = label->indent();
        if (einzug < 0 && label->frameWidth() > 0)
            einzug = fm.horizontalAdvance(u'x') / 2 - label->margin();
        if (einzug > 0) {
            const Qt::Alignment a = label->alignment();
            s.feld.adjust(a & Qt::AlignLeft ? einzug : 0, a & Qt::AlignTop ? einzug : 0, a & Qt::AlignRight ? -einzug : 0,
                          a & Qt::AlignBottom ? -einzug : 0);
        }
        s.benutzt = fm.boundingRect(s.feld, s.art, s.text);
    } else if (const auto* rahmen = qobject_cast<const QGroupBox*>(w)) {
        s.text = rahmen->title();
        // The caption stands on the frame's top edge, after a short indent.
        s.platz = QRect(0, 0, rahmen->width() - fm.averageCharWidth(), fm.height());
        s.benutzt = s.feld = QRect(QPoint(fm.averageCharWidth(), 0), QSize(fm.horizontalAdvance(s.text), fm.height()));
        s.art = Qt::AlignLeft | Qt::AlignTop;
    } else if (const auto* knopf = qobject_cast<const QAbstractButton*>(w)) {
        s.text = knopf->text();
        s.farbe = knopf->palette().color(gruppe, QPalette::ButtonText);
        QStyleOptionButton option;
        option.initFrom(knopf);
        option.text = s.text;
        s.platz = s.feld = knopf->style()->subElementRect(QStyle::SE_PushButtonContents, &option, knopf);
        s.benutzt = MittigeZeile(s.platz, fm, fm.horizontalAdvance(s.text));
        s.art = Qt::AlignCenter | Qt::TextShowMnemonic;
    } else if (const auto* zeile = qobject_cast<const QLineEdit*>(w)) {
        s.text = zeile->text().isEmpty() ? zeile->placeholderText() : zeile->text();
        s.farbe = zeile->palette().color(gruppe, zeile->text().isEmpty() ? QPalette::PlaceholderText : QPalette::Text);
        QStyleOptionFrame option;
        option.initFrom(zeile);
        option.lineWidth = zeile->hasFrame() ? zeile->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, zeile) : 0;
        s.platz = zeile->style()->subElementRect(QStyle::SE_LineEditContents, &option, zeile).marginsRemoved(zeile->textMargins());
        // A line edit scrolls a long text sideways; only its height must fit.
        s.benutzt = s.feld = MittigeZeile(s.platz, fm, s.platz.width());
        s.art = Qt::AlignLeft | Qt::AlignVCenter;
    } else {
        return false;
    }
    return !s.text.isEmpty();
}

// The window's controls from the window down to w.
std::vector<const QWidget*> Ahnen(const QWidget* w, const QWidget* fenster)
{
    std::vector<const QWidget*> kette;
    for (const QWidget* a = w; a && a != fenster; a = a->parentWidget())
        kette.insert(kette.begin(), a);
    return kette;
}

// Whether `oben` is painted after `unten`: children after their parent, later siblings after
// earlier ones.
bool MaltDarueber(const QWidget* oben, const QWidget* unten, const QWidget* fenster)
{
    const std::vector<const QWidget*> o = Ahnen(oben, fenster), u = Ahnen(unten, fenster);
    size_t k = 0;
    while (k < o.size() && k < u.size() && o[k] == u[k])
        ++k;
    if (k == o.size())
        return false;  // oben is unten or one of its parents
    if (k == u.size())
        return true;   // oben lies inside unten
    const QObjectList& geschwister = o[k]->parentWidget()->children();
    return geschwister.indexOf(o[k]) > geschwister.indexOf(u[k]);
}

// What the control paints itself, without its children, on a clear ground.
QImage EigenesBild(const QWidget* w)
{
    QImage bild(w->size(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    const_cast<QWidget*>(w)->render(&bild, QPoint(), QRegion(), QWidget::RenderFlags());
    return bild;
}

bool Farbig(const QImage& bild, int x, int y)
{
    return qAlpha(bild.pixel(x, y)) != 0;
}

// Relative luminance of a colour, and the contrast of two.
double Helligkeit(const QColor& c)
{
    auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
}
double Kontrast(const QColor& a, const QColor& b)
{
    const double x = Helligkeit(a), y = Helligkeit(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The text's pixels over its visible place `platz` (window coordinates); `ursprung` is where the
// control stands in the window.
QImage Tinte(const Schrift& s, const QRect& platz, const QPoint& ursprung)
{
    QImage tinte(platz.size(), QImage::Format_ARGB32_Premultiplied);
    tinte.fill(Qt::transparent);
    QPainter maler(&tinte);
    maler.setFont(s.font);
    maler.setPen(Qt::black);
    maler.drawText(s.feld.translated(ursprung - platz.topLeft()), s.art, s.text);
    return tinte;
}

// The smallest rectangle around the coloured pixels of a picture.
QRect KastenUmDieTinte(const QImage& tinte)
{
    QRect kasten;
    for (int y = 0; y < tinte.height(); ++y)
        for (int x = 0; x < tinte.width(); ++x)
            if (Farbig(tinte, x, y))
                kasten |= QRect(x, y, 1, 1);
    return kasten;
}

// Whether a line of a text is a paragraph of sentences, which its label wraps as it likes: a
// sentence ends in it and more follows. Any other line the text sets on a line of its own, as a
// caption above its value.
bool IstAbsatz(const QString& zeile)
{
    static const QRegularExpression satzende(QStringLiteral("[.!?]\\s+\\S"));
    return zeile.contains(satzende);
}

// What a text's own line breaks ask for and the control does not show: a carriage return, which
// Qt's controls do not break a line at, and a line of its own that the control wraps.
QStringList EigeneZeilenbrueche(const Schrift& s, const QString& name)
{
    QStringList befunde;
    if (s.text.contains(u'\r'))
        befunde << name + QStringLiteral(" holds a line break (a carriage return) that it does not show");
    if (!(s.art & Qt::TextWordWrap) || !s.text.contains(u'\n'))
        return befunde;
    const QFontMetrics fm(s.font);
    for (const QString& zeile : s.text.split(u'\n')) {
        if (IstAbsatz(zeile))
            continue;
        const int umbrochen = fm.boundingRect(QRect(0, 0, s.feld.width(), 0), Qt::TextWordWrap, zeile).height();
        if (umbrochen > fm.boundingRect(QRect(), 0, zeile).height())
            befunde << name + QStringLiteral(" wraps its line \"%1\", which the text sets on a line of its own").arg(zeile);
    }
    return befunde;
}

// A picture that records the text drawn into it (Bildtext): every line's letters must stand inside
// the shape they are drawn on, at least a pixel from its edge. The records are in the picture's
// pixels; the control may show the picture stretched.
QStringList BildtextAmRand(const BildLabel* bild, const QString& name)
{
    if (bild->bildDatei().isEmpty() || bild->bild().isNull())
        return {};
    QImageReader leser(Pfade::finde(bild->bildDatei()));
    const QString raumText = leser.text(QLatin1String(Bildtext::Raum));
    const QString zeilenText = leser.text(QLatin1String(Bildtext::Zeilen));
    if (raumText.isEmpty() || zeilenText.isEmpty())
        return {};
    auto zahlen = [](const QString& text) {
        QList<qreal> werte;
        for (const QString& teil : text.split(u' ', Qt::SkipEmptyParts))
            werte << teil.toDouble();
        return werte;
    };
    const QList<qreal> raum = zahlen(raumText);
    if (raum.size() != 5)
        return {name + QStringLiteral(": the picture's record of its text's room is broken: ") + raumText};
    const QSizeF gezeigt = bild->strecken() ? QSizeF(bild->size()) : QSizeF(bild->bild().size());
    const qreal sx = gezeigt.width() / bild->bild().width(), sy = gezeigt.height() / bild->bild().height();
    // Touching the edge: less than a pixel from it.
    QPainterPath innen;
    innen.addRoundedRect(QRectF(raum[0] * sx + 1, raum[1] * sy + 1, raum[2] * sx - 2, raum[3] * sy - 2),
                         raum[4] * sx - 1, raum[4] * sy - 1);
    QStringList befunde;
    for (const QString& zeile : zeilenText.split(u';')) {
        const QList<qreal> k = zahlen(zeile);
        if (k.size() != 4)
            return {name + QStringLiteral(": the picture's record of its text's lines is broken: ") + zeilenText};
        const QRectF kasten(k[0] * sx, k[1] * sy, k[2] * sx, k[3] * sy);
        if (!innen.contains(kasten))
            befunde << name + QStringLiteral(": a letter of the text in its picture %1 touches the edge of its picture's ground")
                                  .arg(QFileInfo(bild->bildDatei()).fileName());
    }
    return befunde;
}

// Two texts that do not overlap but sit wrong together. One above the other, a paragraph (a text
// of several lines) needs at least half a line of room to the text above or below it, or the two
// read as one; one-line texts, as the rows of a list, need their lines not to run into each other.
// A text in a frame of its own is set apart by the frame. Side by side, two one-line texts whose
// lines share most of their height are one row when they stand no further apart than twice the
// smaller text's line, or, however far apart, when their places are laid out as one row (the same
// top and height: captions side by side); a row is read on one line of text, so their baselines
// must meet.
QStringList ZuNahOderNichtAufEinerZeile(const Textfeld& x, const Textfeld& y)
{
    const bool xOben = x.benutzt.top() < y.benutzt.top()
                    || (x.benutzt.top() == y.benutzt.top() && x.benutzt.bottom() < y.benutzt.bottom());
    const Textfeld& oben = xOben ? x : y;
    const Textfeld& unten = xOben ? y : x;
    if (qMax(x.benutzt.left(), y.benutzt.left()) <= qMin(x.benutzt.right(), y.benutzt.right())) {
        if (unten.benutzt.bottom() <= oben.benutzt.bottom() || x.gerahmt || y.gerahmt)
            return {};
        const int senkrecht = unten.benutzt.top() - oben.benutzt.bottom() - 1;  // rows between their lines
        const int noetig = oben.zeilen > 1 || unten.zeilen > 1 ? qMax(oben.zeilenabstand, unten.zeilenabstand) / 2 : 0;
        if (senkrecht < noetig)
            return {QStringLiteral("%1 stands too close to %2 below it: %3 px between their lines, %4 needed")
                        .arg(oben.name, unten.name)
                        .arg(senkrecht)
                        .arg(noetig)};
        return {};
    }
    const int gemeinsam = qMin(x.benutzt.bottom(), y.benutzt.bottom()) - qMax(x.benutzt.top(), y.benutzt.top()) + 1;
    const int seitlich = qMax(x.tintenKasten.left(), y.tintenKasten.left())
                       - qMin(x.tintenKasten.right(), y.tintenKasten.right()) - 1;
    const bool eineZeile = x.zeilen == 1 && y.zeilen == 1;
    const bool nahe = seitlich >= 0 && seitlich <= 2 * qMin(x.zeilenabstand, y.zeilenabstand);
    const bool eineReihe = x.platz.top() == y.platz.top() && x.platz.bottom() == y.platz.bottom();
    if (eineZeile && (nahe || eineReihe) && 2 * gemeinsam >= qMin(x.benutzt.height(), y.benutzt.height())
        && qAbs(x.grundlinie - y.grundlinie) > 1)
        return {QStringLiteral("%1 is not on one line with %2 beside it: their baselines lie %3 px apart")
                    .arg(x.name, y.name)
                    .arg(qAbs(x.grundlinie - y.grundlinie))};
    return {};
}

}

QStringList TexteOhnePlatz(const QWidget* fenster)
{
    std::vector<Textfeld> felder;
    std::vector<Schrift> schriften;  // the same controls' texts, in their own coordinates
    std::vector<const QWidget*> sichtbar;
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster) || w->isWindow())
            continue;
        sichtbar.push_back(w);
        Schrift s;
        if (!LiesSchrift(w, s))
            continue;
        const QPoint ursprung = w->mapTo(fenster, QPoint(0, 0));
        QRect platz = s.platz.translated(ursprung);
        // What stands outside a parent control, or outside the window, is cut off.
        for (const QWidget* a = w->parentWidget(); a && a != fenster; a = a->parentWidget())
            platz &= QRect(a->mapTo(fenster, QPoint(0, 0)), a->size());
        platz &= fenster->rect();
        const QFontMetrics fm(s.font);
        const int zeilen = 1 + qMax(0, qRound(double(s.benutzt.height() - fm.height()) / fm.lineSpacing()));
        const auto* label = qobject_cast<const QLabel*>(w);
        const QImage tinte = Tinte(s, platz, ursprung);
        felder.push_back({w, Kennung(w) + QStringLiteral(" \"") + s.text.left(40) + QStringLiteral("\""), platz,
                          s.benutzt.translated(ursprung), tinte, s.farbe, zeilen, fm.lineSpacing(),
                          ursprung.y() + s.benutzt.top() + fm.ascent(), label && label->frameWidth() > 0,
                          KastenUmDieTinte(tinte).translated(platz.topLeft())});
        schriften.push_back(s);
    }

    // Controls painted over a text hide what they paint on: a picture, a rule, a box. A text that
    // they hide entirely, such as the table under the start frame, is not on show at all; nor is
    // a text of blanks. A picture, rule or box painted under a text is its ground when the whole
    // text stands on it; a text that runs over its edge is hard to read.
    QStringList befunde;
    std::map<const QWidget*, QImage> bilder;
    std::vector<const Textfeld*> gezeigt;
    for (const Textfeld& f : felder) {
        QImage decke(f.tinte.size(), QImage::Format_Grayscale8);
        decke.fill(0);
        int tinte = 0, bedeckt = 0;
        for (int y = 0; y < f.tinte.height(); ++y)
            for (int x = 0; x < f.tinte.width(); ++x)
                tinte += Farbig(f.tinte, x, y);
        QStringList decker, kanten;
        for (const QWidget* w : sichtbar) {
            if (w == f.w || w->isAncestorOf(f.w))
                continue;
            const QRect ort(w->mapTo(fenster, QPoint(0, 0)), w->size());
            const QRect schnitt = ort & f.platz;
            if (schnitt.isEmpty())
                continue;
            const auto* bildLabel = qobject_cast<const BildLabel*>(w);
            const bool textfeld = std::any_of(felder.begin(), felder.end(), [w](const Textfeld& t) { return t.w == w; });
            if (textfeld && !w->autoFillBackground() && !(bildLabel && !bildLabel->bild().isNull()))
                continue;  // its text is weighed below; its clear ground neither hides nor carries
            auto [bild, neu] = bilder.try_emplace(w);
            if (neu)
                bild->second = EigenesBild(w);
            const bool oben = MaltDarueber(w, f.w, fenster);
            // What lies under a filled parent of the text, as the table under the start frame,
            // is not the text's ground.
            bool verdeckt = false;
            for (const QWidget* a = f.w->parentWidget(); a && a != fenster && !oben && !verdeckt; a = a->parentWidget())
                verdeckt = a->autoFillBackground() && MaltDarueber(a, w, fenster);
            if (verdeckt)
                continue;
            int treffer = 0;
            for (int y = schnitt.top(); y <= schnitt.bottom(); ++y)
                for (int x = schnitt.left(); x <= schnitt.right(); ++x) {
                    const int tx = x - f.platz.left(), ty = y - f.platz.top();
                    if (!Farbig(f.tinte, tx, ty) || !Farbig(bild->second, x - ort.left(), y - ort.top()))
                        continue;
                    ++treffer;
                    if (oben) {
                        uchar& punkt = decke.scanLine(ty)[tx];
                        bedeckt += punkt == 0;
                        punkt = 255;
                    }
                }
            if (treffer > 0 && oben)
                decker << Kennung(w);
            else if (treffer > 0 && treffer < tinte)
                kanten << Kennung(w);
        }
        if (bedeckt == tinte)
            continue;
        gezeigt.push_back(&f);
        if (!decker.isEmpty())
            befunde << f.name + QStringLiteral(" is covered by ") + decker.join(QStringLiteral(", "));
        if (!kanten.isEmpty())
            befunde << f.name + QStringLiteral(" runs over the edge of ") + kanten.join(QStringLiteral(", "));
    }

    for (const Textfeld* f : gezeigt)
        befunde << EigeneZeilenbrueche(schriften[size_t(f - felder.data())], f->name);
    for (const QWidget* w : sichtbar)
        if (const auto* bild = qobject_cast<const BildLabel*>(w))
            befunde << BildtextAmRand(bild, Kennung(w));
    for (const Textfeld* f : gezeigt)
        if (!f->platz.contains(f->benutzt))
            befunde << QStringLiteral("%1 needs %2 x %3 px, has %4 x %5")
                           .arg(f->name)
                           .arg(f->benutzt.width())
                           .arg(f->benutzt.height())
                           .arg(f->platz.width())
                           .arg(f->platz.height());
    // A text in a colour that hardly stands out from what lies around its letters.
    const QImage gesamt = const_cast<QWidget*>(fenster)->grab().toImage();
    for (const Textfeld* f : gezeigt) {
        const QRect zeilen = f->benutzt & f->platz;
        double r = 0, g = 0, b = 0;
        int n = 0;
        for (int y = zeilen.top(); y <= zeilen.bottom(); ++y)
            for (int x = zeilen.left(); x <= zeilen.right(); ++x) {
                bool nahe = false;  // ink here or next to it
                for (int dy = -1; dy <= 1 && !nahe; ++dy)
                    for (int dx = -1; dx <= 1 && !nahe; ++dx) {
                        const QPoint p(x + dx - f->platz.left(), y + dy - f->platz.top());
                        nahe = f->tinte.rect().contains(p) && Farbig(f->tinte, p.x(), p.y());
                    }
                if (nahe)
                    continue;
                const QColor grund = gesamt.pixelColor(x, y);
                r += grund.redF(), g += grund.greenF(), b += grund.blueF();
                ++n;
            }
        if (n == 0)
            continue;
        const QColor grund = QColor::fromRgbF(r / n, g / n, b / n);
        const double kontrast = Kontrast(f->farbe, grund);
        if (kontrast < 2.0)
            befunde << QStringLiteral("%1 hardly stands out: %2 on %3, contrast %4")
                           .arg(f->name, f->farbe.name(), grund.name())
                           .arg(kontrast, 0, 'f', 1);
    }

    // Two texts drawn over each other: a pixel coloured by both.
    for (size_t a = 0; a < gezeigt.size(); ++a)
        for (size_t b = a + 1; b < gezeigt.size(); ++b) {
            const Textfeld& x = *gezeigt[a];
            const Textfeld& y = *gezeigt[b];
            const QRect schnitt = x.platz & y.platz;
            bool ueber = false;
            for (int py = schnitt.top(); py <= schnitt.bottom() && !ueber; ++py)
                for (int px = schnitt.left(); px <= schnitt.right() && !ueber; ++px)
                    ueber = Farbig(x.tinte, px - x.platz.left(), py - x.platz.top())
                         && Farbig(y.tinte, px - y.platz.left(), py - y.platz.top());
            if (ueber)
                befunde << x.name + QStringLiteral(" overlaps ") + y.name;
            else
                befunde << ZuNahOderNichtAufEinerZeile(x, y);
        }
    return befunde;
}

void LassFensterAnkommen(const QWidget* fenster)
{
    QWidget* w = const_cast<QWidget*>(fenster)->window();
    if (!w->isVisible())
        return;
    QCoreApplication::sendPostedEvents();
    // The window system activates a window shown some time after it shows; the focus goes to the
    // control the window chose when it becomes active.
    if (QApplication::activeWindow() != w)
        w->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 10000))
        << w->metaObject()->className() << " does not become active";
    EXPECT_TRUE(QTest::qWaitFor(
        [w] {
            QWidget* gewaehlt = w->focusWidget();
            return !gewaehlt || QApplication::focusWidget() == gewaehlt;
        },
        10000))
        << w->metaObject()->className() << ": the focus does not reach the control the window chose";
    QCoreApplication::sendPostedEvents();
}

QImage Fensterfoto(const QWidget* fenster, const QString& name, bool dickerRand)
{
    SCOPED_TRACE(name.toStdString());
    LassFensterAnkommen(fenster);
    const QImage bild = const_cast<QWidget*>(fenster)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(bild.save(Screenshotordner() + u'/' + name + QStringLiteral(".png")));
    EXPECT_EQ(bild.size(), fenster->size());
    QSet<QRgb> farben;
    for (int y = 0; y < bild.height() && farben.size() < 16; y += 3)
        for (int x = 0; x < bild.width() && farben.size() < 16; x += 3)
            farben.insert(bild.pixel(x, y));
    EXPECT_GE(farben.size(), 16) << "more than a plain background";
    if (dickerRand)
        PruefeDickenRand(bild);
    else
        EXPECT_EQ(fenster->findChild<DickerRand*>(), nullptr) << "a window without the sunken edge";
    return bild;
}

QImage Bildschirmfoto(const QWidget* fenster, const QString& name, bool dickerRand)
{
    LassFensterAnkommen(fenster);
    const QStringList befunde = TexteOhnePlatz(fenster);
    EXPECT_TRUE(befunde.isEmpty()) << name.toStdString() << ": " << befunde.join(u'\n').toStdString();
    return Fensterfoto(fenster, name, dickerRand);
}

void PruefeDickenRand(const QImage& bild)
{
    const int b = bild.width(), h = bild.height();
    ASSERT_GT(b, 4);
    ASSERT_GT(h, 4);
    const QColor grau(128, 128, 128), dunkel(64, 64, 64), weiss(Qt::white);
    struct Punkt {
        int x, y;
        QColor farbe;
    };
    const Punkt punkte[] = {
        {0, 0, grau},          {b / 2, 0, grau},      {b - 2, 0, grau},       // top
        {0, h / 2, grau},      {0, h - 2, grau},                               // left
        {0, h - 1, weiss},     {b / 2, h - 1, weiss}, {b - 1, h - 1, weiss},  // bottom
        {b - 1, 0, weiss},     {b - 1, h / 2, weiss},                          // right
        {1, 1, dunkel},        {b / 2, 1, dunkel},    {b - 2, 1, dunkel},      // inner top
        {1, h / 2, dunkel},    {1, h - 2, dunkel},                             // inner left
    };
    QStringList falsch;
    for (const Punkt& p : punkte)
        if (bild.pixelColor(p.x, p.y) != p.farbe)
            falsch << QStringLiteral("(%1,%2) is %3 instead of %4")
                          .arg(p.x).arg(p.y).arg(bild.pixelColor(p.x, p.y).name(), p.farbe.name());
    EXPECT_TRUE(falsch.isEmpty()) << "the sunken edge: " << falsch.join(QStringLiteral(", ")).toStdString();
}

void PruefeSichtbar(const QImage& foto, const QWidget* fenster, const QWidget* steuerelement)
{
    const QString name = steuerelement->objectName().isEmpty()
                             ? QString::fromLatin1(steuerelement->metaObject()->className())
                             : steuerelement->objectName();
    ASSERT_TRUE(steuerelement->isVisibleTo(fenster)) << name.toStdString();
    // What the window's design lays above the control (later siblings of it and of its containers,
    // the window's edge among them) is left out of the comparison.
    QRegion darueber;
    for (const QWidget* w = steuerelement; w != fenster && w->parentWidget(); w = w->parentWidget()) {
        const QObjectList& kinder = w->parentWidget()->children();
        for (qsizetype i = kinder.indexOf(const_cast<QWidget*>(w)) + 1; i < kinder.size(); ++i) {
            const auto* k = qobject_cast<const QWidget*>(kinder[i]);
            if (!k || !k->isVisibleTo(fenster) || k->isWindow())
                continue;
            const QRegion flaeche = k->mask().isEmpty() ? QRegion(k->rect()) : k->mask();
            darueber += flaeche.translated(k->mapTo(fenster, QPoint(0, 0)));
        }
    }
    // The control drawn alone on a transparent ground: only what it paints opaquely is compared.
    QImage selbst(steuerelement->size(), QImage::Format_ARGB32);
    selbst.fill(Qt::transparent);
    const_cast<QWidget*>(steuerelement)->render(&selbst, QPoint(), QRegion(), QWidget::DrawChildren);
    const QPoint ursprung = steuerelement->mapTo(fenster, QPoint(0, 0));
    int anders = 0, verglichen = 0;
    for (int y = 0; y < selbst.height(); ++y)
        for (int x = 0; x < selbst.width(); ++x) {
            const QPoint p = ursprung + QPoint(x, y);
            const QRgb eigen = selbst.pixel(x, y);
            if (!foto.rect().contains(p) || darueber.contains(p) || qAlpha(eigen) != 255)
                continue;
            ++verglichen;
            if ((foto.pixel(p) & 0xffffff) != (eigen & 0xffffff))
                ++anders;
        }
    EXPECT_GT(verglichen, selbst.width() * selbst.height() / 2) << name.toStdString() << " is mostly hidden";
    EXPECT_EQ(anders, 0) << name.toStdString() << ": " << anders << " of " << verglichen
                         << " pixels differ from the control's own picture";
}

void PrintTo(const Fensterfall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

::testing::internal::ParamGenerator<FensterUndSprache> InAllenSprachen(const std::vector<Fensterfall>& fenster)
{
    return ::testing::Combine(::testing::ValuesIn(fenster), ::testing::ValuesIn(FuenfSprachenUndEineAndere()));
}

namespace {
std::string Fallwort(const FensterUndSprache& fall)
{
    return std::string(std::get<0>(fall).name) + '_' + SprachfallWort(std::get<1>(fall));
}
}

std::string FensterfallName(const ::testing::TestParamInfo<FensterUndSprache>& info)
{
    return Fallwort(info.param);
}

void PruefeFenster(const FensterUndSprache& fall)
{
    const std::unique_ptr<QWidget> fenster = std::get<0>(fall).oeffne();
    ASSERT_NE(fenster, nullptr);
    Bildschirmfoto(fenster.get(), QString::fromStdString(Fallwort(fall)), std::get<0>(fall).dickerRand);
}
