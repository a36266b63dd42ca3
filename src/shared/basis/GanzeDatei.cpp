#include "GanzeDatei.h"

#include "Lesen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace GanzeDatei {

namespace {

const QLatin1String Kennung(".kazumbo-");
constexpr int Zufallszeichen = 6;

// Where writes are allowed (see erlaubeNurIn). Set once by the start before any window opens;
// all writes happen on the main thread.
enum class Erlaubt { Ueberall, NurIn, Nichts };
Erlaubt s_erlaubt = Erlaubt::Ueberall;
QString s_ordner;      // as given, cleaned
QString s_ordnerEcht;  // with every link resolved
QString s_grund;

[[noreturn]] void fehler(const QString& pfad, SchreibFehler::Art art, int nummer, const QString& grund = {})
{
    throw SchreibFehler(pfad, art, nummer,
                        grund.isEmpty() ? QString::fromStdString(std::generic_category().message(nummer)) : grund);
}

// True when the folder lies below the allowed one by exactly its path, with no symbolic link
// below the allowed folder on the way.
bool liegtWoErSteht(const QString& ordner)
{
    for (const QString& wurzel : {s_ordner, s_ordnerEcht}) {
        if (ordner != wurzel && !ordner.startsWith(wurzel + u'/'))
            continue;
        const QString echt = QFileInfo(ordner).canonicalFilePath();
        // A folder that does not exist takes no file either: the write fails as the system says.
        if (echt.isEmpty())
            return true;
        return echt == s_ordnerEcht + ordner.mid(wurzel.size());
    }
    return false;
}

void pruefeOrt(const QString& pfad)
{
    if (s_erlaubt == Erlaubt::Nichts)
        fehler(pfad, SchreibFehler::Art::Gesperrt, 0, s_grund);
    if (s_erlaubt == Erlaubt::NurIn && !liegtWoErSteht(QFileInfo(pfad).path()))
        fehler(pfad, SchreibFehler::Art::Verweis, 0, QStringLiteral("symbolischer Verweis auf dem Weg"));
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

bool gleicherEintrag(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Makes a new temporary copy beside `pfad` and holds it locked while it is written, so that the
// removal of stale copies (entferneVerwaisteKopie) never takes one that is in use. Returns its
// descriptor and name, or -1 with errno.
int neueKopie(const QString& pfad, QByteArray& name)
{
    static const char zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = QFile::encodeName(pfad) + QByteArray(Kennung.data(), Kennung.size());
        for (int i = 0; i < Zufallszeichen; ++i)
            name += zeichen[QRandomGenerator::global()->bounded(static_cast<int>(sizeof zeichen - 1))];
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        // The copy may have been taken away between its making and the lock: then another.
        struct stat offen {}, benannt {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &offen) == 0 && ::lstat(name.constData(), &benannt) == 0 &&
            gleicherEintrag(offen, benannt))
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}
}

SchreibFehler::SchreibFehler(const QString& pfad, Art art, int nummer, const QString& grund)
    : LaufzeitFehler(QStringLiteral("Datei kann nicht geschrieben werden: ") + pfad + QStringLiteral(" (") + grund +
                     u')'),
      art(art), nummer(nummer)
{
}

void schreibe(const QString& pfad, const QByteArray& inhalt, Sicherung sicherung)
{
    const QString ziel = QDir::cleanPath(QFileInfo(pfad).absoluteFilePath());
    pruefeOrt(ziel);
    const QByteArray zielName = QFile::encodeName(ziel);
    struct stat alt {};
    const bool gibtAlt = ::lstat(zielName.constData(), &alt) == 0;
    if (gibtAlt && S_ISDIR(alt.st_mode))
        fehler(ziel, SchreibFehler::Art::System, EISDIR);
    // A file the player has made read-only stays as it is.
    if (gibtAlt && S_ISREG(alt.st_mode) && ::access(zielName.constData(), W_OK) != 0)
        fehler(ziel, SchreibFehler::Art::System, errno);

    QByteArray kopie;
    const int fd = neueKopie(ziel, kopie);
    if (fd < 0)
        fehler(ziel, SchreibFehler::Art::System, errno);
    // The rename comes before the close: the lock keeps the copy from being taken for a stale one.
    bool gut = schreibeAlles(fd, inhalt) && (!gibtAlt || !S_ISREG(alt.st_mode) || ::fchmod(fd, alt.st_mode & 07777) == 0) &&
               (sicherung != Sicherung::Sofort || ::fsync(fd) == 0) && ::rename(kopie.constData(), zielName.constData()) == 0;
    int nummer = errno;
    if (::close(fd) != 0 && gut) {
        gut = false;
        nummer = errno;
    }
    if (!gut) {
        ::unlink(kopie.constData());
        fehler(ziel, SchreibFehler::Art::System, nummer);
    }
}

void kopiere(const QString& von, const QString& nach, Sicherung sicherung)
{
    schreibe(nach, Lesen::alles(von), sicherung);
}

void sichere(const QString& ordner)
{
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        fehler(ordner, SchreibFehler::Art::System, errno);
    const bool gut = ::syncfs(fd) == 0;
    const int nummer = errno;
    ::close(fd);
    if (!gut)
        fehler(ordner, SchreibFehler::Art::System, nummer);
}

void erlaubeUeberall()
{
    s_erlaubt = Erlaubt::Ueberall;
}

void erlaubeNurIn(const QString& ordner)
{
    s_erlaubt = Erlaubt::NurIn;
    s_ordner = QDir::cleanPath(QFileInfo(ordner).absoluteFilePath());
    s_ordnerEcht = QFileInfo(s_ordner).canonicalFilePath();
    if (s_ordnerEcht.isEmpty())
        s_ordnerEcht = s_ordner;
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
    const qsizetype kennung = name.size() - Zufallszeichen - Kennung.size();
    if (kennung < 1 || !QStringView(name).sliced(kennung, Kennung.size()).startsWith(Kennung))
        return {};
    for (const QChar c : QStringView(name).sliced(name.size() - Zufallszeichen)) {
        if (!(c.unicode() < 128 && std::isalnum(static_cast<unsigned char>(c.unicode()))))
            return {};
    }
    return name.left(kennung);
}

bool entferneVerwaisteKopie(const QString& pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat offen {}, benannt {};
    const bool verwaist = ::fstat(fd, &offen) == 0 && S_ISREG(offen.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                          ::lstat(name.constData(), &benannt) == 0 && gleicherEintrag(offen, benannt) &&
                          ::unlink(name.constData()) == 0;
    ::close(fd);
    return verwaist;
}

}
