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
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

// The name of the file whose close fails (SchliessenScheitert); empty for none.
inline QByteArray& DateiOhneSchliessen()
{
    static QByteArray name;
    return name;
}

// For a test that changes how the writer works: when it ends, however it ends, the writer's system
// calls are the ones it found again, and the process may write anywhere again, as tests do.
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
