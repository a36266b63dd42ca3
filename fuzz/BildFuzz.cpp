// The picture store on any file: its looks at a file's structure (cut short, too little data for the
// picture its header claims, a decoder that would hold too much), its judgement from the header of
// what decoding the file costs, and a progressive picture read from its first scans alone, on a
// card and in the smallest place, alone and in a batch on two threads. A file shows exactly when it
// is judged to, the same file twice the same, and never larger than its place.
#include "FuzzBaum.h"
#include "shared/Bildspeicher.h"
#include "shared/Pruefnaht.h"

#include <QGuiApplication>
#include <QPixmap>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    // A batch of two files is read on two threads, each judged from its header first.
    Bildspeicher::SetzeFadenzahl(2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    Fuzz::FrischerZustand();
    Fuzz::LegeDatei(QStringLiteral("K0001.jpg"), daten, groesse);
    Fuzz::LegeDatei(QStringLiteral("K0002.jpg"), daten, groesse);
    const QString eins = Fuzz::Basis() + QStringLiteral("K0001.jpg");
    const QString zwei = Fuzz::Basis() + QStringLiteral("K0002.jpg");
    const Bildspeicher::Zeigegroesse orte[] = {{{105, 129}}, {{8, 8}, true}};
    for (const Bildspeicher::Zeigegroesse& wie : orte) {
        const bool zeigbar = Bildspeicher::Zeigbar(zwei, wie);
        const QPixmap bild = Bildspeicher::Bild(eins, wie);
        FUZZ_PRUEFE(zeigbar == !bild.isNull());
        FUZZ_PRUEFE(bild.width() <= wie.flaeche.width() && bild.height() <= wie.flaeche.height());
        const std::vector<QPixmap> beide = Bildspeicher::LiesVoraus({eins, zwei}, wie);
        FUZZ_PRUEFE(beide.size() == (zeigbar ? 2u : 0u));
    }
    return 0;
}
