// The sequential data files of the tree, written through the program's own writer so that the
// program's readers and the generator always agree on items and headers.
#include "Teile.h"

#include "Gruppen.h"
#include "Karten.h"

#include "shared/basis/Kopfzeilen.h"
#include "shared/basis/SeqDatei.h"

#include <QDir>

namespace kzgen {

namespace {

// Twelve first names per list, every list its own mix, all at most 17 characters.
const char* const kNamen[6][12] = {
    {"Anna", "Ben", "Clara", "David", "Emma", "Felix", "Greta", "Hannes", "Ida", "Jonas", "Lena", "Moritz"},
    {"Oliver", "Sophie", "Jack", "Emily", "Harry", "Grace", "Noah", "Lily", "Oscar", "Chloe", "Leo", "Ruby"},
    {"Lucía", "Mateo", "Sofía", "Hugo", "Martina", "Pablo", "Valeria", "Álvaro", "Carmen", "Diego", "Elena", "Nicolás"},
    {"Chloé", "Louis", "Léa", "Gabriel", "Manon", "Raphaël", "Inès", "Jules", "Zoé", "Arthur", "Camille", "Noé"},
    {"Daan", "Sanne", "Bram", "Fleur", "Sem", "Julia", "Luuk", "Tess", "Milan", "Noor", "Thijs", "Evi"},
    {"Oma", "Opa", "Mama", "Papa", "Tante Maria", "Onkel Paul", "Lisa", "Tom", "Mia", "Finn", "Nele", "Paul"},
};

// Writes one name list as its header followed by 18 entries, each a text and a number. The first
// 12 entries come from row `liste` of kNamen, so `liste` must lie in 0..5; the other six are a
// single space with 0.
void schreibeNamen(const QString& pfad, int liste)
{
    SeqSchreiber s(pfad);
    s.schreibeText(QString::fromLatin1(Kopfzeile::Namen));
    for (int k = 0; k < 18; ++k) {
        if (k < 12) {
            s.schreibeText(QString::fromUtf8(kNamen[liste][k]));
            // Only the first two names of a list carry 1; in list 0, "Anna" and "Ben" get 1 and
            // "Clara" through "Moritz" get 0.
            s.schreibeZahl(k < 2 ? 1 : 0);
        } else {
            s.schreibeText(QStringLiteral(" "));
            s.schreibeZahl(0);
        }
    }
    s.schliesse();
}

}

// Builds the data files under `basis`: KZData holds the start and size settings, the group table,
// one file per language and six name lists, while Private.dat and DLO/Beispiel.kzd lie outside it.
// Each file begins with its Kopfzeile header.
void schreibeDatendateien(const QString& basis)
{
    const QString kz = basis + QStringLiteral("/KZData");
    // KZData, with any missing parent folders, has to exist before the first writer opens a file
    // inside it.
    QDir().mkpath(kz);
    const auto& gruppen = StandardGruppen();

    {
        // Settings are written as a bracketed key followed by its value; the chosen name list,
        // skz_names1.dat, is the first of the six written further down.
        SeqSchreiber s(kz + QStringLiteral("/KZ_Start.ini"));
        s.schreibeText(QString::fromLatin1(Kopfzeile::StartIni));
        s.schreibeText(QStringLiteral("[Sprache]"));
        s.schreibeText(QStringLiteral("D"));
        s.schreibeText(QStringLiteral("[Rücken]"));
        s.schreibeZahl(1);
        s.schreibeText(QStringLiteral("[Namenliste]"));
        s.schreibeText(QStringLiteral("skz_names1.dat"));
        s.schreibeText(QStringLiteral("[Starte m Fragefenster]"));
        s.schreibeZahl(0);
        s.schliesse();
    }
    {
        SeqSchreiber s(kz + QStringLiteral("/KZ_Max.ini"));
        s.schreibeText(QString::fromLatin1(Kopfzeile::MaxIni));
        s.schreibeText(QStringLiteral("[Gruppen]"));
        // The count comes from the same StandardGruppen that the group table and language files
        // loop over, so all of them agree on the number of groups.
        s.schreibeZahl(int(gruppen.size()));
        s.schreibeText(QStringLiteral("[Rückseiten]"));
        s.schreibeZahl(kRueckenMax);
        s.schliesse();
    }
    {
        SeqSchreiber s(kz + QStringLiteral("/KZ_KDaten.dat"));
        s.schreibeText(QString::fromLatin1(Kopfzeile::KartenDaten));
        for (size_t i = 0; i < gruppen.size(); ++i) {
            // Labels count from 1: the group at index 0 is written as "Gruppe 1".
            s.schreibeText(QStringLiteral("Gruppe %1").arg(i + 1));
            s.schreibeText(gruppen[i].ordner);
            s.schreibeZahl(gruppen[i].joker);
            s.schreibeZahl(gruppen[i].bilder);
            s.schreibeZahl(gruppen[i].format);
        }
        s.schliesse();
    }
    // `sp` indexes both kSprachen and each group's titel and inhalt, so each of these must hold at
    // least five entries.
    for (int sp = 0; sp < 5; ++sp) {
        SeqSchreiber s(kz + QStringLiteral("/Sprache_%1.dat").arg(kSprachen[sp]));
        s.schreibeText(QString::fromLatin1(Kopfzeile::Sprache));
        for (size_t i = 0; i < gruppen.size(); ++i) {
            s.schreibeText(QStringLiteral("Gruppe %1").arg(i + 1));
            s.schreibeText(gruppen[i].titel[sp]);
            s.schreibeText(gruppen[i].inhalt[sp]);
        }
        s.schliesse();
    }
    for (int liste = 0; liste < 6; ++liste)
        schreibeNamen(kz + QStringLiteral("/skz_names%1.dat").arg(liste + 1), liste);

    {
        // Private.dat holds exactly one own group, with its count 1 written before it; unlike in
        // KZ_KDaten.dat, no format number follows the picture count.
        const Gruppe& g = PrivatGruppe();
        SeqSchreiber s(basis + QStringLiteral("/Private.dat"));
        s.schreibeText(QString::fromLatin1(Kopfzeile::Privat));
        s.schreibeText(QStringLiteral("[Eigene Gruppen]"));
        s.schreibeZahl(1);
        s.schreibeText(QStringLiteral("Gruppe 1"));
        s.schreibeText(g.ordner);
        s.schreibeZahl(g.joker);
        s.schreibeZahl(g.bilder);
        s.schliesse();
    }
    {
        const Gruppe& g = BeispielGruppe();
        // DLO is not made anywhere else here, so it is created before the writer opens
        // Beispiel.kzd; that file holds one unlabelled group, format included.
        QDir().mkpath(basis + QStringLiteral("/DLO"));
        SeqSchreiber s(basis + QStringLiteral("/DLO/Beispiel.kzd"));
        s.schreibeText(QString::fromLatin1(Kopfzeile::Beschreibung));
        s.schreibeText(g.ordner);
        s.schreibeZahl(g.joker);
        s.schreibeZahl(g.bilder);
        s.schreibeZahl(g.format);
        s.schliesse();
    }
}

}
