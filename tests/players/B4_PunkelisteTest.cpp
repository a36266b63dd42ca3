/*
 * Tests the end-of-game score list window. The fixture writes language, player names and points
 * into the shared H() state before each window is built, so spieler() must come before oeffne().
 * The tests cover the filled and unlit rows, the rule text from Regeltext, the language-dependent
 * texts and tooltips, and the NeuesSpielNachListe flag that the two buttons leave behind. They
 * also cover the end sound, the face that reacts to the mouse, the help page and a screenshot.
 * Modal dialogs are answered by a callback that BeantworteModal registers before the call that
 * blocks.
 */
#include "Fensterbild.h"
#include "SpielerFixture.h"

#include "info/InfoSeite.h"
#include "players/B4_Punkeliste.h"
#include "players/Fensterteile.h"

#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/DesignBilder.h"
#include "shared/Mauszeiger.h"
#include "shared/Pruefnaht.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <memory>

// Fixture on top of SpielerTest. Each test builds its windows through oeffne() and reads the
// player table through H().
class Punkteliste : public SpielerTest {
protected:
    void SetUp() override
    {
        SpielerTest::SetUp();
        // German is the default, so tests that never set a language get the D texts.
        H().Sprache = QStringLiteral("D");
    }

    // Players 1..n in play order with their points.
    void spieler(const std::vector<std::pair<QString, int>>& liste)
    {
        // Both arrays are re-dimensioned with 18 before filling. Players then go to indexes from 1
        // on: for {Anna, Ben}, Ben lands in SpielerName[2], and index 0 is never written.
        ReDim(H().SpielerName, 18);
        ReDim(H().Punkte, 18);
        // SpielerZahl follows the list, so an empty list gives 0 players.
        H().SpielerZahl = static_cast<int>(liste.size());
        for (size_t n = 0; n < liste.size(); ++n) {
            H().SpielerName[n + 1] = liste[n].first;
            H().Punkte[n + 1] = liste[n].second;
        }
    }

    B4_Punkeliste& oeffne()
    {
        // Assigning a new window destroys the previous one, so every call builds a fresh window
        // from the current H() state.
        fenster = std::make_unique<B4_Punkeliste>();
        fenster->show();
        // EXPECT rather than ASSERT, so a window that is slow to appear still lets the reference
        // be returned.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        return *fenster;
    }

    // Stand-in sound files; only their presence matters here.
    void toene(const QStringList& namen) const
    {
        // Only missing files are written, so calling this again with the same names leaves
        // existing files untouched.
        for (const QString& name : namen)
            if (!QFile::exists(baum.datei(QStringLiteral("KZData/Ton/") + name)))
                baum.schreibe(QStringLiteral("KZData/Ton/") + name, "RIFF");
    }

    // Keeps the last opened window alive after a test loop, so later checks can still read it.
    std::unique_ptr<B4_Punkeliste> fenster;
};

TEST_F(Punkteliste, ShowsOneLitRowPerPlayerInPlayOrder)
{
    struct Fall {
        const char* titel;
        std::vector<std::pair<QString, int>> spieler;
    };
    // Gives points 5, 10, …, 90, one distinct value per row.
    std::vector<std::pair<QString, int>> achtzehn;
    for (int n = 1; n <= 18; ++n)
        achtzehn.emplace_back(QStringLiteral("Spieler%1").arg(n), 5 * n);
    const std::vector<Fall> faelle{
        {"no player", {}},
        {"one player", {{"Anna", 0}}},
        {"a player with an empty name, not sorted by points", {{"Ben", 10}, {"", 35}, {"Carl", 20}}},
        {"eighteen players", achtzehn},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        spieler(f.spieler);
        B4_Punkeliste& w = oeffne();
        // All 18 rows are checked in every case. Rows past the player count must show empty texts
        // and the NamenAus image.
        for (int i = 0; i < 18; ++i) {
            const bool belegt = i < static_cast<int>(f.spieler.size());
            EXPECT_EQ(w.NamenText[i]->text(), belegt ? f.spieler[i].first : QString()) << i;
            EXPECT_EQ(w.PunkteText[i]->text(), belegt ? QString::number(f.spieler[i].second) : QString()) << i;
            EXPECT_EQ(DesignBildName(w.NamenFeld[i]),
                      QString::fromLatin1(belegt ? Design::NamenEin : Design::NamenAus))
                << i;
        }
    }
    // Rows 0..8 stand in the left column, 9..17 in the right one.
    EXPECT_EQ(fenster->NamenText[8]->x(), fenster->NamenText[0]->x());
    EXPECT_GT(fenster->NamenText[9]->x(), fenster->NamenText[8]->x());
    EXPECT_EQ(fenster->NamenText[9]->y(), fenster->NamenText[0]->y());
    // Opening the list leaves the mouse cursor at 0.
    EXPECT_EQ(AktuellerMauszeiger(), 0);
}

TEST_F(Punkteliste, RowsStopWhereThePlayersArraysEnd)
{
    spieler({{"Anna", 5}, {"Ben", 10}});
    // SpielerZahl claims 30, but the name array is cut to 3 elements (indexes 0..2). Row 1 still
    // shows Ben from index 2. Row 2 would need index 3, so it stays empty and unlit.
    H().SpielerZahl = 30;
    H().SpielerName.resize(3);
    B4_Punkeliste& w = oeffne();
    EXPECT_EQ(w.NamenText[1]->text(), QStringLiteral("Ben"));
    EXPECT_EQ(w.NamenText[2]->text(), QString());
    EXPECT_EQ(DesignBildName(w.NamenFeld[2]), QString::fromLatin1(Design::NamenAus));
}

TEST_F(Punkteliste, TheRuleTextIsBuiltFromThePointValuesInEachLanguage)
{
    struct Fall {
        const char* sprache;
        const char* text;
    };
    const std::vector<Fall> faelle{
        {"D", "Punkte im Spiel:  \r   Pärchen:   5      Jokerkarte:  -10      Bonuskarte:   10   \r"
              "   Ungleiche Karten:   0"},
        {"E", "List of possible scores: \r   Pairs =  5      Joker:  -10      Bonus:   10   \r   Different:   0"},
        {"S", "Puntos de juego:\r   Pareja:   5      Joker:  -10      Gratificación:   10   \r    Disparejo:   0"},
        {"F", "Points dans le jeu:\r   2 mêmes cartes:   5      Joker:  -10      Bonus:   10   \r"
              "    Cartes inégales:   0"},
        {"NL", "Wedstrijdpunten:  \r   Dezelfde kaarten:   5      Jokerkaart:  -10      Bonuskaart:   10   \r"
               "    Ongelijke kaarten:   0"},
    };
    for (const Fall& f : faelle) {
        H().Sprache = QString::fromLatin1(f.sprache);
        // Regeltext takes the language, then the values for pairs, joker, bonus and unequal cards.
        // The label built by the window must match it.
        EXPECT_EQ(Regeltext(H().Sprache, 5, -10, 10, 0), U(f.text)) << f.sprache;
        // The label shows each carriage return as a line break.
        EXPECT_EQ(oeffne().Text1->text(), U(f.text).replace(u'\r', u'\n')) << f.sprache;
    }
    // Other point values: a negative value carries its minus, the others a blank.
    EXPECT_EQ(Regeltext(QStringLiteral("E"), 0, 7, -3, -1),
              QStringLiteral("List of possible scores: \r   Pairs =  0      Joker:   7      Bonus:  -3   \r"
                             "   Different:  -1"));
    // An unknown language code yields an empty rule text.
    EXPECT_EQ(Regeltext(QStringLiteral("X"), 5, -10, 10, 0), QString());
}

TEST_F(Punkteliste, TextsAndToolTipsFollowTheLanguage)
{
    struct Fall {
        const char* sprache;
        const char* kopf;
        const char* neuTip;
        const char* verlassenTip;
        const char* hilfeTip;
        const char* neuesSpiel;
        const char* ansehen;
    };
    const std::vector<Fall> faelle{
        {"D", "Y_Punkte_de.jpg", " Spiel sofort beginnen ", " Verlassen ", " Hilfe ", "Neues Spiel", "Ansehen"},
        {"E", "Y_Punkte_en.jpg", " Start to play ", " Exit ", " Help ", "New game", "See"},
        {"S", "Y_Punkte_es.jpg", " Comience el juego de nuevo inmediatamente ", " Canselar ", " Ayuda ",
         "Juego nuevo", "Ver imágenes"},
        {"F", "Y_Punkte_fr.jpg", " Recommencez le jeu immédiatement ", " Quitter ", " Aide ", "Nouveau jeu",
         "Regarder"},
        {"NL", "Y_Punkte_nl.jpg", " Start het spel onmiddellijk opnieuw ", " Exit ", " Help-pagina ", "Start spel",
         "Kijken"},
        {"XX", "", "Neues Spiel", "Fertig!", "", "Label1", "Label1"},
    };
    // Creates the header images so each language can load its own file.
    bilder({"Y_Punkte_de.jpg", "Y_Punkte_en.jpg", "Y_Punkte_es.jpg", "Y_Punkte_fr.jpg", "Y_Punkte_nl.jpg"});
    spieler({{"Anna", 15}});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sprache);
        H().Sprache = QString::fromLatin1(f.sprache);
        B4_Punkeliste& w = oeffne();
        // Cuts off the directory with either separator, so only the file name is compared.
        EXPECT_EQ(w.Kopf->bildDatei().section(u'\\', -1).section(u'/', -1), U(f.kopf));
        EXPECT_EQ(w.SpielBeginn->toolTip(), U(f.neuTip));
        EXPECT_EQ(w.Verlassen->toolTip(), U(f.verlassenTip));
        EXPECT_EQ(w.Q1->toolTip(), U(f.hilfeTip));
        EXPECT_EQ(w.Label1[0]->text(), U(f.neuesSpiel));
        EXPECT_EQ(w.Label1[1]->text(), U(f.ansehen));
        EXPECT_EQ(w.NamenText[0]->text(), QStringLiteral("Anna")) << "rows are filled in every language";
    }
    // fenster is the XX window here, and its rule label also keeps "Label1".
    EXPECT_EQ(fenster->Text1->text(), QStringLiteral("Label1"));
}

TEST_F(Punkteliste, TheNewGameButtonAsksForANewGameAndTheExitButtonDoesNot)
{
    struct Fall {
        const char* titel;
        bool neuesSpiel;
        int vorher;
        int nachher;
    };
    const std::vector<Fall> faelle{
        {"new game", true, 0, 1},
        {"exit", false, 0, 0},
        {"exit leaves an earlier request alone", false, 1, 1},
    };
    spieler({{"Anna", 5}, {"Ben", 10}});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        // Seeding the flag first shows that exit never clears a request that was made earlier.
        H().NeuesSpielNachListe = f.vorher;
        bool gesehen = false;
        // Registered before zeige(), because zeige() shows the list modally. It only returns once
        // the callback has clicked a button.
        BeantworteModal([&](QWidget* modal) {
            auto* liste = qobject_cast<B4_Punkeliste*>(modal);
            ASSERT_NE(liste, nullptr);
            gesehen = true;
            QTest::mouseClick(f.neuesSpiel ? static_cast<QWidget*>(liste->SpielBeginn) : liste->Verlassen,
                              Qt::LeftButton);
        });
        B4_Punkeliste w;
        w.zeige();
        // gesehen proves the list really ran as the modal window.
        EXPECT_TRUE(gesehen);
        EXPECT_EQ(H().NeuesSpielNachListe, f.nachher);
        EXPECT_EQ(AktuellerMauszeiger(), 0);
    }
    // Escape acts as the exit button.
    H().NeuesSpielNachListe = 0;
    // The callback presses Escape instead of clicking a button.
    BeantworteModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    B4_Punkeliste w;
    w.zeige();
    EXPECT_EQ(H().NeuesSpielNachListe, 0);
}

TEST_F(Punkteliste, OpeningPlaysTheEndSoundUnlessMuted)
{
    toene({"SpielEnde.wst"});
    spieler({{"Anna", 5}});
    oeffne();
    EXPECT_TRUE(LetzteTonDatei().endsWith(QStringLiteral("SpielEnde.wst"))) << LetzteTonDatei().toStdString();
    // TonAus = -1 mutes sounds. The record is then expected to be empty rather than still naming
    // the file from the first opening.
    H().TonAus = -1;
    oeffne();
    EXPECT_EQ(LetzteTonDatei(), QString()) << "muted";
}

TEST_F(Punkteliste, TheFaceFollowsTheMouse)
{
    toene({"SpielEnde.wst", "Mmh.wst"});
    spieler({{"Anna", 5}});
    B4_Punkeliste& w = oeffne();
    // The window opens on face 0, and of face[0..5] only face[0] is visible.
    EXPECT_EQ(w.gezeigtesGesicht(), 0);
    EXPECT_TRUE(w.face[0]->isVisible());
    for (int i = 1; i < 6; ++i)
        EXPECT_FALSE(w.face[i]->isVisible());

    struct Schritt {
        const char* was;
        std::function<void()> tue;
        int gesicht;
    };
    const std::vector<Schritt> schritte{
        {"over the face", [&] { BewegeMaus(w.face[0]); }, 3},
        {"onto the background", [&] { BewegeMaus(&w, QPoint(w.width() - 3, w.height() - 3)); }, 2},
        {"click on the face", [&] { QTest::mouseClick(w.face[0], Qt::LeftButton); }, 5},
        {"over the help button", [&] { BewegeMaus(w.Q1); }, 1},
        {"over a name label leaves it", [&] { BewegeMaus(&w, w.NamenText[0]->geometry().center()); }, 1},
        {"over the new-game button leaves it", [&] { BewegeMaus(w.SpielBeginn); }, 1},
    };
    for (const Schritt& s : schritte) {
        // Overwrites the record of the last sound, so each step checks only the sound it caused
        // itself.
        SpieleTon(QStringLiteral("nichts"));
        s.tue();
        EXPECT_EQ(w.gezeigtesGesicht(), s.gesicht) << s.was;
        // Only the face itself hums, at every move over it.
        EXPECT_EQ(LetzteTonDatei().endsWith(QStringLiteral("Mmh.wst")), s.gesicht == 3) << s.was;
        // Equal cache keys mean the visible face[0] shows the very image of the hidden face chosen
        // by the step. For example, the click makes it show face[5].
        EXPECT_EQ(w.face[0]->bild().cacheKey(), w.face[s.gesicht]->bild().cacheKey()) << s.was;
    }
}

TEST_F(Punkteliste, TheHelpButtonShowsItsPageAndLeavesTheListOpen)
{
    spieler({{"Anna", 5}});
    B4_Punkeliste& w = oeffne();
    QString seite;
    // Registered before the click, because the help button opens its page modally. The callback
    // closes the page through its own exit button.
    BeantworteModal(
        [&](QWidget* modal) {
            // The class name is saved before the cast, so the test can check that the page is
            // Info04.
            seite = QString::fromLatin1(modal->metaObject()->className());
            auto* info = qobject_cast<InfoSeite*>(modal);
            ASSERT_NE(info, nullptr);
            QTest::mouseClick(info->Verlassen, Qt::LeftButton);
        },
        10000, &w);
    QTest::mouseClick(w.Q1, Qt::LeftButton);
    EXPECT_EQ(seite, QStringLiteral("Info04"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.NamenText[0]->text(), QStringLiteral("Anna"));
    // Visiting help neither closes the list nor requests a new game.
    EXPECT_EQ(H().NeuesSpielNachListe, 0);
}

TEST_F(Punkteliste, Screenshot)
{
    H().Sprache = QStringLiteral("E");
    bilder({"Y_Punkte_en.jpg"});
    spieler({{"Anna", 35}, {"Ben", 20}, {"Clara", 0}, {"David", 45}, {"Emma", 10}, {"Felix", 5}, {"Greta", 15},
             {"Hannes", 0}, {"Ida", 25}, {"Jonas", 30}});
    B4_Punkeliste& w = oeffne();
    const QImage foto = Bildschirmfoto(&w, QStringLiteral("punkteliste_zehn_spieler"));
    // The header path is GraPfad followed by the English file name.
    EXPECT_EQ(w.Kopf->bildDatei(), H().GraPfad + QStringLiteral("Y_Punkte_en.jpg"));
    // Checks the photo against the window and its header widget.
    PruefeSichtbar(foto, &w, w.Kopf);
}
