// The standard and private group tables and the language files.
#include "Haupt.h"
#include "Meldungen.h"
#include "Routinen.h"
#include "Spielordner.h"
#include "Sprachtext.h"
#include "basis/Pfade.h"
#include "basis/SeqDatei.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <functional>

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
// one plain name below the table's base folder. A description file may close it with "\\".
QString leseOrdnerName(SeqLeser& datei, bool mitSchlusstrenner = false)
{
    const QString name = datei.leseText();
    const QString kern = mitSchlusstrenner && name.endsWith(u'\\') ? name.chopped(1) : name;
    if (!Pfade::istSchlichterName(kern))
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

// The language file of the language in use; another language code reads the English file.
QString SprachDateiPfad(const Haupt& h)
{
    const QString suffix = SprachSuffix(h.Sprache);
    return h.BasisPfad + QStringLiteral("KZData\\Sprache") + (suffix.isEmpty() ? QStringLiteral("_en") : suffix) +
           QStringLiteral(".dat");
}

// Why the last restore found the tables unreadable and why it could not put them back (relative to
// the tree), so that every file it names is named with its reasons.
QList<Spielordner::Fehlschlag> s_beimWiederherstellen;
// The file the last reading of the tables could not read, and why (too large, a folder in its
// place, ...), so that the messages about it say so.
Spielordner::Fehlschlag s_ungelesen;

// A data file as the player is told its name.
QString DateiFuerSpieler(const QString& pfad)
{
    return QDir::toNativeSeparators(Pfade::normal(pfad));
}

QString Dateiname(const QString& pfad)
{
    return QFileInfo(Pfade::normal(pfad)).fileName();
}

// Why the data file could not be read and why it could not be restored, in the language in use;
// each reason once, for a folder in its place is the reason of both.
QString GrundFuer(const QString& pfad)
{
    QList<Spielordner::Fehlschlag> bekannt{s_ungelesen};
    bekannt += s_beimWiederherstellen;
    QStringList gruende;
    for (const Spielordner::Fehlschlag& f : bekannt) {
        const QString grund = f.grund.in(H().Sprache);
        if (!f.ort.isEmpty() && Dateiname(f.ort) == Dateiname(pfad) && !grund.isEmpty() && !gruende.contains(grund))
            gruende << grund;
    }
    return gruende.join(QStringLiteral("; "));
}

// A sentence about a data file: its name in the quotes of the text, the reason under the sentence.
QString UeberDatei(const FuenfTexte& text, const QString& pfad)
{
    return Meldung::MitGrundDarunter(NachSpracheSonstDeutsch(H().Sprache, text).arg(DateiFuerSpieler(pfad)),
                                     GrundFuer(pfad));
}

// Names a data file that could not be read. The tables are read again whenever a picture-group
// window opens: the player is told once in a run of the program.
void meldeUnlesbar(const QString& pfad)
{
    static const FuenfTexte text{
        "Die Datei \"%1\" fehlt oder ist beschädigt und konnte nicht gelesen werden.",
        "The file \"%1\" is missing or damaged and could not be read.",
        "El archivo \"%1\" falta o está dañado y no se pudo leer.",
        "Le fichier \"%1\" est absent ou endommagé et n'a pas pu être lu.",
        "Het bestand \"%1\" ontbreekt of is beschadigd en kon niet worden gelezen."};
    static QSet<QString> gemeldet;
    const QString meldung = UeberDatei(text, pfad);
    if (gemeldet.contains(meldung))
        return;
    gemeldet.insert(meldung);
    if (Dienste().meldung)
        Dienste().meldung(meldung);
}

// A shipped table that cannot be read is copied again from the shipped tree, when the game plays
// in the player's folder made from one; the player learns which files were damaged. One that
// cannot be copied is read from the shipped tree until the next start, which tries again; the
// player learns which and why, once, for it is read from there from now on. True when one was
// replaced or stands in: then the tables are worth reading again.
bool ersetzeBeschaedigteTabellen()
{
    static const FuenfTexte ersetzt{
        "Die Datei \"%1\" fehlte oder war beschädigt und wurde aus den mitgelieferten Dateien des Spiels "
        "wiederhergestellt.",
        "The file \"%1\" was missing or damaged and has been restored from the files shipped with the game.",
        "El archivo \"%1\" faltaba o estaba dañado y se ha restaurado a partir de los archivos que acompañan al "
        "juego.",
        "Le fichier \"%1\" était absent ou endommagé et a été restauré à partir des fichiers livrés avec le jeu.",
        "Het bestand \"%1\" ontbrak of was beschadigd en is hersteld uit de bestanden die met het spel zijn "
        "meegeleverd."};
    static const FuenfTexte ersatz{
        "Die Datei \"%1\" fehlt oder ist beschädigt und konnte nicht wiederhergestellt werden. Diesmal liest das "
        "Spiel die mitgelieferte Datei.",
        "The file \"%1\" is missing or damaged and could not be restored. This time the game reads the file "
        "shipped with it.",
        "El archivo \"%1\" falta o está dañado y no se pudo restaurar. Esta vez el juego lee el archivo que lo "
        "acompaña.",
        "Le fichier \"%1\" est absent ou endommagé et n'a pas pu être restauré. Cette fois, le jeu lit le fichier "
        "livré avec lui.",
        "Het bestand \"%1\" ontbreekt of is beschadigd en kon niet worden hersteld. Deze keer leest het spel het "
        "meegeleverde bestand."};
    const Spielordner::Wiederherstellung wiederhergestellt = Spielordner::stelleTabellenWiederHer(H().DatenPfad);
    s_beimWiederherstellen = wiederhergestellt.unlesbar + wiederhergestellt.fehler;
    QStringList zeilen;
    for (const QString& datei : wiederhergestellt.ersetzt)
        zeilen << UeberDatei(ersetzt, datei);
    for (const QString& datei : wiederhergestellt.ersatz)
        zeilen << UeberDatei(ersatz, datei);
    if (!zeilen.isEmpty() && Dienste().meldung)
        Dienste().meldung(zeilen.join(u'\n'));
    return !wiederhergestellt.ersetzt.isEmpty() || !wiederhergestellt.ersatz.isEmpty();
}

// The one way the tables are read with their repair: `lies` reads (`nochmal` false); when that
// fails and a shipped table could be restored, it reads once more (`nochmal` true). Raises what
// the last reading raised. `datei` is the file `lies` is reading (it names each before it reads
// it), so that the messages about the file that failed give the reason.
void liesMitWiederherstellung(const std::function<void(bool nochmal)>& lies, const QString& datei)
{
    s_beimWiederherstellen.clear();
    s_ungelesen = {};
    const auto merke = [&](const std::exception& fehler) { s_ungelesen = {datei, Meldung::BeimLesen(fehler)}; };
    try {
        lies(false);
        return;
    } catch (const std::exception& fehler) {
        merke(fehler);
        if (!ersetzeBeschaedigteTabellen())
            throw;
    }
    try {
        lies(true);
    } catch (const std::exception& fehler) {
        merke(fehler);
        throw;
    }
}

void leseStandardTabelle(Haupt& h)
{
    SeqLeser datei(Spielordner::zuLesen(h.BasisPfad + QStringLiteral("KZData\\KZ_KDaten.dat")));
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

bool LadeStandardGruppen()
{
    Haupt& h = H();
    h.BilderQuelle = 1;
    h.BildFormat = 0;
    LeseStartIni();
    // The tables need the count of the maxima file, and the group titles the language file. When
    // one of them cannot be read, the shipped tables are restored and read once more; when that
    // does not help, the player learns which, and the names list is read all the same, so that
    // the game has its players. A maxima file with another header is read as one group and one
    // card back, and taken for a damaged file only then, so that the game has a group either way.
    const QString maxima = h.DatenPfad + QStringLiteral("KZ_Max.ini");
    const QString tabelle = h.DatenPfad + QStringLiteral("KZ_KDaten.dat");
    QString unlesbar;
    try {
        liesMitWiederherstellung([&](bool) {
            unlesbar = maxima;
            const bool kopf = LeseMaxIniUndPruefeKopf();
            unlesbar = tabelle;
            leseStandardTabelle(h);
            unlesbar = SprachDateiPfad(h);
            LadeSprachDatei();
            unlesbar = kopf ? QString() : maxima;
            if (!kopf)
                throw LaufzeitFehler(QStringLiteral("Andere Kopfzeile: ") + maxima);
        }, unlesbar);
    } catch (const std::exception&) {
        // named below, after the names list
    }
    if (unlesbar == tabelle) {
        BeendeOhneBilder(tabelle);
        return false;
    }
    LadeNamenListe();
    if (!unlesbar.isEmpty())
        meldeUnlesbar(unlesbar);
    return true;
}

bool LadeKartenDaten()
{
    const QString tabelle = H().DatenPfad + QStringLiteral("KZ_KDaten.dat");
    QString datei;
    try {
        liesMitWiederherstellung([&](bool nochmal) {
            // The table may be whole and the maxima file's count wrong: after a restore both are
            // read again.
            if (nochmal) {
                datei = H().DatenPfad + QStringLiteral("KZ_Max.ini");
                LeseMaxIni();
            }
            datei = tabelle;
            leseStandardTabelle(H());
        }, datei);
        return true;
    } catch (const std::exception&) {
    }
    BeendeOhneBilder(tabelle);
    return false;
}

void BeendeOhneBilder(const QString& datei)
{
    if (Dienste().meldung)
        Dienste().meldung(Meldung::MitGrundDarunter(Fehltext + QStringLiteral("\n\n") + DateiFuerSpieler(datei),
                                                    GrundFuer(datei)));
    Schritt(SchreibeStartIni);
    EntladeAlleFenster();
    if (Dienste().programmBeenden)
        Dienste().programmBeenden();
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
    SeqLeser datei(Spielordner::zuLesen(SprachDateiPfad(h)));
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

void LadeDownloadGruppe()
{
    LadeDownloadGruppe(H().GewaehlterPfad);
}

void LadeDownloadGruppe(const QString& pfad)
{
    Haupt& h = H();
    SeqLeser datei(pfad);
    datei.leseText();
    h.AnzahlGruppen = 1;
    dimensioniereGruppen(h, h.AnzahlGruppen);
    h.KartenVorlage[1] = QStringLiteral("K0000");
    h.GruppenOrdner[1] = leseOrdnerName(datei, true);
    h.DownloadOrdner = h.GruppenOrdner[1];
    if (!h.DownloadOrdner.endsWith(u'\\'))
        h.DownloadOrdner += u'\\';
    h.KartenOrdner = QStringLiteral("DLO");
    h.GruppenOrdner[1] = h.KartenOrdner + u'\\' + h.GruppenOrdner[1] + u'\\';
    h.JokerVorlage[1] = QStringLiteral("J00");
    h.GruppenJokerzahl[1] = pruefeAnzahl(datei.leseZahl(), MaxJoker, "Joker");
    h.GruppenBilderzahl[1] = pruefeAnzahl(datei.leseZahl(), MaxBilder, "Bilder");
    h.BildFormat = datei.leseZahl();
    h.BilderBasis = h.BasisPfad;
}
