// A downloaded group's description file on any file: one group in a plain folder below "DLO"
// with counts in range, or a run-time error.
#include "FuzzBaum.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static const bool ordner = QDir().mkpath(Fuzz::Basis() + QStringLiteral("DLO"));
    FUZZ_PRUEFE(ordner);
    Haupt& h = Fuzz::FrischerZustand();
    Fuzz::LegeDatei(QStringLiteral("DLO/Probe.kzd"), daten, groesse);
    try {
        LadeDownloadGruppe(Fuzz::Basis() + QStringLiteral("DLO/Probe.kzd"));
    } catch (const LaufzeitFehler&) {
        return 0;
    }
    FUZZ_PRUEFE(h.AnzahlGruppen == 1 && h.GruppenOrdner.size() == 2);
    // The file may close the folder name with "\".
    QString ordnerName = h.GruppenOrdner[1];
    if (ordnerName.endsWith(QStringLiteral("\\\\")))
        ordnerName.chop(1);
    FUZZ_PRUEFE(Fuzz::IstGruppenOrdner(ordnerName, QStringLiteral("DLO")));
    FUZZ_PRUEFE(h.DownloadOrdner.endsWith(u'\\'));
    FUZZ_PRUEFE(h.GruppenBilderzahl[1] >= 0 && h.GruppenBilderzahl[1] <= MaxBilder);
    FUZZ_PRUEFE(h.GruppenJokerzahl[1] >= 0 && h.GruppenJokerzahl[1] <= MaxJoker);
    return 0;
}
