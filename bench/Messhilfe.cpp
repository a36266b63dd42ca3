/*
 * Measurement helpers shared by the bare window and the game driver: a monotonic clock, resident
 * memory from /proc/self/status, an X round trip, and paint waits. NachDemMalen creates a
 * self-deleting Malwache filter that watches paint events across the application. On its first
 * match it defers to the next loop turn, syncs with the X server and hands the time to the
 * callback. WarteAufMalen spins a local loop until that callback fires or its timeout ends the
 * process.
 */
#include "Messhilfe.h"

#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <xcb/xcb.h>

namespace Messhilfe {

qint64 JetztNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    // Seconds are widened before the multiply so large uptimes do not overflow; 2 s and 5 ns give
    // 2000000005.
    return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

namespace {
// A line "Name:   1234 kB" of /proc/self/status.
qint64 StatusKb(const QByteArray& name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& zeile : status.readAll().split('\n')) {
        if (zeile.startsWith(name + ':'))
            return zeile.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}
}

qint64 RssKb()
{
    return StatusKb("VmRSS");
}

qint64 RssSpitzeKb()
{
    return StatusKb("VmHWM");
}

void XAbgleich()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* verbindung = x11->connection();
    // The reply carries nothing needed: waiting for it is the point, so it is freed unread.
    free(xcb_get_input_focus_reply(verbindung, xcb_get_input_focus(verbindung), nullptr));
}

namespace {
// Sees the next paint of one widget (or of any widget of a window), then waits for the end of the
// paint pass (the flush comes after every widget of the pass has been painted) and for the server.
class Malwache : public QObject {
public:
    Malwache(QWidget* w, bool ganzesFenster, std::function<void(qint64)> danach)
        : m_w(w)
        , m_ganzesFenster(ganzesFenster)
        , m_danach(std::move(danach))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Paint || m_gesehen || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (w != m_w && !(m_ganzesFenster && w->window() == m_w))
            return false;
        m_gesehen = true;
        qApp->removeEventFilter(this);
        // Deferring by a zero timer lets the rest of the paint pass and its flush happen before
        // the sync and the time stamp.
        QTimer::singleShot(0, this, [this] {
            XAbgleich();
            const qint64 t = JetztNs();
            // The callback is moved out first, so it stays callable once this object is queued for
            // deletion.
            auto danach = std::move(m_danach);
            deleteLater();
            danach(t);
        });
        return false;
    }

private:
    QPointer<QWidget> m_w;
    bool m_ganzesFenster;
    std::function<void(qint64)> m_danach;
    bool m_gesehen = false;
};
}

void NachDemMalen(QWidget* w, std::function<void(qint64 ns)> danach, bool ganzesFenster)
{
    new Malwache(w, ganzesFenster, std::move(danach));
}

qint64 WarteAufMalen(QWidget* w, bool ganzesFenster, int zeitMs)
{
    QEventLoop schleife;
    qint64 ergebnis = -1;
    bool fertig = false;
    NachDemMalen(w, [&](qint64 t) {
        ergebnis = t;
        fertig = true;
        schleife.quit();
    }, ganzesFenster);
    QTimer::singleShot(zeitMs, &schleife, [&] {
        if (fertig)
            return;
        std::fprintf(stderr, "no paint within %d ms\n", zeitMs);
        std::exit(2);
    });
    if (!fertig)
        schleife.exec();
    return ergebnis;
}

void LassLaufen(int ms)
{
    QEventLoop schleife;
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec();
    XAbgleich();
    // Handles whatever the round trip brought in before returning.
    QCoreApplication::processEvents();
}

void Melde(const char* name, qint64 wert)
{
    std::printf("%s %lld\n", name, static_cast<long long>(wert));
    std::fflush(stdout);
}

}
