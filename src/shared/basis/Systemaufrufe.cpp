#include "Systemaufrufe.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Systemaufrufe {

namespace {
// ::open takes a mode only where it makes a file, which a reader never does.
int oeffne(const char* pfad, int art)
{
    return ::open(pfad, art);
}
}

Tabelle& aufrufe()
{
    static Tabelle tabelle{::flock, ::fsync, ::syncfs, ::close, ::read, oeffne, ::renameat2, ::link};
    return tabelle;
}

}
