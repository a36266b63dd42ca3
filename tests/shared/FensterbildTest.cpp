// The picture checks of the window tests: what the text check finds and what it leaves alone, and
// that the checks of a control on show and of the sunken edge fail where they must.
#include "Fensterbild.h"
#include "shared/BildLabel.h"
#include "shared/Etikett.h"
#include "shared/Routinen.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

QLabel* Etikett(QWidget* eltern, const QRect& ort, const QString& text, bool umbrechen = false)
{
    auto* label = new QLabel(text, eltern);
    label->setGeometry(ort);
    label->setFont(DesignSchrift("Arial", 9.75));
    label->setWordWrap(umbrechen);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

BildLabel* Bild(QWidget* eltern, const QRect& ort, const QColor& farbe = Qt::darkBlue)
{
    auto* bild = new BildLabel(eltern);
    bild->setGeometry(ort);
    QPixmap flaeche(ort.size());
    flaeche.fill(farbe);
    bild->setzeBild(flaeche);
    return bild;
}

struct Szene {
    const char* name;
    std::function<void(QWidget*)> baue;
    const char* befund;  // a piece of the one finding expected; empty: none
};

void PrintTo(const Szene& s, std::ostream* aus) { *aus << s.name; }

const Szene Szenen[] = {
    {"TextFits", [](QWidget* f) { Etikett(f, {10, 10, 200, 20}, "Karten"); }, ""},
    {"TooNarrow", [](QWidget* f) { Etikett(f, {10, 10, 20, 20}, "Karten"); }, "needs"},
    {"WrappedLastLineCut", [](QWidget* f) { Etikett(f, {10, 10, 60, 20}, "Karten Joker Bonus", true); }, "needs"},
    {"PictureOverTheLowerPart",
     [](QWidget* f) {
         Etikett(f, {10, 10, 100, 30}, "Karten");
         Bild(f, {10, 18, 100, 30});
     },
     "is covered by"},
    {"PictureOverTheLineBelowTheLetters",
     [](QWidget* f) {
         Etikett(f, {10, 10, 100, 40}, "Karten");
         Bild(f, {10, 24, 100, 30});
     },
     ""},
    {"HiddenWholeUnderAFilledFrame",
     [](QWidget* f) {
         Etikett(f, {10, 10, 100, 20}, "Karten");
         auto* deckel = new QFrame(f);
         deckel->setGeometry(0, 0, 300, 200);
         deckel->setAutoFillBackground(true);
     },
     ""},
    {"PictureUnderTheTextsFilledParent",
     [](QWidget* f) {
         Bild(f, {5, 5, 30, 30});
         auto* flaeche = new QFrame(f);
         flaeche->setGeometry(0, 0, 300, 200);
         flaeche->setAutoFillBackground(true);
         Etikett(flaeche, {10, 10, 100, 20}, "Karten");
     },
     ""},
    {"TextOnItsPicture",
     [](QWidget* f) {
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
         Bild(f, {5, 5, 30, 30});
         Etikett(f, {10, 10, 100, 20}, "Karten");
     },
     "runs over the edge of"},
    {"TextsOverEachOther",
     [](QWidget* f) {
         Etikett(f, {10, 10, 100, 20}, "Karten");
         Etikett(f, {12, 12, 100, 20}, "Joker");
     },
     "overlaps"},
    {"PlacesMeetTextsApart",
     [](QWidget* f) {
         Etikett(f, {10, 10, 100, 40}, "Karten");
         Etikett(f, {10, 30, 100, 20}, "Joker");
     },
     ""},
    {"FrameIndentPushesTheTextOut",
     [](QWidget* f) {
         QLabel* label = Etikett(f, {10, 10, 100, 17}, "Karten");
         label->setFrameStyle(QFrame::Box | QFrame::Plain);
     },
     "needs"},
    {"ButtonTextTooWide",
     [](QWidget* f) {
         auto* knopf = new QPushButton(QStringLiteral("105:10:11 105:10:11"), f);
         knopf->setGeometry(10, 10, 40, 30);
     },
     "needs"},
    {"ParentCutsTheText",
     [](QWidget* f) {
         auto* kasten = new QFrame(f);
         kasten->setGeometry(10, 10, 30, 30);
         Etikett(kasten, {0, 0, 100, 20}, "Karten");
     },
     "needs"},
};

class TextCheck : public ::testing::TestWithParam<Szene> {};

TEST_P(TextCheck, FindsWhatCannotBeReadAndNothingElse)
{
    QWidget fenster;
    fenster.resize(300, 200);
    GetParam().baue(&fenster);
    fenster.show();
    const QStringList befunde = TexteOhnePlatz(&fenster);
    const QString erwartet = QString::fromLatin1(GetParam().befund);
    if (erwartet.isEmpty()) {
        EXPECT_TRUE(befunde.isEmpty()) << befunde.join(u'\n').toStdString();
    } else {
        ASSERT_EQ(befunde.size(), 1) << befunde.join(u'\n').toStdString();
        EXPECT_TRUE(befunde[0].contains(erwartet)) << befunde[0].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Szenen, TextCheck, ::testing::ValuesIn(Szenen),
                         [](const auto& info) { return std::string(info.param.name); });

QImage Foto(QWidget& fenster)
{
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
    PruefeSichtbar(Foto(fenster), &fenster, knopf);

    // A picture laid over most of it later: the window's design hides it.
    BildLabel* decke = Bild(&fenster, {0, 0, 90, 50});
    decke->show();
    EXPECT_NONFATAL_FAILURE(PruefeSichtbar(Foto(fenster), &fenster, knopf), "Knopf is mostly hidden");
    delete decke;
    PruefeSichtbar(Foto(fenster), &fenster, knopf);

    // A picture that does not show the control as it draws itself now.
    const QImage vorher = Foto(fenster);
    knopf->setText(QStringLiteral("Joker"));
    EXPECT_NONFATAL_FAILURE(PruefeSichtbar(vorher, &fenster, knopf), "pixels differ from the control's own picture");
}

TEST(DickerRandImBild, AWindowWithoutTheSunkenEdgeFails)
{
    QWidget fenster;
    fenster.resize(300, 200);
    Bild(&fenster, {0, 0, 40, 40}, Qt::red);
    fenster.show();
    EXPECT_NONFATAL_FAILURE(PruefeDickenRand(Foto(fenster)), "the sunken edge: (0,0) is #ff0000 instead of #808080");
    SetzeDickenRand(&fenster);
    PruefeDickenRand(Foto(fenster));
}

}
