#pragma once
#include <QByteArray>
#include <QSize>
#include <optional>

// The structure of a JPEG file, read from its bytes: what its header tells, whether its data reaches
// its end, and a copy of it with the scans of its DC coefficients alone. Pure functions of the
// bytes, safe on any thread.
namespace Jpeg {

// What a JPEG's header tells, up to its first scan, as the decoder reads it: its size as stored,
// how its data is coded, and how many 8 x 8 blocks of coefficients its components hold.
struct Rahmen {
    int breite = 0, hoehe = 0;
    bool progressiv = false;
    bool arithmetisch = false;  // coded arithmetically, else with Huffman codes
    // Whether the picture comes in several scans: progressive, or its first scan holds fewer
    // components than the picture (each component in a scan of its own). The decoder then holds
    // the coefficients of the whole picture at once, else a few rows of blocks.
    bool mehrereScans = false;
    qint64 bloecke = 0;
    // The coefficients of the whole picture at two bytes each, as the decoder holds them for a
    // picture in several scans: each component's blocks made up to whole units of its sampling.
    qint64 koeffizientenBytes = 0;
    QSize groesse() const { return {breite, hoehe}; }
    // Whether the decoder holds all its coefficients at once.
    bool ganzGehalten() const { return mehrereScans; }
    // Huffman codes spend at least one bit on each block's DC coefficient, arithmetic ones may not.
    bool huffman() const { return !arithmetisch; }
};

// The header of the JPEG whose first bytes these are, read by the decoder's own header reader (which
// passes over stray bytes and markers without a segment as it does when it decodes); none where
// they are no JPEG's, do not reach its first scan, or the decoder cannot read it.
std::optional<Rahmen> RahmenAus(const QByteArray& kopf);

// Whether the JPEG whose header is `rahmen` (none where it has none) is whole: its end marker
// (FF D9) follows its last scan, and its data up to there can hold its picture.
bool Ganz(const QByteArray& inhalt, const std::optional<Rahmen>& rahmen);

// The JPEG with the scans of its pictures' DC coefficients only, the scans of the others left out;
// empty where its structure is not followed to its end marker. Decoded at an eighth of its size, a
// picture is made of its DC coefficients alone, one to each block: for a progressive JPEG shown that
// small (a phone's photo on a card), the decoder then reads a small part of the file and skips most
// of its work. It still holds the coefficients of the whole picture, which a progressive picture
// needs. (A picture in scans one after the other codes each block's DC and AC coefficients
// together: there is nothing to leave out.)
QByteArray NurDcScans(const QByteArray& inhalt);

// The eighths (1 to 8) at which Qt's JPEG reader has the decoder bring a picture stored as
// `gespeichert` down towards the size `ziel` it is asked for (as stored too): the fewest that still
// give at least `ziel`; it scales smoothly from there.
int Achtel(QSize gespeichert, QSize ziel);

}
