// The button bar of the game table: the question before the windows that change the game and
// the new game after them, the windows that leave the game alone, the toggle, the pressed and
// normal looks and the tool tips.
#include "game/A1_Main.h"
#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Routinen.h"
#include "shared/Twips.h"
#include "shared/Zufall.h"
#include "shared/basis/Pfade.h"

#include "Fensterbild.h"
#include "TestHilfe.h"
#include "Tischhilfe.h"
#include "Webzeuge.h"

#include "deck/A3_Kartenzahl.h"
#include "deck/B2_RueckenKarte.h"
#include "info/B1_Optionen.h"
#include "info/B3_Webseiten.h"
#include "info/C2_Hilfe.h"
#include "info/Info03.h"
#include "info/JaNeinFrage.h"
#include "pictures/BilderWahl1.h"
#include "pictures/BilderWahl2.h"
#include "pictures/C1_OEffnen.h"
#include "players/A2_Namen.h"
#include "players/B4_Punkeliste.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The file a control shows: the one it loaded last, or the one the table gave it.
QString Bildname(const BildLabel* b)
{
    const QString datei = !b->bildDatei().isEmpty() ? b->bildDatei() : b->property("BildDatei").toString();
    return datei.section(u'/', -1).section(u'\\', -1);
}

QString Dateiname(const QString& pfad)
{
    return pfad.section(u'/', -1).section(u'\\', -1);
}

// Picks group k in a picture-group chooser of the given kind and accepts it; k 0 leaves the
// chooser by its exit button.
template <typename Wahl>
void BedieneGruppenwahl(QWidget* w, int k)
{
    auto* wahl = qobject_cast<Wahl*>(w);
    ASSERT_NE(wahl, nullptr) << "the chooser " << Wahl::staticMetaObject.className();
    EXPECT_EQ(H().SpielLaeuft, 0) << "no game runs while the window is open";
    if (k) {
        QTest::mouseClick(wahl->Bild[k], Qt::LeftButton);
        QTest::mouseClick(wahl->OKTaste, Qt::LeftButton);
    } else {
        QTest::mouseClick(wahl->Verlassen, Qt::LeftButton);
    }
}

bool IstFrage(QWidget* w) { return qobject_cast<JaNeinFrage*>(w) != nullptr; }

// Answers the next yes/no question; `danach` (if any) answers the window that follows it.
void Antworte(bool ja, std::function<void(QWidget*)> danach = {}, QWidget* ausser = nullptr)
{
    BeantworteModal([ja, danach](QWidget* w) {
        auto* frage = qobject_cast<JaNeinFrage*>(w);
        ASSERT_NE(frage, nullptr) << "the abandon question";
        if (danach)
            BeantworteModal(danach, 10000, w);
        QTest::mouseClick(ja ? static_cast<QWidget*>(frage->ja1) : static_cast<QWidget*>(frage->nein1), Qt::LeftButton);
    }, 10000, ausser);
}

// What a running game consists of; a No to the abandon question leaves all of it as it was.
struct Stand {
    QStringList tags;
    std::vector<int> punkte;
    QStringList spieler;
    int gruppe, anzahlGruppen, bildFormat, bilderQuelle, restKarten, aktSpieler, spielLaeuft, warten, zustand;
    QString ordner, rueckenPfad, kartenHinweis, directoryText;
    std::vector<bool> rahmen;
    bool operator==(const Stand&) const = default;
};

void PrintTo(const Stand& s, std::ostream* aus)
{
    *aus << "group " << s.gruppe << " of " << s.anzahlGruppen << " (" << s.ordner.toStdString() << "), format "
         << s.bildFormat << ", source " << s.bilderQuelle << ", backs " << s.rueckenPfad.toStdString() << ", "
         << s.restKarten << " cards left, player " << s.aktSpieler << ", running " << s.spielLaeuft << ", waiting "
         << s.warten << "/" << s.zustand << ", counter \"" << s.kartenHinweis.toStdString() << "\", folder \""
         << s.directoryText.toStdString() << "\", points";
    for (int p : s.punkte)
        *aus << ' ' << p;
}

class Leiste : public ::testing::Test {
protected:
    Datenbaum baum;
    std::unique_ptr<A1_Main> fenster;
    FensterDienste alteDienste = Dienste();

    void SetUp() override
    {
        Dienste().meldung = [](const QString&) {};
        Dienste().zeigeInfoSeite = [](int) {};
        fenster = std::make_unique<A1_Main>();
        Dienste().zeigeInfoSeite = [](int) {};
        fenster->show();
        Randomize(77);
        Tischhilfe::Spieler({QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cem")});
    }
    void TearDown() override
    {
        fenster.reset();
        Dienste() = alteDienste;
    }

    bool sichtbar(const QWidget* w) const { return w->isVisibleTo(fenster.get()); }
    bool leisteGezeigt() const { return sichtbar(fenster->Verlassen); }

    std::vector<int> SichtbareKarten() const
    {
        std::vector<int> karten;
        for (int i = 0; i < A1_Main::KartenAnzahl; ++i)
            if (sichtbar(fenster->Karte[i]))
                karten.push_back(i);
        return karten;
    }
    int Wert(int karte) const { return fenster->KartenTag(karte).toInt(); }
    void Klicke(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    void Weiter() { Klicke(fenster->Nachricht); }

    // Two cards of one picture that are still on the table.
    std::pair<int, int> EinPaar() const
    {
        const std::vector<int> karten = SichtbareKarten();
        for (size_t a = 0; a < karten.size(); ++a)
            for (size_t b = a + 1; b < karten.size(); ++b)
                if (Wert(karten[a]) == Wert(karten[b]) && Wert(karten[a]) < KartenArt::Joker)
                    return {karten[a], karten[b]};
        return {-1, -1};
    }

    // The start frame left with the start configuration: a game of 15 cards begins.
    void StarteSpiel(int code = 34)
    {
        H().KartenCode = code;
        H().StarteMitFragen = 0;
        Klicke(fenster->OKTaste);
        ASSERT_EQ(H().SpielLaeuft, -1);
    }

    // A game played with group 2, whose picture set has no card border and the backs of "\XRr\"
    // (as the group chooser would have left it), one pair already taken and the next pair turned,
    // so that the table waits for the continue-click.
    void SpielMitteninDrin()
    {
        StarteSpiel();
        Haupt& h = H();
        h.SpielLaeuft = 0;
        h.Gruppe = 2;
        h.BildFormat = h.GruppenFormat[2];
        ASSERT_EQ(h.BildFormat, 1);
        h.RueckenPfad = h.RueckenPfadR;
        fenster->Set_KartenApperance(0, 0);
        fenster->SpielBeginn_Click();
        ASSERT_EQ(h.SpielLaeuft, -1);
        auto [a, b] = EinPaar();
        ASSERT_GE(a, 0);
        Klicke(fenster->Karte[a]);
        Klicke(fenster->Karte[b]);
        Weiter();
        std::tie(a, b) = EinPaar();
        Klicke(fenster->Karte[a]);
        Klicke(fenster->Karte[b]);
        ASSERT_EQ(fenster->Zug.Warten, -1);
        ASSERT_EQ(h.Punkte[h.AktSpieler], 10);
    }

    Stand Jetzt() const
    {
        const Haupt& h = H();
        Stand s{};
        for (int i = 0; i < A1_Main::KartenAnzahl; ++i) {
            s.tags << fenster->KartenTag(i);
            s.rahmen.push_back(fenster->Karte[i]->einfacherRahmen());
        }
        s.punkte = h.Punkte;
        s.spieler = QStringList(h.SpielerName.begin(), h.SpielerName.end());
        s.gruppe = h.Gruppe;
        s.anzahlGruppen = h.AnzahlGruppen;
        s.bildFormat = h.BildFormat;
        s.bilderQuelle = h.BilderQuelle;
        s.restKarten = h.RestKarten;
        s.aktSpieler = h.AktSpieler;
        s.spielLaeuft = h.SpielLaeuft;
        s.warten = fenster->Zug.Warten;
        s.zustand = fenster->Zug.Zustand;
        s.ordner = h.GruppenOrdner.size() > 1 ? h.GruppenOrdner[1] : QString();
        s.rueckenPfad = h.RueckenPfad;
        s.kartenHinweis = fenster->KartenHinweis->text();
        s.directoryText = fenster->Directory_Text->text();
        return s;
    }

    // A new deal has begun: every card back on the table, nobody has points, nothing pending.
    void ErwarteNeuesSpiel()
    {
        const Haupt& h = H();
        EXPECT_EQ(h.SpielLaeuft, -1);
        EXPECT_EQ(h.RestKarten, h.Kartensumme);
        EXPECT_EQ(static_cast<int>(SichtbareKarten().size()), h.Kartenzahl);
        EXPECT_EQ(fenster->Zug.Warten, 0);
        EXPECT_EQ(fenster->Zug.KlickZahl, 0);
        EXPECT_EQ(fenster->Nachricht->text(), QStringLiteral("Neues Spiel."));
        for (int i = 1; i <= h.SpielerZahl; ++i)
            EXPECT_EQ(h.Punkte[i], 0) << h.SpielerName[i].toStdString();
        EXPECT_FALSE(leisteGezeigt()) << "the name plate in the bar's place";
    }

    // Plays the running game to its end, answering the score list with its exit button.
    void SpieleZuEnde()
    {
        BeantworteModal([](QWidget* w) {
            auto* liste = qobject_cast<B4_Punkeliste*>(w);
            ASSERT_NE(liste, nullptr) << "the score list at the end";
            liste->Verlassen_Click();
        });
        for (int zug = 0; H().SpielLaeuft == -1 && zug < 200; ++zug) {
            int sonder = -1;
            for (int k : SichtbareKarten())
                if (Wert(k) >= KartenArt::Joker)
                    sonder = k;
            if (sonder >= 0) {
                Klicke(fenster->Karte[sonder]);
            } else {
                const auto [a, b] = EinPaar();
                ASSERT_GE(a, 0);
                Klicke(fenster->Karte[a]);
                Klicke(fenster->Karte[b]);
            }
            Weiter();
        }
        ASSERT_EQ(H().SpielLaeuft, 0);
    }
};

// ---------------------------------------------------------------------------------------------
// The windows that change the game

// Answers the downloaded-group window: the description file of the download folder, then OK.
void WaehleBeschreibung(QWidget* w, const QString& datei)
{
    auto* oeffnen = qobject_cast<C1_OEffnen*>(w);
    ASSERT_NE(oeffnen, nullptr) << "the downloaded-group window";
    EXPECT_EQ(H().SpielLaeuft, 0) << "no game runs while the window is open";
    const QList<QListWidgetItem*> treffer = oeffnen->DateienFeld->findItems(datei, Qt::MatchExactly);
    ASSERT_EQ(treffer.size(), 1) << datei.toStdString();
    oeffnen->DateienFeld->setCurrentItem(treffer.first());
    oeffnen->OKTaste_Click();
}

struct Knopf {
    const char* name;
    BildTaste* A1_Main::*taste;
    // Answers the button's window (null: its window is not part of the program yet).
    std::function<void(QWidget*)> fenster;
    // Checks what the window and the click leave for the new game.
    std::function<void(A1_Main&)> nachher;
};

const Knopf Knoepfe[] = {
    {"Bilderzahl", &A1_Main::Bilderzahl,
     [](QWidget* w) {
         auto* wahl = qobject_cast<A3_Kartenzahl*>(w);
         ASSERT_NE(wahl, nullptr) << "the deck-size chooser";
         EXPECT_EQ(H().SpielLaeuft, 0) << "no game runs while the window is open";
         ASSERT_EQ(A3_Kartenzahl::Knoepfe()[0].Code, 0);
         wahl->Schalter2_Click(0);
         wahl->OKTaste_Click();
     },
     [](A1_Main&) {
         EXPECT_EQ(H().KartenCode, 0);
         EXPECT_EQ(H().Kartenzahl, 10);
     }},
    {"NamenWahl", &A1_Main::NamenWahl,
     [](QWidget* w) {
         auto* namen = qobject_cast<A2_Namen*>(w);
         ASSERT_NE(namen, nullptr) << "the names window";
         EXPECT_EQ(H().SpielLaeuft, 0);
         namen->Verlassen_Click();
     },
     [](A1_Main& f) {
         // The names window read the names list of the data tree; its marked names play.
         EXPECT_GE(H().SpielerZahl, 1);
         EXPECT_TRUE(f.NamenAnzeigeFeld->text().startsWith(H().SpielerName[1]));
     }},
    {"RueckenTaste", &A1_Main::RückenTaste,
     [](QWidget* w) {
         auto* wahl = qobject_cast<B2_RueckenKarte*>(w);
         ASSERT_NE(wahl, nullptr) << "the card-back chooser";
         EXPECT_EQ(H().SpielLaeuft, 0);
         wahl->PfeilRe01_MouseDown();
         wahl->OKTaste_Click();
     },
     [](A1_Main& f) {
         EXPECT_EQ(H().RueckenNummer, 2);
         EXPECT_EQ(Bildname(f.Karte[0]), QStringLiteral("R0002.jpg"));
     }},
    {"BilderGruppenTaste", &A1_Main::BilderGruppenTaste, [](QWidget* w) { BedieneGruppenwahl<BilderWahl1>(w, 3); },
     [](A1_Main& f) {
         // Group 3 of the standard groups with its picture set's border and backs.
         EXPECT_EQ(H().Gruppe, 3);
         EXPECT_EQ(H().BildFormat, 2);
         EXPECT_EQ(H().RueckenPfad, H().RueckenPfadR2);
         EXPECT_FALSE(f.Karte[0]->einfacherRahmen());
         EXPECT_EQ(f.Directory_Text->text(), QStringLiteral("KZKarten\\Obst\\"));
     }},
    {"OpenButton", &A1_Main::OpenButton,
     [](QWidget* w) { WaehleBeschreibung(w, QStringLiteral("Beispiel.kzd")); },
     [](A1_Main& f) {
         // The group the example file describes, with the border and backs of its format class 1.
         EXPECT_EQ(H().AnzahlGruppen, 1);
         EXPECT_EQ(H().Gruppe, 1);
         EXPECT_EQ(H().BilderQuelle, 2);
         EXPECT_EQ(H().BildFormat, 1);
         EXPECT_EQ(H().RueckenPfad, H().RueckenPfadR);
         EXPECT_FALSE(f.Karte[0]->einfacherRahmen());
         EXPECT_TRUE(f.Karte[0]->property("BildDatei").toString().startsWith(H().RueckenPfadR));
         EXPECT_EQ(f.Directory_Text->text(), QStringLiteral("DLO\\Bauernhof\\"));
     }},
    {"PrivatButton", &A1_Main::PrivatButton, [](QWidget* w) { BedieneGruppenwahl<BilderWahl2>(w, 1); },
     [](A1_Main& f) {
         // The private group of the data tree in place of the group tables, plain backs, border.
         EXPECT_EQ(H().PrivatGruppenZahl, 1);
         EXPECT_EQ(H().AnzahlGruppen, 1);
         EXPECT_EQ(H().Gruppe, 1);
         EXPECT_EQ(H().GruppenOrdner[1], QStringLiteral("PRI\\Leute\\"));
         EXPECT_EQ(H().RueckenPfad, H().RueckenPfadN);
         EXPECT_TRUE(f.Karte[0]->einfacherRahmen());
         EXPECT_EQ(f.Directory_Text->text(), QStringLiteral("PRI\\Leute\\"));
     }},
};

void PrintTo(const Knopf& k, std::ostream* aus)
{
    *aus << k.name;
}

class DialogProtokoll : public Leiste, public ::testing::WithParamInterface<Knopf> {
protected:
    BildTaste* taste() const { return fenster.get()->*GetParam().taste; }
    bool erwartet(QWidget* w) const
    {
        return GetParam().fenster && !IstFrage(w) && qobject_cast<DialogFenster*>(w) != nullptr;
    }
};

TEST_P(DialogProtokoll, OhneSpielKeineFrageUndDanachEinNeuesSpiel)
{
    // Left the start frame through the question windows: no game runs, the bar is there.
    BeantworteModal([](QWidget* w) {
        auto* namen = qobject_cast<A2_Namen*>(w);
        ASSERT_NE(namen, nullptr);
        BeantworteModal([](QWidget* v) {
            auto* gruppen = qobject_cast<BilderWahl1*>(v);
            ASSERT_NE(gruppen, nullptr);
            BeantworteModal([](QWidget* u) { qobject_cast<A3_Kartenzahl*>(u)->Verlassen_Click(); }, 10000, v);
            gruppen->Verlassen_Click();
        }, 10000, w);
        namen->Verlassen_Click();
    });
    H().StarteMitFragen = 1;
    Klicke(fenster->OKTaste);
    ASSERT_EQ(H().SpielLaeuft, 0);
    ASSERT_TRUE(leisteGezeigt());
    Tischhilfe::Spieler({QStringLiteral("Anna"), QStringLiteral("Ben")});

    if (GetParam().fenster)
        BeantworteModal(GetParam().fenster);
    {
        Wache wache([this](QWidget* w) { return erwartet(w); });
        Klicke(taste());
    }
    ErwarteNeuesSpiel();
    GetParam().nachher(*fenster);
}

TEST_P(DialogProtokoll, EinNeinLaesstDasLaufendeSpielWieEsWar)
{
    SpielMitteninDrin();
    Stand vorher = Jetzt();
    Antworte(false);
    {
        Wache wache(IstFrage);
        Klicke(taste());
    }
    if (taste() == fenster->OpenButton) {
        // This button gives the cards the single-line border (format class 0) before it asks.
        for (int i = 0; i < H().Kartenzahl; ++i)
            EXPECT_TRUE(fenster->Karte[i]->einfacherRahmen());
        EXPECT_EQ(H().BildFormat, 0);
        vorher.rahmen = Jetzt().rahmen;
        vorher.bildFormat = 0;
    }
    EXPECT_EQ(Jetzt(), vorher);

    // The game goes on: the pending continue-click takes the turned pair off the table.
    Weiter();
    EXPECT_EQ(H().RestKarten, vorher.restKarten - 2);
    EXPECT_EQ(H().Punkte[H().AktSpieler], 10);
}

TEST_P(DialogProtokoll, EinJaBeendetDasSpielUndNachDemFensterBeginntEinNeues)
{
    SpielMitteninDrin();
    Antworte(true, GetParam().fenster);
    {
        Wache wache([this](QWidget* w) { return IstFrage(w) || erwartet(w); });
        Klicke(taste());
    }
    ErwarteNeuesSpiel();
    GetParam().nachher(*fenster);
}

INSTANTIATE_TEST_SUITE_P(Leiste, DialogProtokoll, ::testing::ValuesIn(Knoepfe),
                         [](const ::testing::TestParamInfo<Knopf>& info) { return std::string(info.param.name); });

TEST_F(Leiste, EinJaUndDasFensterMitSeinemAusgangVerlassen)
{
    SpielMitteninDrin();
    const int code = H().KartenCode;
    Antworte(true, [](QWidget* w) {
        auto* wahl = qobject_cast<A3_Kartenzahl*>(w);
        ASSERT_NE(wahl, nullptr);
        wahl->Verlassen_Click();
    });
    Klicke(fenster->Bilderzahl);
    ErwarteNeuesSpiel();
    EXPECT_EQ(H().KartenCode, code) << "the old configuration";
    EXPECT_EQ(H().Gruppe, 2) << "the group in force";
}

// A group chosen in a picture-group window: the new game is dealt from it and played to its end
// with its pictures, its border and its backs. Left by the exit button, the window leaves
// standard group 1.
struct Gruppenspiel {
    const char* name;
    BildTaste* A1_Main::*taste;
    const QMetaObject* wahl;  // the chooser the button opens
    int gruppe;  // thumbnail clicked before OK; 0: the window's exit button
    const char* ordner;
    bool rahmen;
    QString Haupt::*ruecken;
};

void PrintTo(const Gruppenspiel& g, std::ostream* aus)
{
    *aus << g.name;
}

class GruppeImSpiel : public Leiste, public ::testing::WithParamInterface<Gruppenspiel> {};

TEST_P(GruppeImSpiel, DasNeueSpielZeigtDieGewaehlteGruppe)
{
    const Gruppenspiel& g = GetParam();
    SpielMitteninDrin();
    Antworte(true, [&g](QWidget* w) {
        EXPECT_EQ(w->metaObject(), g.wahl) << "the chooser " << w->metaObject()->className();
        BedieneGruppenwahl<Gruppenwahl>(w, g.gruppe);
    });
    Klicke(fenster.get()->*g.taste);
    ErwarteNeuesSpiel();
    const Haupt& h = H();
    const QString ordner = QString::fromUtf8(g.ordner);
    EXPECT_EQ(h.GruppenOrdner[h.Gruppe], ordner);
    EXPECT_EQ(fenster->Directory_Text->text(), ordner);
    EXPECT_EQ(h.RueckenPfad, h.*g.ruecken);
    for (int i = 0; i < h.Kartensumme; ++i) {
        EXPECT_EQ(fenster->Karte[i]->einfacherRahmen(), g.rahmen) << i;
        EXPECT_TRUE(fenster->Karte[i]->property("BildDatei").toString().startsWith(h.*g.ruecken)) << i;
    }

    SpieleZuEnde();
    // Every card face up: each one a picture of the chosen group's folder.
    for (int i = 0; i < h.Kartensumme; ++i) {
        const QString datei = fenster->Karte[i]->property("BildDatei").toString();
        EXPECT_TRUE(datei.startsWith(h.BasisPfad + ordner)) << datei.toStdString();
        EXPECT_FALSE(fenster->Karte[i]->bild().isNull()) << datei.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Leiste, GruppeImSpiel,
    ::testing::Values(
        Gruppenspiel{"Standardgruppe", &A1_Main::BilderGruppenTaste, &BilderWahl1::staticMetaObject, 3, "KZKarten\\Obst\\", false,
                     &Haupt::RueckenPfadR2},
        Gruppenspiel{"StandardgruppenAbgebrochen", &A1_Main::BilderGruppenTaste, &BilderWahl1::staticMetaObject, 0, "KZKarten\\Tiere\\", true,
                     &Haupt::RueckenPfadN},
        Gruppenspiel{"Privatgruppe", &A1_Main::PrivatButton, &BilderWahl2::staticMetaObject, 1, "PRI\\Leute\\", true, &Haupt::RueckenPfadN},
        Gruppenspiel{"PrivatgruppenAbgebrochen", &A1_Main::PrivatButton, &BilderWahl2::staticMetaObject, 0, "KZKarten\\Tiere\\", true,
                     &Haupt::RueckenPfadN}),
    [](const ::testing::TestParamInfo<Gruppenspiel>& info) { return std::string(info.param.name); });

TEST_F(Leiste, FormatschrittNachDerFormatklasseDerGruppe)
{
    struct Fall {
        int formatklasse;
        bool rahmen;
        QString Haupt::*ruecken;
    };
    const Fall faelle[] = {
        {0, true, &Haupt::RueckenPfadN},  {1, false, &Haupt::RueckenPfadR}, {2, false, &Haupt::RueckenPfadR2},
        {3, false, &Haupt::RueckenPfadR3}, {7, true, &Haupt::RueckenPfadN},
    };
    QFile tabelle(baum.datei(QStringLiteral("KZData/KZ_KDaten.dat")));
    ASSERT_TRUE(tabelle.open(QIODevice::ReadOnly));
    QList<QByteArray> zeilen = tabelle.readAll().split('\n');
    tabelle.close();
    ASSERT_EQ(zeilen[5].trimmed(), QByteArray("0")) << "the format class of group 1";
    StarteSpiel();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.formatklasse);
        zeilen[5] = QByteArray::number(f.formatklasse) + '\r';
        baum.schreibe(QStringLiteral("KZData/KZ_KDaten.dat"), zeilen.join('\n'));
        // The table that was in force before: another class, so that every case changes something.
        fenster->Set_KartenApperance(0, f.rahmen ? 0 : 1);
        H().RueckenPfad = QStringLiteral("vorher");
        Antworte(true, [](QWidget* w) { qobject_cast<BilderWahl1*>(w)->OKTaste_Click(); });
        Klicke(fenster->BilderGruppenTaste);
        EXPECT_EQ(H().GruppenFormat[1], f.formatklasse);
        EXPECT_EQ(fenster->Karte[0]->einfacherRahmen(), f.rahmen);
        EXPECT_EQ(H().RueckenPfad, H().*f.ruecken);
        EXPECT_TRUE(fenster->Karte[0]->property("BildDatei").toString().startsWith(H().*f.ruecken))
            << "the new deal shows the backs of that folder";
    }
}

TEST_F(Leiste, OhneGruppentabelleEndetDasProgrammUndDieTasteTutNichtsMehr)
{
    int beendet = 0;
    QStringList meldungen;
    Dienste().programmBeenden = [&] { ++beendet; };
    Dienste().meldung = [&](const QString& text) { meldungen << text; };
    const QStringList ende{QStringLiteral("Bilder fehlen / No Pictures / Pas des images / No imagenes / Geen belden\n\n") +
                           baum.datei(QStringLiteral("KZData/KZ_KDaten.dat"))};
    Wache keinFenster([](QWidget* w) { return IstFrage(w); });

    // The standard-group button after a yes: the running game is given up, and no new one starts.
    StarteSpiel();
    const QString ordner = fenster->Directory_Text->text();
    baum.schreibe(QStringLiteral("KZData/KZ_KDaten.dat"), QByteArray("\"kaputt\"\r\n"));
    Antworte(true);
    Klicke(fenster->BilderGruppenTaste);
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(meldungen, ende);
    EXPECT_EQ(H().SpielLaeuft, 0);
    EXPECT_EQ(fenster->Directory_Text->text(), ordner);

    // The private-group button, when a private table fails part-way and the standard one is read
    // again: no message that there is no private group, no window, no game.
    beendet = 0;
    meldungen.clear();
    baum.schreibe(QStringLiteral("Private.dat"), Cp1252Zeilen({QStringLiteral("\"Kopf\""), QStringLiteral("\"x\""),
                                                               QStringLiteral("2")}));
    Klicke(fenster->PrivatButton);
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(meldungen, ende);
    EXPECT_EQ(H().SpielLaeuft, 0);
    EXPECT_EQ(H().PrivatGruppenZahl, 0);
}

struct KeinePrivatgruppe {
    const char* sprache;
    const char* titel;  // null: no message
    const char* textAnfang;
};

TEST_F(Leiste, OhnePrivateGruppenNurDieMeldung)
{
    QFile::remove(baum.datei(QStringLiteral("Private.dat")));
    const KeinePrivatgruppe faelle[] = {
        {"D", "Keine eigenen Bilder vorhanden", "Es sind keine privaten Bilder vorhanden. Oder es wurden falsche"},
        {"E", "No own pictures available", "There are no private pictures"},
        {"S", "No hay fotos propias disponibles", "No hay imágenes privadas"},
        {"F", "Pas de photos privées disponibles", "Il n'y a pas d'images privées"},
        {"NL", "Geen eigen foto's beschikbaar", "Er zijn geen privéafbeeldingen"},
        {"IT", nullptr, nullptr},
    };
    SpielMitteninDrin();
    for (const KeinePrivatgruppe& f : faelle) {
        SCOPED_TRACE(f.sprache);
        H().Sprache = QString::fromLatin1(f.sprache);
        const Stand vorher = Jetzt();
        bool gemeldet = false;
        if (f.titel) {
            BeantworteModal([&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                ASSERT_NE(box, nullptr) << "the message, no question";
                gemeldet = true;
                EXPECT_EQ(box->windowTitle(), QString::fromUtf8(f.titel));
                EXPECT_TRUE(box->text().startsWith(QString::fromUtf8(f.textAnfang))) << box->text().toStdString();
                box->button(QMessageBox::Ok)->click();
            });
        }
        {
            Wache wache([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; });
            Klicke(fenster->PrivatButton);
        }
        EXPECT_EQ(gemeldet, f.titel != nullptr);
        EXPECT_EQ(Jetzt(), vorher) << "the running game keeps its group and points";
    }

    // With no game running the settings and names are read again, and no game starts.
    H().Sprache = QStringLiteral("D");
    fenster->Zug.Warten = 0;
    H().SpielLaeuft = 0;
    const QString ordner = fenster->Directory_Text->text();
    BeantworteModal([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click(); });
    Klicke(fenster->PrivatButton);
    EXPECT_EQ(H().SpielLaeuft, 0);
    EXPECT_EQ(H().Gruppe, 1);
    EXPECT_EQ(H().PrivatGruppenZahl, 0);
    for (int p : H().Punkte)
        EXPECT_EQ(p, 0);
    EXPECT_EQ(fenster->Directory_Text->text(), ordner) << "the folder label stays";
}

TEST_F(Leiste, EinePrivatgruppentabelleMitFehlerWirdNichtGenommen)
{
    // The count promises two groups, the second record is cut off.
    baum.schreibe(QStringLiteral("Private.dat"),
                  Cp1252Zeilen({QStringLiteral("\"Kazumbo Plus Eigene Bildergruppen 1\""),
                                QStringLiteral("\"[Eigene Gruppen]\""), QStringLiteral("2"),
                                QStringLiteral("\"Gruppe 1\""), QStringLiteral("\"Leute\""), QStringLiteral("2"),
                                QStringLiteral("64"), QStringLiteral("\"Gruppe 2\"")}));
    StarteSpiel();
    SpieleZuEnde();
    BeantworteModal([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click(); });
    Klicke(fenster->PrivatButton);
    EXPECT_EQ(H().PrivatGruppenZahl, 0);
    EXPECT_EQ(H().GruppenOrdner[1], QStringLiteral("KZKarten\\Tiere\\")) << "the standard groups again";
    EXPECT_GT(H().AnzahlGruppen, 1);
    EXPECT_EQ(static_cast<int>(H().GruppenOrdner.size()), H().AnzahlGruppen + 1);
}

TEST_F(Leiste, DasFensterDerHeruntergeladenenGruppeOhneWahlVerlassen)
{
    SpielMitteninDrin();
    Antworte(true, [](QWidget* w) {
        auto* oeffnen = qobject_cast<C1_OEffnen*>(w);
        ASSERT_NE(oeffnen, nullptr);
        oeffnen->Verlassen_Click();
    });
    Klicke(fenster->OpenButton);
    ErwarteNeuesSpiel();
    // Group 1 of the standard groups, with the border and backs of format class 0.
    EXPECT_EQ(H().GewaehlteDatei, QStringLiteral("leer"));
    EXPECT_EQ(H().Gruppe, 1);
    EXPECT_EQ(H().BilderQuelle, 1);
    EXPECT_EQ(H().BildFormat, 0);
    EXPECT_EQ(H().RueckenPfad, H().RueckenPfadN);
    EXPECT_TRUE(fenster->Karte[0]->einfacherRahmen());
    EXPECT_EQ(fenster->Directory_Text->text(), QStringLiteral("KZKarten\\Tiere\\"));
}

// A downloaded group chosen through the window and played to the end of its game: the example,
// groups with fewer pictures than pairs or none at all, and a file that cannot be read.
struct Download {
    const char* name;
    QStringList zeilen;  // the description file DLO/Test.kzd; empty: the example file itself
    int kartenCode;
    const char* gruppe; // the folder of the group in force after the window
    bool gelesen;       // the file could be read
    bool gemeldet;      // the deal says what it found about the group's pictures
    bool ersetzt;       // a standard group's pictures stand in for all of the group's
};

void PrintTo(const Download& d, std::ostream* aus)
{
    *aus << d.name;
}

const Download Downloads[] = {
    {"Beispiel", {}, 34, "DLO\\Bauernhof\\", true, false, false},
    {"BeispielGroessterTisch", {}, 69, "DLO\\Bauernhof\\", true, false, false},
    {"WenigerBilderAlsPaare", {"\"Kopf\"", "\"Bauernhof\"", "2", "3", "2"}, 34, "DLO\\Bauernhof\\", true, true, false},
    // A folder without any picture: a standard group's pictures stand in for every face.
    {"KeinBildUndKeinJoker", {"\"Kopf\"", "\"Leer\"", "0", "0", "3"}, 34, "DLO\\Leer\\", true, true, true},
    // The description promises more pictures and Jokers than the folder's 56 and two: only those
    // that exist are dealt.
    {"MehrBilderVersprochenAlsDa", {"\"Kopf\"", "\"Bauernhof\"", "9", "105", "2"}, 34, "DLO\\Bauernhof\\", true, false, false},
    {"MehrBilderVersprochenAlsDerTischBraucht", {"\"Kopf\"", "\"Bauernhof\"", "9", "9999", "2"}, 69, "DLO\\Bauernhof\\", true, false, false},
    {"Unlesbar", {"\"Kopf\"", "\"..\"", "2", "40", "1"}, 34, "KZKarten\\Tiere\\", false, false, false},
};

class HeruntergeladeneGruppe : public Leiste, public ::testing::WithParamInterface<Download> {};

TEST_P(HeruntergeladeneGruppe, WirdGewaehltUndBisZumEndeGespielt)
{
    const Download& d = GetParam();
    QStringList meldungen;
    Dienste().meldung = [&](const QString& t) { meldungen << t; };
    QString datei = QStringLiteral("Beispiel.kzd");
    if (!d.zeilen.isEmpty()) {
        datei = QStringLiteral("Test.kzd");
        baum.schreibe(QStringLiteral("DLO/") + datei, Cp1252Zeilen(d.zeilen));
    }
    StarteSpiel(d.kartenCode);
    SpieleZuEnde();
    meldungen.clear();

    // No game runs after the end: the window opens at once and a game follows it.
    BeantworteModal([datei](QWidget* w) { WaehleBeschreibung(w, datei); });
    {
        Wache wache([](QWidget* w) { return qobject_cast<C1_OEffnen*>(w) != nullptr; });
        Klicke(fenster->OpenButton);
    }
    ErwarteNeuesSpiel();
    EXPECT_EQ(H().BilderQuelle, d.gelesen ? 2 : 1);
    EXPECT_EQ(fenster->Directory_Text->text(), QLatin1String(d.gruppe));
    EXPECT_EQ(meldungen.size(), (d.gelesen ? 0 : 1) + (d.gemeldet ? 1 : 0)) << meldungen.join(u'|').toStdString();

    SpieleZuEnde();
    // The end shows every face, none a back: each from the group's folder, or from a standard
    // group's where that stands in.
    const QString ordner = baum.datei(Pfade::normal(QLatin1String(d.ersetzt ? "KZKarten\\" : d.gruppe)));
    for (int i = 0; i < H().Kartenzahl; ++i) {
        const QString bild = Pfade::normal(fenster->Karte[i]->property("BildDatei").toString());
        EXPECT_TRUE(bild.startsWith(ordner)) << i << ": " << bild.toStdString();
    }

    // The next deal of the same group says nothing again.
    const qsizetype gemeldet = meldungen.size();
    fenster->SpielBeginn_Click();
    EXPECT_EQ(meldungen.size(), gemeldet);
}

INSTANTIATE_TEST_SUITE_P(Leiste, HeruntergeladeneGruppe, ::testing::ValuesIn(Downloads),
                         [](const ::testing::TestParamInfo<Download>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The windows that leave the game alone

TEST_F(Leiste, PunktelisteWaehrendEinesSpiels)
{
    SpielMitteninDrin();
    const Stand vorher = Jetzt();

    // Opened without a question; its exit leaves the game running.
    BeantworteModal([&](QWidget* w) {
        auto* liste = qobject_cast<B4_Punkeliste*>(w);
        ASSERT_NE(liste, nullptr);
        EXPECT_EQ(H().SpielLaeuft, -1);
        EXPECT_EQ(Bildname(fenster->Punkte1), QStringLiteral("Button08n.jpg")) << "normal look before the click";
        liste->Verlassen_Click();
    });
    Klicke(fenster->Punkte1);
    EXPECT_EQ(Jetzt(), vorher);

    // Its new-game button asks the question; a No keeps the game and the request.
    BeantworteModal([](QWidget* w) {
        Antworte(false, {}, w);
        qobject_cast<B4_Punkeliste*>(w)->SpielBeginn_Click();
    });
    Klicke(fenster->Punkte1);
    EXPECT_EQ(Jetzt(), vorher);
    EXPECT_EQ(H().NeuesSpielNachListe, 1);

    // So the next closing of the list, even by its exit, asks again; a yes starts a new game.
    BeantworteModal([](QWidget* w) {
        Antworte(true, {}, w);
        qobject_cast<B4_Punkeliste*>(w)->Verlassen_Click();
    });
    Klicke(fenster->Punkte1);
    ErwarteNeuesSpiel();
    EXPECT_EQ(H().NeuesSpielNachListe, 0);
}

TEST_F(Leiste, PunktelisteNachDemSpielStartetOhneFrage)
{
    StarteSpiel(0);
    SpieleZuEnde();
    BeantworteModal([](QWidget* w) {
        auto* liste = qobject_cast<B4_Punkeliste*>(w);
        ASSERT_NE(liste, nullptr);
        liste->SpielBeginn_Click();
    });
    {
        Wache wache([](QWidget* w) { return qobject_cast<B4_Punkeliste*>(w) != nullptr; });
        Klicke(fenster->Punkte1);
    }
    ErwarteNeuesSpiel();
}

TEST_F(Leiste, EinstellungenWaehrendEinesSpiels)
{
    SpielMitteninDrin();
    Stand vorher = Jetzt();
    BeantworteModal([](QWidget* w) {
        auto* optionen = qobject_cast<B1_Optionen*>(w);
        ASSERT_NE(optionen, nullptr) << "the settings window, no question";
        EXPECT_EQ(H().SpielLaeuft, -1);
        optionen->NiederländischeSprache_Click();
        optionen->Verlassen_Click();
    });
    Klicke(fenster->Einstellungen_Taste);
    EXPECT_EQ(fenster->Punkte1->toolTip(), QStringLiteral(" Lijst met punten "));
    EXPECT_EQ(fenster->Nachricht->text(), QStringLiteral("Welkom bij het spel: KAZUMBO PLUS"));
    EXPECT_EQ(fenster->KartenHinweis->text(), QStringLiteral("- Start het spel -"));
    vorher.kartenHinweis = fenster->KartenHinweis->text();
    EXPECT_EQ(Jetzt(), vorher) << "the game goes on";
}

TEST_F(Leiste, DerEinstellungsknopfDesAnfangsfenstersGehtDurchDieLeiste)
{
    BeantworteModal([](QWidget* w) {
        auto* optionen = qobject_cast<B1_Optionen*>(w);
        ASSERT_NE(optionen, nullptr);
        optionen->EnglischeSprache_Click();
        optionen->Verlassen_Click();
    });
    Klicke(fenster->Optionen_normal);
    EXPECT_EQ(fenster->SpielBeginn->toolTip(), QStringLiteral(" New game ")) << "the table's texts are set as well";
    EXPECT_EQ(fenster->OKTaste->toolTip(), QStringLiteral(" Start program "));
}

TEST_F(Leiste, HilfeUndWebseitenFragenNicht)
{
    SpielMitteninDrin();
    const Stand vorher = Jetzt();
    Webzeuge zeuge;
    // No abandon question: only the help window, the links window and the about page may open.
    Wache wache([](QWidget* w) { return qobject_cast<C2_Hilfe*>(w) || qobject_cast<B3_Webseiten*>(w) || qobject_cast<Info03*>(w); });

    fenster->Nachricht->setText(QStringLiteral("Weiterklicken"));
    bool hilfe = false;
    BeantworteModal([&](QWidget* w) {
        auto* f = qobject_cast<C2_Hilfe*>(w);
        ASSERT_NE(f, nullptr) << "the help window, no question";
        hilfe = true;
        EXPECT_EQ(H().SpielLaeuft, -1);
        Klicke(f->SpielBeginn);
        Klicke(f->ExitProg);
        Klicke(f->Verlassen);
    });
    Klicke(fenster->H1);
    EXPECT_TRUE(hilfe);
    EXPECT_TRUE(fenster->Nachricht->text().isEmpty()) << "the message line is emptied";
    EXPECT_EQ(AktuellerMauszeiger(), 0);
    EXPECT_EQ(Jetzt(), vorher);

    fenster->Nachricht->setText(QStringLiteral("Weiterklicken"));
    QString infoSeite;
    BeantworteModal([&](QWidget* w) {
        auto* f = qobject_cast<B3_Webseiten*>(w);
        ASSERT_NE(f, nullptr) << "the web-links window, no question";
        EXPECT_EQ(H().SpielLaeuft, -1);
        Klicke(f->Webadressen[1]);
        BeantworteModal([&](QWidget* about) {
            infoSeite = QString::fromLatin1(about->metaObject()->className());
            Klicke(static_cast<Info03*>(about)->Verlassen);
        }, 10000, f);
        Klicke(f->Info);
        Klicke(f->Verlassen);
    });
    Klicke(fenster->Home);
    EXPECT_EQ(infoSeite, QStringLiteral("Info03"));
    EXPECT_EQ(zeuge.adressen.size(), 1);
    EXPECT_TRUE(fenster->Nachricht->text().isEmpty());
    EXPECT_EQ(AktuellerMauszeiger(), 0);
    EXPECT_EQ(Jetzt(), vorher) << "the game goes on, still waiting for the continue-click";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The turn that waited goes on as before.
    Weiter();
    EXPECT_EQ(fenster->Zug.Warten, 0);
}

// ---------------------------------------------------------------------------------------------
// Showing and hiding the bar

TEST_F(Leiste, UmschalterWaehrendUndNachDemSpiel)
{
    const QPoint mitte = fenster->Bilderzahl->geometry().center();
    StarteSpiel(0);
    ASSERT_FALSE(leisteGezeigt()) << "a new game hides the bar";
    EXPECT_TRUE(sichtbar(fenster->Image1));
    EXPECT_EQ(fenster->childAt(mitte), fenster->NamenAnzeigeFeld);

    Klicke(fenster->Umschalter);
    for (QWidget* w : fenster->LeistenSteuerelemente())
        EXPECT_TRUE(sichtbar(w));
    EXPECT_EQ(fenster->LeistenSteuerelemente().size(), 16u);
    EXPECT_FALSE(sichtbar(fenster->Image1));
    EXPECT_FALSE(sichtbar(fenster->NamenAnzeigeFeld));
    EXPECT_TRUE(sichtbar(fenster->Umschalter));
    EXPECT_EQ(Bildname(fenster->Umschalter), QStringLiteral("Button10n.jpg"));
    EXPECT_EQ(fenster->childAt(mitte), fenster->Bilderzahl) << "the buttons cover the name plate";
    const QImage foto = Bildschirmfoto(fenster.get(), QStringLiteral("leiste"));
    for (QWidget* w : {static_cast<QWidget*>(fenster->SpielBeginn), static_cast<QWidget*>(fenster->Bilderzahl),
                       static_cast<QWidget*>(fenster->Umschalter), static_cast<QWidget*>(fenster->Verlassen)})
        PruefeSichtbar(foto, fenster.get(), w);

    // The turn still writes into the hidden name plate.
    const auto [a, b] = EinPaar();
    Klicke(fenster->Karte[a]);
    Klicke(fenster->Karte[b]);
    const QString name = H().SpielerName[H().AktSpieler];
    EXPECT_EQ(fenster->NamenAnzeigeFeld->text(), name + QStringLiteral(" (5)"));
    Weiter();

    Klicke(fenster->Umschalter);
    for (QWidget* w : fenster->LeistenSteuerelemente())
        EXPECT_FALSE(sichtbar(w));
    EXPECT_TRUE(sichtbar(fenster->NamenAnzeigeFeld));
    EXPECT_EQ(Bildname(fenster->Umschalter), QStringLiteral("Button10closed.jpg"));

    // The end of the game brings the bar back.
    SpieleZuEnde();
    EXPECT_TRUE(leisteGezeigt());
    EXPECT_FALSE(sichtbar(fenster->NamenAnzeigeFeld));
    EXPECT_EQ(Bildname(fenster->Umschalter), QStringLiteral("Button10n.jpg"));

    // After the game the toggle still switches; a new game leaves a hidden bar hidden.
    Klicke(fenster->Umschalter);
    EXPECT_FALSE(leisteGezeigt());
    Klicke(fenster->Umschalter);
    Klicke(fenster->Umschalter);
    fenster->SpielBeginn_Click();
    EXPECT_FALSE(leisteGezeigt());
    EXPECT_EQ(H().SpielLaeuft, -1);
    // The end of a game while the bar is shown leaves it shown.
    Klicke(fenster->Umschalter);
    SpieleZuEnde();
    EXPECT_TRUE(leisteGezeigt());
}

TEST_F(Leiste, EinDoppelklickAufDenUmschalterSchaltetEinmal)
{
    StarteSpiel();
    ASSERT_FALSE(leisteGezeigt());
    Doppelklick(fenster->Umschalter);
    EXPECT_TRUE(leisteGezeigt()) << "one click of the double click switches, the double click itself does not";
    EXPECT_EQ(Bildname(fenster->Umschalter), QStringLiteral("Button10n.jpg"));
    Doppelklick(fenster->Umschalter);
    EXPECT_FALSE(leisteGezeigt());
    EXPECT_EQ(Bildname(fenster->Umschalter), QStringLiteral("Button10closed.jpg"));
}

TEST_F(Leiste, DieLeisteUndIhreRegeln)
{
    StarteSpiel();
    Klicke(fenster->Umschalter);
    struct Lage {
        QWidget* w;
        int links;
    };
    const Lage lagen[] = {
        {fenster->SpielBeginn, 0},         {fenster->Bilderzahl, 720},           {fenster->NamenWahl, 1440},
        {fenster->BilderGruppenTaste, 2160}, {fenster->OpenButton, 2880},        {fenster->PrivatButton, 3600},
        {fenster->Punkte1, 4320},          {fenster->H1, 5040},                  {fenster->Home, 5760},
        {fenster->Einstellungen_Taste, 6480}, {fenster->RückenTaste, 7200},      {fenster->Umschalter, 7920},
        {fenster->Verlassen, 11880},
    };
    for (const Lage& l : lagen)
        EXPECT_EQ(l.w->geometry(), twRect(l.links, 400, 750, 750)) << l.links;
    // A click on a rule or on the panel reaches the table: it is the continue-click.
    const auto [a, b] = EinPaar();
    Klicke(fenster->Karte[a]);
    Klicke(fenster->Karte[b]);
    ASSERT_EQ(fenster->Zug.Warten, -1);
    // The rule's last row lies below the buttons.
    const QPoint aufRegel(fenster->Shape3[2]->geometry().center().x(), fenster->Shape3[2]->geometry().bottom());
    EXPECT_EQ(fenster->Shape3[2]->palette().color(QPalette::Window), QColor(255, 0, 0));
    QTest::mouseClick(fenster.get(), Qt::LeftButton, {}, aufRegel);
    EXPECT_EQ(fenster->Zug.Warten, 0);
    EXPECT_EQ(H().RestKarten, 13);
}

// ---------------------------------------------------------------------------------------------
// Pressed and normal looks

struct Aussehen {
    BildTaste* A1_Main::*taste;
    const char* gedrueckt;
    const char* normal;  // null: the picture stays
};

TEST_F(Leiste, GedruecktUndNormal)
{
    const Aussehen faelle[] = {
        {&A1_Main::SpielBeginn, "Button01g.jpg", "Button01n.jpg"},
        {&A1_Main::Bilderzahl, "Button02g.jpg", "Button02n.jpg"},
        {&A1_Main::NamenWahl, "Button03g.jpg", "Button03n.jpg"},
        {&A1_Main::BilderGruppenTaste, "Button04g.jpg", "Button04n.jpg"},
        {&A1_Main::OpenButton, "Open_gedrückt.jpg", "Open_normal.jpg"},
        {&A1_Main::PrivatButton, "Haus_gedrückt.jpg", "Haus_normal.jpg"},
        {&A1_Main::Punkte1, "Button08g.jpg", "Button08n.jpg"},
        {&A1_Main::H1, "Button09g.jpg", "Button09n.jpg"},
        {&A1_Main::Home, "Button11g.jpg", "Button11n.jpg"},
        {&A1_Main::Einstellungen_Taste, "Button06g.jpg", "Button06n.jpg"},
        {&A1_Main::RückenTaste, "Button05g.jpg", "Button05n.jpg"},
        {&A1_Main::Umschalter, "Button10g.jpg", nullptr},
    };
    StarteSpiel();
    Klicke(fenster->Umschalter);
    ASSERT_TRUE(leisteGezeigt());
    const Stand vorher = Jetzt();
    const QString vorherUmschalter = Bildname(fenster->Umschalter);
    for (const Aussehen& f : faelle) {
        BildTaste* taste = fenster.get()->*f.taste;
        SCOPED_TRACE(f.gedrueckt);
        if (taste != fenster->Umschalter) {
            EXPECT_TRUE(taste->bildDatei().isEmpty()) << "the design picture until the first press";
            EXPECT_FALSE(taste->bild().isNull());
            EXPECT_TRUE(taste->cursorDatei().isEmpty()) << "the design pointer until the first move";
        }
        QTest::mousePress(taste, Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_EQ(Bildname(taste), QString::fromUtf8(f.gedrueckt));
        EXPECT_EQ(Dateiname(taste->cursorDatei()), QStringLiteral("X_Greifhand_re3.ico"));
        QTest::mouseMove(taste, QPoint(5, 5));
        EXPECT_EQ(Bildname(taste), QString::fromUtf8(f.gedrueckt)) << "held down, it stays pressed";
        EXPECT_EQ(Dateiname(taste->cursorDatei()), QStringLiteral("X_Greifhand_re2.ico"));
        // Released away from the button: the normal look, and no click.
        QTest::mouseRelease(taste, Qt::LeftButton, {}, QPoint(25, 300));
        EXPECT_EQ(Bildname(taste), QString::fromUtf8(f.normal ? f.normal : f.gedrueckt));
        EXPECT_EQ(Dateiname(taste->cursorDatei()), QStringLiteral("X_Greifhand_re2.ico"));
    }
    EXPECT_EQ(Jetzt(), vorher) << "no button was clicked";
    EXPECT_TRUE(leisteGezeigt());
    EXPECT_NE(vorherUmschalter, Bildname(fenster->Umschalter));
    // The pressed toggle keeps its picture until the next click sets the bar's state.
    Klicke(fenster->Umschalter);
    EXPECT_EQ(Bildname(fenster->Umschalter), QStringLiteral("Button10closed.jpg"));
}

TEST_F(Leiste, FehlendeTastenbilderBeendenNichts)
{
    QDir gra(baum.datei(QStringLiteral("KZData/Gra")));
    for (const char* datei : {"Button02g.jpg", "Button02n.jpg", "X_Greifhand_re3.ico", "Button10closed.jpg"})
        ASSERT_TRUE(gra.remove(QString::fromLatin1(datei)));
    StarteSpiel();
    Klicke(fenster->Umschalter);
    QTest::mousePress(fenster->Bilderzahl, Qt::LeftButton);
    QTest::mouseRelease(fenster->Bilderzahl, Qt::LeftButton, {}, QPoint(25, 300));
    EXPECT_TRUE(leisteGezeigt());
    Klicke(fenster->Umschalter);
    EXPECT_FALSE(leisteGezeigt()) << "the switch stands without its picture";
    EXPECT_EQ(H().SpielLaeuft, -1);
}

// ---------------------------------------------------------------------------------------------
// Tool tips

TEST_F(Leiste, TastenTippsNachSprache)
{
    struct Tipps {
        BildTaste* A1_Main::*taste;
        const char* texte[6];  // design, D, E, S, F, NL
    };
    const Tipps tabelle[] = {
        {&A1_Main::SpielBeginn, {"Neues Spiel", " Neues Spiel ", " New game ", " Partido nuevo ", " Nouveau jeu ", " Nieuw spel "}},
        {&A1_Main::Bilderzahl, {"Wie viele Bilder?", " Anzahl der Karten ", " Amount of cards ", " Cantidad de naipes ",
                                " Nombre de cartes ", " Aantal kaarten "}},
        {&A1_Main::NamenWahl, {"Namen eingeben", " Namen der Spieler ", " Players, Names ", " Nobres de jugadores ",
                               " Noms des joueurs ", " Namen van de spelers "}},
        {&A1_Main::RückenTaste, {"Rückseite wählen", " Rückseite ", " Backside of cards ", " Vuelta del naipe ",
                                 " Arrière des cartes ", " Verander de achterkant "}},
        {&A1_Main::BilderGruppenTaste, {"Welche Bildergruppe?", " Thema der Bilder ", " Subject ", " Grupo de imagines ",
                                        " Sujet des images ", " Thema van de beelden "}},
        {&A1_Main::Einstellungen_Taste, {"Einstellungen", " Einstellungen ", " Settings ", " Opciones ", " Paramètres ",
                                         " Taal en instellingen "}},
        {&A1_Main::Punkte1, {"Punkteliste", " Punkteliste ", " Score list ", " Los puntos ", " liste des points ",
                             " Lijst met punten "}},
        {&A1_Main::Umschalter, {"Tasten ein- und ausblenden", " Tasten ein/aus ", " Buttons on/off ", " Botones sí o no ",
                                " Boutons on / off ", " Knoppen aan / uit "}},
        {&A1_Main::Home, {"Homepage", " Webseiten / Freeware ", " My sites / Freeware ", " Sitios ",
                          " Sites Web / Freeware ", " Websites / Freeware "}},
        {&A1_Main::H1, {"Hilfe", " Hilfe zu den Tasten ", " Help ", " Ayuda ", " Aide aux boutons ", " Help voor de knoppen "}},
        {&A1_Main::Verlassen, {"Programm verlassen", " ENDE ", " EXIT ", " FIN ", " FIN ", " EINDE "}},
        {&A1_Main::PrivatButton, {"", " Private Bilder ", " Private pictures ", " Imágenes privadas ", " Photos privées ",
                                  " Eigen foto's "}},
        {&A1_Main::OpenButton, {"", " Bilddatei öffnen ", " Open image file ", " Abrir archivo de imagen ",
                                " Ouvrir le fichier image ", " Open afbeelding "}},
    };
    const char* sprachen[6] = {"IT", "D", "E", "S", "F", "NL"};
    // A code other than the five first: the design tool tips stay.
    for (int s = 0; s < 6; ++s) {
        H().Sprache = QString::fromLatin1(sprachen[s]);
        fenster->SetzeTischTexte();
        for (const Tipps& t : tabelle)
            EXPECT_EQ((fenster.get()->*t.taste)->toolTip(), QString::fromUtf8(t.texte[s])) << sprachen[s];
    }
    // Once a language was applied, another code leaves its texts.
    H().Sprache = QStringLiteral("IT");
    fenster->SetzeTischTexte();
    for (const Tipps& t : tabelle)
        EXPECT_EQ((fenster.get()->*t.taste)->toolTip(), QString::fromUtf8(t.texte[5]));
}

}
