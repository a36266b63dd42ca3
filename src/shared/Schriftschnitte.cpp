#include "Schriftschnitte.h"

#include <QFontDatabase>

namespace Schrift {

QStringList Registriere(const QString& ordner, Verwendung verwendung)
{
    QStringList fehlen;
    for (const Schnitt& s : Schnitte) {
        if (!(s.verwendung & verwendung))
            continue;
        const int nummer = QFontDatabase::addApplicationFont(ordner + u'/' + QLatin1String(s.datei));
        if (nummer < 0 || !QFontDatabase::applicationFontFamilies(nummer).contains(QLatin1String(s.familie))) {
            if (nummer >= 0)
                QFontDatabase::removeApplicationFont(nummer);
            fehlen << QLatin1String(s.datei);
        }
    }
    return fehlen;
}

QFont Eigene(const char* familie)
{
    QFont schrift(QString::fromLatin1(familie));
    schrift.setStyleStrategy(QFont::NoSubpixelAntialias);
    schrift.setHintingPreference(QFont::PreferVerticalHinting);
    return schrift;
}

}
