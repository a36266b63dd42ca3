#include "Webzeuge.h"

#include <QDesktopServices>

namespace {
const char* const Schemata[] = {"file", "http", "https"};
}

Webzeuge::Webzeuge()
{
    for (const char* schema : Schemata)
        QDesktopServices::setUrlHandler(QLatin1String(schema), this, "oeffne");
}

Webzeuge::~Webzeuge()
{
    for (const char* schema : Schemata)
        QDesktopServices::unsetUrlHandler(QLatin1String(schema));
}

void Webzeuge::oeffne(const QUrl& adresse)
{
    adressen << adresse;
}
