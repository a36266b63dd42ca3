// Every text of the main window shows whole in every language: the start frame, and the card
// table with its name plate and with its button bar. The pictures are left for a reviewer.
#include "game/A1_Main.h"
#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"
#include "shared/Zufall.h"

#include "Fensterbild.h"
#include "Sprachfaelle.h"
#include "TestHilfe.h"
#include "Tischhilfe.h"

#include <QLabel>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

void Klicke(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// Turns a card of the given kind and clicks on, so that the message of the longest pending state
// stands in the message line and the player's points on the name plate.
void BonusAlsErsteKarte(A1_Main& f)
{
    for (int i = 0; i < A1_Main::KartenAnzahl; ++i)
        if (f.Karte[i]->isVisibleTo(&f) && f.KartenTag(i).toInt() == KartenArt::Bonus) {
            Klicke(f.Karte[i]);
            Klicke(f.Nachricht);
            return;
        }
    ADD_FAILURE() << "no Bonus card on the table";
}

struct Tischzustand {
    const char* name;
    std::function<void(A1_Main&)> herstellen;
};

const Tischzustand Zustaende[] = {
    {"startfenster", [](A1_Main&) {}},
    {"spiel_namensschild",
     [](A1_Main& f) {
         Klicke(f.OKTaste);
         BonusAlsErsteKarte(f);
     }},
    {"spiel_leiste",
     [](A1_Main& f) {
         Klicke(f.OKTaste);
         BonusAlsErsteKarte(f);
         Klicke(f.Umschalter);
     }},
};

void PrintTo(const Tischzustand& z, std::ostream* aus) { *aus << z.name; }

class TischTexte : public ::testing::TestWithParam<std::tuple<Tischzustand, QString>> {
protected:
    Datenbaum baum;
    FensterDienste alteDienste = Dienste();
    void TearDown() override { Dienste() = alteDienste; }
};

TEST_P(TischTexte, EveryTextShowsWhole)
{
    const auto& [zustand, sprache] = GetParam();
    // The language comes from the start settings, as at a real start.
    baum.schreibe(QStringLiteral("KZData/KZ_Start.ini"),
                  Cp1252Zeilen({QStringLiteral("\"Kazumbo Plus Starteinstellungen 1\""), QStringLiteral("\"[Sprache]\""),
                                u'"' + sprache + u'"', QStringLiteral("\"[Rücken]\""), QStringLiteral("1"),
                                QStringLiteral("\"[Namenliste]\""), QStringLiteral("\"skz_names1.dat\""),
                                QStringLiteral("\"[Starte m Fragefenster]\""), QStringLiteral("0")}));
    Dienste().meldung = [](const QString&) {};
    Dienste().zeigeInfoSeite = [](int) {};
    A1_Main fenster;
    Dienste().zeigeInfoSeite = [](int) {};
    fenster.show();
    ASSERT_EQ(H().Sprache, sprache);
    Randomize(5);
    // The longest name the entry box takes.
    Tischhilfe::Spieler({QStringLiteral("Maximilian-Johann"), QStringLiteral("Anna-Katharina-Lu")});
    Tischhilfe::SorgeFuerGruppe();
    H().KartenCode = 34;
    zustand.herstellen(fenster);
    Bildschirmfoto(&fenster, QString::fromLatin1(zustand.name) + u'_' + QString::fromStdString(SprachfallWort(sprache)));
}

INSTANTIATE_TEST_SUITE_P(Zustaende, TischTexte,
                         ::testing::Combine(::testing::ValuesIn(Zustaende), ::testing::ValuesIn(FuenfSprachenUndEineAndere())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + '_' + SprachfallWort(std::get<1>(info.param));
                         });

}
