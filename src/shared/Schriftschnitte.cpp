#include "Schriftschnitte.h"

#include "basis/Lesen.h"

#include <QFontDatabase>

namespace Schrift {

QStringList Registriere(const QString& ordner, Verwendung verwendung)
{
    QStringList fehlen;
    for (const Schnitt& s : Schnitte) {
        if (!(s.verwendung & verwendung))
            continue;
        // Read as every file is, within its limit; the font database would read it without one.
        int nummer = -1;
        try {
            nummer = QFontDatabase::addApplicationFontFromData(Lesen::alles(ordner + u'/' + QLatin1String(s.datei)));
        } catch (const Lesen::LeseFehler&) {
        }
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
