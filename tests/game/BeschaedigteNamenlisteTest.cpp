// The game started with a names list that cannot be read: the start names the file once, in the
// language in use, and the game is played with the built-in list.
#include "game/A1_Main.h"
#include "shared/BildLabel.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"

#include "TestHilfe.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(BeschaedigteNamenliste, IsNamedOnceAtTheStart)
{
    Datenbaum baum;
    H().Sprache = QStringLiteral("NL");
    H().RueckenNummer = 1;
    H().NamenDatei = QStringLiteral("skz_names3.dat");
    H().StarteMitFragen = 0;
    SchreibeStartIni();
    QByteArray kaputt(300, '\0');
    for (qsizetype i = 0; i < kaputt.size(); ++i)
        kaputt[i] = static_cast<char>((i * 131 + 7) % 256);
    baum.schreibe(QStringLiteral("KZData/skz_names3.dat"), kaputt);

    const GefangeneDienste dienste;
    A1_Main fenster;
    Dienste().zeigeInfoSeite = [](int) {};
    fenster.show();
    EXPECT_EQ(dienste.meldungen,
              QStringList{QStringLiteral("De namenlijst \"%1KZData/skz_names3.dat\" is beschadigd en kan niet worden "
                                         "gelezen. Het spel toont zijn ingebouwde lijst; bij het opslaan blijft het "
                                         "beschadigde bestand ernaast bewaard.")
                              .arg(baum.basis())});

    // The game that follows reads the tables again, and says nothing more of the list.
    QTest::mouseClick(fenster.OKTaste, Qt::LeftButton);
    EXPECT_EQ(H().SpielLaeuft, -1);
    EXPECT_EQ(dienste.meldungen.size(), 1);
    EXPECT_EQ(H().SpielerZahl, 2) << "the first two names of the built-in list play";
    EXPECT_EQ(DateiInhalt(baum.datei(QStringLiteral("KZData/skz_names3.dat"))), kaputt) << "nothing written yet";
}
