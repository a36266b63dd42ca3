#include "BilderWahl2.h"

#include "shared/Haupt.h"
#include "shared/Routinen.h"

#include <exception>

namespace {
const FuenfTexte MaxLabelText{"Menge privaten Karten: ", "Maximum of private cards: ", "Cantidad de imagen: ",
                              "Quantité d'images: ", "Aantal van de beelden: "};
const FuenfTexte Image1Tipp{" 1 Bild zurück ", " 1 backward ", " 1 hacia atrás ", " 1 photo retour", " 1 terug "};
const FuenfTexte Bilderzahltext{" Bilderzahl: ", " Pics in this group: ", " Imagenes: ", " Images: ", " (Beelden: "};
const FuenfTexte Privatmarke{" -  Privat ", " - Private ", " - Privado", " - Privé ", " - Privé "};
}

// MaxLabel reaches from the thumbnails to the preview, so that the English caption stands on its
// one line above the number.
BilderWahl2::BilderWahl2(QWidget* eltern)
    : Gruppenwahl(eltern, Eigenart{11, 3750, 2970, 3720, false, false, MaxLabelText, Image1Tipp})
{
}

bool BilderWahl2::vorDenTexten()
{
    // The game takes its card pictures from the group folders; the tables are those the opener
    // has just read.
    H().BilderQuelle = 1;
    return true;
}

void BilderWahl2::nachDenTexten()
{
    // The table is read again. One that has changed since the opener read it and now breaks off
    // part-way would leave groups without folder or pictures to choose from: the tables the
    // opener read stay in force then.
    Haupt& h = H();
    const Haupt vorher = h;
    try {
        LadePrivatGruppen();
    } catch (const std::exception&) {
        h = vorher;
        throw;
    }
}

QString BilderWahl2::Titel(int) const
{
    return QStringLiteral(" - Private - ");
}

QString BilderWahl2::Hovertext(int k) const
{
    const Haupt& h = H();
    const QString zahl = NachSprache(h.Sprache, Bilderzahltext);
    if (zahl.isNull())
        return {};
    return zahl + QString::number(GruppenEintrag(h.GruppenBilderzahl, k)) + NachSprache(h.Sprache, Privatmarke);
}
