#include "DesignBilder.h"

#include "Bildspeicher.h"

#include <QFile>
#include <QtGlobal>

static void initDesignResourcen()
{
    static bool fertig = false;
    if (!fertig) {
        Q_INIT_RESOURCE(design);
        fertig = true;
    }
}

namespace Design {

namespace {
QPixmap Ressource(const QString& pfad)
{
    initDesignResourcen();
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return Bildspeicher::Dekodiere(datei.readAll(), pfad);
}
}

QPixmap Bild(const QString& name)
{
    return Ressource(QStringLiteral(":/design/") + name);
}

QPixmap Knopf(const QString& grafikDatei)
{
    return Ressource(QStringLiteral(":/design/Gra/") + grafikDatei);
}

QCursor Cursor(const QString& name)
{
    const QPixmap bild = Bild(name);
    if (bild.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(bild);
}

}
