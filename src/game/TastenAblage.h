#pragma once
#include <QCursor>
#include <QPixmap>
#include <QString>
#include <optional>

// The never-shown store of cursor and state pictures that other windows copy at run time: the
// table's hands and icons, the name boxes and the traffic-light lamps. Its pictures belong to its
// design and never change. It is made on first use and lives until the program ends;
// each picture is read from the design when it is first asked for.
class TastenAblage {
public:
    // One stored picture: the name of its control and its picture.
    class Ablagebild {
    public:
        Ablagebild(const char* steuerelement, const char* datei);
        const QString name;
        const QPixmap& Picture() const;
        // The picture as a mouse pointer, hot spot in the centre: one pointer for every control.
        const QCursor& alsCursor() const;

    private:
        const char* m_datei;
        mutable std::optional<QPixmap> m_bild;
        mutable std::optional<QCursor> m_zeiger;
    };

    static const TastenAblage& Ablage();

    Ablagebild EndeMaus, Hand_normal, Joker_Ikon, Bonus_Ikon;
    Ablagebild Hand_ENDE, Hand_END, Hand_FIN, Hand_EINDE;
    Ablagebild NamenEin, NamenAus;
    Ablagebild Ampel_aus, Ampel_gelb, Ampel_rot;

    // The control array Hand has the members 1, 2, 5 and 6 only; any other index is a LaufzeitFehler.
    const Ablagebild& Hand(int index) const;

private:
    TastenAblage();
    Ablagebild m_hand1, m_hand2, m_hand5, m_hand6;
};
