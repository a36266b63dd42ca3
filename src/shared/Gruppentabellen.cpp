// The standard and private group tables and the language files.
#include "Haupt.h"
#include "Routinen.h"
#include "Sprachtext.h"
#include "basis/Pfade.h"
#include "basis/SeqDatei.h"

#include <QDir>

namespace {
const QString Fehltext = QStringLiteral("Bilder fehlen / No Pictures / Pas des images / No imagenes / Geen belden");

// A count read from a table or the maxima file must fit the arrays and picture names.
int pruefeAnzahl(int anzahl, int hoechstens, const char* was)
{
    if (anzahl < 0 || anzahl > hoechstens)
        throw LaufzeitFehler(QStringLiteral("Unmögliche Anzahl (%1): %2").arg(QLatin1String(was)).arg(anzahl));
    return anzahl;
}

// A folder name from a table becomes part of every picture path of its group, so it has to be
// one plain name below the table's base folder.
QString leseOrdnerName(SeqLeser& datei)
{
    const QString name = datei.leseText();
    if (!Pfade::istSchlichterName(name))
        throw LaufzeitFehler(QStringLiteral("Ungültiger Ordnername: ") + name);
    return name;
}

// The arrays every group table fills (the format classes only the standard table has).
void dimensioniereGruppen(Haupt& h, int anzahl)
{
    ReDim(h.KartenVorlage, anzahl);
    ReDim(h.GruppenOrdner, anzahl);
    ReDim(h.GruppenBilderzahl, anzahl);
    ReDim(h.JokerVorlage, anzahl);
    ReDim(h.GruppenJokerzahl, anzahl);
}

// The items a standard and a private record share: label, folder name, Jokers, pictures.
void leseGruppe(SeqLeser& datei, Haupt& h, size_t i, const QString& kartenOrdner)
{
    datei.leseText();
    h.KartenVorlage[i] = QStringLiteral("K0000");
    const QString ordner = leseOrdnerName(datei);
    h.KartenOrdner = kartenOrdner;
    h.GruppenOrdner[i] = h.KartenOrdner + u'\\' + ordner + u'\\';
    h.JokerVorlage[i] = QStringLiteral("J00");
    h.GruppenJokerzahl[i] = pruefeAnzahl(datei.leseZahl(), MaxJoker, "Joker");
    h.GruppenBilderzahl[i] = pruefeAnzahl(datei.leseZahl(), MaxBilder, "Bilder");
}

// BilderGesamt is a 16-bit integer like every count.
int summeBilder(const Haupt& h)
{
    long long summe = 0;
    for (int i = 1; i <= h.AnzahlGruppen && i < static_cast<int>(h.GruppenBilderzahl.size()); ++i)
        summe += h.GruppenBilderzahl[static_cast<size_t>(i)];
    if (summe > 32767)
        throw LaufzeitFehler(QStringLiteral("Überlauf der Bildersumme"));
    return static_cast<int>(summe);
}

// The language file of the language in use; any other code reads the English one.
QString SprachDateiPfad(const Haupt& h)
{
    QString name = QStringLiteral("Sprache_en.dat");
    if (h.Sprache == QStringLiteral("D"))
        name = QStringLiteral("Sprache_de.dat");
    else if (h.Sprache == QStringLiteral("E"))
        name = QStringLiteral("Sprache_en.dat");
    else if (h.Sprache == QStringLiteral("S"))
        name = QStringLiteral("Sprache_es.dat");
    else if (h.Sprache == QStringLiteral("F"))
        name = QStringLiteral("Sprache_fr.dat");
    else if (h.Sprache == QStringLiteral("NL"))
        name = QStringLiteral("Sprache_nl.dat");
    return h.BasisPfad + QStringLiteral("KZData\\") + name;
}

// Names a data file that could not be read.
void meldeUnlesbar(const QString& pfad)
{
    static const FuenfTexte text{
        "Die Datei \"%1\" fehlt oder ist beschädigt und konnte nicht gelesen werden.",
        "The file \"%1\" is missing or damaged and could not be read.",
        "El archivo \"%1\" falta o está dañado y no se pudo leer.",
        "Le fichier \"%1\" est absent ou endommagé et n'a pas pu être lu.",
        "Het bestand \"%1\" ontbreekt of is beschadigd en kon niet worden gelezen."};
    if (Dienste().meldung)
        Dienste().meldung(NachSpracheOderDeutsch(H().Sprache, text).arg(QDir::toNativeSeparators(Pfade::normal(pfad))));
}

void leseStandardTabelle(Haupt& h)
{
    SeqLeser datei(h.BasisPfad + QStringLiteral("KZData\\KZ_KDaten.dat"));
    datei.leseText();
    const int anzahl = pruefeAnzahl(h.AnzahlGruppen, MaxGruppen, "Gruppen");
    dimensioniereGruppen(h, anzahl);
    ReDim(h.GruppenFormat, anzahl);
    for (size_t i = 1; i <= static_cast<size_t>(anzahl); ++i) {
        leseGruppe(datei, h, i, QStringLiteral("KZKarten"));
        h.GruppenFormat[i] = datei.leseZahl();
    }
    h.BilderBasis = h.BasisPfad;
    h.BilderGesamt = summeBilder(h);
}
}

void LadeStandardGruppen()
{
    Haupt& h = H();
    h.BilderQuelle = 1;
    h.BildFormat = 0;
    LeseStartIni();
    // The tables need the count of the maxima file, and the group titles the language file. When
    // one of them cannot be read, the player learns which, and the names list is read all the
    // same, so that the game has its players.
    QString unlesbar = h.DatenPfad + QStringLiteral("KZ_Max.ini");
    try {
        LeseMaxIni();
        LadeKartenDaten();
        unlesbar = SprachDateiPfad(h);
        LadeSprachDatei();
        unlesbar.clear();
    } catch (const ProgrammEnde&) {
        throw;
    } catch (const std::exception&) {
        // named below, after the names list
    }
    LadeNamenListe();
    if (!unlesbar.isEmpty())
        meldeUnlesbar(unlesbar);
}

void LadeKartenDaten()
{
    try {
        leseStandardTabelle(H());
        return;
    } catch (const std::exception&) {
        // falls through to the fatal path below, outside the handler
    }
    if (Dienste().meldung)
        Dienste().meldung(Fehltext);
    try {
        SchreibeStartIni();
    } catch (const std::exception&) {
        // the program ends all the same
    }
    EntladeAlleFenster();
    if (Dienste().programmBeenden)
        Dienste().programmBeenden();
    throw ProgrammEnde();
}

void LadePrivatGruppen()
{
    Haupt& h = H();
    SeqLeser datei(h.BasisPfad + QStringLiteral("Private.dat"));
    datei.leseText();
    datei.leseText();
    const int gelesen = datei.leseZahl();
    try {
        h.PrivatGruppenZahl = pruefeAnzahl(gelesen, MaxGruppen, "eigene Gruppen");
    } catch (const LaufzeitFehler&) {
        // A table with an impossible count offers no private group at all.
        h.PrivatGruppenZahl = 0;
        throw;
    }
    if (h.PrivatGruppenZahl == 0)
        return;

    h.AnzahlGruppen = h.PrivatGruppenZahl;
    const int anzahl = h.AnzahlGruppen;
    dimensioniereGruppen(h, anzahl);
    for (size_t i = 1; i <= static_cast<size_t>(anzahl); ++i)
        leseGruppe(datei, h, i, QStringLiteral("PRI"));
    h.BilderBasis = h.BasisPfad;
    h.BilderGesamt = summeBilder(h);
}

void LadeSprachDatei()
{
    Haupt& h = H();
    SeqLeser datei(SprachDateiPfad(h));
    datei.leseText();
    const int anzahl = pruefeAnzahl(h.AnzahlGruppen, MaxGruppen, "Gruppen");
    ReDim(h.GruppenName, anzahl);
    ReDim(h.GruppenInhalt, anzahl);
    for (size_t i = 1; i <= static_cast<size_t>(anzahl); ++i) {
        datei.leseText();
        h.GruppenName[i] = datei.leseText();
        h.GruppenInhalt[i] = datei.leseText();
    }
    h.BilderBasis = h.BasisPfad;
}
