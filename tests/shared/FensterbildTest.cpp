// The picture checks of the window tests: what the text check finds and what it leaves alone, and
// that the checks of a control on show and of the sunken edge fail where they must.
#include "Fensterbild.h"
#include "shared/BildLabel.h"
#include "shared/Etikett.h"
#include "shared/Routinen.h"
#include "shared/basis/Bildtext.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// Makes a label at `ort` in its parent's coordinates, with the design font at 9.75 and text
// aligned to the top left. Its first line therefore starts at the top of its place, which the
// scenes' pixel figures rely on. The parent owns it.
QLabel* Etikett(QWidget* eltern, const QRect& ort, const QString& text, bool umbrechen = false)
{
    auto* label = new QLabel(text, eltern);
    label->setGeometry(ort);
    label->setFont(DesignSchrift(Schriftfamilie::Sans, 9.75));
    label->setWordWrap(umbrechen);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Makes a picture label whose pixmap is exactly the size of its place and filled with one colour.
// Dark blue is the default, which the dark default text barely stands out against.
BildLabel* Bild(QWidget* eltern, const QRect& ort, const QColor& farbe = Qt::darkBlue)
{
    auto* bild = new BildLabel(eltern);
    bild->setGeometry(ort);
    QPixmap flaeche(ort.size());
    flaeche.fill(farbe);
    bild->setzeBild(flaeche);
    return bild;
}

// A picture of a band with a text drawn into it, as the generator's header pictures record it: the
// band's inside and the box of the text's line, in the picture's pixels.
BildLabel* BildMitText(QWidget* eltern, const QRect& ort, const char* zeile)
{
    // Static, so the folder and its files last for the whole test run. Each file is named after
    // its line boxes: "20 20 160 36" becomes "20_20_160_36.jpg". Scenes with different lines
    // therefore never share a file.
    static QTemporaryDir ordner;
    QImage bild(ort.size(), QImage::Format_RGB32);
    bild.fill(QColor(255, 255, 160));
    // Every picture gets the same band; only the line boxes passed in `zeile` differ between
    // scenes.
    bild.setText(QLatin1String(Bildtext::Raum), QStringLiteral("5 5 190 50 15"));
    bild.setText(QLatin1String(Bildtext::Zeilen), QString::fromLatin1(zeile));
    const QString datei = ordner.filePath(QString::fromLatin1(zeile).replace(u' ', u'_') + QStringLiteral(".jpg"));
    EXPECT_TRUE(bild.save(datei));
    auto* label = new BildLabel(eltern);
    label->setGeometry(ort);
    EXPECT_TRUE(label->ladeBild(datei));
    return label;
}

// One window content to check: `baue` fills a 300 by 200 window, and `befund` names what the text
// check must report.
struct Szene {
    const char* name;
    std::function<void(QWidget*)> baue;
    const char* befund;  // a piece of the one finding expected; empty: none
};

// Lets googletest print a scene by its name rather than as raw bytes.
void PrintTo(const Szene& s, std::ostream* aus) { *aus << s.name; }

const Szene Szenen[] = {
    {"TextFits", [](QWidget* f) { Etikett(f, {10, 10, 200, 20}, "Karten"); }, ""},
    {"TooNarrow", [](QWidget* f) { Etikett(f, {10, 10, 20, 20}, "Karten"); }, "needs"},
    {"WrappedLastLineCut", [](QWidget* f) { Etikett(f, {10, 10, 60, 20}, "Karten Joker Bonus", true); }, "needs"},
    {"PictureOverTheLowerPart",
     [](QWidget* f) {
         // The picture's place starts at y 18, inside the label's place (10 to 40), and covers the
         // text from there down.
         Etikett(f, {10, 10, 100, 30}, "Karten");
         Bild(f, {10, 18, 100, 30});
     },
     "is covered by"},
    {"PictureOverTheLineBelowTheLetters",
     [](QWidget* f) {
         // The picture starts at y 24, below the letters of the single top-aligned line, so
         // nothing is reported.
         Etikett(f, {10, 10, 100, 40}, "Karten");
         Bild(f, {10, 24, 100, 30});
     },
     ""},
    {"HiddenWholeUnderAFilledFrame",
     [](QWidget* f) {
         Etikett(f, {10, 10, 100, 20}, "Karten");
         // Added last, the frame covers the label completely; a text hidden as a whole draws no
         // finding.
         auto* deckel = new QFrame(f);
         deckel->setGeometry(0, 0, 300, 200);
         deckel->setAutoFillBackground(true);
     },
     ""},
    {"PictureUnderTheTextsFilledParent",
     [](QWidget* f) {
         // The label sits on a frame that fills its own background over the picture, so the
         // picture is not what the text is read against.
         Bild(f, {5, 5, 30, 30});
         auto* flaeche = new QFrame(f);
         flaeche->setGeometry(0, 0, 300, 200);
         flaeche->setAutoFillBackground(true);
         Etikett(flaeche, {10, 10, 100, 20}, "Karten");
     },
     ""},
    {"TextOnItsPicture",
     [](QWidget* f) {
         // The picture has the same pale yellow as the generator's bands, and dark text on it
         // reads well.
         Bild(f, {5, 5, 120, 30}, QColor(255, 255, 160));
         Etikett(f, {10, 10, 100, 20}, "Karten");
     },
     ""},
    {"DarkTextOnADarkPicture",
     [](QWidget* f) {
         Bild(f, {5, 5, 120, 30});
         Etikett(f, {10, 10, 100, 20}, "Karten");
     },
     "hardly stands out"},
    {"PaleGreyOnTheWindowsGrey",
     [](QWidget* f) {
         // Text grey 190 on window grey 224: too little contrast.
         QPalette grau = f->palette();
         grau.setColor(QPalette::Window, QColor(224, 224, 224));
         f->setPalette(grau);
         QLabel* label = Etikett(f, {10, 10, 100, 20}, "Radieren");
         QPalette blass = label->palette();
         blass.setColor(QPalette::WindowText, QColor(190, 190, 190));
         label->setPalette(blass);
     },
     "hardly stands out"},
    {"TextOverThePicturesEdge",
     [](QWidget* f) {
         // The picture ends at x 35, but "Karten" starts at x 10 and runs past that edge.
         Bild(f, {5, 5, 30, 30});
         Etikett(f, {10, 10, 100, 20}, "Karten");
     },
     "runs over the edge of"},
    {"TextsOverEachOther",
     [](QWidget* f) {
         // Two labels only 2 pixels apart, so their texts draw over each other.
         Etikett(f, {10, 10, 100, 20}, "Karten");
         Etikett(f, {12, 12, 100, 20}, "Joker");
     },
     "overlaps"},
    {"PlacesMeetTextsApart",
     [](QWidget* f) {
         // The places overlap from y 30, but "Karten" is one top-aligned line of 15 pixels ending
         // at y 25, above "Joker".
         Etikett(f, {10, 10, 100, 40}, "Karten");
         Etikett(f, {10, 30, 100, 20}, "Joker");
     },
     ""},
    {"FrameIndentPushesTheTextOut",
     [](QWidget* f) {
         // The box frame's width comes off the 17 pixel height, leaving too little room for the
         // line.
         QLabel* label = Etikett(f, {10, 10, 100, 17}, "Karten");
         label->setFrameStyle(QFrame::Box | QFrame::Plain);
     },
     "needs"},
    {"ButtonTextTooWide",
     [](QWidget* f) {
         // A 40 pixel wide button cannot hold this text.
         auto* knopf = new QPushButton(QStringLiteral("105:10:11 105:10:11"), f);
         knopf->setGeometry(10, 10, 40, 30);
     },
     "needs"},
    {"ParentCutsTheText",
     [](QWidget* f) {
         // The label is 100 wide, but its 30 pixel parent clips everything to the right of x 30.
         auto* kasten = new QFrame(f);
         kasten->setGeometry(10, 10, 30, 30);
         Etikett(kasten, {0, 0, 100, 20}, "Karten");
     },
     "needs"},
    {"CarriageReturnNotShownAsABreak",
     [](QWidget* f) { Etikett(f, {10, 10, 200, 40}, "Karten\rJoker", true); },
     "holds a line break"},
    {"LineFeedShownAsABreak", [](QWidget* f) { Etikett(f, {10, 10, 200, 40}, "Karten\nJoker", true); }, ""},
    {"LineOfItsOwnWraps",
     [](QWidget* f) { Etikett(f, {10, 10, 120, 60}, "Maximum of private cards:\n 64", true); },
     "wraps its line"},
    {"LineOfItsOwnFits",
     [](QWidget* f) { Etikett(f, {10, 10, 200, 60}, "Maximum of private cards:\n 64", true); },
     ""},
    {"ParagraphsOfTheirOwnWrap",
     [](QWidget* f) { Etikett(f, {10, 10, 120, 90}, "Karten und Joker. Bonus dazu.\nKarten und Joker.", true); },
     ""},
    {"PicturesTextOverItsLowerEdge",
     [](QWidget* f) { BildMitText(f, {10, 10, 200, 60}, "20 20 160 36"); },
     "touches the edge of its picture"},
    {"PicturesTextInARoundedCorner",
     [](QWidget* f) { BildMitText(f, {10, 10, 200, 60}, "7 8 100 20"); },
     "touches the edge of its picture"},
    {"PicturesTextInside",
     [](QWidget* f) { BildMitText(f, {10, 10, 200, 60}, "20 10 160 40;40 30 100 20"); },
     ""},
    {"ParagraphRunsIntoTheNext",
     [](QWidget* f) {
         Etikett(f, {10, 10, 120, 60}, "Karten Joker Bonus Karten", true);  // two lines of 15 pixels
         // The first paragraph's two lines end at 10 + 30 = 40, exactly where this one starts: no
         // gap at all.
         Etikett(f, {10, 40, 120, 60}, "Joker", true);
     },
     "stands too close to"},
    {"ParagraphsApart",
     [](QWidget* f) {
         Etikett(f, {10, 10, 120, 60}, "Karten Joker Bonus Karten", true);
         // Starting at 48 leaves an 8 pixel gap below the first paragraph's last line, at 40.
         Etikett(f, {10, 48, 120, 60}, "Joker", true);
     },
     ""},
    {"FramedTitleAboveAParagraph",
     [](QWidget* f) {
         // A framed title ending at y 30, directly above the paragraph, is not counted as a
         // paragraph too close.
         Etikett(f, {10, 10, 120, 20}, "Karten")->setFrameStyle(QFrame::Box | QFrame::Plain);
         Etikett(f, {10, 30, 120, 60}, "Karten Joker Bonus Karten", true);
     },
     ""},
    {"RowOffItsLine",
     [](QWidget* f) {
         // "15" is top-aligned in 25 pixels while "Anna" is centred, so their lines sit at
         // different heights.
         QLabel* punkte = Etikett(f, {10, 10, 30, 25}, "15");
         punkte->setAlignment(Qt::AlignRight | Qt::AlignTop);
         QLabel* name = Etikett(f, {50, 10, 100, 25}, "Anna");
         name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
     },
     "not on one line with"},
    {"RowOnItsLine",
     [](QWidget* f) {
         // Same top, same height, both centred: the two texts share a line.
         QLabel* punkte = Etikett(f, {10, 10, 30, 25}, "15");
         punkte->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
         QLabel* name = Etikett(f, {50, 10, 100, 25}, "Anna");
         name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
     },
     ""},
    {"ColumnsFarApartAreNoRow",
     [](QWidget* f) {
         Etikett(f, {10, 10, 60, 25}, "Karten");
         // Its place differs in top and height from the left label's, and it lies 130 pixels away:
         // no row is assumed.
         QLabel* rechts = Etikett(f, {200, 6, 60, 35}, "Joker");
         rechts->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
     },
     ""},
    {"CaptionsOfOneRowFarApartOffTheirLine",
     [](QWidget* f) {
         Etikett(f, {10, 10, 60, 25}, "Karten");
         // The places share top and height, so they form a row even 130 pixels apart. The
         // top-aligned and the centred text then sit off each other's line.
         QLabel* rechts = Etikett(f, {200, 10, 60, 25}, "Joker");
         rechts->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
     },
     "not on one line with"},
};

class TextCheck : public ::testing::TestWithParam<Szene> {};

// An empty `befund` demands no finding at all; otherwise exactly one, containing the fragment.
// Every finding is joined into the failure message.
TEST_P(TextCheck, FindsWhatCannotBeReadAndNothingElse)
{
    QWidget fenster;
    fenster.resize(300, 200);
    GetParam().baue(&fenster);
    // The check runs on the window as it is shown.
    fenster.show();
    const QStringList befunde = TexteOhnePlatz(&fenster);
    const QString erwartet = QString::fromLatin1(GetParam().befund);
    if (erwartet.isEmpty()) {
        EXPECT_TRUE(befunde.isEmpty()) << befunde.join(u'\n').toStdString();
    } else {
        // ASSERT stops the test here, so `befunde[0]` is only read when there is exactly one
        // finding.
        ASSERT_EQ(befunde.size(), 1) << befunde.join(u'\n').toStdString();
        EXPECT_TRUE(befunde[0].contains(erwartet)) << befunde[0].toStdString();
    }
}

// Each instance is named after its scene, so scene names must be valid test names.
INSTANTIATE_TEST_SUITE_P(Szenen, TextCheck, ::testing::ValuesIn(Szenen),
                         [](const auto& info) { return std::string(info.param.name); });

QImage Foto(QWidget& fenster)
{
    // Converted to RGB32 so that pictures taken at different times compare pixel for pixel in one
    // format.
    return fenster.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(Sichtbar, AControlCoveredByALaterSiblingOrNotAsPicturedFails)
{
    QWidget fenster;
    fenster.resize(300, 200);
    auto* knopf = new QPushButton(QStringLiteral("Karten"), &fenster);
    knopf->setObjectName(QStringLiteral("Knopf"));
    knopf->setGeometry(10, 10, 100, 30);
    fenster.show();
    // Unhidden and drawn as it is, the button passes.
    PruefeSichtbar(Foto(fenster), &fenster, knopf);

    // A picture laid over most of it later: the window's design hides it.
    BildLabel* decke = Bild(&fenster, {0, 0, 90, 50});
    // Made after the window was shown, so it has to be shown itself.
    decke->show();
    EXPECT_NONFATAL_FAILURE(PruefeSichtbar(Foto(fenster), &fenster, knopf), "Knopf is mostly hidden");
    delete decke;
    // With the picture gone, the same check passes again.
    PruefeSichtbar(Foto(fenster), &fenster, knopf);

    // A picture that does not show the control as it draws itself now.
    const QImage vorher = Foto(fenster);
    knopf->setText(QStringLiteral("Joker"));
    EXPECT_NONFATAL_FAILURE(PruefeSichtbar(vorher, &fenster, knopf), "pixels differ from the control's own picture");
}

// A window is pictured as a user sees it once it has come up, however long the machine takes to get
// it there: active, the focus in the entry box the window chose, its caret on show, and the same
// picture for as long as the window stays as it is (the caret does not blink).
TEST(Ankommen, AWindowIsPicturedActiveWithTheFocusWhereItPutsItAndAStillCaret)
{
    QWidget fenster;
    fenster.resize(300, 200);
    // Would take the focus by tab order if the window made no choice of its own.
    new QLineEdit(&fenster);  // first in the tab order
    auto* eingabe = new QLineEdit(&fenster);
    eingabe->setGeometry(10, 60, 200, 30);
    eingabe->setFocus();  // the window's choice, taken when it becomes active
    fenster.show();
    LassFensterAnkommen(&fenster);
    EXPECT_EQ(QApplication::activeWindow(), &fenster);
    EXPECT_EQ(QApplication::focusWidget(), eingabe);

    // The empty box shows nothing dark but its caret.
    const QRect schreibmarke =
        eingabe->inputMethodQuery(Qt::ImCursorRectangle).toRect().translated(eingabe->pos()) & eingabe->geometry();
    // Looks for any pixel darker than grey 64 in the caret's rectangle. The rectangle is moved
    // into window coordinates by the box's position and clipped to the box.
    const auto mitSchreibmarke = [&](const QImage& bild) {
        for (int y = schreibmarke.top(); y <= schreibmarke.bottom(); ++y)
            for (int x = schreibmarke.left(); x <= schreibmarke.right(); ++x)
                if (qGray(bild.pixel(x, y)) < 64)
                    return true;
        return false;
    };
    const QImage erstes = Foto(fenster);
    EXPECT_TRUE(mitSchreibmarke(erstes));
    // A caret blinking at the usual pace would be off in some of these.
    for (int i = 1; i <= 4; ++i) {
        // Four pictures 300 ms apart span 1.2 s, longer than a blink cycle. Each must match the
        // first one pixel for pixel.
        QTest::qWait(300);
        const QImage spaeter = Foto(fenster);
        EXPECT_TRUE(mitSchreibmarke(spaeter)) << i * 300 << " ms later";
        EXPECT_EQ(spaeter, erstes) << i * 300 << " ms later";
    }
}

TEST(DickerRandImBild, AWindowWithoutTheSunkenEdgeFails)
{
    QWidget fenster;
    fenster.resize(300, 200);
    // A red picture at the corner puts red at (0,0), where the sunken edge has its grey.
    Bild(&fenster, {0, 0, 40, 40}, Qt::red);
    fenster.show();
    EXPECT_NONFATAL_FAILURE(PruefeDickenRand(Foto(fenster)), "the sunken edge: (0,0) is #ff0000 instead of #808080");
    // With the edge set, the same kind of picture passes.
    SetzeDickenRand(&fenster);
    PruefeDickenRand(Foto(fenster));
}

}
