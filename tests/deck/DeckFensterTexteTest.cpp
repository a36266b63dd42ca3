// Every text of the two deck windows shows whole in every language, with the pictures of the
// data tree; the pictures are left for a reviewer.
#include "Fensterbild.h"
#include "TestHilfe.h"
#include "deck/A3_Kartenzahl.h"
#include "deck/B2_RueckenKarte.h"
#include "shared/BildTaste.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Routinen.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const std::vector<Fensterfall> Fenster = {
    {"kartenzahl",
     [] {
         auto f = std::make_unique<A3_Kartenzahl>();
         f->show();
         // A choice lights a lamp, writes the picture-card line and shows OK.
         QTest::mouseClick(f->Schalter2[64], Qt::LeftButton);
         return std::unique_ptr<QWidget>(std::move(f));
     },
     false},  // designed without the sunken edge
    {"rueckenkarte",
     [] {
         auto f = std::make_unique<B2_RueckenKarte>();
         f->show();
         QTest::mousePress(f->PfeilRe05, Qt::LeftButton);
         QTest::mouseRelease(f->PfeilRe05, Qt::LeftButton);
         return std::unique_ptr<QWidget>(std::move(f));
     }},
};

class DeckFensterSprache : public ::testing::TestWithParam<FensterUndSprache> {};

TEST_P(DeckFensterSprache, EveryTextShowsWhole)
{
    Datenbaum baum;
    H().Sprache = std::get<1>(GetParam());
    H().KartenCode = 34;
    SetzeKartenzahl(34);
    LeseMaxIni();
    H().RueckenNummer = H().RueckenMax - 2;
    PruefeFenster(GetParam());
    Mauszeiger(0);
}

INSTANTIATE_TEST_SUITE_P(Fenster, DeckFensterSprache, InAllenSprachen(Fenster), FensterfallName);

}
