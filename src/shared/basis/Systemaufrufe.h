#pragma once
#include <sys/types.h>

// The system calls of the writer (GanzeDatei) and the reader (Lesen) through which a test meets
// what its own machine never does: a file system without locks (flock fails with ENOLCK, as on NFS
// without a lock daemon, or refuses an exclusive lock on a file not opened for writing), a close
// that fails after the rename, a file that grows while it is read; and the syncs and the bytes
// read, which it can count. The program never changes them; a test that does puts the old ones
// back when it ends.
namespace Systemaufrufe {

struct Tabelle {
    int (*flock)(int fd, int art);
    int (*fsync)(int fd);
    int (*syncfs)(int fd);
    int (*close)(int fd);
    ssize_t (*read)(int fd, void* puffer, size_t anzahl);  // of a data file read whole
};

// The calls in use; the system's own unless a test has put others in.
Tabelle& aufrufe();

}
