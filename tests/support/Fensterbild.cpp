#include "Fensterbild.h"

#include "shared/DickerRand.h"

#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRegion>
#include <QSet>
#include <QWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

QString Screenshotordner()
{
    const QString ordner = QDir::cleanPath(QStringLiteral(KAZUMBO_DATA_DIR) + QStringLiteral("/../screenshots"));
    QDir().mkpath(ordner);
    return ordner;
}

namespace {

struct Textfeld {
    QString name;
    QRect platz;    // where the control may draw its text, in window coordinates
    QRect benutzt;  // where the text is drawn
};

QString Name(const QWidget* w, const QString& text)
{
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return name + QStringLiteral(" \"") + text.left(40) + QStringLiteral("\"");
}

}

QStringList TexteOhnePlatz(const QWidget* fenster)
{
    std::vector<Textfeld> felder;
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster))
            continue;
        const QPoint ursprung = w->mapTo(fenster, QPoint(0, 0));
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().isEmpty())
                continue;
            const QRect platz = label->contentsRect();
            const int art = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            QRect benutzt = QFontMetrics(label->font()).boundingRect(platz, art, label->text());
            // A wrapped label breaks its lines inside its indent and margin as well: the height it
            // asks for itself shows a last line that the bare text measure still lets pass.
            if (label->wordWrap())
                benutzt.setHeight(std::max(benutzt.height(),
                                           label->heightForWidth(label->width()) - (label->height() - platz.height())));
            felder.push_back({Name(w, label->text()), platz.translated(ursprung), benutzt.translated(ursprung)});
        } else if (const auto* rahmen = qobject_cast<const QGroupBox*>(w)) {
            const QFontMetrics fm(rahmen->font());
            const QRect benutzt(QPoint(0, 0), QSize(fm.horizontalAdvance(rahmen->title()), fm.height()));
            // The caption stands on the frame's top edge, after a short indent.
            felder.push_back({Name(w, rahmen->title()), QRect(0, 0, rahmen->width() - fm.averageCharWidth(), fm.height()).translated(ursprung),
                              benutzt.translated(ursprung + QPoint(fm.averageCharWidth(), 0))});
        }
    }
    QStringList befunde;
    for (const Textfeld& f : felder)
        if (!f.platz.contains(f.benutzt))
            befunde << QStringLiteral("%1 needs %2 x %3 px, has %4 x %5")
                           .arg(f.name)
                           .arg(f.benutzt.width())
                           .arg(f.benutzt.height())
                           .arg(f.platz.width())
                           .arg(f.platz.height());
    for (size_t a = 0; a < felder.size(); ++a)
        for (size_t b = a + 1; b < felder.size(); ++b)
            if (felder[a].benutzt.intersects(felder[b].benutzt))
                befunde << felder[a].name + QStringLiteral(" overlaps ") + felder[b].name;
    return befunde;
}

QImage Fensterfoto(const QWidget* fenster, const QString& name)
{
    SCOPED_TRACE(name.toStdString());
    const QImage bild = const_cast<QWidget*>(fenster)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(bild.save(Screenshotordner() + u'/' + name + QStringLiteral(".png")));
    EXPECT_EQ(bild.size(), fenster->size());
    QSet<QRgb> farben;
    for (int y = 0; y < bild.height() && farben.size() < 16; y += 3)
        for (int x = 0; x < bild.width() && farben.size() < 16; x += 3)
            farben.insert(bild.pixel(x, y));
    EXPECT_GE(farben.size(), 16) << "more than a plain background";
    PruefeDickenRand(bild);
    return bild;
}

QImage Bildschirmfoto(const QWidget* fenster, const QString& name)
{
    const QStringList befunde = TexteOhnePlatz(fenster);
    EXPECT_TRUE(befunde.isEmpty()) << name.toStdString() << ": " << befunde.join(u'\n').toStdString();
    return Fensterfoto(fenster, name);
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
