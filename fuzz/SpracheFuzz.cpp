// A language file on any file and any announced count: titles and descriptions for as many
// groups as announced, or a run-time error.
#include "FuzzBaum.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    Haupt& h = Fuzz::FrischerZustand();
    h.Sprache = QStringLiteral("D");
    h.AnzahlGruppen = Fuzz::Anzahl(daten, groesse);
    Fuzz::LegeDatei(QStringLiteral("KZData/Sprache_de.dat"), daten, groesse);
    try {
        LadeSprachDatei();
    } catch (const LaufzeitFehler&) {
        return 0;
    }
    FUZZ_PRUEFE(h.AnzahlGruppen >= 0 && h.GruppenName.size() == static_cast<size_t>(h.AnzahlGruppen) + 1 &&
                h.GruppenInhalt.size() == h.GruppenName.size());
    return 0;
}
