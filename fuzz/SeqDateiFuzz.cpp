// The sequential item reader on any bytes: every item read both as a number and as a text.
#include "FuzzBaum.h"
#include "shared/basis/SeqDatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    SeqLeser leser = SeqLeser::ausBytes(bytes);
    for (size_t schritt = 0; schritt <= groesse && !leser.amEnde(); ++schritt) {
        try {
            SeqLeser zahl = leser;
            const int z = zahl.leseZahl();
            FUZZ_PRUEFE(z >= -32768 && z <= 32767);
        } catch (const LaufzeitFehler&) {
        }
        try {
            leser.leseText();
        } catch (const LaufzeitFehler&) {
            // Only the end of the items is an error of a text.
            FUZZ_PRUEFE(false);
        }
    }
    return 0;
}
