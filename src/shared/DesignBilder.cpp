/*
 * Finds the design folder by trying two places relative to the program folder, looked up once per
 * run, and turns picture names into paths inside it. Pictures are read through Bildspeicher, so
 * windows that show the same one share a decoded copy. Cursor falls back to the arrow when a
 * picture is missing.
 */
#include "DesignBilder.h"

#include "Bildspeicher.h"
#include "Programmordner.h"

#include <QDir>
#include <QFileInfo>

namespace Design {

std::array<QString, 2> Orte(const QString& programmOrdner)
{
    return {QDir::cleanPath(programmOrdner + QStringLiteral("/design")),
            QDir::cleanPath(programmOrdner + u'/' + QStringLiteral(KAZUMBO_INSTALL_DESIGN))};
}

QString Ordner(const QString& programmOrdner)
{
    // The build's "design" folder wins over the installed one when both exist.
    for (const QString& kandidat : Orte(programmOrdner)) {
        if (QFileInfo(kandidat).isDir())
            return kandidat;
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
    // Without the folder every name gives an empty path, so Bild returns a null pixmap and reads
    // nothing.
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
