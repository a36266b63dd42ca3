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
        // The font database reads the file itself, without a limit: one larger than any font is
        // not handed to it. (Registered by its path, the face is mapped from its file rather than
        // held in the heap, as its bytes read here would be for as long as the program runs.)
        const QString pfad = ordner + u'/' + QLatin1String(s.datei);
        const int nummer = Lesen::passt(pfad) ? QFontDatabase::addApplicationFont(pfad) : -1;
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
