// The help window: the legend's texts in every language and the design texts for any other code,
// pictures that are the buttons' own, nothing but the exit button reacting, and no sound.
#include "Bedienung.h"
#include "Fensterbild.h"
#include "TestHilfe.h"

#include "game/A1_Main.h"
#include "game/TastenAblage.h"
#include "info/B1_Optionen.h"
#include "info/B3_Webseiten.h"
#include "info/C2_Hilfe.h"
#include "players/A2_Namen.h"
#include "shared/BildTaste.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Pruefnaht.h"
#include "shared/Routinen.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A text ending in "…" gives how the caption begins; "…" inside a text stands between its start and
// its end (blanks included); any other text is the whole caption.
void PruefeText(const QString& ist, const QString& soll, const char* wo)
{
    // The position of the first "…" decides the mode. For "Abc… " it is 3, so the caption must
    // start with "Abc" and end with " ". With no "…" the caption must match exactly.
    const qsizetype luecke = soll.indexOf(u'…');
    if (luecke < 0) {
        EXPECT_EQ(ist, soll) << wo;
        return;
    }
    // left(luecke) is everything before the "…", so a trailing "…" checks only the start, because
    // mid() then yields an empty end that every caption ends with.
    EXPECT_TRUE(ist.startsWith(soll.left(luecke))) << wo << ": " << ist.toStdString();
    EXPECT_TRUE(ist.endsWith(soll.mid(luecke + 1))) << wo << ": \"" << ist.toStdString() << "\"";
    // soll.size() - 1 is the length without the "…" itself, so "ab…cd" (5 units) needs a caption
    // of at least 5 units, such as "abXcd". This keeps the start and end from overlapping and
    // leaves at least one unit in the gap.
    EXPECT_GT(ist.size(), soll.size() - 1) << wo;
}

// One legend caption: which label of the window to read, and its expected text per language in the
// order of SprachNummer.
struct Zeile {
    // Pointer to a member of C2_Hilfe, applied to the window under test as fenster.*label.
    QLabel* C2_Hilfe::*label;
    // Indexed by SprachNummer; each entry is passed through PruefeText, so it may hold a "…".
    const char16_t* sprache[5];
};
// Text16 is left out here because its line is checked only by its fixed start, and the name field
// is checked on its own.
const Zeile Texte[] = {
    {&C2_Hilfe::Text1, {u"Umschlater. Mit dieser T…htbar machen. ", u"Switch button to hide or…e to click on.", u"El conmutador. Con este …cer visibles. ", u"Avec cette touche, vous …endant le jeu.", u"Shift-toets: met deze to…euw zichtbaar."}},
    {&C2_Hilfe::Text2, {u"Sprache / Language", u"Language / Sprache", u"Idioma / Sprache / Language", u"Langue / Sprache / Language /Idoma", u"Sprache / Language / Taal"}},
    {&C2_Hilfe::Text3, {u"Hierauf achten: Die Fläc…r am Zuge ist.", u"Mind this box which cont… turn is over.", u"Presta atención a: el ár…está en toca. ", u"Faites attention à: La z… en mouvement.", u"Let op: het gebied met d…n beweging is."}},
    {&C2_Hilfe::Text4, {u"Verlassen. Bei Bilderwahl wird auf Standard gesetzt.", u"Cansel. Picture selection is set to default.", u"Salga. La selección de i…redeterminada.", u"Quitter. La sélection d'image est définie par défaut.", u"Cansel. De fotoselectie …ardinstelling."}},
    {&C2_Hilfe::Text5, {u"Über diese Taste lassen …d gespeichert.", u"List of possible players…automatically.", u"Este botón se usa para i…manentemente. ", u"Ce bouton est utilisé po…s le changiez.", u"Deze knop wordt gebruikt…nt opgeslagen."}},
    {&C2_Hilfe::Text7, {u"Die Töne im Spiel lassen…t noch zuende.", u"Switch off/on sound. But…its short end.", u"Los sonidos del juego se…está sonando. ", u"Les sons du jeu peuvent …de la mélodie.", u"De geluiden in het spel …et voorbij is."}},
    {&C2_Hilfe::Text8, {u"Aufruf dieser Hilfeseite…t dem Globus).", u"The '?'-mark will always…u just opened.", u"Llame a esta página de a…on el globo). ", u"Appelez cette page d'aid…vec le globe).", u"Bel deze helppagina voor…met de globe)."}},
    {&C2_Hilfe::Text9, {u"Mit dieser Taste kann ma…iel bestimmen.", u"This buttons will lead y…r, Memo cards.", u"Con esta tecla puedes de… en el juego. ", u"Avec cette touche, vous …s dans le jeu.", u"Met deze knop kun je het… spel bepalen."}},
    {&C2_Hilfe::Text10, {u"Die Tasten für zusätzliche Informatioen und Webseiten.", u"Go to my sites. Sites of art and other freeware of mine.", u"Los botones para información adicional y páginas web. ", u"Les boutons pour des inf…des pages Web.", u"De knoppen voor aanvullende informatie en webpagina's."}},
    {&C2_Hilfe::Text11, {u"Mit dieser Taste kann ma…pielen möchte.", u"A most important button.…s of pictures.", u"Con este botón puedes el…uieras jugar. ", u"Avec ce bouton, vous pou… voulez jouer.", u"Met deze knop kun je een…e wilt spelen."}},
    {&C2_Hilfe::Text12, {u"Gibt man eine Runde auf …t diese Taste.", u"If you want to start a n…ssion instead.", u"Si abandonas el partido …tón te ayuda. ", u"Si vous abandonnez une p…n vous aidera.", u"Als je een ronde opgeeft…lpt deze knop."}},
    {&C2_Hilfe::Text13, {u"Bei den Einstellungen fü…orne anzeigen.", u"This will sort the names…layers chosen.", u"En la configuración para… en la lista. ", u"Dans les paramètres pour…ent le devant.", u"In de instellingen voor …voorkant zien."}},
    {&C2_Hilfe::Text14, {u"Das Aussehen der Rückens…ten auswählen.", u"You may want to change t…this function.", u"La apariencia de la part…de respaldos. ", u"L'apparence de la face a…été de images.", u"Het uiterlijk van de ach… achterkanten."}},
    {&C2_Hilfe::Text15, {u"Taste für Einstellungen.", u"Options.", u"Botón para la configuración.", u"Bouton pour les paramètr…s ultérieures.", u"Knop voor instellingen en taalen."}},
    {&C2_Hilfe::Text17, {u"Falls man die Punkteliss… zurück holen.", u"If you closed the automa…h this button.", u"Si ha hecho clic en los …erarlos aquí. ", u"Si vous avez cliqué trop…récupérer ici.", u"Als je de scores te snel…er terughalen."}},
    {&C2_Hilfe::Label1, {u"Taste für eigene Bilder - wenn vorhanden.", u"Button for your own pictures - if available.", u"Botón para sus propias imágenes, si están disponibles.", u"Bouton pour vos propres photos - si disponible.", u"Knop voor uw eigen afbeeldingen - indien beschikbaar."}},
    {&C2_Hilfe::Label2, {u"Bilder aus einer Datei e… als Download.", u"Import images from a fil…e image group.", u"Importar imágenes desde …o de imágenes.", u"Importer des images à pa…images unique.", u"Importeer afbeeldingen u…eeldingsgroep."}},
    {&C2_Hilfe::Label3, {u"Programm verlassen", u"Leave program / Exit.", u"Salga del programa.", u"Quitter le programme.", u"Exit programma."}},
};

// What each label shows for a code other than the five.
struct DesignZeile {
    // The label to read, as a member pointer like Zeile::label.
    QLabel* C2_Hilfe::*label;
    // Compared as Latin-1 against the whole caption, with no "…" handling.
    const char* text;
};
// Unlike Texte, this also holds Text16 and NamenAnzeigeFeld, since for an unknown code every
// caption is compared whole.
const DesignZeile DesignTexte[] = {
    {&C2_Hilfe::Text1, "Text1"},   {&C2_Hilfe::Text2, "Text2"},   {&C2_Hilfe::Text3, "Text3"},
    {&C2_Hilfe::Text4, "Text4"},   {&C2_Hilfe::Text5, "Text5"},   {&C2_Hilfe::Text7, "Text7"},
    {&C2_Hilfe::Text8, "Text8"},   {&C2_Hilfe::Text9, "Text9"},   {&C2_Hilfe::Text10, "Text10"},
    {&C2_Hilfe::Text11, "Text11"}, {&C2_Hilfe::Text12, "Text12"}, {&C2_Hilfe::Text13, "Text13"},
    {&C2_Hilfe::Text14, "Text14"}, {&C2_Hilfe::Text15, "Text15"}, {&C2_Hilfe::Text16, "Text16"},
    {&C2_Hilfe::Text17, "Text17"}, {&C2_Hilfe::Label1, "Text13"}, {&C2_Hilfe::Label2, "Label2"},
    {&C2_Hilfe::Label3, "Label3"}, {&C2_Hilfe::NamenAnzeigeFeld, "Name"},
};

// Compared exactly, so the blanks around each word are part of the expected tool tip.
const char16_t* const VerlassenTipps[5] = {u" Verlassen ", u" Exit ", u" Abandonar ", u" Quitter ", u" Exit "};
// Expected text of the name field, in the same language order as Texte.
const char16_t* const NamenMuster[5] = {u"Spieler-Name", u"Splayer's Name", u"Nombre", u"Prénom", u"Voornaam"};

// The language pictures keep their tool tips in every language.
struct Flagge {
    // A picture label of the window, read through the member pointer.
    BildLabel* C2_Hilfe::*bild;
    // The same for every language code, so it is checked in both branches of the language test.
    const char16_t* tipp;
};
// One entry per language picture, five in all.
const Flagge Flaggen[] = {
    {&C2_Hilfe::DeutscheSprache, u"Deutsch"},       {&C2_Hilfe::EnglischeSprache, u"English"},
    {&C2_Hilfe::FranzösischeSprache, u"Français"},  {&C2_Hilfe::SpanischeSprache, u"Español"},
    {&C2_Hilfe::NiederländischeSprache, u"Nederlands"},
};

// Every picture of the legend except Verlassen, which is left out because clicking it closes the
// window.
std::vector<BildLabel*> Abbildungen(C2_Hilfe& f)
{
    return {f.Umschalter, f.BeendenTaste, f.H1, f.Info, f.Home, f.ABC, f.BCA, f.Punkte1, f.Einstellungen_Taste,
            f.DeutscheSprache, f.EnglischeSprache, f.FranzösischeSprache, f.SpanischeSprache,
            f.NiederländischeSprache, f.NamenWahl, f.Bilderzahl, f.RückenTaste, f.Ohr, f.Image1, f.SpielBeginn,
            f.BilderGruppenTaste, f.Image3, f.OpenButton, f.ExitProg};
}

// Parameterized by a language code; a code not among Sprachcodes makes SprachNummer return -1 and
// takes the design branch.
class HilfeSprache : public ::testing::TestWithParam<QString> {};

TEST_P(HilfeSprache, ZeigtDieTexteDerSpracheOderDesEntwurfs)
{
    // Declared first, so it is destroyed after the window and after every use of H() in the test.
    Datenbaum baum;
    // Set before the window is constructed or shown, so whichever step reads the language sees
    // this case's code.
    H().Sprache = GetParam();
    // -1 selects the design texts below; 0 to 4 index the rows of Texte and the tip tables.
    const int sprache = SprachNummer(GetParam());
    // Issued before the window exists, so the final no-sound check is not met by a request from an
    // earlier step or test.
    SpieleTon(QString());
    // A pointer other than 0 is set first, so reading 0 inside the window shows the window itself
    // reset it.
    Mauszeiger(11);
    C2_Hilfe fenster;
    // The steps run while the window is modal; afterwards Bediene clicks Verlassen and expects the
    // window hidden.
    Bediene(fenster, fenster.Verlassen, [&] {
        EXPECT_EQ(AktuellerMauszeiger(), 0) << "the load sets the default pointer";
        if (sprache >= 0) {
            // The first 20 characters of the actual caption serve as the failure label, naming
            // which row differed.
            for (const Zeile& z : Texte)
                PruefeText((fenster.*z.label)->text(), QString::fromUtf16(z.sprache[sprache]),
                           qPrintable((fenster.*z.label)->text().left(20)));
            EXPECT_EQ(fenster.Verlassen->toolTip(), QString::fromUtf16(VerlassenTipps[sprache]));
            EXPECT_EQ(fenster.NamenAnzeigeFeld->text(), QString::fromUtf16(NamenMuster[sprache]));
            // Only the start is fixed; whatever follows the prefix may vary.
            EXPECT_TRUE(fenster.Text16->text().startsWith(QStringLiteral("Kazumbo Plus © "))) << fenster.Text16->text().toStdString();
        } else {
            // For an unknown code the labels keep the texts they were designed with.
            for (const DesignZeile& z : DesignTexte)
                EXPECT_EQ((fenster.*z.label)->text(), QLatin1String(z.text));
            // Unknown codes give the exit button no tool tip at all.
            EXPECT_TRUE(fenster.Verlassen->toolTip().isEmpty());
        }
        // Runs for every code, known or not.
        for (const Flagge& f : Flaggen)
            EXPECT_EQ((fenster.*f.bild)->toolTip(), QString::fromUtf16(f.tipp));
        EXPECT_TRUE(LetzteTonDatei().isEmpty()) << "the help window plays no sound";
    });
}

// Instances are named by SprachfallName, so a failure shows which language case broke.
INSTANTIATE_TEST_SUITE_P(Sprachen, HilfeSprache, ::testing::ValuesIn(AlleSprachfaelle()), SprachfallName);

// The help window asks for no sound, with the sound on or off.
TEST(Hilfe, StillAuchMitTon)
{
    Datenbaum baum;
    H().Sprache = QStringLiteral("D");
    // The same check runs under both settings of TonAus, each with a fresh window and a fresh
    // empty request.
    for (int tonAus : {0, -1}) {
        H().TonAus = tonAus;
        SpieleTon(QString());
        C2_Hilfe fenster;
        Bediene(fenster, fenster.Verlassen);
        // LetzterTonWunsch covers a request even when the sound setting keeps a file from being
        // played; LetzteTonDatei covers a played file.
        EXPECT_TRUE(LetzterTonWunsch().isEmpty()) << tonAus << ": " << LetzterTonWunsch().toStdString();
        EXPECT_TRUE(LetzteTonDatei().isEmpty()) << tonAus;
    }
}

// Both sides are converted to RGB32 first, so equality compares pixels and not how each picture
// happens to be stored.
QImage Bild(const BildLabel* b)
{
    return b->bild().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(Hilfe, ZeigtDieBilderDerTastenSelbst)
{
    Datenbaum baum;
    H().Sprache = QStringLiteral("D");
    const GefangeneDienste dienste;
    // Built before and outside the block below, so it outlives each window it is compared with.
    C2_Hilfe hilfe;
    {
        // Scoped to the block, so the main window is destroyed before the option, name and web
        // windows are built.
        A1_Main tisch;
        // Pairs of legend picture and real button; the names can differ, as with Image3 and
        // PrivatButton or ExitProg and Verlassen.
        const std::pair<BildLabel*, BildLabel*> tischTasten[] = {
            {hilfe.Umschalter, tisch.Umschalter}, {hilfe.H1, tisch.H1}, {hilfe.Home, tisch.Home},
            {hilfe.Punkte1, tisch.Punkte1}, {hilfe.Einstellungen_Taste, tisch.Einstellungen_Taste},
            {hilfe.NamenWahl, tisch.NamenWahl}, {hilfe.Bilderzahl, tisch.Bilderzahl},
            {hilfe.RückenTaste, tisch.RückenTaste}, {hilfe.SpielBeginn, tisch.SpielBeginn},
            {hilfe.BilderGruppenTaste, tisch.BilderGruppenTaste}, {hilfe.Image3, tisch.PrivatButton},
            {hilfe.OpenButton, tisch.OpenButton}, {hilfe.ExitProg, tisch.Verlassen},
        };
        for (const auto& [legende, taste] : tischTasten) {
            // Two null pictures would compare equal, so an empty legend picture stops the test
            // before it could pass that way.
            ASSERT_FALSE(legende->bild().isNull());
            EXPECT_EQ(Bild(legende), Bild(taste)) << taste->toolTip().toStdString();
        }
        // Image1 has no button to compare with here, so it is compared with the NamenEin picture
        // that TastenAblage keeps.
        EXPECT_EQ(Bild(hilfe.Image1), TastenAblage::Ablage().NamenEin.Picture().toImage().convertToFormat(QImage::Format_RGB32));
    }

    B1_Optionen optionen;
    const std::pair<BildLabel*, BildLabel*> optionenTasten[] = {
        {hilfe.DeutscheSprache, optionen.DeutscheSprache}, {hilfe.EnglischeSprache, optionen.EnglischeSprache},
        {hilfe.FranzösischeSprache, optionen.FranzösischeSprache}, {hilfe.SpanischeSprache, optionen.SpanischeSprache},
        {hilfe.NiederländischeSprache, optionen.NiederländischeSprache}, {hilfe.Ohr, optionen.Ohr},
    };
    for (const auto& [legende, taste] : optionenTasten)
        EXPECT_EQ(Bild(legende), Bild(taste)) << taste->toolTip().toStdString();

    A2_Namen namen;
    EXPECT_EQ(Bild(hilfe.ABC), Bild(namen.ABC));
    EXPECT_EQ(Bild(hilfe.BCA), Bild(namen.BCA));
    // Makes sure the two equalities above are not met by one picture shown twice.
    EXPECT_NE(Bild(hilfe.ABC), Bild(hilfe.BCA));

    B3_Webseiten web;
    EXPECT_EQ(Bild(hilfe.Info), Bild(web.Info));
    EXPECT_EQ(Bild(hilfe.BeendenTaste), Bild(web.Verlassen)) << "the dialog windows' exit picture";
    // The window's own exit control shows the same picture as its legend entry.
    EXPECT_EQ(Bild(hilfe.BeendenTaste), Bild(hilfe.Verlassen));
    EXPECT_NE(Bild(hilfe.BeendenTaste), Bild(hilfe.ExitProg)) << "the program's exit is another picture";
}

TEST(Hilfe, NurVerlassenReagiert)
{
    Datenbaum baum;
    H().Sprache = QStringLiteral("E");
    C2_Hilfe fenster;
    EXPECT_EQ(fenster.cursor().shape(), Qt::ArrowCursor) << "the default pointer over the window";
    // Only the exit button has its own pointer, which is why the loop below expects the arrow
    // everywhere else.
    EXPECT_EQ(fenster.Verlassen->cursor().shape(), Qt::BitmapCursor) << "the exit button's own pointer";
    Bediene(fenster, fenster.Verlassen, [&] {
        // A legend picture that acted as its button would open its window: fail, not hang.
        Wache wache([&](QWidget* w) { return w == &fenster; });
        // Every legend picture plus every caption, so no part of the window is left unclicked.
        std::vector<QWidget*> alles;
        for (BildLabel* b : Abbildungen(fenster))
            alles.push_back(b);
        for (const Zeile& z : Texte)
            alles.push_back(fenster.*z.label);
        // Text16 and the name field are not in Texte, so they are added here by hand.
        alles.push_back(fenster.Text16);
        alles.push_back(fenster.NamenAnzeigeFeld);
        for (QWidget* w : alles) {
            EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
            // Left click, double click and right click cover each mouse handler a legend picture
            // might have kept from its button.
            QTest::mouseClick(w, Qt::LeftButton);
            Doppelklick(w);
            QTest::mouseClick(w, Qt::RightButton);
        }
        // Still shown, so none of the clicks reached the window's exit path.
        EXPECT_TRUE(fenster.isVisible());
        for (BildLabel* b : Abbildungen(fenster))
            EXPECT_TRUE(b->bildDatei().isEmpty()) << "no picture was loaded over the design";
        EXPECT_EQ(QApplication::activeModalWidget(), &fenster) << "no other window opened";
    });
}

TEST(Hilfe, Screenshot)
{
    Datenbaum baum;
    // Only the five known codes; design texts get no screenshot.
    for (const QString& code : Sprachcodes) {
        H().Sprache = code;
        C2_Hilfe fenster;
        Bediene(fenster, fenster.Verlassen, [&] {
            // The colour is read 3 pixels left of and 3 below Text16's top-right corner, in the
            // window's coordinates.
            const QImage bild = Bildschirmfoto(&fenster, QStringLiteral("hilfe_") + code.toLower());
            // The strip along the bottom in the accent blue.
            EXPECT_EQ(bild.pixelColor(fenster.Text16->geometry().topRight() + QPoint(-3, 3)), QColor(0, 154, 214));
        });
    }
}

}
