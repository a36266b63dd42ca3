#pragma once
#include "../Bildspeicher.h"
#include "Jpeg.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

// Decoding a picture file's bytes for showing: the one verdict on a file, the decoding itself, and
// the memory a decoding takes, judged from the file's header before it is read. Safe on any thread:
// nothing here touches more than its arguments (but for a test's observer).
namespace Dekodierung {

// What can be shown of a file's bytes.
enum class Befund {
    Zeigbar,      // a picture
    Abgebrochen,  // its picture data ends before the picture does (an unfinished copy)
    ZuGross,      // its decoder would hold more than Qt lets a decoded picture take
    KeinBild,     // no decoder made a picture of it
};

// The verdict on a file's bytes before they are decoded, `rahmen` its JPEG header where it is a
// JPEG: cut short, then too large, else Zeigbar, which the decoding is left to confirm. The
// decoding and the reasons a message gives both judge by it, in this order.
Befund Vorbefund(const QByteArray& inhalt, const std::optional<Jpeg::Rahmen>& rahmen);

// The verdict on a file's bytes that passed Vorbefund but that the decoding made no picture of:
// too large where a reader refuses it for its size (decoded at its own size, as every reader but
// the JPEG one decodes it before it brings it down, it would take more than Qt lets a decoded
// picture take: a photo of 5000 x 3400 at 16 bits a channel), else no picture.
Befund Nachbefund(const QByteArray& inhalt, const QString& name);

// The size the decoder is asked for, as the picture is stored, to show a picture stored as
// `gespeichert` as `wie` says, where a quarter turn (`gedreht`) brings it upright: the upright
// picture's place turned as the picture is stored.
QSize Zielgroesse(QSize gespeichert, bool gedreht, const Bildspeicher::Zeigegroesse& wie);

struct Ergebnis {
    QImage bild;               // null where there is none
    bool verkleinert = false;  // decoded smaller than its file holds it
};

// Decodes a picture as the format its name's extension names, else by its content, for showing as
// `wie` says, upright as its orientation tag says (a phone stores most portrait photos on their
// side); one that Vorbefund refuses gives none.
Ergebnis Dekodiere(const QByteArray& inhalt, const QString& name, const Bildspeicher::Zeigegroesse& wie);

// The most memory the decoding of a file takes while it is decoded for showing as `wie` says, as
// its header `kopf` (the file's first bytes) and its size tell before it is read: its bytes, held
// meanwhile, and what the decoder holds beside them. Where the header tells too little, `alles`:
// it is decoded alone.
qint64 Kosten(const QString& name, const QByteArray& kopf, qint64 dateigroesse, const Bildspeicher::Zeigegroesse& wie,
              qint64 alles);

}
