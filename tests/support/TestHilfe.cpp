/*
 * Test helpers for a data tree of each test's own, modal windows, the environment and test
 * pictures. Datenbaum links or copies the generated tree into a folder, points the current
 * directory and the shared state H() at it, and on destruction reports shared files whose
 * modification time is not older than the moment the tree was made. BeantworteModal and Wache poll
 * QApplication::activeModalWidget() every 20 ms from timers, so they act only while the event loop
 * runs. The RAII classes put back the services, environment variable or time raster they replaced.
 * The picture helpers build a synthetic photo, encode it as JPEG, add an EXIF orientation and
 * measure how far pictures differ.
 */
#include "TestHilfe.h"

#include "game/A1_Main.h"
#include "info/JaNeinFrage.h"
#include "pictures/BilderWahl1.h"
#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/basis/Pfade.h"
#include "shared/Haupt.h"
#include "shared/Pruefnaht.h"
#include "shared/Routinen.h"

#include <QApplication>
#include <QBuffer>
#include <QImageWriter>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QStringEncoder>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <filesystem>
#include <sys/stat.h>
#include <ctime>
#include <gtest/gtest.h>
#include <thread>

namespace {
namespace fs = std::filesystem;

// Goes through QFile's file-name encoding so that std::filesystem sees the same bytes that QFile
// and QDir use.
fs::path Pfad(const QString& pfad)
{
    return fs::path(QFile::encodeName(pfad).toStdString());
}

// Folders whose files the program writes: their files are copied, never shared.
bool SchreibOrdner(const fs::path& relativ)
{
    // `relativ` is the folder holding the file: empty for the base folder. A file in a folder
    // below KZData has a longer `relativ`, so it is linked, not copied.
    return relativ.empty() || relativ == fs::path("KZData");
}

// Makes `nach` a tree like `von`: folders made anew, the files of the folders the program writes
// copied, every other file linked. Returns false when the file system cannot link.
bool LegeBaumAn(const fs::path& von, const fs::path& nach, const fs::path& relativ = {})
{
    // The calls here without an error_code throw on failure; only the linking reports failure
    // through the return value.
    fs::create_directories(nach / relativ);
    for (const fs::directory_entry& e : fs::directory_iterator(von / relativ)) {
        const fs::path teil = relativ / e.path().filename();
        if (e.is_directory()) {
            // A failed link anywhere below stops the whole walk, and the constructor then falls
            // back to a plain copy.
            if (!LegeBaumAn(von, nach, teil))
                return false;
        } else if (SchreibOrdner(relativ)) {
            // A copy has a link count of 1, so the check on destruction never reports it.
            fs::copy_file(e.path(), nach / teil);
        } else {
            std::error_code fehler;
            // The error_code overload turns a file system without hard links into a false result
            // instead of an exception.
            fs::create_hard_link(e.path(), nach / teil, fehler);
            if (fehler)
                return false;
        }
    }
    return true;
}

qint64 Ns(const struct stat& s)
{
    // Uses the modification time only. At 2 s and 5 ns this gives 2000000005, the same unit as
    // JetztNs.
    return static_cast<qint64>(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec;
}

// Shared files of the tree whose contents changed since `seitNs`.
QStringList GeaenderteGeteilteDateien(const fs::path& wurzel, qint64 seitNs)
{
    QStringList geaendert;
    std::error_code fehler;
    // An error while walking the tree ends the walk quietly, with the findings made so far.
    for (fs::recursive_directory_iterator it(wurzel, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        struct stat s {};
        // lstat does not follow symbolic links. A link count below 2 means the file no longer
        // shares its contents, for example one replaced by schreibe or a copy, so it cannot have
        // changed the generated tree.
        if (::lstat(it->path().c_str(), &s) != 0 || !S_ISREG(s.st_mode) || s.st_nlink < 2)
            continue;
        // The comparison is >= because the coarse clock can stamp a change made in the same tick
        // as the tree was created with exactly that time.
        if (Ns(s) >= seitNs)
            geaendert << QFile::decodeName(fs::relative(it->path(), wurzel).c_str());
    }
    return geaendert;
}

// The coarse clock that the kernel stamps file times with: a file changed later is never older.
qint64 JetztNs()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME_COARSE, &t);
    return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
}
}

Datenbaum::Datenbaum()
    : Datenbaum(QStringLiteral(KAZUMBO_DATA_DIR))
{
}

Datenbaum::Datenbaum(const QString& quelle)
    : Datenbaum(quelle, QString())
{
}

Datenbaum::Datenbaum(const FesterOrt& ort)
    : Datenbaum(QStringLiteral(KAZUMBO_DATA_DIR), QDir::tempPath() + u'/' + ort.name)
{
}

Datenbaum::Datenbaum(const QString& quelle, const QString& ort)
    : m_alterOrdner(QDir::currentPath())
{
    if (!ort.isEmpty()) {
        // The lock sits beside the folder, at `ort` plus ".lock", so clearing the folder does not
        // remove it.
        m_sperre = std::make_unique<QLockFile>(ort + QStringLiteral(".lock"));
        // Held however long the test takes: only the lock of a process that is gone is stale.
        m_sperre->setStaleLockTime(0);
        // Waits up to 240000 ms (four minutes) for another holder. A leftover folder is removed
        // before a new one is made.
        if (m_sperre->tryLock(240000) && (!QFileInfo::exists(ort) || QDir(ort).removeRecursively()) &&
            QDir().mkpath(ort)) {
            m_pfad = ort;
        } else {
            ADD_FAILURE() << "the tree at " << ort.toStdString() << " cannot be made; the test takes another place";
            // Releasing the lock leaves m_sperre null, so the destructor will not remove a folder
            // this tree does not own.
            m_sperre.reset();
        }
    }
    if (m_pfad.isEmpty()) {
        m_ordner = std::make_unique<QTemporaryDir>();
        m_pfad = m_ordner->path();
    }
    // Taken before linking: a hard link does not change the linked file's modification time, so
    // only later writes count.
    m_angelegtNs = JetztNs();
    const fs::path von = Pfad(quelle), nach = Pfad(m_pfad);
    if (!LegeBaumAn(von, nach)) {
        // A linking failure can leave a partly built tree, which is emptied before the recursive
        // copy.
        for (const fs::directory_entry& e : fs::directory_iterator(nach))
            fs::remove_all(e.path());
        fs::copy(von, nach, fs::copy_options::recursive);
    }
    // The shared state is reset before its paths are set, so nothing of an earlier test's H()
    // survives.
    QDir::setCurrent(m_pfad);
    H() = Haupt{};
    H().StartOrdner = m_pfad;
    SetzePfade(basis());
    H().BildEndung = QStringLiteral(".jpg");
    H().RueckenVorlage = QStringLiteral("R0000");
}

Datenbaum::~Datenbaum()
{
    // The directory is restored first, so that a tree removed below it never stays the current
    // directory.
    QDir::setCurrent(m_alterOrdner);
    const QStringList geaendert = GeaenderteGeteilteDateien(Pfad(m_pfad), m_angelegtNs);
    if (!geaendert.isEmpty())
        ADD_FAILURE() << "files shared with the generated data tree were changed in place (write them with "
                         "Datenbaum::schreibe): "
                      << geaendert.join(QStringLiteral(", ")).toStdString();
    // A tree in a temporary folder is removed by the QTemporaryDir's destructor instead.
    if (m_sperre)
        QDir(m_pfad).removeRecursively();
}

QString Datenbaum::basis() const
{
    return m_pfad + QStringLiteral("/");
}

QString Datenbaum::datei(const QString& relativ) const
{
    return basis() + relativ;
}

void Datenbaum::schreibe(const QString& relativ, const QByteArray& inhalt) const
{
    const QString pfad = datei(relativ);
    QDir().mkpath(QFileInfo(pfad).path());
    // A new file: one shared with the generated tree is replaced, not written through.
    QFile::remove(pfad);
    QFile f(pfad);
    // ASSERT_TRUE returns from this function on failure, so nothing is written then.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pfad.toStdString();
    f.write(inhalt);
}

void BeantworteModal(std::function<void(QWidget*)> aktion, int zeitMs, QWidget* ausser)
{
    // Both timers are children of qApp and delete themselves, so they outlive this call and the
    // caller's stack frame.
    auto* sucher = new QTimer(qApp);
    auto* wachhund = new QTimer(qApp);
    wachhund->setSingleShot(true);
    // Once `ausser` is gone, a new window may be built at its address: that one counts.
    const QPointer<QWidget> ausserZeiger(ausser);
    // The lambda captures pointers and the function by value, since it runs long after this
    // function has returned.
    QObject::connect(sucher, &QTimer::timeout, qApp, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == ausserZeiger.data() || !modal->isVisible())
            return;
        // Both timers are stopped before aktion runs, so the action runs only once even if it
        // spins the event loop or opens another modal window.
        sucher->stop();
        wachhund->stop();
        sucher->deleteLater();
        wachhund->deleteLater();
        aktion(modal);
    });
    QObject::connect(wachhund, &QTimer::timeout, qApp, [=] {
        sucher->stop();
        sucher->deleteLater();
        wachhund->deleteLater();
        ADD_FAILURE() << "no modal window appeared in time";
        // Hides modal windows one after another. The loop stops when hiding does not change the
        // active modal window, so it cannot spin forever.
        while (QWidget* modal = QApplication::activeModalWidget()) {
            modal->hide();
            QApplication::processEvents();
            if (QApplication::activeModalWidget() == modal)
                break;
        }
    });
    sucher->start(20);
    wachhund->start(zeitMs);
}

Wache::Wache(std::function<bool(QWidget*)> erwartet)
    : m_erwartet(std::move(erwartet))
{
    // The timer is a member and stops with the object, so the lambda never runs with a dangling
    // this.
    QObject::connect(&m_uhr, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || m_erwartet(modal))
            return;
        ADD_FAILURE() << "unexpected window " << modal->metaObject()->className();
        // Hiding the window ends its modal loop instead of leaving the test waiting on it.
        modal->hide();
    });
    m_uhr.start(20);
}

void BewegeMaus(QWidget* w, QPoint wo)
{
    QMouseEvent ereignis(QEvent::MouseMove, QPointF(wo), QPointF(w->mapToGlobal(wo)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
    QApplication::sendEvent(w, &ereignis);
}

void BewegeMaus(QWidget* w)
{
    BewegeMaus(w, w->rect().center());
}

void Doppelklick(QWidget* w, QPoint stelle)
{
    ASSERT_TRUE(w->isVisible());
    // (-1, -1) is the default meaning "the centre", so that exact point cannot be clicked.
    if (stelle == QPoint(-1, -1))
        stelle = w->rect().center();
    QWidget* fenster = w->window();
    // Sent through the window handle in window coordinates, so that Qt itself builds the press,
    // release and double-click sequence.
    QTest::mouseDClick(fenster->windowHandle(), Qt::LeftButton, {}, w->mapTo(fenster, stelle));
}

QByteArray Cp1252Zeilen(const QStringList& zeilen)
{
    QStringEncoder koder("Windows-1252");
    QByteArray ergebnis;
    for (const QString& z : zeilen) {
        // Every line gets CR LF, the last one too. Three lines give three CR LF pairs.
        ergebnis += koder(z);
        ergebnis += "\r\n";
    }
    return ergebnis;
}

QByteArray DateiInhalt(const QString& pfad)
{
    QFile f(pfad);
    // The marker has the file's name in it, so two different unreadable files also differ from
    // each other.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : "<unreadable " + QFile::encodeName(pfad) + '>';
}

void LegeDatei(const QString& pfad, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pfad.toStdString();
    // A short write fails the test, for example on a full disk.
    ASSERT_EQ(f.write(bytes), bytes.size()) << pfad.toStdString();
}

int GroesstePaarzahl()
{
    int paare = 0;
    // Gives 0 when AnzahlKartenVorgaben is 0.
    for (int code = 0; code < AnzahlKartenVorgaben; ++code)
        paare = qMax(paare, Vorgabe(code).Paarzahl);
    return paare;
}

GefangeneDienste::GefangeneDienste() : m_alt(Dienste())
{
    // The lambdas hold this, which is why copying is deleted and the destructor puts m_alt back.
    Dienste().meldung = [this](const QString& text) { meldungen << text; };
    Dienste().zeigeInfoSeite = [this](int nummer) { infoSeiten << nummer; };
    Dienste().programmBeenden = [this] { ++beendet; };
}

GefangeneDienste::~GefangeneDienste()
{
    Dienste() = m_alt;
}

Umgebung::Umgebung(const char* name, const std::optional<QByteArray>& wert)
    : m_name(name), m_alt(qgetenv(name)), m_gesetzt(qEnvironmentVariableIsSet(name))
{
    setze(wert);
}

Umgebung::~Umgebung()
{
    // A variable that was set, even to an empty value, gets its old value back. One that was not
    // set is unset again.
    setze(m_gesetzt ? std::optional(m_alt) : std::nullopt);
}

void Umgebung::setze(const std::optional<QByteArray>& wert) const
{
    if (wert)
        qputenv(m_name, *wert);
    else
        qunsetenv(m_name);
}

// SetzeZeitRaster returns the raster it replaces, which the destructor restores.
KurzesZeitRaster::KurzesZeitRaster()
    : m_alt(Bildspeicher::SetzeZeitRaster(std::chrono::nanoseconds(0)))
{
}

KurzesZeitRaster::~KurzesZeitRaster()
{
    Bildspeicher::SetzeZeitRaster(m_alt);
}

void WarteBisNach(const QString& pfad)
{
    struct stat s {};
    // ASSERT_EQ returns from the function if the file cannot be read.
    ASSERT_EQ(::stat(QFile::encodeName(pfad).constData(), &s), 0);
    const auto ns = [](const timespec& t) { return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec; };
    timespec jetzt{};
    for (int i = 0; i < 1000; ++i) {
        clock_gettime(CLOCK_REALTIME_COARSE, &jetzt);
        // Compares with the status-change time st_ctim, not the modification time, and needs the
        // clock strictly past it. It tries at most 1000 times, about a second of 1 ms sleeps.
        if (ns(jetzt) > ns(s.st_ctim))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    FAIL() << "the clock does not pass the file's change";
}

void GibSpielAufFuerBilderwahl(A1_Main& fenster)
{
    // Registered before the click, because the click can open the question modally and block until
    // it is answered.
    BeantworteModal([](QWidget* w) {
        auto* frage = qobject_cast<JaNeinFrage*>(w);
        ASSERT_NE(frage, nullptr) << "the question whether to give up the game";
        // Passing `w` as `ausser` keeps the still-open question from being taken for the
        // picture-group window. This answer is set up before Yes is clicked for the same reason as
        // above.
        BeantworteModal(
            [](QWidget* v) {
                auto* wahl = qobject_cast<BilderWahl1*>(v);
                ASSERT_NE(wahl, nullptr) << "the picture-group window";
                QTest::mouseClick(wahl->Verlassen, Qt::LeftButton);
            },
            10000, w);
        QTest::mouseClick(frage->ja1, Qt::LeftButton);
    });
    QTest::mouseClick(fenster.BilderGruppenTaste, Qt::LeftButton);
}

QImage Fotomuster(QSize groesse, int nummer)
{
    QImage bild(groesse, QImage::Format_RGB32);
    const double w = groesse.width(), h = groesse.height();
    for (int y = 0; y < groesse.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < groesse.width(); ++x) {
            // Red, green and blue stay within 40..250, 30..250 and 80..250. At the top-left pixel
            // (u = v = 0, streifen 0.5) red is 40 + 0 + 20 = 60, so no channel ever needs
            // clamping.
            const double u = x / w, v = y / h;
            // Stripes some 1/25 of the picture apart and rings around its middle: still seen on a
            // card, gone from a picture decoded at a fraction of the card's size.
            const double streifen = std::sin(u * 25 * 2 * M_PI + v * 12) * 0.5 + 0.5;
            const double ring = std::sin(std::hypot(u - 0.5, v - 0.45) * 150) * 0.5 + 0.5;
            zeile[x] = qRgb(static_cast<int>(40 + 170 * u + 40 * streifen), static_cast<int>(30 + 150 * v + 70 * ring),
                            static_cast<int>(200 - 120 * u * v + 50 * streifen * ring));
        }
    }
    // The patch covers the top-left third of the width and quarter of the height. The hue is
    // nummer·29 mod 360: 1 gives 29, 2 gives 58. Because 29 and 360 share no factor, hues repeat
    // only every 360 numbers.
    if (nummer > 0)
        QPainter(&bild).fillRect(QRect(0, 0, groesse.width() / 3, groesse.height() / 4),
                                 QColor::fromHsv(nummer * 29 % 360, 200, 200));
    return bild;
}

QByteArray AlsJpeg(const QImage& bild)
{
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    // EXPECT_TRUE lets the test go on with whatever bytes were written.
    EXPECT_TRUE(bild.save(&puffer, "JPEG", 92));
    return bytes;
}

QByteArray AlsProgressivesJpeg(const QImage& bild)
{
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, "jpeg");
    schreiber.setQuality(92);
    schreiber.setProgressiveScanWrite(true);
    EXPECT_TRUE(schreiber.write(bild));
    return bytes;
}

QByteArray MitAusrichtung(const QByteArray& jpeg, int ausrichtung)
{
    // An APP1 segment of EXIF data: a TIFF header (big-endian) and one directory of one entry, the
    // orientation (tag 0x0112, one SHORT), put right after the start marker.
    QByteArray exif = QByteArray::fromHex("ffe10022") + QByteArray("Exif\0\0", 6) +
                      QByteArray::fromHex("4d4d002a00000008" "0001" "011200030000000100000000" "00000000");
    // After the marker and length, "Exif", the TIFF header, the count and the entry's tag, type and
    // count: the low byte of its value.
    exif[4 + 6 + 8 + 2 + 8 + 1] = static_cast<char>(ausrichtung);
    // The segment goes right after the first two bytes, so `jpeg` must start with the JPEG start
    // marker.
    return jpeg.left(2) + exif + jpeg.mid(2);
}

double MittlereAbweichung(const QImage& a, const QImage& b)
{
    // A size mismatch or a null picture gives the maximum, 255, so it fails any threshold a test
    // sets.
    if (a.size() != b.size() || a.isNull())
        return 255;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double summe = 0;
    for (int r = 0; r < x.height(); ++r) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(r));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c)
            summe += std::abs(qRed(p[c]) - qRed(q[c])) + std::abs(qGreen(p[c]) - qGreen(q[c])) +
                     std::abs(qBlue(p[c]) - qBlue(q[c]));
    }
    // Divides by three channels per pixel. One channel 30 off in a single pixel of a 10×10 picture
    // gives 30 / 300 = 0.1.
    return summe / (3.0 * x.width() * x.height());
}

QSize Geraetepixel(const QWidget* w, QSize groesse)
{
    const qreal dichte = w->devicePixelRatioF();
    // A run at another DPI makes sure it is in force.
    if (const QByteArray erwartet = qgetenv("KAZUMBO_TEST_DICHTE"); !erwartet.isEmpty()) {
        EXPECT_EQ(dichte, erwartet.toDouble());
    }
    // Rounds up: a width of 101 at a ratio of 1.5 is 151.5, which becomes 152.
    return {static_cast<int>(std::ceil(groesse.width() * dichte)), static_cast<int>(std::ceil(groesse.height() * dichte))};
}

double AbweichungVomGanzenBild(BildLabel* b)
{
    const QImage gezeigt = b->grab().toImage();
    // The file's picture is scaled to the grabbed size, which is in device pixels, without keeping
    // its aspect ratio.
    const QImage ganz = QImage(Pfade::finde(b->bildDatei()))
                            .scaled(gezeigt.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Without the line a card's border draws around it.
    const int rand = b->einfacherRahmen() ? static_cast<int>(std::ceil(b->devicePixelRatioF())) : 0;
    const QRect innen = gezeigt.rect().adjusted(rand, rand, -rand, -rand);
    return MittlereAbweichung(gezeigt.copy(innen), ganz.copy(innen));
}
