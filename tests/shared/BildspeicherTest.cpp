// The decoded pictures: one copy for every control that shows the same unchanged file, a new one
// whenever the file has changed, however close the change follows the last showing.
#include "LeererBaum.h"
#include "Schreibhilfe.h"
#include "shared/BildLabel.h"
#include "shared/Bildspeicher.h"
#include "shared/Meldungen.h"
#include "shared/Pruefnaht.h"
#include "shared/basis/AdressSanitizer.h"
#include "TestHilfe.h"
#include "shared/basis/Systemaufrufe.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QHash>
#include <QImageWriter>
#include <QTransform>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <system_error>
#include <functional>
#include <thread>
#include <malloc.h>
#include <unistd.h>

#include <jpeglib.h>

namespace {

// A card's place at 96 DPI, over which its face is stretched.
const Bildspeicher::Zeigegroesse Kartengroesse{{105, 129}};

// Sees the size at which the decoder gave each picture, before it was brought down further.
class Dekodiert {
public:
    Dekodiert()
    {
        Bildspeicher::SetzeDekodierbeobachter([this](const QString& pfad, QSize groesse) { m_je[pfad] = groesse; });
    }
    ~Dekodiert() { Bildspeicher::SetzeDekodierbeobachter({}); }
    Dekodiert(const Dekodiert&) = delete;
    Dekodiert& operator=(const Dekodiert&) = delete;
    // The size of the last picture decoded of the file; an invalid size for none.
    QSize von(const QString& pfad) const { return m_je.value(pfad); }

private:
    QHash<QString, QSize> m_je;
};

// A picture file whose size does not depend on its colour.
QByteArray Bmp(QColor farbe, QSize groesse = {20, 30})
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(farbe);
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "BMP");
    return bytes;
}

// Writes the bytes into the file as it stands (same file, not a new one), then gives it a time.
void SchreibeAnOrt(const QString& pfad, const QByteArray& inhalt, const QDateTime& zeit)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(0));
    f.write(inhalt);
    f.flush();
    ASSERT_TRUE(f.setFileTime(zeit, QFileDevice::FileModificationTime));
}

QColor Farbe(const QPixmap& bild)
{
    return bild.toImage().pixelColor(0, 0);
}

}

TEST(Bildspeicher, ShowingsOfAnUnchangedFileShareOneDecodedPicture)
{
    LeererBaum baum;
    baum.schreibe(QStringLiteral("KZData/XRn/R0001.jpg"), Bmp(Qt::blue));
    BildLabel a, b;
    ASSERT_TRUE(a.ladeBild(baum.datei(QStringLiteral("KZData/XRn/R0001.jpg"))));
    ASSERT_TRUE(b.ladeBild(H().RueckenPfadN + QStringLiteral("r0001.JPG")));
    EXPECT_EQ(a.bild().cacheKey(), b.bild().cacheKey());
    EXPECT_EQ(Farbe(b.bild()), QColor(Qt::blue));
}

// A file changed so soon after its last showing that its times may not tell: its bytes do.
TEST(Bildspeicher, AFileChangedRightAfterItsShowingShowsItsNewPicture)
{
    LeererBaum baum;
    const QDateTime eben = QDateTime::currentDateTime().addMSecs(-100);
    struct Fall {
        const char* name;
        std::function<void(const QString& pfad)> aendere;
    };
    const std::vector<Fall> faelle{
        {"written again with its size and time", [&](const QString& p) { SchreibeAnOrt(p, Bmp(Qt::red), eben); }},
        {"replaced by another file of its size and time",
         [&](const QString& p) {
             const QString anderer = p + QStringLiteral(".neu");
             { QFile f(anderer); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }
             SchreibeAnOrt(anderer, Bmp(Qt::red), eben);
             ASSERT_EQ(std::rename(QFile::encodeName(anderer).constData(), QFile::encodeName(p).constData()), 0);
         }},
        {"removed and written anew",
         [&](const QString& p) {
             ASSERT_TRUE(QFile::remove(p));
             { QFile f(p); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }
             SchreibeAnOrt(p, Bmp(Qt::red), eben);
         }},
    };
    for (const Fall& f : faelle) {
        const QString pfad = baum.datei(QStringLiteral("KZKarten/Tiere/K0001.jpg"));
        baum.schreibe(QStringLiteral("KZKarten/Tiere/K0001.jpg"), QByteArray());
        SchreibeAnOrt(pfad, Bmp(Qt::blue), eben);
        BildLabel karte;
        ASSERT_TRUE(karte.ladeBild(pfad)) << f.name;
        ASSERT_EQ(Farbe(karte.bild()), QColor(Qt::blue)) << f.name;
        f.aendere(pfad);
        ASSERT_TRUE(karte.ladeBild(pfad)) << f.name;
        EXPECT_EQ(Farbe(karte.bild()), QColor(Qt::red)) << f.name;
        BildLabel andere;
        ASSERT_TRUE(andere.ladeBild(pfad)) << f.name;
        EXPECT_EQ(andere.bild().cacheKey(), karte.bild().cacheKey()) << f.name;
    }
}

// Writes so close together that the file's times mostly stay the same: each showing still shows
// the picture the file holds then.
TEST(Bildspeicher, AFileWrittenAgainAndAgainShowsEachPicture)
{
    LeererBaum baum;
    const QString pfad = baum.datei(QStringLiteral("KZData/Gra/Mara.jpg"));
    baum.schreibe(QStringLiteral("KZData/Gra/Mara.jpg"), QByteArray());
    const QDateTime eben = QDateTime::currentDateTime().addMSecs(-100);
    const QColor farben[] = {Qt::blue, Qt::red, Qt::green};
    BildLabel bild;
    for (int i = 0; i < 30; ++i) {
        SchreibeAnOrt(pfad, Bmp(farben[i % 3]), eben);
        ASSERT_TRUE(bild.ladeBild(pfad));
        ASSERT_EQ(Farbe(bild.bild()), farben[i % 3]) << i;
    }
}

// A file left alone for a while is judged by its times alone; a change still shows, even one that
// keeps its size and sets its modification time back. "A while" is shortened to nothing here: the
// file counts as left alone once the clock has passed its last change.
TEST(Bildspeicher, AFileUnchangedForAWhileIsJudgedByItsTimesAndAChangeStillShows)
{
    LeererBaum baum;
    const QString pfad = baum.datei(QStringLiteral("KZData/Gra/Titelbild.jpg"));
    const QDateTime alt = QDateTime::currentDateTime().addSecs(-3600);
    baum.schreibe(QStringLiteral("KZData/Gra/Titelbild.jpg"), QByteArray());
    SchreibeAnOrt(pfad, Bmp(Qt::blue), alt);
    const KurzesZeitRaster raster;
    WarteBisNach(pfad);
    BildLabel a, b;
    ASSERT_TRUE(a.ladeBild(pfad));
    ASSERT_TRUE(b.ladeBild(pfad));
    EXPECT_EQ(a.bild().cacheKey(), b.bild().cacheKey());
    SchreibeAnOrt(pfad, Bmp(Qt::red), alt);
    ASSERT_TRUE(b.ladeBild(pfad));
    EXPECT_EQ(Farbe(b.bild()), QColor(Qt::red));
    EXPECT_EQ(Farbe(a.bild()), QColor(Qt::blue));  // what a control shows stays until it loads again
}

TEST(Bildspeicher, AFileGoneOrUnreadableGivesNoPicture)
{
    LeererBaum baum;
    const QString pfad = baum.datei(QStringLiteral("KZData/Gra/Bild.jpg"));
    baum.schreibe(QStringLiteral("KZData/Gra/Bild.jpg"), Bmp(Qt::green));
    BildLabel halter;
    ASSERT_TRUE(halter.ladeBild(pfad));
    ASSERT_TRUE(QFile::remove(pfad));
    EXPECT_TRUE(Bildspeicher::Bild(pfad).isNull());
    baum.schreibe(QStringLiteral("KZData/Gra/Bild.jpg"), "kein Bild");
    EXPECT_TRUE(Bildspeicher::Bild(pfad).isNull());
    EXPECT_TRUE(Bildspeicher::Bild(baum.datei(QStringLiteral("KZData/Gra"))).isNull());
}

TEST(Bildspeicher, APictureNoControlShowsAnyMoreIsForgotten)
{
    LeererBaum baum;
    for (const char* name : {"A.jpg", "B.jpg", "C.jpg"})
        baum.schreibe(QStringLiteral("KZData/Gra/") + QLatin1String(name), Bmp(Qt::gray));
    auto a = std::make_unique<BildLabel>();
    BildLabel b, c;
    ASSERT_TRUE(a->ladeBild(H().GraPfad + QStringLiteral("A.jpg")));
    ASSERT_TRUE(b.ladeBild(H().GraPfad + QStringLiteral("B.jpg")));
    const int mitA = Bildspeicher::Anzahl();
    a.reset();
    ASSERT_TRUE(c.ladeBild(H().GraPfad + QStringLiteral("C.jpg")));
    EXPECT_EQ(Bildspeicher::Anzahl(), mitA);
    ASSERT_TRUE(b.ladeBild(H().GraPfad + QStringLiteral("C.jpg")));
    EXPECT_EQ(b.bild().cacheKey(), c.bild().cacheKey());
}

TEST(Bildspeicher, APictureIsReadByItsContentWhenItsExtensionNamesAnotherFormat)
{
    LeererBaum baum;
    QImage bild(12, 8, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    for (const auto& [name, format] : {std::pair{"KZData/Gra/Png.jpg", "PNG"}, std::pair{"KZData/Gra/Bmp.ico", "BMP"},
                                       std::pair{"KZData/Gra/Jpeg.jpg", "JPG"}}) {
        QByteArray bytes;
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(bild.save(&puffer, format));
        baum.schreibe(QString::fromLatin1(name), bytes);
        const QPixmap gelesen = Bildspeicher::Bild(baum.datei(QString::fromLatin1(name)));
        EXPECT_EQ(gelesen.size(), QSize(12, 8)) << name;
    }
}

namespace {

// A picture of many colours (whose compressed data is long) in the format, written as Qt writes it.
QByteArray Geschrieben(const char* format, bool schrittweise = false)
{
    QImage bild(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, qRgb(x, y * 2, (x * y) & 255));
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, format);
    schreiber.setProgressiveScanWrite(schrittweise);
    EXPECT_TRUE(schreiber.write(bild)) << format;
    return bytes;
}

// Where the frame header of a JPEG written with no stray bytes starts (its marker's FF): its
// segments are stepped over by their lengths up to the frame's (Huffman or arithmetic coded,
// baseline, sequential or progressive).
qsizetype Rahmenstelle(const QByteArray& jpeg)
{
    qsizetype rahmen = 2;
    while (rahmen + 4 < jpeg.size() && !QByteArray("\xC0\xC1\xC2\xC9\xCA").contains(jpeg[rahmen + 1]))
        rahmen += 2 + (uchar(jpeg[rahmen + 2]) << 8 | uchar(jpeg[rahmen + 3]));
    EXPECT_LT(rahmen + 8, jpeg.size());
    return rahmen;
}

// The JPEG with the size its frame header gives changed, its data as it is.
QByteArray MitRahmengroesse(QByteArray jpeg, QSize groesse)
{
    const qsizetype rahmen = Rahmenstelle(jpeg);
    jpeg[rahmen + 5] = static_cast<char>(groesse.height() >> 8);
    jpeg[rahmen + 6] = static_cast<char>(groesse.height() & 0xFF);
    jpeg[rahmen + 7] = static_cast<char>(groesse.width() >> 8);
    jpeg[rahmen + 8] = static_cast<char>(groesse.width() & 0xFF);
    return jpeg;
}

QByteArray Einfarbig(QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(QColor(90, 160, 60));
    return AlsJpeg(bild);
}

// A GIF of 64 x 64 pixels in 128 colours, which Qt cannot write. Its data is not compressed: a
// clear code before every 100 pixels keeps every code at 8 bits, one byte each.
QByteArray Gif()
{
    QByteArray gif("GIF89a");
    gif += QByteArray::fromHex("40004000" "f6" "0000");  // 64 x 64, a table of 128 colours
    for (int i = 0; i < 128; ++i)
        gif += QByteArray::fromHex(QByteArray::number(i * 0x020101 % 0x1000000, 16).rightJustified(6, '0'));
    gif += QByteArray::fromHex("2c" "00000000" "40004000" "00" "07");
    QByteArray codes;
    for (int i = 0; i < 64 * 64; ++i) {
        if (i % 100 == 0)
            codes += char(0x80);
        codes += char((i / 64 + i % 64) % 128);
    }
    codes += char(0x81);
    for (qsizetype i = 0; i < codes.size(); i += 255) {
        const QByteArray block = codes.mid(i, 255);
        gif += char(block.size()) + block;
    }
    return gif + QByteArray::fromHex("00" "3b");
}

QByteArray Anfang(const QByteArray& bytes)
{
    return bytes.left(bytes.size() * 3 / 10);
}

}

// A file whose picture data ends early (an unfinished copy) gives no picture and is judged one that
// cannot be shown, in every format the store reads, whatever some decoders would make of it; a
// whole picture with bytes after its end shows.
TEST(Bildspeicher, APictureWhoseDataEndsEarlyIsNotShown)
{
    const QByteArray jpeg = Geschrieben("JPEG");
    // A segment ahead of the picture data whose bytes hold an end marker, as a thumbnail's do.
    const QByteArray vorschau = jpeg.left(2) + QByteArray::fromHex("ffe1000a" "4578ffd900000000") + jpeg.mid(2);
    const struct {
        const char* name;
        QByteArray inhalt;
        bool zeigbar;
    } faelle[] = {
        {"Jpeg", jpeg, true},
        {"JpegAbgebrochen", Anfang(jpeg), false},
        {"JpegOhneDasEndzeichen", jpeg.chopped(2), false},
        {"JpegMitBytesNachDemEnde", jpeg + QByteArray(300, '\0') + "Anhang", true},
        {"JpegMitEndzeichenImVorschaubild", vorschau, true},
        {"JpegMitEndzeichenImVorschaubildAbgebrochen", Anfang(vorschau), false},
        {"JpegSchrittweise", Geschrieben("JPEG", true), true},
        {"JpegSchrittweiseAbgebrochen", Anfang(Geschrieben("JPEG", true)), false},
        {"Bmp", Geschrieben("BMP"), true},
        {"BmpAbgebrochen", Anfang(Geschrieben("BMP")), false},
        {"BmpOhneEinBytePixel", Geschrieben("BMP").chopped(1), false},
        {"Gif", Gif(), true},
        {"GifAbgebrochen", Anfang(Gif()), false},
        {"Png", Geschrieben("PNG"), true},
        {"PngAbgebrochen", Anfang(Geschrieben("PNG")), false},
        {"Xbm", Geschrieben("XBM"), true},
        {"XbmAbgebrochen", Anfang(Geschrieben("XBM")), false},
        // A header that claims a picture of 30000 x 30000 pixels, with the data of one of
        // 160 x 120: less than a bit for each block of the picture.
        {"JpegMitRiesigemKopf", MitRahmengroesse(jpeg, {30000, 30000}), false},
        {"JpegSchrittweiseMitRiesigemKopf", MitRahmengroesse(Geschrieben("JPEG", true), {30000, 30000}), false},
        // One colour all over, a few bits to each block: a large picture in a small file.
        {"JpegEinfarbig", Einfarbig({3000, 3000}), true},
    };
    LeererBaum baum;
    for (const auto& fall : faelle) {
        const QString relativ = QStringLiteral("KZKarten/Probe/%1.jpg").arg(QLatin1String(fall.name));
        baum.schreibe(relativ, fall.inhalt);
        // At its own size, and at a card's, as the deal judges it: the decoder brings a large
        // picture down, and would fill what its data lacks with grey.
        for (const Bildspeicher::Zeigegroesse& wie : {Bildspeicher::Zeigegroesse{}, Kartengroesse}) {
            SCOPED_TRACE(wie.flaeche.isEmpty() ? "at its own size" : "on a card");
            EXPECT_EQ(Bildspeicher::Zeigbar(baum.datei(relativ), wie), fall.zeigbar) << fall.name;
            EXPECT_EQ(!Bildspeicher::Bild(baum.datei(relativ), wie).isNull(), fall.zeigbar) << fall.name;
        }
    }
}

// A progressive JPEG's decoder holds the coefficients of the whole picture: one whose header claims
// a picture of 12000 x 12000 pixels (some 430 MB of them), with data enough for a bit to each block,
// is not decoded, and the player learns why; with its own size it shows.
TEST(Bildspeicher, AProgressivePictureWhoseDecoderWouldHoldTooMuchIsNotDecoded)
{
    // Comments ahead of the picture data, as large as a segment may be.
    QByteArray bemerkungen;
    for (int i = 0; i < 8; ++i)
        bemerkungen += QByteArray::fromHex("fffeffff") + QByteArray(0xFFFF - 2, 'x');
    const QByteArray jpeg = Geschrieben("JPEG", true);
    const QByteArray klein = jpeg.left(2) + bemerkungen + jpeg.mid(2);
    const struct {
        const char* name;
        QByteArray inhalt;
        bool zeigbar;
    } faelle[] = {
        {"Klein", klein, true},
        {"Riesig", MitRahmengroesse(klein, {12000, 12000}), false},
    };
    LeererBaum baum;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString relativ = QStringLiteral("PRI/Fotos/%1.jpg").arg(QLatin1String(fall.name));
        baum.schreibe(relativ, fall.inhalt);
        const QString pfad = baum.datei(relativ);
        EXPECT_EQ(Bildspeicher::Zeigbar(pfad, Kartengroesse), fall.zeigbar);
        EXPECT_EQ(!Bildspeicher::Bild(pfad, Kartengroesse).isNull(), fall.zeigbar);
        if (!fall.zeigbar) {
            EXPECT_EQ(Bildspeicher::WarumNichtZeigbar(pfad).in(QStringLiteral("E")).toStdString(),
                      "the picture is too large to be shown");
        }
    }
}

// A file larger than any picture is gives no picture, whether it is shown, judged or read ahead,
// and is judged by its size: not a byte of it is read, nor memory taken for its bytes.
TEST(Bildspeicher, AFileLargerThanAnyPictureIsNotRead)
{
    LeererBaum baum;
    const QString pfad = baum.datei(QStringLiteral("KZKarten/Tiere/K0001.jpg"));
    baum.schreibe(QStringLiteral("KZKarten/Tiere/K0001.jpg"), Geschrieben("JPEG"));
    MacheRiesig(pfad, BildGrenze + 1);  // the picture followed by zeros
    const Lesezaehler gelesen(pfad);
    EXPECT_TRUE(Bildspeicher::Bild(pfad).isNull());
    EXPECT_FALSE(Bildspeicher::Zeigbar(pfad));
    EXPECT_TRUE(Bildspeicher::LiesVoraus({pfad}).empty());
    EXPECT_EQ(gelesen.bytes(), 0);
}

// Many files read at once give the pictures that each showing then shares; a file changed
// afterwards still shows its new picture, and an unreadable one none.
TEST(Bildspeicher, PicturesReadAheadTogetherAreTheOnesShown)
{
    LeererBaum baum;
    QStringList pfade;
    const QColor farben[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
    for (int i = 0; i < 6; ++i) {
        const QString name = QStringLiteral("KZKarten/Tiere/K%1.jpg").arg(i + 1, 4, 10, QLatin1Char('0'));
        baum.schreibe(name, Bmp(farben[i]));
        pfade << baum.datei(name) << baum.datei(name);
    }
    baum.schreibe(QStringLiteral("KZKarten/Tiere/J01.jpg"), "kein Bild");
    pfade << baum.datei(QStringLiteral("KZKarten/Tiere/J01.jpg")) << baum.datei(QStringLiteral("KZKarten/Tiere/fehlt.jpg"));

    const std::vector<QPixmap> vorgelesen = Bildspeicher::LiesVoraus(pfade);
    EXPECT_EQ(vorgelesen.size(), 6u) << "each readable picture once";
    for (int i = 0; i < 6; ++i) {
        const QPixmap bild = Bildspeicher::Bild(pfade[2 * i]);
        EXPECT_EQ(Farbe(bild), farben[i]) << i;
        EXPECT_TRUE(std::any_of(vorgelesen.begin(), vorgelesen.end(),
                                [&](const QPixmap& v) { return v.cacheKey() == bild.cacheKey(); }))
            << "not decoded again: " << i;
    }
    EXPECT_TRUE(Bildspeicher::Bild(pfade[12]).isNull());
    EXPECT_TRUE(Bildspeicher::Bild(pfade[13]).isNull());

    SchreibeAnOrt(pfade[0], Bmp(Qt::black), QDateTime::currentDateTime());
    EXPECT_EQ(Farbe(Bildspeicher::Bild(pfade[0])), QColor(Qt::black));
}

// A decoding thread that cannot be started leaves its share to the others: every picture is read
// all the same, and every thread that did start has ended when the reading returns.
TEST(Bildspeicher, PicturesReadAheadWhenADecodingThreadCannotStart)
{
    LeererBaum baum;
    for (int gelingen : {0, 1}) {
        SCOPED_TRACE(gelingen);
        QStringList pfade;
        for (int i = 0; i < 8; ++i) {
            const QString name = QStringLiteral("KZKarten/Tiere%1/K%2.bmp").arg(gelingen).arg(i);
            baum.schreibe(name, Bmp(QColor(10 * i, 0, 0)));
            pfade << baum.datei(name);
        }
        int versucht = 0;
        std::atomic<int> laufend{0};
        Bildspeicher::SetzeFadenStart([&](std::function<void()> arbeit) {
            if (versucht++ == gelingen)
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            ++laufend;
            return std::jthread([&laufend, arbeit] {
                arbeit();
                --laufend;
            });
        });
        const std::vector<QPixmap> vorgelesen = Bildspeicher::LiesVoraus(pfade);
        Bildspeicher::SetzeFadenStart({});
        if (versucht <= gelingen)
            GTEST_SKIP() << "too few processors for a second decoding thread";
        EXPECT_EQ(laufend.load(), 0);
        ASSERT_EQ(vorgelesen.size(), 8u);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(Farbe(Bildspeicher::Bild(pfade[i])), QColor(10 * i, 0, 0)) << i;
    }
}

namespace {

// Ends the test program with a message when what it guards has not ended within its time: a batch
// whose threads wait for ever cannot be joined, and the test would hang instead of failing.
class Frist {
public:
    explicit Frist(const char* was, std::chrono::seconds zeit = std::chrono::seconds(60))
        : m_faden([this, was, zeit] {
            std::unique_lock sperre(m_sperre);
            if (!m_ende.wait_for(sperre, zeit, [this] { return m_fertig; })) {
                std::fprintf(stderr, "FAILED: %s has not ended within %lld s: its threads wait for ever\n", was,
                             static_cast<long long>(zeit.count()));
                std::fflush(stderr);
                std::_Exit(1);
            }
        })
    {
    }
    ~Frist()
    {
        {
            const std::lock_guard sperre(m_sperre);
            m_fertig = true;
        }
        m_ende.notify_all();
        m_faden.join();
    }
    Frist(const Frist&) = delete;
    Frist& operator=(const Frist&) = delete;

private:
    std::mutex m_sperre;
    std::condition_variable m_ende;
    bool m_fertig = false;
    std::thread m_faden;
};

// Four threads decode, whatever the machine has.
class Fadenzahl {
public:
    explicit Fadenzahl(unsigned anzahl) : m_alt(Bildspeicher::SetzeFadenzahl(anzahl)) {}
    ~Fadenzahl() { Bildspeicher::SetzeFadenzahl(m_alt); }
    Fadenzahl(const Fadenzahl&) = delete;
    Fadenzahl& operator=(const Fadenzahl&) = delete;

private:
    unsigned m_alt;
};

class VierFaeden : public Fadenzahl {
public:
    VierFaeden() : Fadenzahl(4) {}
};

// The memory the threads of a batch may hold at once, while it lives.
class Hoechstbelegung {
public:
    explicit Hoechstbelegung(qint64 bytes) : m_alt(Bildspeicher::SetzeHoechstbelegung(bytes)) {}
    ~Hoechstbelegung() { Bildspeicher::SetzeHoechstbelegung(m_alt); }
    Hoechstbelegung(const Hoechstbelegung&) = delete;
    Hoechstbelegung& operator=(const Hoechstbelegung&) = delete;

private:
    qint64 m_alt;
};

}

// A file whose decoding takes more than all the threads of a batch may hold at once (a large
// progressive photo) is decoded alone, beside ordinary ones: the batch ends with every picture.
TEST(Bildspeicher, AFileWhoseShareIsLargerThanTheWholeBudgetIsDecodedAlone)
{
    LeererBaum baum;
    const VierFaeden faeden;
    // Each small picture's share is about a megabyte, the photo's several.
    const Hoechstbelegung hoechstens(4 << 20);
    QStringList pfade;
    for (int i = 0; i < 7; ++i) {
        const QString name = QStringLiteral("PRI/Gemischt/K%1.bmp").arg(i);
        baum.schreibe(name, Bmp(QColor(30 * i, 0, 0)));
        pfade << baum.datei(name);
    }
    baum.schreibe(QStringLiteral("PRI/Gemischt/Foto.jpg"), AlsProgressivesJpeg(Fotomuster({1600, 1200})));
    pfade.insert(3, baum.datei(QStringLiteral("PRI/Gemischt/Foto.jpg")));
    std::vector<QPixmap> vorgelesen;
    {
        const Frist frist("a batch with a share larger than the budget");
        vorgelesen = Bildspeicher::LiesVoraus(pfade, Kartengroesse);
    }
    EXPECT_EQ(vorgelesen.size(), 8u);
    for (const QString& pfad : pfade)
        EXPECT_FALSE(Bildspeicher::Bild(pfad, Kartengroesse).isNull()) << qPrintable(pfad);
}

// A decoding that raises (the memory runs short: std::bad_alloc) gives no picture of its file, and
// the batch goes on: the threads take the other files, the file's share is given back, nothing ends
// the program, and no verdict is kept of the file, whose picture shows once the memory is there.
TEST(Bildspeicher, ADecodingThatRaisesGivesNoPictureAndTheBatchFinishes)
{
    LeererBaum baum;
    const VierFaeden faeden;
    // Every share larger than the budget: one at a time, so that a share never given back would
    // keep every other file waiting.
    const Hoechstbelegung hoechstens(1);
    const KurzesZeitRaster raster;
    for (const char* wie : {"read ahead", "judged"}) {
        SCOPED_TRACE(wie);
        QStringList pfade;
        for (int i = 0; i < 8; ++i) {
            const QString name = QStringLiteral("PRI/%1/K%2.bmp").arg(QLatin1String(wie).left(4)).arg(i);
            baum.schreibe(name, Bmp(QColor(0, 30 * i, 0)));
            pfade << baum.datei(name);
        }
        WarteBisNach(pfade.last());
        const QString versagt = pfade[2];
        Bildspeicher::SetzeDekodierbeobachter([&](const QString& pfad, QSize) {
            if (pfad == versagt)
                throw std::bad_alloc();
        });
        std::vector<bool> zeigbar;
        std::vector<QPixmap> vorgelesen;
        {
            const Frist frist("a batch with a decoding that raises");
            if (QByteArray(wie) == "judged") {
                zeigbar = Bildspeicher::Zeigbar(pfade, Kartengroesse);
            } else {
                vorgelesen = Bildspeicher::LiesVoraus(pfade, Kartengroesse);
            }
        }
        Bildspeicher::SetzeDekodierbeobachter({});
        if (QByteArray(wie) == "judged") {
            std::vector<bool> erwartet(8, true);
            erwartet[2] = false;
            EXPECT_EQ(zeigbar, erwartet);
            EXPECT_TRUE(Bildspeicher::Zeigbar(versagt, Kartengroesse)) << "the failed decoding's verdict was kept";
        } else {
            EXPECT_EQ(vorgelesen.size(), 7u);
        }
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(Farbe(Bildspeicher::Bild(pfade[i], Kartengroesse)), QColor(0, 30 * i, 0)) << i;
    }
}

// ---------------------------------------------------------------------------------------------
// Pictures larger than they are shown (a family's photos)

namespace {

QByteArray Png(const QImage& bild)
{
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(bild.save(&puffer, "PNG"));
    return bytes;
}

}

// A picture is decoded no larger than it is shown: stretched over a place, at the place's size in
// each direction in which the file is larger; within a place, as large as fits with its own
// aspect; never larger than the file. Decoded smaller, it looks like the whole picture scaled
// smoothly to that size, whether its decoder scales (JPEG) or the picture is scaled once decoded.
TEST(Bildspeicher, APictureIsDecodedNoLargerThanItIsShownAndLooksLikeTheWholeOneScaled)
{
    LeererBaum baum;
    const QImage muster = Fotomuster({1200, 1500});
    const struct {
        const char* name;
        Bildspeicher::Zeigegroesse wie;
        QSize erwartet;
    } faelle[] = {
        {"stretched over a card", Kartengroesse, {105, 129}},
        {"stretched over a place wider than the picture", {{1600, 129}}, {1200, 129}},
        {"stretched over a place larger than the picture", {{1600, 2000}}, {1200, 1500}},
        {"within a card's place", {{105, 129}, true}, {103, 129}},
        {"within a place larger than the picture", {{1600, 2000}, true}, {1200, 1500}},
        {"at its own size", {}, {1200, 1500}},
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } formate[] = {
        {"JPEG", AlsJpeg(muster)},
        // Decoded from its DC coefficients alone where it is shown at an eighth of its size or less.
        {"progressive JPEG", AlsProgressivesJpeg(muster)},
        {"PNG", Png(muster)},
    };
    const Dekodiert dekodiert;
    for (const auto& format : formate) {
        const QString relativ = QStringLiteral("KZKarten/Fotos/%1.jpg").arg(QLatin1String(format.name));
        baum.schreibe(relativ, format.bytes);
        const QString pfad = baum.datei(relativ);
        const QImage ganz = QImage::fromData(format.bytes);
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::string(format.name) + ", " + fall.name);
            EXPECT_EQ(Bildspeicher::Dekodiergroesse(ganz.size(), fall.wie), fall.erwartet);
            const QImage bild = Bildspeicher::Bild(pfad, fall.wie).toImage();
            ASSERT_EQ(bild.size(), fall.erwartet);
            // The decoder itself gives it at that size: a photo decoded whole and then scaled would
            // take some 50 MB at twelve megapixels.
            EXPECT_EQ(dekodiert.von(pfad), fall.erwartet);
            const QImage erwartet = ganz.scaled(fall.erwartet, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // A picture decoded at half the size and scaled up is some 9 off.
            EXPECT_LT(MittlereAbweichung(bild, erwartet), 5.0);
            EXPECT_TRUE(Bildspeicher::Zeigbar(pfad, fall.wie));
        }
    }
}

// A phone stores most portrait photos on their side, with a tag that tells how to turn them: every
// picture is shown upright, on a card as in the preview within a card's place and at its own size,
// decoded no larger than it is shown (the decoder asked for the size of the picture as stored). A
// picture without the tag is shown as it is stored.
TEST(Bildspeicher, APhotoIsShownUprightAsItsOrientationTagSays)
{
    LeererBaum baum;
    const QImage aufrecht = Fotomuster({600, 750});
    const struct {
        int ausrichtung;  // 0: no tag
        int drehung;      // how the picture is stored: turned clockwise by so many degrees
    } faelle[] = {{0, 0}, {1, 0}, {6, -90}, {3, 180}, {8, 90}};
    const struct {
        const char* name;
        Bildspeicher::Zeigegroesse wie;
        QSize erwartet;
    } orte[] = {
        {"on a card", Kartengroesse, {105, 129}},
        {"in the preview within a card's place", {{105, 129}, true}, {103, 129}},
        {"at its own size", {}, {600, 750}},
    };
    const Dekodiert dekodiert;
    for (const auto& fall : faelle) {
        const QImage gespeichert = aufrecht.transformed(QTransform().rotate(fall.drehung));
        for (const bool progressiv : {false, true}) {
            const QByteArray jpeg = progressiv ? AlsProgressivesJpeg(gespeichert) : AlsJpeg(gespeichert);
            const QString relativ = QStringLiteral("PRI/Fotos/O%1%2.jpg").arg(fall.ausrichtung).arg(progressiv ? "p" : "");
            baum.schreibe(relativ, fall.ausrichtung ? MitAusrichtung(jpeg, fall.ausrichtung) : jpeg);
            const QString pfad = baum.datei(relativ);
            for (const auto& ort : orte) {
                SCOPED_TRACE(testing::Message() << "orientation " << fall.ausrichtung << (progressiv ? ", progressive, " : ", ")
                                                << ort.name);
                const QImage bild = Bildspeicher::Bild(pfad, ort.wie).toImage();
                ASSERT_EQ(bild.size(), ort.erwartet);
                EXPECT_EQ(dekodiert.von(pfad), ort.erwartet);
                EXPECT_LT(MittlereAbweichung(bild, aufrecht.scaled(ort.erwartet, Qt::IgnoreAspectRatio,
                                                                   Qt::SmoothTransformation)),
                          5.0);
            }
        }
    }
}

namespace {

// The memory the heap hands out, and the most of it in use at a read of a file while it lives,
// above what was in use when it was made.
class Heapwaechter {
public:
    Heapwaechter()
        : m_alt(Systemaufrufe::aufrufe().read)
    {
        hoechst() = basis() = InGebrauch();
        Systemaufrufe::aufrufe().read = lies;
    }
    ~Heapwaechter() { Systemaufrufe::aufrufe().read = m_alt; }
    Heapwaechter(const Heapwaechter&) = delete;
    Heapwaechter& operator=(const Heapwaechter&) = delete;
    qint64 mehr() const { return hoechst() - basis(); }

private:
    static qint64 InGebrauch()
    {
        const struct mallinfo2 m = mallinfo2();
        return static_cast<qint64>(m.uordblks + m.hblkhd);
    }
    static qint64& hoechst()
    {
        static qint64 h = 0;
        return h;
    }
    static qint64& basis()
    {
        static qint64 b = 0;
        return b;
    }
    static ssize_t lies(int fd, void* puffer, size_t anzahl)
    {
        hoechst() = std::max(hoechst(), InGebrauch());
        return ::read(fd, puffer, anzahl);
    }
    decltype(Systemaufrufe::Tabelle::read) m_alt;
};

}

// Many pictures read ahead or judged at once hold one file's bytes at a time on each thread, not
// all of them: a file is let go once it is decoded. Here on one thread, as when no other thread can
// be started: at each file read, the heap holds no more than that file and its picture.
TEST(Bildspeicher, ManyPicturesReadTogetherHoldOneFileAtATimeOnEachThread)
{
    if (MitSanitizer)
        GTEST_SKIP() << "the sanitizer's heap is not the system's";
    LeererBaum baum;
    // A photo's picture followed by some 2 MB the decoder never looks at: a file as large as a
    // photo's, decoded in a moment.
    const QByteArray datei = AlsJpeg(Fotomuster({400, 500})) + QByteArray(2 << 20, '\0');
    Bildspeicher::SetzeFadenStart([](std::function<void()>) -> std::jthread {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    });
    for (const char* wie : {"read ahead", "judged"}) {
        SCOPED_TRACE(wie);
        QStringList pfade;
        for (int i = 1; i <= 8; ++i) {
            const QString name = QStringLiteral("PRI/%1/K%2.jpg").arg(QLatin1String(wie).left(4)).arg(i, 4, 10, QLatin1Char('0'));
            baum.schreibe(name, datei);
            pfade << baum.datei(name);
        }
        const Heapwaechter waechter;
        if (QByteArray(wie) == "judged")
            EXPECT_EQ(Bildspeicher::Zeigbar(pfade, Kartengroesse), std::vector<bool>(8, true));
        else
            EXPECT_EQ(Bildspeicher::LiesVoraus(pfade, Kartengroesse).size(), 8u);
        EXPECT_LT(waechter.mehr(), 2 * datei.size());
    }
    Bildspeicher::SetzeFadenStart({});
}

namespace {

// A line of this process's status in KiB ("VmRSS", "VmHWM").
qint64 StatusKb(const char* name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& zeile : status.readAll().split('\n')) {
        if (zeile.startsWith(QByteArray(name) + ':'))
            return zeile.mid(qsizetype(std::strlen(name)) + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The resident memory of this process, all the heap holds free given back first: what the tests
// before have freed would otherwise be taken again without a page more, and a measure would depend
// on them.
qint64 RssOhneFreies()
{
    malloc_trim(0);
    return StatusKb("VmRSS");
}

// The most resident memory of this process while it lives, above what it had when it was made: the
// system's own high-water mark, set back to the resident memory of now when it is made, all the
// heap holds free given back first.
class Spitze {
public:
    Spitze()
    {
        malloc_trim(0);
        QFile zuruecksetzen(QStringLiteral("/proc/self/clear_refs"));
        EXPECT_TRUE(zuruecksetzen.open(QIODevice::WriteOnly) && zuruecksetzen.write("5") == 1)
            << "the high-water mark of the resident memory cannot be set back";
        m_basis = StatusKb("VmRSS");
    }
    qint64 mehrKb() const { return StatusKb("VmHWM") - m_basis; }

private:
    qint64 m_basis = 0;
};

// A group of photos, each followed by a megabyte its decoder never looks at, which the file's
// bytes hold all the same. A progressive picture's decoder holds the coefficients of the whole
// picture (here some 6 MB); a baseline one's a few rows.
enum class Fotoart { Grundlinie, Progressiv };
QStringList Fotos(LeererBaum& baum, const QString& ordner, int anzahl, Fotoart art = Fotoart::Progressiv)
{
    QStringList pfade;
    for (int i = 1; i <= anzahl; ++i) {
        const QString name = ordner + QStringLiteral("/K%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        const QImage bild = Fotomuster({1600, 1200}, i);
        baum.schreibe(name, (art == Fotoart::Progressiv ? AlsProgressivesJpeg(bild) : AlsJpeg(bild)) +
                                QByteArray(1 << 20, '\0'));
        pfade << baum.datei(name);
    }
    return pfade;
}

}

// Pictures decoded together, read ahead or judged, never hold more memory at once than the decoding
// threads may hold, whatever their decoders hold beside the files: here two of the progressive
// photos at a time, where four threads would hold four at once.
TEST(Bildspeicher, PicturesDecodedTogetherHoldNoMoreMemoryAtOnceThanAllowed)
{
    if (MitSanitizer)
        GTEST_SKIP() << "the sanitizer's heap is not the system's";
    LeererBaum baum;
    const VierFaeden faeden;
    constexpr qint64 Hoechstens = 20 << 20;
    const Hoechstbelegung hoechstens(Hoechstens);
    // The decoder's plugin is loaded first: it stays.
    ASSERT_FALSE(Bildspeicher::Bild(Fotos(baum, QStringLiteral("PRI/Vorab"), 1).first(), Kartengroesse).isNull());
    for (const char* wie : {"read ahead", "judged"}) {
        SCOPED_TRACE(wie);
        const QStringList pfade = Fotos(baum, QStringLiteral("PRI/") + QLatin1String(wie).left(4), 8);
        const Spitze spitze;
        if (QByteArray(wie) == "judged")
            EXPECT_EQ(Bildspeicher::Zeigbar(pfade, Kartengroesse), std::vector<bool>(8, true));
        else
            EXPECT_EQ(Bildspeicher::LiesVoraus(pfade, Kartengroesse).size(), 8u);
        EXPECT_GT(spitze.mehrKb(), 6 << 10) << "the decoders held less than a picture's coefficients";
        EXPECT_LE(spitze.mehrKb(), Hoechstens >> 10);
    }
}

// A batch's threads hold no more than the budget also where what one file freed is of no use to the
// next: a file of 8 MB freed below another thread's, where a larger one would not fit, or a
// progressive photo's coefficients (some 6 MB), which a baseline decoder does not take. Three files
// on two threads, two at a time, in an order the test sets: the first thread decodes the first
// file; the second thread starts once it is decoded and reads the second (14 MB), and waits in its
// decoding until the first thread, the first file freed, has decoded the third (10 MB).
TEST(Bildspeicher, ThreadsHoldNoMoreThanTheBudgetWhereWhatAFileFreedIsOfNoUseToTheNext)
{
    if (MitSanitizer)
        GTEST_SKIP() << "the sanitizer's heap is not the system's";
    LeererBaum baum;
    const Fadenzahl zwei(2);
    constexpr qint64 Hoechstens = 27 << 20;
    const Hoechstbelegung hoechstens(Hoechstens);
    const QByteArray foto = AlsJpeg(Fotomuster({1600, 1200}));
    // The decoder's plugin is loaded first: it stays.
    baum.schreibe(QStringLiteral("PRI/Vorab/K0001.jpg"), foto);
    ASSERT_FALSE(Bildspeicher::Bild(baum.datei(QStringLiteral("PRI/Vorab/K0001.jpg")), Kartengroesse).isNull());
    const struct {
        const char* name;
        QByteArray erste;
    } faelle[] = {
        {"a file", foto + QByteArray(8 << 20, '\0')},
        {"a progressive photo", AlsProgressivesJpeg(Fotomuster({1600, 1200}))},
    };
    int ordner = 0;
    for (const auto& fall : faelle) {
        for (const char* wie : {"read ahead", "judged"}) {
            SCOPED_TRACE(std::string(fall.name) + " first, " + wie);
            QStringList pfade;
            for (const int mb : {0, 14, 10}) {
                const QString name = QStringLiteral("PRI/F%1/K%2.jpg").arg(++ordner).arg(mb);
                baum.schreibe(name, mb ? foto + QByteArray(mb << 20, '\0') : fall.erste);
                pfade << baum.datei(name);
            }
            std::mutex sperre;
            std::condition_variable weiter;
            int dekodiert = 0;  // how many of the three, in their order
            bool inDerReihe = true;
            const auto warteAuf = [&](std::unique_lock<std::mutex>& warte, int anzahl) {
                inDerReihe = weiter.wait_for(warte, std::chrono::seconds(60), [&] { return dekodiert >= anzahl; }) &&
                             inDerReihe;
            };
            Bildspeicher::SetzeDekodierbeobachter([&](const QString& pfad, QSize) {
                std::unique_lock warte(sperre);
                const int nummer = int(pfade.indexOf(pfad));
                inDerReihe = nummer == dekodiert && inDerReihe;
                dekodiert = nummer + 1;
                weiter.notify_all();
                if (nummer == 0)
                    warteAuf(warte, 2);
                else if (nummer == 1)
                    warteAuf(warte, 3);
            });
            Bildspeicher::SetzeFadenStart([&](std::function<void()> arbeit) {
                return std::jthread([&, arbeit] {
                    {
                        std::unique_lock warte(sperre);
                        warteAuf(warte, 1);
                    }
                    arbeit();
                });
            });
            const Spitze spitze;
            if (QByteArray(wie) == "judged")
                EXPECT_EQ(Bildspeicher::Zeigbar(pfade, Kartengroesse), std::vector<bool>(3, true));
            else
                EXPECT_EQ(Bildspeicher::LiesVoraus(pfade, Kartengroesse).size(), 3u);
            const qint64 mehr = spitze.mehrKb();
            Bildspeicher::SetzeDekodierbeobachter({});
            Bildspeicher::SetzeFadenStart({});
            EXPECT_TRUE(inDerReihe) << "the files were not decoded in the order set";
            EXPECT_LE(mehr, Hoechstens >> 10);
            EXPECT_GT(mehr, 22 << 10) << "less than the second and the third file at once";
        }
    }
}

// The memory a decoder freed goes back to the system: at once where a picture is decoded alone (a
// turned card) or its decoder took only the file's bytes, when the batch is done where the threads
// of a batch decoded progressive photos (whose large blocks the heap keeps while the batch runs).
// The heap would otherwise keep it for the rest of the run.
TEST(Bildspeicher, TheMemoryDecodersFreedGoesBackToTheSystem)
{
    if (MitSanitizer)
        GTEST_SKIP() << "the sanitizer's heap is not the system's";
    LeererBaum baum;
    const VierFaeden faeden;
    const QString allein = Fotos(baum, QStringLiteral("PRI/Allein"), 1).first();
    const QStringList grundlinie = Fotos(baum, QStringLiteral("PRI/Grundlinie"), 12, Fotoart::Grundlinie);
    const QStringList progressiv = Fotos(baum, QStringLiteral("PRI/Progressiv"), 12);
    const qint64 vorher = RssOhneFreies();
    // What stays: the decoder's code and the pictures at a card's size. The heap goes back once
    // the program is idle again.
    constexpr qint64 Bleibt = 4 << 10;
    const auto nachDerRuhe = [] {
        QCoreApplication::processEvents();
        return StatusKb("VmRSS");
    };
    EXPECT_FALSE(Bildspeicher::Bild(allein, Kartengroesse).isNull());
    EXPECT_LT(nachDerRuhe() - vorher, Bleibt) << "a progressive photo decoded alone";
    EXPECT_EQ(Bildspeicher::LiesVoraus(grundlinie, Kartengroesse).size(), 12u);
    EXPECT_LT(nachDerRuhe() - vorher, Bleibt) << "baseline photos decoded together";
    EXPECT_EQ(Bildspeicher::LiesVoraus(progressiv, Kartengroesse).size(), 12u);
    EXPECT_LT(nachDerRuhe() - vorher, Bleibt) << "progressive photos decoded together";
}

// A picture decoded smaller than its file, judged for a deal, is kept for its showing, also while
// other pictures are decoded: the card that turns it reads nothing. Only the last ones are kept; a
// picture decoded at its own size is not kept, for it is decoded again in a moment.
TEST(Bildspeicher, APictureDecodedSmallerThanItsFileIsKeptForItsShowingAndOnlyTheLastOnes)
{
    LeererBaum baum;
    const KurzesZeitRaster raster;
    const QByteArray gross = AlsJpeg(Fotomuster({210, 258}));
    QStringList pfade;
    for (int i = 1; i <= 150; ++i) {
        const QString name = QStringLiteral("PRI/Fotos/K%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        baum.schreibe(name, gross);
        pfade << baum.datei(name);
    }
    const QByteArray klein = AlsJpeg(Fotomuster({105, 129}));
    baum.schreibe(QStringLiteral("PRI/Fotos/Klein1.jpg"), klein);
    baum.schreibe(QStringLiteral("PRI/Fotos/Klein2.jpg"), klein);
    const QString klein1 = baum.datei(QStringLiteral("PRI/Fotos/Klein1.jpg"));
    const QString klein2 = baum.datei(QStringLiteral("PRI/Fotos/Klein2.jpg"));
    WarteBisNach(klein2);
    for (const QString& pfad : pfade)
        ASSERT_TRUE(Bildspeicher::Zeigbar(pfad, Kartengroesse));
    ASSERT_TRUE(Bildspeicher::Zeigbar(klein1, Kartengroesse));
    // Another picture decoded in between, as the table's own are.
    const QPixmap dazwischen = Bildspeicher::Bild(klein2, Kartengroesse);
    ASSERT_FALSE(dazwischen.isNull());
    const struct {
        const char* name;
        QString pfad;
        bool gelesen;
    } faelle[] = {
        {"the last large one judged", pfade.last(), false},
        {"the first large one judged", pfade.first(), true},
        {"a small one judged", klein1, true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Lesezaehler gelesen(fall.pfad);
        EXPECT_FALSE(Bildspeicher::Bild(fall.pfad, Kartengroesse).isNull());
        EXPECT_EQ(gelesen.bytes() > 0, fall.gelesen);
    }
}

// ---------------------------------------------------------------------------------------------
// JPEGs as the decoder reads them: in scans of a component each, with stray bytes before the frame,
// coded arithmetically

namespace {

// How a JPEG is written by the JPEG library itself: its components together in one scan (as
// cameras write them), each in a scan of its own one after the other, progressive, or coded
// arithmetically (in one scan, or progressive).
enum class Schreibart { Verschraenkt, JeKomponenteEinScan, Progressiv, Arithmetisch, ArithmetischProgressiv };

QByteArray JpegDerBibliothek(const QImage& bild, Schreibart art)
{
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr fehler{};
    info.err = jpeg_std_error(&fehler);
    jpeg_create_compress(&info);
    unsigned char* ausgabe = nullptr;
    unsigned long laenge = 0;
    jpeg_mem_dest(&info, &ausgabe, &laenge);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_scan_info scans[3]{};
    if (art == Schreibart::JeKomponenteEinScan) {
        for (int k = 0; k < 3; ++k) {
            scans[k].comps_in_scan = 1;
            scans[k].component_index[0] = k;
            scans[k].Se = 63;
        }
        info.scan_info = scans;
        info.num_scans = 3;
    }
    if (art == Schreibart::Progressiv || art == Schreibart::ArithmetischProgressiv)
        jpeg_simple_progression(&info);
    info.arith_code = art == Schreibart::Arithmetisch || art == Schreibart::ArithmetischProgressiv;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW zeile = const_cast<uchar*>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &zeile, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray bytes(reinterpret_cast<const char*>(ausgabe), static_cast<qsizetype>(laenge));
    std::free(ausgabe);
    return bytes;
}

// The JPEG with bytes put in front of its frame header.
QByteArray MitVorRahmen(const QByteArray& jpeg, const QByteArray& davor)
{
    const qsizetype rahmen = Rahmenstelle(jpeg);
    return jpeg.left(rahmen) + davor + jpeg.mid(rahmen);
}

// The JPEG with comments before its end marker, as large as segments may be, some 450 KB: data
// enough for a bit to each block of a picture of 12000 x 12000 pixels (3.4 million blocks).
QByteArray MitDatenFuerRiesig(const QByteArray& jpeg)
{
    QByteArray bemerkungen;
    for (int i = 0; i < 7; ++i)
        bemerkungen += QByteArray::fromHex("fffeffff") + QByteArray(0xFFFF - 2, 'x');
    return jpeg.chopped(2) + bemerkungen + jpeg.right(2);
}

}

// A JPEG's decoder holds the coefficients of the whole picture wherever the picture comes in several
// scans: progressive, or a baseline picture whose components come each in a scan of its own. The
// decoder passes over stray bytes and markers without a segment before the frame header, and some
// pictures are coded arithmetically. Each file, read ahead and judged in a batch on four threads,
// is judged as its decoder reads it: the batch holds no more than it may beside the files, and a
// file whose decoder would hold more than a decoded picture may take is refused, and the player
// learns why.
TEST(Bildspeicher, AJpegIsJudgedAsItsDecoderReadsIt)
{
    constexpr const char* ZuGross = "the picture is too large to be shown";
    constexpr const char* Abgebrochen = "the file is cut short (an unfinished copy)";
    const QImage foto = Fotomuster({2000, 1500});
    const QImage klein = Fotomuster({160, 120});
    // A small picture whose header claims 12000 x 12000 pixels, with data enough for them or not.
    const auto riesig = [&](Schreibart art) { return MitRahmengroesse(JpegDerBibliothek(klein, art), {12000, 12000}); };
    const QByteArray riesigProgressiv = MitDatenFuerRiesig(riesig(Schreibart::Progressiv));
    const QByteArray riesigWenigDaten = riesig(Schreibart::Verschraenkt);
    const struct {
        const char* name;
        QByteArray datei;
        const char* warum;  // why it is not shown; none where it is
    } faelle[] = {
        // Its decoder holds some 9 MB of coefficients: one at a time within the budget.
        {"a component to each scan", JpegDerBibliothek(foto, Schreibart::JeKomponenteEinScan), nullptr},
        {"a component to each scan, claiming 12000 x 12000", MitDatenFuerRiesig(riesig(Schreibart::JeKomponenteEinScan)),
         ZuGross},
        {"a component to each scan, claiming 12000 x 12000 on little data", riesig(Schreibart::JeKomponenteEinScan),
         Abgebrochen},
        {"progressive, a stray 00 before the frame, claiming 12000 x 12000",
         MitVorRahmen(riesigProgressiv, QByteArray(1, '\0')), ZuGross},
        {"progressive, FF D0 before the frame, claiming 12000 x 12000", MitVorRahmen(riesigProgressiv, "\xFF\xD0"),
         ZuGross},
        {"progressive, FF 01 before the frame, claiming 12000 x 12000", MitVorRahmen(riesigProgressiv, "\xFF\x01"),
         ZuGross},
        {"baseline, a stray 00 before the frame, claiming 12000 x 12000 on little data",
         MitVorRahmen(riesigWenigDaten, QByteArray(1, '\0')), Abgebrochen},
        {"baseline, FF D0 before the frame, claiming 12000 x 12000 on little data",
         MitVorRahmen(riesigWenigDaten, "\xFF\xD0"), Abgebrochen},
        {"baseline, FF 01 before the frame, claiming 12000 x 12000 on little data",
         MitVorRahmen(riesigWenigDaten, "\xFF\x01"), Abgebrochen},
        {"progressive, a stray 00 before the frame",
         MitVorRahmen(JpegDerBibliothek(foto, Schreibart::Progressiv), QByteArray(1, '\0')), nullptr},
        {"arithmetic", JpegDerBibliothek(foto, Schreibart::Arithmetisch), nullptr},
        // Arithmetic codes may spend less than a bit on a block: not judged cut short.
        {"arithmetic, progressive, claiming 12000 x 12000 on little data", riesig(Schreibart::ArithmetischProgressiv),
         ZuGross},
    };
    LeererBaum baum;
    const VierFaeden faeden;
    constexpr qint64 Hoechstens = 20 << 20;
    const qint64 vorher = Bildspeicher::SetzeHoechstbelegung(Hoechstens);
    // The decoder's plugin is loaded first: it stays.
    baum.schreibe(QStringLiteral("PRI/Vorab/K0001.jpg"), JpegDerBibliothek(klein, Schreibart::Verschraenkt));
    ASSERT_FALSE(Bildspeicher::Bild(baum.datei(QStringLiteral("PRI/Vorab/K0001.jpg")), Kartengroesse).isNull());
    for (size_t f = 0; f < std::size(faelle); ++f) {
        const auto& fall = faelle[f];
        // Each followed by a megabyte its decoder never looks at, so that four of them are bytes
        // enough for a batch's threads also where they are judged.
        const QByteArray datei = fall.datei + QByteArray(1 << 20, '\0');
        for (const char* wie : {"read ahead", "judged"}) {
            SCOPED_TRACE(std::string(fall.name) + ", " + wie);
            QStringList pfade;
            for (int i = 1; i <= 4; ++i) {
                const QString name = QStringLiteral("PRI/J%1%2/K%3.jpg")
                                         .arg(f)
                                         .arg(QLatin1String(wie).left(4))
                                         .arg(i, 4, 10, QLatin1Char('0'));
                baum.schreibe(name, datei);
                pfade << baum.datei(name);
            }
            malloc_trim(0);
            const Spitze spitze;
            if (QByteArray(wie) == "judged")
                EXPECT_EQ(Bildspeicher::Zeigbar(pfade, Kartengroesse), std::vector<bool>(4, !fall.warum));
            else
                EXPECT_EQ(Bildspeicher::LiesVoraus(pfade, Kartengroesse).size(), fall.warum ? 0u : 4u);
            if (!MitSanitizer) {
                EXPECT_LE(spitze.mehrKb(), (Hoechstens + 4 * datei.size()) >> 10);
            }
            if (fall.warum) {
                EXPECT_EQ(Bildspeicher::WarumNichtZeigbar(pfade.first()).in(QStringLiteral("E")).toStdString(),
                          fall.warum);
            }
        }
    }
    Bildspeicher::SetzeHoechstbelegung(vorher);
}
