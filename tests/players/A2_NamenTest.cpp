/*
 * Tests for the player-names window A2_Namen, driven through real clicks, key presses and mouse
 * moves. The fixture NamenFenster writes list pictures, a start settings file and the list file
 * skz_names1.dat, and sets the shared settings H() to match, all before any window opens, because
 * opening reads them. Each test calls oeffne for a fresh window. It then checks the slot texts and
 * boxes, the traffic light, the shared settings, the files on disk and the messages collected in
 * meldungen. Slot index i in the window's arrays matches H().NamenListe[i + 1] and
 * H().NamenAktiv[i + 1], which are counted from 1.
 */
#include "../shared/Schreibhilfe.h"
#include "Fensterbild.h"
#include "SpielerFixture.h"
#include "VollerDatentraeger.h"

#include "info/InfoSeite.h"
#include "players/A2_Namen.h"
#include "players/Fensterteile.h"
#include "players/NamenSortierung.h"

#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/DesignBilder.h"
#include "shared/Mauszeiger.h"
#include "shared/basis/SeqDatei.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/stat.h>

namespace {

// A full left click, press and release, on the widget's centre.
void klicke(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// Strips the folder from a widget's picture path, splitting first on backslash and then on slash,
// so either separator works. For example "a\b/1-rot.jpg" gives "b/1-rot.jpg" after the first split
// and "1-rot.jpg" after the second.
QString dateiName(const BildLabel* bild)
{
    return bild->bildDatei().section(u'\\', -1).section(u'/', -1);
}

// The names of the 18 slots as the list file holds them, read back item by item.
std::vector<Platz> gespeicherteListe(const QString& pfad)
{
    std::vector<Platz> ergebnis;
    SeqLeser leser(pfad);
    // The file's first text item is read and dropped; the 18 name and flag pairs follow it.
    leser.leseText();
    for (int k = 0; k < 18; ++k) {
        // The name goes into a local first so it is read before the flag; as two arguments of
        // emplace_back the reading order would not be fixed.
        const QString name = leser.leseText();
        ergebnis.emplace_back(name, leser.leseZahl());
    }
    // After the 18 pairs the reader must be at the end, so any extra item in the file fails the
    // test.
    EXPECT_TRUE(leser.amEnde());
    return ergebnis;
}

// Blue and red pictures for the six list buttons plus the two underline states; the tests expect
// the current list's button to show red.
const QStringList ListenBilder{"1-blau.jpg", "2-blau.jpg", "3-blau.jpg", "4-blau.jpg", "5-blau.jpg", "6-blau.jpg",
                               "1-rot.jpg",  "2-rot.jpg",  "3-rot.jpg",  "4-rot.jpg",  "5-rot.jpg",  "6-rot.jpg",
                               "Unterstrich0.jpg", "Unterstrich1.jpg"};

}

// Fixture for the names window; other tests write their own list or settings before calling oeffne
// when they need a different start.
class NamenFenster : public SpielerTest {
protected:
    // Order matters: the base setup first, then the pictures, the settings file naming list 1 in
    // German, and list 1 itself. H() is set last so memory agrees with the files even before a
    // window reads them.
    void SetUp() override
    {
        SpielerTest::SetUp();
        bilder(ListenBilder);
        startIni(QStringLiteral("D"), QStringLiteral("skz_names1.dat"));
        namenDatei(QStringLiteral("skz_names1.dat"), listeEins);
        H().Sprache = QStringLiteral("D");
        H().NamenDatei = QStringLiteral("skz_names1.dat");
    }

    // Replacing the unique_ptr destroys the previous window. A reference from an earlier call is
    // therefore only valid until the next call, which the loops below rely on by calling it once
    // per case.
    A2_Namen& oeffne()
    {
        fenster = std::make_unique<A2_Namen>();
        fenster->show();
        // Waiting for exposure lets the clicks, key presses and mouse moves that follow reach a
        // mapped window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        return *fenster;
    }

    // Writes through the slot's pen button, as a player does; index 0 lands in H().NamenListe[1].
    void schreibeName(int index, const QString& name)
    {
        fenster->NamenEingabe->setText(name);
        klicke(fenster->picNamenFeld[index]);
    }

    // The slot texts in slot order, all 18, so tests compare a leading part with mid(0, n).
    QStringList gezeigteNamen() const
    {
        QStringList namen;
        for (const BildLabel* text : fenster->NamenText)
            namen << text->text();
        return namen;
    }

    // The design picture of each slot's box, compared against Design::NamenEin for a marked slot
    // and Design::NamenAus otherwise.
    std::vector<QString> boxen() const
    {
        std::vector<QString> ergebnis;
        for (const BildLabel* box : fenster->NamenFeld)
            ergebnis.push_back(DesignBildName(box));
        return ergebnis;
    }

    // Five slots with the fourth left empty and Dirk carrying flag 2, a value other than 0 or 1
    // that the window keeps as it is.
    const std::vector<Platz> listeEins{{"Anna", 1}, {"Ben", 0}, {"Carla", 1}, {"", 0}, {"Dirk", 2}};
    std::unique_ptr<A2_Namen> fenster;
};

TEST_F(NamenFenster, OpensWithTheListInItsSlotsAndTheLightOff)
{
    // Set to a value the settings file does not hold, so the check below shows that opening read
    // the settings again.
    H().Gruppe = 7;
    // The second slot holds only blanks and is marked in the file; the window must clear that
    // mark.
    namenDatei(QStringLiteral("skz_names1.dat"), {{"Anna", 1}, {"  ", 1}, {"Ben", 0}, {"Dirk", 2}});
    A2_Namen& w = oeffne();

    EXPECT_EQ(H().Gruppe, 1) << "opening reads the start settings again";
    EXPECT_EQ(w.ampelLampe(), QString::fromLatin1(Design::Ampel_aus));
    EXPECT_EQ(gezeigteNamen().mid(0, 4), (QStringList{"Anna", "  ", "Ben", "Dirk"}));
    // NamenAktiv[2] belongs to the blank second slot and NamenAktiv[4] to Dirk, the fourth entry.
    EXPECT_EQ(H().NamenAktiv[2], 0) << "a blank name cannot stay marked";
    EXPECT_EQ(H().NamenAktiv[4], 2) << "an unknown flag is kept";
    EXPECT_EQ(boxen()[0], QString::fromLatin1(Design::NamenEin));
    EXPECT_EQ(boxen()[1], QString::fromLatin1(Design::NamenAus));
    // Box 3 is Dirk's slot: flag 2 neither shows the marked box nor is turned into 0.
    EXPECT_EQ(boxen()[3], QString::fromLatin1(Design::NamenAus)) << "flag 2 keeps the design box";
    // The entry box takes at most 17 characters; the pen test below relies on this cut.
    EXPECT_EQ(w.NamenEingabe->maxLength(), 17);
    EXPECT_EQ(AktuellerMauszeiger(), 0);
}

TEST_F(NamenFenster, TheCurrentListsPictureIsMarkedByTheFileNameBeforeTheSettingsAreRead)
{
    struct Fall {
        QString namenDatei;
        int rot;  // index of the red picture, -1 none
        QString danach;
    };
    const std::vector<Fall> faelle{
        {QStringLiteral("skz_names4.dat"), 3, QStringLiteral("skz_names4.dat")},
        {QString(), 0, QStringLiteral("skz_names1.dat")},
        {QStringLiteral("skz_names6.dat"), 5, QStringLiteral("skz_names6.dat")},
        {QStringLiteral("andere.dat"), -1, QStringLiteral("andere.dat")},
    };
    for (const Fall& f : faelle) {
        // The name in memory differs from the one in the settings file, so the red button shows
        // which of the two is used. In the second case the name is empty and button 0 is red;
        // "andere.dat" matches no button and all six stay blue.
        H().NamenDatei = f.namenDatei;
        startIni(QStringLiteral("D"), f.danach);
        A2_Namen& w = oeffne();
        for (int i = 0; i < 6; ++i) {
            const QString erwartet = QStringLiteral("%1-%2.jpg").arg(i + 1).arg(i == f.rot ? "rot" : "blau");
            EXPECT_EQ(dateiName(w.KZ_NAME_LIST[i]), erwartet) << f.namenDatei.toStdString() << " picture " << i;
        }
    }
}

TEST_F(NamenFenster, TextsAndToolTipsFollowTheLanguage)
{
    struct Fall {
        const char* sprache;
        const char* kopf;
        const char* text1;
        const char* text3;
        const char* eingabe;
        const char* label1_3;
        const char* hilfeTip;
        const char* verlassenTip;
        const char* stiftTip;
        const char* listeTip;
        const char* aktivTip;
        const char* nichtAktivTip;
    };
    const std::vector<Fall> faelle{
        {"D", "Y_Spieler_de.jpg", "Alphabetisch", "Radieren / Textfeld leeren", "Name eintragen", "Name eintragen",
         " Hilfe ", " Sichern und verlassen ", " Namen eintragen - hier klicken ", " Namensliste  1 ",
         " Aktiver Spieler ", " Nicht Aktiviert "},
        {"E", "Y_Spieler_en.jpg", "Alphabetical", "Delete box content", "New Name", "Type in New Player", " Help ",
         " Save and leave ", " Click here to insert name ", " List of Names  1 ", "  Active Player ",
         " Player not chosen "},
        {"S", "Y_Spieler_es.jpg", "Alfabético", "Borrar contenido de la caja", "Nuevo nombre",
         "Escriba nueva jugador", " Ayuda ", " Guardar y abandonar juego ", " Click aqui para insertar nombre ",
         " Lista de nombre  1 ", "  Jugador activo ", "  Jugador no activo "},
        {"F", "Y_Spieler_fr.jpg", "Classer par ordre alphabétique", "Eraser - zone de texte vide.",
         "Entrez le nom.", "Entrez le nom", " Aide ", " Enregistrer et partir ", " Pour entrer un nom - cliquez ici ",
         " Liste de noms  1 ", "  Joueur actif ", "  Joueur inactif "},
        {"NL", "Y_Spieler_nl.jpg", "Alfabetisch", "Radieren / Textfeld leeren", "Name eintragen", "Schrijf naam",
         " Help-pagina ", " Opslaan en vertrekken ", " Voer naam in - klik hier ", " Namenlijst  1 ",
         " Actieve speler ", " Speler niet geselecteerd "},
        {"XX", "", "Alphabetisch", "Spieler vorn", "Neue Namen", "Label1", "", "Fertig!", "Name hier eintragen", "",
         "Spielt mit!", "Spielt mit!"},
    };
    // Header pictures exist for the five known languages only; for "XX" the test expects an empty
    // header file name.
    bilder({"Y_Spieler_de.jpg", "Y_Spieler_en.jpg", "Y_Spieler_es.jpg", "Y_Spieler_fr.jpg", "Y_Spieler_nl.jpg"});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sprache);
        H().Sprache = QString::fromLatin1(f.sprache);
        startIni(H().Sprache, QStringLiteral("skz_names1.dat"));
        A2_Namen& w = oeffne();
        EXPECT_EQ(dateiName(w.Kopf), U(f.kopf));
        EXPECT_EQ(w.Text1->text(), U(f.text1));
        EXPECT_EQ(w.Text3->text(), U(f.text3));
        EXPECT_EQ(w.NamenEingabe->text(), U(f.eingabe));
        EXPECT_EQ(w.Label1[3]->text(), U(f.label1_3));
        EXPECT_EQ(w.HelpPage->toolTip(), U(f.hilfeTip));
        EXPECT_EQ(w.Verlassen->toolTip(), U(f.verlassenTip));
        EXPECT_EQ(w.picNamenFeld[17]->toolTip(), U(f.stiftTip));
        EXPECT_EQ(w.KZ_NAME_LIST[0]->toolTip(), U(f.listeTip));
        // Slot 1 plays, slot 2 does not; the tool tip follows at every mouse move.
        EXPECT_EQ(w.NamenText[0]->toolTip(), QStringLiteral("Spielt mit!"));
        // The tool tip of a slot is set on a mouse move over it, so the first check before the
        // move sees the starting text.
        BewegeMaus(w.NamenText[0]);
        EXPECT_EQ(w.NamenText[0]->toolTip(), U(f.aktivTip));
        BewegeMaus(w.NamenText[1]);
        EXPECT_EQ(w.NamenText[1]->toolTip(), U(f.nichtAktivTip));
    }
}

TEST_F(NamenFenster, RemainingTextsOfTheFiveLanguages)
{
    struct Fall {
        const char* sprache;
        const char* text2;
        const char* text4;
        const char* spalte;
        const char* label2;
        const char* abcTip;
        const char* radiererTip;
        const char* text0Anfang;
    };
    const std::vector<Fall> faelle{
        {"D", "Spieler vorn", "Die Namenliste speichern.", "Spielername", "Verschieden Namenslisten.",
         " Alphabetisieren ", " Lösche Feld ", "Klicke auf as Fragezeichnen"},
        {"E", "Active Players first", "Finished. Save list.", "Player's Name", "Different Lists of Names",
         " Alphabetize ", " Empty box ", "Click the question mark"},
        {"S", "Active jugadores primero", "Terminado. Lista guardada.", "Nombre de los jugadores ",
         "Diferentes listas de nombres", " Alfabetizar ", " Caja vacia ", "Haga Click en el signo"},
        {"F", "Les joueurs choisis au début", "Enregistrer la liste de noms.", "Nom du joueur",
         "Différentes listes de noms.", " Classer par ordre alphabétique ", " Supprimer le champ ",
         "Cliquez sur '?'"},
        {"NL", "Actieve spelers vooraan", "Die Namenliste speichern.", "Spelersnaam", "Verschillende namenlijsten.",
         " Alfabetisch ", " Leeg veld ", "Klik op '?'"},
        {"XX", "Spieler vorn", "Verlassen und Speichern.", "Label1", "Verschiedene Namenslisten", "Sortiere ABC", "",
         "In diesem weißen Feld"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sprache);
        H().Sprache = QString::fromLatin1(f.sprache);
        A2_Namen& w = oeffne();
        EXPECT_EQ(w.Text2->text(), U(f.text2));
        EXPECT_EQ(w.Text4->text(), U(f.text4));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(w.Label1[i]->text(), U(f.spalte));
        EXPECT_EQ(w.Label2->text(), U(f.label2));
        EXPECT_EQ(w.ABC->toolTip(), U(f.abcTip));
        EXPECT_EQ(w.picNamenOK->toolTip(), U(f.radiererTip));
        EXPECT_TRUE(w.Text0->text().startsWith(U(f.text0Anfang))) << w.Text0->text().toStdString();
    }
    // The list buttons carry their number in the tool tip, here the sixth.
    H().Sprache = QStringLiteral("E");
    EXPECT_EQ(oeffne().KZ_NAME_LIST[5]->toolTip(), QStringLiteral(" List of Names  6 "));
}

TEST_F(NamenFenster, APenWritesTheEntryBoxIntoItsSlotAndAClickOnTheNameMarksIt)
{
    A2_Namen& w = oeffne();
    w.NamenEingabe->clear();
    // Nineteen characters are typed and the maximum length of 17 cuts off the last two.
    QTest::keyClicks(w.NamenEingabe, QStringLiteral("Zacharias-Friedrich"));
    EXPECT_EQ(w.NamenEingabe->text(), QStringLiteral("Zacharias-Friedri")) << "at most 17 characters";

    // Pen of slot index 1, so the text lands in NamenListe[2] and the light turns red as the list
    // now differs from the file.
    klicke(w.picNamenFeld[1]);
    EXPECT_EQ(w.NamenText[1]->text(), QStringLiteral("Zacharias-Friedri"));
    EXPECT_EQ(H().NamenListe[2], QStringLiteral("Zacharias-Friedri"));
    EXPECT_EQ(H().NamenAktiv[2], 0) << "writing keeps the flag";
    EXPECT_EQ(w.ampelLampe(), QString::fromLatin1(Design::Ampel_rot));
    EXPECT_EQ(w.NamenEingabe->text(), QStringLiteral("Zacharias-Friedri")) << "the entry box keeps its text";

    // A click on the name toggles its mark: first to 1 with the marked box, then back to 0.
    klicke(w.NamenText[1]);
    EXPECT_EQ(H().NamenAktiv[2], 1);
    EXPECT_EQ(boxen()[1], QString::fromLatin1(Design::NamenEin));
    klicke(w.NamenText[1]);
    EXPECT_EQ(H().NamenAktiv[2], 0);
    EXPECT_EQ(boxen()[1], QString::fromLatin1(Design::NamenAus));

    // A name with blanks around it is stored as typed.
    schreibeName(6, QStringLiteral("  Uli "));
    EXPECT_EQ(H().NamenListe[7], QStringLiteral("  Uli "));
}

TEST_F(NamenFenster, SlotEdgeCases)
{
    A2_Namen& w = oeffne();
    // The prompt text is written when nothing was typed.
    klicke(w.picNamenFeld[10]);
    EXPECT_EQ(H().NamenListe[11], QStringLiteral("Name eintragen"));

    // An empty slot can be marked until the slots are shown again.
    klicke(w.NamenText[3]);
    // Slot index 3 is the empty fourth entry of listeEins; it can be marked while shown.
    EXPECT_EQ(H().NamenAktiv[4], 1);
    EXPECT_EQ(boxen()[3], QString::fromLatin1(Design::NamenEin));

    // Writing an empty entry box into a marked slot keeps it marked.
    w.NamenEingabe->clear();
    // Clearing the box and writing it stores an empty name but leaves the existing mark of slot 1
    // at 1.
    klicke(w.picNamenFeld[0]);
    EXPECT_EQ(H().NamenListe[1], QString());
    EXPECT_EQ(H().NamenAktiv[1], 1);

    // Flag 2 from the file: a click changes nothing but the light.
    klicke(w.Save);
    klicke(w.NamenText[4]);
    EXPECT_EQ(H().NamenAktiv[5], 2);
    EXPECT_EQ(w.ampelLampe(), QString::fromLatin1(Design::Ampel_rot));

    // The next showing clears the marks of empty slots.
    klicke(w.ABC);
    for (int k = 1; k <= 18; ++k) {
        if (IstLeererName(H().NamenListe[k])) {
            EXPECT_EQ(H().NamenAktiv[k], 0) << k;
        }
    }
}

TEST_F(NamenFenster, TheEraserEmptiesTheEntryBoxAndGivesItTheFocus)
{
    A2_Namen& w = oeffne();
    // The window must be active for the entry box to be able to take the focus.
    w.activateWindow();
    w.NamenEingabe->setText(QStringLiteral("Tom"));
    klicke(w.picNamenOK);
    EXPECT_EQ(w.NamenEingabe->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), w.NamenEingabe);
    // Emptying the entry box changes no slot, so the light stays off.
    EXPECT_EQ(w.ampelLampe(), QString::fromLatin1(Design::Ampel_aus));
}

TEST_F(NamenFenster, TheHelpButtonShowsItsPageAndChangesNothing)
{
    A2_Namen& w = oeffne();
    // Marking a name turns the light red before the help page, so the later check shows the page
    // left it as it was.
    klicke(w.NamenText[0]);
    w.NamenEingabe->setText(QStringLiteral("Tom"));
    const auto vorher = namenImSpeicher();
    QString seite;
    // The answer is registered before the click because the page is modal: the click only returns
    // after the handler has left the page, or after 10000 ms.
    BeantworteModal(
        [&](QWidget* modal) {
            seite = QString::fromLatin1(modal->metaObject()->className());
            auto* info = qobject_cast<InfoSeite*>(modal);
            ASSERT_NE(info, nullptr);
            klicke(info->Verlassen);
        },
        10000, &w);
    klicke(w.HelpPage);
    EXPECT_EQ(seite, QStringLiteral("Info02"));
    EXPECT_EQ(AktuellerMauszeiger(), 0);
    EXPECT_EQ(namenImSpeicher(), vorher);
    EXPECT_EQ(w.NamenEingabe->text(), QStringLiteral("Tom"));
    // Still red: the help page neither saves nor reloads the list.
    EXPECT_EQ(w.ampelLampe(), QString::fromLatin1(Design::Ampel_rot));
    EXPECT_TRUE(w.isVisible());
}

TEST_F(NamenFenster, TheTrafficLightFollowsTheListsState)
{
    A2_Namen& w = oeffne();
    const QString aus = QString::fromLatin1(Design::Ampel_aus);
    const QString gelb = QString::fromLatin1(Design::Ampel_gelb);
    const QString rot = QString::fromLatin1(Design::Ampel_rot);
    struct Schritt {
        const char* was;
        std::function<void()> tue;
        QString lampe;
    };
    // Picking a list shows yellow and a change shows red; saving shows off, and the pen on slot 17
    // writes a slot and so turns it red again. Picking the same list again reloads it and shows
    // yellow.
    const std::vector<Schritt> schritte{
        {"pick a list", [&] { klicke(w.KZ_NAME_LIST[1]); }, gelb},
        {"type and erase", [&] { QTest::keyClicks(w.NamenEingabe, QStringLiteral("x")); klicke(w.picNamenOK); }, gelb},
        {"mark a player", [&] { klicke(w.NamenText[0]); }, rot},
        {"sort", [&] { klicke(w.BCA); klicke(w.ABC); }, rot},
        {"save", [&] { klicke(w.Save); }, aus},
        {"save again", [&] { klicke(w.Save); }, aus},
        {"pen", [&] { klicke(w.picNamenFeld[17]); }, rot},
        {"pick the same list again", [&] { klicke(w.KZ_NAME_LIST[1]); }, gelb},
    };
    for (const Schritt& s : schritte) {
        s.tue();
        EXPECT_EQ(w.ampelLampe(), s.lampe) << s.was;
    }
    // None of these steps may raise a message.
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(NamenFenster, BothSortsReorderTheSlotsOnShow)
{
    // Mixed case, an empty slot and a name with blanks around it, so the order rules and the
    // treatment of empty slots show.
    namenDatei(QStringLiteral("skz_names1.dat"),
               {{"Carl", 0}, {"anna", 0}, {"Bert", 1}, {"", 0}, {"dora", 1}, {" Tom ", 1}});
    A2_Namen& w = oeffne();
    klicke(w.NamenText[3]);  // the empty slot marked
    klicke(w.BCA);
    // Marked names come first, alphabetically without regard to case, then the empty slot, then
    // the unmarked names; the stored " Tom " is shown as "Tom".
    EXPECT_EQ(gezeigteNamen().mid(0, 6), (QStringList{"Bert", "dora", "Tom", "", "anna", "Carl"}));
    EXPECT_EQ(boxen()[2], QString::fromLatin1(Design::NamenEin));
    EXPECT_EQ(boxen()[3], QString::fromLatin1(Design::NamenAus)) << "no empty slot is shown marked";
    // The empty slot marked at the start has lost its mark after the sort shows the slots again.
    EXPECT_EQ(H().NamenAktiv[4], 0);

    klicke(w.ABC);
    // A plain alphabetical sort without regard to case, with the empty slot last.
    EXPECT_EQ(gezeigteNamen().mid(0, 6), (QStringList{"anna", "Bert", "Carl", "dora", "Tom", ""}));
    // namenImSpeicher counts from 0, so entry 1 is the second slot, now Bert with his mark.
    EXPECT_EQ(namenImSpeicher()[1], (Platz{"Bert", 1}));
    // "Carl" appears once in the file, as written before the window opened: sorting changes memory
    // only.
    EXPECT_EQ(dateiInhalt(QStringLiteral("KZData/skz_names1.dat")).count("Carl"), 1) << "sorting writes nothing";
}

TEST_F(NamenFenster, SwitchingListsSavesTheChoiceAndLoadsTheChosenFile)
{
    namenDatei(QStringLiteral("skz_names3.dat"), {{"Carl", 1}, {"Dora", 0}, {"Emil", 1}});
    const QByteArray listeEinsVorher = dateiInhalt(QStringLiteral("KZData/skz_names1.dat"));
    A2_Namen& w = oeffne();
    // Two unsaved changes to list 1, a new name in slot 7 and a mark on Ben, and a text in the
    // entry box; switching lists must drop the first two and keep the third.
    schreibeName(7, QStringLiteral("Neu"));
    klicke(w.NamenText[1]);
    w.NamenEingabe->setText(QStringLiteral("Behalten"));

    klicke(w.KZ_NAME_LIST[2]);
    EXPECT_EQ(H().NamenDatei, QStringLiteral("skz_names3.dat"));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(dateiName(w.KZ_NAME_LIST[i]), QStringLiteral("%1-%2.jpg").arg(i + 1).arg(i == 2 ? "rot" : "blau"));
    // Picking a list writes the settings file at once, with the file name in quotes.
    EXPECT_TRUE(dateiInhalt(QStringLiteral("KZData/KZ_Start.ini")).contains("\"skz_names3.dat\""));
    EXPECT_EQ(gezeigteNamen().mid(0, 4), (QStringList{"Carl", "Dora", "Emil", ""}));
    EXPECT_EQ(boxen()[0], QString::fromLatin1(Design::NamenEin));
    EXPECT_EQ(w.ampelLampe(), QString::fromLatin1(Design::Ampel_gelb));
    EXPECT_EQ(w.NamenEingabe->text(), QStringLiteral("Behalten"));
    // The changes to list 1 are not written when another list is picked.
    EXPECT_EQ(dateiInhalt(QStringLiteral("KZData/skz_names1.dat")), listeEinsVorher) << "the old list is not saved";

    // Back to list 1: as last saved, without the two changes.
    klicke(w.KZ_NAME_LIST[0]);
    EXPECT_EQ(gezeigteNamen().mid(0, 8), (QStringList{"Anna", "Ben", "Carla", "", "Dirk", "", "", ""}));
    // Ben's mark from before the switch is gone: list 1 came back from its file.
    EXPECT_EQ(H().NamenAktiv[2], 0);
    EXPECT_EQ(dateiName(w.KZ_NAME_LIST[0]), QStringLiteral("1-rot.jpg"));
    EXPECT_EQ(dateiName(w.KZ_NAME_LIST[2]), QStringLiteral("3-blau.jpg"));

    // A list never saved shows the built-in list, and a save creates its file.
    klicke(w.KZ_NAME_LIST[5]);
    EXPECT_EQ(H().NamenAktiv[1], 1);
    EXPECT_EQ(H().NamenAktiv[2], 1);
    EXPECT_FALSE(IstLeererName(w.NamenText[0]->text()));
    klicke(w.Save);
    EXPECT_EQ(gespeicherteListe(baum.datei(QStringLiteral("KZData/skz_names6.dat"))), namenImSpeicher());
    EXPECT_TRUE(dateiInhalt(QStringLiteral("KZData/KZ_Start.ini")).contains("\"skz_names6.dat\""));
}

TEST_F(NamenFenster, TheUnderlineFollowsTheMouseOverTheListPictures)
{
    A2_Namen& w = oeffne();
    auto unterstrichen = [&] {
        std::vector<int> ergebnis;
        for (int i = 0; i < 6; ++i)
            if (dateiName(w.Unterstrich[i]) == QStringLiteral("Unterstrich1.jpg"))
                ergebnis.push_back(i);
        return ergebnis;
    };
    EXPECT_TRUE(unterstrichen().empty());
    // Each hover underlines only the picture under the mouse.
    for (int i : {0, 1, 4}) {
        BewegeMaus(w.KZ_NAME_LIST[i]);
        EXPECT_EQ(unterstrichen(), std::vector<int>{i});
    }
    klicke(w.KZ_NAME_LIST[2]);
    // Picking list 2 leaves the underline on list 4, where the mouse last hovered.
    EXPECT_EQ(unterstrichen(), std::vector<int>{4}) << "a pick neither moves nor clears it";
    BewegeMaus(w.Save);
    BewegeMaus(w.Ampel);
    EXPECT_EQ(unterstrichen(), std::vector<int>{4}) << "leaving over the save button or the light keeps it";
    // Each of the two strips clears every underline; the loop first moves over list 3 so there is
    // an underline to clear.
    for (int streifen : {0, 1}) {
        BewegeMaus(w.KZ_NAME_LIST[3]);
        BewegeMaus(w.UnterstrichLöschenFeld[streifen]);
        EXPECT_TRUE(unterstrichen().empty()) << "strip " << streifen;
        for (const BildLabel* strich : w.Unterstrich)
            EXPECT_EQ(dateiName(strich), QStringLiteral("Unterstrich0.jpg"));
    }
}

TEST_F(NamenFenster, SaveWritesTheSettingsAndTheListAndKeepsTheWindowOpen)
{
    A2_Namen& w = oeffne();
    // Set in memory only; the check below finds it in the settings file as its own line ending in
    // CR LF.
    H().RueckenNummer = 9;
    // Pen of slot index 5, so namenImSpeicher()[5] and NamenListe[6] hold Fritz, marked by the
    // next click.
    schreibeName(5, QStringLiteral("Fritz"));
    klicke(w.NamenText[5]);
    klicke(w.Save);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(gespeicherteListe(baum.datei(QStringLiteral("KZData/skz_names1.dat"))), namenImSpeicher());
    EXPECT_EQ(namenImSpeicher()[5], (Platz{"Fritz", 1}));
    const QByteArray ini = dateiInhalt(QStringLiteral("KZData/KZ_Start.ini"));
    EXPECT_TRUE(ini.contains("\r\n9\r\n")) << ini.constData();
    EXPECT_EQ(w.ampelLampe(), QString::fromLatin1(Design::Ampel_aus));
    EXPECT_EQ(AktuellerMauszeiger(), 0);
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(NamenFenster, LeavingSavesAndCollectsTheMarkedNamesInSlotOrder)
{
    struct Fall {
        const char* titel;
        std::vector<int> markiert;  // slots 1..18
        std::vector<int> seiten;    // information pages shown
    };
    const std::vector<Fall> faelle{
        {"none marked", {}, {7}},
        {"one marked", {5}, {8}},
        {"three marked", {2, 7, 18}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        std::vector<Platz> plaetze;
        // Eighteen names "Name1" to "Name18", marked by slot number, so the collected names show
        // both which slots were picked and their order.
        for (int k = 1; k <= 18; ++k)
            plaetze.emplace_back(QStringLiteral("Name%1").arg(k),
                                 std::find(f.markiert.begin(), f.markiert.end(), k) != f.markiert.end() ? 1 : 0);
        namenDatei(QStringLiteral("skz_names1.dat"), plaetze);
        // Removing the settings file shows that leaving writes it even when nothing changed.
        QFile::remove(baum.datei(QStringLiteral("KZData/KZ_Start.ini")));
        infoSeiten.clear();
        A2_Namen& w = oeffne();
        // Text left in the entry box is never written to a slot on leaving; the saved list equals
        // the one written before opening.
        w.NamenEingabe->setText(QStringLiteral("Ungeschrieben"));
        klicke(w.Verlassen);

        EXPECT_FALSE(w.isVisible());
        // With no marked name page 7 is shown and with one page 8; three marked names show no
        // page.
        EXPECT_EQ(infoSeiten, f.seiten);
        ASSERT_EQ(H().SpielerZahl, static_cast<int>(f.markiert.size()));
        for (size_t n = 0; n < f.markiert.size(); ++n)
            EXPECT_EQ(H().SpielerName[n + 1], QStringLiteral("Name%1").arg(f.markiert[n]));
        EXPECT_TRUE(QFile::exists(baum.datei(QStringLiteral("KZData/KZ_Start.ini")))) << "written even unchanged";
        EXPECT_EQ(gespeicherteListe(baum.datei(QStringLiteral("KZData/skz_names1.dat"))), plaetze);
        EXPECT_EQ(AktuellerMauszeiger(), 11) << "the opener restores the pointer";
    }
    // Leaving sets the pointer to 11; this puts it back so the fixture ends at 0.
    Mauszeiger(0);
}

TEST_F(NamenFenster, ShownModallyItReturnsWhenLeftByButtonOrEscape)
{
    for (bool mitEscape : {false, true}) {
        H().NamenDatei = QStringLiteral("skz_names1.dat");
        namenDatei(QStringLiteral("skz_names1.dat"), {{"Ida", 1}, {"Jan", 1}});
        // The answer must be registered before zeige, which blocks until the window is left.
        BeantworteModal([mitEscape](QWidget* modal) {
            auto* namen = qobject_cast<A2_Namen*>(modal);
            ASSERT_NE(namen, nullptr);
            if (mitEscape)
                QTest::keyClick(namen, Qt::Key_Escape);
            else
                klicke(namen->Verlassen);
        });
        // A window of its own on the stack rather than the fixture's, since zeige shows it modally
        // itself.
        A2_Namen w;
        w.zeige();
        // Both names in the list are marked, so 2 is collected whichever way the window was left.
        EXPECT_EQ(H().SpielerZahl, 2) << mitEscape;
    }
    Mauszeiger(0);
}

TEST_F(NamenFenster, AListThatCannotBeWrittenIsNeverShownAsSaved)
{
    struct Fall {
        const char* titel;
        std::function<void()> verhindere;
        QString meldung;  // with the reason
    };
    const std::vector<Fall> faelle{
        {"the list file's place is taken by a folder",
         [&] {
             QFile::remove(baum.datei(QStringLiteral("KZData/skz_names1.dat")));
             baum.schreibe(QStringLiteral("KZData/skz_names1.dat/darin.txt"), "bleibt");
         },
         QStringLiteral("The list of names could not be saved: a folder stands in its place.")},
        {"the data folder is gone", [&] { QDir(baum.datei(QStringLiteral("KZData"))).removeRecursively(); },
         QStringLiteral("The list of names could not be saved: the folder is missing.\n"
                        "The settings could not be saved: the folder is missing.")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        // Clears a folder left in the list's place by the previous case before list 1 is written
        // again.
        QDir(baum.datei(QStringLiteral("KZData/skz_names1.dat"))).removeRecursively();
        namenDatei(QStringLiteral("skz_names1.dat"), listeEins);
        startIni(QStringLiteral("E"), QStringLiteral("skz_names1.dat"));
        H().Sprache = QStringLiteral("E");
        meldungen.clear();
        A2_Namen& w = oeffne();
        f.verhindere();

        klicke(w.Save);
        // After the failed save the light stays red, as the list in memory still differs from the
        // disk.
        EXPECT_EQ(w.ampelLampe(), QString::fromLatin1(Design::Ampel_rot)) << "an unsaved list never shows off";
        EXPECT_EQ(meldungen, QStringList{f.meldung});
        EXPECT_EQ(AktuellerMauszeiger(), 0);

        // Leaving tells the player again, and still collects the players and closes.
        klicke(w.NamenText[1]);
        klicke(w.Verlassen);
        // One message from the save and a second from leaving, which tries to save again.
        EXPECT_EQ(meldungen.size(), 2);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(H().SpielerZahl, 3);
    }
    Mauszeiger(0);
}

// New files that stand in place although the system could not confirm them on the disk (a close
// or the folder's sync failed after the rename) are saved: the light shows the list saved, and the
// player learns what happened to the list, the settings or both.
TEST_F(NamenFenster, FilesInPlaceWithoutTheSystemsWordAreSavedAndTheWindowSaysSo)
{
    // The two lines the window may report after a save whose files are in place but unconfirmed.
    const QString liste = QStringLiteral("The list of names was saved, but the system could not confirm that it is on "
                                         "the disk.");
    const QString einstellungen = QStringLiteral("The settings were saved, but the system could not confirm that "
                                                 "they are on the disk.");
    struct Fall {
        const char* titel;
        std::function<void()> stoere;
        QStringList zeilen;
    };
    // A failing close affects only the file named, while a failing folder sync affects both files,
    // so both lines appear.
    const std::vector<Fall> faelle{
        {"the list's close fails", [] { LassSchliessenScheitern("skz_names1.dat"); }, {liste}},
        {"the settings' close fails", [] { LassSchliessenScheitern("KZ_Start.ini"); }, {einstellungen}},
        {"the folder's sync fails", [] { Systemaufrufe::aufrufe().fsync = SyncEinesOrdnersScheitert; },
         {liste, einstellungen}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        startIni(QStringLiteral("E"), QStringLiteral("skz_names1.dat"));
        meldungen.clear();
        A2_Namen& w = oeffne();
        schreibeName(0, QStringLiteral("Fritz"));
        // Created before the fault is injected and destroyed at the end of each pass.
        Schreibwache wache;
        f.stoere();
        klicke(w.Save);
        EXPECT_EQ(w.ampelLampe(), QString::fromLatin1(Design::Ampel_aus)) << "the list stands in place";
        // All lines of one save come in a single message, joined by newlines.
        EXPECT_EQ(meldungen, QStringList{f.zeilen.join(u'\n')});
        EXPECT_EQ(gespeicherteListe(baum.datei(QStringLiteral("KZData/skz_names1.dat"))), namenImSpeicher());
    }

    // Picking a list tells it of the settings too, in the language in force.
    namenDatei(QStringLiteral("skz_names2.dat"), {{"Gustav", 1}});
    startIni(QStringLiteral("F"), QStringLiteral("skz_names1.dat"));
    meldungen.clear();
    A2_Namen& w = oeffne();
    Schreibwache wache;
    LassSchliessenScheitern("KZ_Start.ini");
    klicke(w.KZ_NAME_LIST[1]);
    // Picking a list writes the settings, and the message is in French because the settings file
    // just written for this window says F.
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Les réglages ont été enregistrés, mais le système n'a pas pu "
                                                    "confirmer qu'ils sont sur le disque.")});
    EXPECT_TRUE(dateiInhalt(QStringLiteral("KZData/KZ_Start.ini")).contains("\"skz_names2.dat\""));
}

TEST_F(NamenFenster, AFullDiskLeavesTheFilesWholeAndTheListIsNeverShownAsSaved)
{
    VollerDatentraeger platte;
    // The test needs a small file system that can be filled; where none can be made, the reason is
    // reported and the test is skipped.
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    // The data folder lies on the small file system, with the settings and the list of the tree.
    for (const QString& name : {QStringLiteral("KZ_Start.ini"), QStringLiteral("skz_names1.dat")})
        ASSERT_TRUE(QFile::copy(baum.datei(QStringLiteral("KZData/") + name), platte.ordner() + name));
    H().DatenPfad = platte.ordner();
    A2_Namen& w = oeffne();
    ASSERT_EQ(H().NamenListe[1], QStringLiteral("Anna")) << "the list was read from the small file system";
    // Reads a file from the small file system, or returns a marker text when it cannot be opened,
    // so a missing file also fails the comparison.
    const auto aufDerPlatte = [&](const char* name) {
        QFile f(platte.ordner() + QLatin1String(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    };
    const QByteArray listeVorher = aufDerPlatte("skz_names1.dat");
    const QByteArray startVorher = aufDerPlatte("KZ_Start.ini");
    // Filling happens after the window has read the list and after both files were captured.
    ASSERT_TRUE(platte.fuelle());

    schreibeName(0, U("Zoë"));
    klicke(w.Save);
    EXPECT_EQ(w.ampelLampe(), QString::fromLatin1(Design::Ampel_rot)) << "an unsaved list never shows off";
    ASSERT_EQ(meldungen.size(), 1);
    // German, the language the fixture sets; both files failed, one line each.
    EXPECT_EQ(meldungen[0], QStringLiteral("Die Namenliste konnte nicht gespeichert werden: kein Platz mehr auf dem "
                                           "Datenträger.\n"
                                           "Die Einstellungen konnten nicht gespeichert werden: kein Platz mehr auf "
                                           "dem Datenträger."));
    // The old list must survive whole: a save that runs out of space may not truncate or replace
    // it.
    EXPECT_EQ(aufDerPlatte("skz_names1.dat"), listeVorher) << "the old list stays byte for byte";
    EXPECT_EQ(aufDerPlatte("KZ_Start.ini"), startVorher) << "the old settings stay byte for byte";
}

TEST_F(NamenFenster, AFailedWriteLeavesTheFolderInTheListsPlaceUntouched)
{
    A2_Namen& w = oeffne();
    QFile::remove(baum.datei(QStringLiteral("KZData/skz_names1.dat")));
    baum.schreibe(QStringLiteral("KZData/skz_names1.dat/darin.txt"), "bleibt");
    klicke(w.Save);
    EXPECT_EQ(dateiInhalt(QStringLiteral("KZData/skz_names1.dat/darin.txt")), QByteArray("bleibt"));
    // Only the folder itself may match the pattern; any temporary file the save created must be
    // gone.
    EXPECT_EQ(QDir(baum.datei(QStringLiteral("KZData"))).entryList({"skz_names1.dat*"}, QDir::AllEntries),
              QStringList{"skz_names1.dat"})
        << "no half-written file is left behind";
}

// A names list that is a symbolic link, to a list elsewhere or to nothing: the save writes the
// list where it lies in the data folder, in the link's place, and never the link's target.
TEST_F(NamenFenster, SaveReplacesALinkedListAndNeverWritesItsTarget)
{
    QTemporaryDir aussen;
    const QString ziel = aussen.filePath(QStringLiteral("namen.dat"));
    const QString liste = baum.datei(QStringLiteral("KZData/skz_names1.dat"));
    for (const bool zielDa : {true, false}) {
        SCOPED_TRACE(zielDa ? "a link to a list elsewhere" : "a link that leads nowhere");
        // Each pass starts without a target file, so the second pass has a link that leads
        // nowhere.
        QFile::remove(ziel);
        namenDatei(QStringLiteral("skz_names1.dat"), listeEins);
        // With a target, the list moves out of the data folder and the link points at it; without
        // one, the list is removed and the link leads nowhere.
        if (zielDa)
            ASSERT_TRUE(QFile::rename(liste, ziel));
        else
            ASSERT_TRUE(QFile::remove(liste));
        ASSERT_TRUE(QFile::link(ziel, liste));
        const QByteArray zielVorher = DateiInhalt(ziel);
        meldungen.clear();
        A2_Namen& w = oeffne();
        // Carla comes from the file through the link; Clara is the third name of the built-in list
        // used when the link leads nowhere.
        EXPECT_EQ(H().NamenListe[3], zielDa ? QStringLiteral("Carla") : QStringLiteral("Clara"))
            << "the list is read through the link, or the built-in list stands in";
        schreibeName(1, QStringLiteral("Fritz"));
        klicke(w.Save);

        EXPECT_EQ(w.ampelLampe(), QString::fromLatin1(Design::Ampel_aus));
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
        // Saving replaces the link itself with a plain file in the data folder and leaves the
        // target's content as it was.
        EXPECT_EQ(DateiInhalt(ziel), zielVorher) << "the link's target stays as it was";
        EXPECT_EQ(QFileInfo::exists(ziel), zielDa) << "no file is made at the target of a link that leads nowhere";
        EXPECT_FALSE(QFileInfo(liste).isSymLink());
        EXPECT_EQ(gespeicherteListe(liste), namenImSpeicher());
        EXPECT_EQ(namenImSpeicher()[1].first, QStringLiteral("Fritz"));
    }
}

TEST_F(NamenFenster, QuotesAndForeignLettersNeverCorruptTheListFile)
{
    A2_Namen& w = oeffne();
    // A double quote inside a name, a letter outside Latin-1 and an accented Latin-1 letter,
    // written to slots 0, 1 and 2.
    schreibeName(0, U("Jo\"e"));
    schreibeName(1, U("Łukasz, \"K\""));
    schreibeName(2, U("Zoë"));
    klicke(w.NamenText[1]);
    EXPECT_EQ(H().NamenListe[1], U("Jo\"e")) << "memory keeps what was typed";
    klicke(w.Save);
    EXPECT_EQ(w.ampelLampe(), QString::fromLatin1(Design::Ampel_aus));

    std::vector<Platz> erwartet = namenImSpeicher();
    // The file holds the double quotes as single quotes and "Ł" as "?"; memory keeps the names as
    // typed.
    erwartet[0].first = U("Jo'e");
    erwartet[1].first = U("?ukasz, 'K'");
    EXPECT_EQ(gespeicherteListe(baum.datei(QStringLiteral("KZData/skz_names1.dat"))), erwartet);
    // The mark set by the click on slot index 1 survives the altered name.
    EXPECT_EQ(erwartet[1].second, 1);
    // "ë" reaches the file as it is.
    EXPECT_EQ(erwartet[2].first, U("Zoë"));
}

TEST_F(NamenFenster, Screenshot)
{
    A2_Namen& w = oeffne();
    klicke(w.NamenText[1]);
    BewegeMaus(w.KZ_NAME_LIST[0]);
    // The picture is stored under the name "namenliste"; the header and the leave button must be
    // visible in it.
    const QImage foto = Bildschirmfoto(&w, QStringLiteral("namenliste"));
    EXPECT_EQ(w.Kopf->bildDatei(), H().GraPfad + QStringLiteral("Y_Spieler_de.jpg"));
    PruefeSichtbar(foto, &w, w.Kopf);
    PruefeSichtbar(foto, &w, w.Verlassen);
}

TEST_F(NamenFenster, AListNamedByHandInAnotherCaseOrWithBlanksIsThatList)
{
    namenDatei(QStringLiteral("skz_names2.dat"), {{"Gustav", 1}, {"Hilde", 1}});
    const QByteArray listeEinsVorher = dateiInhalt(QStringLiteral("KZData/skz_names1.dat"));
    // A name in capitals and one with blanks around it must both resolve to skz_names2.dat.
    for (const char* name : {"SKZ_NAMES2.DAT", " skz_names2.dat "}) {
        SCOPED_TRACE(name);
        startIni(QStringLiteral("D"), QLatin1String(name));
        // The settings are read as at program start, since the file name comes from the settings
        // file.
        LeseStartIni();  // as at start-up
        A2_Namen& w = oeffne();
        EXPECT_EQ(H().NamenDatei, QStringLiteral("skz_names2.dat"));
        EXPECT_EQ(gezeigteNamen().mid(0, 3), (QStringList{"Gustav", "Hilde", ""}));
        EXPECT_EQ(dateiName(w.KZ_NAME_LIST[1]), QStringLiteral("2-rot.jpg"));
        schreibeName(2, QStringLiteral("Ida"));

        // The next save writes list 2 to its own file, and list 1 stays as it was.
        klicke(w.Verlassen);
        EXPECT_TRUE(meldungen.isEmpty());
        EXPECT_EQ(dateiInhalt(QStringLiteral("KZData/skz_names1.dat")), listeEinsVorher);
        const std::vector<Platz> zwei = gespeicherteListe(baum.datei(QStringLiteral("KZData/skz_names2.dat")));
        EXPECT_EQ(zwei[0], Platz("Gustav", 1));
        EXPECT_EQ(zwei[2], Platz("Ida", 0));
        EXPECT_TRUE(dateiInhalt(QStringLiteral("KZData/KZ_Start.ini")).contains("\"skz_names2.dat\""));
        // List 2 is written back to its first state so the second pass starts from the same list.
        namenDatei(QStringLiteral("skz_names2.dat"), {{"Gustav", 1}, {"Hilde", 1}});
    }
}

TEST_F(NamenFenster, APickWhoseSettingsCannotBeWrittenShowsTheChosenListAndSaysSo)
{
    namenDatei(QStringLiteral("skz_names2.dat"), {{"Gustav", 1}, {"Hilde", 1}});
    A2_Namen& w = oeffne();
    // A folder in the settings file's place makes every write of the settings fail while the lists
    // stay writable.
    QFile::remove(baum.datei(QStringLiteral("KZData/KZ_Start.ini")));
    baum.schreibe(QStringLiteral("KZData/KZ_Start.ini/darin.txt"), "bleibt");
    klicke(w.KZ_NAME_LIST[1]);
    EXPECT_EQ(H().NamenDatei, QStringLiteral("skz_names2.dat"));
    // The slots hold the list a later save writes to, never the one shown before.
    EXPECT_EQ(gezeigteNamen().mid(0, 3), (QStringList{"Gustav", "Hilde", ""}));
    // The player is told that the choice is not kept, as the save and the exit tell.
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: dort steht ein "
                                                    "Ordner.")});
    // Yellow, as after any pick: the list itself was loaded even though the choice could not be
    // kept.
    EXPECT_EQ(w.ampelLampe(), QString::fromLatin1(Design::Ampel_gelb));
    EXPECT_EQ(AktuellerMauszeiger(), 0);

    meldungen.clear();
    klicke(w.Save);
    EXPECT_EQ(gespeicherteListe(baum.datei(QStringLiteral("KZData/skz_names2.dat"))), namenImSpeicher());
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: dort steht ein "
                                                    "Ordner.")});
    // The list file was written, so the light is off even though the settings message appears
    // again.
    EXPECT_EQ(w.ampelLampe(), QString::fromLatin1(Design::Ampel_aus)) << "the list itself was saved";

    // In the language in force, German for another code.
    for (const auto& [sprache, text] :
         {std::pair{"NL", "De instellingen konden niet worden opgeslagen: op die plaats staat een map."},
          std::pair{"X", "Die Einstellungen konnten nicht gespeichert werden: dort steht ein Ordner."}}) {
        // "NL" gives the Dutch text and "X", an unknown code, the German one; each pick writes the
        // settings again and so repeats the message.
        H().Sprache = QLatin1String(sprache);
        meldungen.clear();
        klicke(w.KZ_NAME_LIST[0]);
        EXPECT_EQ(meldungen, QStringList{QString::fromUtf8(text)}) << sprache;
    }
}

// A list that cannot be read is named when the player picks it; its first save keeps the damaged
// file beside it, and the list takes its place.
TEST_F(NamenFenster, PickingADamagedListNamesItAndItsSaveKeepsTheDamagedFileBeside)
{
    // Three hundred bytes the list reader cannot read as a list.
    const QByteArray kaputt(300, '\x9c');
    baum.schreibe(QStringLiteral("KZData/skz_names2.dat"), kaputt);
    startIni(QStringLiteral("F"), QStringLiteral("skz_names1.dat"));
    A2_Namen& w = oeffne();
    // Opening stays silent because list 1 is current; the damage is only reported when list 2 is
    // picked.
    EXPECT_TRUE(meldungen.isEmpty());
    klicke(w.KZ_NAME_LIST[1]);
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("La liste de noms \"%1\" est endommagée et ne peut pas être lue. Le "
                                                    "jeu affiche sa liste intégrée ; à l'enregistrement, le fichier "
                                                    "endommagé est conservé à côté.")
                                         .arg(baum.datei(QStringLiteral("KZData/skz_names2.dat")))});
    EXPECT_EQ(w.NamenText[2]->text(), QStringLiteral("Clara")) << "the built-in list";
    EXPECT_EQ(AktuellerMauszeiger(), 0);

    meldungen.clear();
    schreibeName(0, QStringLiteral("Fritz"));
    klicke(w.Save);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();
    EXPECT_EQ(w.ampelLampe(), QString::fromLatin1(Design::Ampel_aus));
    // The first save keeps the damaged bytes beside the list under the suffix ".damaged", and the
    // new list takes the old name.
    EXPECT_EQ(dateiInhalt(QStringLiteral("KZData/skz_names2.dat.damaged")), kaputt);
    EXPECT_EQ(gespeicherteListe(baum.datei(QStringLiteral("KZData/skz_names2.dat"))), namenImSpeicher());
}

// A list whose place holds a folder is named with the reason when the player picks it; a save
// leaves the folder as it is and says why.
TEST_F(NamenFenster, PickingAListThatCannotBeOpenedNamesItAndItsSaveSaysWhy)
{
    ASSERT_TRUE(QFile::remove(baum.datei(QStringLiteral("KZData/skz_names2.dat"))));
    // A folder stands where list 2 belongs, so it can be neither read nor replaced.
    ASSERT_TRUE(QDir().mkpath(baum.datei(QStringLiteral("KZData/skz_names2.dat"))));
    startIni(QStringLiteral("F"), QStringLiteral("skz_names1.dat"));
    A2_Namen& w = oeffne();
    EXPECT_TRUE(meldungen.isEmpty());
    klicke(w.KZ_NAME_LIST[1]);
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("La liste de noms \"%1\" ne peut pas être lue. Le jeu affiche sa "
                                                    "liste intégrée ; le fichier reste tel quel.\nun dossier se trouve "
                                                    "à sa place")
                                         .arg(baum.datei(QStringLiteral("KZData/skz_names2.dat")))});
    EXPECT_EQ(w.NamenText[2]->text(), QStringLiteral("Clara")) << "the built-in list";

    meldungen.clear();
    schreibeName(0, QStringLiteral("Fritz"));
    klicke(w.Save);
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("La liste de noms n'a pas pu être enregistrée: un dossier se trouve "
                                                    "à sa place.")});
    // The save leaves the folder in place rather than removing it to write the list.
    EXPECT_TRUE(QFileInfo(baum.datei(QStringLiteral("KZData/skz_names2.dat"))).isDir());
}

// A save that fails says why, in the language in force: a list or settings file the player has
// made read-only, a session in which nothing may be saved.
TEST_F(NamenFenster, AFailedSaveSaysWhy)
{
    // Returns a step that makes the given file read-only with mode 0444, so each case can block
    // the list or the settings alone.
    const auto nurLesbar = [this](const char* datei) {
        return [this, datei] {
            ASSERT_EQ(::chmod(QFile::encodeName(baum.datei(QLatin1String(datei))).constData(), 0444), 0);
        };
    };
    struct Fall {
        const char* titel;
        const char* sprache;
        std::function<void()> verhindere;
        const char* meldung;
    };
    // The third case blocks every save for the session, so both the list and the settings fail, in
    // Dutch.
    const Fall faelle[] = {
        {"a read-only list", "E", nurLesbar("KZData/skz_names1.dat"),
         "The list of names could not be saved: permission denied."},
        {"read-only settings", "S", nurLesbar("KZData/KZ_Start.ini"),
         "No se pudieron guardar los ajustes: permiso denegado."},
        {"nothing may be saved", "NL", [] { GanzeDatei::erlaubeNichts(QStringLiteral("Test")); },
         "De namenlijst kon niet worden opgeslagen: in deze sessie wordt niets opgeslagen.\n"
         "De instellingen konden niet worden opgeslagen: in deze sessie wordt niets opgeslagen."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        startIni(QLatin1String(f.sprache), QStringLiteral("skz_names1.dat"));
        namenDatei(QStringLiteral("skz_names1.dat"), listeEins);
        meldungen.clear();
        A2_Namen& w = oeffne();
        Schreibwache wache;
        f.verhindere();
        klicke(w.Save);
        EXPECT_EQ(meldungen, QStringList{QString::fromUtf8(f.meldung)});
        // Writable again after every pass, so the next case and the fixture's cleanup can write
        // both files.
        for (const char* datei : {"KZData/skz_names1.dat", "KZData/KZ_Start.ini"})
            ::chmod(QFile::encodeName(baum.datei(QLatin1String(datei))).constData(), 0644);
    }
}
