// The standard-group chooser: its load over small standard tables, the grid and its limit of 45
// groups, the hover line, OK, cancel and help, and its texts in the five languages.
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

using Standardwahl = GruppenwahlTest;

TEST_F(Standardwahl, OpensOnGroupOneWhateverWasInForce)
{
    // Three groups. The first value of each Satz is its picture count, read back below as "(20)"
    // and in the card total.
    Gruppenbaum::Standard(baum, {{20, 2}, {12, 1, 1}, {30, 5, 2}});
    H().Gruppe = 3;
    H().BilderQuelle = 2;
    // Settings that the load must override.
    H().BildFormat = 3;
    // Sets a pointer, which opening must reset to the default 0.
    Mauszeiger(11);
    auto f = OeffneStandardwahl();
    const Haupt& h = H();
    EXPECT_EQ(h.BilderQuelle, 1);
    EXPECT_EQ(h.BildFormat, 0);
    EXPECT_EQ(h.Gruppe, 1) << "read again with the start settings";
    EXPECT_EQ(f->GewaehlteGruppe, 1);
    EXPECT_EQ(f->AktuellesBild, 1);
    EXPECT_EQ(AktuellerMauszeiger(), 0);

    // One thumbnail per group, card picture 1, five across.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(f->Bild[k]->isVisibleTo(f.get())) << k;
        EXPECT_EQ(Gezeigt(f->Bild[k]), QStringLiteral("G%1/K0001.jpg").arg(k));
    }
    EXPECT_FALSE(f->Bild[4]->isVisibleTo(f.get()));
    EXPECT_FALSE(f->Bild[0]->isVisibleTo(f.get())) << "the spare is never shown";
    // Positions in twips: the grid starts at 120,120 and steps 720 across and 840 down, with cells
    // of 735 by 855. Thumbnail k sits in column (k-1)%5 and row (k-1)/5; example k=45: column 4,
    // row 8, at 120+2880 and 120+6720. Bild[45] is placed even with only three groups.
    EXPECT_EQ(f->Bild[1]->geometry(), twRect(120, 120, 735, 855));
    EXPECT_EQ(f->Bild[5]->geometry(), twRect(120 + 4 * 720, 120, 735, 855));
    EXPECT_EQ(f->Bild[6]->geometry(), twRect(120, 120 + 840, 735, 855));
    EXPECT_EQ(f->Bild[45]->geometry(), twRect(120 + 4 * 720, 120 + 8 * 840, 735, 855));

    // Group 1 selected and previewed.
    EXPECT_EQ(f->Text1_Titel->text(), QStringLiteral(" Titel de 1  "));
    EXPECT_EQ(f->Bilderzahl->text(), QStringLiteral("(20)"));
    EXPECT_EQ(f->AnzeigenFeld->text(), QStringLiteral("Bild:  1"));
    EXPECT_EQ(f->BilderText->text(), QStringLiteral("Diese Bildergruppe: Inhalt de 1"));
    EXPECT_TRUE(f->BilderText->isVisibleTo(f.get()));
    EXPECT_EQ(Gezeigt(f->Karte), Karte("G1", 1));
    EXPECT_EQ(Gezeigt(f->BonusBild), Karte("G1", 0));
    // Counts the groups found and names the limit of 45.
    EXPECT_EQ(f->Text5->text(), QStringLiteral("Es gibt 3 Bildthemen. Maximale Zahl ist 45 Themen."));
    // The sum of the first values of all groups after a line break: 20+12+30=62.
    EXPECT_EQ(f->MaxLabel->text(), QStringLiteral("Menge der Karten: \n 62"));
}

TEST_F(Standardwahl, AThumbnailClickSelectsAndPreviewsItsGroup)
{
    Gruppenbaum::Standard(baum, {{20, 2}, {12, 1}, {30, 5}});
    auto f = OeffneStandardwahl();
    // Moves the preview to picture 2 of group 1, so the next click shows that a new group starts
    // again at picture 1.
    QTest::mousePress(f->Image5, Qt::LeftButton);  // picture 2 of group 1
    QTest::mouseClick(f->Bild[3], Qt::LeftButton);
    EXPECT_EQ(f->GewaehlteGruppe, 3);
    EXPECT_EQ(f->AktuellesBild, 1) << "each group starts at its first picture";
    EXPECT_EQ(f->Text1_Titel->text(), QStringLiteral(" Titel de 3  "));
    EXPECT_EQ(f->Bilderzahl->text(), QStringLiteral("(30)"));
    EXPECT_EQ(f->AnzeigenFeld->text(), QStringLiteral("Bild:  1"));
    EXPECT_EQ(f->BilderText->text(), QStringLiteral("Diese Bildergruppe: Inhalt de 3"));
    EXPECT_EQ(Gezeigt(f->Karte), Karte("G3", 1));
    EXPECT_EQ(Gezeigt(f->BonusBild), Karte("G3", 0));
    EXPECT_EQ(H().Gruppe, 1) << "nothing is stored before OK";
}

// Thumbnail k is card picture 1 of group k; one that cannot be loaded stays empty, visible
// and clickable.
TEST_F(Standardwahl, AThumbnailWithoutPictureStillSelectsItsGroup)
{
    Gruppenbaum::Standard(baum, {{20, 2}, {12, 1}, {30, 5}});
    // Removes group 2's first card picture; the ASSERT makes sure it existed.
    ASSERT_TRUE(QFile::remove(baum.datei(QStringLiteral("KZKarten/G2/K0001.jpg"))));
    auto f = OeffneStandardwahl();
    EXPECT_TRUE(f->Bild[2]->isVisibleTo(f.get()));
    EXPECT_TRUE(f->Bild[2]->bild().isNull());
    EXPECT_EQ(Gezeigt(f->Bild[3]), QStringLiteral("G3/K0001.jpg")) << "the next thumbnail still loads";
    QTest::mouseClick(f->Bild[2], Qt::LeftButton);
    EXPECT_EQ(f->GewaehlteGruppe, 2);
    EXPECT_EQ(f->Text1_Titel->text(), QStringLiteral(" Titel de 2  "));
    EXPECT_TRUE(f->Karte->bild().isNull()) << "picture 1 is missing, so the big preview is empty";
    EXPECT_EQ(Gezeigt(f->BonusBild), Karte("G2", 0));
    QTest::mouseClick(f->OKTaste, Qt::LeftButton);
    // OK stores the group even though its picture was missing.
    EXPECT_EQ(H().Gruppe, 2);
}

// ---------------------------------------------------------------------------------------------
// The limit of 45 groups

struct Grenzfall {
    int gruppen;  // as the maxima file announces them
    bool ok;      // OK, otherwise cancel
    int danach;   // AnzahlGruppen after the window
};

// Prints the case as, for example, "52 groups, cancel" in failure output.
void PrintTo(const Grenzfall& f, std::ostream* aus)
{
    *aus << f.gruppen << (f.ok ? " groups, OK" : " groups, cancel");
}

class Grenze : public GruppenwahlTest, public ::testing::WithParamInterface<Grenzfall> {};

TEST_P(Grenze, ShowsAtMost45GroupsAndLimitsTheSharedCountUntilTheNextRead)
{
    const Grenzfall& fall = GetParam();
    // Only the thumbnails' pictures: 45 or 52 groups of 3 pictures.
    Gruppenbaum::Standard(baum, std::vector<Satz>(static_cast<size_t>(fall.gruppen), Satz{3, 0, 0, 1}));
    auto f = OeffneStandardwahl();
    EXPECT_EQ(f->Text5->text(),
              QStringLiteral("Es gibt %1 Bildthemen. Maximale Zahl ist 45 Themen.").arg(fall.gruppen))
        << "announced before the limit";
    // The load caps the shared count itself at 45, not only the grid.
    EXPECT_EQ(H().AnzahlGruppen, 45) << "the shared count itself";
    for (int k = 1; k <= 45; ++k) {
        EXPECT_TRUE(f->Bild[k]->isVisibleTo(f.get())) << k;
        EXPECT_EQ(Gezeigt(f->Bild[k]), QStringLiteral("G%1/K0001.jpg").arg(k));
    }
    // The card total counts all announced groups: 52 groups of 3 give 156, though only 45 are
    // shown.
    EXPECT_EQ(f->MaxLabel->text(), QStringLiteral("Menge der Karten: \n %1").arg(3 * fall.gruppen));
    QTest::mouseClick(f->Bild[45], Qt::LeftButton);
    QTest::mouseClick(fall.ok ? f->OKTaste : f->Verlassen, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    // OK keeps the capped 45. A cancel reads the tables again and brings back 52.
    EXPECT_EQ(H().AnzahlGruppen, fall.danach);
    // OK stores the last thumbnail's group, 45. Cancel leaves the group at 1 from the start
    // settings.
    EXPECT_EQ(H().Gruppe, fall.ok ? 45 : 1);
}

// With 45 groups both exits leave 45; with 52, OK keeps 45 and cancel gives 52.
INSTANTIATE_TEST_SUITE_P(Gruppenzahlen, Grenze,
                         ::testing::Values(Grenzfall{45, true, 45}, Grenzfall{45, false, 45}, Grenzfall{52, true, 45},
                                           Grenzfall{52, false, 52}));

// ---------------------------------------------------------------------------------------------
// Leaving the window

struct Ausgang {
    const char* name;
    int klick;     // thumbnail clicked before; 0: none
    int taste;     // 0 OK, 1 exit button, 2 Escape
    int gruppe;    // Gruppe afterwards
};

// Failure output names the case by its name field.
void PrintTo(const Ausgang& a, std::ostream* aus)
{
    *aus << a.name;
}

class Ausgaenge : public GruppenwahlTest, public ::testing::WithParamInterface<Ausgang> {};

TEST_P(Ausgaenge, LeavesTheGroupAndTheTablesAsTheButtonSays)
{
    const Ausgang& a = GetParam();
    // Nine groups of 12 pictures.
    Gruppenbaum::Standard(baum, std::vector<Satz>(9, Satz{12, 2}));
    // Set before opening; the load replaces it with 1.
    H().Gruppe = 6;
    BilderWahl1 f;
    bool gezeigt = false;
    BeantworteModal([&](QWidget* w) {
        // The modal window must be this chooser.
        ASSERT_EQ(w, &f);
        gezeigt = true;
        if (a.klick)
            QTest::mouseClick(f.Bild[a.klick], Qt::LeftButton);
        // What the last reading left: a cancel reads the tables once more. The load has set
        // the group to 1; another one now, so that only an OK that stores the chosen group (or a
        // cancel that reads the start settings again) gives the group expected.
        H().AnzahlGruppen = 4;
        H().GruppenName[1] = QStringLiteral("alt");
        H().Gruppe = 5;
        if (a.taste == 0)
            QTest::mouseClick(f.OKTaste, Qt::LeftButton);
        else if (a.taste == 1)
            QTest::mouseClick(f.Verlassen, Qt::LeftButton);
        else
            QTest::keyClick(&f, Qt::Key_Escape);
    });
    // A normal exit returns 0 or more; other tests show -1 when the program is ended.
    EXPECT_GE(f.zeige(), 0);
    EXPECT_TRUE(gezeigt);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(H().Gruppe, a.gruppe);
    EXPECT_EQ(AktuellerMauszeiger(), 0);
    // OK keeps the 4 set in the handler. Both cancel paths read the tables and start settings
    // again: 9 groups, the real title of group 1, source 1 and format 0.
    if (a.taste == 0) {
        EXPECT_EQ(H().AnzahlGruppen, 4) << "OK reads nothing";
    } else {
        EXPECT_EQ(H().AnzahlGruppen, 9);
        EXPECT_EQ(H().GruppenName[1], QStringLiteral("Titel de 1"));
        EXPECT_EQ(H().BilderQuelle, 1);
        EXPECT_EQ(H().BildFormat, 0);
    }
}

// OK without a click stores the group the load set, 1, and OK after clicking 7 stores 7. Cancel
// and Escape read the start settings again and give 1, not the 5 set in the handler.
INSTANTIATE_TEST_SUITE_P(
    Tasten, Ausgaenge,
    ::testing::Values(Ausgang{"OkWithoutAClick", 0, 0, 1}, Ausgang{"OkAfterAClick", 7, 0, 7},
                      Ausgang{"CancelAfterAClick", 7, 1, 1}, Ausgang{"EscapeAfterAClick", 7, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Standardwahl, CancelWithAMaximaFileGoneClosesWithTheTablesAsTheyStand)
{
    Gruppenbaum::Standard(baum, std::vector<Satz>(3, Satz{12, 2}));
    auto f = OeffneStandardwahl();
    QTest::mouseClick(f->Bild[2], Qt::LeftButton);
    // Removed after the window opened, so only the reading done by the cancel meets the missing
    // file.
    ASSERT_TRUE(QFile::remove(baum.datei(QStringLiteral("KZData/KZ_Max.ini"))));
    QTest::mouseClick(f->Verlassen, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(H().Gruppe, 1) << "the start settings were read before the maxima";
    // AnzahlGruppen stays at the 3 read when the window opened.
    EXPECT_EQ(H().AnzahlGruppen, 3);
    EXPECT_EQ(AktuellerMauszeiger(), 0);
    // A missing maxima file does not end the program.
    EXPECT_EQ(programmEnden, 0);
}

TEST_F(Standardwahl, AGroupTableThatCannotBeReadEndsTheProgramBeforeTheWindowShows)
{
    // Removed before the window opens, so the load itself fails.
    ASSERT_TRUE(QFile::remove(baum.datei(QStringLiteral("KZData/KZ_KDaten.dat"))));
    BilderWahl1 f;
    Wache wache([](QWidget*) { return false; });
    // -1 tells the opener that the program was ended and the window never showed.
    EXPECT_EQ(f.zeige(), -1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(programmEnden, 1);
    // One message: the five-language line, a blank line, then the path of the missing table.
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Bilder fehlen / No Pictures / Pas des images / No imagenes / "
                                                    "Geen belden\n\n") +
                                     baum.datei(QStringLiteral("KZData/KZ_KDaten.dat"))});
}

TEST_F(Standardwahl, AGroupTableGoneWhenCancelReadsItEndsTheProgramAndTheOpenerGoesNoFurther)
{
    Gruppenbaum::Standard(baum, std::vector<Satz>(3, Satz{12, 2}));
    BilderWahl1 f;
    BeantworteModal([&](QWidget*) {
        // Removed while the window is open, so the reading done by the cancel fails.
        ASSERT_TRUE(QFile::remove(baum.datei(QStringLiteral("KZData/KZ_KDaten.dat"))));
        QTest::mouseClick(f.Verlassen, Qt::LeftButton);
    });
    // zeige gives -1 here too, so the opener can stop.
    EXPECT_EQ(f.zeige(), -1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(programmEnden, 1);
}

TEST_F(Standardwahl, HelpShowsInfo01AndTheChooserStaysAsItWas)
{
    Gruppenbaum::Standard(baum, std::vector<Satz>(3, Satz{12, 2}));
    auto f = OeffneStandardwahl();
    QTest::mouseClick(f->Bild[2], Qt::LeftButton);
    // Moves the preview to picture 2, so the checks after the help show it was kept.
    QTest::mousePress(f->Image5, Qt::LeftButton);
    QString seite;
    BeantworteModal([&](QWidget* w) {
        seite = QString::fromLatin1(w->metaObject()->className());
        QTest::keyClick(w, Qt::Key_Escape);
    });
    // Help opens Info01 as a modal window, which the handler closes with Escape.
    QTest::mouseClick(f->HelpPage, Qt::LeftButton);
    EXPECT_EQ(seite, QStringLiteral("Info01"));
    EXPECT_TRUE(f->isVisible());
    // The choice and the preview picture are unchanged, and nothing is stored.
    EXPECT_EQ(f->GewaehlteGruppe, 2);
    EXPECT_EQ(f->AktuellesBild, 2);
    EXPECT_EQ(AktuellerMauszeiger(), 0);
    EXPECT_EQ(H().Gruppe, 1);
}

// ---------------------------------------------------------------------------------------------
// Hover line and pointers

struct Hover {
    const char* sprache;
    const char* text;  // over thumbnail 2; null: the design's line stays
};

void PrintTo(const Hover& h, std::ostream* aus)
{
    *aus << h.sprache;
}

class Hovertext : public GruppenwahlTest, public ::testing::WithParamInterface<Hover> {};

TEST_P(Hovertext, TheLineFollowsTheMouseOverThumbnailsAndIsEmptiedByTheBackground)
{
    const Hover& fall = GetParam();
    Gruppenbaum::Standard(baum, {{20, 2}, {30, 1}});
    Gruppenbaum::Sprache(QString::fromLatin1(fall.sprache));
    auto f = OeffneStandardwahl();
    const QString vorher = f->Text2_Inhalt->text();
    // The design text of the line before any hover.
    EXPECT_EQ(vorher, QStringLiteral("Thema"));
    BewegeMaus(f->Bild[2]);
    // Codes without a hover text keep "Thema".
    const QString erwartet = fall.text ? QString::fromUtf8(fall.text) : vorher;
    // Example for "E": "Inhalt en 2 (Pics in this group: 30)", which is group 2's content, then
    // the language's count label and its 30 pictures.
    EXPECT_EQ(f->Text2_Inhalt->text(), erwartet);
    // Onto a label or a preview picture: the line stays.
    BewegeMaus(f->Text1);
    BewegeMaus(f->Karte);
    BewegeMaus(f->MaxLabel);
    EXPECT_EQ(f->Text2_Inhalt->text(), erwartet);
    // Onto the bare window: empty, in every language.
    BewegeMaus(f.get(), QPoint(tw(3000), tw(6000)));
    EXPECT_EQ(f->Text2_Inhalt->text(), QString());
}

// Test names are the code followed by an underscore, for example "nl_" and "NL_".
INSTANTIATE_TEST_SUITE_P(Sprachen, Hovertext,
                         ::testing::Values(Hover{"D", "Inhalt de 2 (Bilderzahl: 30)"},
                                           Hover{"E", "Inhalt en 2 (Pics in this group: 30)"},
                                           Hover{"S", "Inhalt es 2 (Imagenes: 30)"},
                                           Hover{"F", "Inhalt fr 2 (Images: 30)"},
                                           Hover{"NL", "Inhalt nl 2 (Beelden: 30)"}, Hover{"X", nullptr},
                                           Hover{"nl", nullptr}),
                         [](const auto& info) { return std::string(info.param.sprache) + "_"; });

TEST_F(Standardwahl, ThumbnailsChangeOnlyTheirPointer)
{
    Gruppenbaum::Standard(baum, {{20, 2}, {30, 1}});
    auto f = OeffneStandardwahl();
    BildLabel* bild = f->Bild[2];
    // Hovering shows the open hand.
    BewegeMaus(bild);
    EXPECT_TRUE(bild->cursorDatei().endsWith(QStringLiteral("X_Greifhand_re2.ico")));
    // A right press shows the grabbing hand, and the release brings back the open hand.
    QTest::mousePress(bild, Qt::RightButton);
    EXPECT_TRUE(bild->cursorDatei().endsWith(QStringLiteral("X_Greifhand_re3.ico")));
    QTest::mouseRelease(bild, Qt::RightButton);
    EXPECT_TRUE(bild->cursorDatei().endsWith(QStringLiteral("X_Greifhand_re2.ico")));
    // The thumbnail keeps its picture through press and release.
    EXPECT_EQ(Gezeigt(bild), QStringLiteral("G2/K0001.jpg"));
    EXPECT_EQ(f->GewaehlteGruppe, 1) << "the right button selects nothing";
}

// ---------------------------------------------------------------------------------------------
// Texts

struct Texte {
    const char* sprache;
    const char* kopf;  // empty: no header picture
    // Each field is the exact text expected of one control in the given language.
    const char* text1;
    const char* text2;
    const char* text3;
    const char* text4;
    const char* text5;
    const char* maxLabel;
    const char* ok;
    const char* hilfe;
    const char* verlassen;
    const char* image1;
    const char* image4;
    const char* image5;
    const char* image2;
    const char* li10;
    const char* re10;
    const char* anzeige;
    const char* beschreibung;
    const char* titel;
};

void PrintTo(const Texte& t, std::ostream* aus)
{
    *aus << t.sprache;
}

class Sprachtexte : public GruppenwahlTest, public ::testing::WithParamInterface<Texte> {};

TEST_P(Sprachtexte, EveryTextInTheLanguageOfTheStartSettings)
{
    const Texte& t = GetParam();
    // Two groups of 12 and 7 pictures, giving the card total 19 in every language.
    Gruppenbaum::Standard(baum, {{12, 2}, {7, 1}});
    Gruppenbaum::Sprache(QString::fromLatin1(t.sprache));
    auto f = OeffneStandardwahl();
    auto u = [](const char* text) { return QString::fromUtf8(text); };
    // An empty kopf means that no header picture is expected.
    if (*t.kopf) {
        EXPECT_TRUE(f->Kopf->bildDatei().endsWith(u(t.kopf))) << f->Kopf->bildDatei().toStdString();
    } else {
        EXPECT_TRUE(f->Kopf->bild().isNull());
    }
    EXPECT_EQ(f->Text1->text(), u(t.text1));
    EXPECT_EQ(f->Text2->text(), u(t.text2));
    EXPECT_EQ(f->Text3->text(), u(t.text3));
    EXPECT_EQ(f->Text4->text(), u(t.text4));
    EXPECT_EQ(f->Text5->text(), u(t.text5));
    EXPECT_EQ(f->MaxLabel->text(), u(t.maxLabel));
    EXPECT_EQ(f->OKTaste->toolTip(), u(t.ok));
    EXPECT_EQ(f->HelpPage->toolTip(), u(t.hilfe));
    EXPECT_EQ(f->Verlassen->toolTip(), u(t.verlassen));
    EXPECT_EQ(f->Image1->toolTip(), u(t.image1));
    EXPECT_EQ(f->Image4->toolTip(), u(t.image4));
    EXPECT_EQ(f->Image5->toolTip(), u(t.image5));
    EXPECT_EQ(f->Image2->toolTip(), u(t.image2));
    EXPECT_EQ(f->PfeilLi10->toolTip(), u(t.li10));
    EXPECT_EQ(f->PfeilRe10->toolTip(), u(t.re10));
    EXPECT_EQ(f->AnzeigenFeld->text(), u(t.anzeige));
    EXPECT_EQ(f->BilderText->text(), u(t.beschreibung));
    EXPECT_EQ(f->Text1_Titel->text(), u(t.titel));
    // The same in every language.
    EXPECT_EQ(f->Bilderzahl->text(), QStringLiteral("(12)"));
    EXPECT_EQ(f->AnzeigenFeld->toolTip(), QStringLiteral("laufendes Bild"));
    EXPECT_EQ(f->Bilderzahl->toolTip(), QStringLiteral("zum letzten Bild"));
}

// Rows for the five codes and one code outside them.
INSTANTIATE_TEST_SUITE_P(
    Sprachen, Sprachtexte,
    ::testing::Values(
        Texte{"D", "Y_Thema_de.jpg", "Neue Gruppe? Auf die Daumen-Taste klicken.", "Beispielkarten aus der Gruppe",
              "Bonuskarte", "Jokerkarte(n)", "Es gibt 2 Bildthemen. Maximale Zahl ist 45 Themen.",
              "Menge der Karten: \n 19", " Auswahl annehmen ", " Hilfe ", " Verlassen ", " 1 Bild zurück ",
              " 5 Bilder zurück ", " 1 Bild vor ", " 5 Bilder vor ", " 10 Bilder zurück ", " 10 Bilder vor ",
              "Bild:  1", "Diese Bildergruppe: Inhalt de 1", " Titel de 1  "},
        Texte{"E", "Y_Thema_en.jpg", "New group chosen? Click that thumb button.", "Some of the group's pictures.",
              "Bonus card", "Joker card(s)", "There are 2 Subjects. Maximum of Subjects possible, 45.",
              "Maximum of cards: \n 19", " Accept choice ", " Help ", " Exit", " 1 backward ", " 5 backward ",
              " 1 forward ", " 5 forward ", " 10 backward ", " 10 forward ", "Pic.:  1", "This Subject: Inhalt en 1",
              " Titel en 1  "},
        Texte{"S", "Y_Thema_es.jpg", "Nuevo grupo seleccionado? Haga luego click el pulgar arriba.",
              "Algunas imágenes del grupo.", "Tarjeta de bonos", "Tarjetas comodín",
              "Existen 2 temas. El Máximo de temas posible es, 45.", "Cantidad de imagen: \n 19",
              " Aceptar selección ", " Ayuda ", " Salida", " 1 hacia atrás ", " 5 hacia atrás ",
              " 1 hacia adelante ", " 5 hacia adelante ", " 10 hacia atrás ", " 10 hacia adelante ", "Im:  1",
              "Este tema: Inhalt es 1", " Titel es 1  "},
        Texte{"F", "Y_Thema_fr.jpg", "Nouveau groupe? Cliquez sur le bouton avec pouce en l'air.",
              "Exemples de groupe.", "Carte à jouer bonus", "Carte(s) du Joker", "Il y a 2 sujet.",
              "Quantité d'images: \n 19", " Accepter la sélection ", " L'aide ", " Quitter ", " 1 photo retour ",
              " 5 photos retour ", " 1 image en avant ", " 5 images en avant ", " 10 photo retour ",
              " 10 images en avant ", "Im:  1", "Ce sujet: Inhalt fr 1", " Titel fr 1  "},
        Texte{"NL", "Y_Thema_nl.jpg", "Nieuwe groep? Klik op de knop met de duim omhoog.",
              "Voorbeeldkaarten uit de groep", "Bonus", "Joker(s)",
              "Er zijn 2  onderwerpen. De maximaal mogelijke hoeveelheid is 45.", "Aantal van de beelden: \n 19",
              " Maak een selectie ", " Help-pagina ", " Exit ", " 1 terug ", " 5 terug ", " 1 vooraan ",
              " 5 vooraan ", " 10 terug ", " 10 vooraan ", "B.:  1", "Het thema: Inhalt nl 1", " Titel nl 1  "},
        // Any other code keeps the design; titles come from the English language file.
        Texte{"X", "", "Text1", "Text2", "Text3", "Text4", "Text5", "START", "OK, nehme diese Gruppe", "Hilfe",
              "Verlassen", "", "", "", "", "", "", "", "Bildertext", " Titel en 1  "}),
    [](const auto& info) { return std::string(info.param.sprache); });

}
