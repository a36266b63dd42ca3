// The names lists and the collection of the players of a game.
#include "Haupt.h"
#include "Routinen.h"
#include "basis/Kopfzeilen.h"
#include "basis/Pfade.h"
#include "basis/SeqDatei.h"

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
    try {
        if (!IstNamenDatei(h.NamenDatei))
            throw LaufzeitFehler(QStringLiteral("Keine Namensliste: ") + h.NamenDatei);
        SeqLeser datei(h.DatenPfad + h.NamenDatei);
        datei.leseText();
        for (size_t k = 1; k <= Plaetze; ++k) {
            h.NamenListe[k] = datei.leseText();
            h.NamenAktiv[k] = datei.leseZahl();
        }
        h.NamenGelesenAus = h.NamenDatei;
    } catch (const std::exception&) {
        installiereEingebauteListe(h);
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
    // The slots hold another list's names or the built-in list: the player's list stays.
    if (h.NamenGelesenAus != h.NamenDatei && Pfade::existiert(h.DatenPfad + h.NamenDatei))
        return Gespeichert::Nein;
    const Gespeichert ergebnis = Speichere([&h] {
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
