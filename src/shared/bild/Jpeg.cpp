#include "Jpeg.h"

#include "Bytes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Jpeg {

namespace {

bool IstRahmen(uchar marke)
{
    return marke >= 0xC0 && marke <= 0xCF && marke != 0xC4 && marke != 0xC8 && marke != 0xCC;
}

// The frame header from its segment's bytes after the length; none where it makes no sense.
std::optional<Rahmen> LiesRahmen(uchar marke, const uchar* p, qsizetype n)
{
    if (n < 6)
        return std::nullopt;
    Rahmen r;
    r.art = marke;
    r.hoehe = static_cast<int>(Bytes::Be16(p + 1));
    r.breite = static_cast<int>(Bytes::Be16(p + 3));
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
bool KopfSegmente(const uchar* p, qsizetype n, Segment segment)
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
        const qsizetype laenge = Bytes::Be16(p + i + 2);
        if (laenge < 2 || !segment(marke, p + i + 4, std::min(laenge - 2, n - i - 4)))
            return true;
        i += 2 + laenge;
    }
    return false;
}

}

std::optional<Rahmen> RahmenAus(const QByteArray& kopf)
{
    std::optional<Rahmen> rahmen;
    KopfSegmente(reinterpret_cast<const uchar*>(kopf.constData()), kopf.size(),
                 [&](uchar marke, const uchar* p, qsizetype n) {
                     if (!IstRahmen(marke))
                         return true;
                     rahmen = LiesRahmen(marke, p, n);
                     return false;
                 });
    return rahmen;
}

// The marker segments are stepped over by their lengths (an embedded thumbnail ends in FF D9 too);
// in a scan's data FF stands only before 00 or a restart marker. What follows the end marker is not
// looked at. Huffman codes spend at least a bit on every block, so a file of a few hundred bytes
// whose header claims a picture of 30000 x 30000 pixels has lost most of it (the decoder would fill
// the rest with grey).
bool Ganz(const QByteArray& inhalt, const std::optional<Rahmen>& rahmen)
{
    const auto* p = reinterpret_cast<const uchar*>(inhalt.constData());
    const qsizetype n = inhalt.size();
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
        i += p[i] << 8 | p[i + 1];
    }
}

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
        const qsizetype laenge = Bytes::Be16(p + i + 2);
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

int Achtel(QSize gespeichert, QSize ziel)
{
    if (ziel == gespeichert || ziel.isEmpty())
        return 8;
    const double f =
        std::min(double(gespeichert.width()) / ziel.width(), double(gespeichert.height()) / ziel.height());
    return std::clamp(static_cast<int>(std::ceil(8 / f)), 1, 8);
}

}
