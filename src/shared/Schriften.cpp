#include "Schriften.h"

#include <fontconfig/fontconfig.h>
#include <thread>

void LiesSchriftenVoraus()
{
    // Fontconfig is safe across threads; a caller that needs the configuration first reads it
    // itself. The thread ends on its own and holds nothing the program needs at its end.
    std::thread([] { FcInit(); }).detach();
}
