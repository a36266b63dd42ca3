// Sounds: one channel, never waits, silent when muted, without file or without audio device.
#include "Haupt.h"
#include "Routinen.h"
#include "basis/Pfade.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>

namespace {
QString g_letzteDatei;

QSoundEffect* kanal()
{
    static QPointer<QSoundEffect> effekt;
    if (!effekt && QCoreApplication::instance())
        effekt = new QSoundEffect(QCoreApplication::instance());
    return effekt;
}
}

QString LetzteTonDatei()
{
    return g_letzteDatei;
}

void SpieleTon(const QString& tonname)
{
    g_letzteDatei.clear();
    if (H().TonAus == -1)
        return;
    const QString datei = Pfade::finde(H().TonPfad + tonname + QStringLiteral(".wst"));
    if (!QFileInfo(datei).isFile())
        return;
    g_letzteDatei = datei;
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    QSoundEffect* effekt = kanal();
    if (!effekt)
        return;
    // A new sound cuts off the one still playing. The file is a WAV whatever its extension;
    // the effect reads it by its content and plays it once loaded.
    effekt->stop();
    effekt->setSource(QUrl::fromLocalFile(QFileInfo(datei).absoluteFilePath()));
    effekt->play();
}
