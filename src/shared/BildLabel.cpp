#include "BildLabel.h"

#include "Bildspeicher.h"
#include "Twips.h"
#include "basis/Pfade.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <cmath>
#include <utility>

namespace {
// Tries `versuche` on the file's name as it stands, then, when that fails, on the name found
// without regard to letter case. The name as it stands first: the store looks at that file anyway,
// so a right name costs one look at the disk; only a missing one is looked for.
bool MitGefundenemNamen(const QString& datei, const std::function<bool(const QString&)>& versuche)
{
    const QString genau = Pfade::normal(datei);
    if (versuche(genau))
        return true;
    const QString gefunden = Pfade::finde(datei);
    return gefunden != genau && versuche(gefunden);
}
}

QPixmap LadeBildDatei(const QString& datei, const Bildspeicher::Zeigegroesse& wie)
{
    QPixmap bild;
    MitGefundenemNamen(datei, [&](const QString& pfad) {
        bild = Bildspeicher::Bild(pfad, wie);
        return !bild.isNull();
    });
    return bild;
}

bool BildDateiZeigbar(const QString& datei, const Bildspeicher::Zeigegroesse& wie)
{
    return MitGefundenemNamen(datei, [&](const QString& pfad) { return Bildspeicher::Zeigbar(pfad, wie); });
}

std::vector<bool> BildDateienZeigbar(const QStringList& dateien, const Bildspeicher::Zeigegroesse& wie)
{
    QStringList genau;
    for (const QString& datei : dateien)
        genau << Pfade::normal(datei);
    std::vector<bool> zeigbar = Bildspeicher::Zeigbar(genau, wie);
    // As MitGefundenemNamen: the names that failed are looked for, all of them together.
    QStringList gefunden;
    std::vector<size_t> stellen;
    for (size_t i = 0; i < zeigbar.size(); ++i) {
        if (zeigbar[i])
            continue;
        const QString pfad = Pfade::finde(dateien[static_cast<qsizetype>(i)]);
        if (pfad != genau[static_cast<qsizetype>(i)]) {
            gefunden << pfad;
            stellen.push_back(i);
        }
    }
    if (!gefunden.isEmpty()) {
        const std::vector<bool> nochmal = Bildspeicher::Zeigbar(gefunden, wie);
        for (size_t k = 0; k < stellen.size(); ++k)
            zeigbar[stellen[k]] = nochmal[k];
    }
    return zeigbar;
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
    holeDesignBild();
    m_strecken = strecken;
    nimmBildgroesse();
    passeAn();
    pruefeDeckend();
    update();
}

void BildLabel::setzeGrenze(QSize grenze)
{
    m_grenze = grenze;
    nimmBildgroesse();
    passeAn();
}

Bildspeicher::Zeigegroesse BildLabel::zeigegroesse() const
{
    const qreal dichte = devicePixelRatioF();
    const auto geraet = [dichte](QSize s) {
        return QSize(static_cast<int>(std::ceil(s.width() * dichte)), static_cast<int>(std::ceil(s.height() * dichte)));
    };
    if (m_strecken)
        return {geraet(size()), false};
    if (m_grenze.isValid())
        return {geraet(m_grenze), true};
    return {};
}

void BildLabel::nimmBildgroesse()
{
    if (m_strecken || m_bild.isNull())
        return;
    // A picture decoded at the device's pixels of its place, or one larger than its place, is shown
    // within it.
    const QSize eigen = m_bild.size();
    const bool zuGross = m_grenze.isValid() && (eigen.width() > m_grenze.width() || eigen.height() > m_grenze.height());
    resize(zuGross ? eigen.scaled(m_grenze, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)) : eigen);
}

void BildLabel::passeAn()
{
    if (!m_datei.isEmpty() && zeigegroesse() != m_geladenAls)
        ladeBildWennDa(m_datei);
}

void BildLabel::resizeEvent(QResizeEvent* ereignis)
{
    QLabel::resizeEvent(ereignis);
    if (m_strecken)
        passeAn();
}

void BildLabel::setzeDeckend(bool erlaubt)
{
    m_deckendErlaubt = erlaubt;
    pruefeDeckend();
}

void BildLabel::pruefeDeckend()
{
    // A picture without transparency stretched over the control covers all of it: what lies
    // behind need not be drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent,
                 m_deckendErlaubt && m_strecken && !m_bild.isNull() && !m_bild.hasAlphaChannel());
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
    const Bildspeicher::Zeigegroesse wie = zeigegroesse();
    const QPixmap bild = LadeBildDatei(datei, wie);
    if (bild.isNull())
        return false;
    setzeBild(bild);
    m_datei = datei;
    m_geladenAls = wie;
    return true;
}

void BildLabel::setzeBild(const QPixmap& bild)
{
    m_design = nullptr;
    m_bild = bild;
    m_datei.clear();
    nimmBildgroesse();
    pruefeDeckend();
    update();
}

void BildLabel::setzeDesignBild(std::function<QPixmap()> design)
{
    m_design = std::move(design);
    m_datei.clear();
    if (!m_strecken) {
        holeDesignBild();
        nimmBildgroesse();
    }
    update();
}

void BildLabel::holeDesignBild() const
{
    if (!m_design)
        return;
    const QPixmap design = m_design();
    m_design = nullptr;
    if (!design.isNull())
        m_bild = design;
}

const QPixmap& BildLabel::bild() const
{
    holeDesignBild();
    return m_bild;
}

void BildLabel::leere()
{
    m_design = nullptr;
    m_bild = QPixmap();
    m_datei.clear();
    pruefeDeckend();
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
    if (m_design) {
        holeDesignBild();
        pruefeDeckend();
    }
    QPainter maler(this);
    if (!m_bild.isNull()) {
        if (m_strecken || size() != m_bild.size())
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
