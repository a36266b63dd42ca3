#pragma once
// Helpers for the tests of what the program changes on disk.
#include "TestHilfe.h"
#include "shared/basis/GanzeDatei.h"
#include "shared/basis/Systemaufrufe.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

// The name of the file whose close fails (SchliessenScheitert); empty for none.
inline QByteArray& DateiOhneSchliessen()
{
    static QByteArray name;
    return name;
}

// For a test that changes how the writer or the reader works: when it ends, however it ends, their
// system calls are the ones it found again, and the process may write anywhere again, as tests do.
class Schreibwache {
public:
    Schreibwache() : m_aufrufe(Systemaufrufe::aufrufe()) {}
    ~Schreibwache()
    {
        Systemaufrufe::aufrufe() = m_aufrufe;
        GanzeDatei::erlaubeUeberall();
        DateiOhneSchliessen().clear();
    }
    Schreibwache(const Schreibwache&) = delete;
    Schreibwache& operator=(const Schreibwache&) = delete;

private:
    Systemaufrufe::Tabelle m_aufrufe;
};

// An fsync that fails for a folder, as a file system may fail to bring a rename onto the disk; a
// file's goes on to the system's own.
inline int SyncEinesOrdnersScheitert(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EIO;
        return -1;
    }
    return ::fsync(fd);
}

// A close that fails with EIO, after closing, for the writer's copy once it has taken the place
// of the file named DateiOhneSchliessen(): the descriptor then names that file. Every other goes
// on as the system's own.
inline int SchliessenScheitert(int fd)
{
    char name[64];
    char ziel[4096] = {};
    std::snprintf(name, sizeof name, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(name, ziel, sizeof ziel - 1);
    const int ergebnis = ::close(fd);
    if (DateiOhneSchliessen().isEmpty() || n < 0 || !QByteArray(ziel, n).endsWith('/' + DateiOhneSchliessen()))
        return ergebnis;
    errno = EIO;
    return -1;
}

// Makes the writer's close fail for its copy of the file `name` once that has taken the file's place.
inline void LassSchliessenScheitern(const char* name)
{
    DateiOhneSchliessen() = name;
    Systemaufrufe::aufrufe().close = SchliessenScheitert;
}

// The failures after the rename that leave the new file `name` in place: its close, and the sync
// of its folder.
struct NachDemUmbenennen {
    const char* titel;
    void (*stoere)(const char* name);
};
inline constexpr NachDemUmbenennen FehlerNachDemUmbenennen[] = {
    {"the close fails", LassSchliessenScheitern},
    {"the folder's sync fails", [](const char*) { Systemaufrufe::aufrufe().fsync = SyncEinesOrdnersScheitert; }},
};

// Makes the reader's open of every file named `name` fail with EACCES while the Schreibwache that
// is in force lives, as the system answers a player whose list has no read permission (root, who
// runs the tests, may read anything). Every other file opens as usual.
inline void VerweigereLesen(const char* name)
{
    static QByteArray verweigert;
    verweigert = '/' + QByteArray(name);
    Systemaufrufe::aufrufe().open = [](const char* pfad, int art) {
        if (QByteArray(pfad).endsWith(verweigert)) {
            errno = EACCES;
            return -1;
        }
        return ::open(pfad, art);
    };
}

// A file system that can neither rename without replacing nor make hard links (FAT), while the
// Schreibwache that is in force lives.
inline void OhneSicheresUmbenennen()
{
    Systemaufrufe::aufrufe().renameat2 = [](int, const char*, int, const char*, unsigned) {
        errno = EINVAL;
        return -1;
    };
    Systemaufrufe::aufrufe().link = [](const char*, const char*) {
        errno = EPERM;
        return -1;
    };
}

// A file system that cannot rename without replacing but makes hard links (NFS), where the entry
// named `name` may not be linked, as protected hard links (fs.protected_hardlinks) refuse a file of
// another owner to a player (root, who runs the tests, they refuse none); while the Schreibwache
// that is in force lives.
inline void VerknuepfenVerboten(const char* name)
{
    static QByteArray verboten;
    verboten = '/' + QByteArray(name);
    Systemaufrufe::aufrufe().renameat2 = [](int, const char*, int, const char*, unsigned) {
        errno = EINVAL;
        return -1;
    };
    Systemaufrufe::aufrufe().link = [](const char* alt, const char* neu) {
        if (QByteArray(alt).endsWith(verboten)) {
            errno = EPERM;
            return -1;
        }
        return ::link(alt, neu);
    };
}

// The permission bits of an entry (a link's own); an impossible mode for none.
inline mode_t Modus(const QString& pfad)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 ? st.st_mode & 07777 : 01000000;
}

// Every entry below a folder with its bytes, links not followed.
inline QMap<QString, QByteArray> Ordnerstand(const QString& ordner)
{
    QMap<QString, QByteArray> stand;
    QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo eintrag(it.next());
        stand[QDir(ordner).relativeFilePath(eintrag.filePath())] =
            eintrag.isSymLink() ? "-> " + eintrag.symLinkTarget().toUtf8()
                                : (eintrag.isDir() ? QByteArray("<folder>") : DateiInhalt(eintrag.filePath()));
    }
    return stand;
}

// Counts the bytes the reader takes from one file (the file itself, whatever name it is read by)
// while it lives. `zuerst` runs before the first of them is read. A read that runs away with a huge
// file finds it ending after 4 MiB, so that a reader without a limit fails the test quickly and
// without taking the machine's memory.
class Lesezaehler {
public:
    explicit Lesezaehler(const QString& pfad, std::function<void()> zuerst = {})
    {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(pfad).constData(), &st), 0) << pfad.toStdString();
        stand() = {st.st_dev, st.st_ino, 0, std::move(zuerst)};
        Systemaufrufe::aufrufe().read = lies;
    }
    qint64 bytes() const { return stand().bytes; }

private:
    struct Stand {
        dev_t geraet = 0;
        ino_t knoten = 0;
        qint64 bytes = 0;
        std::function<void()> zuerst;
    };
    static constexpr qint64 Ausreisser = 4 << 20;
    static Stand& stand()
    {
        static Stand s;
        return s;
    }
    static ssize_t lies(int fd, void* puffer, size_t anzahl)
    {
        Stand& s = stand();
        struct stat st {};
        if (::fstat(fd, &st) != 0 || st.st_dev != s.geraet || st.st_ino != s.knoten)
            return ::read(fd, puffer, anzahl);
        if (s.zuerst)
            std::exchange(s.zuerst, {})();
        if (s.bytes >= Ausreisser)
            return 0;
        const ssize_t n = ::read(fd, puffer, std::min<size_t>(anzahl, static_cast<size_t>(Ausreisser - s.bytes)));
        if (n > 0)
            s.bytes += n;
        return n;
    }
    Schreibwache m_wache;
};

// Makes the file at `pfad` (and its folders) `bytes` long without writing them: a sparse file of
// zeros, which takes no room on the disk.
inline void MacheRiesig(const QString& pfad, qint64 bytes = qint64(1) << 30)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << pfad.toStdString();
    ASSERT_TRUE(f.resize(bytes)) << pfad.toStdString();
}
