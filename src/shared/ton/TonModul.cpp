// The sound module: Qt Multimedia's sound effect behind the small interface of TonSpieler. It is a
// module of its own so that the program loads Qt Multimedia, the sound server's client and the
// codecs they bring only when a sound is to play.
#include "TonSpieler.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {
class Kanal final : public TonSpieler {
public:
    void spiele(const QString& datei) override
    {
        m_datei = datei;
        if (QMediaDevices::audioOutputs().isEmpty())
            return;
        if (!m_effekt && QCoreApplication::instance())
            m_effekt = new QSoundEffect(QCoreApplication::instance());
        if (!m_effekt)
            return;
        // The file is a WAV whatever its extension; the effect reads it by its content and plays
        // it once loaded.
        m_effekt->stop();
        m_effekt->setSource(QUrl::fromLocalFile(QFileInfo(datei).absoluteFilePath()));
        m_effekt->play();
    }
    QString datei() const override { return m_datei; }

private:
    QPointer<QSoundEffect> m_effekt;
    QString m_datei;
};
}

extern "C" Q_DECL_EXPORT TonSpieler* KazumboTonSpieler()
{
    // Lives as long as the program: the effect itself goes with the application object.
    static Kanal* kanal = new Kanal;
    return kanal;
}
