#include "Spielordner.h"

#include "Meldungen.h"
#include "Pruefnaht.h"
#include "Routinen.h"
#include "Sprachtext.h"
#include "basis/GanzeDatei.h"
#include "basis/Lesen.h"
#include "basis/Pfade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#ifndef KAZUMBO_INSTALL_DATEN
#define KAZUMBO_INSTALL_DATEN "../share/games/kazumbo-plus/data"
#endif

namespace Spielordner {

namespace {

using GanzeDatei::SchreibFehler;

// The folder played in and the tree it was brought up to date from, as betrete() entered them:
// all that the repair of a table needs to know of the start.
struct Betreten {
    QString ausgeliefert;
    QString spielordner;
    QStringList ersatz;  // tables (relative) whose shipped copy is read in their place, this start
};
Betreten s_betreten;

bool istBaum(const QString& ordner)
{
    return !ordner.isEmpty() && QFileInfo(ordner + QStringLiteral("/KZData")).isDir();
}

// The bytes of a regular file; anything else (a pipe would never end) counts as unreadable.
QByteArray inhalt(const QString& pfad, bool& lesbar)
{
    try {
        QByteArray bytes = Lesen::alles(pfad);
        lesbar = true;
        return bytes;
    } catch (const std::exception&) {
        lesbar = false;
        return {};
    }
}

bool istLesbar(const QString& pfad)
{
    bool lesbar = false;
    static_cast<void>(inhalt(pfad, lesbar));
    return lesbar;
}

// The state of a shipped tree as its stamp tells it: the file "<tree>.stamp" beside it, touched
// whenever the tree is made anew. Empty for a tree without a stamp.
QByteArray Stand(const QString& ausgeliefert)
{
    const QFileInfo stempel(ausgeliefert + QStringLiteral(".stamp"));
    if (!stempel.isFile())
        return {};
    return QFileInfo(ausgeliefert).absoluteFilePath().toUtf8() + '\n' +
           QByteArray::number(stempel.lastModified().toMSecsSinceEpoch()) + '\n' + QByteArray::number(stempel.size());
}

// Where the player's folder keeps the state of the tree it was last brought up to date from,
// followed by the files and folders that could not be brought up to date then, one a line.
QString StandDatei(const QString& spielordner)
{
    return spielordner + QStringLiteral("/.abgleich");
}

// A line of the note names a file or folder of the tree: plain names joined by "/", or nothing
// for the whole folder. Any other line (a note changed by hand: "../x", "/x") names nothing that
// the launcher would touch.
bool nenntTeilDesBaums(const QString& relativ)
{
    if (relativ.isEmpty())
        return true;
    for (const QString& teil : relativ.split(u'/')) {
        if (!Pfade::istSchlichterName(teil))
            return false;
    }
    return true;
}

struct Merker {
    QByteArray stand;
    QStringList offen;
};

Merker liesMerker(const QString& spielordner)
{
    bool lesbar = false;
    const QList<QByteArray> zeilen = inhalt(StandDatei(spielordner), lesbar).split('\n');
    Merker merker;
    if (!lesbar || zeilen.size() < 3)
        return merker;
    merker.stand = zeilen[0] + '\n' + zeilen[1] + '\n' + zeilen[2];
    // Each line costs a comparison: one that repeats an earlier one (a note changed by hand) is
    // compared once.
    QSet<QString> gesehen;
    for (qsizetype i = 3; i < zeilen.size(); ++i) {
        const QString relativ = QString::fromUtf8(zeilen[i]);
        if (nenntTeilDesBaums(relativ) && !gesehen.contains(relativ)) {
            gesehen.insert(relativ);
            merker.offen << relativ;
        }
    }
    return merker;
}

// The note: the tree's state, then what is still to be brought up to date. Raises when it cannot
// be written.
void schreibeMerker(const QString& spielordner, const QByteArray& stand, const QStringList& offen)
{
    GanzeDatei::schreibe(StandDatei(spielordner),
                         stand + (offen.isEmpty() ? QByteArray() : '\n' + offen.join(u'\n').toUtf8()));
}

// The folder of the start settings and the names lists: the player's as much as the program's.
bool istDatenordner(const QString& relativ)
{
    return relativ == QLatin1String("KZData");
}

// A folder whose whole content is the player's: PRI/, DLO/ and below.
bool istOrdnerDesSpielers(const QString& relativ)
{
    return gehoertDemSpieler(relativ + QStringLiteral("/x"));
}

const FuenfTexte Unlesbar{"die mitgelieferte Datei ist nicht lesbar", "the shipped file cannot be read",
                          "no se puede leer el archivo original", "le fichier livré est illisible",
                          "het meegeleverde bestand is niet leesbaar"};
const FuenfTexte KeinHeim{"weder HOME noch ein absoluter XDG_DATA_HOME ist gesetzt",
                          "neither HOME nor an absolute XDG_DATA_HOME is set",
                          "no están definidos ni HOME ni un XDG_DATA_HOME absoluto",
                          "ni HOME ni un XDG_DATA_HOME absolu n'est défini",
                          "HOME noch een absolute XDG_DATA_HOME is ingesteld"};

// The shipped tables, relative to the tree: the shipped files directly in KZData that are not the
// player's. The game reads them, and restores them when it cannot (stelleTabellenWiederHer).
QStringList Tabellen(const QString& ausgeliefert)
{
    QStringList tabellen;
    for (const QString& name : QDir(ausgeliefert + QStringLiteral("/KZData")).entryList(QDir::Files)) {
        const QString relativ = QStringLiteral("KZData/") + name;
        if (!gehoertDemSpieler(relativ))
            tabellen << relativ;
    }
    return tabellen;
}

// True when there is an entry of any kind at the path, a link that leads nowhere too.
bool gibtEintrag(const QString& pfad)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0;
}

// Removes the stale temporary copies that the writer left of the files the program writes in the
// folder `relativ` of the player's folder `ziel`: the shipped files there, and the folder's note.
// The player's groups (PRI/, DLO/) are the player's alone, whatever their names; and no copy is
// removed where the gate would not let the folder be changed (a KZData that is a link).
void raeumeAuf(const QString& ausgeliefert, const QString& ziel, const QString& relativ)
{
    if (istOrdnerDesSpielers(relativ))
        return;
    const QString ordner = relativ.isEmpty() ? ziel : ziel + u'/' + relativ;
    for (const QString& name : QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString von = GanzeDatei::kopieVon(name);
        if (von.isEmpty())
            continue;
        const bool eigene = QFileInfo(ausgeliefert + u'/' + relativ + u'/' + von).isFile() ||
                            (relativ.isEmpty() && ordner + u'/' + von == StandDatei(ziel));
        if (eigene)
            GanzeDatei::entferneVerwaisteKopie(ordner + u'/' + name);
    }
}

class Lauf {
public:
    Lauf(const QString& ausgeliefert, const QString& ziel) : m_quelle(ausgeliefert), m_ziel(ziel) {}

    // The folder and everything below it.
    void ordner(const QString& relativ)
    {
        if (!relativ.isEmpty() && !stelleOrdner(relativ))
            return;
        raeumeAuf(m_quelle, m_ziel, relativ);
        const QDir quelle(m_quelle + u'/' + relativ);
        const QFileInfoList eintraege = quelle.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                                             QDir::Name);
        for (const QFileInfo& eintrag : eintraege) {
            const QString r = relativ.isEmpty() ? eintrag.fileName() : relativ + u'/' + eintrag.fileName();
            if (eintrag.isDir())
                ordner(r);
            else
                datei(r);
        }
    }

    // One file or folder of the tree, with the folders on its way.
    void teil(const QString& relativ)
    {
        const QFileInfo quelle(m_quelle + u'/' + relativ);
        if (!quelle.exists())
            return;
        const QStringList weg = relativ.split(u'/');
        QString r;
        for (qsizetype i = 0; i + 1 < weg.size(); ++i) {
            r += (i ? QStringLiteral("/") : QString()) + weg[i];
            if (!stelleOrdner(r))
                return;
        }
        if (quelle.isDir()) {
            ordner(relativ);
        } else {
            const QString ordner = QFileInfo(relativ).path();
            raeumeAuf(m_quelle, m_ziel, ordner == QLatin1String(".") ? QString() : ordner);
            datei(relativ);
        }
    }

    Abgleich abgleich;

private:
    QString pfad(const QString& relativ) const { return relativ.isEmpty() ? m_ziel : m_ziel + u'/' + relativ; }

    void fehler(const QString& relativ, const Meldung::Ursache& grund) { abgleich.fehler.append({relativ, grund}); }

    // A real folder at the place of a folder of the tree. False when there is none, and nothing
    // below it is to be written.
    bool stelleOrdner(const QString& relativ)
    {
        const QString ort = pfad(relativ);
        struct stat st {};
        if (::lstat(QFile::encodeName(ort).constData(), &st) == 0) {
            if (S_ISDIR(st.st_mode))
                return true;
            // Whatever the player has put in place of a folder of their own is theirs.
            if (istOrdnerDesSpielers(relativ))
                return false;
            if (!S_ISLNK(st.st_mode)) {
                fehler(relativ, Meldung::Ursache(ENOTDIR));
                return false;
            }
            if (istDatenordner(relativ)) {
                fehler(relativ, Meldung::Ursache(Meldung::Verweis));
                return false;
            }
        } else if (errno != ENOENT) {
            fehler(relativ, Meldung::Ursache(errno));
            return false;
        }
        try {
            // A link where a shipped folder belongs: the link goes, its target stays as it is.
            if (S_ISLNK(st.st_mode))
                GanzeDatei::entferne(ort);
            GanzeDatei::legeOrdnerAn(ort);
        } catch (const SchreibFehler& f) {
            fehler(relativ, Meldung::Ursache(f));
            return false;
        }
        return true;
    }

    void datei(const QString& relativ)
    {
        const QString von = m_quelle + u'/' + relativ;
        const QString nach = pfad(relativ);
        try {
            if (gehoertDemSpieler(relativ)) {
                // Whatever stands there, a link that leads nowhere too, is the player's. The
                // player's copy may differ in letter case only; it is the player's all the same.
                if (gibtEintrag(nach) || Pfade::existiert(nach))
                    return;
                GanzeDatei::kopiere(von, nach, GanzeDatei::Sicherung::Gesammelt);
            } else {
                // A shipped file's bytes, once read to compare them, are the ones written.
                bool lesbar = false;
                const QByteArray neu = inhalt(von, lesbar);
                if (!lesbar) {
                    fehler(relativ, Meldung::Ursache(Unlesbar));
                    return;
                }
                // Only a regular file can be the shipped one; a link there is replaced itself.
                struct stat st {};
                bool zielLesbar = false;
                if (::lstat(QFile::encodeName(nach).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
                    st.st_size == neu.size() && inhalt(nach, zielLesbar) == neu && zielLesbar)
                    return;
                GanzeDatei::schreibe(nach, neu, GanzeDatei::Sicherung::Gesammelt);
            }
            abgleich.kopiert << relativ;
        } catch (const SchreibFehler& f) {
            if (f.art != SchreibFehler::Art::NichtGesichert) {
                fehler(relativ, Meldung::Ursache(f));
                return;
            }
            // The new file stands in place, but the system could not confirm it: it is copied,
            // and, as when the folder cannot be brought onto the disk, the note does not vouch
            // for it, so that the next start compares again.
            abgleich.kopiert << relativ;
            abgleich.gesichert = false;
        } catch (const Lesen::LeseFehler&) {
            // A file of the player's is copied from the shipped file's bytes.
            fehler(relativ, Meldung::Ursache(Unlesbar));
        } catch (const std::exception&) {
            // Nothing else raises here but an allocation that failed.
            fehler(relativ, Meldung::Ursache(ENOMEM));
        }
    }

    QString m_quelle;
    QString m_ziel;
};

void melde(const QString& text)
{
    if (Dienste().meldung)
        Dienste().meldung(text);
}

const FuenfTexte NichtAktuell{
    "Der Spielordner konnte nicht ganz aktualisiert werden", "The game folder could not be brought fully up to date",
    "No se pudo actualizar del todo la carpeta del juego",
    "Le dossier du jeu n'a pas pu être entièrement mis à jour", "De spelmap kon niet volledig worden bijgewerkt"};
const FuenfTexte NichtAngelegt{"Der Spielordner konnte nicht angelegt werden", "The game folder could not be made",
                               "No se pudo crear la carpeta del juego", "Le dossier du jeu n'a pas pu être créé",
                               "De spelmap kon niet worden aangemaakt"};
const FuenfTexte NichtsGespeichert{"Diesmal wird nichts gespeichert.", "Nothing will be saved this time.",
                                   "Esta vez no se guardará nada.", "Cette fois, rien ne sera enregistré.",
                                   "Deze keer wordt er niets opgeslagen."};

// The shipped tree is played in, and nothing is written anywhere.
void spieleOhneOrdner(const QString& ausgeliefert, const QString& woUndWarum)
{
    QDir::setCurrent(ausgeliefert);
    GanzeDatei::erlaubeNichts(QStringLiteral("kein Spielordner"));
    // The language is not known before the start settings are read: all five at once.
    melde(InAllenSprachen(NichtAngelegt) + QStringLiteral("\n\n") + woUndWarum + QStringLiteral("\n\n") +
          InAllenSprachen(NichtsGespeichert));
}

// The player's folder made, with the folders on its way, and the name the program gives it from
// now on: its path, or, for a path whose bytes are no UTF-8, its name as the current directory,
// which it then is. Empty when it cannot be made, with the reason in `grund`.
QString legeSpielordnerAn(const QByteArray& spielordner, QString& grund)
{
    try {
        GanzeDatei::legeOrdnerAn(spielordner);
    } catch (const SchreibFehler& f) {
        grund = Meldung::GrundInAllenSprachen(f);
        return {};
    }
    const QString name = QFile::decodeName(spielordner);
    if (QFile::encodeName(name) == spielordner)
        return name;
    if (::chdir(spielordner.constData()) != 0) {
        grund = Meldung::GrundInAllenSprachen(errno);
        return {};
    }
    return Pfade::aktuellerOrdner();
}

// Brings the folder up to date as far as it needs: the whole tree when it has been made anew since
// the folder was last brought up to date from it (or the data folder is no longer a real one),
// else only what could not be brought up to date then. `aktuell` tells which.
Abgleich bringeAufStand(const QString& ausgeliefert, const QString& spielordner, const Merker& alt,
                        const QByteArray& stand, bool& aktuell)
{
    struct stat daten {};
    const bool datenordner = ::lstat(QFile::encodeName(spielordner + QStringLiteral("/KZData")).constData(), &daten) == 0 &&
                             S_ISDIR(daten.st_mode);
    aktuell = !stand.isEmpty() && alt.stand == stand && (datenordner || alt.offen.contains(QStringLiteral("KZData")));
    Abgleich abgleich;
    if (!aktuell)
        abgleich = gleicheAb(ausgeliefert, spielordner);
    else if (!alt.offen.isEmpty())
        abgleich = gleicheAb(ausgeliefert, spielordner, alt.offen);
    // A save of the start settings or a names list that was cut short leaves its copy there.
    if (aktuell)
        raeumeAuf(ausgeliefert, spielordner, QStringLiteral("KZData"));
    return abgleich;
}

const FuenfTexte OhneBaum{"Das Spiel findet seine mitgelieferten Dateien nicht",
                          "The game cannot find the files shipped with it",
                          "El juego no encuentra los archivos que lo acompañan",
                          "Le jeu ne trouve pas les fichiers livrés avec lui",
                          "Het spel vindt de meegeleverde bestanden niet"};
}

bool gehoertDemSpieler(const QString& relativ)
{
    // Looked at by hand rather than by a regular expression: every start asks, and the expression
    // engine would be loaded for that alone.
    const QLatin1String namen("KZData/skz_names"), endung(".dat");
    const bool namenliste = relativ.size() == namen.size() + 1 + endung.size() && relativ.startsWith(namen) &&
                            relativ.endsWith(endung) && relativ[namen.size()] >= u'1' && relativ[namen.size()] <= u'6';
    return namenliste || relativ == QLatin1String("KZData/KZ_Start.ini") || relativ == QLatin1String("Private.dat") ||
           relativ.startsWith(QLatin1String("PRI/")) || relativ.startsWith(QLatin1String("DLO/"));
}

QByteArray ort()
{
    const QByteArray daten = qgetenv("XDG_DATA_HOME");
    const QByteArray heim = qgetenv("HOME");
    const QByteArray ordner = daten.startsWith('/')  ? daten + "/kazumbo-plus"
                              : heim.startsWith('/') ? heim + "/.local/share/kazumbo-plus"
                                                     : QByteArray();
    if (ordner.isEmpty())
        return {};
    std::string sauber = std::filesystem::path(ordner.toStdString()).lexically_normal().native();
    return QByteArray::fromStdString(sauber);
}

Abgleich gleicheAb(const QString& ausgeliefert, const QString& ziel, const QStringList& nur)
{
    Lauf lauf(ausgeliefert, ziel);
    try {
        GanzeDatei::legeOrdnerAn(ziel);
    } catch (const SchreibFehler& f) {
        lauf.abgleich.fehler.append({QString(), Meldung::Ursache(f)});
        return lauf.abgleich;
    }
    if (nur.isEmpty())
        lauf.ordner(QString());
    for (const QString& relativ : nur)
        lauf.teil(relativ);
    if (!lauf.abgleich.kopiert.isEmpty()) {
        try {
            GanzeDatei::sichere(ziel);
        } catch (const std::exception&) {
            lauf.abgleich.gesichert = false;
        }
    }
    return lauf.abgleich;
}

QString ausgelieferterBaum(const QString& programmOrdner)
{
    for (const QString& kandidat : {programmOrdner + QStringLiteral("/data"),
                                    programmOrdner + QStringLiteral("/") + QStringLiteral(KAZUMBO_INSTALL_DATEN)}) {
        if (istBaum(kandidat))
            return QDir::cleanPath(kandidat);
    }
    return {};
}

void VergissBetreten()
{
    s_betreten = {};
}

void betrete(const QString& programmOrdner, const QByteArray& spielordner)
{
    s_betreten = {};
    const QString ausgeliefert = ausgelieferterBaum(programmOrdner);
    const QString anzeige = QDir::toNativeSeparators(QFile::decodeName(spielordner));
    if (ausgeliefert.isEmpty()) {
        // The player's folder as it is, if it is one; else nothing can be played in, and nothing
        // is written.
        struct stat daten {};
        const bool spielbar = !spielordner.isEmpty() &&
                              ::stat((spielordner + "/KZData").constData(), &daten) == 0 && S_ISDIR(daten.st_mode) &&
                              ::chdir(spielordner.constData()) == 0;
        if (spielbar)
            GanzeDatei::erlaubeNurIn(spielordner);
        else
            GanzeDatei::erlaubeNichts(InAllenSprachen(OhneBaum));
        return;
    }
    // The shipped tree is never written: in a build the next build makes it anew, and an
    // installed one is the system's.
    if (spielordner.isEmpty()) {
        spieleOhneOrdner(ausgeliefert, QStringLiteral("$HOME/.local/share/kazumbo-plus: ") + InAllenSprachen(KeinHeim));
        return;
    }
    GanzeDatei::erlaubeNurIn(spielordner);
    QString grund;
    const QString ordner = legeSpielordnerAn(spielordner, grund);
    if (ordner.isEmpty()) {
        spieleOhneOrdner(ausgeliefert, anzeige + QStringLiteral(": ") + grund);
        return;
    }

    // Comparing every file of the tree takes longer than the rest of the start: it is done only
    // when the tree has been made anew since the folder was last brought up to date from it. What
    // could not be brought up to date then is tried again alone, and told only when it is new.
    const QByteArray stand = Stand(ausgeliefert);
    const Merker alt = liesMerker(ordner);
    bool aktuell = false;
    const Abgleich abgleich = bringeAufStand(ausgeliefert, ordner, alt, stand, aktuell);

    // A table whose copy here cannot be read is not told among them: the game cannot read it
    // either, tries to restore it and names it then, in the player's language and with what it
    // does instead. One that can still be read (an old copy the player made read-only) is told.
    const QStringList tabellen = abgleich.fehler.isEmpty() ? QStringList() : Tabellen(ausgeliefert);
    QStringList offen;
    QStringList zeilen;
    QStringList neu;
    for (const Fehlschlag& f : abgleich.fehler) {
        offen << f.ort;
        const QString grund = f.grund.inAllenSprachen();
        zeilen << (f.ort.isEmpty() ? grund : f.ort + QStringLiteral(": ") + grund);
        if (!alt.offen.contains(f.ort) && !(tabellen.contains(f.ort) && !istLesbar(ordner + u'/' + f.ort)))
            neu << zeilen.last();
    }
    // The note comes last, when everything it vouches for is on the disk.
    if (!stand.isEmpty() && abgleich.gesichert && (!aktuell || offen != alt.offen)) {
        try {
            schreibeMerker(ordner, stand, offen);
        } catch (const std::exception&) {
            // Then the next start compares again.
        }
    }

    if (!istBaum(ordner)) {
        // Without its data folder the player's folder cannot be played in; every start says so.
        spieleOhneOrdner(ausgeliefert, anzeige + u'\n' + zeilen.join(u'\n'));
        return;
    }
    QDir::setCurrent(ordner);
    s_betreten = {ausgeliefert, ordner, {}};
    if (!neu.isEmpty()) {
        // The language is not known before the start settings are read: all five at once.
        const QStringList gezeigt = neu.mid(0, 5);
        melde(InAllenSprachen(NichtAktuell) + QStringLiteral("\n\n") + anzeige + u'\n' + gezeigt.join(u'\n') +
              (neu.size() > gezeigt.size() ? QStringLiteral("\n…") : QString()));
    }
}

Wiederherstellung stelleTabellenWiederHer(const QString& datenPfad)
{
    const QString daten = QFileInfo(Pfade::normal(datenPfad)).canonicalFilePath();
    if (s_betreten.spielordner.isEmpty() || daten.isEmpty() ||
        daten != QFileInfo(s_betreten.spielordner + QStringLiteral("/KZData")).canonicalFilePath())
        return {};
    const QStringList tabellen = Tabellen(s_betreten.ausgeliefert);
    Wiederherstellung ergebnis;
    // Why each copy cannot be read is known only before the restore replaces it: every file the
    // player is told of gets its own reason, not only the one the game was reading.
    for (const QString& relativ : tabellen) {
        try {
            Lesen::pruefeLesbar(s_betreten.spielordner + u'/' + relativ);
        } catch (const std::exception& f) {
            if (const Meldung::Ursache grund = Meldung::BeimLesen(f); !grund.leer())
                ergebnis.unlesbar.append({relativ, grund});
        }
    }
    const Abgleich abgleich = gleicheAb(s_betreten.ausgeliefert, s_betreten.spielordner, tabellen);
    ergebnis.fehler = abgleich.fehler;
    for (const QString& relativ : abgleich.kopiert) {
        ergebnis.ersetzt << s_betreten.spielordner + u'/' + relativ;
        s_betreten.ersatz.removeAll(relativ);
    }
    // A table left as it is would be read as it is: its shipped copy stands in until the next
    // start, when it can be read.
    for (const Fehlschlag& f : abgleich.fehler) {
        if (!tabellen.contains(f.ort) || s_betreten.ersatz.contains(f.ort))
            continue;
        if (istLesbar(s_betreten.ausgeliefert + u'/' + f.ort)) {
            s_betreten.ersatz << f.ort;
            ergebnis.ersatz << s_betreten.spielordner + u'/' + f.ort;
        }
    }
    if (abgleich.fehler.isEmpty() && abgleich.gesichert)
        return ergebnis;

    // What cannot be restored now the next start tries again alone, and says nothing more about
    // it: the game names it when it reads the shipped copy in its place, or cannot read it. When
    // the note cannot say so, or what was written may not be on the disk, the next start compares
    // every file.
    const Merker merker = liesMerker(s_betreten.spielordner);
    QStringList offen = merker.offen;
    for (const Fehlschlag& f : abgleich.fehler) {
        if (!offen.contains(f.ort))
            offen << f.ort;
    }
    try {
        if (merker.stand.isEmpty() || !abgleich.gesichert)
            throw LaufzeitFehler(QStringLiteral("kein Merker"));
        schreibeMerker(s_betreten.spielordner, merker.stand, offen);
    } catch (const std::exception&) {
        try {
            GanzeDatei::entferne(StandDatei(s_betreten.spielordner));
        } catch (const std::exception&) {
            // Nothing more can be done now.
        }
    }
    return ergebnis;
}

QString zuLesen(const QString& pfad)
{
    if (s_betreten.ersatz.isEmpty())
        return pfad;
    const QFileInfo datei(Pfade::normal(pfad));
    if (QFileInfo(datei.absolutePath()).canonicalFilePath() !=
        QFileInfo(s_betreten.spielordner + QStringLiteral("/KZData")).canonicalFilePath())
        return pfad;
    for (const QString& relativ : s_betreten.ersatz) {
        if (QFileInfo(relativ).fileName().compare(datei.fileName(), Qt::CaseInsensitive) == 0)
            return s_betreten.ausgeliefert + u'/' + relativ;
    }
    return pfad;
}

}
