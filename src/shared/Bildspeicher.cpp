#include "Bildspeicher.h"
#include "Pruefnaht.h"

#include "basis/Lesen.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>
#include <thread>
#include <vector>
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

// Whether a file as it stood could be shown, for files left alone long enough that their state
// tells every change (see Eintrag::standReicht). No pixels are kept for it.
struct Urteil {
    Dateistand stand;
    bool zeigbar = false;
};

QHash<QString, Urteil>& Urteile()
{
    static QHash<QString, Urteil> urteile;
    return urteile;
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
qint64 ZeitRaster = 2'000'000'000;

Bildspeicher::FadenStart& Faeden()
{
    static Bildspeicher::FadenStart start;
    return start;
}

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

quint32 Wort16(const uchar* p) { return p[0] | p[1] << 8; }
quint32 Wort32(const uchar* p) { return Wort16(p) | Wort16(p + 2) << 16; }

// A JPEG is whole when its end marker (FF D9) follows its last scan. The marker segments are
// stepped over by their lengths (an embedded thumbnail ends in FF D9 too); in a scan's data FF
// stands only before 00 or a restart marker. What follows the end marker is not looked at.
bool JpegGanz(const uchar* p, qsizetype n)
{
    for (qsizetype i = 2;;) {
        const void* ff = i < n ? std::memchr(p + i, 0xFF, static_cast<size_t>(n - i)) : nullptr;
        if (!ff)
            return false;
        i = static_cast<const uchar*>(ff) - p;
        while (i < n && p[i] == 0xFF)
            ++i;
        if (i >= n)
            return false;
        const uchar marke = p[i++];
        if (marke == 0xD9)
            return true;
        if (marke == 0x00 || marke == 0x01 || (marke >= 0xD0 && marke <= 0xD8))
            continue;  // scan data, or a marker without a segment
        if (i + 2 > n)
            return false;
        i += p[i] << 8 | p[i + 1];
    }
}

// A BMP without compression is whole when its rows reach from where its header puts them to the
// last pixel; a compressed one when the data its header sizes is there.
bool BmpGanz(const uchar* p, qsizetype n)
{
    if (n < 26)
        return true;  // not even a header: not one the decoder reads either
    const qint64 daten = Wort32(p + 10);
    qint64 breite, hoehe, tiefe, art = 0, groesse = 0;
    if (Wort32(p + 14) == 12) {
        breite = Wort16(p + 18);
        hoehe = Wort16(p + 20);
        tiefe = Wort16(p + 24);
    } else {
        if (n < 38)
            return true;
        breite = static_cast<qint32>(Wort32(p + 18));
        hoehe = std::abs(static_cast<qint64>(static_cast<qint32>(Wort32(p + 22))));
        tiefe = Wort16(p + 28);
        art = Wort32(p + 30);
        groesse = Wort32(p + 34);
    }
    const qint64 rest = n - daten;
    if (art == 1 || art == 2)  // run-length coded
        return rest >= groesse;
    if ((art != 0 && art != 3) || breite <= 0 || hoehe <= 0 || tiefe <= 0)
        return true;  // left to the decoder
    // Every row but the last is padded to four bytes; the last one may lack its padding.
    const qint64 zeile = (breite * tiefe + 31) / 32 * 4;
    const qint64 letzte = (breite * tiefe + 7) / 8;
    return rest >= letzte && (rest - letzte) / zeile >= hoehe - 1;
}

// The blocks of data of a GIF, each led by its length, end with an empty one.
qsizetype NachGifBloecken(const uchar* p, qsizetype n, qsizetype i)
{
    while (i < n && p[i] != 0)
        i += p[i] + 1;
    return i < n ? i + 1 : -1;
}

// A GIF shows its first picture: it is whole when that picture's data ends within the file.
bool GifGanz(const uchar* p, qsizetype n)
{
    if (n < 13)
        return true;
    qsizetype i = 13;
    if (p[10] & 0x80)
        i += 3 << ((p[10] & 7) + 1);
    while (i >= 0 && i < n) {
        const uchar block = p[i];
        if (block == 0x21) {
            i = NachGifBloecken(p, n, i + 2);
        } else if (block == 0x2C) {
            if (i + 10 > n)
                return false;
            const uchar merkmale = p[i + 9];
            i += 10;
            if (merkmale & 0x80)
                i += 3 << ((merkmale & 7) + 1);
            return NachGifBloecken(p, n, i + 1) >= 0;
        } else {
            return true;  // no picture in it: left to the decoder
        }
    }
    return false;
}

// Whether the picture's data goes on to its end. The decoders of some formats make a picture of a
// file cut short (an unfinished copy) all the same, the part that is missing grey or black: such a
// file counts as one that cannot be shown. The formats whose decoder fails on a cut file (PNG, the
// icons, the portable bitmaps, XPM) are not looked at. It costs a pass over the bytes in memory,
// next to nothing beside the decoding.
bool Ganz(const QByteArray& inhalt)
{
    const auto* p = reinterpret_cast<const uchar*>(inhalt.constData());
    const qsizetype n = inhalt.size();
    if (inhalt.startsWith("\xFF\xD8"))
        return JpegGanz(p, n);
    if (inhalt.startsWith("BM"))
        return BmpGanz(p, n);
    if (inhalt.startsWith("GIF8"))
        return GifGanz(p, n);
    if (inhalt.startsWith("#define"))  // XBM: its list of bytes closes with a brace
        return inhalt.contains('}');
    return true;
}

// Decodes a picture as the format its name's extension names, else by its content; a file cut
// short gives none. Safe on any thread: it touches nothing but its arguments.
QImage DekodiereBild(const QByteArray& inhalt, const QString& name)
{
    if (!Ganz(inhalt))
        return {};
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
    return bild;
}

// A look at a file: its picture when the store holds it as the file is now, else the file's bytes
// to be decoded (or nothing, when the file cannot be read).
struct Blick {
    bool bekannt = false;
    QPixmap bild;
    bool gelesen = false;
    Dateistand stand;
    bool standReicht = false;
    QByteArray inhalt;
};

Blick Schaue(const QString& pfad)
{
    Blick blick;
    if (!LiesStand(pfad, blick.stand)) {
        Speicher().remove(pfad);
        return blick;
    }
    auto gefunden = Speicher().find(pfad);
    if (gefunden != Speicher().end() && gefunden->standReicht && gefunden->stand == blick.stand) {
        blick.bekannt = true;
        blick.bild = gefunden->bild;
        return blick;
    }

    const qint64 gelesenNs = UhrNs();
    try {
        blick.inhalt = Lesen::alles(pfad, Lesen::Sorte::Bild);
    } catch (const Lesen::LeseFehler&) {
        // Unreadable, or larger than any picture is: one that cannot be shown.
        Speicher().remove(pfad);
        return blick;
    }
    blick.gelesen = true;
    blick.standReicht = blick.stand.statusNs < gelesenNs - ZeitRaster;
    if (gefunden != Speicher().end() && !gefunden->standReicht && gefunden->inhalt == blick.inhalt) {
        gefunden->stand = blick.stand;
        gefunden->standReicht = blick.standReicht;
        if (blick.standReicht)
            gefunden->inhalt.clear();
        blick.bekannt = true;
        blick.bild = gefunden->bild;
    }
    return blick;
}

QPixmap TrageEin(const QString& pfad, const Blick& blick, const QImage& bild)
{
    if (bild.isNull()) {
        Speicher().remove(pfad);
        return {};
    }
    Eintrag neu;
    neu.stand = blick.stand;
    neu.standReicht = blick.standReicht;
    if (!blick.standReicht)
        neu.inhalt = blick.inhalt;
    neu.bild = QPixmap::fromImage(bild);
    Vergiss();
    Speicher().insert(pfad, neu);
    return neu.bild;
}
}

namespace Bildspeicher {

QPixmap Bild(const QString& pfad)
{
    const Blick blick = Schaue(pfad);
    if (blick.bekannt || !blick.gelesen)
        return blick.bild;
    return TrageEin(pfad, blick, DekodiereBild(blick.inhalt, pfad));
}

bool Zeigbar(const QString& pfad)
{
    Dateistand stand;
    if (LiesStand(pfad, stand)) {
        const auto urteil = Urteile().constFind(pfad);
        if (urteil != Urteile().cend() && urteil->stand == stand)
            return urteil->zeigbar;
    }
    const Blick blick = Schaue(pfad);
    if (blick.bekannt)
        return true;
    Urteile().remove(pfad);
    if (!blick.gelesen)
        return false;
    // Decoded as Bild() decodes it, but to an image alone, which is dropped at once.
    const bool zeigbar = !DekodiereBild(blick.inhalt, pfad).isNull();
    if (blick.standReicht)
        Urteile().insert(pfad, {blick.stand, zeigbar});
    return zeigbar;
}

std::vector<QPixmap> LiesVoraus(const QStringList& pfade)
{
    std::vector<QPixmap> halter;
    std::vector<std::pair<QString, Blick>> offen;
    QSet<QString> gesehen;
    for (const QString& pfad : pfade) {
        if (gesehen.contains(pfad))
            continue;
        gesehen.insert(pfad);
        Blick blick = Schaue(pfad);
        if (blick.bekannt)
            halter.push_back(blick.bild);
        else if (blick.gelesen)
            offen.emplace_back(pfad, std::move(blick));
    }
    // The decoding is spread over a few threads, each taking the next file; reading the files and
    // the store stay here. A thread that cannot be started leaves its share to the others, and
    // every thread started is joined, however this ends.
    std::vector<QImage> bilder(offen.size());
    std::atomic<size_t> naechstes{0};
    const auto dekodiere = [&] {
        for (size_t i = naechstes++; i < offen.size(); i = naechstes++)
            bilder[i] = DekodiereBild(offen[i].second.inhalt, offen[i].first);
    };
    const size_t faeden = std::min<size_t>({offen.size(), std::max(1u, std::thread::hardware_concurrency()), 4});
    std::vector<std::jthread> helfer;
    for (size_t k = 1; k < faeden; ++k) {
        try {
            helfer.push_back(Faeden() ? Faeden()(dekodiere) : std::jthread(dekodiere));
        } catch (const std::system_error&) {
            break;
        }
    }
    dekodiere();
    helfer.clear();
    for (size_t i = 0; i < offen.size(); ++i) {
        const QPixmap bild = TrageEin(offen[i].first, offen[i].second, bilder[i]);
        if (!bild.isNull())
            halter.push_back(bild);
    }
    return halter;
}

std::chrono::nanoseconds SetzeZeitRaster(std::chrono::nanoseconds raster)
{
    return std::chrono::nanoseconds(std::exchange(ZeitRaster, raster.count()));
}

void SetzeFadenStart(FadenStart start)
{
    Faeden() = std::move(start);
}

int Anzahl()
{
    return static_cast<int>(Speicher().size());
}

}
