// The quit and abandon confirmations: header, captions and tool tips per language, the answer in
// AntwortJa for each way the window can close, and the buttons' look.
#include "Fensterbild.h"
#include "Sprachfaelle.h"
#include "TestHilfe.h"

#include "info/C3_Verlassen_Programm.h"
#include "info/C4_Verlassen_Spiel.h"
#include "shared/BildTaste.h"
#include "shared/Haupt.h"
#include "shared/Pruefnaht.h"
#include "shared/Routinen.h"
#include "shared/basis/Pfade.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// True gives the quit-program question and false the abandon-game question; both are used through
// JaNeinFrage.
std::unique_ptr<JaNeinFrage> NeueFrage(bool programm)
{
    if (programm)
        return std::make_unique<C3_Verlassen_Programm>();
    return std::make_unique<C4_Verlassen_Spiel>();
}

struct SprachFall {
    QString sprache;
    QString suffix;  // empty: none of the five codes
    // Captions of the answer labels and tool tips of the answer buttons. Outside the five codes
    // the captions keep their design values "Ja" and "Nein", and the buttons carry no tip.
    QString ja, nein, jaTipp, neinTipp;
};
const SprachFall SprachFaelle[] = {
    {QStringLiteral("D"), QStringLiteral("_de"), QStringLiteral("ja"), QStringLiteral("nein"), QStringLiteral(" Ja "), QStringLiteral(" Nein ")},
    {QStringLiteral("E"), QStringLiteral("_en"), QStringLiteral("yes"), QStringLiteral("no"), QStringLiteral(" Yes "), QStringLiteral(" No ")},
    {QStringLiteral("S"), QStringLiteral("_es"), QStringLiteral("Sí"), QStringLiteral("No"), QStringLiteral(" Sí "), QStringLiteral(" No")},
    {QStringLiteral("F"), QStringLiteral("_fr"), QStringLiteral("oui"), QStringLiteral("non"), QStringLiteral(" Oui "), QStringLiteral(" Non ")},
    {QStringLiteral("NL"), QStringLiteral("_nl"), QStringLiteral("ja"), QStringLiteral("nee"), QStringLiteral(" Ja "), QStringLiteral(" Nee ")},
    {QStringLiteral("nl"), QString(), QStringLiteral("Ja"), QStringLiteral("Nein"), QString(), QString()},
    {QString(), QString(), QStringLiteral("Ja"), QStringLiteral("Nein"), QString(), QString()},
    {QStringLiteral("X"), QString(), QStringLiteral("Ja"), QStringLiteral("Nein"), QString(), QString()},
};

TEST(JaNeinFrage, KopfTexteUndTippsJeSprache)
{
    // Both questions times eight cases give sixteen runs, each with its own test tree.
    for (bool programm : {true, false}) {
        for (const SprachFall& fall : SprachFaelle) {
            SCOPED_TRACE((programm ? "quit " : "abandon ") + fall.sprache.toStdString());
            Datenbaum baum;
            H().Sprache = fall.sprache;
            // Clears the last sound so that the Ding check sees only this question.
            SpieleTon(QString());
            auto frage = NeueFrage(programm);
            BeantworteModal([&](QWidget*) {
                // Both buttons show their design pictures until the mouse touches them.
                EXPECT_FALSE(frage->ja1->bild().isNull());
                EXPECT_FALSE(frage->nein1->bild().isNull());
                // Every text shows whole; the picture is left for a reviewer.
                Bildschirmfoto(frage.get(), QString::fromLatin1(programm ? "verlassen_programm_" : "verlassen_spiel_") +
                                                QString::fromStdString(SprachfallWort(fall.sprache)));
                // The no button closes the window so that zeige returns.
                QTest::mouseClick(frage->nein1, Qt::LeftButton);
            });
            frage->zeige();

            // Header name part. Example: the quit question in "F" expects GraPfad +
            // "Y_Programmende_fr.jpg", and the abandon question expects "Y_Spielende_fr.jpg".
            const QString wort = programm ? QStringLiteral("Programmende") : QStringLiteral("Spielende");
            // No header picture for codes outside the five.
            if (fall.suffix.isEmpty())
                EXPECT_TRUE(frage->Kopf->bild().isNull());
            else
                EXPECT_EQ(frage->Kopf->bildDatei(), H().GraPfad + QStringLiteral("Y_") + wort + fall.suffix + QStringLiteral(".jpg"));
            EXPECT_EQ(frage->Ja->text(), fall.ja);
            EXPECT_EQ(frage->nein->text(), fall.nein);
            EXPECT_EQ(frage->ja1->toolTip(), fall.jaTipp);
            EXPECT_EQ(frage->nein1->toolTip(), fall.neinTipp);
            // The side picture is the same file in every language.
            EXPECT_EQ(frage->Bild->bildDatei(), H().GraPfad + QStringLiteral("Mädchen.jpg"));
            EXPECT_FALSE(frage->Bild->bild().isNull());
            // Each question plays Ding.wst when it opens.
            EXPECT_TRUE(LetzteTonDatei().endsWith(QStringLiteral("Ding.wst"), Qt::CaseInsensitive));
        }
    }
}

// The five ways the window can close.
enum class Weg { Ja, Nein, Escape, Schliessen, Verstecken };
struct AntwortFall {
    Weg weg;
    // AntwortJa before the question and the value expected after it: -1 is yes, 0 is no.
    int vorher;
    int nachher;
};
const AntwortFall AntwortFaelle[] = {
    {Weg::Ja, 0, -1},        {Weg::Ja, -1, -1},         {Weg::Nein, -1, 0},       {Weg::Nein, 0, 0},
    // Anything but the two buttons counts as no, whatever an earlier question left behind.
    {Weg::Escape, -1, 0},    {Weg::Schliessen, -1, 0},  {Weg::Verstecken, -1, 0}, {Weg::Escape, 0, 0},
};

TEST(JaNeinFrage, AntwortJeWeg)
{
    for (bool programm : {true, false}) {
        for (const AntwortFall& fall : AntwortFaelle) {
            SCOPED_TRACE(::testing::Message() << (programm ? "quit " : "abandon ") << static_cast<int>(fall.weg)
                                              << " from " << fall.vorher);
            Datenbaum baum;
            H().Sprache = QStringLiteral("D");
            H().AntwortJa = fall.vorher;
            auto frage = NeueFrage(programm);
            // Starts at 1, a value no case uses, so the check after zeige shows that the handler
            // both ran and read AntwortJa.
            int waehrendDerFrage = 1;
            BeantworteModal([&](QWidget*) {
                waehrendDerFrage = H().AntwortJa;
                switch (fall.weg) {
                case Weg::Ja: QTest::mouseClick(frage->ja1, Qt::LeftButton); break;
                case Weg::Nein: QTest::mouseClick(frage->nein1, Qt::LeftButton); break;
                case Weg::Escape: QTest::keyClick(frage.get(), Qt::Key_Escape); break;
                // close and hide close the window without any button, which the cases count as no.
                case Weg::Schliessen: frage->close(); break;
                case Weg::Verstecken: frage->hide(); break;
                }
            });
            frage->zeige();
            // The answer is not reset when the window opens: only the new answer decides.
            EXPECT_EQ(waehrendDerFrage, fall.vorher);
            EXPECT_EQ(H().AntwortJa, fall.nachher);
            EXPECT_FALSE(frage->isVisible());
        }
    }
}

TEST(JaNeinFrage, ZeigerDerTasten)
{
    // The abandon question keeps the grabbing hand on move and release; the quit question shows the open hand.
    for (bool programm : {true, false}) {
        Datenbaum baum;
        H().Sprache = QStringLiteral("E");
        auto frage = NeueFrage(programm);
        // What the pointer of ja1 shows after moving over it: the open hand for quit, the grabbing
        // hand for abandon.
        const QString erwartet = programm ? QStringLiteral("X_Greifhand_re2.ico") : QStringLiteral("X_Greifhand_re3.ico");
        BeantworteModal([&](QWidget*) {
            // Two moves, so the pointer reflects a move inside the button and not only entering
            // it.
            QTest::mouseMove(frage->ja1, QPoint(10, 10));
            QTest::mouseMove(frage->ja1, QPoint(20, 20));
            EXPECT_TRUE(frage->ja1->cursorDatei().endsWith(erwartet)) << frage->ja1->cursorDatei().toStdString();

            // Pressing no shows its pressed picture and the grabbing hand.
            QTest::mousePress(frage->nein1, Qt::LeftButton);
            EXPECT_TRUE(frage->nein1->bildDatei().endsWith(QStringLiteral("neinG.jpg")));
            EXPECT_TRUE(frage->nein1->cursorDatei().endsWith(QStringLiteral("X_Greifhand_re3.ico")));
            // Released outside: only the look changes, no answer.
            QTest::mouseRelease(frage->nein1, Qt::LeftButton, {}, QPoint(-20, -20));
            EXPECT_TRUE(frage->nein1->bildDatei().endsWith(QStringLiteral("neinN.jpg")));
            // After the release the pointer returns to what a move shows for this question.
            EXPECT_TRUE(frage->nein1->cursorDatei().endsWith(erwartet));
            EXPECT_TRUE(frage->isVisible());
            // The yes button closes the window, so AntwortJa ends at -1.
            QTest::mouseClick(frage->ja1, Qt::LeftButton);
        });
        frage->zeige();
        EXPECT_EQ(H().AntwortJa, -1);
    }
}

TEST(JaNeinFrage, FehlendeBilderBeendenNichts)
{
    Datenbaum baum;
    // Removes the header, the side picture, both pictures of ja and the grabbing hand; the results
    // of remove are not checked.
    for (const char* datei : {"KZData/Gra/Mädchen.jpg", "KZData/Gra/Y_Spielende_de.jpg", "KZData/Gra/jaG.jpg",
                              "KZData/Gra/jaN.jpg", "KZData/Gra/X_Greifhand_re3.ico"})
        QFile::remove(Pfade::finde(baum.datei(QString::fromUtf8(datei))));
    H().Sprache = QStringLiteral("D");
    C4_Verlassen_Spiel frage;
    BeantworteModal([&](QWidget*) { QTest::mouseClick(frage.ja1, Qt::LeftButton); });
    frage.zeige();
    // The answer still arrives, there is no header, and the German caption is kept.
    EXPECT_EQ(H().AntwortJa, -1);
    EXPECT_TRUE(frage.Kopf->bild().isNull());
    EXPECT_EQ(frage.Ja->text(), QStringLiteral("ja"));
}

}
