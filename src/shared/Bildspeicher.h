#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace Meldung {
class Ursache;
}

// The decoded pictures of the program's picture files. A picture is taken from its file each time
// it is shown: the file is looked at every time, and decoded again whenever it is not the file it
// was (other size, file times or file); as long as it is, every control that shows it at one size
// shares one decoded copy. A file changed within the last two seconds is compared by a checksum of
// its bytes, as file times cannot tell two changes so close apart.
//
// A picture is decoded no larger than it is shown: a family's photo of twelve megapixels takes some
// 50 MB decoded whole, while a card shows 105 x 129 pixels of it. A picture that no control shows
// any longer is forgotten when the next picture is decoded, unless it was decoded smaller than its
// file: decoding such a one again means reading and decoding a large file, so the last ones of them
// are kept (enough for the faces of the largest deck and a chooser's thumbnails), each at the size
// it is shown.
namespace Bildspeicher {

// How a picture is shown, in device pixels, so that it is decoded no larger. Stretched over
// `flaeche`, it is decoded at the size of `flaeche` in each direction in which its file is larger,
// which is what the control shows of it, drawn with no further scaling; `eingepasst`, it is shown
// at its own size but no larger than `flaeche`, and decoded at the largest size with its own
// aspect that fits. An empty `flaeche`: at its own size. A picture is never decoded larger than its
// file holds it.
struct Zeigegroesse {
    QSize flaeche;
    bool eingepasst = false;
    bool operator==(const Zeigegroesse&) const = default;
};

// The size at which an upright picture of the size `groesse` is decoded to be shown as `wie` says.
QSize Dekodiergroesse(QSize groesse, const Zeigegroesse& wie);

// The picture of a file found as it is on disk (the caller resolves letter case), decoded for
// showing as `wie` says; a null pixmap when the file cannot be read or decoded, when it is larger
// than a picture may be (judged by its size, unread), or when its picture data ends before the
// picture does (an unfinished copy), which some decoders would fill with grey, or when its decoder
// would hold more than Qt lets a decoded picture take (the coefficients of the whole picture of a
// JPEG in several scans). A picture is shown upright as its orientation tag says. A file is decoded
// as the format its name's extension names; bytes of another format are read by their content
// (asking every image format to look at them, which loads every image plugin, only then).
QPixmap Bild(const QString& pfad, const Zeigegroesse& wie = {});

// Whether Bild() would give a picture of the file as it is now, shown as `wie` says: the file is
// decoded as Bild() decodes it, unless the store holds its picture or the verdict on the file as it
// is now is known. A verdict is kept for a file left alone for a while, as its state then tells
// every change; one changed since is decoded again. A picture decoded smaller than its file is kept
// as Bild() would keep it, for it is about to be shown; any other is dropped at once.
bool Zeigbar(const QString& pfad, const Zeigegroesse& wie = {});
// The same for many files at once, the decoding spread over a few threads as LiesVoraus does it,
// where the files come to a few megabytes (a family's photos); smaller ones are decoded here.
std::vector<bool> Zeigbar(const QStringList& pfade, const Zeigegroesse& wie);

// Reads many pictures at once, as Bild() does each, the decoding spread over a few threads; each
// thread reads, decodes and lets go of one file at a time, so that no more than a few files' bytes
// are held at once. The pictures are kept while the result lives: hold it until the controls have
// taken them.
std::vector<QPixmap> LiesVoraus(const QStringList& pfade, const Zeigegroesse& wie = {});

// Why the file cannot be shown, looked for after the fact, for one that Zeigbar() found cannot be
// (a reason is kept for no file): the file as it is now, judged by the checks its decoding makes.
// It is missing; it cannot be read (no permission, a folder in its place) or is larger than a
// picture may be, with its size and the limit; its picture data ends before the picture does (an
// unfinished copy); its decoder would hold more than a decoded picture may take (a JPEG in several
// scans claiming a huge picture), or its reader refuses it for its size (a photo at 16 bits a
// channel); else it is no picture the game can read. Reads the file within a picture's limit, but
// decodes nothing.
Meldung::Ursache WarumNichtZeigbar(const QString& pfad);

}
