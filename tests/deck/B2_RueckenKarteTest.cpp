/*
 * Tests the card-back chooser B2_RueckenKarte. The fixture writes the graphics and 40 back
 * pictures and puts back 3 of 40 in force. The arrows step on the mouse press and wrap past either
 * end. The preview NeuRückenkarte follows the chosen back and AlteRückenkarte the one in force.
 * Nothing reaches H() or KZ_Start.ini until OK, which stores the back and writes the start
 * settings. Exit and Escape store nothing. Tests that catch messages replace the message hook, and
 * TearDown puts the old one back. The static Schrittziel is also called directly near the 16-bit
 * limit.
 */
#include "../shared/Schreibhilfe.h"
#include "DeckBilder.h"
#include "TestHilfe.h"
#include "deck/B2_RueckenKarte.h"
#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Routinen.h"

#include <QFile>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class B2Test : public ::testing::Test {
protected:
    // The back pictures are written before any window loads them. Back n is n pixels wide, which
    // lets ErwarteRuecken tell by its width which back a preview holds.
    void SetUp() override
    {
        DeckBilder::SchreibeGrafik(baum);
        DeckBilder::SchreibeRuecken(baum, 40);
        H().Sprache = QStringLiteral("D");
        // The maximum matches the 40 backs written, so every back from 1 to 40 has a picture.
        H().RueckenMax = 40;
        H().RueckenNummer = 3;
        H().NamenDatei = QStringLiteral("skz_names1.dat");
        H().StarteMitFragen = 0;
    }
    // Tests that collect messages install a lambda that holds a reference to a local list.
    // Restoring the old hook keeps later messages from reaching that list once it is gone.
    void TearDown() override { Dienste().meldung = alteMeldung; }

    static BildTaste* pfeil(B2_RueckenKarte& f, int schritt)
    {
        // Maps a step to its arrow. Any step not listed, in practice 10, gives the ten-forward
        // arrow.
        switch (schritt) {
        case -1: return f.PfeilLi01;
        case -5: return f.PfeilLi05;
        case -10: return f.PfeilLi10;
        case 1: return f.PfeilRe01;
        case 5: return f.PfeilRe05;
        default: return f.PfeilRe10;
        }
    }

    static QByteArray inhalt(const QString& pfad)
    {
        QFile f(pfad);
        // An unreadable file gives an empty array, so the tests assert that the first read is
        // non-empty before comparing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    Datenbaum baum;
    // Taken when the fixture is built, before any test body has replaced the hook.
    std::function<void(const QString&)> alteMeldung = Dienste().meldung;
};

// Back n shown in a preview: the picture R<n> of the back folder (n pixels wide in the fixture).
void ErwarteRuecken(const BildLabel* vorschau, int n)
{
    // The name is R and the number padded with zeros to four digits, so back 7 is R0007.jpg.
    EXPECT_TRUE(vorschau->bildDatei().endsWith(QStringLiteral("R%1.jpg").arg(n, 4, 10, QLatin1Char('0'))))
        << vorschau->bildDatei().toStdString();
    EXPECT_EQ(vorschau->bild().width(), n);
}

// The counter, the maximum in parentheses, both numbers and both previews start on the back in
// force.
TEST_F(B2Test, OpensOnTheBackInForce)
{
    H().RueckenNummer = 7;
    B2_RueckenKarte f;
    // A window that is never shown still fills its fields when it is built.
    EXPECT_EQ(f.Zähler->text(), "7");
    EXPECT_EQ(f.aufMax->text(), "(40)");
    EXPECT_EQ(f.AktuelleNummer, 7);
    EXPECT_EQ(f.GewählteNummer, 7);
    ErwarteRuecken(f.NeuRückenkarte, 7);
    ErwarteRuecken(f.AlteRückenkarte, 7);
    EXPECT_EQ(AktuellerMauszeiger(), 0);
}

struct Schrittfall {
    int anzahl;  // backs in each folder
    int von;
    // Its size is the arrow's size, -1, -5, -10, 1, 5 or 10.
    int schritt;  // negative: backward
    int nach;
};

void PrintTo(const Schrittfall& f, std::ostream* aus)
{
    *aus << f.schritt << " from " << f.von << " of " << f.anzahl;
}

class B2SchrittTest : public B2Test, public ::testing::WithParamInterface<Schrittfall> {};

TEST_P(B2SchrittTest, ArrowStepsAndWrapsAtBothEnds)
{
    const Schrittfall& fall = GetParam();
    H().RueckenMax = fall.anzahl;
    H().RueckenNummer = fall.von;
    B2_RueckenKarte f;
    f.show();
    BildTaste* taste = pfeil(f, fall.schritt);
    QTest::mousePress(taste, Qt::LeftButton);
    EXPECT_EQ(f.AktuelleNummer, fall.nach);
    EXPECT_EQ(f.GewählteNummer, fall.nach);
    EXPECT_EQ(f.Zähler->text(), QString::number(fall.nach));
    ErwarteRuecken(f.NeuRückenkarte, fall.nach);
    ErwarteRuecken(f.AlteRückenkarte, fall.von);
    EXPECT_TRUE(taste->bildDatei().contains(QStringLiteral("_gedrückt.jpg")));
    QTest::mouseRelease(taste, Qt::LeftButton);
    EXPECT_TRUE(taste->bildDatei().endsWith(QStringLiteral("_normal.jpg")));
    EXPECT_EQ(H().RueckenNummer, fall.von);
}

// A step that runs past an end lands on that end's opposite, not on the remainder. From 4, back 5
// would be -1 and gives 40, not 39. From 38, forward 5 would be 43 and gives 1, not 3. From 5 it
// reaches exactly 0 and still gives 40.
INSTANTIATE_TEST_SUITE_P(
    Schritte, B2SchrittTest,
    ::testing::Values(
        // Inside the range.
        Schrittfall{40, 20, -1, 19}, Schrittfall{40, 20, -5, 15}, Schrittfall{40, 20, -10, 10},
        Schrittfall{40, 20, 1, 21}, Schrittfall{40, 20, 5, 25}, Schrittfall{40, 20, 10, 30},
        // Backward over the low end lands on the last back, not on the remainder.
        Schrittfall{40, 1, -1, 40}, Schrittfall{40, 4, -5, 40}, Schrittfall{40, 5, -5, 40},
        Schrittfall{40, 6, -5, 1}, Schrittfall{40, 10, -10, 40}, Schrittfall{40, 11, -10, 1},
        // Forward over the high end lands on back 1.
        Schrittfall{40, 40, 1, 1}, Schrittfall{40, 35, 5, 40}, Schrittfall{40, 36, 5, 1},
        Schrittfall{40, 38, 5, 1}, Schrittfall{40, 30, 10, 40}, Schrittfall{40, 31, 10, 1},
        // With one back every arrow gives 1.
        Schrittfall{1, 1, -1, 1}, Schrittfall{1, 1, -5, 1}, Schrittfall{1, 1, -10, 1},
        Schrittfall{1, 1, 1, 1}, Schrittfall{1, 1, 5, 1}, Schrittfall{1, 1, 10, 1}));

// The arguments are current back, step and maximum. Here 32767 + 10 would pass the 16-bit limit
// and gives 1, and 5 - 10 gives the maximum.
TEST_F(B2Test, NearTheSixteenBitLimitSteppingWrapsWithoutOverflow)
{
    EXPECT_EQ(B2_RueckenKarte::Schrittziel(32767, 10, 32767), 1);
    EXPECT_EQ(B2_RueckenKarte::Schrittziel(32760, 5, 32767), 32765);
    EXPECT_EQ(B2_RueckenKarte::Schrittziel(5, -10, 32767), 32767);
    // No picture was written for back 32767, so the preview stays null while the counter still
    // steps.
    H().RueckenMax = 32767;
    H().RueckenNummer = 32767;
    B2_RueckenKarte f;
    f.show();
    QTest::mousePress(f.PfeilRe10, Qt::LeftButton);
    EXPECT_EQ(f.Zähler->text(), "1");
    QTest::mousePress(f.PfeilLi10, Qt::LeftButton);
    EXPECT_EQ(f.Zähler->text(), "32767");
    // No picture for that back: the preview stays empty and the window works on.
    EXPECT_TRUE(f.NeuRückenkarte->bild().isNull());
}

TEST_F(B2Test, LastBackJumpAndForwardFromThere)
{
    B2_RueckenKarte f;
    f.show();
    // Clicking the maximum jumps to it, and one forward step from there wraps to 1.
    QTest::mouseClick(f.aufMax, Qt::LeftButton);
    EXPECT_EQ(f.AktuelleNummer, 40);
    EXPECT_EQ(f.Zähler->text(), "40");
    ErwarteRuecken(f.NeuRückenkarte, 40);
    QTest::mousePress(f.PfeilRe01, Qt::LeftButton);
    EXPECT_EQ(f.Zähler->text(), "1");
}

TEST_F(B2Test, OnlyTheTenForwardArrowDropsItsPressedLookOnMove)
{
    B2_RueckenKarte f;
    f.show();
    // Both arrows are pressed without a release and the mouse then moves over each. Only the
    // ten-forward arrow goes back to its normal picture.
    QTest::mousePress(f.PfeilRe10, Qt::LeftButton);
    QTest::mousePress(f.PfeilRe05, Qt::LeftButton);
    QTest::mouseMove(f.PfeilRe10, QPoint(10, 10));
    QTest::mouseMove(f.PfeilRe05, QPoint(10, 10));
    EXPECT_TRUE(f.PfeilRe10->bildDatei().endsWith("10-Re_normal.jpg"));
    EXPECT_TRUE(f.PfeilRe05->bildDatei().endsWith("05-Re_gedrückt.jpg"));
}

// A back number outside 1..RueckenMax (an edited settings file, or a maxima file lowered since)
// starts the chooser on back 1, with its picture, and stepping goes on from there.
class B2UngueltigTest : public B2Test, public ::testing::WithParamInterface<int> {};

TEST_P(B2UngueltigTest, StartsFromAValidBack)
{
    // Each of 0, -3, 41 and 32767 lies outside 1..40. Forward 5 from back 1 then gives 6, and back
    // 10 from 6 would be -4 and wraps to 40.
    H().RueckenNummer = GetParam();
    B2_RueckenKarte f;
    f.show();
    EXPECT_EQ(f.Zähler->text(), "1");
    ErwarteRuecken(f.NeuRückenkarte, 1);
    ErwarteRuecken(f.AlteRückenkarte, 1);
    QTest::mousePress(f.PfeilRe05, Qt::LeftButton);
    EXPECT_EQ(f.Zähler->text(), "6");
    QTest::mousePress(f.PfeilLi10, Qt::LeftButton);
    EXPECT_EQ(f.Zähler->text(), "40");
    // Nothing is stored until accept.
    EXPECT_EQ(H().RueckenNummer, GetParam());
}

INSTANTIATE_TEST_SUITE_P(GespeicherteNummern, B2UngueltigTest, ::testing::Values(0, -3, 41, 32767));

TEST_F(B2Test, AMaximaFileWithoutBacksStillShowsBackOne)
{
    // A maximum of 0 is shown as "(1)", and stepping below back 1 stays on back 1.
    H().RueckenMax = 0;
    H().RueckenNummer = 0;
    B2_RueckenKarte f;
    f.show();
    EXPECT_EQ(f.aufMax->text(), "(1)");
    QTest::mousePress(f.PfeilLi01, Qt::LeftButton);
    EXPECT_EQ(f.Zähler->text(), "1");
    ErwarteRuecken(f.NeuRückenkarte, 1);
}

// Back 3 steps to 8 and then to 7, and OK stores 7.
TEST_F(B2Test, AcceptWritesTheChosenBackAndTheStartSettings)
{
    SchreibeStartIni();
    B2_RueckenKarte f;
    f.show();
    QTest::mousePress(f.PfeilRe05, Qt::LeftButton);  // 3 -> 8
    QTest::mousePress(f.PfeilLi01, Qt::LeftButton);  // 8 -> 7
    QTest::mouseClick(f.OKTaste, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(H().RueckenNummer, 7);
    EXPECT_EQ(AktuellerMauszeiger(), 11);  // the opener resets it
    Mauszeiger(0);

    // The number is cleared before reading, so the 7 that comes back can only come from the file.
    H().RueckenNummer = 0;
    LeseStartIni();
    EXPECT_EQ(H().RueckenNummer, 7);
    // The next opening shows the new back in force.
    B2_RueckenKarte wieder;
    ErwarteRuecken(wieder.AlteRückenkarte, 7);
}

TEST_F(B2Test, ExitAndEscapeStoreNothing)
{
    SchreibeStartIni();
    const QByteArray vorher = inhalt(baum.datei("KZData/KZ_Start.ini"));
    ASSERT_FALSE(vorher.isEmpty());
    // The same checks run for the exit button and for Escape. Unlike OK, both leave the cursor at
    // 0 and the file's bytes unchanged.
    for (bool mitEscape : {false, true}) {
        B2_RueckenKarte f;
        f.show();
        QTest::mousePress(f.PfeilRe10, Qt::LeftButton);
        if (mitEscape)
            QTest::keyClick(&f, Qt::Key_Escape);
        else
            QTest::mouseClick(f.Verlassen, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(H().RueckenNummer, 3);
        EXPECT_EQ(AktuellerMauszeiger(), 0);
    }
    EXPECT_EQ(inhalt(baum.datei("KZData/KZ_Start.ini")), vorher);
}

TEST_F(B2Test, AFailedWriteOnAcceptIsToldAndEndsNothing)
{
    SchreibeStartIni();
    const QByteArray vorher = inhalt(baum.datei("KZData/KZ_Start.ini"));
    QStringList meldungen;
    Dienste().meldung = [&](const QString& text) { meldungen << text; };
    // The settings folder is gone (or unwritable): the write fails.
    H().DatenPfad = baum.basis() + QStringLiteral("fehlt\\");
    H().Sprache = QStringLiteral("E");
    B2_RueckenKarte f;
    f.show();
    QTest::mousePress(f.PfeilRe01, Qt::LeftButton);
    QTest::mouseClick(f.OKTaste, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    // One step forward from 3 gives 4, which stays in force for the run although the file is
    // unchanged.
    EXPECT_EQ(H().RueckenNummer, 4);  // holds for this run
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], "The settings could not be saved: the folder is missing. The chosen card back holds only "
                           "until the program ends.");
    EXPECT_EQ(inhalt(baum.datei("KZData/KZ_Start.ini")), vorher);
    Mauszeiger(0);
}

// A back saved although the system could not confirm it on the disk is kept: the user is told
// that, and not that it holds only until the program ends.
TEST_F(B2Test, ABackSavedWithoutTheSystemsWordIsToldAsSaved)
{
    SchreibeStartIni();
    QStringList meldungen;
    Dienste().meldung = [&](const QString& text) { meldungen << text; };
    H().Sprache = QStringLiteral("E");
    Schreibwache wache;
    // Is given the settings file's name. Reading the file back afterwards shows that back 4 was
    // stored in spite of the message.
    LassSchliessenScheitern("KZ_Start.ini");
    B2_RueckenKarte f;
    f.show();
    QTest::mousePress(f.PfeilRe01, Qt::LeftButton);
    QTest::mouseClick(f.OKTaste, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(meldungen,
              QStringList{"The settings were saved, but the system could not confirm that they are on the disk."});
    H().RueckenNummer = 0;
    LeseStartIni();
    EXPECT_EQ(H().RueckenNummer, 4);
    Mauszeiger(0);
}

TEST_F(B2Test, HelpLeavesTheChooserAsItWas)
{
    B2_RueckenKarte f;
    f.show();
    // Back 3 plus 5 gives 8 as the pending choice, and the help page (Info05) leaves it pending
    // and unstored.
    QTest::mousePress(f.PfeilRe05, Qt::LeftButton);
    QString seite;
    // The answer is set up before the click that opens help, and it closes that window with
    // Escape.
    BeantworteModal([&](QWidget* modal) {
        seite = QString::fromLatin1(modal->metaObject()->className());
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QTest::mouseClick(f.H1, Qt::LeftButton);
    EXPECT_EQ(seite, "Info05");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Zähler->text(), "8");
    EXPECT_EQ(f.GewählteNummer, 8);
    EXPECT_EQ(H().RueckenNummer, 3);
}

struct B2Texte {
    const char* sprache;
    const char* kopf;  // empty: no header picture
    const char* text1Anfang;
    const char* text2;
    const char* text3;
    const char* li01;
    const char* li05;
    const char* re01;
    const char* re05;
    const char* ok;
    const char* h1;
    const char* verlassen;
    const char* neu;
    const char* alt;
};

void PrintTo(const B2Texte& fall, std::ostream* aus) { *aus << fall.sprache; }

class B2TexteTest : public B2Test, public ::testing::WithParamInterface<B2Texte> {};

TEST_P(B2TexteTest, TextsFollowTheLanguage)
{
    // The texts are read as the window is built, so it is not shown. Text1 is compared only by its
    // start.
    const B2Texte& fall = GetParam();
    H().Sprache = QString::fromUtf8(fall.sprache);
    B2_RueckenKarte f;
    if (*fall.kopf)
        EXPECT_TRUE(f.Kopf->bildDatei().endsWith(QString::fromUtf8(fall.kopf)));
    else
        EXPECT_TRUE(f.Kopf->bild().isNull());
    EXPECT_TRUE(f.Text1->text().startsWith(QString::fromUtf8(fall.text1Anfang))) << f.Text1->text().toStdString();
    EXPECT_EQ(f.Text2->text(), QString::fromUtf8(fall.text2));
    EXPECT_EQ(f.Text3->text(), QString::fromUtf8(fall.text3));
    EXPECT_EQ(f.PfeilLi01->toolTip(), QString::fromUtf8(fall.li01));
    EXPECT_EQ(f.PfeilLi05->toolTip(), QString::fromUtf8(fall.li05));
    EXPECT_EQ(f.PfeilRe01->toolTip(), QString::fromUtf8(fall.re01));
    EXPECT_EQ(f.PfeilRe05->toolTip(), QString::fromUtf8(fall.re05));
    EXPECT_EQ(f.OKTaste->toolTip(), QString::fromUtf8(fall.ok));
    EXPECT_EQ(f.H1->toolTip(), QString::fromUtf8(fall.h1));
    EXPECT_EQ(f.Verlassen->toolTip(), QString::fromUtf8(fall.verlassen));
    EXPECT_EQ(f.NeuRückenkarte->toolTip(), QString::fromUtf8(fall.neu));
    EXPECT_EQ(f.AlteRückenkarte->toolTip(), QString::fromUtf8(fall.alt));
    // The same in every language.
    EXPECT_TRUE(f.PfeilLi10->toolTip().isEmpty());
    EXPECT_TRUE(f.PfeilRe10->toolTip().isEmpty());
    // The counter's and the maximum's tips stay German whatever the language.
    EXPECT_EQ(f.Zähler->toolTip(), "Nummer der Karte");
    EXPECT_EQ(f.aufMax->toolTip(), "auf die letzte Karte");
}

// "X" is not a known language. It gets no header picture and the placeholder texts listed for it,
// and its ten-step arrows have no tips, as in every language.
INSTANTIATE_TEST_SUITE_P(
    Sprachen, B2TexteTest,
    ::testing::Values(
        B2Texte{"D", "Y_Rückseite_de.jpg", "Kleine Pfleile: Eine Karte vor oder zurück.", "Vorherige Karte",
                "Neue Karte", " 1 Bild zurück ", " 5 Bilder zurück ", " 1 Bild vor ", " 5 Bilder vor ",
                " Auswahl annehmen ", " Hilfe ", " Verlassen", " Karte zur Auswahl - Annehmen mit 'OK '",
                " Vorherige Karte "},
        B2Texte{"E", "Y_Rückseite_en.jpg", "Small arrows: Go 1 card back or forward.  Larg arrow:", "Previous",
                "New one", " 1 backward ", " 5 backward ", " 1 forward ", " 5 forward ", " Accept choice ",
                " Help ", " Exit ", " Card to be chosen accept with 'OK' ", " Previous card "},
        B2Texte{"S", "Y_Rückseite_es.jpg", "Flecha pequeña: una tarjeta", "Naipe antes", "Naipe nuevo",
                " 1 hacia atrás ", " 5 hacia atrás ", " 1 adelante ", " 5 adelante ", " Elegir ", " Ayuda ",
                " abandonar ", " Elegir con 'OK '", " La tajeta (imagen) de atrás "},
        B2Texte{"F", "Y_Rückseite_fr.jpg", "Petite fflèche: Une carte devant ou derrière.", "Carte précédente",
                "Nouvelle carte", " 1 image retour ", " 5 images retour ", " 1 image avant ", " 5 images avant ",
                " Faire une sélection ", " Hilfe ", " Quitter", " Carte à choisir - accepter avec 'OK'",
                " Carte précédente "},
        B2Texte{"NL", "Y_Rückseite_nl.jpg", "Kleine pleister: een kaart vooraan of achteraan.", "Vorige kaart",
                "Nieuwe kaart", " 1 terug ", " 5 terug ", " 1 vóór ", " 5 vóór ", " Kiezen ", " Hilfe ", " Exit",
                " Kaart om te kiezen - accepteer met 'OK' '", " Vorige kaart "},
        B2Texte{"X", "", "Text1", "text2", "Text3", "", "", "", "", "", "", "zurück", "Karte", "gewählte Karte"}),
    [](const auto& info) { return std::string(info.param.sprache); });

}
