// The start settings file and the maxima file.
#include "Haupt.h"
#include "Meldungen.h"
#include "Routinen.h"
#include "Spielordner.h"
#include "Sprachtext.h"
#include "basis/GanzeDatei.h"
#include "basis/Kopfzeilen.h"
#include "basis/Lesen.h"
#include "basis/Pfade.h"
#include "basis/SeqDatei.h"

#include <QFileInfo>
#include <QStringList>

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

// The four settings the file keeps.
struct StartWerte {
    QString sprache;
    int ruecken = 0;
    QString namenDatei;
    int fragen = 0;
};

// The settings in the bytes of a settings file; raises for another header and at the first item
// that is missing or not what it must be.
StartWerte LiesStartWerte(const QByteArray& inhalt)
{
    SeqLeser datei = SeqLeser::ausBytes(inhalt);
    if (datei.leseText() != QLatin1String(Kopfzeile::StartIni))
        throw LaufzeitFehler(QStringLiteral("Andere Kopfzeile: KZ_Start.ini"));
    StartWerte werte;
    datei.leseText();
    werte.sprache = datei.leseText();
    datei.leseText();
    werte.ruecken = datei.leseZahl();
    datei.leseText();
    // The file can be edited by hand and the name is joined to the data folder: only the
    // six names-list files are taken, whatever their letter case and surrounding blanks;
    // anything else counts as no name given.
    werte.namenDatei = NamenDateiAus(datei.leseText());
    datei.leseText();
    werte.fragen = datei.leseZahl();
    return werte;
}

// True when the file at `pfad` is there and holds no settings, or is too large to: a damaged file,
// whose bytes the next save keeps. One that cannot be opened (a folder in its place, no permission)
// is not the game's to put aside.
bool IstBeschaedigt(const QString& pfad)
{
    try {
        static_cast<void>(LiesStartWerte(Lesen::alles(pfad)));
        return false;
    } catch (const std::exception& fehler) {
        return Lesen::befund(fehler) == Lesen::Befund::Beschaedigt;
    }
}

// A settings file that is there but cannot be read costs the player the settings it held: the
// player is told, once for each such file (the settings are read again whenever the standard
// groups are), in the five languages, with the reason under it where the file itself could not be
// read (too large, a folder in its place, ...). A damaged one is put aside by the next save, and
// the player learns under which name, where it can be. Without a file there is nothing to lose,
// and nothing is said.
void MeldeUnlesbar(const QString& pfad, const QByteArray& inhalt, const std::exception& fehler)
{
    if (!Pfade::existiert(pfad))
        return;
    static const FuenfTexte text{
        "Die Einstellungen konnten nicht gelesen werden. Es gelten die Grundeinstellungen.",
        "The settings could not be read. The default settings are used.",
        "No se pudieron leer los ajustes. Se usan los ajustes predeterminados.",
        "Les réglages n'ont pas pu être lus. Les réglages par défaut sont utilisés.",
        "De instellingen konden niet worden gelezen. De standaardinstellingen worden gebruikt."};
    static const FuenfTexte beiseite{
        "Beim ersten Speichern bleibt die beschädigte Datei als \"%1\" neben der neuen erhalten.",
        "At the first save the damaged file is kept beside the new one as \"%1\".",
        "Al guardar por primera vez, el archivo dañado se conserva como \"%1\" junto al nuevo.",
        "Au premier enregistrement, le fichier endommagé est conservé à côté du nouveau sous le nom \"%1\".",
        "Bij de eerste keer opslaan blijft het beschadigde bestand als \"%1\" naast het nieuwe bewaard."};
    // A file the save would not replace (made read-only, a session that saves nothing) stays where
    // it is: then nothing is said of putting it aside.
    bool legtBeiseite = Lesen::befund(fehler) == Lesen::Befund::Beschaedigt;
    if (legtBeiseite) {
        try {
            GanzeDatei::pruefeErsetzbar(pfad);
        } catch (const std::exception&) {
            legtBeiseite = false;
        }
    }
    // The language is what could not be read: all five at once.
    const QString name = QFileInfo(GanzeDatei::beiseiteName(pfad)).fileName();
    QStringList saetze;
    for (const char* sprache : {"D", "E", "S", "F", "NL"}) {
        const QString code = QLatin1String(sprache);
        saetze << NachSprache(code, text) + (legtBeiseite ? u' ' + NachSprache(code, beiseite).arg(name) : QString());
    }
    const QString meldung =
        Meldung::MitGrundDarunter(saetze.join(QStringLiteral(" / ")), Meldung::BeimLesen(fehler).inAllenSprachen());
    static QByteArray gemeldet;
    const QByteArray fall = pfad.toUtf8() + '\0' + inhalt + '\0' + meldung.toUtf8();
    if (fall == gemeldet)
        return;
    gemeldet = fall;
    if (Dienste().meldung)
        Dienste().meldung(meldung);
}
}

void LeseStartIni()
{
    Haupt& h = H();
    const QString pfad = Pfade::finde(StartIniPfad());
    QByteArray inhalt;
    try {
        inhalt = Lesen::alles(pfad);
        const StartWerte werte = LiesStartWerte(inhalt);
        h.Sprache = werte.sprache;
        h.RueckenNummer = werte.ruecken;
        h.Gruppe = 1;
        h.NamenDatei = werte.namenDatei;
        h.StarteMitFragen = werte.fragen;
    } catch (const std::exception& fehler) {
        StartIniVorgaben(h);
        MeldeUnlesbar(pfad, inhalt, fehler);
    }
}

void SchreibeStartIni()
{
    const Haupt& h = H();
    // A file that holds no settings is replaced only with its bytes kept beside it, and the
    // settings take its very name.
    const QString pfad = Pfade::finde(StartIniPfad());
    const bool beschaedigt = IstBeschaedigt(pfad);
    SeqSchreiber datei = SeqSchreiber::genau(pfad);
    datei.schreibeText(QLatin1String(Kopfzeile::StartIni));
    datei.schreibeText(QStringLiteral("[Sprache]"));
    datei.schreibeText(h.Sprache);
    datei.schreibeText(QStringLiteral("[Rücken]"));
    datei.schreibeZahl(h.RueckenNummer);
    datei.schreibeText(QStringLiteral("[Namenliste]"));
    datei.schreibeText(h.NamenDatei);
    datei.schreibeText(QStringLiteral("[Starte m Fragefenster]"));
    datei.schreibeZahl(h.StarteMitFragen);
    if (beschaedigt)
        datei.schliesseStattBeschaedigter();
    else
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
