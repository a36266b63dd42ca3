/*
 * Checks the picture controls and the dialog base class against pictures written into a
 * LeererBaum, whose KZData/Gra files the code finds through H().GraPfad. BildLabel loads pictures
 * and icon pointers with the file name's case ignored. It reads a design picture only when it is
 * first needed, shows the parent through transparent parts, and reports mouse presses as down, up,
 * click and dblclick signals. BildTaste adds pressed and normal pictures and swaps hand pointers
 * during a press. DialogFenster sizes itself from twips, runs modally through zeige, and sends
 * Escape and outside closes to fluchtAktion. It also picks a header picture by a language letter.
 */
#include "LeererBaum.h"
#include "TestHilfe.h"
#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/DialogFenster.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {
// The empty schreibe call comes first so the path exists in the tree before QImage::save writes
// the real picture. A failed save makes only this helper return early, through ASSERT_TRUE.
void schreibeBild(const LeererBaum& baum, const QString& relativ, QSize groesse, const char* format, QColor farbe)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(farbe);
    baum.schreibe(relativ, QByteArray());
    ASSERT_TRUE(bild.save(baum.datei(relativ), format)) << relativ.toStdString();
}

// Counts the Escape and outside-close calls. 4500 by 3000 twips gives the 300 by 200 pixels
// checked below.
class ProbeDialog : public DialogFenster {
public:
    ProbeDialog() : DialogFenster(nullptr, 4500, 3000) {}
    int flucht = 0;
    bool schliesseBeiFlucht = false;

protected:
    // Closes only when asked to, so a test can see that fluchtAktion alone does not hide the
    // window.
    void fluchtAktion() override
    {
        ++flucht;
        if (schliesseBeiFlucht)
            entlade();
    }
};
}

TEST(BildLabel, LoadsPicturesCaseBlindAndStaysEmptyOnAMissingOrBadFile)
{
    LeererBaum baum;
    schreibeBild(baum, QStringLiteral("KZData/Gra/Rot.JPG"), {60, 40}, "JPG", Qt::red);
    baum.schreibe(QStringLiteral("KZData/Gra/kaputt.jpg"), "kein Bild");
    BildLabel bild;
    bild.resize(30, 30);
    // The file on disk is Rot.JPG; asking for rot.jpg must still find it.
    EXPECT_TRUE(bild.ladeBild(H().GraPfad + QStringLiteral("rot.jpg")));
    EXPECT_EQ(bild.bild().size(), QSize(30, 30));  // decoded at the size it is stretched to
    EXPECT_EQ(bild.size(), QSize(30, 30));
    bild.setzeStrecken(false);
    EXPECT_EQ(bild.size(), QSize(60, 40));  // takes the picture's size, read again at it
    EXPECT_EQ(bild.bild().size(), QSize(60, 40));

    // A failed load also drops the picture and file name from the successful load before it.
    for (const char* datei : {"fehlt.jpg", "kaputt.jpg"}) {
        EXPECT_FALSE(bild.ladeBild(H().GraPfad + QLatin1String(datei))) << datei;
        EXPECT_TRUE(bild.bild().isNull()) << datei;
        EXPECT_TRUE(bild.bildDatei().isEmpty()) << datei;
    }
}

// A design picture is read when the control is painted or asked for it, once; a missing one
// leaves what the control showed.
TEST(BildLabel, ADesignPictureIsReadWhenFirstNeeded)
{
    QPixmap blau(20, 10);
    blau.fill(Qt::blue);
    int gelesen = 0;
    // Each call gives a reader that counts its calls and returns its own copy of the pixmap, so
    // the final count tells how many readers actually ran.
    auto design = [&](const QPixmap& bild) {
        return [&gelesen, bild] {
            ++gelesen;
            return bild;
        };
    };

    BildLabel gemalt;
    gemalt.resize(30, 30);
    gemalt.setzeDesignBild(design(blau));
    EXPECT_EQ(gelesen, 0);
    const QImage aufnahme = gemalt.grab().toImage();
    EXPECT_EQ(gelesen, 1);
    EXPECT_EQ(aufnahme.pixelColor(15, 15), QColor(Qt::blue)) << "painted stretched";
    EXPECT_EQ(gemalt.bild().size(), QSize(20, 10));
    EXPECT_EQ(gelesen, 1);

    BildLabel gefragt;
    gefragt.setzeDesignBild(design(blau));
    EXPECT_EQ(gefragt.bild().size(), QSize(20, 10));
    // The empty reader runs on bild() and returns a null pixmap, and the 20 by 10 picture stays.
    gefragt.setzeDesignBild(design(QPixmap()));
    EXPECT_EQ(gefragt.bild().size(), QSize(20, 10)) << "a missing design picture changes nothing";
    gefragt.setzeDesignBild(design(blau));
    QPixmap rot(5, 5);
    rot.fill(Qt::red);
    gefragt.setzeBild(rot);
    EXPECT_EQ(gefragt.bild().size(), QSize(5, 5)) << "a picture set afterwards wins";

    BildLabel eigeneGroesse;
    eigeneGroesse.setzeStrecken(false);
    eigeneGroesse.setzeDesignBild(design(blau));
    EXPECT_EQ(eigeneGroesse.size(), QSize(20, 10)) << "a control of the picture's size takes it at once";
    // Traced: gemalt reads once (1), the first gefragt reader (2), the empty reader (3), then
    // eigeneGroesse (4). The third gefragt reader was replaced by setzeBild before anything asked
    // for it.
    EXPECT_EQ(gelesen, 4) << "the design picture replaced before it was needed was never read";
}

// What lies behind a picture control shows through the transparent parts of its picture, also
// where an opaque picture was painted before; an opaque picture covers all of the control.
TEST(BildLabel, ATransparentPictureShowsWhatLiesBehind)
{
    QWidget hinten;
    hinten.resize(40, 20);
    QPalette farben = hinten.palette();
    farben.setColor(QPalette::Window, Qt::red);
    hinten.setPalette(farben);
    hinten.setAutoFillBackground(true);
    BildLabel bild(&hinten);
    bild.setGeometry(0, 0, 40, 20);
    bild.setzeDeckend(true);
    // Pending paint events run first; grabbing from the screen shows the label composed over its
    // red parent, not the label alone.
    auto aufDemSchirm = [&] {
        QApplication::processEvents();
        return hinten.screen()->grabWindow(hinten.winId()).toImage();
    };

    QPixmap gruen(10, 10);
    gruen.fill(Qt::green);
    bild.setzeBild(gruen);
    hinten.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hinten));
    // The 10 by 10 green picture is stretched to 40 by 20, so a point near the right edge is green
    // too.
    EXPECT_EQ(aufDemSchirm().pixelColor(35, 10), QColor(Qt::green)) << "stretched over all of it";

    // The left 20 columns are opaque blue and the right half stays fully transparent.
    QPixmap halb(40, 20);
    halb.fill(Qt::transparent);
    {
        QPainter maler(&halb);
        maler.fillRect(0, 0, 20, 20, Qt::blue);
    }
    bild.setzeBild(halb);
    QImage schirm = aufDemSchirm();
    EXPECT_EQ(schirm.pixelColor(5, 10), QColor(Qt::blue));
    EXPECT_EQ(schirm.pixelColor(35, 10), QColor(Qt::red)) << "seen through the transparent half";

    // Green is shown again first, so the next check proves that leere also clears a picture that
    // covered everything.
    bild.setzeBild(gruen);
    aufDemSchirm();
    bild.leere();
    EXPECT_EQ(aufDemSchirm().pixelColor(35, 10), QColor(Qt::red)) << "an empty control shows what lies behind";
}

TEST(BildLabel, CursorFromAnIconFileOrUnchanged)
{
    LeererBaum baum;
    schreibeBild(baum, QStringLiteral("KZData/Gra/Hand.ico"), {32, 32}, "ICO", Qt::yellow);
    BildLabel bild;
    bild.setCursor(Qt::CrossCursor);
    // A missing file returns false and keeps the cross pointer set before.
    EXPECT_FALSE(bild.ladeCursor(H().GraPfad + QStringLiteral("fehlt.ico")));
    EXPECT_EQ(bild.cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(bild.ladeCursor(H().GraPfad + QStringLiteral("HAND.ico")));
    EXPECT_EQ(bild.cursor().shape(), Qt::BitmapCursor);
    // The stored name is the one asked for, HAND.ico, not the Hand.ico that is on disk.
    EXPECT_EQ(bild.cursorDatei(), H().GraPfad + QStringLiteral("HAND.ico"));
}

TEST(BildLabel, MouseEvents)
{
    BildLabel bild;
    bild.resize(50, 50);
    bild.show();
    QSignalSpy klick(&bild, &BildLabel::Click), runter(&bild, &BildLabel::MouseDown),
        hoch(&bild, &BildLabel::MouseUp), bewegt(&bild, &BildLabel::MouseMove);

    QTest::mouseClick(&bild, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(klick.count(), 1);
    EXPECT_EQ(runter.count(), 1);
    EXPECT_EQ(hoch.count(), 1);
    EXPECT_EQ(runter.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);

    // Released outside the control: no click.
    QTest::mousePress(&bild, Qt::LeftButton, {}, QPoint(10, 10));
    // Released at 80,80, outside the 50 by 50 control: an up without a click.
    QTest::mouseRelease(&bild, Qt::LeftButton, {}, QPoint(80, 80));
    EXPECT_EQ(klick.count(), 1);
    EXPECT_EQ(hoch.count(), 2);

    // The right button presses and releases but does not click.
    QTest::mouseClick(&bild, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(klick.count(), 1);
    // Three presses so far: the left click, the separate press and the right click.
    EXPECT_EQ(runter.count(), 3);

    QTest::mouseMove(&bild, QPoint(20, 20));
    QTest::mouseMove(&bild, QPoint(25, 25));
    // Only at least one move is required, not one signal per mouseMove call.
    EXPECT_GE(bewegt.count(), 1);
}

// The events of a picture control in the order it sends them, blank-separated.
std::string Ereignisfolge(BildLabel& bild, const std::function<void()>& handlung)
{
    QStringList folge;
    // The connections end when kontext is destroyed at return, so later calls do not write into
    // this folge.
    QObject kontext;
    QObject::connect(&bild, &BildLabel::MouseDown, &kontext, [&] { folge << QStringLiteral("down"); });
    QObject::connect(&bild, &BildLabel::MouseUp, &kontext, [&] { folge << QStringLiteral("up"); });
    QObject::connect(&bild, &BildLabel::Click, &kontext, [&] { folge << QStringLiteral("click"); });
    QObject::connect(&bild, &BildLabel::DblClick, &kontext, [&] { folge << QStringLiteral("dblclick"); });
    handlung();
    return folge.join(u' ').toStdString();
}

TEST(BildLabel, ADoubleClickIsOneClickAndOneDblClick)
{
    LeererBaum baum;
    BildLabel label;
    BildTaste taste(nullptr, QStringLiteral("g.jpg"), QStringLiteral("n.jpg"));
    for (BildLabel* bild : std::initializer_list<BildLabel*>{&label, &taste}) {
        SCOPED_TRACE(bild->metaObject()->className());
        bild->resize(50, 50);
        bild->show();
        // The second press of a double click gives dblclick instead of a second click, with one
        // more up after it.
        EXPECT_EQ(Ereignisfolge(*bild, [&] { Doppelklick(bild, QPoint(10, 10)); }), "down up click dblclick up");
        // The next single click after a double click is a click again.
        EXPECT_EQ(Ereignisfolge(*bild, [&] { QTest::mouseClick(bild, Qt::LeftButton, {}, QPoint(10, 10)); }),
                  "down up click");
    }
}

TEST(BildTaste, PressedAndNormalPicturesWithTheTwoHands)
{
    LeererBaum baum;
    schreibeBild(baum, QStringLiteral("KZData/Gra/OKg.jpg"), {50, 50}, "JPG", Qt::darkGreen);
    schreibeBild(baum, QStringLiteral("KZData/Gra/OKn.jpg"), {50, 50}, "JPG", Qt::green);
    schreibeBild(baum, QStringLiteral("KZData/Gra/X_Greifhand_re3.ico"), {32, 32}, "ICO", Qt::blue);
    // The program names this one with another case than the file has.
    schreibeBild(baum, QStringLiteral("KZData/Gra/X_GreifHand_re2.ico"), {32, 32}, "ICO", Qt::cyan);

    BildTaste taste(nullptr, QStringLiteral("OKg.jpg"), QStringLiteral("OKn.jpg"));
    EXPECT_EQ(taste.size(), QSize(50, 50));
    taste.show();
    // While pressed, the button shows its pressed picture and the first hand pointer.
    QTest::mousePress(&taste, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(taste.bildDatei(), H().GraPfad + QStringLiteral("OKg.jpg"));
    EXPECT_EQ(taste.cursorDatei(), H().GraPfad + QStringLiteral("X_Greifhand_re3.ico"));
    QTest::mouseMove(&taste, QPoint(9, 9));
    // Moving while pressed switches to the second hand; it is asked for as X_Greifhand_re2.ico and
    // matches the X_GreifHand_re2.ico on disk.
    EXPECT_EQ(taste.cursorDatei(), H().GraPfad + QStringLiteral("X_Greifhand_re2.ico"));
    QTest::mouseRelease(&taste, Qt::LeftButton, {}, QPoint(9, 9));
    // Release brings back the normal picture but keeps the second hand.
    EXPECT_EQ(taste.bildDatei(), H().GraPfad + QStringLiteral("OKn.jpg"));
    EXPECT_EQ(taste.cursorDatei(), H().GraPfad + QStringLiteral("X_Greifhand_re2.ico"));
}

TEST(BildTaste, MissingFilesNoOwnPointerAndNoAutomatik)
{
    LeererBaum baum;
    schreibeBild(baum, QStringLiteral("KZData/Gra/X_Greifhand_re3.ico"), {32, 32}, "ICO", Qt::blue);

    BildTaste fehlend(nullptr, QStringLiteral("fehlt_g.jpg"), QStringLiteral("fehlt_n.jpg"));
    fehlend.show();
    QTest::mouseClick(&fehlend, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(fehlend.bild().isNull());  // nothing to show, and the program goes on

    // A button without a pointer of its own shows its window's pointer throughout.
    QWidget fenster;
    fenster.setCursor(Qt::CrossCursor);
    BildTaste ohneZeiger(&fenster, QString(), QString());
    // Without its own pointer, the button never sets WA_SetCursor, so it inherits the window's
    // cross even while pressed.
    ohneZeiger.setzeEigenerCursor(false);
    fenster.show();
    QTest::mousePress(&ohneZeiger, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(ohneZeiger.cursorDatei().isEmpty());
    EXPECT_FALSE(ohneZeiger.testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(ohneZeiger.cursor().shape(), Qt::CrossCursor);

    BildTaste still(nullptr, QStringLiteral("fehlt_g.jpg"), QString());
    // Without Automatik, a press loads no hand, although X_Greifhand_re3.ico exists.
    still.setzeAutomatik(false);
    still.show();
    QTest::mousePress(&still, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(still.cursorDatei().isEmpty());
}

TEST(DialogFenster, AFramelessFixedModalWindowSizedInTwips)
{
    ProbeDialog d;
    EXPECT_EQ(d.size(), QSize(300, 200));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(d.isModal());

    d.schliesseBeiFlucht = true;
    bool modal = false;
    // The callback gets the window that zeige shows modally, and entlade ends the modal run so
    // zeige returns.
    BeantworteModal([&](QWidget* w) {
        modal = w == &d;
        static_cast<DialogFenster*>(w)->entlade();
    });
    d.zeige();
    EXPECT_TRUE(modal);
    EXPECT_FALSE(d.isVisible());
}

TEST(DialogFenster, EscapeAndACloseFromOutsideActAsTheExitButton)
{
    ProbeDialog d;
    int sichtbarNachFlucht = 0;
    BeantworteModal([&](QWidget* w) {
        // Escape and close each call fluchtAktion, which makes flucht 2. ProbeDialog does not
        // close by default, so the window is still visible and the count becomes 1.
        QTest::keyClick(w, Qt::Key_Escape);
        w->close();
        if (w->isVisible())
            ++sichtbarNachFlucht;
        static_cast<DialogFenster*>(w)->entlade();
    });
    d.zeige();
    EXPECT_EQ(d.flucht, 2);
    EXPECT_EQ(sichtbarNachFlucht, 1);

    // The base exit unloads the window and leaves the default pointer.
    DialogFenster standard(nullptr, 1500, 1500);
    BeantworteModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    // Pointer 11 is set before the run so that the base exit's reset to 0 can be seen.
    Mauszeiger(11);
    standard.zeige();
    EXPECT_FALSE(standard.isVisible());
    EXPECT_EQ(AktuellerMauszeiger(), 0);
}

TEST(DialogFenster, HeaderPictureByLanguage)
{
    LeererBaum baum;
    schreibeBild(baum, QStringLiteral("KZData/Gra/Y_Hilfe_fr.jpg"), {200, 40}, "JPG", Qt::magenta);
    BildLabel kopf;
    // The letter F leads to the _fr file. The unknown letter X fails, and D fails for lack of a
    // file, which leaves the control empty.
    EXPECT_TRUE(DialogFenster::ladeKopf(&kopf, QStringLiteral("Hilfe"), QStringLiteral("F")));
    EXPECT_EQ(kopf.bildDatei(), H().GraPfad + QStringLiteral("Y_Hilfe_fr.jpg"));
    EXPECT_FALSE(DialogFenster::ladeKopf(&kopf, QStringLiteral("Hilfe"), QStringLiteral("X")));
    EXPECT_FALSE(DialogFenster::ladeKopf(&kopf, QStringLiteral("Hilfe"), QStringLiteral("D")));  // no file
    EXPECT_TRUE(kopf.bild().isNull());
}
