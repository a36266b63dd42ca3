#include "Dekodierung.h"

#include "../Pruefnaht.h"
#include "Bytes.h"
#include "Vollstaendig.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <algorithm>
#include <climits>

namespace {

// What a test sees of the decoding (Pruefnaht.h); empty for the program.
Bildspeicher::Dekodierbeobachter& Beobachter()
{
    static Bildspeicher::Dekodierbeobachter beobachter;
    return beobachter;
}

// Whether the picture's data goes on to its end. The decoders of some formats make a picture of a
// file cut short all the same; the formats whose decoder fails on a cut file (PNG, the icons, the
// portable bitmaps, XPM) are not looked at. It costs a pass over the bytes in memory, next to
// nothing beside the decoding.
bool BisZumEnde(const QByteArray& inhalt, const std::optional<Jpeg::Rahmen>& rahmen)
{
    if (inhalt.startsWith("\xFF\xD8"))
        return Jpeg::Ganz(inhalt, rahmen);
    if (inhalt.startsWith("BM"))
        return Vollstaendig::Bmp(inhalt);
    if (inhalt.startsWith("GIF8"))
        return Vollstaendig::Gif(inhalt);
    if (inhalt.startsWith("#define"))
        return Vollstaendig::Xbm(inhalt);
    return true;
}

// Whether the decoder of the picture would hold more than Qt lets a decoded picture take
// (QImageReader::allocationLimit): the coefficients of the whole picture of a JPEG in several scans
// (progressive, or a component to each scan), which Qt does not weigh (some 36 MB for a phone's
// photo of twelve megapixels; a file of a few megabytes can claim a picture whose coefficients take
// gigabytes).
bool ZuGrossZumDekodieren(const std::optional<Jpeg::Rahmen>& rahmen)
{
    const qint64 grenze = qint64(QImageReader::allocationLimit()) << 20;
    return grenze > 0 && rahmen && rahmen->ganzGehalten() && rahmen->koeffizientenBytes > grenze;
}

}

namespace Dekodierung {

Befund Vorbefund(const QByteArray& inhalt, const std::optional<Jpeg::Rahmen>& rahmen)
{
    if (!BisZumEnde(inhalt, rahmen))
        return Befund::Abgebrochen;
    if (ZuGrossZumDekodieren(rahmen))
        return Befund::ZuGross;
    return Befund::Zeigbar;
}

Befund Nachbefund(const QByteArray& inhalt, const QString& name)
{
    const qint64 grenze = qint64(QImageReader::allocationLimit()) << 20;
    // Read as the decoding reads it: as the format its name's extension names, else by its content.
    for (const QByteArray& format : {QFileInfo(name).suffix().toLower().toLatin1(), QByteArray()}) {
        QBuffer bytes;
        bytes.setData(inhalt);
        bytes.open(QIODevice::ReadOnly);
        QImageReader leser(&bytes, format);
        leser.setAutoDetectImageFormat(format.isEmpty());
        leser.setDecideFormatFromContent(format.isEmpty());
        if (!leser.canRead())
            continue;
        const QSize groesse = leser.size();
        const int tiefe = QImage::toPixelFormat(leser.imageFormat()).bitsPerPixel();
        if (grenze <= 0 || !groesse.isValid() || tiefe <= 0 || leser.format() == "jpeg")
            return Befund::KeinBild;
        // As QImage lays out its rows: each padded to four bytes.
        const qint64 zeile = (qint64(groesse.width()) * tiefe + 31) / 32 * 4;
        return zeile * groesse.height() > grenze ? Befund::ZuGross : Befund::KeinBild;
    }
    return Befund::KeinBild;
}

QSize Zielgroesse(QSize gespeichert, bool gedreht, const Bildspeicher::Zeigegroesse& wie)
{
    const QSize aufrecht = gedreht ? gespeichert.transposed() : gespeichert;
    const QSize ziel = Bildspeicher::Dekodiergroesse(aufrecht, wie);
    return gedreht ? ziel.transposed() : ziel;
}

Ergebnis Dekodiere(const QByteArray& inhalt, const QString& name, const Bildspeicher::Zeigegroesse& wie)
{
    // The frame header of a JPEG, read once for all that is judged of it here.
    const std::optional<Jpeg::Rahmen> rahmen = Jpeg::RahmenAus(inhalt);
    if (Vorbefund(inhalt, rahmen) != Befund::Zeigbar)
        return {};
    const auto lies = [&](const QByteArray& format) {
        Ergebnis ergebnis;
        QBuffer bytes;
        bytes.setData(inhalt);
        bytes.open(QIODevice::ReadOnly);
        QBuffer nurDc;
        QImageReader leser(&bytes, format);
        // Without a format, every format is asked to look at the bytes.
        leser.setAutoDetectImageFormat(format.isEmpty());
        leser.setDecideFormatFromContent(format.isEmpty());
        leser.setAutoTransform(true);
        // The size the file gives ahead of its data, as stored: a decoder that can brings the
        // picture down while it decodes (a JPEG's by eighths, skipping most of its work) and the
        // reader scales it smoothly from there to the size asked for, then turns it upright.
        const QSize gespeichert = leser.size();
        const bool gedreht = leser.transformation().testFlag(QImageIOHandler::TransformationRotate90);
        if (gespeichert.isValid()) {
            const QSize ziel = Zielgroesse(gespeichert, gedreht, wie);
            if (ziel != gespeichert) {
                leser.setScaledSize(ziel);
                if (Jpeg::Achtel(gespeichert, ziel) == 1) {
                    nurDc.setData(rahmen && rahmen->progressiv ? Jpeg::NurDcScans(inhalt) : QByteArray());
                    if (!nurDc.data().isEmpty() && nurDc.open(QIODevice::ReadOnly))
                        leser.setDevice(&nurDc);
                }
            }
        }
        ergebnis.bild = leser.read();
        if (ergebnis.bild.isNull())
            return ergebnis;
        if (Beobachter())
            Beobachter()(name, ergebnis.bild.size());
        // A file that does not give its size ahead is brought down once decoded.
        const QSize aufrecht = !gespeichert.isValid() ? ergebnis.bild.size()
                               : gedreht             ? gespeichert.transposed()
                                                     : gespeichert;
        if (const QSize danach = Bildspeicher::Dekodiergroesse(ergebnis.bild.size(), wie);
            danach != ergebnis.bild.size())
            ergebnis.bild = ergebnis.bild.scaled(danach, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        ergebnis.verkleinert = ergebnis.bild.size() != aufrecht;
        return ergebnis;
    };
    Ergebnis ergebnis = lies(QFileInfo(name).suffix().toLower().toLatin1());
    if (ergebnis.bild.isNull())
        ergebnis = lies(QByteArray());
    return ergebnis;
}

// A JPEG shown smaller is decoded at an eighth of its size or more, but one in several scans holds
// the coefficients of the whole picture (some 36 MB for a phone's photo); a PNG is decoded row by row
// where Qt's reader can (eight bits to a channel, not interlaced), else whole; any other picture
// whole, its size read as the decoding reads it (as the format its name's extension names, only
// then by its content).
qint64 Kosten(const QString& name, const QByteArray& kopf, qint64 dateigroesse, const Bildspeicher::Zeigegroesse& wie,
              qint64 alles)
{
    // The file's bytes, the picture shown and its copy turned upright, and the tables and rows of
    // the decoder.
    const auto dazu = [&](QSize ziel) { return dateigroesse + 2 * 4 * qint64(ziel.width()) * ziel.height() + (1 << 20); };
    const auto* p = reinterpret_cast<const uchar*>(kopf.constData());
    if (const std::optional<Jpeg::Rahmen> jpeg = Jpeg::RahmenAus(kopf)) {
        const QSize gespeichert = jpeg->groesse();
        qint64 kosten = 0;
        // Upright as stored, or turned: the header read here does not say which.
        for (const bool gedreht : {false, true}) {
            const QSize ziel = Zielgroesse(gespeichert, gedreht, wie);
            const qint64 achtel = Jpeg::Achtel(gespeichert, ziel);
            const qint64 ausgabe = (jpeg->breite * achtel + 7) / 8 * ((jpeg->hoehe * achtel + 7) / 8) * 4;
            kosten = std::max(kosten, ausgabe + dazu(ziel));
        }
        // A progressive picture's DC scans are copied out of its bytes.
        if (jpeg->ganzGehalten())
            kosten += jpeg->koeffizientenBytes + (jpeg->progressiv ? dateigroesse : 0);
        return kosten;
    }
    if (kopf.startsWith("\x89PNG\r\n\x1a\n") && kopf.size() >= 29 && kopf.mid(12, 4) == "IHDR") {
        const QSize groesse(static_cast<int>(std::min<quint32>(Bytes::Be32(p + 16), INT_MAX)),
                            static_cast<int>(std::min<quint32>(Bytes::Be32(p + 20), INT_MAX)));
        const int tiefe = p[24], farben = p[25], verschraenkt = p[28];
        const QSize ziel = Bildspeicher::Dekodiergroesse(groesse, wie);
        const bool zeilenweise = tiefe == 8 && (farben == 2 || farben == 6) && verschraenkt == 0 && ziel != groesse;
        const qint64 zeile = 4 * qint64(groesse.width());
        return (zeilenweise ? 4 * zeile : qint64(groesse.height()) * zeile * (tiefe == 16 ? 4 : 3) / 2) + dazu(ziel);
    }
    QBuffer puffer;
    puffer.setData(kopf);
    puffer.open(QIODevice::ReadOnly);
    const QSize groesse = QImageReader(&puffer, QFileInfo(name).suffix().toLower().toLatin1()).size();
    if (!groesse.isValid())
        return alles;
    return 2 * 4 * qint64(groesse.width()) * groesse.height() + dazu(Bildspeicher::Dekodiergroesse(groesse, wie));
}

}

namespace Bildspeicher {

QSize Dekodiergroesse(QSize groesse, const Zeigegroesse& wie)
{
    const QSize& flaeche = wie.flaeche;
    if (flaeche.isEmpty() || groesse.isEmpty())
        return groesse;
    if (!wie.eingepasst)
        return groesse.boundedTo(flaeche);
    if (groesse.width() <= flaeche.width() && groesse.height() <= flaeche.height())
        return groesse;
    return groesse.scaled(flaeche, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

void SetzeDekodierbeobachter(Dekodierbeobachter beobachter)
{
    Beobachter() = std::move(beobachter);
}

}
