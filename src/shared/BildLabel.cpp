#include "BildLabel.h"

#include "Twips.h"
#include "basis/Pfade.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <utility>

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
    // The release of a double click's second press ends the double click; its click was the first.
    const bool zweiterDruck = std::exchange(m_doppelklickLaeuft, false);
    emit MouseUp(ereignis->button());
    if (selbst && !zweiterDruck && ereignis->button() == Qt::LeftButton
        && rect().contains(ereignis->position().toPoint()))
        emit Click();
}

void BildLabel::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    // Qt delivers the second press of a double click as this event alone. It is no new mouse
    // down: a picture button keeps the look its first release gave it (the toggle of the game
    // table shows the state its one click switched to).
    m_doppelklickLaeuft = true;
    if (ereignis->button() == Qt::LeftButton)
        emit DblClick();
}
