// The game started on a data tree whose maxima or language file cannot be read: the player is told
// which file, in the language in use, once, and the game that follows has the players of the names
// list.
#include "game/A1_Main.h"
#include "shared/BildTaste.h"
#include "shared/BildLabel.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"

#include "TestHilfe.h"
#include "Tischhilfe.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>

TEST(BeschaedigteDatei, IsNamedAtTheStartAndTheGameHasThePlayersOfTheList)
{
    struct Fall {
        const char* titel;
        const char* sprache;
        const char* datei;
        bool fehlt;  // otherwise cut short
        const char* meldung;
    };
    const Fall faelle[] = {
        {"maxima file cut short", "D", "KZData/KZ_Max.ini", false,
         "Die Datei \"%1KZData/KZ_Max.ini\" fehlt oder ist beschädigt und konnte nicht gelesen werden."},
        {"language file missing", "E", "KZData/Sprache_en.dat", true,
         "The file \"%1KZData/Sprache_en.dat\" is missing or damaged and could not be read."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        Datenbaum baum;
        H().Sprache = QLatin1String(f.sprache);
        H().RueckenNummer = 1;
        H().NamenDatei = QStringLiteral("skz_names1.dat");
        H().StarteMitFragen = 0;
        SchreibeStartIni();
        const QString pfad = baum.datei(QLatin1String(f.datei));
        if (f.fehlt) {
            ASSERT_TRUE(QFile::remove(pfad));
        } else {
            QFile datei(pfad);
            ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
            ASSERT_TRUE(datei.resize(datei.size() / 2));
        }

        const GefangeneDienste dienste;
        const QStringList& meldungen = dienste.meldungen;
        std::vector<int> infoSeiten;
        {
            A1_Main fenster;
            // The window puts its own pages in place; a page for too few players is only counted.
            Dienste().zeigeInfoSeite = [&](int nummer) { infoSeiten.push_back(nummer); };
            fenster.show();
            const QString meldung = QString::fromUtf8(f.meldung).arg(baum.basis());
            EXPECT_EQ(meldungen, QStringList{meldung});

            QTest::mouseClick(fenster.OKTaste, Qt::LeftButton);
            EXPECT_EQ(H().SpielLaeuft, -1);
            EXPECT_TRUE(infoSeiten.empty()) << "no page for a game without players";
            ASSERT_EQ(H().SpielerZahl, 2) << "the first two names of the list play";
            QStringList spieler{H().SpielerName[1], H().SpielerName[2]};
            spieler.sort();
            EXPECT_EQ(spieler, (QStringList{QStringLiteral("Anna"), QStringLiteral("Ben")}));
            EXPECT_TRUE(fenster.NamenAnzeigeFeld->text().startsWith(H().SpielerName[1]));

            // The game given up for the picture-group window, which reads the tables again: the
            // player has been told in this run.
            GibSpielAufFuerBilderwahl(fenster);
            EXPECT_EQ(meldungen.count(meldung), 1) << meldungen.join(u'|').toStdString();
        }
    }
}
