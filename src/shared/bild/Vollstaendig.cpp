#include "Vollstaendig.h"

#include "Bytes.h"

#include <cstdlib>

namespace Vollstaendig {

namespace {

// The blocks of data of a GIF, each led by its length, end with an empty one.
qsizetype NachGifBloecken(const uchar* p, qsizetype n, qsizetype i)
{
    while (i < n && p[i] != 0)
        i += p[i] + 1;
    return i < n ? i + 1 : -1;
}

}

bool Bmp(const QByteArray& inhalt)
{
    const auto* p = reinterpret_cast<const uchar*>(inhalt.constData());
    const qsizetype n = inhalt.size();
    if (n < 26)
        return true;
    const qint64 daten = Bytes::Le32(p + 10);
    qint64 breite, hoehe, tiefe, art = 0, groesse = 0;
    if (Bytes::Le32(p + 14) == 12) {
        breite = Bytes::Le16(p + 18);
        hoehe = Bytes::Le16(p + 20);
        tiefe = Bytes::Le16(p + 24);
    } else {
        if (n < 38)
            return true;
        breite = static_cast<qint32>(Bytes::Le32(p + 18));
        hoehe = std::abs(static_cast<qint64>(static_cast<qint32>(Bytes::Le32(p + 22))));
        tiefe = Bytes::Le16(p + 28);
        art = Bytes::Le32(p + 30);
        groesse = Bytes::Le32(p + 34);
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

bool Gif(const QByteArray& inhalt)
{
    const auto* p = reinterpret_cast<const uchar*>(inhalt.constData());
    const qsizetype n = inhalt.size();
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

bool Xbm(const QByteArray& inhalt)
{
    return inhalt.contains('}');
}

}
