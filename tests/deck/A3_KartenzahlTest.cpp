/*
 * Tests the deck-size chooser A3_Kartenzahl through real mouse and key events on its widgets. The
 * fixture writes the graphics into a fresh data tree and puts code 34 in force before any window
 * is built, so every window opens on that row of the deck table. A press on a deck button or on
 * its lamp only makes the pending choice H().KartenCodeWahl. OK puts that choice into H(), while
 * exit and Escape leave H() as it was. Lamps are judged by the name of the picture they show.
 * Tests that close the window set the cursor back with Mauszeiger(0), since the window leaves it
 * for its opener.
 */
#include "DeckBilder.h"
#include "TestHilfe.h"
#include "deck/A3_Kartenzahl.h"
#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Routinen.h"
#include "shared/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

class A3Test : public ::testing::Test {
protected:
    // The graphics are written before any window loads its pictures. Code 34 is set both as the
    // number and, through SetzeKartenzahl, as the counts in force, which for row 34 are 15 cards,
    // 1 Joker and 2 Bonus cards.
    void SetUp() override
    {
        DeckBilder::SchreibeGrafik(baum);
        H().Sprache = QStringLiteral("D");
        H().KartenCode = 34;
        SetzeKartenzahl(34);
    }

    static void drueckeKnopf(A3_Kartenzahl& f, int i)
    {
        // Presses a deck button by its index; tests that press a lamp click Schalter1 directly.
        QTest::mouseClick(f.Schalter2[i], Qt::LeftButton);
    }

    // Indexes of the lamps that show the lit picture.
    static std::vector<int> leuchtendeLampen(const A3_Kartenzahl& f)
    {
        std::vector<int> an;
        // Goes by the picture's file name alone, so only a lamp showing Lampe_an.jpg counts as
        // lit.
        for (int i = 0; i < A3_Kartenzahl::AnzahlKnoepfe; ++i)
            if (f.Schalter1[i]->bildDatei().endsWith(QLatin1String("Lampe_an.jpg")))
                an.push_back(i);
        return an;
    }

    // The data tree that the fixture's graphics are written into; tests reach its files through
    // baum.datei.
    Datenbaum baum;
};

// The 70 captions by button index as they stand on the screen, down the five columns.
const char* const Beschriftungen[70] = {
    " 10:0:0", " 14:0:0", " 15:1:0", " 15:1:2", " 15:0:1", "18:0:0",  "18:1:1",  "20:2:0",  "32:0:0",
    "32:2:0",  "32:1:1",  "40:0:0",  "40:2:0",  "40:1:3",  " 40:2:4", "44:0:0",  " 44:2:0", "45:1:0",
    "45:1:2",  "45:2:3",  "50:0:0",  "50:2:0",  "50:3:1",  "50:4:2",  "50:1:1",  "50:2:2",  "60:0:0",
    "60:2:0",  "60:4:0",  "60:1:3",  "60:3:5",  "66:0:0",  "66:2:0",  "66:3:1",  "66:1:1",  "66:2:2",
    "66:3:3",  "66:2:4",  "76:0:0",  "77:1:0",  "77:3:0",  "77:1:2",  "77:2:3",  "77:2:5",  "77:1:10",
    "84:0:0",  "84:2:0",  "84:3:1",  "84:2:2",  "84:2:4",  "84:2:10", "90:0:0",  "91:1:0",  "91:4:1",
    "91:2:3",  "91:3:8",  "98:0:0",  "98:2:0",  "98:3:1",  "98:1:3",  "98:3:5",  "98:3:7",  "98:5:11",
    "105:2:3", "105:10:11", "105:8:9", "105:5:6", "105:4:5", "105:3:4", "105:1:0"};

TEST_F(A3Test, OpensWithTheConfigurationInForceAndNoChoice)
{
    A3_Kartenzahl f;
    // The fields show the counts of code 34, and the picture-card line stays at "0" while nothing
    // is chosen.
    EXPECT_EQ(f.KartenFeld->text(), "15");
    EXPECT_EQ(f.JokerFeld->text(), "1");
    EXPECT_EQ(f.BonusFeld->text(), "2");
    EXPECT_EQ(f.Berechne_Karten_ohne_JB->text(), "0");
    EXPECT_TRUE(leuchtendeLampen(f).empty());
    for (BildLabel* lampe : f.Schalter1)
        EXPECT_TRUE(lampe->bildDatei().endsWith(QLatin1String("Lampe_aus.jpg")));
    // isVisibleTo the window itself checks that OK is hidden even though the window has not been
    // shown.
    EXPECT_FALSE(f.OKTaste->isVisibleTo(&f));
    EXPECT_EQ(AktuellerMauszeiger(), 0);
    // Width and height are given in twips and converted by tw, as the layout checks below are by
    // twRect.
    EXPECT_EQ(f.size(), QSize(tw(13560), tw(8640)));
}

// Each button, pressed and accepted in its own opening, puts into force the deck table's row
// whose cards, Jokers and Bonus cards its caption names; every code is reached exactly once.
TEST_F(A3Test, EachButtonLeadsToTheConfigurationOfItsCode)
{
    // Collects the code each button leads to; 70 distinct codes at the end show that no two
    // buttons share a code.
    std::set<int> codes;
    for (int i = 0; i < 70; ++i) {
        SCOPED_TRACE(i);
        // Each opening starts on code 34 again, because the previous iteration's OK put its own
        // code into force.
        H().KartenCode = 34;
        SetzeKartenzahl(34);
        A3_Kartenzahl f;
        // Shown, so that isVisible can report OK appearing after the press and the window closing
        // after OK.
        f.show();
        QPushButton* knopf = f.Schalter2[i];
        ASSERT_EQ(knopf->text(), QString::fromLatin1(Beschriftungen[i]));
        // Fourteen buttons stand in each column. Index 29, for example, gives column 2 and row 1,
        // so the button lies at 6360, 1800 twips and its lamp at 5760, 1800.
        const int spalte = i / 14, zeile = i % 14;
        EXPECT_EQ(knopf->geometry(), twRect(1080 + 2640 * spalte, 1320 + 480 * zeile, 1695, 465));
        EXPECT_EQ(f.Schalter1[i]->geometry(), twRect(480 + 2640 * spalte, 1320 + 480 * zeile, 540, 495));

        drueckeKnopf(f, i);
        // Some captions start with a space, hence the trim. " 15:1:2" splits into 15 cards, 1
        // Joker and 2 Bonus cards.
        const QStringList zahlen = knopf->text().trimmed().split(':');
        const int karten = zahlen[0].toInt(), joker = zahlen[1].toInt(), bonus = zahlen[2].toInt();
        EXPECT_EQ(leuchtendeLampen(f), std::vector<int>{i});
        EXPECT_TRUE(f.OKTaste->isVisible());
        EXPECT_EQ(f.KartenFeld->text(), zahlen[0]);
        EXPECT_EQ(f.JokerFeld->text(), zahlen[1]);
        EXPECT_EQ(f.BonusFeld->text(), zahlen[2]);
        // The cards left once Jokers and Bonus cards are taken away, paired in twos. For "60:1:3"
        // that is 56 cards and 28 pairs.
        const int bildkarten = karten - joker - bonus;
        EXPECT_EQ(f.Berechne_Karten_ohne_JB->text(),
                  QStringLiteral("Karten:  %1   Paare:  %2").arg(bildkarten).arg(bildkarten / 2));

        // The press alone sets only the pending choice; the code is read from it and must lie
        // within the table's 70 rows.
        const int code = H().KartenCodeWahl;
        ASSERT_GE(code, 0);
        ASSERT_LE(code, 69);
        codes.insert(code);
        const KartenVorgabe& zeile_ = Vorgabe(code);
        EXPECT_EQ(zeile_.Kartenzahl, karten);
        EXPECT_EQ(zeile_.Jokerzahl, joker);
        EXPECT_EQ(zeile_.Bonuszahl, bonus);

        // After OK the whole row is in force: the pair count is the picture cards halved and the
        // card sum equals the card count.
        QTest::mouseClick(f.OKTaste, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(H().KartenCode, code);
        EXPECT_EQ(H().Kartenzahl, karten);
        EXPECT_EQ(H().Jokerzahl, joker);
        EXPECT_EQ(H().Bonuszahl, bonus);
        EXPECT_EQ(H().Paarzahl, bildkarten / 2);
        EXPECT_EQ(H().Kartensumme, karten);
    }
    EXPECT_EQ(codes.size(), 70u);
}

// What a whole opening leaves in KartenCode: presses of deck buttons (or of lamps, negative
// index -1 - i), then OK or exit.
struct Oeffnung {
    // Names the case in the test's output.
    const char* name;
    // Non-negative entries are deck buttons. An entry below zero stands for lamp -1 - entry, so
    // -18 is lamp 17.
    std::vector<int> druecke;
    bool mitOK;
    // The code expected in force afterwards; with exit it stays at the fixture's 34.
    int erwarteterCode;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const Oeffnung& fall, std::ostream* aus) { *aus << fall.name; }

class A3OeffnungTest : public A3Test, public ::testing::WithParamInterface<Oeffnung> {};

TEST_P(A3OeffnungTest, LeavesKartenCodeAsChosen)
{
    const Oeffnung& fall = GetParam();
    A3_Kartenzahl f;
    f.show();
    for (int i : fall.druecke) {
        // Lamp indexes are recovered from the negative entry as -1 - i.
        if (i >= 0)
            drueckeKnopf(f, i);
        else
            QTest::mouseClick(f.Schalter1[-1 - i], Qt::LeftButton);
    }
    if (fall.mitOK)
        QTest::mouseClick(f.OKTaste, Qt::LeftButton);
    else
        QTest::mouseClick(f.Verlassen, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(H().KartenCode, fall.erwarteterCode);
    EXPECT_EQ(H().Kartenzahl, Vorgabe(fall.erwarteterCode).Kartenzahl);
    // Either way the hourglass stays for the opener to reset.
    EXPECT_EQ(AktuellerMauszeiger(), 11);
    Mauszeiger(0);
}

// Only the last choice counts, pressing a button twice keeps its code, and exit discards any
// choice. A button's code is not its position: button 29 gives 44, button 38 gives 9 and button 44
// gives 60, while lamp 17 gives the code of button 17, which is 18.
INSTANTIATE_TEST_SUITE_P(
    Oeffnungen, A3OeffnungTest,
    ::testing::Values(Oeffnung{"ExitAtOnce", {}, false, 34},
                      Oeffnung{"ChoiceThenExit", {29}, false, 34},
                      Oeffnung{"OneChoiceOK", {29}, true, 44},
                      Oeffnung{"TwoChoicesOKAppliesTheSecond", {5, 6}, true, 36},
                      Oeffnung{"SameButtonTwice", {64, 64}, true, 64},
                      Oeffnung{"LampActsAsItsButton", {-1 - 17}, true, 18},
                      Oeffnung{"PlaceDoesNotGiveTheCode", {38}, true, 9},
                      Oeffnung{"PlaceDoesNotGiveTheCode2", {44}, true, 60}),
    [](const auto& info) { return std::string(info.param.name); });

// Escape closes the window as exit does. The inner scope ends that window before a second one
// opens, and the second opens on code 34 with no lamp lit and OK hidden.
TEST_F(A3Test, AnEarlierChoiceIsNotAppliedAndEscapeIsExit)
{
    {
        A3_Kartenzahl f;
        f.show();
        drueckeKnopf(f, 5);
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    }
    EXPECT_EQ(H().KartenCode, 34);
    A3_Kartenzahl wieder;
    EXPECT_EQ(wieder.KartenFeld->text(), "15");
    EXPECT_FALSE(wieder.OKTaste->isVisibleTo(&wieder));
    EXPECT_TRUE(leuchtendeLampen(wieder).empty());
    // Escape left the cursor set, as exit does, so it is reset here.
    Mauszeiger(0);
}

// While the mouse is held on a deck button its cursor is the 30-pixel closed hand, and after
// release the 32-pixel one.
TEST_F(A3Test, DeckButtonsShowTheClosedHandWhilePressed)
{
    A3_Kartenzahl f;
    f.show();
    QPushButton* knopf = f.Schalter2[12];
    QTest::mousePress(knopf, Qt::LeftButton);
    EXPECT_EQ(knopf->cursor().pixmap().size(), QSize(30, 30));
    QTest::mouseRelease(knopf, Qt::LeftButton);
    EXPECT_EQ(knopf->cursor().pixmap().size(), QSize(32, 32));
    // Without the cursor files a press still chooses and nothing ends.
    QFile::remove(baum.datei("KZData/Gra/X_Greifhand_re3.ico"));
    // With the cursor file and the lit-lamp picture gone, button 13 ("40:1:3") still makes code 38
    // the pending choice and shows OK.
    QFile::remove(baum.datei("KZData/Gra/Lampe_an.jpg"));
    drueckeKnopf(f, 13);
    EXPECT_EQ(H().KartenCodeWahl, 38);
    EXPECT_TRUE(f.OKTaste->isVisible());
}

TEST_F(A3Test, HelpLeavesTheChoiceAsItWas)
{
    A3_Kartenzahl f;
    f.show();
    drueckeKnopf(f, 29);
    const QString zeile = f.Berechne_Karten_ohne_JB->text();
    QString seite;
    // The answer is set up before the click that opens help. It records the class of the window
    // that comes up and closes it with Escape.
    BeantworteModal([&](QWidget* modal) {
        seite = QString::fromLatin1(modal->metaObject()->className());
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QTest::mouseClick(f.Q1, Qt::LeftButton);
    EXPECT_EQ(seite, "Info09");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(leuchtendeLampen(f), std::vector<int>{29});
    // Button 29 is "60:1:3", code 44. The help page changes none of the choice, its fields or its
    // line.
    EXPECT_EQ(f.KartenFeld->text(), "60");
    EXPECT_EQ(f.Berechne_Karten_ohne_JB->text(), zeile);
    EXPECT_TRUE(f.OKTaste->isVisible());
    EXPECT_EQ(H().KartenCodeWahl, 44);
}

struct A3Texte {
    const char* sprache;
    const char* kopf;  // empty: no header picture
    const char* verlassenTipp;
    const char* hilfeTipp;
    const char* okTipp;
    const char* karten;
    const char* annehmen;
    const char* hinweis;
    // Pressing " 15:1:2" gives 12 picture cards and 6 pairs.
    const char* bildkartenZeile;  // after pressing " 15:1:2"
};

void PrintTo(const A3Texte& fall, std::ostream* aus) { *aus << fall.sprache; }

class A3TexteTest : public A3Test, public ::testing::WithParamInterface<A3Texte> {};

TEST_P(A3TexteTest, TextsFollowTheLanguage)
{
    const A3Texte& fall = GetParam();
    // The language is set before the window is built, since the window takes its texts from it at
    // that point.
    H().Sprache = QString::fromUtf8(fall.sprache);
    A3_Kartenzahl f;
    f.show();
    // An empty header name means that no header picture is expected at all.
    if (*fall.kopf)
        EXPECT_TRUE(f.Kopf->bildDatei().endsWith(QString::fromUtf8(fall.kopf)));
    else
        EXPECT_TRUE(f.Kopf->bild().isNull());
    EXPECT_EQ(f.Verlassen->toolTip(), QString::fromUtf8(fall.verlassenTipp));
    EXPECT_EQ(f.Q1->toolTip(), QString::fromUtf8(fall.hilfeTipp));
    EXPECT_EQ(f.OKTaste->toolTip(), QString::fromUtf8(fall.okTipp));
    EXPECT_EQ(f.Label2[0]->text(), QString::fromUtf8(fall.karten));
    EXPECT_EQ(f.Label2[1]->text(), "Joker");
    EXPECT_EQ(f.Label2[2]->text(), "Bonus");
    EXPECT_EQ(f.Label2[4]->text(), QString::fromUtf8(fall.annehmen));
    EXPECT_EQ(f.Label2[3]->text(), QString::fromUtf8(fall.hinweis));
    // Button 3 is " 15:1:2", code 34. The choice is made in every language, even "X", whose
    // picture-card line stays at "0".
    drueckeKnopf(f, 3);
    EXPECT_EQ(f.Berechne_Karten_ohne_JB->text(), QString::fromUtf8(fall.bildkartenZeile));
    EXPECT_EQ(H().KartenCodeWahl, 34);
}

// Covers five known languages and the unknown "X", which gets no header picture and placeholder
// texts.
INSTANTIATE_TEST_SUITE_P(
    Sprachen, A3TexteTest,
    ::testing::Values(
        A3Texte{"D", "Y_Kartenzahl_de.jpg", " Verlassen ", " Hilfe ", " Auswahl annehmen ", "Karten",
                "Auswahl annehmen",
                "Bitte beachten: Die großen Kartenmengen kann man nur bei großem Monitor wählen.",
                "Karten:  12   Paare:  6"},
        A3Texte{"E", "Y_Kartenzahl_en.jpg", " Exit ", " Help ", " Accept choice ", "Cards", "Accept choice",
                "Mind: Start with smaller numbers to check what your monitor can cope with.",
                "Cards:  12   Pairs:  6"},
        A3Texte{"S", "Y_Kartenzahl_es.jpg", " Abandonar ", " Ayuda ", " Elegir ", "Naipes", "Elegir",
                "Tenga en cuenta: las grandes cantidades de tarjetas (Naipes) solo se pueden seleccionar con un "
                "monitor grande.",
                "Naipes:  12   Parejas:  6"},
        A3Texte{"F", "Y_Kartenzahl_fr.jpg", " Quitter ", " Aide ", " Choisir ", "Cartes", "Choisir",
                "Veuillez noter: Les grandes quantités de cartes ne peuvent être sélectionnées qu'avec un grand "
                "moniteur.",
                "Cartes:  12   2 même:  6"},
        A3Texte{"NL", "Y_Kartenzahl_nl.jpg", " Exit ", " Help-pagina ", " Auswahl annehmen ", "Speelkaart",
                "Kiezen", "Let op: de grote hoeveelheden kaarten kunnen alleen worden geselecteerd met een groot scherm.",
                "Kaarten:  12   2 hetzelfde:  6"},
        A3Texte{"X", "", "Programm verlassen", "", "Fertig!", "Karten", "Auswahl nehmen",
                "Bitte beachten: Die großen Kartenmengen kann man nur bei großem Monitor wählen.", "0"}),
    [](const auto& info) { return std::string(info.param.sprache); });

}
