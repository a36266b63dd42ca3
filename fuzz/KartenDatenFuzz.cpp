// The standard group table on any file and any announced count: either every group lies in a
// plain folder below "KZKarten" with counts in range, or the fatal path runs.
#include "FuzzBaum.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    // The fatal path writes the start settings; a folder in their place makes that fail at once
    // (the program ends all the same), which keeps the runs fast.
    static const bool ohneEinstellungen = QDir().mkpath(Fuzz::Basis() + QStringLiteral("KZData/KZ_Start.ini"));
    FUZZ_PRUEFE(ohneEinstellungen);
    Haupt& h = Fuzz::FrischerZustand();
    h.AnzahlGruppen = Fuzz::Anzahl(daten, groesse);
    Fuzz::LegeDatei(QStringLiteral("KZData/KZ_KDaten.dat"), daten, groesse);
    if (!LadeKartenDaten())
        return 0;
    const size_t n = static_cast<size_t>(h.AnzahlGruppen);
    FUZZ_PRUEFE(h.GruppenOrdner.size() == n + 1 && h.GruppenBilderzahl.size() == n + 1 &&
                h.GruppenJokerzahl.size() == n + 1 && h.GruppenFormat.size() == n + 1);
    long long summe = 0;
    for (size_t i = 1; i <= n; ++i) {
        FUZZ_PRUEFE(Fuzz::IstGruppenOrdner(h.GruppenOrdner[i], QStringLiteral("KZKarten")));
        FUZZ_PRUEFE(h.GruppenBilderzahl[i] >= 0 && h.GruppenBilderzahl[i] <= MaxBilder);
        FUZZ_PRUEFE(h.GruppenJokerzahl[i] >= 0 && h.GruppenJokerzahl[i] <= MaxJoker);
        summe += h.GruppenBilderzahl[i];
    }
    FUZZ_PRUEFE(h.BilderGesamt == summe);
    return 0;
}
