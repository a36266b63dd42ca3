#include "DesignBilder.h"

#include "Bildspeicher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Design {

QString Ordner(const QString& programmOrdner)
{
    for (const QString& kandidat : {programmOrdner + u'/' + QStringLiteral(KAZUMBO_INSTALL_DESIGN),
                                    QStringLiteral(KAZUMBO_DESIGN_GEBAUT)}) {
        if (QFileInfo(kandidat).isDir())
            return QDir::cleanPath(kandidat);
    }
    return {};
}

QString Pfad(const QString& name)
{
    // Looked for once: the folder belongs to the program and does not move while it runs.
    static const QString ordner = [] {
        const QString gefunden = Ordner(QCoreApplication::applicationDirPath());
        if (gefunden.isEmpty())
            qWarning("kazumbo: the folder of the design pictures is missing; windows show no pictures of their own");
        return gefunden;
    }();
    return ordner.isEmpty() ? QString() : ordner + u'/' + name;
}

QPixmap Bild(const QString& name)
{
    const QString pfad = Pfad(name);
    return pfad.isEmpty() ? QPixmap() : Bildspeicher::Bild(pfad);
}

QPixmap Knopf(const QString& grafikDatei)
{
    return Bild(QStringLiteral("Gra/") + grafikDatei);
}

QCursor Cursor(const QString& name)
{
    const QPixmap bild = Bild(name);
    if (bild.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(bild);
}

}
