// The preview of the choosers: stepping through a group's pictures, the Joker row with its
// notice, the random sample row and the Bonus picture. A place whose picture cannot be loaded
// shows no picture, never one of the group shown before.
#include "Gruppenbaum.h"

#include "shared/BildTaste.h"
#include "shared/basis/Pfade.h"

#include <QFile>
#include <QLabel>
#include <QtMath>
#include <QTest>

namespace {

using Gruppenbaum::Gezeigt;
using Gruppenbaum::Karte;
using Gruppenbaum::Satz;

using Vorschau = GruppenwahlTest;

// ---------------------------------------------------------------------------------------------
// Stepping

enum class Taste { Li1, Re1, Li5, Re5, Li10, Re10, Letztes };

struct Schrittfall {
    int bilder;
    int von;
    Taste taste;
    int nach;
};

void PrintTo(const Schrittfall& f, std::ostream* aus)
{
    const char* namen[] = {"1 back", "1 forward", "5 back", "5 forward", "10 back", "10 forward", "last"};
    *aus << namen[static_cast<int>(f.taste)] << " from " << f.von << " of " << f.bilder;
}

class Blaettern : public GruppenwahlTest, public ::testing::WithParamInterface<Schrittfall> {};

TEST_P(Blaettern, StepsAndJumpsToTheFarEndAtBothEnds)
{
    const Schrittfall& fall = GetParam();
    Gruppenbaum::Standard(baum, {{fall.bilder, 1}});
    auto f = OeffneStandardwahl();
    f->AktuellesBild = fall.von;
    f->ZeigeBild(fall.von);

    QWidget* taste = nullptr;
    switch (fall.taste) {
    case Taste::Li1: taste = f->Image1; break;
    case Taste::Re1: taste = f->Image5; break;
    case Taste::Li5: taste = f->Image4; break;
    case Taste::Re5: taste = f->Image2; break;
    case Taste::Li10: taste = f->PfeilLi10; break;
    case Taste::Re10: taste = f->PfeilRe10; break;
    case Taste::Letztes: taste = f->Bilderzahl; break;
    }
    // The one-picture steps act on mouse down, the others on the click after mouse up.
    const bool beimDruecken = fall.taste == Taste::Li1 || fall.taste == Taste::Re1;
    QTest::mousePress(taste, Qt::LeftButton);
    EXPECT_EQ(f->AktuellesBild, beimDruecken ? fall.nach : fall.von);
    auto* bildTaste = qobject_cast<BildTaste*>(taste);
    if (bildTaste) {
        EXPECT_TRUE(bildTaste->bildDatei().endsWith(QStringLiteral("_gedrückt.jpg"))) << "pressed look";
    }
    QTest::mouseRelease(taste, Qt::LeftButton);
    if (bildTaste) {
        EXPECT_TRUE(bildTaste->bildDatei().endsWith(QStringLiteral("_normal.jpg"))) << "normal look";
    }

    EXPECT_EQ(f->AktuellesBild, fall.nach);
    EXPECT_EQ(f->AnzeigenFeld->text(), QStringLiteral("Bild:  %1").arg(fall.nach));
    EXPECT_EQ(Gezeigt(f->Karte), Karte("G1", fall.nach));
    EXPECT_EQ(f->GewaehlteGruppe, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Schritte, Blaettern,
    ::testing::Values(
        // One picture.
        Schrittfall{12, 5, Taste::Li1, 4}, Schrittfall{12, 5, Taste::Re1, 6}, Schrittfall{12, 1, Taste::Li1, 12},
        Schrittfall{12, 12, Taste::Re1, 1},
        // Five pictures: past an end lands on the far end, not on the remainder.
        Schrittfall{12, 6, Taste::Li5, 1}, Schrittfall{12, 5, Taste::Li5, 12}, Schrittfall{12, 3, Taste::Li5, 12},
        Schrittfall{12, 7, Taste::Re5, 12}, Schrittfall{12, 8, Taste::Re5, 1}, Schrittfall{12, 10, Taste::Re5, 1},
        // Ten pictures.
        Schrittfall{25, 15, Taste::Re10, 25}, Schrittfall{25, 16, Taste::Re10, 1}, Schrittfall{25, 20, Taste::Re10, 1},
        Schrittfall{25, 11, Taste::Li10, 1}, Schrittfall{25, 10, Taste::Li10, 25}, Schrittfall{25, 8, Taste::Li10, 25},
        // The jump to the last picture.
        Schrittfall{25, 7, Taste::Letztes, 25}, Schrittfall{25, 25, Taste::Letztes, 25},
        // A group of one picture: every step shows picture 1.
        Schrittfall{1, 1, Taste::Li1, 1}, Schrittfall{1, 1, Taste::Re1, 1}, Schrittfall{1, 1, Taste::Li5, 1},
        Schrittfall{1, 1, Taste::Re5, 1}, Schrittfall{1, 1, Taste::Li10, 1}, Schrittfall{1, 1, Taste::Re10, 1},
        Schrittfall{1, 1, Taste::Letztes, 1}));

TEST_F(Vorschau, APictureThatCannotBeLoadedLeavesTheBigPreviewEmptyUnderItsNumber)
{
    // The table promises 12 pictures; the folder holds 0 .. 8.
    Gruppenbaum::Standard(baum, {{12, 1, 0, 8}});
    auto f = OeffneStandardwahl();
    ASSERT_EQ(Gezeigt(f->Karte), Karte("G1", 1));
    QTest::mouseClick(f->Bilderzahl, Qt::LeftButton);
    EXPECT_EQ(f->AktuellesBild, 12);
    EXPECT_EQ(f->AnzeigenFeld->text(), QStringLiteral("Bild:  12"));
    EXPECT_TRUE(f->Karte->bild().isNull()) << "not picture 1 under the number 12";
    QTest::mouseClick(f->Image4, Qt::LeftButton);
    EXPECT_EQ(f->AnzeigenFeld->text(), QStringLiteral("Bild:  7"));
    EXPECT_EQ(Gezeigt(f->Karte), Karte("G1", 7));
    EXPECT_EQ(f->BilderText->text(), QStringLiteral("Diese Bildergruppe: Inhalt de 1"));
}

// ---------------------------------------------------------------------------------------------
// The Joker row

struct Jokerfall {
    const char* name;
    int joker;
    std::vector<int> fehlend;  // Joker pictures missing from the folder
    QStringList plaetze;       // what the visible places show, in order ("" = no picture)
    int hinweis;               // the notice label shown; -1: none
};

void PrintTo(const Jokerfall& f, std::ostream* aus)
{
    *aus << f.name;
}

QStringList Joker(int von, int bis)
{
    QStringList dateien;
    for (int j = von; j <= bis; ++j)
        dateien << QStringLiteral("G2/J%1.jpg").arg(j, 2, 10, QLatin1Char('0'));
    return dateien;
}

class Jokerreihe : public GruppenwahlTest, public ::testing::WithParamInterface<Jokerfall> {};

TEST_P(Jokerreihe, ShowsAtMostEightJokersAndTheNoticeBesideOneOrTwo)
{
    const Jokerfall& fall = GetParam();
    // Group 1 fills all eight places first.
    Gruppenbaum::Standard(baum, {{20, 8}, {20, fall.joker}});
    for (int j : fall.fehlend)
        ASSERT_TRUE(QFile::remove(baum.datei(QStringLiteral("KZKarten/G2/J%1.jpg").arg(j, 2, 10, QLatin1Char('0')))));
    auto f = OeffneStandardwahl();
    ASSERT_EQ(Gezeigt(f->Jokerbild[7]), QStringLiteral("G1/J08.jpg"));

    QTest::mouseClick(f->Bild[2], Qt::LeftButton);
    QStringList gezeigt;
    for (BildLabel* platz : f->Jokerbild)
        if (platz->isVisibleTo(f.get()))
            gezeigt << Gezeigt(platz);
    EXPECT_EQ(gezeigt, fall.plaetze);
    for (int k = 0; k < static_cast<int>(fall.plaetze.size()); ++k)
        EXPECT_TRUE(f->Jokerbild[k]->isVisibleTo(f.get())) << "the places come first: " << k;
    EXPECT_EQ(f->Label1[0]->isVisibleTo(f.get()), fall.hinweis == 0);
    EXPECT_EQ(f->Label1[1]->isVisibleTo(f.get()), fall.hinweis == 1);
    // The rest of the click still runs.
    EXPECT_EQ(Gezeigt(f->BonusBild), Karte("G2", 0));
    EXPECT_TRUE(Gezeigt(f->Bild2[0]).startsWith(QStringLiteral("G2/")));
    EXPECT_TRUE(f->isVisible());

    // Back to group 1: its eight Jokers and no notice.
    QTest::mouseClick(f->Bild[1], Qt::LeftButton);
    EXPECT_EQ(Gezeigt(f->Jokerbild[7]), QStringLiteral("G1/J08.jpg"));
    EXPECT_FALSE(f->Label1[0]->isVisibleTo(f.get()));
    EXPECT_FALSE(f->Label1[1]->isVisibleTo(f.get()));
}

INSTANTIATE_TEST_SUITE_P(
    Joker, Jokerreihe,
    ::testing::Values(Jokerfall{"None", 0, {}, {}, -1}, Jokerfall{"One", 1, {}, Joker(1, 1), 0},
                      Jokerfall{"Two", 2, {}, Joker(1, 2), 1}, Jokerfall{"Five", 5, {}, Joker(1, 5), -1},
                      Jokerfall{"Eleven", 11, {}, Joker(1, 8), -1},
                      // A picture that cannot be loaded ends the row there, with an empty place
                      // and no notice.
                      Jokerfall{"TwoWithTheSecondMissing", 2, {2}, {QStringLiteral("G2/J01.jpg"), QString()}, -1},
                      Jokerfall{"ThreeWithTheFirstMissing", 3, {1}, {QString()}, -1},
                      Jokerfall{"OneMissing", 1, {1}, {QString()}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The sample row

struct Probefall {
    const char* name;
    int bilder;
    int fehlt;  // a card picture missing from the folder; 0: none
    int r;      // the draw of the random generator, 1 .. 10
    std::vector<int> plaetze;  // picture number per place; 0: no picture
};

void PrintTo(const Probefall& f, std::ostream* aus)
{
    *aus << f.name;
}

class Probenreihe : public GruppenwahlTest, public ::testing::WithParamInterface<Probefall> {};

TEST_P(Probenreihe, NineConsecutivePicturesFromTheDrawOnAndNothingAfterTheFirstMissing)
{
    const Probefall& fall = GetParam();
    // Group 1 has enough pictures for every draw, so every place shows one of its pictures first.
    Gruppenbaum::Standard(baum, {{30, 1}, {fall.bilder, 1}});
    if (fall.fehlt) {
        ASSERT_TRUE(QFile::remove(baum.datei(QStringLiteral("KZKarten/G2/K%1.jpg").arg(fall.fehlt, 4, 10, QLatin1Char('0')))));
    }
    auto f = OeffneStandardwahl();
    for (BildLabel* platz : f->Bild2)
        ASSERT_TRUE(Gezeigt(platz).startsWith(QStringLiteral("G1/")));

    Randomize(Gruppenbaum::SaatFuer(fall.r));
    QTest::mouseClick(f->Bild[2], Qt::LeftButton);
    for (int k = 0; k < 9; ++k) {
        const int n = fall.plaetze[static_cast<size_t>(k)];
        EXPECT_EQ(Gezeigt(f->Bild2[static_cast<size_t>(k)]), n ? Karte("G2", n) : QString()) << "place " << k;
    }
    EXPECT_EQ(Gezeigt(f->BonusBild), Karte("G2", 0)) << "the Bonus picture follows the sample";
}

INSTANTIATE_TEST_SUITE_P(
    Proben, Probenreihe,
    ::testing::Values(Probefall{"TwelveDrawThree", 12, 0, 3, {4, 5, 6, 7, 8, 9, 10, 11, 12}},
                      Probefall{"TwelveDrawFour", 12, 0, 4, {5, 6, 7, 8, 9, 10, 11, 12, 0}},
                      Probefall{"TwelveDrawTen", 12, 0, 10, {11, 12, 0, 0, 0, 0, 0, 0, 0}},
                      Probefall{"ThirtyDrawOne", 30, 0, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
                      Probefall{"NineteenDrawTen", 19, 0, 10, {11, 12, 13, 14, 15, 16, 17, 18, 19}},
                      Probefall{"ThirtyDrawTwoWithSevenMissing", 30, 7, 2, {3, 4, 5, 6, 0, 0, 0, 0, 0}},
                      Probefall{"NoPictures", 0, 0, 5, {0, 0, 0, 0, 0, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Vorschau, TheBonusPictureIsCardPictureZeroAlsoInAGroupWithoutPictures)
{
    Gruppenbaum::Standard(baum, {{20, 1}, {0, 0}});
    auto f = OeffneStandardwahl();
    QTest::mouseClick(f->Bild[2], Qt::LeftButton);
    EXPECT_EQ(Gezeigt(f->BonusBild), Karte("G2", 0));
    EXPECT_EQ(f->Bilderzahl->text(), QStringLiteral("(0)"));
    EXPECT_TRUE(f->Karte->bild().isNull());
    EXPECT_TRUE(f->Bild[2]->bild().isNull()) << "no thumbnail";
    // Stepping in an empty group: back gives 0, the Bonus picture's number; forward gives 1.
    QTest::mousePress(f->Image1, Qt::LeftButton);
    EXPECT_EQ(f->AnzeigenFeld->text(), QStringLiteral("Bild:  0"));
    EXPECT_EQ(Gezeigt(f->Karte), Karte("G2", 0));
    QTest::mousePress(f->Image5, Qt::LeftButton);
    EXPECT_EQ(f->AktuellesBild, 1);
}

}

// ---------------------------------------------------------------------------------------------
// A family's photos

// A private group of photos far larger than any place of the chooser: every place holds its
// picture no larger than it shows it at the DPI in force, and shows what the whole photo scaled to
// it shows. The big preview, which takes a picture's own size, shows a photo within the card's
// place with its own aspect, not over the window.
TEST_F(Vorschau, PhotosAreHeldNoLargerThanTheyAreShownAndThePreviewKeepsToTheCardsPlace)
{
    Gruppenbaum::Privat(baum, {{12, 2}});
    for (int n = 0; n <= 12; ++n)
        baum.schreibe(QStringLiteral("PRI/P1/K%1.jpg").arg(n, 4, 10, QLatin1Char('0')),
                      AlsJpeg(Fotomuster(n == 1 ? QSize(800, 600) : QSize(600, 740), n)));
    for (int j = 1; j <= 2; ++j)
        baum.schreibe(QStringLiteral("PRI/P1/J%1.jpg").arg(j, 2, 10, QLatin1Char('0')), AlsJpeg(Fotomuster({600, 740}, 20 + j)));
    auto f = OeffnePrivatwahl();

    std::vector<BildLabel*> gestreckt{f->Bild[1], f->BonusBild, f->Jokerbild[0], f->Jokerbild[1]};
    for (BildLabel* b : f->Bild2)
        if (!b->bild().isNull())
            gestreckt.push_back(b);
    ASSERT_GE(gestreckt.size(), 5u);
    for (BildLabel* b : gestreckt) {
        SCOPED_TRACE(b->bildDatei().toStdString());
        ASSERT_FALSE(b->bild().isNull());
        EXPECT_EQ(b->bild().size(), Geraetepixel(b, b->size()));
        EXPECT_LT(AbweichungVomGanzenBild(b), 5.0);
    }

    // Picture 1 lies on its side, picture 2 stands: both within the card's place.
    const QSize platz(105, 129);
    for (const auto& [nummer, seiten] : {std::pair{1, 800.0 / 600}, std::pair{2, 600.0 / 740}}) {
        SCOPED_TRACE(nummer);
        if (nummer == 2)
            QTest::mousePress(f->Image5, Qt::LeftButton);
        ASSERT_EQ(Gezeigt(f->Karte), QStringLiteral("P1/K%1.jpg").arg(nummer, 4, 10, QLatin1Char('0')));
        const QSize groesse = f->Karte->size();
        EXPECT_TRUE(groesse.width() == platz.width() || groesse.height() == platz.height()) << groesse.width() << "x" << groesse.height();
        EXPECT_LE(groesse.width(), platz.width());
        EXPECT_LE(groesse.height(), platz.height());
        EXPECT_NEAR(double(groesse.width()) / groesse.height(), seiten, 0.02);
        EXPECT_LE(f->Karte->bild().width(), Geraetepixel(f->Karte, platz).width());
        EXPECT_LE(f->Karte->bild().height(), Geraetepixel(f->Karte, platz).height());
        EXPECT_LT(AbweichungVomGanzenBild(f->Karte), 5.0);
    }
}
