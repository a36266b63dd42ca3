// The names lists and the collection of the players of a game.
#include "Haupt.h"
#include "Routinen.h"
#include "Sprachtext.h"
#include "basis/GanzeDatei.h"
#include "basis/Kopfzeilen.h"
#include "basis/Pfade.h"
#include "basis/SeqDatei.h"

#include <QDir>
#include <QFile>

#include <array>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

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

// True for a regular file (or a link to one) that the player may read: one that is there to be
// read, so that a list that cannot be read from it is damaged. A missing file is no damaged one,
// nor is one the player has made unreadable.
bool lesbareDatei(const QString& pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    struct stat st {};
    return ::stat(name.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::access(name.constData(), R_OK) == 0;
}

// True for a list file that is there to be read and holds no list.
bool istBeschaedigt(const QString& pfad)
{
    if (!lesbareDatei(pfad))
        return false;
    std::vector<QString> namen(Plaetze + 1);
    std::vector<int> aktiv(Plaetze + 1);
    try {
        liesPlaetze(pfad, namen, aktiv);
        return false;
    } catch (const std::exception&) {
        return true;
    }
}

// Puts the damaged list file `pfad` aside beside itself, under a name that says so and that no
// earlier one has. Raises when it cannot.
void legeBeiseite(const QString& pfad)
{
    for (int n = 1;; ++n) {
        const QString neu = pfad + QStringLiteral(".damaged") + (n > 1 ? QStringLiteral("-%1").arg(n) : QString());
        try {
            GanzeDatei::benenneUm(pfad, neu);
            return;
        } catch (const GanzeDatei::SchreibFehler& f) {
            if (f.art != GanzeDatei::SchreibFehler::Art::System || f.nummer != EEXIST || n >= 9999)
                throw;
        }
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
    if (!IstNamenDatei(h.NamenDatei)) {
        installiereEingebauteListe(h);
        return;
    }
    const QString pfad = Pfade::finde(h.DatenPfad + h.NamenDatei);
    try {
        liesPlaetze(pfad, h.NamenListe, h.NamenAktiv);
        h.NamenGelesenAus = h.NamenDatei;
    } catch (const std::exception&) {
        installiereEingebauteListe(h);
        if (lesbareDatei(pfad))
            h.NamenBeschaedigt = h.NamenDatei;
    }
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
    // may have saved a list there since), is put aside for the list to take its place.
    QString beiseite;
    if (h.NamenGelesenAus != h.NamenDatei && Pfade::existiert(h.DatenPfad + h.NamenDatei)) {
        beiseite = Pfade::finde(h.DatenPfad + h.NamenDatei);
        if (h.NamenBeschaedigt != h.NamenDatei || !istBeschaedigt(beiseite))
            return {Gespeichert::Nein, NachSpracheSonstDeutsch(h.Sprache, NichtGelesen)};
    }
    const Gespeichert ergebnis = Speichere([&h, &beiseite] {
        if (!beiseite.isEmpty()) {
            legeBeiseite(beiseite);
            h.NamenBeschaedigt.clear();
        }
        SeqSchreiber datei(h.DatenPfad + h.NamenDatei);
        datei.schreibeText(QLatin1String(Kopfzeile::Namen));
        for (size_t k = 1; k <= Plaetze; ++k) {
            datei.schreibeText(h.NamenListe[k]);
            datei.schreibeZahl(h.NamenAktiv[k]);
        }
        datei.schliesse();
    });
    // From now on the file holds these slots, also where the system could not confirm it on the
    // disk: later saves may replace it.
    if (ergebnis != Gespeichert::Nein)
        h.NamenGelesenAus = h.NamenDatei;
    return ergebnis;
}

QString MeldungBeschaedigteNamenListe()
{
    static const FuenfTexte text{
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
    const Haupt& h = H();
    if (h.NamenBeschaedigt.isEmpty())
        return {};
    return NachSpracheSonstDeutsch(h.Sprache, text)
        .arg(QDir::toNativeSeparators(Pfade::normal(h.DatenPfad + h.NamenBeschaedigt)));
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
