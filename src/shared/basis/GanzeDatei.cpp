#include "GanzeDatei.h"

#include "Lesen.h"
#include "Systemaufrufe.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace GanzeDatei {

namespace {

using Systemaufrufe::aufrufe;

// The temporary copy of "<name>": ".kazumbo-tmp-XXXXXX-<name>", hidden and marked as the writer's.
const QByteArray Kennung(".kazumbo-tmp-");
constexpr int Zufallszeichen = 6;

// Where changes are allowed (see erlaubeNurIn). Set by the start before any window opens; all
// changes happen on the main thread.
enum class Erlaubt { Ueberall, NurIn, Nichts };
Erlaubt s_erlaubt = Erlaubt::Ueberall;
QByteArray s_wurzel;  // the allowed folder, absolute and clean, its bytes as given
QString s_grund;

[[noreturn]] void fehler(const QByteArray& pfad, SchreibFehler::Art art, int nummer, const QString& grund = {})
{
    throw SchreibFehler(QFile::decodeName(pfad), art, nummer,
                        grund.isEmpty() ? QString::fromStdString(std::generic_category().message(nummer)) : grund);
}

// The path absolute, without "." and ".." and without a closing "/", its bytes as they are.
QByteArray sauber(QByteArray pfad)
{
    if (!pfad.startsWith('/')) {
        std::error_code f;
        pfad = QByteArray::fromStdString(std::filesystem::current_path(f).native()) + '/' + pfad;
    }
    std::string normal = std::filesystem::path(pfad.toStdString()).lexically_normal().native();
    while (normal.size() > 1 && normal.back() == '/')
        normal.pop_back();
    return QByteArray::fromStdString(normal);
}

QByteArray sauber(const QString& pfad)
{
    return sauber(QFile::encodeName(pfad));
}

// The folder an entry lies in ("/" for the root of the file system and what lies in it).
QByteArray ordnerVon(const QByteArray& eintrag)
{
    const qsizetype schnitt = eintrag.lastIndexOf('/');
    return schnitt <= 0 ? QByteArray("/") : eintrag.left(schnitt);
}

bool gleicherEintrag(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True for the allowed folder itself and the folders on the way to it.
bool aufDemWeg(const QByteArray& ordner)
{
    return ordner == s_wurzel || ordner == "/" || s_wurzel.startsWith(ordner + '/');
}

// The allowed folder: what it is, and the names that reach it.
struct Wurzel {
    struct stat eintrag {};
    QByteArray echt;  // the path its links resolve to
};

// The allowed folder as it is now; false when it is not there.
bool findeWurzel(Wurzel& wurzel)
{
    if (::stat(s_wurzel.constData(), &wurzel.eintrag) != 0)
        return false;
    char* echt = ::realpath(s_wurzel.constData(), nullptr);
    wurzel.echt = echt ? QByteArray(echt) : s_wurzel;
    std::free(echt);
    return true;
}

// True when `ordner` names the allowed folder: by its path as given, by the path its links
// resolve to, or as the process's current directory while that is it.
bool istWurzel(const QByteArray& ordner, const Wurzel& wurzel)
{
    struct stat st {};
    return (ordner == s_wurzel || ordner == wurzel.echt || ordner == "/proc/self/cwd") &&
           ::stat(ordner.constData(), &st) == 0 && gleicherEintrag(st, wurzel.eintrag);
}

// The gate: raises unless the entry `eintrag` (absolute and clean) may be changed. Its folder, and
// every folder between that and the allowed one, must be a real folder: a symbolic link on the way
// would lead elsewhere. A folder on the way to the allowed one may be made (`ordnerAufDemWeg`).
void pruefe(const QByteArray& eintrag, bool ordnerAufDemWeg = false)
{
    if (s_erlaubt == Erlaubt::Nichts)
        fehler(eintrag, SchreibFehler::Art::Gesperrt, 0, s_grund);
    if (s_erlaubt == Erlaubt::Ueberall || (ordnerAufDemWeg && aufDemWeg(eintrag)))
        return;
    Wurzel wurzel;
    if (!findeWurzel(wurzel))
        fehler(eintrag, SchreibFehler::Art::System, errno);
    for (QByteArray ordner = ordnerVon(eintrag);; ordner = ordnerVon(ordner)) {
        if (istWurzel(ordner, wurzel))
            return;
        struct stat st {};
        if (::lstat(ordner.constData(), &st) != 0)
            fehler(eintrag, SchreibFehler::Art::System, errno);
        if (S_ISLNK(st.st_mode))
            fehler(eintrag, SchreibFehler::Art::Verweis, 0, QStringLiteral("symbolischer Verweis auf dem Weg"));
        if (!S_ISDIR(st.st_mode))
            fehler(eintrag, SchreibFehler::Art::System, ENOTDIR);
        if (ordner == "/")
            fehler(eintrag, SchreibFehler::Art::Ausserhalb, 0, QStringLiteral("außerhalb des Spielordners"));
    }
}

bool schreibeAlles(int fd, const QByteArray& inhalt)
{
    qsizetype geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.constData() + geschrieben, static_cast<size_t>(inhalt.size() - geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        geschrieben += n;
    }
    return true;
}

// A name of the writer's own for a temporary copy of `ziel`, beside it, drawn at random.
QByteArray kopieName(const QByteArray& ziel)
{
    static const char zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const qsizetype schnitt = ziel.lastIndexOf('/');
    QByteArray kopie = ziel.left(schnitt + 1) + Kennung;
    for (int i = 0; i < Zufallszeichen; ++i)
        kopie += zeichen[QRandomGenerator::global()->bounded(static_cast<int>(sizeof zeichen - 1))];
    return kopie + '-' + ziel.mid(schnitt + 1);
}

// Makes a new temporary copy beside `ziel`, for its owner alone, and holds it locked while it is
// written, so that the removal of stale copies (entferneVerwaisteKopie) never takes one that is in
// use. Where the file system has no locks (flock fails with ENOLCK: NFS without its lock daemon)
// the copy is written all the same. Returns its descriptor and name, or -1 with errno and no copy
// left behind.
int neueKopie(const QByteArray& ziel, QByteArray& kopie)
{
    for (int versuch = 0; versuch < 100; ++versuch) {
        kopie = kopieName(ziel);
        const int fd = ::open(kopie.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        int gesperrt = 0;
        do
            gesperrt = aufrufe().flock(fd, LOCK_EX);
        while (gesperrt != 0 && errno == EINTR);
        const int nummer = errno;
        // The copy may have been taken away between its making and the lock: then it is no longer
        // ours, its name may be another's, and another copy is made.
        struct stat offen {}, benannt {};
        const bool unsere = ::fstat(fd, &offen) == 0 && ::lstat(kopie.constData(), &benannt) == 0 &&
                            gleicherEintrag(offen, benannt);
        if (unsere && (gesperrt == 0 || nummer == ENOLCK))
            return fd;
        if (unsere)
            ::unlink(kopie.constData());
        aufrufe().close(fd);
        if (unsere) {
            errno = nummer;
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
}

// Brings the folder's entries (a rename in it) onto the disk; 0, or the system's reason.
int sichereOrdner(const QByteArray& ordner)
{
    const int fd = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int nummer = aufrufe().fsync(fd) == 0 ? 0 : errno;
    aufrufe().close(fd);
    return nummer;
}

void legeAn(const QByteArray& pfad)
{
    struct stat st {};
    if (::lstat(pfad.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return;
        // The way to the allowed folder may lead through links (a home on another disk), and a
        // link may be a name of the allowed folder itself; below it, no link is followed.
        Wurzel wurzel;
        if (S_ISLNK(st.st_mode) && ::stat(pfad.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
            (s_erlaubt != Erlaubt::NurIn || aufDemWeg(pfad) || (findeWurzel(wurzel) && istWurzel(pfad, wurzel))))
            return;
        if (::lstat(pfad.constData(), &st) != 0)
            fehler(pfad, SchreibFehler::Art::System, errno);
        if (S_ISLNK(st.st_mode))
            fehler(pfad, SchreibFehler::Art::Verweis, 0, QStringLiteral("symbolischer Verweis"));
        fehler(pfad, SchreibFehler::Art::System, ENOTDIR);
    }
    if (errno != ENOENT)
        fehler(pfad, SchreibFehler::Art::System, errno);
    legeAn(ordnerVon(pfad));
    pruefe(pfad, true);
    if (::mkdir(pfad.constData(), 0700) == 0)
        return;
    const int nummer = errno;
    // Another instance of the program, started at the same time, may have made it a moment ago.
    if (nummer == EEXIST && ::lstat(pfad.constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return;
    fehler(pfad, SchreibFehler::Art::System, nummer == EEXIST ? ENOTDIR : nummer);
}

// Whether link() refused an entry a second name that it cannot have at all: the file system makes
// no hard links (EOPNOTSUPP, ENOSYS, EPERM), or makes them but not of this entry (EPERM as well; see
// ohneFesteVerknuepfungen).
bool ohneVerknuepfung(int nummer)
{
    return nummer == EOPNOTSUPP || nummer == ENOSYS || nummer == EPERM;
}

// Whether the file system that holds `neben` makes no hard links at all, after link() refused one
// of an entry there with EPERM. The system answers EPERM where a file system has no hard links, and
// as well where it has them but this process may not link that entry: protected hard links
// (fs.protected_hardlinks) refuse a file of another owner that the process may not both read and
// write, and no file system links an immutable or append-only file. None of those holds for a new,
// empty file of the process's own. So such a file is made beside `neben`, under a name of the
// writer's own (which the next start removes, should the process end before this does), and given
// a second name: only when that is refused for want of links too (EPERM, EOPNOTSUPP, ENOSYS) has
// the file system none. Where the trial cannot be made, or fails otherwise, the entry's own EPERM
// stands: a permission, which the player can mend.
bool ohneFesteVerknuepfungen(const QByteArray& neben)
{
    QByteArray probe;
    const int fd = neueKopie(neben, probe);
    if (fd < 0)
        return false;
    QByteArray zweiter;
    int nummer = EEXIST;
    for (int versuch = 0; versuch < 100 && nummer == EEXIST; ++versuch) {
        zweiter = kopieName(neben);
        nummer = aufrufe().link(probe.constData(), zweiter.constData()) == 0 ? 0 : errno;
    }
    if (nummer == 0)
        ::unlink(zweiter.constData());
    ::unlink(probe.constData());
    aufrufe().close(fd);
    return nummer == EPERM || nummer == EOPNOTSUPP || nummer == ENOSYS;
}

// What schreibe() raises before it writes a byte: the gate, a folder in the file's place, a file
// the player has made read-only or may not write. Else the mode the new file takes.
mode_t modusDesNeuen(const QByteArray& ziel)
{
    pruefe(ziel);
    struct stat alt {};
    const bool gibtAlt = ::lstat(ziel.constData(), &alt) == 0;
    if (gibtAlt && S_ISDIR(alt.st_mode))
        fehler(ziel, SchreibFehler::Art::System, EISDIR);
    mode_t modus = 0600;
    if (gibtAlt && S_ISREG(alt.st_mode)) {
        // A file the player has made read-only stays as it is. Its own mode says so, also to
        // root, whom access() lets write anything.
        if ((alt.st_mode & 0222) == 0)
            fehler(ziel, SchreibFehler::Art::System, EACCES);
        if (::access(ziel.constData(), W_OK) != 0)
            fehler(ziel, SchreibFehler::Art::System, errno);
        modus = alt.st_mode & 07777;
    } else if (gibtAlt && S_ISLNK(alt.st_mode)) {
        // The file that takes a link's place is as open as the file the link led to, and the
        // owner's to write.
        struct stat gezeigt {};
        if (::stat(ziel.constData(), &gezeigt) == 0 && S_ISREG(gezeigt.st_mode))
            modus = (gezeigt.st_mode & 0777) | 0600;
    }
    return modus;
}

// Writes `ziel` as schreibe() does, the new file of mode `modus` (modusDesNeuen), once the gate has
// let it through.
void schreibeMit(const QByteArray& ziel, const QByteArray& inhalt, Sicherung sicherung, mode_t modus)
{
    QByteArray kopie;
    const int fd = neueKopie(ziel, kopie);
    if (fd < 0)
        fehler(ziel, SchreibFehler::Art::System, errno);
    // The rename comes before the close: the lock keeps the copy from being taken for a stale one.
    if (!schreibeAlles(fd, inhalt) || ::fchmod(fd, modus) != 0 ||
        (sicherung == Sicherung::Sofort && aufrufe().fsync(fd) != 0) || ::rename(kopie.constData(), ziel.constData()) != 0) {
        const int nummer = errno;
        ::unlink(kopie.constData());
        aufrufe().close(fd);
        fehler(ziel, SchreibFehler::Art::System, nummer);
    }
    // From here on the new file stands in the old one's place, whatever fails.
    int nummer = aufrufe().close(fd) == 0 ? 0 : errno;
    if (sicherung == Sicherung::Sofort) {
        const int ordner = sichereOrdner(ordnerVon(ziel));
        if (nummer == 0)
            nummer = ordner;
    }
    if (nummer != 0)
        fehler(ziel, SchreibFehler::Art::NichtGesichert, nummer);
}
}

SchreibFehler::SchreibFehler(const QString& pfad, Art art, int nummer, const QString& grund)
    : LaufzeitFehler((art == Art::NichtGesichert ? QStringLiteral("Datei ersetzt, aber nicht sicher auf dem Datenträger: ")
                                                 : QStringLiteral("Datei kann nicht geschrieben werden: ")) +
                     pfad + QStringLiteral(" (") + grund + u')'),
      art(art), nummer(nummer)
{
}

void schreibe(const QString& pfad, const QByteArray& inhalt, Sicherung sicherung)
{
    const QByteArray ziel = sauber(pfad);
    schreibeMit(ziel, inhalt, sicherung, modusDesNeuen(ziel));
}

void pruefeErsetzbar(const QString& pfad)
{
    static_cast<void>(modusDesNeuen(sauber(pfad)));
}

void kopiere(const QString& von, const QString& nach, Sicherung sicherung)
{
    schreibe(nach, Lesen::alles(von), sicherung);
}

void sichere(const QString& ordner)
{
    const QByteArray name = QFile::encodeName(ordner);
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        fehler(name, SchreibFehler::Art::System, errno);
    const bool gut = aufrufe().syncfs(fd) == 0;
    const int nummer = errno;
    aufrufe().close(fd);
    if (!gut)
        fehler(name, SchreibFehler::Art::System, nummer);
}

void legeOrdnerAn(const QString& pfad)
{
    legeAn(sauber(pfad));
}

void legeOrdnerAn(const QByteArray& pfad)
{
    legeAn(sauber(pfad));
}

void entferne(const QString& pfad)
{
    const QByteArray eintrag = sauber(pfad);
    pruefe(eintrag);
    if (::unlink(eintrag.constData()) != 0 && errno != ENOENT)
        fehler(eintrag, SchreibFehler::Art::System, errno);
}

void benenneUm(const QString& von, const QString& nach)
{
    const QByteArray alt = sauber(von);
    const QByteArray neu = sauber(nach);
    pruefe(alt);
    pruefe(neu);
    if (aufrufe().renameat2(AT_FDCWD, alt.constData(), AT_FDCWD, neu.constData(), RENAME_NOREPLACE) == 0)
        return;
    if (errno != EINVAL && errno != ENOSYS)
        fehler(alt, SchreibFehler::Art::System, errno);
    // A file system that cannot rename without replacing (NFS): the entry gets its second name,
    // which fails where one is there, and then loses its first. link() takes a link itself. One
    // that has no hard links either (FAT) leaves no safe way: the entry stays as it is.
    if (aufrufe().link(alt.constData(), neu.constData()) != 0) {
        const int nummer = errno;
        if (ohneVerknuepfung(nummer) && (nummer != EPERM || ohneFesteVerknuepfungen(alt)))
            fehler(alt, SchreibFehler::Art::OhneUmbenennen, nummer,
                   QStringLiteral("das Dateisystem kann weder umbenennen, ohne zu ersetzen, noch feste Verknüpfungen anlegen"));
        fehler(alt, SchreibFehler::Art::System, nummer);
    }
    if (::unlink(alt.constData()) != 0) {
        const int nummer = errno;
        ::unlink(neu.constData());
        fehler(alt, SchreibFehler::Art::System, nummer);
    }
}

void erlaubeUeberall()
{
    s_erlaubt = Erlaubt::Ueberall;
}

void erlaubeNurIn(const QString& ordner)
{
    erlaubeNurIn(QFile::encodeName(ordner));
}

void erlaubeNurIn(const QByteArray& ordner)
{
    s_erlaubt = Erlaubt::NurIn;
    s_wurzel = sauber(ordner);
}

void erlaubeNichts(const QString& grund)
{
    s_erlaubt = Erlaubt::Nichts;
    s_grund = grund;
}

QString kopieVon(const QString& name)
{
    // Looked at by hand rather than by a regular expression: every start looks at the data
    // folder, and the expression engine would be loaded for that alone.
    const qsizetype zufall = Kennung.size();
    if (!name.startsWith(QLatin1String(Kennung)) || name.size() < zufall + Zufallszeichen + 2 ||
        name[zufall + Zufallszeichen] != u'-')
        return {};
    for (const QChar c : QStringView(name).sliced(zufall, Zufallszeichen)) {
        if (!(c.unicode() < 128 && std::isalnum(static_cast<unsigned char>(c.unicode()))))
            return {};
    }
    return name.mid(zufall + Zufallszeichen + 1);
}

bool entferneVerwaisteKopie(const QString& pfad)
{
    const QByteArray name = sauber(pfad);
    if (kopieVon(QFile::decodeName(name.mid(name.lastIndexOf('/') + 1))).isEmpty())
        return false;
    try {
        pruefe(name);
    } catch (const SchreibFehler&) {
        return false;
    }
    // Only a regular file is opened: opening a device may do something.
    struct stat vorher {};
    if (::lstat(name.constData(), &vorher) != 0 || !S_ISREG(vorher.st_mode))
        return false;
    // Opened for writing, without changing it: over NFS an exclusive lock needs that.
    const int fd = ::open(name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat offen {}, benannt {};
    const bool verwaist = ::fstat(fd, &offen) == 0 && gleicherEintrag(offen, vorher) &&
                          aufrufe().flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(name.constData(), &benannt) == 0 &&
                          gleicherEintrag(offen, benannt) && ::unlink(name.constData()) == 0;
    aufrufe().close(fd);
    return verwaist;
}

namespace {
// The `n`th name a damaged file is put aside under.
QString damaged(const QString& pfad, int n)
{
    return pfad + QStringLiteral(".damaged") + (n > 1 ? QStringLiteral("-%1").arg(n) : QString());
}
constexpr int BeiseiteHoechstens = 9999;

// The name among those the file `pfad` is put aside under, up to the first that nothing has, that
// is already a second name of the file, a regular one (a save killed after it gave the file that
// name); empty for none.
QString schonBeiseite(const QString& pfad)
{
    struct stat datei {};
    if (::lstat(sauber(pfad).constData(), &datei) != 0 || !S_ISREG(datei.st_mode) || datei.st_nlink < 2)
        return {};
    struct stat st {};
    for (int n = 1; n < BeiseiteHoechstens && ::lstat(sauber(damaged(pfad, n)).constData(), &st) == 0; ++n) {
        if (gleicherEintrag(st, datei))
            return damaged(pfad, n);
    }
    return {};
}

// Gives the file `pfad` the first of the names it is put aside under that nothing has, as a second
// name: it keeps its own. Returns that name; empty where the file cannot be linked (see
// ohneVerknuepfung).
QByteArray verknuepfeBeiseite(const QString& pfad)
{
    const QByteArray alt = sauber(pfad);
    pruefe(alt);
    for (int n = 1;; ++n) {
        const QByteArray neu = sauber(damaged(pfad, n));
        pruefe(neu);
        if (aufrufe().link(alt.constData(), neu.constData()) == 0)
            return neu;
        const int nummer = errno;
        if (nummer == EEXIST && n < BeiseiteHoechstens)
            continue;
        if (ohneVerknuepfung(nummer))
            return {};
        fehler(alt, SchreibFehler::Art::System, nummer);
    }
}

// Renames the file `pfad` to the first of the names it is put aside under that nothing has.
void benenneBeiseite(const QString& pfad)
{
    for (int n = 1;; ++n) {
        try {
            benenneUm(pfad, damaged(pfad, n));
            return;
        } catch (const SchreibFehler& f) {
            if (f.art != SchreibFehler::Art::System || f.nummer != EEXIST || n >= BeiseiteHoechstens)
                throw;
        }
    }
}
}

void ersetzeBeschaedigte(const QString& pfad, const QByteArray& inhalt)
{
    const QByteArray ziel = sauber(pfad);
    // The new file takes the damaged one's place as any file's new version does, with its mode,
    // whichever way the damaged file is put aside.
    const mode_t modus = modusDesNeuen(ziel);
    // A save killed before the new file took the name has given the damaged file its second name
    // already: the new file only takes the name.
    if (!schonBeiseite(pfad).isEmpty()) {
        schreibeMit(ziel, inhalt, Sicherung::Sofort, modus);
        return;
    }
    const QByteArray beiseite = verknuepfeBeiseite(pfad);
    if (beiseite.isEmpty()) {
        benenneBeiseite(pfad);
        pruefe(ziel);
        schreibeMit(ziel, inhalt, Sicherung::Sofort, modus);
        return;
    }
    try {
        schreibeMit(ziel, inhalt, Sicherung::Sofort, modus);
    } catch (...) {
        // The damaged file still has its name: the second one goes again, so that the next save
        // puts it aside under this name and leaves no copy. Where the new file has taken the name
        // (the system failed after the rename) the second name is the old file's only one.
        struct stat benannt {}, daneben {};
        if (::lstat(ziel.constData(), &benannt) == 0 && ::lstat(beiseite.constData(), &daneben) == 0 &&
            gleicherEintrag(benannt, daneben))
            ::unlink(beiseite.constData());
        throw;
    }
}

QString beiseiteName(const QString& pfad)
{
    const QString schon = schonBeiseite(pfad);
    if (!schon.isEmpty())
        return schon;
    int n = 1;
    struct stat st {};
    while (n < BeiseiteHoechstens && ::lstat(sauber(damaged(pfad, n)).constData(), &st) == 0)
        ++n;
    return damaged(pfad, n);
}

}
