// The maxima reader on any file: two counts or a run-time error, nothing else.
#include "FuzzBaum.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    Haupt& h = Fuzz::FrischerZustand();
    Fuzz::LegeDatei(QStringLiteral("KZData/KZ_Max.ini"), daten, groesse);
    try {
        LeseMaxIni();
        FUZZ_PRUEFE(h.AnzahlGruppen >= -32768 && h.AnzahlGruppen <= 32767);
        FUZZ_PRUEFE(h.RueckenMax >= -32768 && h.RueckenMax <= 32767);
    } catch (const LaufzeitFehler&) {
    }
    return 0;
}
