/*
 * Shows design pictures and stores their names as a "designBild" property, which DesignBildName
 * reads back as an empty string if none was set.
 */
#include "Fensterteile.h"

#include "shared/BildLabel.h"
#include "shared/DesignBilder.h"

void ZeigeDesignBild(BildLabel* ziel, const char* name)
{
    ziel->setzeBild(Design::Bild(QString::fromLatin1(name)));
    ziel->setProperty("designBild", QString::fromLatin1(name));
}

QString DesignBildName(const BildLabel* ziel)
{
    return ziel->property("designBild").toString();
}
