#include "Spielordner.h"

#include "Routinen.h"
#include "Sprachtext.h"
#include "basis/GanzeDatei.h"
#include "basis/Lesen.h"
#include "basis/Pfade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#ifndef KAZUMBO_INSTALL_DATEN
#define KAZUMBO_INSTALL_DATEN "../share/kazumbo-plus/data"
#endif

namespace Spielordner {

namespace {

using GanzeDatei::SchreibFehler;

// The tree and the player's folder that betrete() entered, for the repair of a table later.
QString s_ausgeliefert;
QString s_spielordner;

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
    for (qsizetype i = 3; i < zeilen.size(); ++i)
        merker.offen << QString::fromUtf8(zeilen[i]);
    return merker;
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

const FuenfTexte OrdnerStattDatei{"dort steht ein Ordner", "a folder stands in its place",
                                  "en su lugar hay una carpeta", "un dossier se trouve à sa place",
                                  "op die plaats staat een map"};
const FuenfTexte DateiStattOrdner{"dort steht eine Datei", "a file stands in its place",
                                  "en su lugar hay un archivo", "un fichier se trouve à sa place",
                                  "op die plaats staat een bestand"};
const FuenfTexte KeineBerechtigung{"keine Berechtigung", "permission denied", "permiso denegado",
                                   "permission refusée", "geen toestemming"};
const FuenfTexte NurLesbar{"das Dateisystem ist nur lesbar", "read-only file system",
                           "sistema de archivos de solo lectura", "système de fichiers en lecture seule",
                           "alleen-lezen bestandssysteem"};
const FuenfTexte KeinPlatz{"kein Platz mehr auf dem Datenträger", "no space left on the disk",
                           "no queda espacio en el disco", "plus de place sur le disque", "geen ruimte meer op de schijf"};
const FuenfTexte Verweis{"ein symbolischer Verweis, dem das Spiel nicht folgt", "a symbolic link, which the game does not follow",
                         "un enlace simbólico, que el juego no sigue", "un lien symbolique, que le jeu ne suit pas",
                         "een symbolische koppeling, die het spel niet volgt"};
const FuenfTexte Unlesbar{"die mitgelieferte Datei ist nicht lesbar", "the shipped file cannot be read",
                          "no se puede leer el archivo original", "le fichier livré est illisible",
                          "het meegeleverde bestand is niet leesbaar"};
const FuenfTexte KeinHeim{"weder HOME noch ein absoluter XDG_DATA_HOME ist gesetzt",
                          "neither HOME nor an absolute XDG_DATA_HOME is set",
                          "no están definidos ni HOME ni un XDG_DATA_HOME absoluto",
                          "ni HOME ni un XDG_DATA_HOME absolu n'est défini",
                          "HOME noch een absolute XDG_DATA_HOME is ingesteld"};

// Why a file or folder could not be written: the failures a player can mend in the five
// languages, any other as the system words it.
QString Grund(int nummer)
{
    switch (nummer) {
    case EISDIR:
        return InAllenSprachen(OrdnerStattDatei);
    case ENOTDIR:
    case EEXIST:
        return InAllenSprachen(DateiStattOrdner);
    case EACCES:
    case EPERM:
        return InAllenSprachen(KeineBerechtigung);
    case EROFS:
        return InAllenSprachen(NurLesbar);
    case ENOSPC:
    case EDQUOT:
        return InAllenSprachen(KeinPlatz);
    default:
        return QString::fromStdString(std::generic_category().message(nummer));
    }
}

QString Grund(const SchreibFehler& fehler)
{
    return fehler.art == SchreibFehler::Art::System ? Grund(fehler.nummer)
           : fehler.art == SchreibFehler::Art::Verweis ? InAllenSprachen(Verweis)
                                                       : QString::fromUtf8(fehler.what());
}

// True when there is an entry of any kind at the path, a link that leads nowhere too.
bool gibtEintrag(const QString& pfad)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0;
}

// Removes the stale temporary copies that the writer left of files of the tree, or of the folder's
// note, in the folder `relativ` of the player's folder `ziel`.
void raeumeAuf(const QString& ausgeliefert, const QString& ziel, const QString& relativ)
{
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

    void fehler(const QString& relativ, const QString& grund) { abgleich.fehler.append({relativ, grund}); }

    // A real folder at the place of a folder of the tree. False when there is none, and nothing
    // below it is to be written.
    bool stelleOrdner(const QString& relativ)
    {
        const QByteArray name = QFile::encodeName(pfad(relativ));
        struct stat st {};
        if (::lstat(name.constData(), &st) == 0) {
            if (S_ISDIR(st.st_mode))
                return true;
            // Whatever the player has put in place of a folder of their own is theirs.
            if (istOrdnerDesSpielers(relativ))
                return false;
            if (!S_ISLNK(st.st_mode)) {
                fehler(relativ, Grund(ENOTDIR));
                return false;
            }
            if (istDatenordner(relativ)) {
                fehler(relativ, InAllenSprachen(Verweis));
                return false;
            }
            // A link where a shipped folder belongs: the link goes, its target stays as it is.
            if (::unlink(name.constData()) != 0) {
                fehler(relativ, Grund(errno));
                return false;
            }
        } else if (errno != ENOENT) {
            fehler(relativ, Grund(errno));
            return false;
        }
        if (::mkdir(name.constData(), 0777) != 0) {
            fehler(relativ, Grund(errno));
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
                    fehler(relativ, InAllenSprachen(Unlesbar));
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
            fehler(relativ, Grund(f));
        } catch (const std::exception& f) {
            fehler(relativ, QString::fromUtf8(f.what()));
        }
    }

    QString m_quelle;
    QString m_ziel;
};

// Makes the folder with the folders on its way; 0, or the system's reason.
int legeAn(const QString& ordner)
{
    std::error_code fehler;
    const std::filesystem::path pfad(QFile::encodeName(ordner).toStdString());
    std::filesystem::create_directories(pfad, fehler);
    if (fehler)
        return fehler.value();
    return std::filesystem::is_directory(pfad, fehler) ? 0 : ENOTDIR;
}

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
}

bool gehoertDemSpieler(const QString& relativ)
{
    static const QRegularExpression eigene(QStringLiteral(
        R"(^(KZData/KZ_Start\.ini|KZData/skz_names[1-6]\.dat|Private\.dat|PRI/.*|DLO/.*)$)"));
    return eigene.match(relativ).hasMatch();
}

QString ort()
{
    const QString daten = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isAbsolutePath(daten))
        return QDir::cleanPath(daten + QStringLiteral("/kazumbo-plus"));
    const QString heim = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(heim))
        return QDir::cleanPath(heim + QStringLiteral("/.local/share/kazumbo-plus"));
    return {};
}

Abgleich gleicheAb(const QString& ausgeliefert, const QString& ziel, const QStringList& nur)
{
    Lauf lauf(ausgeliefert, ziel);
    if (const int nummer = legeAn(ziel)) {
        lauf.abgleich.fehler.append({QString(), Grund(nummer)});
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

void betrete(const QString& programmOrdner, const QString& spielordner)
{
    s_ausgeliefert.clear();
    s_spielordner.clear();
    GanzeDatei::erlaubeUeberall();
    const QString ausgeliefert = ausgelieferterBaum(programmOrdner);
    if (ausgeliefert.isEmpty()) {
        if (istBaum(spielordner)) {
            QDir::setCurrent(spielordner);
            GanzeDatei::erlaubeNurIn(spielordner);
        }
        return;
    }
    // The shipped tree is never written: in a build the next build makes it anew, and an
    // installed one is the system's.
    if (spielordner.isEmpty()) {
        spieleOhneOrdner(ausgeliefert, QStringLiteral("$HOME/.local/share/kazumbo-plus: ") + InAllenSprachen(KeinHeim));
        return;
    }
    if (const int nummer = legeAn(spielordner)) {
        spieleOhneOrdner(ausgeliefert, QDir::toNativeSeparators(spielordner) + QStringLiteral(": ") + Grund(nummer));
        return;
    }
    GanzeDatei::erlaubeNurIn(spielordner);

    // Comparing every file of the tree takes longer than the rest of the start: it is done only
    // when the tree has been made anew since the folder was last brought up to date from it (or
    // the folder has lost its data folder). What could not be brought up to date then is tried
    // again alone, and told only when it is new.
    const QByteArray stand = Stand(ausgeliefert);
    const Merker alt = liesMerker(spielordner);
    const bool aktuell = !stand.isEmpty() && alt.stand == stand && gibtEintrag(spielordner + QStringLiteral("/KZData"));
    Abgleich abgleich;
    if (!aktuell)
        abgleich = gleicheAb(ausgeliefert, spielordner);
    else if (!alt.offen.isEmpty())
        abgleich = gleicheAb(ausgeliefert, spielordner, alt.offen);
    // A save of the start settings or a names list that was cut short leaves its copy there.
    if (aktuell)
        raeumeAuf(ausgeliefert, spielordner, QStringLiteral("KZData"));

    QStringList offen;
    QStringList zeilen;
    QStringList neu;
    for (const Fehlschlag& f : abgleich.fehler) {
        offen << f.ort;
        zeilen << (f.ort.isEmpty() ? f.grund : f.ort + QStringLiteral(": ") + f.grund);
        if (!alt.offen.contains(f.ort))
            neu << zeilen.last();
    }
    // The note comes last, when everything it vouches for is on the disk.
    if (!stand.isEmpty() && abgleich.gesichert && (!aktuell || offen != alt.offen)) {
        try {
            GanzeDatei::schreibe(StandDatei(spielordner),
                                 stand + (offen.isEmpty() ? QByteArray() : '\n' + offen.join(u'\n').toUtf8()));
        } catch (const std::exception&) {
            // Then the next start compares again.
        }
    }

    if (!istBaum(spielordner)) {
        // Without its data folder the player's folder cannot be played in; every start says so.
        spieleOhneOrdner(ausgeliefert, QDir::toNativeSeparators(spielordner) + u'\n' + zeilen.join(u'\n'));
        return;
    }
    QDir::setCurrent(spielordner);
    s_ausgeliefert = ausgeliefert;
    s_spielordner = spielordner;
    if (!neu.isEmpty()) {
        // The language is not known before the start settings are read: all five at once.
        const QStringList gezeigt = neu.mid(0, 5);
        melde(InAllenSprachen(NichtAktuell) + QStringLiteral("\n\n") + QDir::toNativeSeparators(spielordner) + u'\n' +
              gezeigt.join(u'\n') + (neu.size() > gezeigt.size() ? QStringLiteral("\n…") : QString()));
    }
}

QStringList stelleTabellenWiederHer(const QString& datenPfad)
{
    const QString daten = QFileInfo(Pfade::normal(datenPfad)).canonicalFilePath();
    if (s_spielordner.isEmpty() || daten.isEmpty() ||
        daten != QFileInfo(s_spielordner + QStringLiteral("/KZData")).canonicalFilePath())
        return {};
    QStringList tabellen;
    for (const QString& name : QDir(s_ausgeliefert + QStringLiteral("/KZData")).entryList(QDir::Files)) {
        const QString relativ = QStringLiteral("KZData/") + name;
        if (!gehoertDemSpieler(relativ))
            tabellen << relativ;
    }
    const Abgleich abgleich = gleicheAb(s_ausgeliefert, s_spielordner, tabellen);
    // What cannot be mended now is mended by the next start, which then compares every file.
    if (!abgleich.fehler.isEmpty() || !abgleich.gesichert)
        QFile::remove(StandDatei(s_spielordner));
    QStringList ersetzt;
    for (const QString& relativ : abgleich.kopiert)
        ersetzt << s_spielordner + u'/' + relativ;
    return ersetzt;
}

}
