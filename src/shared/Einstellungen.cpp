// The start settings file and the maxima file.
#include "Haupt.h"
#include "Meldungen.h"
#include "Routinen.h"
#include "Spielordner.h"
#include "Sprachtext.h"
#include "basis/Kopfzeilen.h"
#include "basis/Lesen.h"
#include "basis/Pfade.h"
#include "basis/SeqDatei.h"

namespace {
QString StartIniPfad() { return H().DatenPfad + QStringLiteral("KZ_Start.ini"); }

void StartIniVorgaben(Haupt& h)
{
    h.Sprache = QStringLiteral("D");
    h.RueckenNummer = 1;
    h.Gruppe = 1;
    h.StarteMitFragen = 0;
    h.NamenDatei = QStringLiteral("skz_names1.dat");
}

// A settings file that is there but cannot be read costs the player the settings it held, and the
// next save replaces it with the defaults: the player is told, once for each such file (the
// settings are read again whenever the standard groups are), in the five languages, with the
// reason under it where the file itself could not be read (`grund`: too large, a folder in its
// place, ...). Without a file there is nothing to lose, and nothing is said.
void MeldeUnlesbar(const QString& pfad, const QByteArray& inhalt, const Meldung::Ursache& grund = {})
{
    static QByteArray gemeldet;
    const QString warum = grund.inAllenSprachen();
    const QByteArray fall = pfad.toUtf8() + '\0' + inhalt + '\0' + warum.toUtf8();
    if (fall == gemeldet || !Pfade::existiert(pfad))
        return;
    gemeldet = fall;
    static const FuenfTexte text{
        "Die Einstellungen konnten nicht gelesen werden. Es gelten die Grundeinstellungen.",
        "The settings could not be read. The default settings are used.",
        "No se pudieron leer los ajustes. Se usan los ajustes predeterminados.",
        "Les réglages n'ont pas pu être lus. Les réglages par défaut sont utilisés.",
        "De instellingen konden niet worden gelezen. De standaardinstellingen worden gebruikt."};
    // The language is what could not be read: all five at once.
    if (Dienste().meldung)
        Dienste().meldung(Meldung::MitGrundDarunter(InAllenSprachen(text), warum));
}
}

void LeseStartIni()
{
    Haupt& h = H();
    const QString pfad = Pfade::finde(StartIniPfad());
    QByteArray inhalt;
    try {
        inhalt = Lesen::alles(pfad);
        SeqLeser datei = SeqLeser::ausBytes(inhalt);
        if (datei.leseText() != QLatin1String(Kopfzeile::StartIni)) {
            StartIniVorgaben(h);
            MeldeUnlesbar(pfad, inhalt);
            return;
        }
        datei.leseText();
        h.Sprache = datei.leseText();
        datei.leseText();
        h.RueckenNummer = datei.leseZahl();
        h.Gruppe = 1;
        datei.leseText();
        // The file can be edited by hand and the name is joined to the data folder: only the
        // six names-list files are taken, whatever their letter case and surrounding blanks;
        // anything else counts as no name given.
        h.NamenDatei = NamenDateiAus(datei.leseText());
        datei.leseText();
        h.StarteMitFragen = datei.leseZahl();
    } catch (const std::exception& fehler) {
        StartIniVorgaben(h);
        MeldeUnlesbar(pfad, inhalt, Meldung::BeimLesen(fehler));
    }
}

void SchreibeStartIni()
{
    const Haupt& h = H();
    SeqSchreiber datei(StartIniPfad());
    datei.schreibeText(QLatin1String(Kopfzeile::StartIni));
    datei.schreibeText(QStringLiteral("[Sprache]"));
    datei.schreibeText(h.Sprache);
    datei.schreibeText(QStringLiteral("[Rücken]"));
    datei.schreibeZahl(h.RueckenNummer);
    datei.schreibeText(QStringLiteral("[Namenliste]"));
    datei.schreibeText(h.NamenDatei);
    datei.schreibeText(QStringLiteral("[Starte m Fragefenster]"));
    datei.schreibeZahl(h.StarteMitFragen);
    datei.schliesse();
}

bool LeseMaxIniUndPruefeKopf()
{
    Haupt& h = H();
    SeqLeser datei(Spielordner::zuLesen(h.DatenPfad + QStringLiteral("KZ_Max.ini")));
    if (datei.leseText() != QLatin1String(Kopfzeile::MaxIni)) {
        h.AnzahlGruppen = 1;
        h.RueckenMax = 1;
        return false;
    }
    datei.leseText();
    h.AnzahlGruppen = datei.leseZahl();
    datei.leseText();
    h.RueckenMax = datei.leseZahl();
    return true;
}

void LeseMaxIni()
{
    static_cast<void>(LeseMaxIniUndPruefeKopf());
}
