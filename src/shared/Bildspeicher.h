#pragma once
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <vector>

// The decoded pictures of the program's picture files. A picture is taken from its file each time
// it is shown: the file is looked at every time, and decoded again whenever it is not the file it
// was (other size, file times or file); as long as it is, every control that shows it shares one
// decoded copy. A file changed within the last two seconds is compared by its bytes, as file
// times cannot tell two changes so close apart. A picture that no control shows any longer is
// kept until the next picture is decoded, which forgets it.
namespace Bildspeicher {

// The picture of a file found as it is on disk (the caller resolves letter case); a null pixmap
// when the file cannot be read or decoded, when it is larger than a picture may be (judged by its
// size, unread), or when its picture data ends before the picture does (an unfinished copy), which
// some decoders would fill with grey. A file is decoded as the format
// its name's extension names; bytes of another format are read by their content (asking every
// image format to look at them, which loads every image plugin, only then).
QPixmap Bild(const QString& pfad);

// Whether Bild() would give a picture of the file as it is now, found out without keeping one: the
// file is decoded as Bild() decodes it, unless the store holds its picture or the verdict on the
// file as it is now is known. A verdict is kept for a file left alone for a while, as its state
// then tells every change; one changed since is decoded again.
bool Zeigbar(const QString& pfad);

// Reads many pictures at once, as Bild() does each, the decoding spread over a few threads. The
// pictures are kept while the result lives: hold it until the controls have taken them.
std::vector<QPixmap> LiesVoraus(const QStringList& pfade);

}
