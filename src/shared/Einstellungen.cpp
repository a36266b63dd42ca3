// The start settings file and the maxima file.
#include "Haupt.h"
#include "Routinen.h"
#include "basis/Kopfzeilen.h"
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
}

void LeseStartIni()
{
    Haupt& h = H();
    try {
        SeqLeser datei(StartIniPfad());
        if (datei.leseText() != QLatin1String(Kopfzeile::StartIni)) {
            StartIniVorgaben(h);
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
    } catch (const std::exception&) {
        StartIniVorgaben(h);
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

void LeseMaxIni()
{
    Haupt& h = H();
    SeqLeser datei(h.DatenPfad + QStringLiteral("KZ_Max.ini"));
    if (datei.leseText() != QLatin1String(Kopfzeile::MaxIni)) {
        h.AnzahlGruppen = 1;
        h.RueckenMax = 1;
        return;
    }
    datei.leseText();
    h.AnzahlGruppen = datei.leseZahl();
    datei.leseText();
    h.RueckenMax = datei.leseZahl();
}
