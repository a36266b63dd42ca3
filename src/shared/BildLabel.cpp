#include "BildLabel.h"

#include "Twips.h"
#include "basis/Pfade.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

QPixmap LadeBildDatei(const QString& datei)
{
    QImageReader leser(Pfade::finde(datei));
    leser.setDecideFormatFromContent(true);
    const QImage bild = leser.read();
    return bild.isNull() ? QPixmap() : QPixmap::fromImage(bild);
}

BildLabel::BildLabel(QWidget* eltern)
    : QLabel(eltern)
{
    setMouseTracking(true);
}

void BildLabel::setzeTwips(int links, int oben, int breite, int hoehe)
{
    setGeometry(twRect(links, oben, breite, hoehe));
}

void BildLabel::setzeStrecken(bool strecken)
{
    m_strecken = strecken;
    if (!m_strecken && !m_bild.isNull())
        resize(m_bild.size());
    update();
}

bool BildLabel::ladeBild(const QString& datei)
{
    if (ladeBildWennDa(datei))
        return true;
    leere();
    return false;
}

bool BildLabel::ladeBildWennDa(const QString& datei)
{
    const QPixmap bild = LadeBildDatei(datei);
    if (bild.isNull())
        return false;
    setzeBild(bild);
    m_datei = datei;
    return true;
}

void BildLabel::setzeBild(const QPixmap& bild)
{
    m_bild = bild;
    m_datei.clear();
    if (!m_strecken && !m_bild.isNull())
        resize(m_bild.size());
    update();
}

void BildLabel::leere()
{
    m_bild = QPixmap();
    m_datei.clear();
    update();
}

bool BildLabel::ladeCursor(const QString& datei)
{
    const QPixmap bild = LadeBildDatei(datei);
    if (bild.isNull())
        return false;
    setCursor(QCursor(bild));
    m_cursorDatei = datei;
    return true;
}

void BildLabel::setzeCursorBild(const QCursor& cursor)
{
    setCursor(cursor);
    m_cursorDatei.clear();
}

void BildLabel::setzeRahmen(bool einfacherRahmen)
{
    m_rahmen = einfacherRahmen;
    update();
}

void BildLabel::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    if (!m_bild.isNull()) {
        if (m_strecken)
            maler.drawPixmap(rect(), m_bild);
        else
            maler.drawPixmap(0, 0, m_bild);
    }
    if (!text().isEmpty()) {
        maler.setFont(font());
        maler.setPen(palette().color(QPalette::WindowText));
        maler.drawText(rect(), static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0), text());
    }
    if (m_rahmen) {
        maler.setPen(QPen(Qt::black, 1));
        maler.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void BildLabel::mousePressEvent(QMouseEvent* ereignis)
{
    emit MouseDown(ereignis->button());
}

void BildLabel::mouseMoveEvent(QMouseEvent*)
{
    emit MouseMove();
}

void BildLabel::mouseReleaseEvent(QMouseEvent* ereignis)
{
    // Guard against the control being deleted by a handler of MouseUp.
    QPointer<BildLabel> selbst(this);
    emit MouseUp(ereignis->button());
    if (selbst && ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint()))
        emit Click();
}

void BildLabel::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    emit MouseDown(ereignis->button());
    if (ereignis->button() == Qt::LeftButton)
        emit DblClick();
}
