#include "TastenAblage.h"

#include "shared/DesignBilder.h"
#include "shared/basis/LaufzeitFehler.h"

namespace {
TastenAblage::Ablagebild Lade(const char* steuerelement, const char* datei)
{
    return {QString::fromLatin1(steuerelement), Design::Bild(QString::fromLatin1(datei))};
}
}

QCursor TastenAblage::Ablagebild::alsCursor() const
{
    if (Picture.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(Picture);
}

const TastenAblage& TastenAblage::Ablage()
{
    // Made on first use and never destroyed: its pixmaps must not outlive the application object.
    static const TastenAblage* ablage = new TastenAblage;
    return *ablage;
}

TastenAblage::TastenAblage()
    : EndeMaus(Lade("EndeMaus", Design::EndeMaus))
    , Hand_normal(Lade("Hand_normal", Design::Hand_normal))
    , Joker_Ikon(Lade("Joker_Ikon", Design::Joker_Ikon))
    , Bonus_Ikon(Lade("Bonus_Ikon", Design::Bonus_Ikon))
    , Hand_ENDE(Lade("Hand_ENDE", Design::Hand_ENDE))
    , Hand_END(Lade("Hand_END", Design::Hand_END))
    , Hand_FIN(Lade("Hand_FIN", Design::Hand_FIN))
    , Hand_EINDE(Lade("Hand_EINDE", Design::Hand_EINDE))
    , NamenEin(Lade("NamenEin", Design::NamenEin))
    , NamenAus(Lade("NamenAus", Design::NamenAus))
    , Ampel_aus(Lade("Ampel_aus", Design::Ampel_aus))
    , Ampel_gelb(Lade("Ampel_gelb", Design::Ampel_gelb))
    , Ampel_rot(Lade("Ampel_rot", Design::Ampel_rot))
    , m_hand1(Lade("Hand(1)", Design::Hand1))
    , m_hand2(Lade("Hand(2)", Design::Hand2))
    , m_hand5(Lade("Hand(5)", Design::Hand5))
    , m_hand6(Lade("Hand(6)", Design::Hand6))
{
}

const TastenAblage::Ablagebild& TastenAblage::Hand(int index) const
{
    switch (index) {
    case 1: return m_hand1;
    case 2: return m_hand2;
    case 5: return m_hand5;
    case 6: return m_hand6;
    default: throw LaufzeitFehler(QStringLiteral("Hand(%1) gibt es nicht").arg(index));
    }
}
