// A names list on any file: always 18 slots, and what was read is saved and read back unchanged
// (a double quote stored as an apostrophe, a character the code page lacks as "?").
#include "FuzzBaum.h"
#include "shared/basis/SeqDatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    Haupt& h = Fuzz::FrischerZustand();
    h.NamenDatei = QStringLiteral("skz_names3.dat");
    Fuzz::LegeDatei(QStringLiteral("KZData/skz_names3.dat"), daten, groesse);
    LadeNamenListe();
    FUZZ_PRUEFE(h.NamenListe.size() == 19 && h.NamenAktiv.size() == 19);

    std::vector<QString> namen = h.NamenListe;
    for (QString& name : namen)
        name = SeqSchreiber::speicherbar(name);
    const std::vector<int> flaggen = h.NamenAktiv;
    FUZZ_PRUEFE(SpeichereNamenListe());
    LadeNamenListe();
    for (size_t k = 1; k <= 18; ++k) {
        FUZZ_PRUEFE(h.NamenListe[k] == namen[k]);
        FUZZ_PRUEFE(h.NamenAktiv[k] == flaggen[k]);
    }
    return 0;
}
