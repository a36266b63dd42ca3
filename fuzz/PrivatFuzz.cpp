// The private group table on any file: every group read lies in a plain folder below "PRI".
#include "FuzzBaum.h"

// Any failure the reader signals must still leave a group count within 0..MaxGruppen, so a table
// that is only half read cannot leave a negative or oversized count behind.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    Haupt& h = Fuzz::FrischerZustand();
    Fuzz::LegeDatei(QStringLiteral("Private.dat"), daten, groesse);
    try {
        LadePrivatGruppen();
    } catch (const LaufzeitFehler&) {
        FUZZ_PRUEFE(h.PrivatGruppenZahl >= 0 && h.PrivatGruppenZahl <= MaxGruppen);
        return 0;
    }
    FUZZ_PRUEFE(h.PrivatGruppenZahl >= 0 && h.PrivatGruppenZahl <= MaxGruppen);
    // An empty table leaves the group arrays as they were, so there is nothing more to check.
    if (h.PrivatGruppenZahl == 0)
        return 0;
    const size_t n = static_cast<size_t>(h.PrivatGruppenZahl);
    // Private groups become the current groups, so the group count follows them; slot 0 of each
    // array stays unused, and n groups need n + 1 slots.
    FUZZ_PRUEFE(h.AnzahlGruppen == h.PrivatGruppenZahl && h.GruppenOrdner.size() == n + 1);
    for (size_t i = 1; i <= n; ++i) {
        FUZZ_PRUEFE(Fuzz::IstGruppenOrdner(h.GruppenOrdner[i], QStringLiteral("PRI")));
        FUZZ_PRUEFE(h.GruppenBilderzahl[i] >= 0 && h.GruppenBilderzahl[i] <= MaxBilder);
        FUZZ_PRUEFE(h.GruppenJokerzahl[i] >= 0 && h.GruppenJokerzahl[i] <= MaxJoker);
    }
    return 0;
}
