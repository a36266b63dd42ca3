/*
 * The constructor mounts a 256 KiB tmpfs over the temporary folder, or records in m_grund why it
 * could not. Only a successful mount sets m_bereit, and the destructor checks it before detaching.
 * fuelle appends to a hidden file in ordner() until the file system takes no more, then asks
 * statvfs whether any blocks are left.
 */
#include "VollerDatentraeger.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

VollerDatentraeger::VollerDatentraeger()
{
    if (!m_punkt.isValid()) {
        m_grund = QStringLiteral("no temporary folder for the mount point");
        return;
    }
    const QByteArray punkt = QFile::encodeName(m_punkt.path());
    // nosuid and nodev make the mount ignore setuid bits and device files, and mode 0755 lets it
    // be entered like an ordinary folder. errno is read in the same statement, before another call
    // can overwrite it.
    if (::mount("kazumbo-voll", punkt.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0755") != 0) {
        m_grund = QStringLiteral("a small full file system needs a tmpfs mounted by the test, which needs root "
                                 "(CAP_SYS_ADMIN): mount failed: %1")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_bereit = true;
}

VollerDatentraeger::~VollerDatentraeger()
{
    // MNT_DETACH unmounts even while a file on the mount is still open. The QTemporaryDir member
    // is destroyed after this body runs, so its folder is removed only once it is no longer a
    // mount point.
    if (m_bereit)
        ::umount2(QFile::encodeName(m_punkt.path()).constData(), MNT_DETACH);
}

QString VollerDatentraeger::ordner() const
{
    return m_punkt.path() + QStringLiteral("/");
}

bool VollerDatentraeger::fuelle()
{
    const QByteArray pfad = QFile::encodeName(ordner() + QStringLiteral(".fuellung"));
    // O_APPEND makes a repeated call continue after what an earlier call wrote.
    const int fd = ::open(pfad.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'x');
    // Whole pages first, then single bytes into the last page until nothing more goes.
    while (::write(fd, block.constData(), block.size()) == block.size()) {
    }
    while (::write(fd, block.constData(), 1) == 1) {
    }
    ::close(fd);
    struct statvfs frei {};
    // f_bavail counts the blocks still free to an unprivileged writer, so zero proves the fill
    // reached the end. A failing statvfs also gives false.
    return ::statvfs(QFile::encodeName(m_punkt.path()).constData(), &frei) == 0 && frei.f_bavail == 0;
}
