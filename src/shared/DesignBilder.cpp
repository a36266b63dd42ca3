#include "DesignBilder.h"

#include "Bildspeicher.h"
#include "Programmordner.h"

#include <QDir>
#include <QFileInfo>

namespace Design {

QString Ordner(const QString& programmOrdner)
{
    for (const QString& kandidat : {programmOrdner + QStringLiteral("/design"),
                                    programmOrdner + u'/' + QStringLiteral(KAZUMBO_INSTALL_DESIGN)}) {
        if (QFileInfo(kandidat).isDir())
            return QDir::cleanPath(kandidat);
    }
    return {};
}

QString Pfad(const QString& name)
{
    // Looked for once: the folder belongs to the program and does not move while it runs.
    static const QString ordner = [] {
        const QString gefunden = Ordner(ProgrammOrdner());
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
