// Every text of the names window and of the score list shows whole in every language, with a
// full list; the pictures are left for a reviewer.
#include "SpielerFixture.h"

#include "Fensterbild.h"

#include "players/A2_Namen.h"
#include "players/B4_Punkeliste.h"
#include "shared/BildLabel.h"

#include <QTest>

namespace {

// Eighteen names as players give them, the longest as long as the entry box takes.
const char* const Namen[18] = {"Anna",  "Ben",    "Carla", "Maximilian-Johann", "Emma",  "Felix",
                               "Greta", "Hannes", "Ida",   "Jonas",             "Klara", "Luis",
                               "Mia",   "Noah",   "Olga",  "Paul",              "Quirin", "Rosa"};

const std::vector<Fensterfall> Fenster = {
    {"namenliste",
     [] {
         auto w = std::make_unique<A2_Namen>();
         w->show();
         // A slot marked, and the pointer over a list picture: its underline shows.
         QTest::mouseClick(w->NamenText[1], Qt::LeftButton);
         BewegeMaus(w->KZ_NAME_LIST[0]);
         return std::unique_ptr<QWidget>(std::move(w));
     }},
    {"punkteliste",
     [] {
         ReDim(H().SpielerName, 18);
         ReDim(H().Punkte, 18);
         H().SpielerZahl = 10;
         for (int n = 1; n <= 10; ++n) {
             H().SpielerName[n] = QString::fromUtf8(Namen[n - 1]);
             H().Punkte[n] = 5 * n + 100 * (n == 4);
         }
         auto w = std::make_unique<B4_Punkeliste>();
         w->show();
         return std::unique_ptr<QWidget>(std::move(w));
     }},
};

class SpielerFensterTexte : public SpielerTest, public ::testing::WithParamInterface<FensterUndSprache> {};

TEST_P(SpielerFensterTexte, EveryTextShowsWhole)
{
    const QString& sprache = std::get<1>(GetParam());
    std::vector<Platz> liste;
    for (int k = 0; k < 18; ++k)
        liste.emplace_back(QString::fromUtf8(Namen[k]), k % 3 == 0);
    startIni(sprache, QStringLiteral("skz_names1.dat"));
    namenDatei(QStringLiteral("skz_names1.dat"), liste);
    H().Sprache = sprache;
    H().NamenDatei = QStringLiteral("skz_names1.dat");
    PruefeFenster(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Fenster, SpielerFensterTexte, InAllenSprachen(Fenster), FensterfallName);

}
