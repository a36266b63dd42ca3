// Information pages: header picture, texts and exit tool tip in every language, design texts for
// any other code, the sound rule of each page, and how a page is opened and closed.
#include "Bedienung.h"
#include "Fensterbild.h"
#include "Sprachfaelle.h"
#include "TestHilfe.h"
#include "Webzeuge.h"

#include "info/Info01.h"
#include "info/Info02.h"
#include "info/Info04.h"
#include "info/Info05.h"
#include "info/Info07.h"
#include "info/Info08.h"
#include "info/Info09.h"
#include "info/Info11.h"
#include "info/InfoSeite.h"
#include "shared/BildTaste.h"
#include "shared/Haupt.h"
#include "shared/Pruefnaht.h"
#include "shared/Routinen.h"
#include "shared/Webadressen.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Header-picture suffixes in the column order of the language tables below. Index i belongs to
// Sprachcodes[i], so the code at position 3 expects a header named Y_Infos_fr.jpg.
const QString Suffixe[5] = {QStringLiteral("_de"), QStringLiteral("_en"), QStringLiteral("_es"),
                            QStringLiteral("_fr"), QStringLiteral("_nl")};
// The page numbers that have a class. The gaps 3, 6 and 10 have none, and ZeigeInfoSeite is
// checked to open nothing for them.
const int Seiten[] = {1, 2, 4, 5, 7, 8, 9, 11};

// Builds the page class for a number from Seiten and gives nullptr for any other number. Every
// caller passes numbers from Seiten, so the result is used without a null check.
std::unique_ptr<InfoSeite> NeueSeite(int nummer)
{
    switch (nummer) {
    case 1: return std::make_unique<Info01>();
    case 2: return std::make_unique<Info02>();
    case 4: return std::make_unique<Info04>();
    case 5: return std::make_unique<Info05>();
    case 7: return std::make_unique<Info07>();
    case 8: return std::make_unique<Info08>();
    case 9: return std::make_unique<Info09>();
    case 11: return std::make_unique<Info11>();
    }
    return nullptr;
}

// Exit tool tip per page in D, E, S, F, NL, and the design's (empty: none).
struct Tipp {
    int seite;
    // Tool tips in the order D, E, S, F, NL, indexed like Suffixe. They are compared exactly, so
    // the blanks around each word are part of what is expected.
    const char16_t* sprache[5];
    // Expected tool tip for a code that matches none of the five. It is also compared exactly, so
    // an empty entry means the button carries no tip at all.
    const char16_t* design;
};
// Looked up by page number in the language test. A page of Seiten without a row here stops that
// test at its ASSERT_NE.
const Tipp VerlassenTipps[] = {
    {1, {u" Verlassen ", u" Exit ", u" Salida ", u" Quitter ", u" Exit "}, u""},
    {2, {u" Verlassen ", u" Exit ", u" Salida ", u" Quitter ", u" Exit "}, u""},
    {4, {u" Verlassen ", u" Exit ", u" Abandonar ", u" Quitter ", u" Exit "}, u"Klick OK"},
    {5, {u" Verlassen ", u" Exit ", u" Abandonar ", u" Quitter ", u" Exit "}, u"Klick OK"},
    {7, {u" Verlassen ", u" Exit ", u" Abandonar ", u" Quitter ", u" Exit "}, u"Klick OK"},
    {8, {u" Verlassen ", u" Exit", u" Abandonar ", u" Quitter ", u" Exit "}, u"Klick OK"},
    {9, {u" Verlassen ", u" Exit ", u" Abandonar ", u" Quitter ", u" Exit "}, u""},
    {11, {u" Verlassen ", u" Exit ", u" Salida ", u" Quitter ", u" Exit "}, u""},
};

// Captions per page and label (-1 = the heading Label1) in D, E, S, F, NL. A text ending in "…"
// gives how the caption begins; any other text is the whole caption.
struct Zeile {
    int seite;
    // Index into the page's TextFeld, or -1 for Label1. Feld resolves it and gives nullptr when
    // the index is past the end.
    int feld;
    // Captions in the order D, E, S, F, NL, matched through PruefeText, so only a trailing "…"
    // turns a row into a prefix check.
    const char16_t* sprache[5];
};
// Every row of a page is checked for each of the five codes. The language test requires at least
// one row per page, so a page cannot pass with nothing compared.
const Zeile Texte[] = {
    // Info01
    {1, 0, {u"Hier kann man sich eine Bild…", u"You can choose a subject, a …", u"Puedes elegir un tema, un gr…", u"Ici vous pouvez choisir un g…", u"Hier kunt u een fotogroep ki…"}},
    {1, 1, {u"Die Bildergruppe hat einen b…", u"The box above the main pictu…", u"La caja de arriba de la imág…", u"Le groupe d'images a un nom …", u"De afbeeldingsgroep heeft ee…"}},
    // Info02
    {2, 0, {u"Um einen neuen Namen einzuge…", u"To add or renew names they m…", u"Para agregar o renombrar est…", u"Pour entrer un nouveau nom, …", u"Als u een nieuwe naam wilt i…"}},
    {2, 1, {u"Warum die beiden ABC-Tasten?…", u"Why those to ABC-buttons? An…", u"Porque esos botones ABC? Y p…", u"Pourquoi les deux boutons AB…", u"Waarom de twee ABC-knoppen? …"}},
    {2, 2, {u"Man kann mehrere Listen spei…", u"With such a button you can l…", u"Con este botón tu puedes car…", u"Vous pouvez enregistrer et l…", u"U kunt verschillende lijsten…"}},
    {2, 3, {u"OK-Taste sichert die aktuell…", u"Arrow button will save only.…", u"El Botón de flecha unicament…", u"Le bouton OK enregistre la l…", u"OK-knop slaat de huidige lij…"}},
    // Info04
    {4, 3, {u"Die Namen werden bei Spielst…", u"In this window sorting names…", u"Los nombres serán mezclado a…", u"Les noms seront considérés a…", u"De namen worden bij de start…"}},
    {4, -1, {u"Wie die Punkte berechnet werden:", u"How are the scores counted?", u"Cómo calcular los puntos:", u"Comment calculer les points:", u"Hoe de punten (scores) worden berekend:"}},
    {4, 4, {u"2 gleiche Karten gefunden = 5 Punkte", u"2 pairs: +5", u"2 naipes iguales encontradas = 5 puntos", u"2 mêmes cartes trouvées = 5 points", u"2 dezelfde kaarten gevonden = 5 punten"}},
    {4, 5, {u"Karten sind nicht gleich = 0 Punkte", u"Different cards: 0", u"Los naipes no son iguales = 0 puntos", u"Les cartes ne sont pas égales = 0 point", u"Kaarten zijn niet gelijk = 0 punten"}},
    {4, 6, {u"Joker erwischt = minus 10 Punkte", u"Each joker: -10", u"Joker = menos 10 puntos", u"Joker attrapé = moins 10 points", u"Joker gevangen = minus 10 punten"}},
    {4, 0, {u"Bonuskarte gefunden = 10", u"Each bonus card: +10", u"Tarjeta extra encontrada = 10", u"Carte Bonus trouvée = 10", u"Bonuskaart gevonden = 10"}},
    // Info05
    {5, 3, {u"Jede Spielkarte, auch bei ri…", u"As a playing card has a fron…", u"Cada naipe de juego, incluso…", u"Chaque carte à jouer, même a…", u"Elke speelkaart heeft, zelfs…"}},
    // Info07
    {7, -1, {u"Keine Spieler bestimmt", u"No player marked.", u"Ningún jugador ha sido marcado.", u"Aucun joueur n'a été marqué.", u"Er is geen speler getagd!"}},
    {7, 0, {u"Es wurden keine Mitspieler g…", u"You should not only insert p…", u"No se seleccionaron jugadore…", u"Aucun joueur n'a été sélecti…", u"Er zijn geen spelers geselec…"}},
    {7, 1, {u"Klickt man jedoch auf ein Na…", u"Clicking on the greenish box…", u"Sin embargo, si hace clic en…", u"Cependant, si vous cliquez s…", u"Als u echter op een naamtag …"}},
    // Info08
    {8, -1, {u"Nur 1 Spieler wurde markiert.", u"Just one player marked.", u"Solo 1 jugador ha sido marcado.", u"Un seul joueur a été marqué.", u"Er is slechts één speler getagd!"}},
    {8, 0, {u"Es wurden nur ein Mitspieler…", u"There was one player chosen …", u"Solo un jugador fue elegido.…", u"Un seul joueur a été choisi.…", u"Er is maar één speler gekoze…"}},
    {8, 1, {u"Neben den Namenfelder hat da…", u"Type in a name in the white …", u"Además de las casillas de no…", u"En plus des champs de nom, l…", u"Naast de naamvelden heeft he…"}},
    // Info09
    {9, 0, {u"Die Auswahltaste zeigt die M…", u"The buttons present the sett…", u"La tecla de selección muestr…", u"La touche de sélection indiq…", u"De selectietoets toont het a…"}},
    {9, 1, {u"Dieses Blaue Bild ist keine …", u"This is not a button. It is …", u"Esta imagen azul no es un bo…", u"Cette image bleue n'est pas …", u"Deze blauwe afbeelding is ge…"}},
    {9, 2, {u"Diese Infofelder zeigen bei …", u"Just in information box to s…", u"Estos recuadros de informaci…", u"Ces champs d'information aff…", u"Deze infovelden tonen bij ee…"}},
    {9, 3, {u"Unbedingt beachten: Immer kl…", u"Mind this: Always start with…", u"Tenga en cuenta: siempre com…", u"S'il vous plaît noter: Comme…", u"Let op: Begin altijd klein e…"}},
    // Info11
    {11, 0, {u"Hier kann man sich eine Bild…", u"Here you can choose a pictur…", u"Aquí puede elegir un grupo d…", u"Ici vous pouvez choisir un g…", u"Hier kunt u een fotogroep me…"}},
    {11, 1, {u"Wie man eigene Bildergruppen…", u"How to make your own picture…", u"Cómo hacer sus propios grupo…", u"Comment faire vos propres gr…", u"Hoe u uw eigen fotogroepen k…"}},
};

// What each label shows for a code other than the five.
struct DesignZeile {
    int seite;
    int feld;
    // Compared with EXPECT_EQ and no prefix rule, so a design text must match whole.
    const char16_t* text;
};
// Checked for every code of AlleFaelle that matches no entry of Sprachcodes. Rows are picked by
// page and field, as in Texte.
const DesignZeile DesignTexte[] = {
    {1, 0, u"Text"}, {1, 1, u"Text"},
    {2, 0, u"Text"}, {2, 1, u"Text"}, {2, 2, u"Text"}, {2, 3, u"SICHERN"},
    {4, 3, u"Text"}, {4, -1, u"Wie die Punkte berechnet werden:"}, {4, 4, u"2 gleiche Karten gefunden = 5 Punkte"},
    {4, 5, u"Karten sind nicht gleich = 0 Punkte"}, {4, 6, u"Joker erwischt = minus 10 Punkte"},
    {4, 0, u"Bonuskarte gefunden = 10"},
    {5, 3, u"Text"},
    {7, -1, u"Keine Spieler bestimmt"}, {7, 0, u"Text"}, {7, 1, u"Text"},
    {8, -1, u"Nur 1 Spieler bestimmt"}, {8, 0, u"Text"}, {8, 1, u"Text"},
    {9, 0, u"TextFeld 0"}, {9, 1, u"TextFeld 1"}, {9, 2, u"TextFeld 2"}, {9, 3, u"TextFeld 3"},
    {11, 0, u"Text"}, {11, 1, u"Text"},
};

// Maps any negative field to Label1 and an index to its TextFeld entry. An index at or past the
// end gives nullptr, so the caller's ASSERT_NE reports the field instead of reading out of range.
// Example: field 6 on a page with four text fields gives nullptr.
QLabel* Feld(InfoSeite& seite, int feld)
{
    if (feld < 0)
        return seite.Label1;
    return static_cast<size_t>(feld) < seite.TextFeld.size() ? seite.TextFeld[feld] : nullptr;
}

// A wanted text ending in "…" loses that one character and is used as a prefix. So "Die
// Bildergruppe hat einen b…" passes for any caption starting "Die Bildergruppe hat einen b", and
// its failure message also prints the caption found. Any other wanted text must match whole.
void PruefeText(const QString& ist, const QString& soll, const QString& wo)
{
    if (soll.endsWith(u'…'))
        EXPECT_TRUE(ist.startsWith(soll.chopped(1))) << wo.toStdString() << ": " << ist.toStdString();
    else
        EXPECT_EQ(ist, soll) << wo.toStdString();
}

// Each test opens a page and leaves it through its Verlassen button in the same way. The optional
// callback is handed on to Bediene unchanged.
void OeffneUndSchliesse(InfoSeite& seite, const std::function<void()>& waehrenddessen = {})
{
    Bediene(seite, seite.Verlassen, waehrenddessen);
}

// Clears the record of the last sound with an empty request and checks that it is empty. A later
// HalloGespielt can then only see a sound the page itself played.
void VergissTon()
{
    SpieleTon(QString());
    ASSERT_TRUE(LetzteTonDatei().isEmpty());
}

// True when the last sound file path ends in Hallo.wst, whatever the case of its letters.
bool HalloGespielt()
{
    return LetzteTonDatei().endsWith(QStringLiteral("Hallo.wst"), Qt::CaseInsensitive);
}

struct Fall {
    int seite;
    QString sprache;
};
std::vector<Fall> AlleFaelle()
{
    // Crosses every page of Seiten with nine codes: the five, then lowercase "nl" and "d", an
    // empty code and "X". Eight pages times nine codes give 72 cases.
    std::vector<Fall> faelle;
    for (int seite : Seiten)
        for (const QString& sprache : {QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("S"),
                                       QStringLiteral("F"), QStringLiteral("NL"), QStringLiteral("nl"),
                                       QStringLiteral("d"), QString(), QStringLiteral("X")})
            faelle.push_back({seite, sprache});
    return faelle;
}

// Parameterised over Fall, with one page and one language code per instance.
class InfoSeiteSprache : public ::testing::TestWithParam<Fall> {};

TEST_P(InfoSeiteSprache, ZeigtKopfTexteTippUndSpieltIhrenTon)
{
    const Fall fall = GetParam();
    Datenbaum baum;
    // The code is set before the page is built, because the page reads it when it loads its texts
    // and pictures.
    H().Sprache = fall.sprache;
    // Clears the last sound so that the check at the end sees only what this page played.
    VergissTon();
    auto seite = NeueSeite(fall.seite);
    OeffneUndSchliesse(*seite, [&] {
        // While the page is open, the exit button shows its design picture in every language case.
        EXPECT_FALSE(seite->Verlassen->bild().isNull()) << "design picture";
        // Every text shows whole; the picture is left for a reviewer.
        Bildschirmfoto(seite.get(), QStringLiteral("info%1_").arg(fall.seite, 2, 10, QLatin1Char('0')) +
                                        QString::fromStdString(SprachfallWort(fall.sprache)));
    });

    // Position of the code in Sprachcodes, or -1 when it matches none; QString comparison is
    // case-sensitive. The position picks the column of Suffixe, VerlassenTipps and Texte, and -1
    // selects the design checks instead.
    int sprache = -1;
    for (int i = 0; i < 5; ++i)
        if (fall.sprache == Sprachcodes[i])
            sprache = i;

    // The row for this page. Each page has one row, so the loop's last match is the only one.
    const Tipp* tipp = nullptr;
    for (const Tipp& t : VerlassenTipps)
        if (t.seite == fall.seite)
            tipp = &t;
    ASSERT_NE(tipp, nullptr);

    // One of the five codes: the header path, the exact tool tip and every caption of this page
    // must follow that language. Example: page 7 with the code at position 3 expects GraPfad +
    // "Y_Infos_fr.jpg".
    if (sprache >= 0) {
        EXPECT_EQ(seite->Kopf->bildDatei(), H().GraPfad + QStringLiteral("Y_Infos") + Suffixe[sprache] + QStringLiteral(".jpg"));
        EXPECT_FALSE(seite->Kopf->bild().isNull());
        EXPECT_EQ(seite->Verlassen->toolTip(), QString::fromUtf16(tipp->sprache[sprache]));
        int zeilen = 0;
        for (const Zeile& z : Texte) {
            if (z.seite != fall.seite)
                continue;
            ++zeilen;
            QLabel* label = Feld(*seite, z.feld);
            ASSERT_NE(label, nullptr) << z.feld;
            PruefeText(label->text(), QString::fromUtf16(z.sprache[sprache]), QStringLiteral("Feld %1").arg(z.feld));
        }
        // Fails a page that has no rows in Texte, which would otherwise pass with nothing checked.
        EXPECT_GT(zeilen, 0);
    } else {
        // Any other code: no header picture is loaded, and the tool tip and texts keep their
        // design values.
        EXPECT_TRUE(seite->Kopf->bild().isNull());
        EXPECT_EQ(seite->Verlassen->toolTip(), QString::fromUtf16(tipp->design));
        for (const DesignZeile& z : DesignTexte) {
            if (z.seite != fall.seite)
                continue;
            QLabel* label = Feld(*seite, z.feld);
            ASSERT_NE(label, nullptr) << z.feld;
            EXPECT_EQ(label->text(), QString::fromUtf16(z.text)) << z.feld;
        }
    }

    // "Hallo" on every load, except on the deck-size help, which greets only in Spanish.
    const bool ton = fall.seite != 9 || fall.sprache == QStringLiteral("S");
    // The failure message names the sound file that was played last.
    EXPECT_EQ(HalloGespielt(), ton) << LetzteTonDatei().toStdString();
}

// Builds unique test names. An empty code becomes "leer", and any code equal to its lowercase form
// gets "klein_" in front, so "nl" and "NL" cannot collide. Example: page 2 gives Info02_klein_nl
// for "nl", Info02_NL for "NL" and Info02_klein_leer for the empty code.
INSTANTIATE_TEST_SUITE_P(AlleSeiten, InfoSeiteSprache, ::testing::ValuesIn(AlleFaelle()),
                         [](const ::testing::TestParamInfo<Fall>& info) {
                             QString code = info.param.sprache.isEmpty() ? QStringLiteral("leer") : info.param.sprache;
                             if (code == code.toLower())
                                 code = QStringLiteral("klein_") + code;
                             return QStringLiteral("Info%1_%2").arg(info.param.seite, 2, 10, QLatin1Char('0')).arg(code).toStdString();
                         });

// With the sound off every page asks for its sound all the same, and SpieleTon keeps it silent.
TEST(InfoSeite, MitAbgeschaltetemTonStill)
{
    Datenbaum baum;
    // Spanish is chosen because page 9 asks for its greeting only in that language, so every page
    // of Seiten is expected to ask for Hallo.
    H().Sprache = QStringLiteral("S");
    // TonAus at -1 switches the sound off for this test.
    H().TonAus = -1;
    for (int nummer : Seiten) {
        // Clears the last sound before each page, so an empty file afterwards comes from this page
        // being silent.
        SpieleTon(QString());
        auto seite = NeueSeite(nummer);
        OeffneUndSchliesse(*seite);
        // The request is recorded even though no file plays.
        EXPECT_EQ(LetzterTonWunsch(), QStringLiteral("Hallo")) << nummer;
        EXPECT_TRUE(LetzteTonDatei().isEmpty()) << nummer;
        // The page still loads its texts with the sound off: its last paragraph is not empty.
        EXPECT_EQ(seite->TextFeld.back()->text().isEmpty(), false) << nummer;
    }
}

TEST(InfoSeite, TexteMitBesonderenZeichen)
{
    Datenbaum baum;
    // The Spanish first paragraph of the picture-group help is two texts joined by one carriage
    // return, which the label shows as the line break it is.
    H().Sprache = QStringLiteral("S");
    Info01 gruppenHilfe;
    // Loads the texts directly, without showing the page.
    gruppenHilfe.Form_Load();
    // The label holds one line feed, so splitting on it gives exactly two parts.
    const QStringList teile = gruppenHilfe.TextFeld[0]->text().split(u'\n');
    ASSERT_EQ(teile.size(), 2);
    EXPECT_TRUE(teile[0].endsWith(QStringLiteral("en pasos de 1 o 5 de estas imágenes.")));
    EXPECT_TRUE(teile[1].startsWith(QStringLiteral("De manera que puedas")));
    // QChar(13) is the carriage return, and none may be left in the label text.
    EXPECT_FALSE(gruppenHilfe.TextFeld[0]->text().contains(QChar(13)));

    // The German first paragraph of the names help ends in a blank.
    H().Sprache = QStringLiteral("D");
    Info02 namenHilfe;
    namenHilfe.Form_Load();
    EXPECT_TRUE(namenHilfe.TextFeld[0]->text().endsWith(QStringLiteral("der Spieler ist dabei. ")));
    // The third paragraph ends in the OK hint, with its quotation marks kept.
    EXPECT_TRUE(namenHilfe.TextFeld[2]->text().endsWith(QStringLiteral("Gespeichert erst bei \"OK\"")));

    // The private-group help names the game's page between its two pieces, by its title in
    // quotation marks, not by its path.
    const QString anfaenge[5] = {QStringLiteral("auf der Webseite „"), QStringLiteral("on the website “"),
                                 QStringLiteral("consulte el sitio web «"), QStringLiteral("sur le site Web «\u00A0"),
                                 QStringLiteral("kijk op de website ‘")};
    const QString enden[5] = {QStringLiteral("“ schauen."), QStringLiteral("”."), QStringLiteral("»."),
                              QStringLiteral("\u00A0»."), QStringLiteral("’.")};
    // One page per language, each built after its code is set, because Form_Load reads the code.
    for (int i = 0; i < 5; ++i) {
        H().Sprache = Sprachcodes[i];
        Info11 privatHilfe;
        privatHilfe.Form_Load();
        const QString text = privatHilfe.TextFeld[1]->text();
        PruefeSeitenname(text, Webadresse::Spiel, Sprachcodes[i]);
        // The titles of the game page are indexed by the same language position as Sprachcodes.
        const QString titel = QString::fromUtf8(Webadresse::Spiel.titel[static_cast<size_t>(i)]);
        // The text ends in the language's opening mark, then the title, then the closing mark with
        // its full stop. In French both marks are spaced with a no-break space. Example for
        // position 1: it must end with "on the website “" + title + "”.".
        EXPECT_TRUE(text.endsWith(anfaenge[i] + titel + enden[i])) << text.toStdString();
    }

    // The Dutch names help keeps its doubled question marks.
    H().Sprache = QStringLiteral("NL");
    Info02 niederlaendisch;
    niederlaendisch.Form_Load();
    EXPECT_TRUE(niederlaendisch.TextFeld[0]->text().contains(QStringLiteral("Om een ??veld leeg")));
}

TEST(InfoSeite, OhneKopfbildGehtDieSeiteAuf)
{
    Datenbaum baum;
    // The ASSERT makes sure the French header existed in the test tree, so the test really runs
    // without it.
    ASSERT_TRUE(QFile::remove(baum.datei(QStringLiteral("KZData/Gra/Y_Infos_fr.jpg"))));
    H().Sprache = QStringLiteral("F");
    Info07 seite;
    // Opening must still work with the picture gone.
    OeffneUndSchliesse(seite);
    EXPECT_TRUE(seite.Kopf->bild().isNull());
    // The texts and tool tip are still French, so a missing header does not change the language
    // used.
    EXPECT_EQ(seite.Label1->text(), QStringLiteral("Aucun joueur n'a été marqué."));
    EXPECT_EQ(seite.Verlassen->toolTip(), QStringLiteral(" Quitter "));
}

TEST(InfoSeite, NurVerlassenUndEscapeSchliessen)
{
    Datenbaum baum;
    H().Sprache = QStringLiteral("D");
    Info09 seite;
    // The handler runs while the page is open. zeige returns only after the page closes, as the
    // visibility checks on both sides show.
    BeantworteModal([&](QWidget*) {
        // The sample button and the paragraphs do nothing.
        QTest::mouseClick(seite.Schalter2[0], Qt::LeftButton);
        QTest::mouseClick(seite.TextFeld[0], Qt::LeftButton);
        QTest::mouseClick(seite.Schalter1[0], Qt::LeftButton);
        // Return does not close the page either.
        QTest::keyClick(&seite, Qt::Key_Return);
        EXPECT_TRUE(seite.isVisible());
        // Escape closes the page, so zeige returns.
        QTest::keyClick(&seite, Qt::Key_Escape);
    });
    seite.zeige();
    EXPECT_FALSE(seite.isVisible());
}

TEST(InfoSeite, VerlassenHatDenTastenBlick)
{
    Datenbaum baum;
    H().Sprache = QStringLiteral("E");
    Info04 seite;
    BeantworteModal([&](QWidget*) {
        // A right press shows EXIT_G with the pressed hand, and the release goes back to EXIT_N
        // with the open hand. The page stays open through both; only the left click below closes
        // it.
        QTest::mousePress(seite.Verlassen, Qt::RightButton);
        EXPECT_TRUE(seite.Verlassen->bildDatei().endsWith(QStringLiteral("EXIT_G.jpg")));
        EXPECT_TRUE(seite.Verlassen->cursorDatei().endsWith(QStringLiteral("X_Greifhand_re3.ico")));
        QTest::mouseRelease(seite.Verlassen, Qt::RightButton);
        EXPECT_TRUE(seite.Verlassen->bildDatei().endsWith(QStringLiteral("EXIT_N.jpg")));
        EXPECT_TRUE(seite.Verlassen->cursorDatei().endsWith(QStringLiteral("X_Greifhand_re2.ico")));
        EXPECT_TRUE(seite.isVisible());
        QTest::mouseClick(seite.Verlassen, Qt::LeftButton);
    });
    seite.zeige();
    EXPECT_FALSE(seite.isVisible());
}

TEST(InfoSeite, EingabefeldDerNamenhilfeVergisstAlles)
{
    Datenbaum baum;
    H().Sprache = QStringLiteral("D");
    // Copied before the page, to show at the end that the page never writes the shared names list.
    const auto namenVorher = H().NamenListe;
    {
        // Built in its own scope, so this page is destroyed before the second one is made.
        Info02 seite;
        // The entry takes at most 17 characters.
        EXPECT_EQ(seite.NamenEingabe->maxLength(), 17);
        OeffneUndSchliesse(seite, [&] {
            // The 20 characters typed are cut after the 17th, so "Ein sehr langer Name" becomes
            // "Ein sehr langer N".
            QTest::keyClicks(seite.NamenEingabe, QStringLiteral("Ein sehr langer Name"));
            EXPECT_EQ(seite.NamenEingabe->text(), QStringLiteral("Ein sehr langer N"));
        });
    }
    Info02 wieder;
    // A new page starts with an empty entry, so nothing typed before is kept.
    OeffneUndSchliesse(wieder, [&] { EXPECT_TRUE(wieder.NamenEingabe->text().isEmpty()); });
    EXPECT_EQ(H().NamenListe, namenVorher);
}

TEST(ZeigeInfoSeite, OeffnetDieSeiteDerNummer)
{
    Datenbaum baum;
    H().Sprache = QStringLiteral("D");
    for (int nummer : Seiten) {
        QString klasse;
        // Registered before each opening. It records the class of the modal window and closes it
        // with Escape.
        BeantworteModal([&](QWidget* modal) {
            klasse = QString::fromLatin1(modal->metaObject()->className());
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        ZeigeInfoSeite(nummer);
        // Class names are zero-padded to two digits, so number 4 must open Info04 and 11 must open
        // Info11.
        EXPECT_EQ(klasse, QStringLiteral("Info%1").arg(nummer, 2, 10, QLatin1Char('0')));
        // No modal window is left after each page.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST(ZeigeInfoSeite, AndereNummernZeigenNichts)
{
    Datenbaum baum;
    H().Sprache = QStringLiteral("D");
    const Wache wache;  // a page that opened would fail the test, not hang it
    // Gaps in the numbering, one past the last page, zero and a negative number.
    for (int nummer : {0, 3, 6, 10, 12, -1}) {
        ZeigeInfoSeite(nummer);  // returns at once: no modal window waits
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << nummer;
    }
}

TEST(ZeigeInfoSeite, SpielerzaehlungZeigtHinweisBeiWenigerAlsZwei)
{
    Datenbaum baum;
    H().Sprache = QStringLiteral("E");
    // The service hook is swapped to the real ZeigeInfoSeite so that counting players opens real
    // pages; the old hook is put back at the end.
    const auto alt = Dienste().zeigeInfoSeite;
    Dienste().zeigeInfoSeite = ZeigeInfoSeite;
    struct Fall {
        int markiert;
        const char* seite;  // nullptr: no page
    };
    // Zero marks show Info07, one mark shows Info08, and two marks show no page.
    for (const Fall& fall : {Fall{0, "Info07"}, Fall{1, "Info08"}, Fall{2, nullptr}}) {
        // 19 names, all unmarked, before the marks for this case are set.
        H().NamenListe.assign(19, QStringLiteral("Name"));
        H().NamenAktiv.assign(19, 0);
        // Marks positions 3 and 6 at most; example: one mark sets only NamenAktiv[3].
        for (int k = 1; k <= fall.markiert; ++k)
            H().NamenAktiv[3 * k] = 1;
        const auto namenVorher = H().NamenListe;
        const auto aktivVorher = H().NamenAktiv;
        QString gezeigt;
        // A handler is registered only when a page is expected. It records the class and closes
        // the page with its exit button.
        if (fall.seite)
            BeantworteModal([&](QWidget* modal) {
                gezeigt = QString::fromLatin1(modal->metaObject()->className());
                QTest::mouseClick(static_cast<InfoSeite*>(modal)->Verlassen, Qt::LeftButton);
            });
        ZaehleMitspieler();
        // Empty when no page was expected.
        EXPECT_EQ(gezeigt, fall.seite ? QLatin1String(fall.seite) : QString());
        // SpielerZahl is the number of marked names.
        EXPECT_EQ(H().SpielerZahl, fall.markiert);
        // The page changes nothing in the names list or its marks.
        EXPECT_EQ(H().NamenListe, namenVorher);
        EXPECT_EQ(H().NamenAktiv, aktivVorher);
    }
    Dienste().zeigeInfoSeite = alt;
}

}
