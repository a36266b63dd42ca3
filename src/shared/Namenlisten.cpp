// The names lists and the collection of the players of a game.
#include "Haupt.h"
#include "Meldungen.h"
#include "Routinen.h"
#include "Sprachtext.h"
#include "basis/GanzeDatei.h"
#include "basis/Kopfzeilen.h"
#include "basis/Lesen.h"
#include "basis/Pfade.h"
#include "basis/SeqDatei.h"

#include <QDir>

#include <array>

namespace {
constexpr int Plaetze = 18;

// The list a player finds when no names list can be read.
const std::array<const char*, 12> EingebauteNamen{
    "Anna", "Ben", "Clara", "David", "Emma", "Felix", "Greta", "Hannes", "Ida", "Jonas", "Lena", "Max"};

void installiereEingebauteListe(Haupt& h)
{
    for (size_t k = 1; k <= EingebauteNamen.size(); ++k)
        h.NamenListe[k] = QString::fromLatin1(EingebauteNamen[k - 1]);
    for (size_t k = EingebauteNamen.size() + 1; k <= Plaetze; ++k) {
        h.NamenListe[k] = QStringLiteral(" ");
        h.NamenAktiv[k] = 0;
    }
    h.NamenAktiv[1] = 1;
    h.NamenAktiv[2] = 1;
}

// Why a list is not saved over a file it was not read from.
const FuenfTexte NichtGelesen{"ihre Datei wurde nicht gelesen und bleibt, wie sie ist",
                              "its file was not read and stays as it is", "su archivo no se leyó y queda como está",
                              "son fichier n'a pas été lu et reste tel quel",
                              "het bestand ervan is niet gelezen en blijft zoals het is"};

// Reads the 18 slots of the list file `pfad`; raises at the first item that is missing or not what
// it must be, with what was read until then in the slots.
void liesPlaetze(const QString& pfad, std::vector<QString>& namen, std::vector<int>& aktiv)
{
    SeqLeser datei(pfad);
    datei.leseText();
    for (size_t k = 1; k <= Plaetze; ++k) {
        namen[k] = datei.leseText();
        aktiv[k] = datei.leseZahl();
    }
}

// Why the last LadeNamenListe could not read the list file `datei` (NamenBeschaedigt or
// NamenUnlesbar), where the reader said why: a file too large to be a list, a folder in its place,
// no permission.
struct Lesegrund {
    QString datei;
    Meldung::Ursache grund;
};
Lesegrund s_lesegrund;

// What the list file `pfad` is now, its slots read into `namen` and `aktiv` as far as they go.
// Damaged: it reads, but not as a list, or it is too large to be one. Unopenable: it is there but
// cannot be opened (no permission, a folder in its place), and it stays as it is. `grund` says why
// where the reader did. A missing file is neither.
enum class Befund { Liste, Fehlt, Beschaedigt, Unoeffenbar };
Befund befinde(const QString& pfad, std::vector<QString>& namen, std::vector<int>& aktiv, Meldung::Ursache& grund)
{
    try {
        liesPlaetze(pfad, namen, aktiv);
        return Befund::Liste;
    } catch (const std::exception& f) {
        grund = Meldung::BeimLesen(f);
        switch (Lesen::befund(f)) {
        case Lesen::Befund::Fehlt:
            return Befund::Fehlt;
        case Lesen::Befund::Unoeffenbar:
            return Befund::Unoeffenbar;
        case Lesen::Befund::Beschaedigt:
            break;
        }
        return Befund::Beschaedigt;
    }
}
}

bool IstNamenDatei(const QString& name)
{
    for (int n = 1; n <= 6; ++n)
        if (name == QStringLiteral("skz_names%1.dat").arg(n))
            return true;
    return false;
}

QString NamenDateiAus(const QString& text)
{
    const QString name = text.trimmed().toLower();
    return IstNamenDatei(name) ? name : QString();
}

void LadeNamenListe()
{
    Haupt& h = H();
    ReDim(h.NamenListe, Plaetze);
    ReDim(h.NamenAktiv, Plaetze);
    ReDim(h.Punkte, Plaetze);
    ReDim(h.JokerJeSpieler, Plaetze);
    ReDim(h.BonusJeSpieler, Plaetze);
    h.NamenGelesenAus.clear();
    h.NamenBeschaedigt.clear();
    h.NamenUnlesbar.clear();
    if (!IstNamenDatei(h.NamenDatei)) {
        installiereEingebauteListe(h);
        return;
    }
    Meldung::Ursache grund;
    const Befund befund = befinde(Pfade::finde(h.DatenPfad + h.NamenDatei), h.NamenListe, h.NamenAktiv, grund);
    if (befund == Befund::Liste) {
        h.NamenGelesenAus = h.NamenDatei;
        return;
    }
    // A missing list is no loss: the built-in one is the list until it is saved.
    installiereEingebauteListe(h);
    if (befund == Befund::Beschaedigt)
        h.NamenBeschaedigt = h.NamenDatei;
    else if (befund == Befund::Unoeffenbar)
        h.NamenUnlesbar = h.NamenDatei;
    s_lesegrund = {h.NamenDatei, grund};
}

Gespeichert SpeichereNamenListe()
{
    Haupt& h = H();
    if (!IstNamenDatei(h.NamenDatei))
        h.NamenDatei = QStringLiteral("skz_names1.dat");
    // Slots that do not exist cannot be written; an incomplete list must not replace the file.
    if (h.NamenListe.size() <= Plaetze || h.NamenAktiv.size() <= Plaetze)
        return Gespeichert::Nein;
    // The slots hold another list's names or the built-in list: the player's list stays. Only a
    // file found damaged when this list was read, and damaged still (another instance of the game
    // may have saved a list there since), is put aside for the list to take its place, and the
    // list is written to that very name: a list whose name differs in letter case only stays as
    // it is. A file that cannot be opened stays too, and the player learns why.
    QString beiseite;
    if (h.NamenGelesenAus != h.NamenDatei && Pfade::existiert(h.DatenPfad + h.NamenDatei)) {
        beiseite = Pfade::finde(h.DatenPfad + h.NamenDatei);
        std::vector<QString> namen(Plaetze + 1);
        std::vector<int> aktiv(Plaetze + 1);
        Meldung::Ursache grund;
        const Befund befund = befinde(beiseite, namen, aktiv, grund);
        if (befund == Befund::Unoeffenbar)
            return {Gespeichert::Nein, grund.in(h.Sprache)};
        if (h.NamenBeschaedigt != h.NamenDatei || befund != Befund::Beschaedigt)
            return {Gespeichert::Nein, NachSpracheSonstDeutsch(h.Sprache, NichtGelesen)};
    }
    const Gespeichert ergebnis = Speichere([&h, &beiseite] {
        SeqSchreiber datei = beiseite.isEmpty() ? SeqSchreiber(h.DatenPfad + h.NamenDatei)
                                                : SeqSchreiber::genau(beiseite);
        datei.schreibeText(QLatin1String(Kopfzeile::Namen));
        for (size_t k = 1; k <= Plaetze; ++k) {
            datei.schreibeText(h.NamenListe[k]);
            datei.schreibeZahl(h.NamenAktiv[k]);
        }
        // A damaged list the player has made read-only stays as it is, as any such list does.
        if (beiseite.isEmpty())
            datei.schliesse();
        else
            datei.schliesseStattBeschaedigter();
    });
    // From now on the file holds these slots, also where the system could not confirm it on the
    // disk: later saves may replace it, and a damaged one has been put aside. After a failure a
    // damaged file still there is put aside by the next save.
    if (ergebnis != Gespeichert::Nein) {
        h.NamenGelesenAus = h.NamenDatei;
        if (!beiseite.isEmpty())
            h.NamenBeschaedigt.clear();
    }
    return ergebnis;
}

QString MeldungUnlesbareNamenListe()
{
    static const FuenfTexte beschaedigt{
        "Die Namenliste \"%1\" ist beschädigt und kann nicht gelesen werden. Das Spiel zeigt seine eingebaute "
        "Liste; wird sie gespeichert, bleibt die beschädigte Datei daneben erhalten.",
        "The list of names \"%1\" is damaged and cannot be read. The game shows its built-in list; when that is "
        "saved, the damaged file is kept beside it.",
        "La lista de nombres \"%1\" está dañada y no se puede leer. El juego muestra su lista incorporada; al "
        "guardarla, el archivo dañado se conserva al lado.",
        "La liste de noms \"%1\" est endommagée et ne peut pas être lue. Le jeu affiche sa liste intégrée ; à "
        "l'enregistrement, le fichier endommagé est conservé à côté.",
        "De namenlijst \"%1\" is beschadigd en kan niet worden gelezen. Het spel toont zijn ingebouwde lijst; bij "
        "het opslaan blijft het beschadigde bestand ernaast bewaard."};
    static const FuenfTexte unlesbar{
        "Die Namenliste \"%1\" kann nicht gelesen werden. Das Spiel zeigt seine eingebaute Liste; die Datei bleibt, "
        "wie sie ist.",
        "The list of names \"%1\" cannot be read. The game shows its built-in list; the file stays as it is.",
        "La lista de nombres \"%1\" no se puede leer. El juego muestra su lista incorporada; el archivo queda como "
        "está.",
        "La liste de noms \"%1\" ne peut pas être lue. Le jeu affiche sa liste intégrée ; le fichier reste tel quel.",
        "De namenlijst \"%1\" kan niet worden gelezen. Het spel toont zijn ingebouwde lijst; het bestand blijft "
        "zoals het is."};
    const Haupt& h = H();
    const QString& datei = !h.NamenUnlesbar.isEmpty() ? h.NamenUnlesbar : h.NamenBeschaedigt;
    if (datei.isEmpty())
        return {};
    // The reason, where the reader gave one, on a line of its own after the sentence.
    return Meldung::MitGrundDarunter(
        NachSpracheSonstDeutsch(h.Sprache, !h.NamenUnlesbar.isEmpty() ? unlesbar : beschaedigt)
            .arg(QDir::toNativeSeparators(Pfade::normal(h.DatenPfad + datei))),
        s_lesegrund.datei == datei ? s_lesegrund.grund.in(h.Sprache) : QString());
}

void ZaehleMitspieler()
{
    Haupt& h = H();
    ReDim(h.SpielerName, Plaetze);
    ReDim(h.Punkte, Plaetze);
    int n = 0;
    for (size_t k = 1; k <= Plaetze; ++k) {
        // A slot the arrays do not hold plays no more than an inactive one.
        if (k >= h.NamenAktiv.size() || h.NamenAktiv[k] != 1)
            continue;
        ++n;
        h.SpielerName[static_cast<size_t>(n)] = k < h.NamenListe.size() ? h.NamenListe[k] : QString();
    }
    h.SpielerZahl = n;
    if (n == 0 && Dienste().zeigeInfoSeite)
        Dienste().zeigeInfoSeite(7);
    else if (n == 1 && Dienste().zeigeInfoSeite)
        Dienste().zeigeInfoSeite(8);
}
