/*
 * Loads each stored picture and its pointer lazily, on first request, and hands out the single
 * store that Ablage creates.
 */
#include "TastenAblage.h"

#include "shared/DesignBilder.h"
#include "shared/basis/LaufzeitFehler.h"

TastenAblage::Ablagebild::Ablagebild(const char* steuerelement, const char* datei)
    : name(QString::fromLatin1(steuerelement))
    , m_datei(datei)
{
}

// The picture is asked for once: the optional keeps even a null pixmap, so a failed load is not
// tried again.
const QPixmap& TastenAblage::Ablagebild::Picture() const
{
    if (!m_bild)
        m_bild = Design::Bild(QString::fromLatin1(m_datei));
    return *m_bild;
}

// A picture that could not be loaded gives the plain arrow as its pointer, rather than an empty
// cursor.
const QCursor& TastenAblage::Ablagebild::alsCursor() const
{
    if (!m_zeiger)
        m_zeiger = Picture().isNull() ? QCursor(Qt::ArrowCursor) : QCursor(Picture());
    return *m_zeiger;
}

const TastenAblage& TastenAblage::Ablage()
{
    // Made on first use and never destroyed: its pixmaps must not outlive the application object.
    static const TastenAblage* ablage = new TastenAblage;
    return *ablage;
}

TastenAblage::TastenAblage()
    : EndeMaus("EndeMaus", Design::EndeMaus)
    , Hand_normal("Hand_normal", Design::Hand_normal)
    , Joker_Ikon("Joker_Ikon", Design::Joker_Ikon)
    , Bonus_Ikon("Bonus_Ikon", Design::Bonus_Ikon)
    , Hand_ENDE("Hand_ENDE", Design::Hand_ENDE)
    , Hand_END("Hand_END", Design::Hand_END)
    , Hand_FIN("Hand_FIN", Design::Hand_FIN)
    , Hand_EINDE("Hand_EINDE", Design::Hand_EINDE)
    , NamenEin("NamenEin", Design::NamenEin)
    , NamenAus("NamenAus", Design::NamenAus)
    , Ampel_aus("Ampel_aus", Design::Ampel_aus)
    , Ampel_gelb("Ampel_gelb", Design::Ampel_gelb)
    , Ampel_rot("Ampel_rot", Design::Ampel_rot)
    , m_hand1("Hand(1)", Design::Hand1)
    , m_hand2("Hand(2)", Design::Hand2)
    , m_hand5("Hand(5)", Design::Hand5)
    , m_hand6("Hand(6)", Design::Hand6)
{
}

// Maps the array index onto its member: 1, 2, 5 and 6 have members, and every other value throws.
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
