// The settings window: texts per language, the three switches and their effect on the shared
// state, and the start settings written on leaving.
#include "../shared/Schreibhilfe.h"
#include "Bedienung.h"
#include "Fensterbild.h"
#include "TestHilfe.h"
#include "Webzeuge.h"

#include "info/B1_Optionen.h"
#include "shared/BildTaste.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Pruefnaht.h"
#include "shared/Routinen.h"
#include "shared/Webadressen.h"
#include "shared/basis/Pfade.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A data tree with the standard groups loaded, as after the program's start.
struct Einstellungen : ::testing::Test {
    // Loads the standard groups and calls SpieleTon with an empty name, so the sound record the
    // checks read through LetzteTonDatei starts empty.
    Einstellungen()
    {
        // A failed load is reported, but the fixture is still built and the test runs on.
        EXPECT_TRUE(LadeStandardGruppen());
        SpieleTon(QString());
    }
    // Marks the group titles so that a fresh read of a language file shows.
    void markiereTitel() { H().GruppenName.assign(H().AnzahlGruppen + 1, QStringLiteral("Wächter")); }
    // True only when the list has AnzahlGruppen + 1 entries, there is at least one group, and
    // entry 1 no longer holds the marker. For example, 5 groups need 6 entries and a real title at
    // index 1; entry 0 is never checked.
    bool titelGelesen() const
    {
        return static_cast<int>(H().GruppenName.size()) == H().AnzahlGruppen + 1 && H().AnzahlGruppen > 0
            && H().GruppenName[1] != QStringLiteral("Wächter");
    }
    // Shows the window, runs the steps, and passes the window's Verlassen button to Bediene as the
    // way out.
    void bediene(B1_Optionen& fenster, const std::function<void()>& schritte = {})
    {
        Bediene(fenster, fenster.Verlassen, schritte);
    }

    // Declared before dienste, so the data tree exists before the message capture and is destroyed
    // after it.
    Datenbaum baum;
    // Collects messages in dienste.meldungen, which the tests check for exact content or for being
    // empty.
    GefangeneDienste dienste;
};

// The texts one language code is expected to produce in the settings window.
struct SprachFall {
    QString sprache;
    QString kopf;  // empty: no header picture
    // The shown language name, the start-switch label, the sound label, and the tool tips of the
    // sound and leave buttons.
    QString zeigSprache, label2, label3, ohrTipp, verlassenTipp;
};
// The first five rows are the known codes D, E, S, F and NL, each with its own header picture. The
// last three ("nl" in lower case, empty and "X") are unknown and expect the design texts and no
// header. SprachtastenSetzenAlles picks rows 0 to 4 by index, so their order matters.
const SprachFall SprachFaelle[] = {
    {QStringLiteral("D"), QStringLiteral("Y_Einstellungen_de.jpg"), QStringLiteral("Deutsch"),
     QStringLiteral("Starte mit Abfragen: Ja/nein"), QStringLiteral("Ton ausschalten / Ton einschalten"),
     QStringLiteral(" Ton ja/nein "), QStringLiteral(" Verlassen ")},
    {QStringLiteral("E"), QStringLiteral("Y_Einstellungen_en.jpg"), QStringLiteral("English"),
     QStringLiteral("Automatically start windows: Yes/No"), QStringLiteral("Switch sound off/on "),
     QStringLiteral(" Sound off/on "), QStringLiteral(" Exit ")},
    {QStringLiteral("S"), QStringLiteral("Y_Einstellungen_es.jpg"), QStringLiteral("Español"),
     QStringLiteral("Ventana de inicio automático Sí / No"), QStringLiteral("Tono sí o no "),
     QStringLiteral(" Tono sí o no "), QStringLiteral(" Abandonar ")},
    {QStringLiteral("F"), QStringLiteral("Y_Einstellungen_fr.jpg"), QStringLiteral("Français"),
     QStringLiteral("Fenêtre de démarrage automatique Oui / Non"), QStringLiteral("Son oui / non "),
     QStringLiteral(" Son oui / non "), QStringLiteral(" Quitter ")},
    {QStringLiteral("NL"), QStringLiteral("Y_Einstellungen_nl.jpg"), QStringLiteral("Nederlands"),
     QStringLiteral("Automatisch start venster Ja / Nee"), QStringLiteral("Geluid ja / nee "),
     QStringLiteral(" Geluid ja / nee "), QStringLiteral(" Exit ")},
    {QStringLiteral("nl"), QString(), QStringLiteral("Deutsch"), QStringLiteral("Ton"), QStringLiteral("Ton"),
     QStringLiteral("Ton ein-/ausschalten."), QStringLiteral("Fertig!")},
    {QString(), QString(), QStringLiteral("Deutsch"), QStringLiteral("Ton"), QStringLiteral("Ton"),
     QStringLiteral("Ton ein-/ausschalten."), QStringLiteral("Fertig!")},
    {QStringLiteral("X"), QString(), QStringLiteral("Deutsch"), QStringLiteral("Ton"), QStringLiteral("Ton"),
     QStringLiteral("Ton ein-/ausschalten."), QStringLiteral("Fertig!")},
};

TEST_F(Einstellungen, OeffnenJeSprache)
{
    for (const SprachFall& fall : SprachFaelle) {
        SCOPED_TRACE(fall.sprache.toStdString());
        H().Sprache = fall.sprache;
        // Marks the titles so that titelGelesen below can tell whether opening read a language
        // file.
        markiereTitel();
        SpieleTon(QString());
        B1_Optionen fenster;
        // The checks run while the window is shown modally; the Escape key at the end closes it.
        BeantworteModal([&](QWidget*) {
            if (fall.kopf.isEmpty())
                EXPECT_TRUE(fenster.Kopf->bild().isNull());
            else
                EXPECT_EQ(fenster.Kopf->bildDatei(), H().GraPfad + fall.kopf);
            EXPECT_EQ(fenster.ZeigSprache->text(), fall.zeigSprache);
            EXPECT_EQ(fenster.Label2->text(), fall.label2);
            EXPECT_EQ(fenster.Label3->text(), fall.label3);
            EXPECT_EQ(fenster.Ohr->toolTip(), fall.ohrTipp);
            EXPECT_EQ(fenster.Verlassen->toolTip(), fall.verlassenTipp);
            // A language file is read on opening only for the codes that have a header picture,
            // that is the five known ones.
            EXPECT_EQ(titelGelesen(), !fall.kopf.isEmpty());
            EXPECT_TRUE(LetzteTonDatei().isEmpty()) << "no sound on opening";
            // The home page by its title in the window's language (German for no language), never its path.
            PruefeSeitenname(fenster.Label1[5]->text(), Webadresse::Macher, fall.sprache);
            // The web button's tool tip repeats the label's text in every language.
            EXPECT_EQ(fenster.MacherWebButton->toolTip(), fenster.Label1[5]->text());
            // Texts that never change.
            EXPECT_EQ(fenster.EnglischeSprache->toolTip(), QStringLiteral("Help Online"));
            EXPECT_EQ(fenster.Label1[2]->text(), QStringLiteral("Français"));
            // These texts are the same for every code.
            EXPECT_EQ(fenster.StarteOnStart->toolTip(), QStringLiteral("???"));
            for (BildTaste* taste : {fenster.Verlassen, fenster.DeutscheSprache, fenster.EnglischeSprache,
                                     fenster.FranzösischeSprache, fenster.SpanischeSprache,
                                     fenster.NiederländischeSprache, fenster.MacherWebButton, fenster.Ohr,
                                     fenster.StarteOnStart})
                EXPECT_FALSE(taste->bild().isNull()) << "design picture";
            // Every text shows whole; the picture is left for a reviewer.
            Bildschirmfoto(&fenster, QStringLiteral("optionen_") + QString::fromStdString(SprachfallWort(fall.sprache)));
            // Escape closes the window, which lets zeige return.
            QTest::keyClick(&fenster, Qt::Key_Escape);
        });
        // Blocks until the answer above closes the window.
        fenster.zeige();
        EXPECT_FALSE(fenster.isVisible());
        // Opening and closing keep the language code as it was, even an unknown or empty one.
        EXPECT_EQ(H().Sprache, fall.sprache);
    }
}

TEST_F(Einstellungen, WebknopfZeigtDieSeiteDesMachersImBrowser)
{
    H().Sprache = QStringLiteral("F");
    // Records the addresses that would go to the browser instead of opening them.
    Webzeuge browser;
    B1_Optionen fenster;
    bediene(fenster, [&] {
        QTest::mouseClick(fenster.MacherWebButton, Qt::LeftButton);
        EXPECT_TRUE(fenster.isVisible()) << "the window stays open";
        // The pointer is back at 0 right after the click.
        EXPECT_EQ(AktuellerMauszeiger(), 0);
    });
    // Exactly one address: the local file in the data tree for the maker's page. The French
    // setting does not change the page.
    EXPECT_EQ(browser.adressen, QList<QUrl>{QUrl::fromLocalFile(baum.datei(QLatin1String(Webadresse::Macher.adresse)))});
    // Opening a page leaves the language as it was.
    EXPECT_EQ(H().Sprache, QStringLiteral("F"));
}

TEST_F(Einstellungen, SprachtastenSetzenAlles)
{
    struct Taste {
        // A pointer to member, so each row names one of the five language buttons of whichever
        // window is built; it is used as fenster.*t.taste.
        BildTaste* B1_Optionen::*taste;
        SprachFall fall;
    };
    // The Spanish button goes with row 2 and the French button with row 3, following the table's
    // order S before F.
    const Taste tasten[] = {
        {&B1_Optionen::DeutscheSprache, SprachFaelle[0]},   {&B1_Optionen::EnglischeSprache, SprachFaelle[1]},
        {&B1_Optionen::SpanischeSprache, SprachFaelle[2]},  {&B1_Optionen::FranzösischeSprache, SprachFaelle[3]},
        {&B1_Optionen::NiederländischeSprache, SprachFaelle[4]},
    };
    for (const Taste& t : tasten) {
        SCOPED_TRACE(t.fall.sprache.toStdString());
        // From a code of none of the five, so that the click has to set everything itself.
        H().Sprache = QStringLiteral("X");
        // The start switch begins at 0, so the click below must turn it to 1.
        H().StarteMitFragen = 0;
        markiereTitel();
        B1_Optionen fenster;
        bediene(fenster, [&] {
            // A switch first: the language button puts the two-way texts back, the values stay.
            QTest::mouseClick(fenster.StarteOnStart, Qt::LeftButton);
            QTest::mouseClick(fenster.Ohr, Qt::LeftButton);
            QTest::mouseClick(fenster.*t.taste, Qt::LeftButton);
            EXPECT_EQ(H().Sprache, t.fall.sprache);
            // Known codes always have a header, so the exact file name is compared here.
            EXPECT_EQ(fenster.Kopf->bildDatei(), H().GraPfad + t.fall.kopf);
            EXPECT_EQ(fenster.ZeigSprache->text(), t.fall.zeigSprache);
            EXPECT_EQ(fenster.Label2->text(), t.fall.label2);
            EXPECT_EQ(fenster.Label3->text(), t.fall.label3);
            EXPECT_EQ(fenster.Ohr->toolTip(), t.fall.ohrTipp);
            EXPECT_EQ(fenster.Verlassen->toolTip(), t.fall.verlassenTipp);
            PruefeSeitenname(fenster.Label1[5]->text(), Webadresse::Macher, t.fall.sprache);
            EXPECT_EQ(fenster.MacherWebButton->toolTip(), fenster.Label1[5]->text());
            EXPECT_TRUE(titelGelesen());
            // The language button changes only texts; the values the switches set stay.
            EXPECT_EQ(H().StarteMitFragen, 1);
            EXPECT_EQ(H().TonAus, -1);
        });
        // Leaving saved the language and the start question, not the sound.
        H().Sprache.clear();
        H().StarteMitFragen = 7;
        LeseStartIni();
        EXPECT_EQ(H().Sprache, t.fall.sprache);
        EXPECT_EQ(H().StarteMitFragen, 1);
        // Put back to 0, so the next pass clicks the sound from on to off again and expects -1
        // once more.
        H().TonAus = 0;
    }
}

TEST_F(Einstellungen, DieselbeSpracheLiestDieDateiNochmal)
{
    H().Sprache = QStringLiteral("F");
    B1_Optionen fenster;
    bediene(fenster, [&] {
        // Marked after opening, so only the click on the current language can replace the titles.
        markiereTitel();
        QTest::mouseClick(fenster.FranzösischeSprache, Qt::LeftButton);
        EXPECT_TRUE(titelGelesen());
        EXPECT_EQ(fenster.ZeigSprache->text(), QStringLiteral("Français"));
    });
}

TEST_F(Einstellungen, OhrZeigtUndSchaltetDenTon)
{
    // Starts once with sound on (0) and once with it off (-1). Two clicks flip the state twice and
    // must end at the start value.
    for (int tonAus : {0, -1}) {
        SCOPED_TRACE(tonAus);
        H().Sprache = QStringLiteral("D");
        H().TonAus = tonAus;
        B1_Optionen fenster;
        bediene(fenster, [&] {
            // The picture shows the state: Button07bg.jpg when TonAus is -1, Button07g.jpg
            // otherwise.
            const char* bild = tonAus == -1 ? "Button07bg.jpg" : "Button07g.jpg";
            EXPECT_EQ(fenster.Ohr->bildDatei(), H().GraPfad + QLatin1String(bild));
            EXPECT_EQ(fenster.Ohr->toolTip(), QStringLiteral(" Ton ja/nein "));

            for (int schritt = 0; schritt < 2; ++schritt) {
                // Read before the click, to know which way this click switches.
                const bool warAus = H().TonAus == -1;
                // Cleared so that the sound check sees only what this click played.
                SpieleTon(QString());
                QTest::mouseClick(fenster.Ohr, Qt::LeftButton);
                if (warAus) {
                    // Switching on sets 0, plays Halloo.wst and shows the "switch off" tip.
                    EXPECT_EQ(H().TonAus, 0);
                    EXPECT_EQ(fenster.Ohr->toolTip(), QStringLiteral(" Ton ausschalten "));
                    EXPECT_EQ(fenster.Ohr->bildDatei(), H().GraPfad + QStringLiteral("Button07g.jpg"));
                    EXPECT_TRUE(LetzteTonDatei().endsWith(QStringLiteral("Halloo.wst"), Qt::CaseInsensitive));
                } else {
                    // Switching off sets -1, plays nothing and shows " X " as the tip.
                    EXPECT_EQ(H().TonAus, -1);
                    EXPECT_EQ(fenster.Ohr->toolTip(), QStringLiteral(" X "));
                    EXPECT_EQ(fenster.Ohr->bildDatei(), H().GraPfad + QStringLiteral("Button07bg.jpg"));
                    EXPECT_TRUE(LetzteTonDatei().isEmpty());
                }
            }
        });
        // After two flips the value is the one the pass started with.
        EXPECT_EQ(H().TonAus, tonAus);
    }
}

TEST_F(Einstellungen, OhrOhneSpracheSchaltetAuchUm)
{
    // Lower-case "d" is none of the known codes.
    H().Sprache = QStringLiteral("d");
    H().TonAus = 0;
    B1_Optionen fenster;
    bediene(fenster, [&] {
        QTest::mouseClick(fenster.Ohr, Qt::LeftButton);
        EXPECT_EQ(H().TonAus, -1);
        EXPECT_EQ(fenster.Ohr->toolTip(), QStringLiteral(" X "));
        QTest::mouseClick(fenster.Ohr, Qt::LeftButton);
        EXPECT_EQ(H().TonAus, 0);
        EXPECT_EQ(fenster.Ohr->toolTip(), QStringLiteral(" X ")) << "no text is set for an unknown code";
        EXPECT_EQ(fenster.Label2->text(), QStringLiteral("Ton"));
    });
}

TEST_F(Einstellungen, StartfrageSchalter)
{
    struct Fall {
        QString sprache;
        // The E row starts at 5 and expects 0, so a start value other than 0 or 1 is also switched
        // to 0.
        int vorher, nachher;
        QString text;
    };
    const Fall faelle[] = {
        {QStringLiteral("D"), 0, 1, QStringLiteral("Starte mit Abfragen: Ja")},
        {QStringLiteral("D"), 1, 0, QStringLiteral("Starte mit Abfragen: Nein")},
        {QStringLiteral("E"), 5, 0, QStringLiteral("Automatic start windows: No")},
        {QStringLiteral("S"), 0, 1, QStringLiteral("Ventana de inicio automático Sí ")},
        {QStringLiteral("F"), 1, 0, QStringLiteral("Fenêtre de démarrage automatique Non")},
        {QStringLiteral("NL"), 0, 1, QStringLiteral("Automatisch startvenster Ja")},
        {QStringLiteral("X"), 0, 1, QStringLiteral("Ton")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sprache.toStdString() + " " + std::to_string(f.vorher));
        H().Sprache = f.sprache;
        H().StarteMitFragen = f.vorher;
        B1_Optionen fenster;
        bediene(fenster, [&] {
            QTest::mouseClick(fenster.StarteOnStart, Qt::LeftButton);
            EXPECT_EQ(H().StarteMitFragen, f.nachher);
            EXPECT_EQ(fenster.Label2->text(), f.text);
            // After the click the switch shows its normal picture again.
            EXPECT_TRUE(fenster.StarteOnStart->bildDatei().endsWith(QStringLiteral("StarteAbfrageBeimStart_normal.jpg")));
        });
    }
}

TEST_F(Einstellungen, LosgelassenNebenDerTasteAendertNurDasBild)
{
    H().Sprache = QStringLiteral("E");
    H().TonAus = 0;
    B1_Optionen fenster;
    bediene(fenster, [&] {
        // While the button is pressed it shows the "g" picture.
        QTest::mousePress(fenster.Ohr, Qt::LeftButton);
        EXPECT_EQ(fenster.Ohr->bildDatei(), H().GraPfad + QStringLiteral("Button07g.jpg"));
        // Released at (-30, -30), outside the button, so no click is made.
        QTest::mouseRelease(fenster.Ohr, Qt::LeftButton, {}, QPoint(-30, -30));
        // After a release outside, the button shows the "n" picture, and neither the sound nor the
        // tip changes.
        EXPECT_EQ(fenster.Ohr->bildDatei(), H().GraPfad + QStringLiteral("Button07n.jpg"));
        EXPECT_EQ(H().TonAus, 0);
        EXPECT_EQ(fenster.Ohr->toolTip(), QStringLiteral(" Sound off/on "));
        // The Dutch button has no pointer of its own: only its picture changes.
        QTest::mousePress(fenster.NiederländischeSprache, Qt::LeftButton);
        EXPECT_TRUE(fenster.NiederländischeSprache->bildDatei().endsWith(QStringLiteral("SpNLG.jpg")));
        // No pointer file is set for this button.
        EXPECT_TRUE(fenster.NiederländischeSprache->cursorDatei().isEmpty());
        QTest::mouseRelease(fenster.NiederländischeSprache, Qt::LeftButton, {}, QPoint(-30, -30));
        EXPECT_FALSE(fenster.NiederländischeSprache->bild().isNull());
        // The release outside keeps the language as it was.
        EXPECT_EQ(H().Sprache, QStringLiteral("E"));
    });
}

TEST_F(Einstellungen, VerlassenSchreibtAuchOhneAenderung)
{
    // Finds the settings file's real path in the tree and deletes it, so its existence later can
    // only come from the leave.
    const QString ini = Pfade::finde(baum.datei(QStringLiteral("KZData/KZ_Start.ini")));
    ASSERT_TRUE(QFile::remove(ini));
    H().Sprache = QStringLiteral("NL");
    H().StarteMitFragen = 1;
    H().RueckenNummer = 3;
    H().NamenDatei = QStringLiteral("skz_names2.dat");
    B1_Optionen fenster;
    // Left at once, without any change.
    bediene(fenster);
    ASSERT_TRUE(QFile::exists(ini));
    // Every value that was saved is cleared, so that reading the file back shows each one was
    // written.
    H().Sprache.clear();
    H().StarteMitFragen = 0;
    H().RueckenNummer = 0;
    H().NamenDatei.clear();
    LeseStartIni();
    EXPECT_EQ(H().Sprache, QStringLiteral("NL"));
    EXPECT_EQ(H().StarteMitFragen, 1);
    EXPECT_EQ(H().RueckenNummer, 3);
    EXPECT_EQ(H().NamenDatei, QStringLiteral("skz_names2.dat"));
    // A write that succeeds sends no message.
    EXPECT_TRUE(dienste.meldungen.isEmpty());
}

TEST_F(Einstellungen, EscapeVerlaesstWieDieTaste)
{
    H().Sprache = QStringLiteral("D");
    B1_Optionen fenster;
    BeantworteModal([&](QWidget*) {
        // Spanish is chosen and the window is left by Escape instead of the button. Reading back
        // "S" shows that Escape saves as well.
        QTest::mouseClick(fenster.SpanischeSprache, Qt::LeftButton);
        QTest::keyClick(&fenster, Qt::Key_Escape);
    });
    fenster.zeige();
    H().Sprache.clear();
    LeseStartIni();
    EXPECT_EQ(H().Sprache, QStringLiteral("S"));
}

TEST_F(Einstellungen, SchreibfehlerWirdInDerSpracheGemeldetUndSchliesst)
{
    H().Sprache = QStringLiteral("E");
    // A backslash path below a folder that does not exist, so the write fails because the folder
    // is missing.
    H().DatenPfad = baum.basis() + QStringLiteral("gibt\\es\\nicht\\");
    B1_Optionen fenster;
    // French is chosen before leaving, so the message is in French, although the window was opened
    // under "E".
    bediene(fenster, [&] { QTest::mouseClick(fenster.FranzösischeSprache, Qt::LeftButton); });
    // In the language just chosen, like the names window, with the reason: no other language, no path.
    EXPECT_EQ(dienste.meldungen,
              QStringList{QStringLiteral("Les réglages n'ont pas pu être enregistrés: le dossier est absent.")});
    EXPECT_EQ(H().Sprache, QStringLiteral("F"));
    // The pointer is back at 0 after the failed write.
    EXPECT_EQ(AktuellerMauszeiger(), 0);

    // Another code gets the German message.
    dienste.meldungen.clear();
    // An unknown code gets the German text; the data path still points to the missing folder.
    H().Sprache = QStringLiteral("X");
    B1_Optionen zweites;
    bediene(zweites);
    EXPECT_EQ(dienste.meldungen,
              QStringList{QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: der Ordner fehlt.")});
}

// Settings that stand in place although the system could not confirm them on the disk are saved:
// the window says so, in the language just chosen, and not that they were lost.
TEST_F(Einstellungen, OhneBestaetigungGespeicherteEinstellungenWerdenSoGemeldet)
{
    H().Sprache = QStringLiteral("E");
    // Held for the whole test, together with the failing close of KZ_Start.ini set up next.
    Schreibwache wache;
    LassSchliessenScheitern("KZ_Start.ini");
    B1_Optionen fenster;
    // Dutch is chosen, so the message is Dutch, and reading back below shows the file holds "NL".
    bediene(fenster, [&] { QTest::mouseClick(fenster.NiederländischeSprache, Qt::LeftButton); });
    EXPECT_EQ(dienste.meldungen, QStringList{QStringLiteral("De instellingen zijn opgeslagen, maar het systeem kon niet "
                                                          "bevestigen dat ze op de schijf staan.")});
    H().Sprache.clear();
    LeseStartIni();
    EXPECT_EQ(H().Sprache, QStringLiteral("NL"));
}

TEST_F(Einstellungen, FehlendeDateienBeimOeffnenUndKlicken)
{
    // Removes the English header, the sound button's "on" picture and the Spanish language file.
    QFile::remove(Pfade::finde(baum.datei(QStringLiteral("KZData/Gra/Y_Einstellungen_en.jpg"))));
    QFile::remove(Pfade::finde(baum.datei(QStringLiteral("KZData/Gra/Button07g.jpg"))));
    QFile::remove(Pfade::finde(baum.datei(QStringLiteral("KZData/Sprache_es.dat"))));
    H().Sprache = QStringLiteral("E");
    H().TonAus = 0;
    // Marked so that the opening checks can show no language file was read.
    markiereTitel();
    B1_Optionen fenster;
    bediene(fenster, [&] {
        // Opening: the step ends at the missing header picture; the texts are already set.
        EXPECT_TRUE(fenster.Kopf->bild().isNull());
        // The language name comes after the header picture in the opening step, so it keeps the
        // design's "Deutsch", while Label3 already has the English text.
        EXPECT_EQ(fenster.ZeigSprache->text(), QStringLiteral("Deutsch"));
        EXPECT_EQ(fenster.Label3->text(), QStringLiteral("Switch sound off/on "));
        EXPECT_FALSE(titelGelesen());
        EXPECT_FALSE(fenster.Ohr->bild().isNull()) << "keeps its design picture";
        // A missing picture on opening gives no message.
        EXPECT_TRUE(dienste.meldungen.isEmpty());

        // A click on a language whose file is missing says so; the language is set all the same.
        QTest::mouseClick(fenster.SpanischeSprache, Qt::LeftButton);
        // Spanish is set, its name is shown, and exactly one message, in Spanish, reports the
        // unreadable language file.
        EXPECT_EQ(H().Sprache, QStringLiteral("S"));
        EXPECT_EQ(fenster.ZeigSprache->text(), QStringLiteral("Español"));
        EXPECT_EQ(dienste.meldungen, QStringList{QStringLiteral("No se pudo leer el archivo de idioma.")});

        // A click after a missing header picture goes on to the name and the language file.
        markiereTitel();
        QTest::mouseClick(fenster.EnglischeSprache, Qt::LeftButton);
        EXPECT_TRUE(fenster.Kopf->bild().isNull());
        EXPECT_EQ(fenster.ZeigSprache->text(), QStringLiteral("English"));
        EXPECT_TRUE(titelGelesen());
    });
}

}
