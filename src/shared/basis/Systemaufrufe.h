#pragma once
#include <sys/types.h>

// The system calls of the writer (GanzeDatei) and the reader (Lesen) through which a test meets
// what its own machine never does: a file system without locks (flock fails with ENOLCK, as on NFS
// without a lock daemon, or refuses an exclusive lock on a file not opened for writing), one that
// can neither rename without replacing nor make hard links (a FAT stick), one that links every file
// but one the player may not link, a close that fails after the rename, a file that grows while it
// is read, a file the player may not read (which root, who runs the tests, always may); and the
// syncs and the bytes read, which it can count. The program never changes them; a test that does
// puts the old ones back when it ends.
namespace Systemaufrufe {

struct Tabelle {
    int (*flock)(int fd, int art);
    int (*fsync)(int fd);
    int (*syncfs)(int fd);
    int (*close)(int fd);
    ssize_t (*read)(int fd, void* puffer, size_t anzahl);  // of a file read whole
    int (*open)(const char* pfad, int art);                 // a file opened to be read whole
    int (*renameat2)(int von, const char* alt, int nach, const char* neu, unsigned art);
    int (*link)(const char* alt, const char* neu);
};

// The calls in use; the system's own unless a test has put others in.
Tabelle& aufrufe();

}
