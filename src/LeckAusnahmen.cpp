// Built into every program of a build with AddressSanitizer (KAZUMBO_SANITIZE): the leaks that
// LeakSanitizer is not to report when a program ends. The system's D-Bus library, which Qt loads
// on a real desktop, keeps about a kilobyte it never gives back; nothing of the program's own is
// excused, nor of any other library.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
