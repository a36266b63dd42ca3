// A table larger than the screen: the message, the fallback window and the 10-card configuration.
// The check runs in a child process of this test program on an 800 x 600 offscreen screen.
#include "game/A1_Main.h"
#include "shared/BildLabel.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"
#include "shared/Twips.h"

#include "TestHilfe.h"
#include "info/C4_Verlassen_Spiel.h"
#include "shared/BildTaste.h"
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
        // The start frame is wider than this screen, the fallback window wider and higher: the top
        // left corner of each lies in the screen's corner, not off it.
        EXPECT_EQ(fenster.frameGeometry().topLeft(), QPoint(0, 0));
        Dienste().zeigeInfoSeite = [](int) {};
        Tischhilfe::Spieler({QStringLiteral("Anna"), QStringLiteral("Ben")});
        Tischhilfe::SorgeFuerGruppe();
        H().Sprache = QStringLiteral("E");
        QTest::mouseClick(fenster.OKTaste, Qt::LeftButton);

        EXPECT_EQ(meldungen, QStringList{QStringLiteral("Screen size too small.")});
        EXPECT_EQ(fenster.size(), QSize(tw(12795), tw(9120)));
        EXPECT_EQ(fenster.frameGeometry().topLeft(), QPoint(0, 0));
        for (BildLabel* karte : fenster.Karte)
            EXPECT_FALSE(karte->isVisibleTo(&fenster)) << "the table stays empty";
        EXPECT_EQ(H().KartenCode, 34);
        EXPECT_EQ(H().Kartenzahl, 10);
        EXPECT_EQ(H().Paarzahl, 5);
        EXPECT_EQ(H().Jokerzahl, 0);
        EXPECT_EQ(H().Bonuszahl, 0);
        EXPECT_EQ(H().SpielLaeuft, -1) << "the game so started counts as running";

        // The game so started counts as running: the next new game asks whether to abandon it,
        // then lays out the 10-card table, which this screen cannot hold either. With another
        // language code no box is shown.
        struct Fall {
            const char* sprache;
            QStringList meldungen;
        };
        for (const Fall& fall : {Fall{"E", {QStringLiteral("Screen size too small.")}}, Fall{"IT", {}}}) {
            SCOPED_TRACE(fall.sprache);
            meldungen.clear();
            H().Sprache = QString::fromLatin1(fall.sprache);
            bool gefragt = false;
            BeantworteModal([&](QWidget* w) {
                auto* frage = qobject_cast<C4_Verlassen_Spiel*>(w);
                ASSERT_NE(frage, nullptr) << "the abandon question";
                gefragt = true;
                QTest::mouseClick(frage->ja1, Qt::LeftButton);
            });
            fenster.SpielBeginn_Click();
            EXPECT_TRUE(gefragt);
            EXPECT_EQ(meldungen, fall.meldungen);
            EXPECT_EQ(H().Kartenzahl, 10);
            EXPECT_EQ(fenster.size(), QSize(tw(12795), tw(9120)));
            for (BildLabel* karte : fenster.Karte)
                EXPECT_FALSE(karte->isVisibleTo(&fenster));
            EXPECT_EQ(H().SpielLaeuft, -1);
        }
    }
    Dienste() = alt;
}

}
