/*
 * Turns path values from data files into paths this system can use. normal swaps backslashes for
 * slashes and collapses doubled separators. finde builds on it, walking the path one part at a
 * time and taking the exact name where it exists, else a folder entry that matches regardless of
 * letter case. existiert, istSchlichterName and aktuellerOrdner check a path, check a single name,
 * and name the current directory in a form a QString can hold.
 */
#include "Pfade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace Pfade {

QString normal(const QString& pfad)
{
    QString p = pfad;
    p.replace(u'\\', u'/');
    // "a//b" arises when a folder value already ends in a separator.
    while (p.contains(QStringLiteral("//")))
        p.replace(QStringLiteral("//"), QStringLiteral("/"));
    return p;
}

QString finde(const QString& pfad)
{
    const QString p = normal(pfad);
    if (p.isEmpty() || QFileInfo::exists(p))
        return p;

    const bool absolut = p.startsWith(u'/');
    const QStringList teile = p.split(u'/', Qt::SkipEmptyParts);
    QString aktuell = absolut ? QStringLiteral("/") : QString();
    for (const QString& teil : teile) {
        // aktuell is "/" for an absolute path, so the endsWith test keeps "/usr" from becoming
        // "//usr".
        const QString kandidat = aktuell.isEmpty() ? teil
                                 : (aktuell.endsWith(u'/') ? aktuell + teil : aktuell + u'/' + teil);
        if (QFileInfo::exists(kandidat)) {
            aktuell = kandidat;
            continue;
        }
        const QDir ordner(aktuell.isEmpty() ? QStringLiteral(".") : aktuell);
        // When two entries differ only in letter case, the first one in entryList's order wins.
        const QStringList eintraege = ordner.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QString gefunden;
        for (const QString& e : eintraege) {
            if (e.compare(teil, Qt::CaseInsensitive) == 0) {
                gefunden = e;
                break;
            }
        }
        // One part that nowhere matches gives back the whole normalised path, not the part found
        // so far.
        if (gefunden.isEmpty())
            return p;
        aktuell = aktuell.isEmpty() ? gefunden
                  : (aktuell.endsWith(u'/') ? aktuell + gefunden : aktuell + u'/' + gefunden);
    }
    return aktuell;
}

bool existiert(const QString& pfad)
{
    return QFileInfo::exists(finde(pfad));
}

bool istSchlichterName(const QString& name)
{
    if (name.trimmed().isEmpty())
        return false;
    // A NUL would cut the name short where the system takes the path.
    if (name.contains(u'/') || name.contains(u'\\') || name.contains(u':') || name.contains(QChar(u'\0')))
        return false;
    if (name == QStringLiteral(".") || name == QStringLiteral(".."))
        return false;
    return true;
}

QString aktuellerOrdner()
{
    std::error_code fehler;
    const QByteArray echt = QByteArray::fromStdString(std::filesystem::current_path(fehler).native());
    if (fehler)
        return QDir::currentPath();
    const QString pfad = QFile::decodeName(echt);
    // If decoding and encoding again do not give back the same bytes, a QString cannot hold the
    // path, so the process's own link to the directory is used instead.
    return QFile::encodeName(pfad) == echt ? pfad : QStringLiteral("/proc/self/cwd");
}

}
