#pragma once
// Helpers of the game table's tests: players in the names list, a picture group to deal from, and
// picture files that cannot be shown.
#include "QtDruck.h"
#include "TestHilfe.h"
#include "shared/Haupt.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QStringList>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace Tischhilfe {

// Marks these names as playing in the names list.
inline void Spieler(const QStringList& namen)
{
    Haupt& h = H();
    ReDim(h.NamenListe, 18);
    ReDim(h.NamenAktiv, 18);
    for (int i = 0; i < namen.size(); ++i) {
        h.NamenListe[i + 1] = namen[i];
        h.NamenAktiv[i + 1] = 1;
    }
}

// Group 1 with enough pictures for every configuration, whatever the data tree holds.
inline void SorgeFuerGruppe()
{
    Haupt& h = H();
    if (h.AnzahlGruppen >= 1 && static_cast<int>(h.GruppenBilderzahl.size()) > 1 && h.GruppenBilderzahl[1] >= 52)
        return;
    h.AnzahlGruppen = 1;
    h.Gruppe = 1;
    h.GruppenOrdner = {QString(), QStringLiteral("KZKarten\\Probe\\")};
    h.KartenVorlage = {QString(), QStringLiteral("K0000")};
    h.JokerVorlage = {QString(), QStringLiteral("J00")};
    h.GruppenBilderzahl = {0, 60};
    h.GruppenJokerzahl = {0, 2};
    h.GruppenFormat = {0, 0};
    h.BilderBasis = h.BasisPfad;
    h.BilderQuelle = 1;
}

// What makes a picture file one that cannot be shown.
enum class Schaden {
    Fehlt,
    Leer,           // 0 bytes
    Unsinn,         // bytes that are no picture
    Abgeschnitten,  // cut short before its picture data
    Abgebrochen,    // 30 % of its bytes: an unfinished copy, whose picture data ends early
    Fifo,           // a named pipe in its place
    Ordner,         // a folder in its place
    Riesig,         // 64 GiB, far more than any picture (a sparse file, which takes no room)
    // A whole PNG of 1200 x 900 at 16 bits a channel, decoded at its own size: 8.6 MB, which its
    // reader refuses where Qt lets a decoded picture take 8 MB (ZuGrossFuerDenLeser).
    SechzehnBit,
    // Not damage: the picture padded with zeros after its end to one byte under the largest
    // picture the game reads (BildGrenze); it is shown as it was.
    KnappUnterDerGrenze,
};

// Where Qt lets a decoded picture take 8 MB, as long as it lives.
class ZuGrossFuerDenLeser {
public:
    ZuGrossFuerDenLeser() : m_alt(QImageReader::allocationLimit()) { QImageReader::setAllocationLimit(8); }
    ~ZuGrossFuerDenLeser() { QImageReader::setAllocationLimit(m_alt); }
    ZuGrossFuerDenLeser(const ZuGrossFuerDenLeser&) = delete;
    ZuGrossFuerDenLeser& operator=(const ZuGrossFuerDenLeser&) = delete;

private:
    int m_alt;
};

// Does `schaden` to the picture file `relativ` of `baum`; the generated tree it shares stays as it is.
inline void Beschaedige(const Datenbaum& baum, const QString& relativ, Schaden schaden)
{
    const QString pfad = baum.datei(relativ);
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad.toStdString();
    const QByteArray inhalt = datei.readAll();
    datei.close();
    switch (schaden) {
    case Schaden::Leer:
        baum.schreibe(relativ, {});
        return;
    case Schaden::Unsinn:
        baum.schreibe(relativ, QByteArray("Das ist kein Bild.\r\n").repeated(40));
        return;
    case Schaden::Abgeschnitten: {
        // Before the start of the scan (FF DA): the header is whole, the picture is not there.
        const qsizetype scan = inhalt.indexOf("\xFF\xDA");
        ASSERT_GT(scan, 0) << pfad.toStdString();
        baum.schreibe(relativ, inhalt.left(scan));
        return;
    }
    case Schaden::Abgebrochen:
        baum.schreibe(relativ, inhalt.left(inhalt.size() * 3 / 10));
        return;
    case Schaden::Riesig:
    case Schaden::KnappUnterDerGrenze:
        // A new file (the generated one stays), made larger without writing its bytes.
        baum.schreibe(relativ, inhalt);
        ASSERT_TRUE(datei.open(QIODevice::ReadWrite)) << pfad.toStdString();
        ASSERT_TRUE(datei.resize(schaden == Schaden::Riesig ? qint64(64) << 30 : BildGrenze - 1)) << pfad.toStdString();
        return;
    case Schaden::SechzehnBit: {
        QImage bild(1200, 900, QImage::Format_RGBA64);
        bild.fill(QColor(200, 120, 40));
        QByteArray png;
        QBuffer puffer(&png);
        ASSERT_TRUE(puffer.open(QIODevice::WriteOnly) && bild.save(&puffer, "PNG"));
        ASSERT_EQ(png.at(24), 16) << "the PNG's bit depth";
        baum.schreibe(relativ, png);
        return;
    }
    case Schaden::Fehlt:
    case Schaden::Fifo:
    case Schaden::Ordner:
        break;
    }
    ASSERT_TRUE(QFile::remove(pfad)) << pfad.toStdString();
    if (schaden == Schaden::Fifo) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0) << pfad.toStdString();
    }
    if (schaden == Schaden::Ordner) {
        ASSERT_TRUE(QDir().mkdir(pfad)) << pfad.toStdString();
    }
}

}
