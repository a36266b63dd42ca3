// Sounds: one channel, never waits, silent when muted, without file or without sound output.
//
// The playing is the sound module's (ton/TonModul.cpp). Qt Multimedia with the sound server's
// client and its codecs is a good part of the program's start and memory, so the module is loaded
// only when a sound is to play and a sound server is there to play it, and in the background: the
// program goes on at once, and the sound asked for last meanwhile plays when the module is there
// (each new sound cuts off the one before in any case).
#include "Haupt.h"
#include "Programmordner.h"
#include "Pruefnaht.h"
#include "Routinen.h"
#include "basis/Lesen.h"
#include "basis/Pfade.h"
#include "ton/TonSpieler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QThread>

namespace {
QString g_letzteDatei;
QString g_letzterWunsch;

struct Tonmodul {
    enum class Stand { Ungeladen, Laedt, Da, Fehlt };
    Stand stand = Stand::Ungeladen;
    QLibrary bibliothek;
    TonSpieler* spieler = nullptr;
    QString wartend;  // the sound asked for while the module loads
    QThread* lader = nullptr;  // the loading thread, until the event loop has taken its end
};

// Lives as long as the program: a loading thread may still use it at the end.
Tonmodul& Modul()
{
    static auto* modul = new Tonmodul;
    return *modul;
}

// Qt Multimedia plays through a PulseAudio server (PipeWire offers one too): the server named in
// PULSE_SERVER, or the socket in the user's or the system's runtime folder. Without one, no sound
// can play and the module is not worth loading.
bool TonServerDa()
{
    if (qEnvironmentVariableIsSet("PULSE_SERVER"))
        return true;
    QStringList sockel{QStringLiteral("/run/pulse/native"), QStringLiteral("/var/run/pulse/native")};
    if (qEnvironmentVariableIsSet("PULSE_RUNTIME_PATH"))
        sockel << qEnvironmentVariable("PULSE_RUNTIME_PATH") + QStringLiteral("/native");
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        sockel << qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/pulse/native");
    for (const QString& s : sockel)
        if (QFileInfo::exists(s))
            return true;
    return false;
}

// Beside the program (the build's) or where the installation put it, by its path from the program's
// folder; empty when it is in neither place.
QString ModulDatei()
{
    const QString programm = ProgrammOrdner();
    for (const QString& kandidat : {programm + u'/' + QStringLiteral(KAZUMBO_TONMODUL),
                                    QDir::cleanPath(programm + u'/' + QStringLiteral(KAZUMBO_TONMODUL_INSTALLIERT))}) {
        if (QFileInfo::exists(kandidat))
            return kandidat;
    }
    return {};
}

void ModulGeladen()
{
    Tonmodul& m = Modul();
    m.lader = nullptr;
    using Macher = TonSpieler* (*)();
    const auto macher = reinterpret_cast<Macher>(m.bibliothek.resolve(TonSpielerFunktion));
    m.spieler = macher ? macher() : nullptr;
    m.stand = m.spieler ? Tonmodul::Stand::Da : Tonmodul::Stand::Fehlt;
    if (!m.spieler)
        qWarning("kazumbo: the sound module cannot be loaded (%s); no sounds play", qPrintable(m.bibliothek.errorString()));
    else if (!m.wartend.isEmpty())
        m.spieler->spiele(m.wartend);
    m.wartend.clear();
}

void LadeModul()
{
    Tonmodul& m = Modul();
    const QString datei = ModulDatei();
    if (datei.isEmpty()) {
        m.stand = Tonmodul::Stand::Fehlt;
        m.wartend.clear();
        qWarning("kazumbo: the sound module is missing; no sounds play");
        return;
    }
    m.stand = Tonmodul::Stand::Laedt;
    m.bibliothek.setFileName(datei);
    // However the program ends, it waits for the loading first: a process must not end while one
    // of its threads is inside the dynamic loader.
    [[maybe_unused]] static const bool gemeldet = (qAddPostRoutine(WarteAufTonModul), true);
    QThread* lader = QThread::create([] { Modul().bibliothek.load(); });
    m.lader = lader;
    QObject::connect(lader, &QThread::finished, QCoreApplication::instance(), [lader] {
        lader->deleteLater();
        ModulGeladen();
    });
    lader->start();
}
}

void WarteAufTonModul()
{
    if (QThread* lader = Modul().lader)
        lader->wait();
}

bool TonModulAngefordert()
{
    return Modul().stand != Tonmodul::Stand::Ungeladen;
}

bool TonModulLaedt()
{
    const QThread* lader = Modul().lader;
    return lader && lader->isRunning();
}

void VergissTonModul()
{
    Tonmodul& m = Modul();
    WarteAufTonModul();
    // The loading's end, already on its way to the event loop, is taken now rather than later.
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    m.stand = Tonmodul::Stand::Ungeladen;
    m.spieler = nullptr;
    m.wartend.clear();
    m.lader = nullptr;
}

QString LetzteTonDatei()
{
    return g_letzteDatei;
}

QString TonModulDatei()
{
    const Tonmodul& m = Modul();
    return m.spieler ? m.spieler->datei() : QString();
}

QString LetzterTonWunsch()
{
    return g_letzterWunsch;
}

void SpieleTon(const QString& tonname)
{
    g_letzterWunsch = tonname;
    g_letzteDatei.clear();
    if (H().TonAus == -1)
        return;
    // The name as it stands first (one look at the disk), else without regard to letter case.
    const QString gesucht = H().TonPfad + tonname + QStringLiteral(".wst");
    QFileInfo info(Pfade::normal(gesucht));
    if (!info.exists())
        info = QFileInfo(Pfade::finde(gesucht));
    // The sound module reads the file whole, without a limit of its own: one larger than a sound
    // may be stays silent, as a missing one does.
    if (!info.isFile() || !Lesen::passt(info.filePath()))
        return;
    const QString datei = info.filePath();
    g_letzteDatei = datei;
    if (!QCoreApplication::instance())
        return;
    Tonmodul& m = Modul();
    switch (m.stand) {
    case Tonmodul::Stand::Da:
        m.spieler->spiele(datei);
        break;
    case Tonmodul::Stand::Laedt:
        m.wartend = datei;
        break;
    case Tonmodul::Stand::Ungeladen:
        if (TonServerDa()) {
            m.wartend = datei;
            LadeModul();
        }
        break;
    case Tonmodul::Stand::Fehlt:
        break;
    }
}
