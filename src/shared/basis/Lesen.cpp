#include "Lesen.h"

#include "LaufzeitFehler.h"
#include "Systemaufrufe.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fnmatch.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace Lesen {

namespace {

constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1024 * KiB;

// The largest file of each kind the game reads whole. A data file's limit is far more than its
// format holds when it is filled to the brim, so that only a damaged file is refused; any other
// file's is far more than any real one of its kind. The first row that fits the file's kind and
// name (letter case aside) holds.
struct Grenze {
    Sorte sorte;
    const char* muster;  // the file's name, as fnmatch reads a pattern
    qint64 bytes;
};
constexpr Grenze Grenzen[] = {
    // The start settings: nine short items, some 150 bytes.
    {Sorte::Datei, "KZ_Start.ini", 16 * KiB},
    // The maxima: five short items, some 60 bytes.
    {Sorte::Datei, "KZ_Max.ini", 16 * KiB},
    // A names list: a header and eighteen names of at most 17 characters with their flags, some
    // 500 bytes.
    {Sorte::Datei, "skz_names[1-6].dat", 16 * KiB},
    // A description file: five items, a folder name the longest, some 300 bytes at most.
    {Sorte::Datei, "*.kzd", 16 * KiB},
    // The group tables: at most the 9999 groups a count allows, a record of two short names and
    // three numbers each, about 1 MB.
    {Sorte::Datei, "KZ_KDaten.dat", 16 * MiB},
    {Sorte::Datei, "Private.dat", 16 * MiB},
    // A language file: a title and a description of a few hundred characters for each of those
    // groups, about 3 MB.
    {Sorte::Datei, "Sprache*.dat", 32 * MiB},
    // The player's folder's note: the state of the shipped tree and a line for each of the tree's
    // files and folders that could not be brought up to date, some 60 KB when all of them failed.
    {Sorte::Datei, ".abgleich", 4 * MiB},
    // A picture, whatever its name (a card face, Joker, Bonus picture, card back, button, header,
    // cursor, a window's own picture): a shipped card picture is a few KB, a phone's photo a few MB.
    {Sorte::Bild, "*", 32 * MiB},
    // Any other file read whole, compared with the shipped one or copied from it: a sound, a font,
    // a picture of the shipped tree. The largest the game ships is a font of some 400 KB.
    {Sorte::Datei, "*", 64 * MiB},
};

qint64 grenzeFuer(const QString& pfad, Sorte sorte)
{
    const QByteArray name = QFile::encodeName(pfad.mid(pfad.lastIndexOf(u'/') + 1));
    for (const Grenze& g : Grenzen) {
        if (g.sorte == sorte && ::fnmatch(g.muster, name.constData(), FNM_CASEFOLD) == 0)
            return g.bytes;
    }
    return 0;  // not reached: the last rows take every name
}

// Asks what the file is before it opens it, for opening a device may do something; opens only a
// regular file, without waiting, so that a pipe put in its place in between cannot block the open,
// and then asks what was opened, so that nothing can take the file's place unseen. The descriptor
// with what it is (`art`), or -1 with the reason: the system's errno (EISDIR for a folder), or 0
// for anything else that is no regular file.
int oeffneRegulaer(const QString& pfad, struct stat& art, int& grund)
{
    const QByteArray name = QFile::encodeName(pfad);
    struct stat vorher {};
    if (::stat(name.constData(), &vorher) != 0) {
        grund = errno;
        return -1;
    }
    if (!S_ISREG(vorher.st_mode)) {
        grund = S_ISDIR(vorher.st_mode) ? EISDIR : 0;
        return -1;
    }
    const int fd = Systemaufrufe::aufrufe().open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        grund = errno;
        return -1;
    }
    if (::fstat(fd, &art) != 0 || !S_ISREG(art.st_mode) || art.st_dev != vorher.st_dev || art.st_ino != vorher.st_ino) {
        ::close(fd);
        grund = 0;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

[[noreturn]] void unlesbar(const QString& pfad, int nummer)
{
    throw LeseFehler(pfad, nummer == 0 ? LeseFehler::Art::KeineDatei : LeseFehler::Art::System, nummer);
}

[[noreturn]] void zuGross(const QString& pfad, qint64 groesse, qint64 grenze)
{
    throw LeseFehler(pfad, LeseFehler::Art::ZuGross, 0, groesse, grenze);
}

// Reads the open file to its end, but never more than one byte past `grenze`: a file that grows
// while it is read is caught by that byte. False with errno when the system fails.
bool liesBis(int fd, qint64 erwartet, qint64 grenze, QByteArray& inhalt)
{
    qsizetype gelesen = 0;
    // Made at its size: a resize from nothing would take the next power of two, up to twice the
    // file, of the heap.
    inhalt = QByteArray(static_cast<qsizetype>(std::min(erwartet, grenze) + 1), Qt::Uninitialized);
    while (gelesen <= grenze) {
        if (gelesen == inhalt.size())
            inhalt.resize(static_cast<qsizetype>(std::min<qint64>(2 * static_cast<qint64>(gelesen), grenze + 1)));
        const ssize_t n =
            Systemaufrufe::aufrufe().read(fd, inhalt.data() + gelesen, static_cast<size_t>(inhalt.size() - gelesen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        gelesen += n;
    }
    inhalt.truncate(gelesen);
    return true;
}

// The regular file at `pfad` opened, within the limit `grenze`: judged by its size before a byte of
// it is read. Raises as alles() does.
int oeffneInDerGrenze(const QString& pfad, qint64 grenze, struct stat& art)
{
    int grund = 0;
    const int fd = oeffneRegulaer(pfad, art, grund);
    if (fd < 0)
        unlesbar(pfad, grund);
    if (art.st_size > grenze) {
        ::close(fd);
        zuGross(pfad, art.st_size, grenze);
    }
    return fd;
}
}

LeseFehler::LeseFehler(const QString& pfad, Art art, int nummer, qint64 groesse, qint64 grenze)
    : LaufzeitFehler(QStringLiteral("Datei kann nicht gelesen werden: ") + pfad + QStringLiteral(" (") +
                     (art == Art::ZuGross      ? QStringLiteral("%1 Bytes, größer als %2").arg(groesse).arg(grenze)
                      : art == Art::KeineDatei ? QStringLiteral("keine gewöhnliche Datei")
                                               : QString::fromLocal8Bit(std::strerror(nummer))) +
                     u')'),
      art(art), nummer(nummer), groesse(groesse), grenze(grenze)
{
}

QByteArray alles(const QString& pfad, Sorte sorte)
{
    const qint64 grenze = grenzeFuer(pfad, sorte);
    struct stat art {};
    const int fd = oeffneInDerGrenze(pfad, grenze, art);
    QByteArray inhalt;
    bool gut = false;
    int nummer = 0;
    try {
        gut = liesBis(fd, art.st_size, grenze, inhalt);
        nummer = errno;
    } catch (const std::bad_alloc&) {
        // A file within its limit that the memory cannot hold now is one the system cannot read.
        nummer = ENOMEM;
    }
    ::close(fd);
    if (!gut)
        unlesbar(pfad, nummer);
    if (inhalt.size() > grenze)
        zuGross(pfad, inhalt.size(), grenze);
    return inhalt;
}

QByteArray anfang(const QString& pfad, qint64 hoechstens, Sorte sorte)
{
    struct stat art {};
    const int fd = oeffneInDerGrenze(pfad, grenzeFuer(pfad, sorte), art);
    QByteArray inhalt;
    // Read as a file whose limit is the last byte wanted: no more than `hoechstens` bytes.
    const bool gut = liesBis(fd, art.st_size, std::max<qint64>(hoechstens, 1) - 1, inhalt);
    const int nummer = errno;
    ::close(fd);
    if (!gut)
        unlesbar(pfad, nummer);
    return inhalt;
}

bool passt(const QString& pfad)
{
    struct stat art {};
    return ::stat(QFile::encodeName(pfad).constData(), &art) == 0 && S_ISREG(art.st_mode) &&
           art.st_size <= grenzeFuer(pfad, Sorte::Datei);
}

void pruefeLesbar(const QString& pfad)
{
    struct stat art {};
    ::close(oeffneInDerGrenze(pfad, grenzeFuer(pfad, Sorte::Datei), art));
}

Befund befund(const std::exception& fehler)
{
    const auto* lesen = dynamic_cast<const LeseFehler*>(&fehler);
    if (!lesen || lesen->art == LeseFehler::Art::ZuGross)
        return Befund::Beschaedigt;
    return lesen->art == LeseFehler::Art::System && lesen->nummer == ENOENT ? Befund::Fehlt : Befund::Unoeffenbar;
}

}
