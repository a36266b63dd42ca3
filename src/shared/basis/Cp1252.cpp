/*
 * Converts between Windows-1252 bytes and text through one table for 0x80 .. 0x9F; every other
 * byte is the character of the same number, and encoding searches that table.
 */
#include "Cp1252.h"

#include <array>

namespace {
// The characters of the bytes 0x80 .. 0x9F.
constexpr std::array<char16_t, 32> Mitte{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte of a character; -1 when the code page does not hold it.
int Byte(char16_t c)
{
    // 0x80 .. 0x9F and anything above 0xFF go to the table search; a control character like U+0081
    // is found there too.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (size_t i = 0; i < Mitte.size(); ++i)
        if (Mitte[i] == c)
            return static_cast<int>(0x80 + i);
    return -1;
}
}

namespace Cp1252 {

QString dekodiere(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* ziel = text.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *ziel++ = QChar(u >= 0x80 && u < 0xA0 ? Mitte[u - 0x80] : char16_t(u));
    }
    return text;
}

bool kodierbar(QChar zeichen)
{
    return Byte(zeichen.unicode()) >= 0;
}

QByteArray kodiere(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const int b = Byte(c.unicode());
        // A character the table lacks, e.g. U+0100, becomes one '?', so each UTF-16 unit yields
        // exactly one byte.
        bytes += b >= 0 ? static_cast<char>(b) : '?';
    }
    return bytes;
}

}
