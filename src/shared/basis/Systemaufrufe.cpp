#include "Systemaufrufe.h"

#include <sys/file.h>
#include <unistd.h>

namespace Systemaufrufe {

Tabelle& aufrufe()
{
    static Tabelle tabelle{::flock, ::fsync, ::syncfs, ::close, ::read};
    return tabelle;
}

}
