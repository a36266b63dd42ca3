#pragma once

// The system calls of the writer (GanzeDatei) through which a test meets what its own machine
// never does: a file system without locks (flock fails with ENOLCK, as on NFS without a lock
// daemon, or refuses an exclusive lock on a file not opened for writing), a close that fails after
// the rename, and the syncs, which it can count. The program never changes them; a test that does
// puts the old ones back when it ends.
namespace Systemaufrufe {

struct Tabelle {
    int (*flock)(int fd, int art);
    int (*fsync)(int fd);
    int (*syncfs)(int fd);
    int (*close)(int fd);
};

// The calls in use; the system's own unless a test has put others in.
Tabelle& aufrufe();

}
