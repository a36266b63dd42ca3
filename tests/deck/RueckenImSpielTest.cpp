// The card back chosen in the chooser is the back of every face-down card of the next deal, also
// after the program has read its start settings again.
#include "../game/Tischhilfe.h"
#include "DeckBilder.h"
#include "TestHilfe.h"
#include "deck/B2_RueckenKarte.h"
#include "game/A1_Main.h"
#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Routinen.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(RueckenImSpiel, TheNextDealShowsTheAcceptedBack)
{
    Datenbaum baum;
    DeckBilder::SchreibeGrafik(baum);
    DeckBilder::SchreibeRuecken(baum, 40);
    const GefangeneDienste dienste;

    H().Sprache = QStringLiteral("D");
    H().NamenDatei = QStringLiteral("skz_names1.dat");
    H().RueckenMax = 40;
    H().RueckenNummer = 3;
    {
        B2_RueckenKarte wahl;
        wahl.show();
        QTest::mousePress(wahl.PfeilRe10, Qt::LeftButton);  // 3 -> 13
        QTest::mouseClick(wahl.OKTaste, Qt::LeftButton);
    }
    Mauszeiger(0);

    // A fresh start reads the start settings the chooser wrote.
    A1_Main tisch;
    tisch.show();
    EXPECT_EQ(H().RueckenNummer, 13);
    Tischhilfe::Spieler({QStringLiteral("Anna"), QStringLiteral("Ben")});
    Tischhilfe::SorgeFuerGruppe();
    H().KartenCode = 34;
    H().StarteMitFragen = 0;
    QTest::mouseClick(tisch.OKTaste, Qt::LeftButton);
    ASSERT_EQ(H().SpielLaeuft, -1);
    for (int i = 0; i < H().Kartensumme; ++i) {
        EXPECT_TRUE(tisch.Karte[i]->property("BildDatei").toString().endsWith(QStringLiteral("R0013.jpg"))) << i;
        EXPECT_EQ(tisch.Karte[i]->bild().width(), 13) << i;
    }
}
