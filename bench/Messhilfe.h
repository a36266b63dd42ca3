#pragma once
// What the bare window and the game driver share, so that both are measured the same way: the
// clock, the resident memory, a round trip to the X server, and waiting until a widget has been
// painted and its window's picture has reached the server.
#include <QtGlobal>
#include <functional>

class QWidget;

namespace Messhilfe {

// Nanoseconds of the monotonic clock, the same clock in every process of the machine.
qint64 JetztNs();

// Resident memory of this process in KiB (VmRSS), and the most it has come to (VmHWM).
qint64 RssKb();
qint64 RssSpitzeKb();

// A round trip to the X server over the application's own connection: every drawing request sent
// before it has then been carried out.
void XAbgleich();

// Calls `danach` with the time at which the next paint of `w` has been flushed to the X server;
// with `ganzesFenster`, the next paint of any widget of the window `w`.
void NachDemMalen(QWidget* w, std::function<void(qint64 ns)> danach, bool ganzesFenster = false);

// The same, waiting in a local event loop; ends the process when nothing is painted in `zeitMs`.
qint64 WarteAufMalen(QWidget* w, bool ganzesFenster = false, int zeitMs = 5000);

// Lets the event loop run for `ms` milliseconds, then waits for the X server.
void LassLaufen(int ms);

// Writes one result line "name value" to standard output at once.
void Melde(const char* name, qint64 wert);

}
