#include "DesignBilder.h"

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

QPixmap Bild(const QString& name)
{
    initDesignResourcen();
    return QPixmap(QStringLiteral(":/design/") + name);
}

QPixmap Knopf(const QString& grafikDatei)
{
    initDesignResourcen();
    return QPixmap(QStringLiteral(":/design/Gra/") + grafikDatei);
}

QCursor Cursor(const QString& name)
{
    const QPixmap bild = Bild(name);
    if (bild.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(bild);
}

}
