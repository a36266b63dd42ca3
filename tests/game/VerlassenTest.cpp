// Leaving the program when the start settings cannot be written: the player is told in the
// language in use, the old settings file stays whole, and the program ends all the same.
#include "game/A1_Main.h"
#include "shared/BildLabel.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"

#include "TestHilfe.h"
#include "VollerDatentraeger.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {
const char* const Deutsch = "Die Einstellungen konnten nicht gespeichert werden. Die Einstellungen dieser Sitzung "
                            "gehen beim Beenden verloren.";

class Verlassen : public ::testing::Test {
protected:
    Datenbaum baum;
    FensterDienste alteDienste = Dienste();
    QStringList meldungen;
    std::unique_ptr<A1_Main> fenster;

    void SetUp() override
    {
        Dienste().meldung = [this](const QString& text) { meldungen << text; };
        fenster = std::make_unique<A1_Main>();
        Dienste().zeigeInfoSeite = [](int) {};
        fenster->show();
    }
    void TearDown() override
    {
        fenster.reset();
        Dienste() = alteDienste;
    }
};
}

TEST_F(Verlassen, SettingsThatCannotBeWrittenAreToldAndTheProgramEndsAllTheSame)
{
    struct Fall {
        const char* titel;
        const char* sprache;
        const char* meldung;
        std::function<void()> verhindere;
    };
    const std::vector<Fall> faelle{
        {"a folder in the file's place", "E",
         "The settings could not be saved. The settings of this session are lost when the program ends.",
         [&] {
             QFile::remove(baum.datei(QStringLiteral("KZData/KZ_Start.ini")));
             baum.schreibe(QStringLiteral("KZData/KZ_Start.ini/darin.txt"), "bleibt");
         }},
        {"the data folder is gone", "NL",
         "De instellingen konden niet worden opgeslagen. De instellingen van deze sessie gaan verloren wanneer het "
         "programma sluit.",
         [&] { QDir(baum.datei(QStringLiteral("KZData"))).removeRecursively(); }},
        {"another language code is told in German", "IT", Deutsch,
         [&] { QDir(baum.datei(QStringLiteral("KZData"))).removeRecursively(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        fenster->show();
        meldungen.clear();
        H().Sprache = QLatin1String(f.sprache);
        f.verhindere();
        fenster->Verlassen_Click();
        EXPECT_EQ(meldungen, QStringList{QString::fromUtf8(f.meldung)});
        EXPECT_FALSE(fenster->isVisible()) << "the program ends all the same";
    }
}

TEST_F(Verlassen, AFullDiskLeavesTheOldSettingsWholeAndIsTold)
{
    VollerDatentraeger platte;
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    const QString alt = platte.ordner() + QStringLiteral("KZ_Start.ini");
    ASSERT_TRUE(QFile::copy(baum.datei(QStringLiteral("KZData/KZ_Start.ini")), alt));
    QFile vorher(alt);
    ASSERT_TRUE(vorher.open(QIODevice::ReadOnly));
    const QByteArray bytes = vorher.readAll();
    vorher.close();
    H().DatenPfad = platte.ordner();
    H().Sprache = QStringLiteral("D");
    H().RueckenNummer = 7;
    ASSERT_TRUE(platte.fuelle());

    fenster->Verlassen_Click();
    EXPECT_EQ(meldungen, QStringList{QString::fromUtf8(Deutsch)});
    EXPECT_FALSE(fenster->isVisible());
    QFile nachher(alt);
    ASSERT_TRUE(nachher.open(QIODevice::ReadOnly));
    EXPECT_EQ(nachher.readAll(), bytes) << "the old settings stay byte for byte";
}
