#pragma once
#include <QByteArray>
#include <QSize>
#include <optional>

// The structure of a JPEG file, read from its bytes: what its frame header tells, whether its data
// reaches its end, and a copy of it with the scans of its DC coefficients alone. Pure functions of
// the bytes, safe on any thread.
namespace Jpeg {

// What a JPEG's frame header tells: its size as stored, how its data is coded, and how many 8 x 8
// blocks of coefficients its components hold.
struct Rahmen {
    int breite = 0, hoehe = 0;
    uchar art = 0;  // the frame's marker: C0, C1 one scan after the other; C2 progressive; ...
    qint64 bloecke = 0;
    // The coefficients of the whole picture, which the decoder holds (at two bytes each) when the
    // picture comes in several scans: rows of blocks made up to whole units of its components.
    qint64 koeffizientenBytes = 0;
    QSize groesse() const { return {breite, hoehe}; }
    bool progressiv() const { return art == 0xC2 || art == 0xCA; }
    // Whether the decoder holds all its coefficients at once: everything but a picture in one scan
    // of whole units, which is what cameras, phones and most programs write (a JPEG of the first
    // kind that puts its components into scans of their own is held in units of rows all the same,
    // and is rare).
    bool ganzGehalten() const { return art != 0xC0 && art != 0xC1 && art != 0xC9; }
    // Huffman codes spend at least one bit on each block's DC coefficient, arithmetic ones may not.
    bool huffman() const { return art >= 0xC0 && art <= 0xC7; }
};

// The frame header of the JPEG whose first bytes these are; none where they are no JPEG's or do not
// reach it.
std::optional<Rahmen> RahmenAus(const QByteArray& kopf);

// Whether the JPEG whose frame header is `rahmen` (none where it has none) is whole: its end marker
// (FF D9) follows its last scan, and its data up to there can hold its picture.
bool Ganz(const QByteArray& inhalt, const std::optional<Rahmen>& rahmen);

// The JPEG with the scans of its pictures' DC coefficients only, the scans of the others left out;
// empty where its structure is not followed to its end marker. Decoded at an eighth of its size, a
// picture is made of its DC coefficients alone, one to each block: for a progressive JPEG shown that
// small (a phone's photo on a card), the decoder then reads a small part of the file and skips most
// of its work. It still holds the coefficients of the whole picture, which a progressive picture
// needs.
QByteArray NurDcScans(const QByteArray& inhalt);

// The eighths (1 to 8) at which Qt's JPEG reader has the decoder bring a picture stored as
// `gespeichert` down towards the size `ziel` it is asked for (as stored too): the fewest that still
// give at least `ziel`; it scales smoothly from there.
int Achtel(QSize gespeichert, QSize ziel);

}
