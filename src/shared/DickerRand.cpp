#include "DickerRand.h"

#include <QChildEvent>
#include <QPainter>
#include <QRegion>

DickerRand::DickerRand(QWidget* fenster)
    : QWidget(fenster)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    for (QObject* kind : fenster->children())
        beobachte(kind);
    fenster->installEventFilter(this);
    passeAn();
    raise();
    show();
}

void DickerRand::beobachte(QObject* kind)
{
    if (kind != this && kind->isWidgetType())
        kind->installEventFilter(this);
}

void DickerRand::passeAn()
{
    const QRect flaeche = parentWidget()->rect();
    setGeometry(flaeche);
    // Only the edge belongs to this control, so the window's other repaints never reach it.
    const QRect innen = flaeche.adjusted(Breite, Breite, -Breite, -Breite);
    setMask(QRegion(rect()).subtracted(QRegion(innen.translated(-flaeche.topLeft()))));
}

bool DickerRand::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == parentWidget()) {
        switch (ereignis->type()) {
        case QEvent::Resize:
            passeAn();
            break;
        case QEvent::ChildAdded:
            // A new control is put on top of its siblings: the edge goes back above it.
            beobachte(static_cast<QChildEvent*>(ereignis)->child());
            raise();
            break;
        default:
            break;
        }
    } else if (ereignis->type() == QEvent::ZOrderChange) {
        // A control raised by the window's own code.
        raise();
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void DickerRand::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    // QRect's corners are the outermost pixels themselves.
    const QRect r = rect();
    maler.setPen(QColor(128, 128, 128));
    maler.drawLine(r.topLeft(), r.topRight());
    maler.drawLine(r.topLeft(), r.bottomLeft());
    maler.setPen(Qt::white);
    maler.drawLine(r.bottomLeft(), r.bottomRight());
    maler.drawLine(r.topRight(), r.bottomRight());
    maler.setPen(QColor(64, 64, 64));
    maler.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
    maler.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
}
