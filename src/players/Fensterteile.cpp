#include "Fensterteile.h"

#include "info/Rahmen.h"
#include "shared/BildLabel.h"
#include "shared/DesignBilder.h"

#include <QLabel>


QLabel* Etikett(QWidget* eltern, int links, int oben, int breite, int hoehe, double punkte, bool fett,
                Qt::Alignment ausrichtung, const QColor& farbe)
{
    QLabel* etikett = Rahmen::NeuesLabel(eltern, links, oben, breite, hoehe, punkte, fett, QString(), farbe);
    etikett->setAlignment(ausrichtung);
    return etikett;
}

void ZeigeDesignBild(BildLabel* ziel, const char* name)
{
    ziel->setzeBild(Design::Bild(QString::fromLatin1(name)));
    ziel->setProperty("designBild", QString::fromLatin1(name));
}

QString DesignBildName(const BildLabel* ziel)
{
    return ziel->property("designBild").toString();
}
