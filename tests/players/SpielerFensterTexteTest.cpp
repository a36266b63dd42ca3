// Every text of the names window and of the score list shows whole in every language, with a
// full list; the pictures are left for a reviewer.
#include "SpielerFixture.h"

#include "Fensterbild.h"
#include "Sprachfaelle.h"

#include "players/A2_Namen.h"
#include "players/B4_Punkeliste.h"
#include "shared/BildLabel.h"

#include <QTest>
#include <functional>
#include <memory>

namespace {

// Eighteen names as players give them, the longest as long as the entry box takes.
const char* const Namen[18] = {"Anna",  "Ben",    "Carla", "Maximilian-Johann", "Emma",  "Felix",
                               "Greta", "Hannes", "Ida",   "Jonas",             "Klara", "Luis",
                               "Mia",   "Noah",   "Olga",  "Paul",              "Quirin", "Rosa"};

struct SpielerFenster {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> oeffne;
};

const SpielerFenster Fenster[] = {
    {"namenliste",
     [] {
         auto w = std::make_unique<A2_Namen>();
         w->show();
         // A slot marked, and the pointer over a list picture: its underline shows.
         QTest::mouseClick(w->NamenText[1], Qt::LeftButton);
         bewegeMaus(w->KZ_NAME_LIST[0]);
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

void PrintTo(const SpielerFenster& f, std::ostream* aus) { *aus << f.name; }

class SpielerFensterTexte : public SpielerTest,
                            public ::testing::WithParamInterface<std::tuple<SpielerFenster, QString>> {};

TEST_P(SpielerFensterTexte, EveryTextShowsWhole)
{
    const auto& [fenster, sprache] = GetParam();
    std::vector<Platz> liste;
    for (int k = 0; k < 18; ++k)
        liste.emplace_back(QString::fromUtf8(Namen[k]), k % 3 == 0);
    startIni(sprache, QStringLiteral("skz_names1.dat"));
    namenDatei(QStringLiteral("skz_names1.dat"), liste);
    H().Sprache = sprache;
    H().NamenDatei = QStringLiteral("skz_names1.dat");
    const std::unique_ptr<QWidget> w = fenster.oeffne();
    Bildschirmfoto(w.get(), QString::fromLatin1(fenster.name) + u'_' + QString::fromStdString(SprachfallWort(sprache)));
}

INSTANTIATE_TEST_SUITE_P(Fenster, SpielerFensterTexte,
                         ::testing::Combine(::testing::ValuesIn(Fenster), ::testing::ValuesIn(FuenfSprachenUndEineAndere())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + '_' + SprachfallWort(std::get<1>(info.param));
                         });

}
