// Every text of the two deck windows shows whole in every language, with the pictures of the
// data tree; the pictures are left for a reviewer.
#include "Fensterbild.h"
#include "Sprachfaelle.h"
#include "TestHilfe.h"
#include "deck/A3_Kartenzahl.h"
#include "deck/B2_RueckenKarte.h"
#include "shared/BildTaste.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Routinen.h"

#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct DeckFenster {
    const char* name;
    // The window as the player sees it after the first steps of its use.
    std::function<std::unique_ptr<QWidget>()> oeffne;
};

const DeckFenster Fenster[] = {
    {"kartenzahl",
     [] {
         auto f = std::make_unique<A3_Kartenzahl>();
         f->show();
         // A choice lights a lamp, writes the picture-card line and shows OK.
         QTest::mouseClick(f->Schalter2[64], Qt::LeftButton);
         return std::unique_ptr<QWidget>(std::move(f));
     }},
    {"rueckenkarte",
     [] {
         auto f = std::make_unique<B2_RueckenKarte>();
         f->show();
         QTest::mousePress(f->PfeilRe05, Qt::LeftButton);
         QTest::mouseRelease(f->PfeilRe05, Qt::LeftButton);
         return std::unique_ptr<QWidget>(std::move(f));
     }},
};

void PrintTo(const DeckFenster& fenster, std::ostream* aus) { *aus << fenster.name; }

class DeckFensterSprache : public ::testing::TestWithParam<std::tuple<DeckFenster, QString>> {};

TEST_P(DeckFensterSprache, EveryTextShowsWhole)
{
    const auto& [fenster, sprache] = GetParam();
    Datenbaum baum;
    H().Sprache = sprache;
    H().KartenCode = 34;
    SetzeKartenzahl(34);
    LeseMaxIni();
    H().RueckenNummer = H().RueckenMax - 2;
    const std::unique_ptr<QWidget> f = fenster.oeffne();
    Bildschirmfoto(f.get(), QString::fromLatin1(fenster.name) + u'_' + QString::fromStdString(SprachfallWort(sprache)));
    Mauszeiger(0);
}

INSTANTIATE_TEST_SUITE_P(Fenster, DeckFensterSprache,
                         ::testing::Combine(::testing::ValuesIn(Fenster), ::testing::ValuesIn(FuenfSprachenUndEineAndere())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + '_' + SprachfallWort(std::get<1>(info.param));
                         });

}
