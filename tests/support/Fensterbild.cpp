#include "Fensterbild.h"

#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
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

QImage Bildschirmfoto(const QWidget* fenster, const QString& name)
{
    const QStringList befunde = TexteOhnePlatz(fenster);
    EXPECT_TRUE(befunde.isEmpty()) << name.toStdString() << ": " << befunde.join(u'\n').toStdString();
    const QImage bild = const_cast<QWidget*>(fenster)->grab().toImage();
    EXPECT_TRUE(bild.save(Screenshotordner() + u'/' + name + QStringLiteral(".png"))) << name.toStdString();
    return bild;
}
