#include "Fensterbild.h"
#include "LeererBaum.h"
#include "TestHilfe.h"
#include "Webzeuge.h"
#include "shared/BildLabel.h"
#include "shared/DialogFenster.h"
#include "shared/DickerRand.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Pruefnaht.h"
#include "shared/Routinen.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {
// A short, valid waveform file: 0.1 s of a square wave, 8 kHz mono 16 bit.
QByteArray kleineWelle()
{
    QByteArray pcm;
    for (int i = 0; i < 800; ++i) {
        const qint16 wert = (i % 20 < 10) ? 6000 : -6000;
        pcm.append(static_cast<char>(wert & 0xff));
        pcm.append(static_cast<char>((wert >> 8) & 0xff));
    }
    QByteArray datei;
    QDataStream s(&datei, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("RIFF", 4);
    s << quint32(36 + pcm.size());
    s.writeRawData("WAVEfmt ", 8);
    s << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2) << quint16(16);
    s.writeRawData("data", 4);
    s << quint32(pcm.size());
    s.writeRawData(pcm.constData(), pcm.size());
    return datei;
}
}

TEST(BildeNummernName, TheNumberOverwritesTheTailOfTheTemplate)
{
    struct Fall {
        const char* vorlage;
        int nummer;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {"K0000", 0, "K0000"},
        {"K0000", 12, "K0012"},
        {"K0000", 9999, "K9999"},
        {"J00", 5, "J05"},
        {"R0000", 7, "R0007"},
        {"J00", 100, "100"},
        {"K0000", -5, "K00-5"},
        {"C:\\Spiel\\KZKarten\\Tiere\\K0000", 3, "C:\\Spiel\\KZKarten\\Tiere\\K0003"},
        {"/tmp/a/R0000", 42, "/tmp/a/R0042"},
        // Longer than the template: the number alone, and the program goes on.
        {"J00", 1000, "1000"},
        {"", 4, "4"},
    };
    for (const Fall& f : faelle) {
        const QString vorlage = QLatin1String(f.vorlage);
        BildeNummernName(vorlage, f.nummer);
        EXPECT_EQ(H().Dateiname, QLatin1String(f.ergebnis)) << f.vorlage << " " << f.nummer;
        EXPECT_EQ(vorlage, QLatin1String(f.vorlage));
    }
}

TEST(SpieleTon, PlaysTheFileOfTheNameUnlessMuted)
{
    LeererBaum baum;
    baum.schreibe(QStringLiteral("KZData/Ton/Ding.wst"), kleineWelle());
    // A sound file larger than any the game reads: the sound module would read it whole.
    baum.schreibe(QStringLiteral("KZData/Ton/Riesig.wst"), kleineWelle());
    {
        QFile riesig(baum.datei(QStringLiteral("KZData/Ton/Riesig.wst")));
        ASSERT_TRUE(riesig.open(QIODevice::ReadWrite) && riesig.resize(SonstGrenze + 1));
    }
    struct Fall {
        int tonAus;
        const char* name;
        bool spielt;
    };
    const Fall faelle[] = {
        {0, "Ding", true}, {1, "Ding", true}, {0, "ding", true}, {-1, "Ding", false}, {0, "Gibtsnicht", false},
        {0, "", false}, {0, "Riesig", false},
    };
    for (const Fall& f : faelle) {
        H().TonAus = f.tonAus;
        SpieleTon(QLatin1String(f.name));
        if (f.spielt)
            EXPECT_TRUE(LetzteTonDatei().endsWith(QStringLiteral("KZData/Ton/Ding.wst"))) << f.name << " " << f.tonAus;
        else
            EXPECT_TRUE(LetzteTonDatei().isEmpty()) << f.name << " " << f.tonAus;
    }
    // A sound started while another plays replaces it; neither call waits nor fails.
    H().TonAus = 0;
    SpieleTon(QStringLiteral("Ding"));
    SpieleTon(QStringLiteral("Ding"));
    QApplication::processEvents();
}

namespace {
// Whether the sound module is among the libraries of this process.
bool TonModulGeladen()
{
    QFile karte(QStringLiteral("/proc/self/maps"));
    return karte.open(QIODevice::ReadOnly) && karte.readAll().contains("kazumbo_ton");
}

// How long the loading test waits for the module to come: this many looks, 50 ms apart.
constexpr int TonModulBlicke = 200;

}

TEST(SpieleTon, WithoutASoundServerTheSoundModuleIsNotLoaded)
{
    if (QFileInfo::exists(QStringLiteral("/run/pulse/native")) || QFileInfo::exists(QStringLiteral("/var/run/pulse/native")))
        GTEST_SKIP() << "this machine runs a system-wide sound server";
    LeererBaum baum;
    baum.schreibe(QStringLiteral("KZData/Ton/Ding.wst"), kleineWelle());
    const Umgebung server("PULSE_SERVER", std::nullopt), pfad("PULSE_RUNTIME_PATH", std::nullopt),
        laufzeit("XDG_RUNTIME_DIR", QFile::encodeName(baum.datei(QStringLiteral("KZData"))));
    VergissTonModul();
    SpieleTon(QStringLiteral("Ding"));
    EXPECT_TRUE(LetzteTonDatei().endsWith(QStringLiteral("KZData/Ton/Ding.wst")));
    EXPECT_FALSE(TonModulAngefordert());
    EXPECT_EQ(TonModulDatei(), QString());
}

TEST(SpieleTon, WithASoundServerTheModuleLoadsInTheBackgroundAndPlaysTheLastSoundAskedFor)
{
    LeererBaum baum;
    for (const char* ton : {"Ding", "Dong", "Applaus"})
        baum.schreibe(QStringLiteral("KZData/Ton/%1.wst").arg(QLatin1String(ton)), kleineWelle());
    // A server that does not answer: the module loads, and its channel is given the files.
    const Umgebung server("PULSE_SERVER", "unix:" + QFile::encodeName(baum.datei(QStringLiteral("keinServer"))));
    VergissTonModul();
    SpieleTon(QStringLiteral("Ding"));
    EXPECT_EQ(TonModulDatei(), QString()) << "the program does not wait for the module";
    SpieleTon(QStringLiteral("Dong"));
    for (int i = 0; i < TonModulBlicke && TonModulDatei().isEmpty(); ++i)
        QTest::qWait(50);
    EXPECT_TRUE(TonModulGeladen());
    EXPECT_TRUE(TonModulDatei().endsWith(QStringLiteral("KZData/Ton/Dong.wst"))) << TonModulDatei().toStdString();
    SpieleTon(QStringLiteral("Applaus"));
    EXPECT_TRUE(TonModulDatei().endsWith(QStringLiteral("KZData/Ton/Applaus.wst")));
    H().TonAus = -1;
    SpieleTon(QStringLiteral("Ding"));
    EXPECT_TRUE(TonModulDatei().endsWith(QStringLiteral("KZData/Ton/Applaus.wst"))) << "muted";
}

// The end without pictures waits until the module's loading thread has ended: a process must not
// end while one of its threads is inside the dynamic loader. The end is made in a process of its own.
TEST(SpieleTonDeathTest, TheEndOfTheProgramWaitsForTheModuleBeingLoaded)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static QTemporaryDir baum;
            H().TonPfad = baum.path() + QStringLiteral("/");
            QFile welle(baum.filePath(QStringLiteral("Ding.wst")));
            if (welle.open(QIODevice::WriteOnly))
                welle.write(kleineWelle());
            welle.close();
            qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(baum.filePath(QStringLiteral("keinServer"))));
            H().TonAus = 0;
            SpieleTon(QStringLiteral("Ding"));
            std::atexit([] {
                std::fputs(TonModulGeladen() && !TonModulLaedt() ? "loaded before the end\n" : "still loading\n", stderr);
            });
            Dienste().programmBeenden();
        },
        ::testing::ExitedWithCode(1), "loaded before the end");
}

TEST(SpieleTon, TheSoundEffectReadsAWaveFileWithTheWstExtension)
{
    LeererBaum baum;
    baum.schreibe(QStringLiteral("KZData/Ton/Applaus.wst"), kleineWelle());
    QSoundEffect effekt;
    QSignalSpy spion(&effekt, &QSoundEffect::statusChanged);
    effekt.setSource(QUrl::fromLocalFile(baum.datei(QStringLiteral("KZData/Ton/Applaus.wst"))));
    for (int i = 0; i < 50 && effekt.status() != QSoundEffect::Ready && effekt.status() != QSoundEffect::Error; ++i)
        spion.wait(100);
    EXPECT_EQ(effekt.status(), QSoundEffect::Ready);
}

// A step that fails is skipped, and a warning says where the step is and what failed.
TEST(Schritt, LogsWhatItSwallowsWithThePlaceOfTheStep)
{
    static QStringList warnungen;
    warnungen.clear();
    const QtMessageHandler alt = qInstallMessageHandler([](QtMsgType art, const QMessageLogContext&, const QString& text) {
        if (art == QtWarningMsg)
            warnungen << text;
    });
    bool weiter = false;
    const int zeile = __LINE__ + 1;
    Schritt([] { throw LaufzeitFehler(QStringLiteral("Datei fehlt: KZ_Max.ini")); });
    Schritt([&] { weiter = true; });
    qInstallMessageHandler(alt);
    EXPECT_TRUE(weiter);
    ASSERT_EQ(warnungen.size(), 1) << warnungen.join(u'\n').toStdString();
    const QString& w = warnungen[0];
    EXPECT_TRUE(w.contains(QStringLiteral("Datei fehlt: KZ_Max.ini"))) << w.toStdString();
    EXPECT_TRUE(w.contains(QStringLiteral("DiensteTest.cpp:%1").arg(zeile))) << w.toStdString();
    // The function that holds the step: a test's body is its TestBody.
    EXPECT_TRUE(w.contains(QStringLiteral("a step of TestBody"))) << w.toStdString();
}

TEST(ZentriereFenster, PlacesTheWindowByMode)
{
    QWidget fenster(nullptr, Qt::FramelessWindowHint);
    fenster.resize(400, 300);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    const QRect f = fenster.screen()->availableGeometry();
    struct Fall {
        int modus;
        QPoint ort;
    };
    const Fall faelle[] = {
        {0, {f.x(), f.y() + (f.height() - 300) / 2}},
        {1, {f.x() + f.width() - 400, f.y() + (f.height() - 300) / 2}},
        {2, {f.x() + (f.width() - 400) / 2, f.y()}},
        {3, {f.x() + (f.width() - 400) / 2, f.y() + f.height() - 300}},
        {4, {f.x() + (f.width() - 400) / 2, f.y() + (f.height() - 300) / 2}},
    };
    for (const Fall& fall : faelle) {
        fenster.move(13, 17);
        ZentriereFenster(&fenster, fall.modus);
        EXPECT_EQ(fenster.frameGeometry().topLeft(), fall.ort) << "mode " << fall.modus;
        EXPECT_EQ(fenster.size(), QSize(400, 300)) << "mode " << fall.modus;
    }
    for (int modus : {5, -1, 99}) {
        fenster.move(13, 17);
        ZentriereFenster(&fenster, modus);
        EXPECT_EQ(fenster.pos(), QPoint(13, 17)) << "mode " << modus;
    }
    ZentriereFenster(nullptr, 4);
}

// A window lies where it is placed (centred, for the most part) when it lies wholly inside the
// screen's available area, else it moves just inside; a window larger than the area keeps its top
// left corner on the screen. The main window is centred at its design size (937 x 818) and then
// made 881 x 544 in place: on a laptop's screen its top edge would lie above the screen's.
TEST(LageImSchirm, KeepsThePlaceWhereTheWindowFitsAndMovesItJustInsideWhereItDoesNot)
{
    const auto start = [](const QRect& flaeche) {
        return QRect(flaeche.x() + (flaeche.width() - 937) / 2, flaeche.y() + (flaeche.height() - 818) / 2, 937, 818);
    };
    struct Fall {
        const char* schirm;
        QRect flaeche;
        QRect rahmen;
        QPoint ort;
    };
    const Fall faelle[] = {
        {"1920 x 1080", {0, 0, 1920, 1080}, start({0, 0, 1920, 1080}), {491, 131}},
        {"1366 x 768", {0, 0, 1366, 768}, start({0, 0, 1366, 768}), {214, 0}},
        {"1366 x 768, a panel at the top", {0, 27, 1366, 741}, start({0, 27, 1366, 741}), {214, 27}},
        {"1366 x 768, a panel at the bottom", {0, 0, 1366, 720}, start({0, 0, 1366, 720}), {214, 0}},
        {"1280 x 720 (1920 x 1080 at 150 %)", {0, 0, 1280, 720}, start({0, 0, 1280, 720}), {171, 0}},
        {"1280 x 720, off at the bottom right", {0, 0, 1280, 720}, {600, 400, 881, 544}, {399, 176}},
        {"a second screen to the right", {1920, 0, 1366, 768}, {1800, 300, 400, 300}, {1920, 300}},
        {"smaller than the window", {0, 0, 800, 600}, start({0, 0, 800, 600}), {0, 0}},
        {"smaller than the window, with a panel", {48, 24, 800, 576}, {600, 500, 881, 640}, {48, 24}},
        {"narrower only", {0, 0, 800, 1080}, {-68, 900, 881, 544}, {0, 536}},
    };
    for (const Fall& f : faelle) {
        const QPoint ort = LageImSchirm(f.rahmen, f.flaeche);
        EXPECT_EQ(ort, f.ort) << f.schirm << ": " << ort.x() << ", " << ort.y();
    }
}

namespace {
// A red picture control at a place of the window.
BildLabel* RotesBild(QWidget* fenster, const QRect& ort)
{
    auto* bild = new BildLabel(fenster);
    QPixmap rot(ort.size());
    rot.fill(Qt::red);
    bild->setzeBild(rot);
    bild->setGeometry(ort);
    bild->show();
    return bild;
}
}

TEST(SetzeDickenRand, TheEdgeLiesAboveEveryControlOfTheWindow)
{
    DialogFenster dialog(nullptr, 3000, 2000);
    QWidget hauptfenster;
    hauptfenster.resize(300, 200);
    for (QWidget* fenster : std::initializer_list<QWidget*>{&dialog, &hauptfenster}) {
        SCOPED_TRACE(fenster->metaObject()->className());
        const int b = fenster->width(), h = fenster->height();
        // Pictures in the corners, as a header picture lies at the top left of many windows.
        BildLabel* obenLinks = RotesBild(fenster, QRect(0, 0, 40, 40));
        RotesBild(fenster, QRect(b - 40, h - 40, 40, 40));
        EXPECT_EQ(fenster->grab().toImage().pixelColor(0, 0), QColor(Qt::red));
        SetzeDickenRand(fenster);
        SetzeDickenRand(fenster);
        EXPECT_EQ(fenster->findChildren<DickerRand*>().size(), 1) << "one edge, however often it is set";
        QImage bild = fenster->grab().toImage();
        PruefeDickenRand(bild);
        EXPECT_EQ(bild.pixelColor(2, 2), QColor(Qt::red)) << "the edge is two lines wide, no more";
        EXPECT_EQ(bild.pixelColor(b - 3, h - 3), QColor(Qt::red));

        // A control made or raised later does not cover the edge either.
        RotesBild(fenster, QRect(0, h / 2 - 20, 40, 40));
        RotesBild(fenster, QRect(b / 2 - 20, 0, 40, 40));
        obenLinks->raise();
        PruefeDickenRand(fenster->grab().toImage());

        // The edge follows the window's size.
        fenster->setFixedSize(b + 60, h + 40);
        RotesBild(fenster, QRect(b + 20, h, 40, 40));
        PruefeDickenRand(fenster->grab().toImage());

        // Clicks go through the edge to the control below it.
        fenster->show();
        EXPECT_EQ(fenster->childAt(1, 1), obenLinks);
        QSignalSpy klick(obenLinks, &BildLabel::Click);
        // (QTest takes the point 0, 0 for the window's centre.)
        QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {}, QPoint(1, 1));
        EXPECT_EQ(klick.count(), 1);
        fenster->hide();
    }
}

TEST(OeffneWebseite, LocalAddressesAreFilesOfTheTreeAndThePointerIsRestored)
{
    LeererBaum baum;
    baum.schreibe(QStringLiteral("KZData/Web/Index.html"), "<html></html>");
    struct Fall {
        const char* adresse;
        QUrl erwartet;
    };
    const Fall faelle[] = {
        {"KZData/Web/index.html", QUrl::fromLocalFile(baum.datei(QStringLiteral("KZData/Web/Index.html")))},
        {"KZData\\Web\\index.html", QUrl::fromLocalFile(baum.datei(QStringLiteral("KZData/Web/Index.html")))},
        {"KZData/Web/fehlt.html", QUrl::fromLocalFile(baum.datei(QStringLiteral("KZData/Web/fehlt.html")))},
        {"https://example.org/kazumbo", QUrl(QStringLiteral("https://example.org/kazumbo"))},
        {"mailto:a@example.org", QUrl(QStringLiteral("mailto:a@example.org"))},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(WebAdresseAufloesen(QLatin1String(f.adresse)), f.erwartet) << f.adresse;

    Mauszeiger(0);
    Webzeuge browser;
    OeffneWebseite(QStringLiteral("KZData/Web/index.html"));
    EXPECT_EQ(browser.adressen, QList<QUrl>{faelle[0].erwartet});
    EXPECT_EQ(AktuellerMauszeiger(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(EntladeAlleFenster, ClosesEveryWindowAlsoAModalOne)
{
    QWidget haupt;
    haupt.show();
    DialogFenster nebenbei(nullptr, 1500, 1500);
    nebenbei.show();
    DialogFenster modal(nullptr, 1500, 1500);
    bool warSichtbar = false;
    BeantworteModal([&](QWidget*) {
        warSichtbar = haupt.isVisible() && nebenbei.isVisible();
        EntladeAlleFenster();
    });
    modal.zeige();  // returns only because every window was unloaded
    EXPECT_TRUE(warSichtbar);
    EXPECT_FALSE(haupt.isVisible());
    EXPECT_FALSE(nebenbei.isVisible());
    EXPECT_FALSE(modal.isVisible());
}

TEST(Ordner, StartFolderAndTheFoldersBuiltFromIt)
{
    const QString alt = QDir::currentPath();
    QDir::setCurrent(QStringLiteral("/"));
    ErmittleOrdner();
    EXPECT_EQ(H().StartOrdner, QStringLiteral("/"));
    SetzePfade(H().StartOrdner);
    EXPECT_EQ(H().BasisPfad, QStringLiteral("/"));

    LeererBaum baum;
    ErmittleOrdner();
    EXPECT_EQ(QDir(H().StartOrdner).canonicalPath(), QDir(baum.basis()).canonicalPath());
    EXPECT_FALSE(H().StartOrdner.endsWith(u'/'));
    SetzePfade(H().StartOrdner);
    EXPECT_EQ(H().BasisPfad, H().StartOrdner + u'/');
    EXPECT_EQ(H().DatenPfad, H().BasisPfad + QStringLiteral("KZData\\"));
    EXPECT_EQ(H().GraPfad, H().BasisPfad + QStringLiteral("KZData\\Gra\\"));
    EXPECT_EQ(H().TonPfad, H().BasisPfad + QStringLiteral("KZData\\Ton\\"));
    EXPECT_EQ(H().RueckenPfadR2, H().BasisPfad + QStringLiteral("KZData\\XRr2\\"));
    EXPECT_EQ(H().RueckenPfad, H().RueckenPfadN);
    QDir::setCurrent(alt);
}
