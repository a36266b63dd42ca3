#pragma once
#include <QByteArray>

// Whether the picture data of a BMP, GIF or XBM goes on to its end. Their decoders make a picture
// of a file cut short (an unfinished copy) all the same, the part that is missing grey or black.
// Pure functions of the bytes, safe on any thread; a file too short for a header counts as whole,
// for its decoder reads no picture from it either.
namespace Vollstaendig {

// A BMP without compression is whole when its rows reach from where its header puts them to the
// last pixel; a compressed one when the data its header sizes is there.
bool Bmp(const QByteArray& inhalt);

// A GIF shows its first picture: it is whole when that picture's data ends within the file.
bool Gif(const QByteArray& inhalt);

// An XBM's list of bytes closes with a brace.
bool Xbm(const QByteArray& inhalt);

}
