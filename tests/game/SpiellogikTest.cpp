// The deal, the players' shuffle and the other parts of the game table that need no window.
#include "game/Spiellogik.h"
#include "shared/Haupt.h"
#include "shared/Zufall.h"

#include "TestHilfe.h"
#include "Tischhilfe.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace {

struct Deck {
    int paare, joker, bonus;
};

class Geben : public ::testing::Test {
protected:
    void SetUp() override
    {
        H() = Haupt{};
        ReDim(H().Kartenstapel, 110);
        Randomize(4711);
    }
    // The pictures 1..n, every one of them in the group's folder.
    static std::vector<int> Bilder(int n)
    {
        std::vector<int> bilder;
        for (int i = 1; i <= n; ++i)
            bilder.push_back(i);
        return bilder;
    }
    static void Konfiguration(const Deck& d)
    {
        Haupt& h = H();
        h.Paarzahl = d.paare;
        h.Jokerzahl = d.joker;
        h.Bonuszahl = d.bonus;
        h.Kartensumme = 2 * d.paare + d.joker + d.bonus;
        h.Kartenzahl = h.Kartensumme;
    }
    static std::vector<int> Stapel()
    {
        const Haupt& h = H();
        return {h.Kartenstapel.begin() + 1, h.Kartenstapel.begin() + 1 + h.Kartensumme};
    }
};

// Start configuration, the 10-card one, the two 105-card extremes (most Jokers and Bonus cards,
// most pairs) and one from the middle of the table.
const Deck Konfigurationen[] = {{6, 1, 2}, {5, 0, 0}, {42, 10, 11}, {52, 1, 0}, {37, 1, 2}};

TEST_F(Geben, JedesBildLiegtAufGenauZweiKarten)
{
    for (const Deck& d : Konfigurationen) {
        SCOPED_TRACE(testing::Message() << d.paare << " pairs");
        Konfiguration(d);
        H().Kartenstapel[H().Kartensumme + 1] = -7;  // behind the deck: untouched
        EXPECT_TRUE(Spiel::DoSetzeKarten(Bilder(60)));
        const std::vector<int> stapel = Stapel();
        std::map<int, int> anzahl;
        for (int wert : stapel)
            ++anzahl[wert];
        EXPECT_EQ(anzahl[KartenArt::Joker], d.joker);
        EXPECT_EQ(anzahl[KartenArt::Bonus], d.bonus);
        anzahl.erase(KartenArt::Joker);
        anzahl.erase(KartenArt::Bonus);
        EXPECT_EQ(static_cast<int>(anzahl.size()), d.paare);
        for (const auto& [bild, n] : anzahl) {
            EXPECT_GE(bild, 1);
            EXPECT_LE(bild, 60);
            EXPECT_EQ(n, 2) << "picture " << bild;
        }
        // Before shuffling, the two cards of the pairs stand in two runs of equal order.
        for (int j = 1; j <= d.paare; ++j)
            EXPECT_EQ(H().Kartenstapel[j], H().Kartenstapel[d.paare + j]);
        EXPECT_EQ(H().Kartenstapel[H().Kartensumme + 1], -7);
    }
}

TEST_F(Geben, GruppeMitGenauSovielenBildernBrauchtJedesBildEinmal)
{
    Konfiguration({6, 1, 2});
    EXPECT_TRUE(Spiel::DoSetzeKarten(Bilder(6)));
    std::set<int> bilder(H().Kartenstapel.begin() + 1, H().Kartenstapel.begin() + 7);
    EXPECT_EQ(bilder, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(Geben, NurDieBilderDesPoolsWerdenGegeben)
{
    // Pictures 1..60 promised, only these lie in the folder.
    const std::vector<int> vorhanden{2, 3, 5, 8, 13, 21, 34, 55};
    Konfiguration({6, 1, 2});
    EXPECT_TRUE(Spiel::DoSetzeKarten(vorhanden));
    for (int j = 1; j <= 6; ++j)
        EXPECT_TRUE(std::count(vorhanden.begin(), vorhanden.end(), H().Kartenstapel[j]) == 1) << H().Kartenstapel[j];
}

TEST_F(Geben, ZuWenigeBilderWiederholenBilderInnerhalbDesPools)
{
    struct Fall {
        int bilder;
        Deck deck;
    };
    for (const Fall& f : {Fall{3, {6, 1, 2}}, Fall{1, {5, 0, 0}}, Fall{0, {5, 0, 0}}, Fall{10, {52, 1, 0}}}) {
        SCOPED_TRACE(testing::Message() << f.bilder << " pictures for " << f.deck.paare << " pairs");
        Konfiguration(f.deck);
        EXPECT_FALSE(Spiel::DoSetzeKarten(Bilder(f.bilder)));
        std::map<int, int> anzahl;
        for (int wert : Stapel())
            ++anzahl[wert];
        EXPECT_EQ(anzahl[KartenArt::Joker], f.deck.joker);
        EXPECT_EQ(anzahl[KartenArt::Bonus], f.deck.bonus);
        anzahl.erase(KartenArt::Joker);
        anzahl.erase(KartenArt::Bonus);
        for (const auto& [bild, n] : anzahl) {
            EXPECT_GE(bild, 1);
            EXPECT_LE(bild, std::max(1, f.bilder));
            EXPECT_EQ(n % 2, 0) << "picture " << bild << " has no partner";
        }
        // Every picture of the pool is used before one repeats.
        EXPECT_EQ(static_cast<int>(anzahl.size()), std::max(1, f.bilder));
    }
}

TEST_F(Geben, MischenTauschtGenauKartensummeMalZweiVerschiedenePlaetze)
{
    for (const Deck& d : {Deck{6, 1, 2}, Deck{42, 10, 11}, Deck{1, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << d.paare << " pairs");
        Konfiguration(d);
        Spiel::DoSetzeKarten(Bilder(60));
        std::vector<int> nachgespielt = Stapel();
        int tausche = 0;
        Spiel::DoMischeKarten([&](int a, int b) {
            ++tausche;
            EXPECT_NE(a, b);
            ASSERT_GE(a, 1);
            ASSERT_GE(b, 1);
            ASSERT_LE(a, H().Kartensumme);
            ASSERT_LE(b, H().Kartensumme);
            std::swap(nachgespielt[a - 1], nachgespielt[b - 1]);
        });
        EXPECT_EQ(tausche, H().Kartensumme);
        // Nothing but the reported exchanges changed the deck.
        EXPECT_EQ(Stapel(), nachgespielt);
    }
}

TEST_F(Geben, VorhandenSindDieBilderderenDateiImOrdnerLiegt)
{
    QTemporaryDir basis;
    const QString ordner = basis.path() + QStringLiteral("/PRI/Gruppe/");
    ASSERT_TRUE(QDir().mkpath(ordner + QStringLiteral("K0004.jpg")));  // a folder is no picture
    for (const char* name : {"K0001.jpg", "k0003.JPG", "J02.jpg", "K0000.jpg"}) {
        QFile datei(ordner + QLatin1String(name));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    }
    Haupt& h = H();
    h.Gruppe = 1;
    h.BilderQuelle = 1;
    h.BilderBasis = basis.path() + u'/';
    // The table's folder name and the files differ in letter case, as a picture is found.
    h.GruppenOrdner = {QString(), QStringLiteral("pri\\gruppe\\")};
    h.KartenVorlage = {QString(), QStringLiteral("K0000")};
    h.JokerVorlage = {QString(), QStringLiteral("J00")};
    h.GruppenBilderzahl = {0, 5};
    h.GruppenJokerzahl = {0, 3};
    h.BildEndung = QStringLiteral(".jpg");
    EXPECT_EQ(Spiel::VorhandeneBilder(), (std::vector<int>{1, 3}));
    EXPECT_EQ(Spiel::VorhandeneJoker(), std::vector<int>{2});

    // A downloaded group's pictures lie in its own folder.
    h.BilderQuelle = 2;
    h.GewaehlterOrdner = basis.path() + QStringLiteral("/PRI/");
    h.DownloadOrdner = QStringLiteral("Gruppe\\");
    EXPECT_EQ(Spiel::VorhandeneBilder(), (std::vector<int>{1, 3}));
}

TEST_F(Geben, JokerBildKommtAusDenVorhandenenJokerbildern)
{
    EXPECT_EQ(Spiel::ZieheJokerBild({}), 1);
    for (const std::vector<int>& joker : {std::vector<int>{1, 2, 3}, std::vector<int>{2, 5}}) {
        std::set<int> gesehen;
        for (int i = 0; i < 200; ++i)
            gesehen.insert(Spiel::ZieheJokerBild(joker));
        EXPECT_EQ(gesehen, std::set<int>(joker.begin(), joker.end()));
    }
}

TEST_F(Geben, GruppenTabellenDieNichtGelesenWurdenHabenKeineBilder)
{
    // The loading chain ended early: the group arrays are empty.
    H().Gruppe = 1;
    EXPECT_TRUE(Spiel::VorhandeneBilder().empty());
    EXPECT_TRUE(Spiel::VorhandeneJoker().empty());
}

// The standard group Tiere of a data tree as the group in use.
class ZeigbareKarten : public Geben {
protected:
    Datenbaum baum;  // the shared state anew, with the tree's folders
    void SetUp() override
    {
        Haupt& h = H();
        ReDim(h.Kartenstapel, 110);
        Randomize(4711);
        h.Gruppe = 1;
        h.BilderQuelle = 1;
        h.BilderBasis = h.BasisPfad;
        h.GruppenOrdner = {QString(), QStringLiteral("KZKarten\\Tiere\\")};
        h.KartenVorlage = {QString(), QStringLiteral("K0000")};
        h.JokerVorlage = {QString(), QStringLiteral("J00")};
        h.GruppenBilderzahl = {0, 52};
        h.GruppenJokerzahl = {0, 3};
    }
    // A file of the group's folder, or one given with its whole path.
    void Beschaedige(const QString& datei, Tischhilfe::Schaden schaden) const
    {
        const QString pfad =
            datei.startsWith(baum.basis()) ? datei : baum.datei(QStringLiteral("KZKarten/Tiere/") + datei);
        Tischhilfe::Beschaedige(baum, pfad.mid(baum.basis().size()), schaden);
    }
};

TEST_F(ZeigbareKarten, NurBilderDieSichZeigenLassenWerdenGegebenUndJedesVonIhnenKannKommen)
{
    // Pictures 1..46 are there but cannot be shown; 47..52 can.
    for (int n = 1; n <= 46; ++n)
        Beschaedige(QStringLiteral("K%1.jpg").arg(n, 4, 10, QChar(u'0')), Tischhilfe::Schaden::Unsinn);
    Konfiguration({3, 0, 0});
    std::set<int> gegeben;
    for (int runde = 0; runde < 30; ++runde) {
        Spiel::Gabe gabe;
        Spiel::SetzeZeigbareKarten(gabe, {});
        EXPECT_TRUE(gabe.genug);
        EXPECT_FALSE(gabe.bilderErsetzt);
        gegeben.insert(H().Kartenstapel.begin() + 1, H().Kartenstapel.begin() + 7);
    }
    EXPECT_EQ(gegeben, (std::set<int>{47, 48, 49, 50, 51, 52}));
}

// What a deal found out about a face is remembered while its file is left alone; a face that can no
// longer be shown is found out at the next deal, even when its file keeps its size and time.
TEST_F(ZeigbareKarten, EinBildDasNachDemGebenUnzeigbarWirdKommtBeimNaechstenGebenNichtMehr)
{
    // Pictures 1..46 cannot be shown: the deck's 6 pairs take all of 47..52.
    for (int n = 1; n <= 46; ++n)
        Beschaedige(QStringLiteral("K%1.jpg").arg(n, 4, 10, QChar(u'0')), Tischhilfe::Schaden::Unsinn);
    Konfiguration({6, 0, 0});
    const KurzesZeitRaster raster;
    WarteBisNach(baum.datei(QStringLiteral("KZKarten/Tiere/K0046.jpg")));  // the file written last
    const auto gib = [] {
        Spiel::Gabe gabe;
        Spiel::SetzeZeigbareKarten(gabe, {});
        const std::vector<int> stapel = Stapel();
        return std::pair{gabe.genug, std::set<int>(stapel.begin(), stapel.end())};
    };
    ASSERT_EQ(gib(), std::pair(true, std::set<int>{47, 48, 49, 50, 51, 52}));

    // Picture 52 becomes bytes that are no picture, of its size and with its modification time.
    const std::filesystem::path pfad(
        QFile::encodeName(baum.datei(QStringLiteral("KZKarten/Tiere/K0052.jpg"))).toStdString());
    const auto groesse = static_cast<qsizetype>(std::filesystem::file_size(pfad));
    const auto zeit = std::filesystem::last_write_time(pfad);
    baum.schreibe(QStringLiteral("KZKarten/Tiere/K0052.jpg"), QByteArray(groesse, 'x'));
    std::filesystem::last_write_time(pfad, zeit);

    EXPECT_EQ(gib(), std::pair(false, std::set<int>{47, 48, 49, 50, 51}));
}

TEST_F(ZeigbareKarten, DieErsteStandardgruppeMitEinemZeigbarenBildStehtEinNurFuerWasGegebenWird)
{
    Haupt& h = H();
    const QStringList ordner = Spiel::StandardOrdner();
    ASSERT_GE(ordner.size(), 3);
    EXPECT_TRUE(std::is_sorted(ordner.begin(), ordner.end())) << ordner.join(u' ').toStdString();
    EXPECT_EQ(ordner.filter(QStringLiteral("/KZKarten/Tiere/")).size(), 1);
    // The group's Bonus and Joker pictures cannot be shown, nor those of the first standard group.
    Beschaedige(QStringLiteral("K0000.jpg"), Tischhilfe::Schaden::Leer);
    for (const char* joker : {"J01.jpg", "J02.jpg", "J03.jpg"})
        Beschaedige(QLatin1String(joker), Tischhilfe::Schaden::Fehlt);
    Beschaedige(ordner[0] + QStringLiteral("K0000.jpg"), Tischhilfe::Schaden::Abgeschnitten);
    for (const QString& joker : QDir(ordner[0]).entryList({QStringLiteral("J*.jpg")}))
        Beschaedige(ordner[0] + joker, Tischhilfe::Schaden::Unsinn);

    struct Fall {
        Deck deck;
        const char* ersatz;  // the folder of the stand-ins; null: none
    };
    for (const Fall& f : {Fall{{6, 1, 2}, "second"}, Fall{{5, 0, 0}, nullptr}}) {
        SCOPED_TRACE(testing::Message() << f.deck.joker << " Jokers, " << f.deck.bonus << " Bonus cards");
        Konfiguration(f.deck);
        Spiel::Gabe gabe;
        Spiel::SetzeZeigbareKarten(gabe, {});
        Spiel::ZieheZeigbarenJoker(gabe, {});
        EXPECT_FALSE(gabe.bilderErsetzt);
        EXPECT_EQ(gabe.bonusErsetzt, f.ersatz != nullptr);
        EXPECT_EQ(gabe.jokerErsetzt, f.ersatz != nullptr);
        const QString erwartet = f.ersatz ? ordner[1] : QString();
        EXPECT_EQ(h.BonusErsatz, erwartet);
        EXPECT_EQ(h.JokerErsatz, erwartet);
        if (f.ersatz) {
            EXPECT_EQ(Spiel::KartenBildDatei(KartenArt::Bonus), ordner[1] + QStringLiteral("K0000.jpg"));
            EXPECT_TRUE(Spiel::KartenBildDatei(KartenArt::Joker).startsWith(ordner[1] + u'J'));
            EXPECT_FALSE(QImage(Spiel::KartenBildDatei(KartenArt::Joker)).isNull());
        }
    }
}

TEST(MitSpielerMischen, OrdnetDieNamenNeuUndSetztDiePunkteAufNull)
{
    H() = Haupt{};
    Randomize(99);
    const QStringList namen{QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cem"), QStringLiteral("Dora")};
    std::set<QStringList> reihenfolgen;
    for (int runde = 0; runde < 60; ++runde) {
        ReDim(H().SpielerName, 18);
        ReDim(H().Punkte, 18);
        for (int i = 0; i < namen.size(); ++i) {
            H().SpielerName[i + 1] = namen[i];
            H().Punkte[i + 1] = 7;
        }
        H().SpielerZahl = static_cast<int>(namen.size());
        Spiel::MitSpielerMischen();
        QStringList ergebnis;
        for (int i = 1; i <= H().SpielerZahl; ++i)
            ergebnis << H().SpielerName[i];
        QStringList sortiert = ergebnis;
        sortiert.sort();
        EXPECT_EQ(sortiert, namen);
        EXPECT_TRUE(H().SpielerName[5].isEmpty());
        ASSERT_EQ(H().Punkte.size(), 19u);
        EXPECT_TRUE(std::all_of(H().Punkte.begin(), H().Punkte.end(), [](int p) { return p == 0; }));
        reihenfolgen.insert(ergebnis);
    }
    // A random arrangement: many different orders come up.
    EXPECT_GT(reihenfolgen.size(), 10u);
}

TEST(KartenPlatz, ErsteKartenBildenEinenBlock)
{
    std::set<std::pair<int, int>> plaetze;
    for (int i = 0; i < 105; ++i) {
        const Spiel::Platz p = Spiel::KartenPlatz(i);
        EXPECT_GE(p.spalte, 0);
        EXPECT_LE(p.spalte, 14);
        EXPECT_GE(p.zeile, 0);
        EXPECT_LE(p.zeile, 6);
        plaetze.insert({p.spalte, p.zeile});
    }
    EXPECT_EQ(plaetze.size(), 105u);
    // Ten cards: two rows of five.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Spiel::KartenPlatz(i).spalte, i % 5);
        EXPECT_EQ(Spiel::KartenPlatz(i).zeile, i / 5);
    }
    struct Erwartet {
        int index, spalte, zeile;
    };
    for (const Erwartet& e : {Erwartet{15, 5, 0}, Erwartet{20, 6, 2}, Erwartet{21, 0, 3}, Erwartet{31, 7, 3},
                              Erwartet{39, 7, 4}, Erwartet{44, 8, 4}, Erwartet{59, 9, 5}, Erwartet{65, 10, 5},
                              Erwartet{76, 10, 6}, Erwartet{83, 11, 6}, Erwartet{98, 14, 0}, Erwartet{104, 14, 6}}) {
        EXPECT_EQ(Spiel::KartenPlatz(e.index).spalte, e.spalte) << e.index;
        EXPECT_EQ(Spiel::KartenPlatz(e.index).zeile, e.zeile) << e.index;
    }
}

TEST(AnsichtsFeld, ZaehlerzeileNachSprache)
{
    EXPECT_EQ(Spiel::AnsichtsFeldText(QStringLiteral("D"), 15, 1, 2), QStringLiteral(" K:  15  J:  1  B:  2"));
    EXPECT_EQ(Spiel::AnsichtsFeldText(QStringLiteral("NL"), 0, 0, 0), QStringLiteral(" K:  0  J:  0  B:  0"));
    EXPECT_EQ(Spiel::AnsichtsFeldText(QStringLiteral("E"), 10, 0, 0), QStringLiteral(" C:  10  J:  0  B:  0"));
    EXPECT_EQ(Spiel::AnsichtsFeldText(QStringLiteral("F"), 10, 0, 0), QStringLiteral(" C:  10  J:  0  B:  0"));
    EXPECT_EQ(Spiel::AnsichtsFeldText(QStringLiteral("S"), 105, 10, 11), QStringLiteral(" N:  105  J:  10  B:  11"));
    EXPECT_TRUE(Spiel::AnsichtsFeldText(QStringLiteral("IT"), 15, 1, 2).isNull());
}

}
