#include "Lesen.h"

#include "LaufzeitFehler.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Lesen {

namespace {
// Asks what the file is before it opens it, for opening a device may do something; opens only a
// regular file, without waiting, so that a pipe put in its place in between cannot block the open,
// and then asks what was opened, so that nothing can take the file's place unseen. Empty on
// success, else the reason.
QString oeffneRegulaer(QFile& datei, const QString& pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    struct stat vorher {};
    if (::stat(name.constData(), &vorher) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (!S_ISREG(vorher.st_mode))
        return QStringLiteral("keine gewöhnliche Datei");
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    struct stat art {};
    if (::fstat(fd, &art) != 0 || !S_ISREG(art.st_mode) || art.st_dev != vorher.st_dev || art.st_ino != vorher.st_ino) {
        ::close(fd);
        return QStringLiteral("keine gewöhnliche Datei");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    datei.setFileName(pfad);
    if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return datei.errorString();
    }
    return {};
}
}

bool oeffne(QFile& datei, const QString& pfad)
{
    return oeffneRegulaer(datei, pfad).isEmpty();
}

QByteArray alles(const QString& pfad)
{
    QFile datei;
    const QString grund = oeffneRegulaer(datei, pfad);
    if (!grund.isEmpty())
        throw LaufzeitFehler(QStringLiteral("Datei kann nicht gelesen werden: ") + pfad + QStringLiteral(" (") + grund +
                             u')');
    const QByteArray inhalt = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        throw LaufzeitFehler(QStringLiteral("Datei kann nicht gelesen werden: ") + pfad + QStringLiteral(" (") +
                             datei.errorString() + u')');
    return inhalt;
}

}
