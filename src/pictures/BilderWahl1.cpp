/*
 * Adapts the group chooser to the standard groups. It loads their tables before the texts are set,
 * and builds each group's title and hover text from the group tables in H() at index k.
 */
#include "BilderWahl1.h"

#include "shared/Haupt.h"
#include "shared/Routinen.h"

namespace {
const FuenfTexte MaxLabelText{"Menge der Karten: ", "Maximum of cards: ", "Cantidad de imagen: ",
                              "Quantité d'images: ", "Aantal van de beelden: "};
const FuenfTexte Image1Tipp{" 1 Bild zurück ", " 1 backward ", " 1 hacia atrás ", " 1 photo retour ", " 1 terug "};
const FuenfTexte Bilderzahltext{" (Bilderzahl: ", " (Pics in this group: ", " (Imagenes: ", " (Images: ",
                                " (Beelden: "};
}

BilderWahl1::BilderWahl1(QWidget* eltern)
    : Gruppenwahl(eltern, Eigenart{1, 3960, 2655, 3840, true, true, MaxLabelText, Image1Tipp})
{
}

bool BilderWahl1::vorDenTexten()
{
    return LadeStandardGruppen();
}

QString BilderWahl1::Titel(int k) const
{
    // A name such as "Tiere" becomes " Tiere  ": one space before and two after.
    return u' ' + GruppenEintrag(H().GruppenName, k) + QStringLiteral("  ");
}

QString BilderWahl1::Hovertext(int k) const
{
    const Haupt& h = H();
    const QString zahl = NachSprache(h.Sprache, Bilderzahltext);
    // When NachSprache yields a null string, the hover text stays empty rather than showing a
    // count without its label.
    if (zahl.isNull())
        return {};
    return GruppenEintrag(h.GruppenInhalt, k) + zahl + QString::number(GruppenEintrag(h.GruppenBilderzahl, k))
           + u')';
}
