// The private-group chooser: where it differs from the standard-group chooser, over small
// private tables, and groups made by a user that lack pictures.
#include "Gruppenbaum.h"

#include "shared/BildTaste.h"
#include "shared/Twips.h"

#include <QFile>
#include <QLabel>
#include <QTest>

namespace {

using Gruppenbaum::Gezeigt;
using Gruppenbaum::Karte;
using Gruppenbaum::Satz;

// Tests the private-group chooser window BilderWahl2 against a data tree whose standard table
// holds five groups. Each test writes its own private table with Gruppenbaum::Privat, opens the
// window, and checks the shared state from H() together with the window's pictures, texts and
// label geometry. OK and cancel are checked against each other: OK keeps the private groups and
// stores the chosen one, while cancel loads the five standard groups again. Two parameterized
// suites cover the texts by language and private groups whose folders lack pictures.
class Privatwahl : public GruppenwahlTest {
protected:
    void SetUp() override
    {
        GruppenwahlTest::SetUp();
        // Five standard groups of 20 pictures each. A cancel that reloads this table therefore
        // shows AnzahlGruppen 5, as the cancel tests expect.
        Gruppenbaum::Standard(baum, {{20, 2, 1}, {20, 2, 2}, {20, 2, 3}, {20, 2}, {20, 2}});
    }
};

TEST_F(Privatwahl, OpensOnPrivateGroupOneWithTheTablesTheOpenerRead)
{
    // Three private groups with 12, 30 and 7 pictures. Group 1's 12 appears in Bilderzahl and
    // group 2's 30 in the hover texts.
    Gruppenbaum::Privat(baum, {{12, 2}, {30, 1}, {7, 3}});
    // Gruppe 3 and BilderQuelle 2 are set before the window opens, so that the load's reset to
    // group 1 and source 1 is visible.
    H().Gruppe = 3;
    H().BilderQuelle = 2;
    auto f = OeffnePrivatwahl();
    const Haupt& h = H();
    EXPECT_EQ(h.BilderQuelle, 1);
    EXPECT_EQ(h.AnzahlGruppen, 3);
    // Folders are kept in backslash form. Index 2 holds the second group; the array has one more
    // entry than there are groups (size 4 for 3 groups, see the last test).
    EXPECT_EQ(h.GruppenOrdner[2], QStringLiteral("PRI\\P2\\"));
    EXPECT_EQ(f->GewaehlteGruppe, 1);
    EXPECT_EQ(AktuellerMauszeiger(), 0);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(Gezeigt(f->Bild[k]), QStringLiteral("P%1/K0001.jpg").arg(k));
    // Only three thumbnails are filled for three groups, and place 4 stays hidden.
    EXPECT_FALSE(f->Bild[4]->isVisibleTo(f.get()));
    EXPECT_EQ(f->Text5->text(), QStringLiteral("Es gibt 3 Bildthemen. Maximale Zahl ist 45 Themen."));
    EXPECT_EQ(f->MaxLabel->text(), QStringLiteral("Menge privaten Karten: \n 49"));
    EXPECT_EQ(f->Text1_Titel->text(), QStringLiteral(" - Private - "));
    // The picture count of the group chosen on load, group 1, is shown in brackets.
    EXPECT_EQ(f->Bilderzahl->text(), QStringLiteral("(12)"));
    // The preview shows card 1 of group 1, and the bonus picture shows its card 0.
    EXPECT_EQ(Gezeigt(f->Karte), Karte("P1", 1));
    EXPECT_EQ(Gezeigt(f->BonusBild), Karte("P1", 0));
    // No description, and two labels stand elsewhere than in the standard chooser: the count of
    // pictures reaches from the thumbnails to the preview.
    EXPECT_FALSE(f->BilderText->isVisibleTo(f.get()));
    // The description label keeps its placeholder text, and the click on group 2 below leaves it
    // unchanged.
    EXPECT_EQ(f->BilderText->text(), QStringLiteral("Bildertext"));
    // Geometry is compared in twips through twRect.
    EXPECT_EQ(f->MaxLabel->geometry(), twRect(3750, 2760, 2970, 975));
    EXPECT_EQ(f->Text1->geometry(), twRect(3960, 3720, 2535, 855));
    QTest::mouseClick(f->Bild[2], Qt::LeftButton);
    EXPECT_EQ(f->BilderText->text(), QStringLiteral("Bildertext"));
}

// Expected texts for one language code, used where the private chooser's texts differ from the
// standard chooser's.
struct Privattexte {
    const char* sprache;
    const char* hover;  // over a group of 30 pictures; null: the line stays
    const char* maxLabel;
    const char* image1;
};

// Names each case by its language code in the test output.
void PrintTo(const Privattexte& t, std::ostream* aus)
{
    *aus << t.sprache;
}

class Privatsprachen : public Privatwahl, public ::testing::WithParamInterface<Privattexte> {};

TEST_P(Privatsprachen, TextsThatDifferFromTheStandardChooser)
{
    const Privattexte& t = GetParam();
    Gruppenbaum::Privat(baum, {{12, 2}, {30, 1}, {7, 3}});
    Gruppenbaum::Sprache(QString::fromLatin1(t.sprache));
    auto f = OeffnePrivatwahl();
    EXPECT_EQ(f->MaxLabel->text(), QString::fromUtf8(t.maxLabel));
    EXPECT_EQ(f->Image1->toolTip(), QString::fromUtf8(t.image1));
    // Hovering over group 2, the one with 30 pictures, writes its line into Text2_Inhalt.
    BewegeMaus(f->Bild[2]);
    EXPECT_EQ(f->Text2_Inhalt->text(), t.hover ? QString::fromUtf8(t.hover) : QStringLiteral("Thema"));
    EXPECT_TRUE(f->Bild[2]->cursorDatei().endsWith(QStringLiteral("X_Greifhand_re2.ico")));
    // After choosing group 3 the title keeps its fixed text.
    QTest::mouseClick(f->Bild[3], Qt::LeftButton);
    EXPECT_EQ(f->Text1_Titel->text(), QStringLiteral(" - Private - ")) << "the same title in every language";
    // A point of the window at 3000 by 6000 twips, away from the thumbnails, clears the hover
    // line.
    BewegeMaus(f.get(), QPoint(tw(3000), tw(6000)));
    EXPECT_EQ(f->Text2_Inhalt->text(), QString());
}

// Five languages with their own texts, plus the code "X", which has no hover line (Text2_Inhalt
// keeps "Thema"), a MaxLabel of "START" and an empty tooltip. Tests are named by the code.
INSTANTIATE_TEST_SUITE_P(
    Sprachen, Privatsprachen,
    ::testing::Values(
        Privattexte{"D", " Bilderzahl: 30 -  Privat ", "Menge privaten Karten: \n 49", " 1 Bild zurück "},
        Privattexte{"E", " Pics in this group: 30 - Private ", "Maximum of private cards: \n 49", " 1 backward "},
        Privattexte{"S", " Imagenes: 30 - Privado", "Cantidad de imagen: \n 49", " 1 hacia atrás "},
        Privattexte{"F", " Images: 30 - Privé ", "Quantité d'images: \n 49", " 1 photo retour"},
        Privattexte{"NL", " (Beelden: 30 - Privé ", "Aantal van de beelden: \n 49", " 1 terug "},
        Privattexte{"X", nullptr, "START", ""}),
    [](const auto& info) { return std::string(info.param.sprache); });

TEST_F(Privatwahl, OkStoresThePrivateGroupAndLeavesThePrivateTables)
{
    Gruppenbaum::Privat(baum, {{12, 2}, {30, 1}, {7, 3}});
    // A klick of 0 presses OK without choosing, so the group the load set (1) must be stored. A
    // klick of 3 chooses the third thumbnail first.
    for (int klick : {0, 3}) {
        SCOPED_TRACE(klick);
        auto f = OeffnePrivatwahl();
        // The load has set the group to 1: another one now, so that only an OK that stores the
        // chosen group gives the group expected.
        H().Gruppe = 2;
        if (klick)
            QTest::mouseClick(f->Bild[klick], Qt::LeftButton);
        // The pointer is set to 11 before OK, to show that OK does not reset it.
        Mauszeiger(11);
        QTest::mouseClick(f->OKTaste, Qt::LeftButton);
        EXPECT_FALSE(f->isVisible());
        // For example, klick 0 expects group 1 and klick 3 expects group 3, even though Gruppe was
        // set to 2 just before.
        EXPECT_EQ(H().Gruppe, klick ? klick : 1);
        EXPECT_EQ(H().GruppenOrdner[1], QStringLiteral("PRI\\P1\\"));
        EXPECT_EQ(H().BildFormat, 0);
        EXPECT_EQ(H().BilderQuelle, 1);
        EXPECT_EQ(AktuellerMauszeiger(), 11) << "OK leaves the pointer to the opener";
        // Resets the pointer so that the next round starts from 0.
        Mauszeiger(0);
    }
}

TEST_F(Privatwahl, CancelLoadsTheStandardGroupsAgain)
{
    // Four private groups, so that thumbnail 4 can be clicked.
    Gruppenbaum::Privat(baum, {{12, 2}, {30, 1}, {7, 3}, {9, 1}});
    auto f = OeffnePrivatwahl();
    QTest::mouseClick(f->Bild[4], Qt::LeftButton);
    // Format and source are changed before cancel, so that the reset to 0 and 1 is visible.
    H().BildFormat = 2;
    H().BilderQuelle = 2;
    QTest::mouseClick(f->Verlassen, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    const Haupt& h = H();
    EXPECT_EQ(h.Gruppe, 1);
    EXPECT_EQ(h.AnzahlGruppen, 5);
    // After cancel, group 1 is the standard table's folder again, not a private one.
    EXPECT_EQ(h.GruppenOrdner[1], QStringLiteral("KZKarten\\G1\\"));
    EXPECT_EQ(h.BildFormat, 0);
    EXPECT_EQ(h.BilderQuelle, 1);
    EXPECT_EQ(AktuellerMauszeiger(), 0);
}

TEST_F(Privatwahl, FiftyPrivateGroupsShowTheFirst45)
{
    // Fifty identical private groups, five more than the 45 the window takes.
    Gruppenbaum::Privat(baum, std::vector<Satz>(50, Satz{3, 0, 0, 1}));
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "cancel");
        auto f = OeffnePrivatwahl();
        // The text counts all 50 groups in the table, while only 45 are loaded.
        EXPECT_EQ(f->Text5->text(), QStringLiteral("Es gibt 50 Bildthemen. Maximale Zahl ist 45 Themen."));
        for (int k = 1; k <= 45; ++k)
            EXPECT_EQ(Gezeigt(f->Bild[k]), QStringLiteral("P%1/K0001.jpg").arg(k));
        EXPECT_EQ(H().AnzahlGruppen, 45);
        // The first round presses OK and the second cancel. Each round opens a new window that
        // reads the private table again, which is why 45 shows before the click both times.
        QTest::mouseClick(ok ? f->OKTaste : f->Verlassen, Qt::LeftButton);
        EXPECT_EQ(H().AnzahlGruppen, ok ? 45 : 5) << "after cancel the maxima file's number";
    }
}

// Private groups are made by their users and need not hold every picture the preview asks for.
struct Luecke {
    // Test name of the case.
    const char* name;
    Satz satz;
    int fehlt;  // a card picture missing from the folder; 0: none
    // Passed through SaatFuer to Randomize after the window has opened, so that what the click on
    // group 2 shows follows a known seed.
    int r;
    std::vector<int> proben;  // picture number per sample place; 0: no picture
    int joker;                // Joker places shown
};

void PrintTo(const Luecke& l, std::ostream* aus)
{
    *aus << l.name;
}

class Luecken : public Privatwahl, public ::testing::WithParamInterface<Luecke> {};

TEST_P(Luecken, AGroupWithMissingPicturesShowsWhatItHasAndCanBeChosen)
{
    const Luecke& l = GetParam();
    // Group 1 has 30 pictures; group 2 is the case's set, the one clicked below.
    Gruppenbaum::Privat(baum, {{30, 8}, l.satz});
    if (l.fehlt) {
        // The picture number is padded to four digits, so 5 removes "PRI/P2/K0005.jpg".
        ASSERT_TRUE(QFile::remove(baum.datei(QStringLiteral("PRI/P2/K%1.jpg").arg(l.fehlt, 4, 10, QLatin1Char('0')))));
    }
    auto f = OeffnePrivatwahl();
    Randomize(Gruppenbaum::SaatFuer(l.r));
    QTest::mouseClick(f->Bild[2], Qt::LeftButton);
    EXPECT_EQ(Gezeigt(f->Karte), Karte("P2", 1));
    EXPECT_EQ(f->Bilderzahl->text(), QStringLiteral("(%1)").arg(l.satz.bilder));
    EXPECT_EQ(Gezeigt(f->BonusBild), Karte("P2", 0));
    // Nine sample places; a 0 in proben expects an empty place.
    for (int k = 0; k < 9; ++k) {
        const int n = l.proben[static_cast<size_t>(k)];
        EXPECT_EQ(Gezeigt(f->Bild2[static_cast<size_t>(k)]), n ? Karte("P2", n) : QString()) << "place " << k;
    }
    int joker = 0;
    // Only visible joker places are counted, and each of them must show one of group 2's joker
    // pictures.
    for (BildLabel* platz : f->Jokerbild) {
        if (!platz->isVisibleTo(f.get()))
            continue;
        ++joker;
        EXPECT_TRUE(Gezeigt(platz).startsWith(QStringLiteral("P2/J"))) << Gezeigt(platz).toStdString();
    }
    EXPECT_EQ(joker, l.joker);
    // Missing pictures produce no message to the player.
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_TRUE(f->isVisible());
    // The group can still be chosen with OK despite its gaps.
    QTest::mouseClick(f->OKTaste, Qt::LeftButton);
    EXPECT_EQ(H().Gruppe, 2);
}

// For example, PictureFiveMissing has 20 pictures with card 5 removed. Its places show 2, 3 and 4
// and the other six stay empty, with two joker places. TwelvePicturesExactly shows 7 to 12 and
// then three empty places.
INSTANTIATE_TEST_SUITE_P(
    Gruppen, Luecken,
    ::testing::Values(Luecke{"TwelvePicturesExactly", {12, 1}, 0, 6, {7, 8, 9, 10, 11, 12, 0, 0, 0}, 1},
                      Luecke{"PictureFiveMissing", {20, 2}, 5, 1, {2, 3, 4, 0, 0, 0, 0, 0, 0}, 2},
                      Luecke{"TenJokers", {20, 10}, 0, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10}, 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Privatwahl, HelpShowsInfo11)
{
    Gruppenbaum::Privat(baum, {{12, 2}});
    auto f = OeffnePrivatwahl();
    QString seite;
    // The handler is registered before the click, because the click opens the help page modally.
    // It records the page's class and closes it with Escape.
    BeantworteModal([&](QWidget* w) {
        seite = QString::fromLatin1(w->metaObject()->className());
        QTest::keyClick(w, Qt::Key_Escape);
    });
    QTest::mouseClick(f->HelpPage, Qt::LeftButton);
    EXPECT_EQ(seite, QStringLiteral("Info11"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(AktuellerMauszeiger(), 0);
}

// The window reads the private table again. One that has changed since its opener read it and
// now breaks off part-way leaves the opener's tables in force, not groups without folders.
TEST_F(Privatwahl, ATableThatNowBreaksOffLeavesTheTablesTheOpenerRead)
{
    Gruppenbaum::Privat(baum, {{12, 2}, {30, 1}, {7, 3}});
    // The opener's loading: standard groups first, then the three-group private table.
    ASSERT_TRUE(LadeStandardGruppen());
    LadePrivatGruppen();
    // The rewritten table announces 4 groups but holds the lines of only one before it ends.
    baum.schreibe(QStringLiteral("Private.dat"),
                  Cp1252Zeilen({QStringLiteral("\"Kopf\""), QStringLiteral("\"[Eigene Gruppen]\""), QStringLiteral("4"),
                                QStringLiteral("\"Gruppe 1\""), QStringLiteral("\"P1\""), QStringLiteral("2")}));
    // The window is built directly, so that its Form_Load reads the rewritten file after the
    // opener's loading.
    BilderWahl2 f;
    f.Form_Load();
    f.show();
    const Haupt& h = H();
    // All three groups the opener read stay in force, with their folders and picture counts.
    EXPECT_EQ(h.AnzahlGruppen, 3);
    EXPECT_EQ(h.PrivatGruppenZahl, 3);
    ASSERT_EQ(h.GruppenOrdner.size(), 4u);
    EXPECT_EQ(h.GruppenOrdner[3], QStringLiteral("PRI\\P3\\"));
    EXPECT_EQ(h.GruppenBilderzahl[3], 7);
    EXPECT_EQ(Gezeigt(f.Bild[3]), QStringLiteral("P3/K0001.jpg"));
    EXPECT_FALSE(f.Bild[4]->isVisibleTo(&f));
    EXPECT_EQ(f.Bilderzahl->text(), QStringLiteral("(12)"));
}

}
