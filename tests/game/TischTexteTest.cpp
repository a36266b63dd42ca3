// Every text of the main window shows whole in every language: the start frame, and the card
// table with its name plate and with its button bar. The pictures are left for a reviewer.
#include "game/A1_Main.h"
#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"
#include "shared/Zufall.h"

#include "Fensterbild.h"
#include "TestHilfe.h"
#include "Tischhilfe.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

void Klicke(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// The main window after its start, with two players whose names are as long as the entry box
// takes.
std::unique_ptr<A1_Main> Gestartet()
{
    auto f = std::make_unique<A1_Main>();
    Dienste().zeigeInfoSeite = [](int) {};
    f->show();
    Randomize(5);
    Tischhilfe::Spieler({QStringLiteral("Maximilian-Johann"), QStringLiteral("Anna-Katharina-Lu")});
    Tischhilfe::SorgeFuerGruppe();
    H().KartenCode = 34;
    return f;
}

// A game started, a Bonus card turned first and clicked on: the message of the longest pending
// state stands in the message line, the player's points on the name plate.
std::unique_ptr<A1_Main> MitBonusAlsErsterKarte()
{
    std::unique_ptr<A1_Main> f = Gestartet();
    Klicke(f->OKTaste);
    for (int i = 0; i < A1_Main::KartenAnzahl; ++i)
        if (f->Karte[i]->isVisibleTo(f.get()) && f->KartenTag(i).toInt() == KartenArt::Bonus) {
            Klicke(f->Karte[i]);
            Klicke(f->Nachricht);
            return f;
        }
    ADD_FAILURE() << "no Bonus card on the table";
    return f;
}

const std::vector<Fensterfall> Zustaende = {
    {"startfenster", [] { return std::unique_ptr<QWidget>(Gestartet()); }},
    {"spiel_namensschild", [] { return std::unique_ptr<QWidget>(MitBonusAlsErsterKarte()); }},
    {"spiel_leiste",
     [] {
         std::unique_ptr<A1_Main> f = MitBonusAlsErsterKarte();
         Klicke(f->Umschalter);
         return std::unique_ptr<QWidget>(std::move(f));
     }},
};

class TischTexte : public ::testing::TestWithParam<FensterUndSprache> {
protected:
    Datenbaum baum;
    FensterDienste alteDienste = Dienste();
    void TearDown() override { Dienste() = alteDienste; }
};

TEST_P(TischTexte, EveryTextShowsWhole)
{
    const QString& sprache = std::get<1>(GetParam());
    // The language comes from the start settings, as at a real start.
    baum.schreibe(QStringLiteral("KZData/KZ_Start.ini"),
                  Cp1252Zeilen({QStringLiteral("\"Kazumbo Plus Starteinstellungen 1\""), QStringLiteral("\"[Sprache]\""),
                                u'"' + sprache + u'"', QStringLiteral("\"[Rücken]\""), QStringLiteral("1"),
                                QStringLiteral("\"[Namenliste]\""), QStringLiteral("\"skz_names1.dat\""),
                                QStringLiteral("\"[Starte m Fragefenster]\""), QStringLiteral("0")}));
    Dienste().meldung = [](const QString&) {};
    Dienste().zeigeInfoSeite = [](int) {};
    PruefeFenster(GetParam());
    EXPECT_EQ(H().Sprache, sprache);
}

INSTANTIATE_TEST_SUITE_P(Zustaende, TischTexte, InAllenSprachen(Zustaende), FensterfallName);

}
