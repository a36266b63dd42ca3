#include "Webzeuge.h"

#include <QDesktopServices>
#include <gtest/gtest.h>

namespace {
const char* const Schemata[] = {"file", "http", "https", "mailto"};

Browserwache* Wache = nullptr;

void Vermittle(QObject* an)
{
    for (const char* schema : Schemata) {
        if (an)
            QDesktopServices::setUrlHandler(QLatin1String(schema), an, "oeffne");
        else
            QDesktopServices::unsetUrlHandler(QLatin1String(schema));
    }
}
}

Webzeuge::Webzeuge()
{
    Vermittle(this);
}

Webzeuge::~Webzeuge()
{
    Vermittle(Wache);
}

void Webzeuge::oeffne(const QUrl& adresse)
{
    adressen << adresse;
}

void Browserwache::Einrichten()
{
    if (!Wache)
        Wache = new Browserwache;
    Vermittle(Wache);
}

void Browserwache::oeffne(const QUrl& adresse)
{
    ADD_FAILURE() << "the browser was asked for " << adresse.toString().toStdString()
                  << " without the stand-in Webzeuge";
}
