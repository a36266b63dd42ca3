// Pictures of both choosers in the five languages for a reviewer, with the data tree's own groups;
// every text they show must be readable whole.
#include "Fensterbild.h"
#include "Gruppenbaum.h"
#include "TestHilfe.h"

#include "pictures/BilderWahl1.h"
#include "pictures/BilderWahl2.h"
#include "shared/BildLabel.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"
#include "shared/Sprachtext.h"
#include "shared/Zufall.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Takes screenshots of both group choosers, BilderWahl1 and BilderWahl2, for each of five language
// codes, using the data tree's own groups. Each test fixes the random seed at 5, loads and shows
// the window, and puts the mouse on a thumbnail. It then asserts that the preview picture and the
// hover text are not empty before Bildschirmfoto saves the picture under the window's name plus
// the language suffix.
class Gruppenwahlbild : public ::testing::TestWithParam<const char*> {
protected:
    Datenbaum baum;
    // The language is set before any window is built, so that Form_Load reads its texts.
    void SetUp() override { Gruppenbaum::Sprache(QString::fromLatin1(GetParam())); }
    // For example, "bilderwahl1" followed by SprachSuffix of the test's code.
    QString name(const char* fenster) const
    {
        return QLatin1String(fenster) + SprachSuffix(QString::fromLatin1(GetParam()));
    }
};

TEST_P(Gruppenwahlbild, BilderWahl1)
{
    // The same seed in every run, so that the pictures can be compared from run to run.
    Randomize(5);
    BilderWahl1 f;
    f.Form_Load();
    f.show();
    // Chooses group 5 and then hovers over it, so that both the preview and the hover line are
    // filled.
    QTest::mouseClick(f.Bild[5], Qt::LeftButton);
    BewegeMaus(f.Bild[5]);
    ASSERT_FALSE(f.Karte->bild().isNull());
    ASSERT_FALSE(f.Text2_Inhalt->text().isEmpty());
    Bildschirmfoto(&f, name("bilderwahl1"));
}

TEST_P(Gruppenwahlbild, BilderWahl2)
{
    Randomize(5);
    // Loads the groups as the window's opener would; at least one private group is required so
    // that there is a thumbnail to hover over.
    ASSERT_TRUE(LadeStandardGruppen());
    LadePrivatGruppen();
    ASSERT_GT(H().PrivatGruppenZahl, 0);
    BilderWahl2 f;
    f.Form_Load();
    f.show();
    BewegeMaus(f.Bild[1]);
    ASSERT_FALSE(f.Karte->bild().isNull());
    ASSERT_FALSE(f.Text2_Inhalt->text().isEmpty());
    Bildschirmfoto(&f, name("bilderwahl2"));
}

INSTANTIATE_TEST_SUITE_P(Sprachen, Gruppenwahlbild, ::testing::Values("D", "E", "S", "F", "NL"),
                         [](const auto& info) { return std::string(info.param); });

}
