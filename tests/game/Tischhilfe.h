#pragma once
// Helpers of the game table's tests: players in the names list and a picture group to deal from.
#include "QtDruck.h"
#include "shared/Haupt.h"

#include <QStringList>

namespace Tischhilfe {

// Marks these names as playing in the names list.
inline void Spieler(const QStringList& namen)
{
    Haupt& h = H();
    ReDim(h.NamenListe, 18);
    ReDim(h.NamenAktiv, 18);
    for (int i = 0; i < namen.size(); ++i) {
        h.NamenListe[i + 1] = namen[i];
        h.NamenAktiv[i + 1] = 1;
    }
}

// Group 1 with enough pictures for every configuration, whatever the data tree holds.
inline void SorgeFuerGruppe()
{
    Haupt& h = H();
    if (h.AnzahlGruppen >= 1 && static_cast<int>(h.GruppenBilderzahl.size()) > 1 && h.GruppenBilderzahl[1] >= 52)
        return;
    h.AnzahlGruppen = 1;
    h.Gruppe = 1;
    h.GruppenOrdner = {QString(), QStringLiteral("KZKarten\\Probe\\")};
    h.KartenVorlage = {QString(), QStringLiteral("K0000")};
    h.JokerVorlage = {QString(), QStringLiteral("J00")};
    h.GruppenBilderzahl = {0, 60};
    h.GruppenJokerzahl = {0, 2};
    h.GruppenFormat = {0, 0};
    h.BilderBasis = h.BasisPfad;
    h.BilderQuelle = 1;
}

}
