#pragma once
#include <QString>
#include <QTemporaryDir>

// A small tmpfs of its own, mounted for one test: files are put on it, then it is filled to the
// last byte, so that the next write meets a full disk (ENOSPC) as on a real one. Mounting needs
// root (CI runs as root); elsewhere bereit() is false and grund() says why, for GTEST_SKIP.
// The destructor unmounts it.
class VollerDatentraeger {
public:
    VollerDatentraeger();
    ~VollerDatentraeger();
    VollerDatentraeger(const VollerDatentraeger&) = delete;
    VollerDatentraeger& operator=(const VollerDatentraeger&) = delete;

    bool bereit() const { return m_bereit; }
    QString grund() const { return m_grund; }
    QString ordner() const;  // the mount point, ends in "/"
    // Takes the rest of the space; afterwards not one more byte can be written. False when the
    // file system still has room (then the test cannot show anything).
    bool fuelle();

private:
    QTemporaryDir m_punkt;
    bool m_bereit = false;
    QString m_grund;
};
