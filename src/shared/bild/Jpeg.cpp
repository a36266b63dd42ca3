#include "Jpeg.h"

#include "Bytes.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace Jpeg {

namespace {

// The decoder's error handling for reading a header: an error returns to the reader instead of
// ending the program, and nothing is said, neither of an error nor of a warning (a damaged header
// is a verdict here, not a message).
struct Fehlerbehandlung {
    jpeg_error_mgr mgr;
    std::jmp_buf zurueck;
};

[[noreturn]] void Zurueck(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Fehlerbehandlung*>(info->err)->zurueck, 1);
}

void Schweigt(j_common_ptr, int) {}
void Schweigt(j_common_ptr) {}

qint64 Aufgerundet(qint64 wert, qint64 einheit)
{
    return (wert + einheit - 1) / einheit * einheit;
}

// Reads the header of the JPEG in `p` with the decoder up to its first scan, into `rahmen`; false
// where the decoder cannot. An error jumps back over the decoder's frames to the setjmp here: no
// object with a destructor lives in this function, and what the decoder changes lies in the
// caller's frame.
bool LiesKopf(jpeg_decompress_struct* info, Fehlerbehandlung* fehler, const uchar* p, size_t n, Rahmen* rahmen)
{
    info->err = jpeg_std_error(&fehler->mgr);
    fehler->mgr.error_exit = Zurueck;
    fehler->mgr.emit_message = Schweigt;
    fehler->mgr.output_message = Schweigt;
    if (setjmp(fehler->zurueck)) {
        jpeg_destroy_decompress(info);
        return false;
    }
    jpeg_create_decompress(info);
    jpeg_mem_src(info, p, n);
    // With a picture required, it returns having read the first scan's header, or fails.
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(info);
        return false;
    }
    rahmen->breite = static_cast<int>(info->image_width);
    rahmen->hoehe = static_cast<int>(info->image_height);
    rahmen->progressiv = info->progressive_mode;
    rahmen->arithmetisch = info->arith_code;
    rahmen->mehrereScans = jpeg_has_multiple_scans(info);
    for (int k = 0; k < info->num_components; ++k) {
        const jpeg_component_info& komponente = info->comp_info[k];
        rahmen->bloecke += qint64(komponente.width_in_blocks) * komponente.height_in_blocks;
        rahmen->koeffizientenBytes += Aufgerundet(komponente.width_in_blocks, komponente.h_samp_factor) *
                                      Aufgerundet(komponente.height_in_blocks, komponente.v_samp_factor) *
                                      qint64(sizeof(JBLOCK));
    }
    jpeg_destroy_decompress(info);
    return true;
}

// The end of a scan's data that starts at `i`: the next marker but a restart marker (in the data,
// FF stands before 00 for a byte FF, before a restart marker, or as a fill byte before either); -1
// where the bytes end first.
qsizetype ScanEnde(const uchar* p, qsizetype n, qsizetype i)
{
    while (i < n) {
        const void* ff = std::memchr(p + i, 0xFF, static_cast<size_t>(n - i));
        if (!ff)
            return -1;
        const qsizetype marke = static_cast<const uchar*>(ff) - p;
        i = marke;
        while (i < n && p[i] == 0xFF)
            ++i;
        if (i >= n)
            return -1;
        if (p[i] != 0x00 && !(p[i] >= 0xD0 && p[i] <= 0xD7))
            return marke;
        ++i;
    }
    return -1;
}

// Follows the markers of a JPEG as the decoder does, from its start marker to its end marker. Each
// marker with a segment is handed to `stueck` with where it starts (its FF) and ends (after its
// segment; for a scan, after the scan's data). Between segments, bytes that are no marker (stray
// bytes, fill bytes, FF 00) are passed over, and so are the markers without a segment (restart
// markers, a start marker, TEM). Gives where the end marker ends; -1 where the bytes are no JPEG's
// or end before it.
template <typename Stueck>
qsizetype Marken(const uchar* p, qsizetype n, Stueck stueck)
{
    if (n < 2 || p[0] != 0xFF || p[1] != 0xD8)
        return -1;
    for (qsizetype i = 2;;) {
        const void* ff = i < n ? std::memchr(p + i, 0xFF, static_cast<size_t>(n - i)) : nullptr;
        if (!ff)
            return -1;
        i = static_cast<const uchar*>(ff) - p;
        while (i < n && p[i] == 0xFF)
            ++i;
        if (i >= n)
            return -1;
        const qsizetype anfang = i - 1;
        const uchar marke = p[i++];
        if (marke == 0xD9)
            return i;
        if (marke == 0x00 || marke == 0x01 || (marke >= 0xD0 && marke <= 0xD8))
            continue;
        if (i + 2 > n)
            return -1;
        // A length below its own two bytes is passed over as the decoder passes over a segment it
        // does not know.
        qsizetype ende = i + std::max<qsizetype>(Bytes::Be16(p + i), 2);
        if (ende > n)
            return -1;
        if (marke == 0xDA) {
            ende = ScanEnde(p, n, ende);
            if (ende < 0)
                return -1;
        }
        stueck(marke, anfang, ende);
        i = ende;
    }
}

}

std::optional<Rahmen> RahmenAus(const QByteArray& kopf)
{
    if (!kopf.startsWith("\xFF\xD8"))
        return std::nullopt;
    jpeg_decompress_struct info;
    std::memset(&info, 0, sizeof info);
    Fehlerbehandlung fehler;
    Rahmen rahmen;
    if (!LiesKopf(&info, &fehler, reinterpret_cast<const uchar*>(kopf.constData()), static_cast<size_t>(kopf.size()),
                  &rahmen))
        return std::nullopt;
    return rahmen;
}

// The marker segments are stepped over by their lengths (an embedded thumbnail ends in FF D9 too).
// What follows the end marker is not looked at. Huffman codes spend at least a bit on every block,
// so a file of a few hundred bytes whose header claims a picture of 30000 x 30000 pixels has lost
// most of it (the decoder would fill the rest with grey).
bool Ganz(const QByteArray& inhalt, const std::optional<Rahmen>& rahmen)
{
    const qsizetype ende = Marken(reinterpret_cast<const uchar*>(inhalt.constData()), inhalt.size(),
                                  [](uchar, qsizetype, qsizetype) {});
    return ende >= 0 && (!rahmen || !rahmen->huffman() || ende * 8 >= rahmen->bloecke);
}

QByteArray NurDcScans(const QByteArray& inhalt)
{
    const auto* p = reinterpret_cast<const uchar*>(inhalt.constData());
    QByteArray dc;
    dc.reserve(inhalt.size() / 8);
    dc.append("\xFF\xD8", 2);
    bool lesbar = true;
    const qsizetype ende = Marken(p, inhalt.size(), [&](uchar marke, qsizetype anfang, qsizetype bis) {
        if (marke == 0xDA) {
            // The scan's header names its components, then the first coefficient it codes: 0 for
            // the DC coefficient.
            const qsizetype laenge = Bytes::Be16(p + anfang + 2);
            const int komponenten = laenge >= 3 ? p[anfang + 4] : 0;
            if (laenge < 6 + 2 * komponenten) {
                lesbar = false;
                return;
            }
            if (p[anfang + 5 + 2 * komponenten] != 0)
                return;
        }
        dc.append(inhalt.constData() + anfang, bis - anfang);
    });
    if (ende < 0 || !lesbar)
        return {};
    dc.append("\xFF\xD9", 2);
    return dc;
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
