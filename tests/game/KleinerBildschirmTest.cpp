// A table larger than the screen: the message, the fallback window and the 10-card configuration.
// The check runs in a child process of this test program on an 800 x 600 offscreen screen.
#include "game/A1_Main.h"
#include "shared/BildLabel.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"
#include "shared/Twips.h"

#include "TestHilfe.h"
#include "Tischhilfe.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr const char* KindMerkmal = "KAZUMBO_KLEINER_BILDSCHIRM";

TEST(KleinerBildschirm, TischAufEinemZuKleinenBildschirm)
{
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"),
                    QStringLiteral("offscreen:configfile=") + QStringLiteral(KAZUMBO_SMALL_SCREEN_CONFIG));
    umgebung.insert(QString::fromLatin1(KindMerkmal), QStringLiteral("1"));
    kind.setProcessEnvironment(umgebung);
    kind.setProcessChannelMode(QProcess::MergedChannels);
    kind.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=KleinerBildschirmKind.*")});
    ASSERT_TRUE(kind.waitForFinished(120000));
    const QString ausgabe = QString::fromLocal8Bit(kind.readAll());
    EXPECT_EQ(kind.exitCode(), 0) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("[  PASSED  ] 1 test"))) << ausgabe.toStdString();
}

// Runs only as the child of the test above.
TEST(KleinerBildschirmKind, MeldungUndZehnKartenKonfiguration)
{
    if (qEnvironmentVariableIsEmpty(KindMerkmal))
        GTEST_SKIP() << "runs in the child process on the small screen";
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(800, 600));

    Datenbaum baum;
    QStringList meldungen;
    const FensterDienste alt = Dienste();
    Dienste().meldung = [&](const QString& text) { meldungen << text; };
    Dienste().zeigeInfoSeite = [](int) {};
    {
        A1_Main fenster;
        fenster.show();
        Dienste().zeigeInfoSeite = [](int) {};
        Tischhilfe::Spieler({QStringLiteral("Anna"), QStringLiteral("Ben")});
        Tischhilfe::SorgeFuerGruppe();
        H().Sprache = QStringLiteral("E");
        QTest::mouseClick(fenster.OKTaste, Qt::LeftButton);

        EXPECT_EQ(meldungen, QStringList{QStringLiteral("Screen size too small.")});
        EXPECT_EQ(fenster.size(), QSize(tw(12795), tw(9120)));
        for (BildLabel* karte : fenster.Karte)
            EXPECT_FALSE(karte->isVisibleTo(&fenster)) << "the table stays empty";
        EXPECT_EQ(H().KartenCode, 34);
        EXPECT_EQ(H().Kartenzahl, 10);
        EXPECT_EQ(H().Paarzahl, 5);
        EXPECT_EQ(H().Jokerzahl, 0);
        EXPECT_EQ(H().Bonuszahl, 0);
        EXPECT_EQ(H().SpielLaeuft, -1) << "the game so started counts as running";

        // Another language code shows no box.
        meldungen.clear();
        H().Sprache = QStringLiteral("IT");
        H().SpielLaeuft = 0;
        fenster.SpielBeginn_Click();
        EXPECT_TRUE(meldungen.isEmpty());
    }
    Dienste() = alt;
}

}
