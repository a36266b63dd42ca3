// The game started with a names list that cannot be read: the start names the file once, in the
// language in use, and the game is played with the built-in list.
#include "game/A1_Main.h"
#include "shared/BildLabel.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"

#include "../shared/Schreibhilfe.h"
#include "TestHilfe.h"

#include <QTest>
#include <functional>
#include <sys/stat.h>
#include <gtest/gtest.h>

// A list that is there but cannot be read, whether damaged or not to be opened, is named once at
// the start, with the reason where there is one.
TEST(BeschaedigteNamenliste, IsNamedOnceAtTheStart)
{
    QByteArray kaputt(300, '\0');
    for (qsizetype i = 0; i < kaputt.size(); ++i)
        kaputt[i] = static_cast<char>((i * 131 + 7) % 256);
    struct Fall {
        const char* titel;
        std::function<void(const Datenbaum& baum)> lege;
        const char* meldung;  // %1: the game's folder
    };
    const Fall faelle[] = {
        {"damaged", [&](const Datenbaum& baum) { baum.schreibe(QStringLiteral("KZData/skz_names3.dat"), kaputt); },
         "De namenlijst \"%1KZData/skz_names3.dat\" is beschadigd en kan niet worden gelezen. Het spel toont zijn "
         "ingebouwde lijst; bij het opslaan blijft het beschadigde bestand ernaast bewaard."},
        {"no read permission",
         [&](const Datenbaum& baum) {
             baum.schreibe(QStringLiteral("KZData/skz_names3.dat"), kaputt);
             ASSERT_EQ(::chmod(QFile::encodeName(baum.datei(QStringLiteral("KZData/skz_names3.dat"))).constData(), 0), 0);
             VerweigereLesen("skz_names3.dat");
         },
         "De namenlijst \"%1KZData/skz_names3.dat\" kan niet worden gelezen. Het spel toont zijn ingebouwde lijst; "
         "het bestand blijft zoals het is.\ngeen toestemming"},
        {"a folder in its place",
         [](const Datenbaum& baum) { QDir().mkpath(baum.datei(QStringLiteral("KZData/skz_names3.dat"))); },
         "De namenlijst \"%1KZData/skz_names3.dat\" kan niet worden gelezen. Het spel toont zijn ingebouwde lijst; "
         "het bestand blijft zoals het is.\nop die plaats staat een map"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        Datenbaum baum;
        Schreibwache wache;
        H().Sprache = QStringLiteral("NL");
        H().RueckenNummer = 1;
        H().NamenDatei = QStringLiteral("skz_names3.dat");
        H().StarteMitFragen = 0;
        SchreibeStartIni();
        QFile::remove(baum.datei(QStringLiteral("KZData/skz_names3.dat")));
        f.lege(baum);

        const GefangeneDienste dienste;
        A1_Main fenster;
        Dienste().zeigeInfoSeite = [](int) {};
        fenster.show();
        EXPECT_EQ(dienste.meldungen, QStringList{QString::fromUtf8(f.meldung).arg(baum.basis())});

        // The game that follows reads the tables again, and says nothing more of the list.
        QTest::mouseClick(fenster.OKTaste, Qt::LeftButton);
        EXPECT_EQ(H().SpielLaeuft, -1);
        EXPECT_EQ(dienste.meldungen.size(), 1);
        EXPECT_EQ(H().SpielerZahl, 2) << "the first two names of the built-in list play";
        if (QFileInfo(baum.datei(QStringLiteral("KZData/skz_names3.dat"))).isFile()) {
            ::chmod(QFile::encodeName(baum.datei(QStringLiteral("KZData/skz_names3.dat"))).constData(), 0600);
            EXPECT_EQ(DateiInhalt(baum.datei(QStringLiteral("KZData/skz_names3.dat"))), kaputt) << "nothing written";
        }
    }
}
