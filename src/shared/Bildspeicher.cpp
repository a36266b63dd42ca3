#include "Bildspeicher.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <sys/stat.h>
#include <ctime>

namespace {

// What the file system tells of a file without reading it. The status time changes with every
// change to the file and, unlike the modification time, cannot be set back by a program.
struct Dateistand {
    qint64 groesse = -1;
    qint64 geaendertNs = 0;
    qint64 statusNs = 0;
    quint64 datei = 0;  // inode: a file put in the place of another is another file
    bool operator==(const Dateistand&) const = default;
};

struct Eintrag {
    Dateistand stand;
    bool standReicht = false;  // the file was older than its reading: its state tells every change
    QByteArray inhalt;         // kept where the state does not suffice
    QPixmap bild;
};

// Never destroyed: its pixmaps must not outlive the application object.
QHash<QString, Eintrag>& Speicher()
{
    static auto* speicher = new QHash<QString, Eintrag>;
    return *speicher;
}

bool LiesStand(const QString& pfad, Dateistand& stand)
{
    struct stat s {};
    if (::stat(QFile::encodeName(pfad).constData(), &s) != 0 || !S_ISREG(s.st_mode))
        return false;
    stand.groesse = s.st_size;
    stand.geaendertNs = static_cast<qint64>(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec;
    stand.statusNs = static_cast<qint64>(s.st_ctim.tv_sec) * 1000000000 + s.st_ctim.tv_nsec;
    stand.datei = s.st_ino;
    return true;
}

// The clock that file times come from, coarse as they are.
qint64 UhrNs()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME_COARSE, &t);
    return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// File times are coarse (some file systems keep them to two seconds): a change that soon after the
// last one may not show in them.
constexpr qint64 ZeitRaster = 2'000'000'000;

// Forgets the pictures that nothing but the store holds.
void Vergiss()
{
    QHash<QString, Eintrag>& speicher = Speicher();
    for (auto it = speicher.begin(); it != speicher.end();) {
        if (it->bild.isDetached())
            it = speicher.erase(it);
        else
            ++it;
    }
}

}

namespace Bildspeicher {

QPixmap Dekodiere(const QByteArray& inhalt, const QString& name)
{
    const auto lies = [&](const QByteArray& format) {
        QBuffer puffer;
        puffer.setData(inhalt);
        puffer.open(QIODevice::ReadOnly);
        QImageReader leser(&puffer, format);
        // Without a format, every format is asked to look at the bytes.
        leser.setAutoDetectImageFormat(format.isEmpty());
        leser.setDecideFormatFromContent(format.isEmpty());
        return leser.read();
    };
    QImage bild = lies(QFileInfo(name).suffix().toLower().toLatin1());
    if (bild.isNull())
        bild = lies(QByteArray());
    return bild.isNull() ? QPixmap() : QPixmap::fromImage(bild);
}

QPixmap Bild(const QString& pfad)
{
    Dateistand stand;
    if (!LiesStand(pfad, stand)) {
        Speicher().remove(pfad);
        return {};
    }
    auto gefunden = Speicher().find(pfad);
    if (gefunden != Speicher().end() && gefunden->standReicht && gefunden->stand == stand)
        return gefunden->bild;

    const qint64 gelesenNs = UhrNs();
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        Speicher().remove(pfad);
        return {};
    }
    const QByteArray inhalt = datei.readAll();
    const bool standReicht = stand.statusNs < gelesenNs - ZeitRaster;
    if (gefunden != Speicher().end() && !gefunden->standReicht && gefunden->inhalt == inhalt) {
        gefunden->stand = stand;
        gefunden->standReicht = standReicht;
        if (standReicht)
            gefunden->inhalt.clear();
        return gefunden->bild;
    }

    Eintrag neu;
    neu.stand = stand;
    neu.standReicht = standReicht;
    if (!standReicht)
        neu.inhalt = inhalt;
    neu.bild = Dekodiere(inhalt, pfad);
    if (neu.bild.isNull()) {
        Speicher().remove(pfad);
        return {};
    }
    Vergiss();
    Speicher().insert(pfad, neu);
    return neu.bild;
}

int Anzahl()
{
    return static_cast<int>(Speicher().size());
}

}
