#include "Bildspeicher.h"
#include "Meldungen.h"
#include "Pruefnaht.h"
#include "Prozess.h"

#include "basis/Lesen.h"

#include <QBuffer>
#include <QImageIOHandler>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <cstdlib>
#include <cstring>
#include <optional>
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
    QByteArray pruefsumme;     // of the file's bytes, kept where the state does not suffice
    QPixmap bild;
    bool verkleinert = false;  // decoded smaller than its file holds it
    quint64 zuletzt = 0;       // when it was last asked for
};

// Never destroyed: its pixmaps must not outlive the application object. Its key is the file's path
// and the size it is shown at.
QHash<QString, Eintrag>& Speicher()
{
    static auto* speicher = new QHash<QString, Eintrag>;
    return *speicher;
}

// Counts the askings, so that the pictures asked for last are known.
quint64 Zeitpunkt = 0;

// How many pictures decoded smaller than their files are kept when no control shows them: the
// faces of the largest deck (52 pairs, Jokers and Bonus pictures) and a chooser's 45 thumbnails
// with its samples, each at the size it is shown.
constexpr size_t Vorrat = 128;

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

// Forgets the pictures that nothing but the store holds, but for the last ones asked for of those
// decoded smaller than their files.
void Vergiss()
{
    QHash<QString, Eintrag>& speicher = Speicher();
    std::vector<std::pair<quint64, QString>> vorrat;
    for (auto it = speicher.begin(); it != speicher.end();) {
        if (!it->bild.isDetached()) {
            ++it;
        } else if (it->verkleinert) {
            vorrat.emplace_back(it->zuletzt, it.key());
            ++it;
        } else {
            it = speicher.erase(it);
        }
    }
    if (vorrat.size() <= Vorrat)
        return;
    std::sort(vorrat.begin(), vorrat.end());
    for (size_t i = 0; i < vorrat.size() - Vorrat; ++i)
        speicher.remove(vorrat[i].second);
}

quint32 Wort16(const uchar* p) { return p[0] | p[1] << 8; }
quint32 Wort32(const uchar* p) { return Wort16(p) | Wort16(p + 2) << 16; }
quint32 Gross16(const uchar* p) { return p[0] << 8 | p[1]; }
quint32 Gross32(const uchar* p) { return Gross16(p) << 16 | Gross16(p + 2); }

// What a JPEG's frame header tells: its size as stored, how its data is coded, and how many 8 x 8
// blocks of coefficients its components hold.
struct JpegRahmen {
    int breite = 0, hoehe = 0;
    uchar art = 0;  // the frame's marker: C0, C1 one scan after the other; C2 progressive; ...
    qint64 bloecke = 0;
    // The coefficients of the whole picture, which the decoder holds (at two bytes each) when the
    // picture comes in several scans: rows of blocks made up to whole units of its components.
    qint64 koeffizientenBytes = 0;
    bool progressiv() const { return art == 0xC2 || art == 0xCA; }
    // Whether the decoder holds all its coefficients at once: everything but a picture in one scan
    // of whole units, which is what cameras, phones and most programs write (a JPEG of the first
    // kind that puts its components into scans of their own is held in units of rows all the same,
    // and is rare).
    bool ganzGehalten() const { return art != 0xC0 && art != 0xC1 && art != 0xC9; }
    // Huffman codes spend at least one bit on each block's DC coefficient, arithmetic ones may not.
    bool huffman() const { return art >= 0xC0 && art <= 0xC7; }
};

bool IstJpegRahmen(uchar marke)
{
    return marke >= 0xC0 && marke <= 0xCF && marke != 0xC4 && marke != 0xC8 && marke != 0xCC;
}

// The frame header from its segment's bytes after the length; none where it makes no sense.
std::optional<JpegRahmen> LiesJpegRahmen(uchar marke, const uchar* p, qsizetype n)
{
    if (n < 6)
        return std::nullopt;
    JpegRahmen r;
    r.art = marke;
    r.hoehe = static_cast<int>(Gross16(p + 1));
    r.breite = static_cast<int>(Gross16(p + 3));
    const int komponenten = p[5];
    if (r.breite == 0 || r.hoehe == 0 || komponenten == 0 || n < 6 + 3 * komponenten)
        return std::nullopt;
    int hMax = 1, vMax = 1;
    for (int k = 0; k < komponenten; ++k) {
        hMax = std::max(hMax, p[7 + 3 * k] >> 4);
        vMax = std::max(vMax, p[7 + 3 * k] & 15);
    }
    for (int k = 0; k < komponenten; ++k) {
        const qint64 h = std::max(1, p[7 + 3 * k] >> 4), v = std::max(1, p[7 + 3 * k] & 15);
        const qint64 spalten = (r.breite * h + hMax * 8 - 1) / (hMax * 8);
        const qint64 zeilen = (r.hoehe * v + vMax * 8 - 1) / (vMax * 8);
        r.bloecke += spalten * zeilen;
        r.koeffizientenBytes += (spalten + h - 1) / h * h * ((zeilen + v - 1) / v * v) * 64 * 2;
    }
    return r;
}

// The marker segments of a JPEG from its start to its first scan, each handed to `segment` with its
// marker and the bytes after its length (cut off where `n` ends), until `segment` returns false.
// False where the bytes are no JPEG's or end before its first scan.
template <typename Segment>
bool JpegKopfSegmente(const uchar* p, qsizetype n, Segment segment)
{
    if (n < 2 || p[0] != 0xFF || p[1] != 0xD8)
        return false;
    for (qsizetype i = 2; i + 4 <= n;) {
        if (p[i] != 0xFF)
            return false;
        const uchar marke = p[i + 1];
        if (marke == 0xFF) {  // a fill byte
            ++i;
            continue;
        }
        if (marke == 0xD9 || marke == 0xDA)
            return false;
        const qsizetype laenge = Gross16(p + i + 2);
        if (laenge < 2 || !segment(marke, p + i + 4, std::min(laenge - 2, n - i - 4)))
            return true;
        i += 2 + laenge;
    }
    return false;
}

// The frame header of the JPEG whose first bytes these are; none where they do not reach it.
std::optional<JpegRahmen> JpegRahmenAus(const QByteArray& kopf)
{
    std::optional<JpegRahmen> rahmen;
    JpegKopfSegmente(reinterpret_cast<const uchar*>(kopf.constData()), kopf.size(),
                     [&](uchar marke, const uchar* p, qsizetype n) {
                         if (!IstJpegRahmen(marke))
                             return true;
                         rahmen = LiesJpegRahmen(marke, p, n);
                         return false;
                     });
    return rahmen;
}

// A JPEG is whole when its end marker (FF D9) follows its last scan. The marker segments are
// stepped over by their lengths (an embedded thumbnail ends in FF D9 too); in a scan's data FF
// stands only before 00 or a restart marker. What follows the end marker is not looked at. Its data
// up to the end marker must also be able to hold its picture: Huffman codes spend at least a bit
// on every block, so a file of a few hundred bytes whose header claims a picture of 30000 x 30000
// pixels has lost most of it (the decoder would fill the rest with grey).
bool JpegGanz(const uchar* p, qsizetype n)
{
    std::optional<JpegRahmen> rahmen;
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
            return !rahmen || !rahmen->huffman() || i * 8 >= rahmen->bloecke;
        if (marke == 0x00 || marke == 0x01 || (marke >= 0xD0 && marke <= 0xD8))
            continue;  // scan data, or a marker without a segment
        if (i + 2 > n)
            return false;
        const qsizetype laenge = p[i] << 8 | p[i + 1];
        if (IstJpegRahmen(marke) && !rahmen && laenge >= 2)
            rahmen = LiesJpegRahmen(marke, p + i + 2, std::min<qsizetype>(laenge - 2, n - i - 2));
        i += laenge;
    }
}

// The JPEG with the scans of its pictures' DC coefficients only, the scans of the others left out;
// empty where its structure is not followed to its end marker. Decoded at an eighth of its size, a
// picture is made of its DC coefficients alone, one to each block: for a progressive JPEG shown that
// small (a phone's photo on a card), the decoder then reads a small part of the file and skips most
// of its work. It still holds the coefficients of the whole picture, which a progressive picture needs.
QByteArray NurDcScans(const QByteArray& inhalt)
{
    const auto* p = reinterpret_cast<const uchar*>(inhalt.constData());
    const qsizetype n = inhalt.size();
    QByteArray dc;
    dc.reserve(n / 8);
    dc.append(inhalt.constData(), 2);
    for (qsizetype i = 2; i + 2 <= n;) {
        if (p[i] != 0xFF)
            return {};
        const uchar marke = p[i + 1];
        if (marke == 0xFF) {
            ++i;
            continue;
        }
        if (marke == 0xD9) {
            dc.append("\xFF\xD9", 2);
            return dc;
        }
        if (marke == 0x01 || (marke >= 0xD0 && marke <= 0xD8)) {
            i += 2;
            continue;
        }
        if (i + 4 > n)
            return {};
        const qsizetype laenge = Gross16(p + i + 2);
        qsizetype ende = i + 2 + laenge;
        if (laenge < 2 || ende > n)
            return {};
        bool behalten = true;
        if (marke == 0xDA) {
            // The scan's header names its components, then the first coefficient it codes: 0 for
            // the DC coefficient. Its data runs to the next marker but a restart marker.
            const int komponenten = laenge >= 3 ? p[i + 4] : 0;
            if (laenge < 6 + 2 * komponenten)
                return {};
            behalten = p[i + 5 + 2 * komponenten] == 0;
            while (ende + 1 < n && !(p[ende] == 0xFF && p[ende + 1] != 0x00 && p[ende + 1] != 0xFF &&
                                     !(p[ende + 1] >= 0xD0 && p[ende + 1] <= 0xD7)))
                ++ende;
            if (ende + 1 >= n)
                return {};
        }
        if (behalten)
            dc.append(inhalt.constData() + i, ende - i);
        i = ende;
    }
    return {};
}

// The eighths (1 to 8) at which Qt's JPEG reader has the decoder bring a picture of the size
// `eigen` down towards the size `ziel` it is asked for (both as stored): the fewest that still give
// at least `ziel`; it scales smoothly from there.
int JpegAchtel(QSize eigen, QSize ziel)
{
    if (ziel == eigen || ziel.isEmpty())
        return 8;
    const double f = std::min(double(eigen.width()) / ziel.width(), double(eigen.height()) / ziel.height());
    return std::clamp(static_cast<int>(std::ceil(8 / f)), 1, 8);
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

// Whether the decoder of the picture would hold more than Qt lets a decoded picture take
// (QImageReader::allocationLimit): the coefficients of a progressive JPEG's whole picture, which
// Qt does not weigh (some 36 MB for a phone's photo of twelve megapixels; a file of a few megabytes
// can claim a picture whose coefficients take gigabytes).
bool ZuGrossZumDekodieren(const std::optional<JpegRahmen>& rahmen)
{
    const qint64 grenze = qint64(QImageReader::allocationLimit()) << 20;
    return grenze > 0 && rahmen && rahmen->ganzGehalten() && rahmen->koeffizientenBytes > grenze;
}

// What a test sees of the decoding (Pruefnaht.h); empty for the program.
Bildspeicher::Dekodierbeobachter& Beobachter()
{
    static Bildspeicher::Dekodierbeobachter beobachter;
    return beobachter;
}

// Decodes a picture as the format its name's extension names, else by its content, for showing as
// `wie` says, upright as its orientation tag says (a phone stores most portrait photos on their
// side); a file cut short gives none. `verkleinert` tells whether the picture came out smaller
// than its file holds it. Safe on any thread: it touches nothing but its arguments.
QImage DekodiereBild(const QByteArray& inhalt, const QString& name, const Bildspeicher::Zeigegroesse& wie,
                     bool& verkleinert)
{
    verkleinert = false;
    // The frame header of a JPEG, looked at once for all that is judged of it here.
    const std::optional<JpegRahmen> rahmen = JpegRahmenAus(inhalt);
    if (!Ganz(inhalt) || ZuGrossZumDekodieren(rahmen))
        return {};
    const auto lies = [&](const QByteArray& format) {
        QBuffer bytes;
        bytes.setData(inhalt);
        bytes.open(QIODevice::ReadOnly);
        QBuffer nurDc;
        QImageReader leser(&bytes, format);
        // Without a format, every format is asked to look at the bytes.
        leser.setAutoDetectImageFormat(format.isEmpty());
        leser.setDecideFormatFromContent(format.isEmpty());
        leser.setAutoTransform(true);
        // The size the file gives ahead of its data, as stored: a decoder that can brings the
        // picture down while it decodes (a JPEG's by eighths, skipping most of its work) and the
        // reader scales it smoothly from there to the size asked for, then turns it upright. The
        // size asked for is the upright picture's place turned as the picture is stored.
        const QSize gespeichert = leser.size();
        const bool gedreht = leser.transformation().testFlag(QImageIOHandler::TransformationRotate90);
        QSize eigen = gedreht ? gespeichert.transposed() : gespeichert;
        const QSize ziel = Bildspeicher::Dekodiergroesse(eigen, wie);
        if (eigen.isValid() && ziel != eigen) {
            const QSize zielGespeichert = gedreht ? ziel.transposed() : ziel;
            leser.setScaledSize(zielGespeichert);
            if (JpegAchtel(gespeichert, zielGespeichert) == 1) {
                nurDc.setData(rahmen && rahmen->progressiv() ? NurDcScans(inhalt) : QByteArray());
                if (!nurDc.data().isEmpty() && nurDc.open(QIODevice::ReadOnly))
                    leser.setDevice(&nurDc);
            }
        }
        QImage bild = leser.read();
        if (bild.isNull())
            return bild;
        if (Beobachter())
            Beobachter()(name, bild.size());
        // A file that does not give its size ahead is brought down once decoded.
        if (!eigen.isValid())
            eigen = bild.size();
        if (const QSize danach = Bildspeicher::Dekodiergroesse(bild.size(), wie); danach != bild.size())
            bild = bild.scaled(danach, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        verkleinert = bild.size() != eigen;
        return bild;
    };
    QImage bild = lies(QFileInfo(name).suffix().toLower().toLatin1());
    if (bild.isNull())
        bild = lies(QByteArray());
    return bild;
}

// The most memory the decoding of a file takes while it is decoded for showing as `wie` says, as
// its header `kopf` (the file's first bytes) and its size tell before it is read: its bytes, held
// meanwhile, and what the decoder holds beside them. A JPEG shown smaller is decoded at an eighth of
// its size or more, but a progressive one holds the coefficients of the whole picture (some 36 MB
// for a phone's photo); a PNG is decoded row by row where Qt's reader can (eight bits to a channel,
// not interlaced), else whole; any other picture whole, its size read as the decoding reads it (as
// the format its name's extension names, only then by its content). Where the header tells too
// little, all that may be held (`alles`): it is decoded alone.
qint64 Dekodierkosten(const QString& name, const QByteArray& kopf, qint64 dateigroesse,
                      const Bildspeicher::Zeigegroesse& wie, qint64 alles)
{
    // The picture shown, its copy turned upright, and the tables and rows of the decoder.
    const auto dazu = [&](QSize eigen) {
        const QSize ziel = Bildspeicher::Dekodiergroesse(eigen, wie);
        return dateigroesse + 2 * 4 * qint64(ziel.width()) * ziel.height() + (1 << 20);
    };
    const auto* p = reinterpret_cast<const uchar*>(kopf.constData());
    if (const std::optional<JpegRahmen> jpeg = JpegRahmenAus(kopf)) {
        const QSize gespeichert(jpeg->breite, jpeg->hoehe);
        qint64 kosten = 0;
        // Upright as stored, or turned: the header read here does not say which.
        for (const QSize eigen : {gespeichert, gespeichert.transposed()}) {
            const QSize ziel = Bildspeicher::Dekodiergroesse(eigen, wie);
            const QSize zielGespeichert = eigen == gespeichert ? ziel : ziel.transposed();
            const qint64 achtel = JpegAchtel(gespeichert, zielGespeichert);
            const qint64 ausgabe = (jpeg->breite * achtel + 7) / 8 * ((jpeg->hoehe * achtel + 7) / 8) * 4;
            kosten = std::max(kosten, ausgabe + dazu(eigen));
        }
        // A progressive picture's DC scans are copied out of its bytes.
        if (jpeg->ganzGehalten())
            kosten += jpeg->koeffizientenBytes + (jpeg->progressiv() ? dateigroesse : 0);
        return kosten;
    }
    if (kopf.startsWith("\x89PNG\r\n\x1a\n") && kopf.size() >= 29 && kopf.mid(12, 4) == "IHDR") {
        const QSize eigen(static_cast<int>(std::min<quint32>(Gross32(p + 16), INT_MAX)),
                          static_cast<int>(std::min<quint32>(Gross32(p + 20), INT_MAX)));
        const int tiefe = p[24], farben = p[25], verschraenkt = p[28];
        const bool zeilenweise = tiefe == 8 && (farben == 2 || farben == 6) && verschraenkt == 0 &&
                                 Bildspeicher::Dekodiergroesse(eigen, wie) != eigen;
        const qint64 zeile = 4 * qint64(eigen.width());
        return (zeilenweise ? 4 * zeile : qint64(eigen.height()) * zeile * (tiefe == 16 ? 4 : 3) / 2) + dazu(eigen);
    }
    QBuffer puffer;
    puffer.setData(kopf);
    puffer.open(QIODevice::ReadOnly);
    const QSize eigen = QImageReader(&puffer, QFileInfo(name).suffix().toLower().toLatin1()).size();
    if (!eigen.isValid())
        return alles;
    return 2 * 4 * qint64(eigen.width()) * eigen.height() + dazu(eigen);
}

// One file to be read and decoded for the store, with what came of it. Carried out, it touches
// nothing but itself, so that it can run on any thread.
struct Auftrag {
    QString pfad;
    Bildspeicher::Zeigegroesse wie;
    Dateistand stand;          // as the file stood when it was looked at
    QByteArray bekannt;        // the checksum of the store's picture of it, where the state does not suffice
    bool gelesen = false;      // false: the file cannot be read, or is larger than any picture is
    bool standReicht = false;  // the file was older than its reading: its state tells every change
    QByteArray pruefsumme;     // of its bytes, where its state does not suffice or to compare them
    bool wieBekannt = false;   // the same bytes as the store's picture: not decoded again
    QImage bild;
    bool verkleinert = false;
};

QByteArray Pruefsumme(const QByteArray& inhalt)
{
    return QCryptographicHash::hash(inhalt, QCryptographicHash::Blake2b_256);
}

// Reads the file, and decodes it unless its bytes are those of the store's picture; its bytes are
// let go as soon as it is decoded.
void Fuehre(Auftrag& a)
{
    const qint64 gelesenNs = UhrNs();
    QByteArray inhalt;
    try {
        inhalt = Lesen::alles(a.pfad, Lesen::Sorte::Bild);
    } catch (const Lesen::LeseFehler&) {
        // Unreadable, or larger than any picture is: one that cannot be shown.
        return;
    }
    a.gelesen = true;
    a.standReicht = a.stand.statusNs < gelesenNs - ZeitRaster;
    if (!a.standReicht || !a.bekannt.isEmpty())
        a.pruefsumme = Pruefsumme(inhalt);
    if (!a.bekannt.isEmpty() && a.pruefsumme == a.bekannt) {
        a.wieBekannt = true;
        return;
    }
    a.bild = DekodiereBild(inhalt, a.pfad, a.wie, a.verkleinert);
}

QString Schluessel(const QString& pfad, const Bildspeicher::Zeigegroesse& wie)
{
    if (wie.flaeche.isEmpty())
        return pfad;
    // A path holds no NUL: what follows it cannot be part of another path.
    return pfad + QChar(0) + QString::number(wie.flaeche.width()) + u'x' + QString::number(wie.flaeche.height()) +
           (wie.eingepasst ? u'e' : u's');
}

// A look at a file: its picture when the store holds it as the file is now, else the task that
// reads it (`offen`), or nothing when the file is not there.
struct Blick {
    QString schluessel;
    bool bekannt = false;
    // The store's picture: the one to show when `bekannt`, else held while its file is compared,
    // so that nothing forgets it in between.
    QPixmap bild;
    bool offen = false;
    Auftrag auftrag;
};

Blick Schaue(const QString& pfad, const Bildspeicher::Zeigegroesse& wie)
{
    Blick blick;
    blick.schluessel = Schluessel(pfad, wie);
    Dateistand stand;
    if (!LiesStand(pfad, stand)) {
        Speicher().remove(blick.schluessel);
        return blick;
    }
    const auto gefunden = Speicher().find(blick.schluessel);
    const bool da = gefunden != Speicher().end();
    if (da && gefunden->standReicht && gefunden->stand == stand) {
        gefunden->zuletzt = ++Zeitpunkt;
        blick.bekannt = true;
        blick.bild = gefunden->bild;
        return blick;
    }
    blick.offen = true;
    blick.auftrag.pfad = pfad;
    blick.auftrag.wie = wie;
    blick.auftrag.stand = stand;
    if (da && !gefunden->standReicht) {
        blick.auftrag.bekannt = gefunden->pruefsumme;
        blick.bild = gefunden->bild;
    }
    return blick;
}

// Takes what a task found into the store: the picture to show (null when there is none).
QPixmap TrageEin(Blick& blick)
{
    Auftrag& a = blick.auftrag;
    if (a.wieBekannt) {
        const auto gefunden = Speicher().find(blick.schluessel);
        if (gefunden != Speicher().end()) {
            gefunden->stand = a.stand;
            gefunden->standReicht = a.standReicht;
            if (a.standReicht)
                gefunden->pruefsumme.clear();
            gefunden->zuletzt = ++Zeitpunkt;
            return gefunden->bild;
        }
    }
    if (!a.gelesen || a.bild.isNull()) {
        Speicher().remove(blick.schluessel);
        return {};
    }
    Eintrag neu;
    neu.stand = a.stand;
    neu.standReicht = a.standReicht;
    if (!a.standReicht)
        neu.pruefsumme = a.pruefsumme;
    neu.bild = QPixmap::fromImage(std::move(a.bild));
    a.bild = QImage();
    neu.verkleinert = a.verkleinert;
    neu.zuletzt = ++Zeitpunkt;
    Vergiss();
    Speicher().insert(blick.schluessel, neu);
    return neu.bild;
}

// How many threads decode a batch, where a test has set it; 0: the machine's processors, at most 4.
unsigned Fadenzahl = 0;

// How much memory the threads that decode a batch of pictures may hold at once (files and what
// their decoders hold): a few pictures side by side, or one progressive photo.
qint64 Hoechstbelegung = 48 << 20;

// A share of a decoder that takes a large block of its own, more than a few photos' bytes: while
// such files are decoded, what the threads free stays in the heap until the batch ends.
constexpr qint64 GrosserAnteil = 8 << 20;

// The memory the decoding threads of one batch hold at once. A thread takes its share before it
// reads its file and gives it back once the file is decoded; a share larger than all that may be
// held is given when no other is taken, so that such a file is decoded alone.
class Belegung {
public:
    void nimm(qint64 anteil)
    {
        std::unique_lock sperre(m_sperre);
        m_frei.wait(sperre, [&] { return m_belegt == 0 || m_belegt + anteil <= Hoechstbelegung; });
        m_belegt += anteil;
    }
    void gib(qint64 anteil)
    {
        {
            const std::lock_guard sperre(m_sperre);
            m_belegt -= anteil;
        }
        m_frei.notify_all();
    }

private:
    std::mutex m_sperre;
    std::condition_variable m_frei;
    qint64 m_belegt = 0;
};

// The share of the memory a task takes: its file's decoding, judged from its header. A file that
// cannot be read is read no further: a moment's share.
qint64 Anteil(const Auftrag& a)
{
    try {
        return Dekodierkosten(a.pfad, Lesen::anfang(a.pfad, 256 << 10, Lesen::Sorte::Bild), a.stand.groesse, a.wie,
                              Hoechstbelegung);
    } catch (const Lesen::LeseFehler&) {
        return 0;
    }
}

// Carries out the tasks, spread over a few threads, each taking the next file; the store stays
// here. A thread that cannot be started leaves its share to the others, and every thread started
// is joined, however this ends. Together the threads hold no more than Hoechstbelegung; what they
// free goes back to the system, at once or when they are done (Stapelspeicher). With
// `nurWennGross`, the files are read and decoded here alone unless they come to a few megabytes:
// threads are worth starting only where decoding takes a while.
void FuehreAlle(std::vector<Blick>& blicke, bool nurWennGross = false)
{
    std::vector<Auftrag*> auftraege;
    qint64 bytes = 0;
    for (Blick& blick : blicke) {
        if (blick.offen) {
            auftraege.push_back(&blick.auftrag);
            bytes += blick.auftrag.stand.groesse;
        }
    }
    constexpr qint64 Gross = 4 << 20;
    const unsigned moeglich = Fadenzahl ? Fadenzahl : std::min(std::max(1u, std::thread::hardware_concurrency()), 4u);
    const size_t faeden = nurWennGross && bytes < Gross ? 1 : std::min<size_t>(auftraege.size(), moeglich);
    std::atomic<size_t> naechstes{0};
    Belegung belegung;
    // Destroyed after the threads are joined.
    Stapelspeicher speicher;
    const auto arbeite = [&] {
        for (size_t i = naechstes++; i < auftraege.size(); i = naechstes++) {
            Auftrag& a = *auftraege[i];
            if (faeden == 1) {
                Fuehre(a);
                continue;
            }
            const qint64 anteil = Anteil(a);
            if (anteil > GrosserAnteil)
                speicher.halte();
            belegung.nimm(anteil);
            Fuehre(a);
            belegung.gib(anteil);
        }
    };
    std::vector<std::jthread> helfer;
    for (size_t k = 1; k < faeden; ++k) {
        try {
            helfer.push_back(Faeden() ? Faeden()(arbeite) : std::jthread(arbeite));
        } catch (const std::system_error&) {
            break;
        }
    }
    arbeite();
}

// One look for each file, a file named twice looked at once; `index[i]` is the look of pfade[i].
std::vector<Blick> SchaueAlle(const QStringList& pfade, const Bildspeicher::Zeigegroesse& wie,
                              std::vector<size_t>& index)
{
    std::vector<Blick> blicke;
    QHash<QString, size_t> gesehen;
    for (const QString& pfad : pfade) {
        const auto da = gesehen.constFind(pfad);
        if (da != gesehen.cend()) {
            index.push_back(*da);
            continue;
        }
        gesehen.insert(pfad, blicke.size());
        index.push_back(blicke.size());
        blicke.push_back(Schaue(pfad, wie));
    }
    return blicke;
}

// The verdict on a file looked at (see Zeigbar), the task carried out where it was open. A picture
// decoded smaller than its file is kept, the others are dropped.
bool FaelleUrteil(Blick& blick)
{
    if (blick.bekannt)
        return true;
    Urteile().remove(blick.schluessel);
    if (!blick.offen)
        return false;
    Auftrag& a = blick.auftrag;
    const bool zeigbar = a.wieBekannt || (a.gelesen && !a.bild.isNull());
    if (a.wieBekannt || a.verkleinert)
        TrageEin(blick);
    if (a.gelesen && a.standReicht)
        Urteile().insert(blick.schluessel, {a.stand, zeigbar});
    return zeigbar;
}

// A verdict known for the file as it is now.
std::optional<bool> BekanntesUrteil(const QString& pfad, const Bildspeicher::Zeigegroesse& wie)
{
    Dateistand stand;
    if (!LiesStand(pfad, stand))
        return std::nullopt;
    const auto urteil = Urteile().constFind(Schluessel(pfad, wie));
    if (urteil != Urteile().cend() && urteil->stand == stand)
        return urteil->zeigbar;
    return std::nullopt;
}
}

namespace Bildspeicher {

QSize Dekodiergroesse(QSize eigen, const Zeigegroesse& wie)
{
    const QSize& flaeche = wie.flaeche;
    if (flaeche.isEmpty() || eigen.isEmpty())
        return eigen;
    if (!wie.eingepasst)
        return eigen.boundedTo(flaeche);
    if (eigen.width() <= flaeche.width() && eigen.height() <= flaeche.height())
        return eigen;
    return eigen.scaled(flaeche, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QPixmap Bild(const QString& pfad, const Zeigegroesse& wie)
{
    Blick blick = Schaue(pfad, wie);
    if (blick.bekannt || !blick.offen)
        return blick.bild;
    Fuehre(blick.auftrag);
    return TrageEin(blick);
}

bool Zeigbar(const QString& pfad, const Zeigegroesse& wie)
{
    if (const std::optional<bool> urteil = BekanntesUrteil(pfad, wie))
        return *urteil;
    Blick blick = Schaue(pfad, wie);
    if (blick.offen)
        Fuehre(blick.auftrag);
    return FaelleUrteil(blick);
}

std::vector<bool> Zeigbar(const QStringList& pfade, const Zeigegroesse& wie)
{
    std::vector<bool> urteile(static_cast<size_t>(pfade.size()), false);
    QStringList offen;
    std::vector<size_t> stellen;
    for (qsizetype i = 0; i < pfade.size(); ++i) {
        if (const std::optional<bool> urteil = BekanntesUrteil(pfade[i], wie)) {
            urteile[static_cast<size_t>(i)] = *urteil;
        } else {
            offen << pfade[i];
            stellen.push_back(static_cast<size_t>(i));
        }
    }
    std::vector<size_t> index;
    std::vector<Blick> blicke = SchaueAlle(offen, wie, index);
    FuehreAlle(blicke, true);
    std::vector<bool> je(blicke.size());
    for (size_t k = 0; k < blicke.size(); ++k)
        je[k] = FaelleUrteil(blicke[k]);
    for (size_t j = 0; j < stellen.size(); ++j)
        urteile[stellen[j]] = je[index[j]];
    return urteile;
}

std::vector<QPixmap> LiesVoraus(const QStringList& pfade, const Zeigegroesse& wie)
{
    std::vector<size_t> index;
    std::vector<Blick> blicke = SchaueAlle(pfade, wie, index);
    FuehreAlle(blicke);
    std::vector<QPixmap> halter;
    for (Blick& blick : blicke) {
        const QPixmap bild = blick.bekannt || !blick.offen ? blick.bild : TrageEin(blick);
        if (!bild.isNull())
            halter.push_back(bild);
    }
    return halter;
}

std::chrono::nanoseconds SetzeZeitRaster(std::chrono::nanoseconds raster)
{
    return std::chrono::nanoseconds(std::exchange(ZeitRaster, raster.count()));
}

void SetzeDekodierbeobachter(Dekodierbeobachter beobachter)
{
    Beobachter() = std::move(beobachter);
}

qint64 SetzeHoechstbelegung(qint64 bytes)
{
    return std::exchange(Hoechstbelegung, bytes);
}

unsigned SetzeFadenzahl(unsigned anzahl)
{
    return std::exchange(Fadenzahl, anzahl);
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

namespace {
// The reasons a picture cannot be shown that the file system does not give.
const FuenfTexte DateiFehlt{"die Datei fehlt im Ordner", "the file is missing from the folder",
                            "el archivo falta en la carpeta", "le fichier est absent du dossier",
                            "het bestand ontbreekt in de map"};
const FuenfTexte Abgebrochen{"die Datei ist unvollständig (eine abgebrochene Kopie)",
                             "the file is cut short (an unfinished copy)",
                             "el archivo está incompleto (una copia interrumpida)",
                             "le fichier est incomplet (une copie interrompue)",
                             "het bestand is onvolledig (een afgebroken kopie)"};
const FuenfTexte ZuGrossZumZeigen{"das Bild ist zu groß, um es zu zeigen", "the picture is too large to be shown",
                                  "la imagen es demasiado grande para mostrarla",
                                  "l'image est trop grande pour être affichée", "het beeld is te groot om te tonen"};
const FuenfTexte KeinBild{"die Datei ist kein Bild, das das Spiel lesen kann",
                          "the file is not a picture the game can read",
                          "el archivo no es una imagen que el juego pueda leer",
                          "le fichier n'est pas une image que le jeu peut lire",
                          "het bestand is geen beeld dat het spel kan lezen"};
}

namespace Bildspeicher {

Meldung::Ursache WarumNichtZeigbar(const QString& pfad)
{
    QByteArray inhalt;
    try {
        inhalt = Lesen::alles(pfad, Lesen::Sorte::Bild);
    } catch (const Lesen::LeseFehler& fehler) {
        if (Lesen::befund(fehler) == Lesen::Befund::Fehlt)
            return Meldung::Ursache(DateiFehlt);
        return Meldung::Ursache(fehler);
    }
    // Read whole: its picture data ends early, or its decoder would hold too much, which the
    // decoding refuses before it decodes, or else the decoder made no picture of its bytes.
    if (!Ganz(inhalt))
        return Meldung::Ursache(Abgebrochen);
    return Meldung::Ursache(ZuGrossZumDekodieren(JpegRahmenAus(inhalt)) ? ZuGrossZumZeigen : KeinBild);
}

}
