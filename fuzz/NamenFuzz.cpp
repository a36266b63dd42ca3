// A names list on any file: always 18 slots. A list that was read is saved and read back
// unchanged (a double quote stored as an apostrophe, a character the code page lacks as "?"); the
// built-in list that stands in for an unreadable file takes its place only with the file's bytes
// kept beside it.
#include "FuzzBaum.h"
#include "shared/basis/SeqDatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    Haupt& h = Fuzz::FrischerZustand();
    h.NamenDatei = QStringLiteral("skz_names3.dat");
    Fuzz::LegeDatei(QStringLiteral("KZData/skz_names3.dat"), daten, groesse);
    LadeNamenListe();
    FUZZ_PRUEFE(h.NamenListe.size() == 19 && h.NamenAktiv.size() == 19);

    if (h.NamenGelesenAus != h.NamenDatei) {
        // A file that holds no list is put aside by the save, byte for byte, and the list takes
        // its place.
        FUZZ_PRUEFE(h.NamenBeschaedigt == h.NamenDatei);
        const QString beiseite = Fuzz::Basis() + QStringLiteral("KZData/skz_names3.dat.damaged");
        QFile::remove(beiseite);
        FUZZ_PRUEFE(SpeichereNamenListe() == Gespeichert::Ja);
        QFile datei(beiseite);
        FUZZ_PRUEFE(datei.open(QIODevice::ReadOnly));
        const QByteArray eingabe(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
        FUZZ_PRUEFE(datei.readAll() == eingabe);
        LadeNamenListe();
        FUZZ_PRUEFE(h.NamenGelesenAus == h.NamenDatei);
        return 0;
    }
    std::vector<QString> namen = h.NamenListe;
    for (QString& name : namen)
        name = SeqSchreiber::speicherbar(name);
    const std::vector<int> flaggen = h.NamenAktiv;
    FUZZ_PRUEFE(SpeichereNamenListe() == Gespeichert::Ja);
    LadeNamenListe();
    FUZZ_PRUEFE(h.NamenGelesenAus == h.NamenDatei);
    for (size_t k = 1; k <= 18; ++k) {
        FUZZ_PRUEFE(h.NamenListe[k] == namen[k]);
        FUZZ_PRUEFE(h.NamenAktiv[k] == flaggen[k]);
    }
    return 0;
}
