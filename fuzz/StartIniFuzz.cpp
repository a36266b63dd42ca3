// The start settings reader on any file; whatever it took is written and read back unchanged.
#include "FuzzBaum.h"
#include "shared/basis/SeqDatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    Haupt& h = Fuzz::FrischerZustand();
    // Set to 7 beforehand so that the check below proves the reader itself resets the group to 1,
    // whatever the file holds.
    h.Gruppe = 7;
    Fuzz::LegeDatei(QStringLiteral("KZData/KZ_Start.ini"), daten, groesse);
    LeseStartIni();
    FUZZ_PRUEFE(h.Gruppe == 1);
    FUZZ_PRUEFE(h.NamenDatei.isEmpty() || IstNamenDatei(h.NamenDatei));

    // The expected language is the form the writer can store: a double quote becomes an
    // apostrophe, and a character the code page lacks becomes "?".
    const QString sprache = SeqSchreiber::speicherbar(h.Sprache);
    const int ruecken = h.RueckenNummer;
    const QString namen = h.NamenDatei;
    const int fragen = h.StarteMitFragen;
    SchreibeStartIni();
    // Overwritten before the second read, so values that match afterwards must have come from the
    // written file.
    h.Sprache = QStringLiteral("?");
    h.RueckenNummer = -1;
    LeseStartIni();
    FUZZ_PRUEFE(h.Sprache == sprache);
    FUZZ_PRUEFE(h.RueckenNummer == ruecken);
    FUZZ_PRUEFE(h.NamenDatei == namen);
    FUZZ_PRUEFE(h.StarteMitFragen == fragen);
    return 0;
}
