/*
 * A picture button built on BildLabel. It shows its normal design picture and, while m_automatik
 * is set, loads the pressed picture from the graphics path on mouse down and the normal one on
 * mouse up. Its own pointer changes on hover and press.
 */
#include "BildTaste.h"

#include "DesignBilder.h"
#include "Haupt.h"

BildTaste::BildTaste(QWidget* eltern, const QString& gedrueckt, const QString& normal)
    : BildLabel(eltern)
{
    // 50×50 holds until setzeTwips. Because a BildLabel stretches by default, setzeDesignBild does
    // not take the picture's size.
    resize(50, 50);
    setzeBilder(gedrueckt, normal);
    setzeCursorBild(Design::Cursor(Design::Zeigehand));
    connect(this, &BildLabel::MouseDown, this, [this] { beiMouseDown(); });
    connect(this, &BildLabel::MouseMove, this, [this] { beiMouseMove(); });
    connect(this, &BildLabel::MouseUp, this, [this] { beiMouseUp(); });
}

void BildTaste::setzeBilder(const QString& gedrueckt, const QString& normal)
{
    m_gedrueckt = gedrueckt;
    m_normal = normal;
    // An empty normal name keeps whatever picture the control already shows.
    if (!normal.isEmpty())
        setzeDesignBild([normal] { return Design::Knopf(normal); });
}

void BildTaste::setzeEigenerCursor(bool eigener)
{
    m_eigenerCursor = eigener;
    // Unsetting the pointer lets the parent's pointer show over the button.
    if (!eigener)
        unsetCursor();
}

void BildTaste::setzeHoverCursor(const QString& datei) { m_hoverCursor = datei; }
void BildTaste::setzeDruckCursor(const QString& datei) { m_druckCursor = datei; }
void BildTaste::setzeAutomatik(bool an) { m_automatik = an; }

void BildTaste::ladeTastenCursor(const QString& datei)
{
    // With no file named, or own pointers switched off, the pointer stays unchanged.
    if (m_eigenerCursor && !datei.isEmpty())
        ladeCursor(H().GraPfad + datei);
}

void BildTaste::beiMouseDown()
{
    if (!m_automatik)
        return;
    // ladeBild leaves the button empty if the file cannot be read.
    if (!m_gedrueckt.isEmpty())
        ladeBild(H().GraPfad + m_gedrueckt);
    ladeTastenCursor(m_druckCursor);
}

void BildTaste::beiMouseMove()
{
    if (!m_automatik)
        return;
    ladeTastenCursor(m_hoverCursor);
}

void BildTaste::beiMouseUp()
{
    if (!m_automatik)
        return;
    if (!m_normal.isEmpty())
        ladeBild(H().GraPfad + m_normal);
    ladeTastenCursor(m_hoverCursor);
}
