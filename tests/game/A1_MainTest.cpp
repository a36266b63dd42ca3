// The main window driven as a player would: the start frame, whole games clicked card by card
// (the cards found by their tags), the cursors, the end of the game and leaving the program.
#include "game/A1_Main.h"
#include "game/Spiellogik.h"
#include "game/TastenAblage.h"
#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Pruefnaht.h"
#include "shared/Routinen.h"
#include "shared/Twips.h"
#include "shared/Zufall.h"
#include "shared/basis/Pfade.h"

#include "Fensterbild.h"
#include "TestHilfe.h"
#include "Tischhilfe.h"
#include "Webzeuge.h"

#include "deck/A3_Kartenzahl.h"
#include "info/B1_Optionen.h"
#include "pictures/BilderWahl1.h"
#include "info/C3_Verlassen_Programm.h"
#include "info/C4_Verlassen_Spiel.h"

#include "players/A2_Namen.h"
#include "players/B4_Punkeliste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

class Tisch : public ::testing::Test {
protected:
    Datenbaum baum;
    std::unique_ptr<A1_Main> fenster;
    QStringList meldungen;
    FensterDienste alteDienste = Dienste();

    void SetUp() override
    {
        Dienste().meldung = [this](const QString& text) { meldungen << text; };
        Dienste().zeigeInfoSeite = [](int) {};
        fenster = std::make_unique<A1_Main>();
        Dienste().zeigeInfoSeite = [](int) {};  // no information window while cards are clicked
        fenster->show();
        Randomize(2024);
        Spieler({QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cem")});
        SorgeFuerGruppe();
    }
    void TearDown() override
    {
        fenster.reset();
        Dienste() = alteDienste;
    }

    static void Spieler(const QStringList& namen) { Tischhilfe::Spieler(namen); }
    static void SorgeFuerGruppe() { Tischhilfe::SorgeFuerGruppe(); }

    void Starte(int code)
    {
        H().KartenCode = code;
        H().StarteMitFragen = 0;
        QTest::mouseClick(fenster->OKTaste, Qt::LeftButton);
    }

    std::vector<int> SichtbareKarten() const
    {
        std::vector<int> karten;
        for (int i = 0; i < A1_Main::KartenAnzahl; ++i)
            if (fenster->Karte[i]->isVisibleTo(fenster.get()))
                karten.push_back(i);
        return karten;
    }

    void KlickeKarte(int index) { QTest::mouseClick(fenster->Karte[index], Qt::LeftButton); }

    // The stored picture a pointer shows, by name ("?" for any other pointer).
    static QString ZeigerBild(const QCursor& zeiger)
    {
        const TastenAblage& a = TastenAblage::Ablage();
        for (const TastenAblage::Ablagebild* b :
             {&a.EndeMaus, &a.Hand(1), &a.Hand(2), &a.Hand(5), &a.Hand(6), &a.Hand_normal, &a.Joker_Ikon,
              &a.Bonus_Ikon, &a.Hand_ENDE, &a.Hand_END, &a.Hand_FIN, &a.Hand_EINDE})
            if (zeiger.pixmap().cacheKey() == b->Picture().cacheKey())
                return b->name;
        return QStringLiteral("?");
    }

    // The pointer the user sees over a control: the mouse comes from a corner of the table's
    // background and stops over the control, and the pointer there is named after its picture.
    QString Sichtbar(QWidget* w) const
    {
        const QPoint ecke(2, fenster->height() - 2);
        QTest::mouseMove(fenster.get(), ecke);
        if (w != fenster.get())
            QTest::mouseMove(w, w->rect().center());
        EXPECT_TRUE(w->underMouse());
        return ZeigerBild(w->cursor());
    }

    // The continue-click, in turn on the background and on the three labels that take it.
    void Weiterklick(int n)
    {
        switch (n % 4) {
        case 0: QTest::mouseClick(fenster.get(), Qt::LeftButton, {}, QPoint(fenster->width() - 3, fenster->height() - 3)); break;
        case 1: QTest::mouseClick(fenster->Nachricht, Qt::LeftButton); break;
        case 2: QTest::mouseClick(fenster->KartenHinweis, Qt::LeftButton); break;
        case 3: QTest::mouseClick(fenster->Directory_Text, Qt::LeftButton); break;
        }
    }

    // The score list that opens at the end of a game, closed with its exit button.
    static void SchliesseDiePunkteliste()
    {
        BeantworteModal([](QWidget* w) {
            auto* liste = qobject_cast<B4_Punkeliste*>(w);
            ASSERT_NE(liste, nullptr) << "the score list";
            liste->Verlassen_Click();
        });
    }

    struct Verlauf {
        int versuche = 0;
        std::map<int, int> zustaende;  // pending state -> how often
    };

    // Plays the running game to its end, choosing tries so that all six pending states come up,
    // and checks every booking and every passing of the turn against the rules.
    Verlauf SpieleZuEnde(const std::function<void()>& vorLetztemKlick = {})
    {
        Verlauf verlauf;
        std::map<QString, int> erwartet;
        for (int i = 1; i <= H().SpielerZahl; ++i)
            erwartet[H().SpielerName[i]] = 0;
        const int summe = H().Kartensumme;
        while (H().SpielLaeuft == -1) {
            if (verlauf.versuche > 4 * summe + 20) {
                ADD_FAILURE() << "the game does not end";
                break;
            }
            std::map<int, std::vector<int>> bilder;
            std::vector<int> joker, bonus;
            for (int i : SichtbareKarten()) {
                const int wert = fenster->KartenTag(i).toInt();
                if (wert == KartenArt::Joker)
                    joker.push_back(i);
                else if (wert == KartenArt::Bonus)
                    bonus.push_back(i);
                else
                    bilder[wert].push_back(i);
            }
            EXPECT_EQ(static_cast<int>(SichtbareKarten().size()), H().RestKarten);
            EXPECT_EQ(static_cast<int>(joker.size()), H().RestJoker);
            EXPECT_EQ(static_cast<int>(bonus.size()), H().RestBonus);

            std::vector<int> klicks;
            int delta = 0;
            bool weiter = false;
            const int art = verlauf.versuche % 6;
            if (art == 0 && bilder.size() >= 2) {
                klicks = {bilder.begin()->second[0], std::next(bilder.begin())->second[0]};
                weiter = true;
            } else if (art == 1 && !joker.empty() && !bilder.empty()) {
                klicks = {bilder.begin()->second[0], joker[0]};
                delta = -10;
                weiter = true;
            } else if (art == 2 && !bonus.empty() && !bilder.empty()) {
                klicks = {bilder.begin()->second[0], bonus[0]};
                delta = 10;
            } else if (art == 3 && !joker.empty()) {
                klicks = {joker[0]};
                delta = -10;
                weiter = true;
            } else if (art == 4 && !bonus.empty()) {
                klicks = {bonus[0]};
                delta = 10;
            } else if (!bilder.empty()) {
                klicks = bilder.begin()->second;
                delta = 5;
            } else if (!joker.empty()) {
                klicks = {joker[0]};
                delta = -10;
                weiter = true;
            } else {
                klicks = {bonus.at(0)};
                delta = 10;
            }
            const int spieler = H().AktSpieler;
            const QString name = H().SpielerName[spieler];
            for (int k : klicks)
                KlickeKarte(k);
            EXPECT_EQ(fenster->Zug.Warten, -1);
            ++verlauf.zustaende[fenster->Zug.Zustand];
            erwartet[name] = std::max(0, erwartet[name] + delta);
            EXPECT_EQ(H().Punkte[spieler], erwartet[name]) << "booked at the click";
            EXPECT_EQ(fenster->NamenAnzeigeFeld->text(), QStringLiteral("%1 (%2)").arg(name).arg(erwartet[name]));

            // A card clicked while the table waits is not turned.
            const int frei = SichtbareKarten().back();
            const QString tagVorher = fenster->KartenTag(frei);
            KlickeKarte(frei);
            EXPECT_EQ(fenster->Zug.Warten, -1);
            EXPECT_EQ(fenster->KartenTag(frei), tagVorher);

            const int zustand = fenster->Zug.Zustand;
            const int genommen = zustand == 5 ? 2 : zustand == 6 ? 0 : 1;
            const bool letzter = H().RestKarten == genommen;
            if (letzter) {
                if (vorLetztemKlick)
                    vorLetztemKlick();
                else
                    SchliesseDiePunkteliste();
            }
            Weiterklick(verlauf.versuche);
            ++verlauf.versuche;
            if (letzter) {
                // The score list may have started the next game already.
                for (int i = 1; i <= H().SpielerZahl; ++i) {
                    if (H().SpielLaeuft == 0) {
                        EXPECT_EQ(H().Punkte[i], erwartet[H().SpielerName[i]]) << H().SpielerName[i].toStdString();
                    }
                }
                break;
            }
            {
                const int naechster = weiter ? (spieler % std::max(1, H().SpielerZahl)) + 1 : spieler;
                EXPECT_EQ(H().AktSpieler, naechster);
            }
        }
        return verlauf;
    }
};

TEST_F(Tisch, StartzeigtDasAnfangsfensterMitSeinenTexten)
{
    const Haupt& h = H();
    EXPECT_EQ(fenster->size(), QSize(tw(13215), tw(8160)));
    EXPECT_TRUE(fenster->AnfangsFenster->isVisibleTo(fenster.get()));
    EXPECT_EQ(fenster->AnfangsFenster->geometry(), twRect(-20, 0, 13095, 7935));
    EXPECT_EQ(h.KartenCode, 34);
    EXPECT_EQ(h.Gruppe, 1);
    EXPECT_EQ(h.TonAus, 0);
    EXPECT_EQ(h.SofortStarten, 1);
    EXPECT_EQ((std::vector<int>{h.PunktePaar, h.PunkteUngleich, h.PunkteJoker, h.PunkteBonus}),
              (std::vector<int>{5, 0, -10, 10}));
    EXPECT_EQ(h.Kartenstapel.size(), 111u);
    EXPECT_EQ(h.SpielLaeuft, 0);
    EXPECT_TRUE(h.BasisPfad.endsWith(u'\\') || h.BasisPfad.endsWith(u'/'));
    EXPECT_EQ(h.Sprache, QStringLiteral("D"));
    EXPECT_EQ(h.NamenDatei, QStringLiteral("skz_names1.dat"));
    EXPECT_EQ(fenster->VersionsAnzeige->text(), QStringLiteral("Version 26.5"));
    EXPECT_EQ(fenster->Sprachenwahl->text(),
              QStringLiteral("Einstellungen / Optionen / Sprache\nSettings / Options / Language"));
    EXPECT_EQ(fenster->Starte_nicht->toolTip(), QStringLiteral("Verlassen"));
    for (BildLabel* karte : fenster->Karte)
        EXPECT_FALSE(karte->isVisibleTo(fenster.get()));
    const QImage foto = Bildschirmfoto(fenster.get(), QStringLiteral("startfenster"));
    EXPECT_EQ(fenster->Titelbild->property("BildDatei").toString(), h.GraPfad + QStringLiteral("Titelbild.jpg"));
    PruefeSichtbar(foto, fenster.get(), fenster->Titelbild);
    PruefeSichtbar(foto, fenster.get(), fenster->MaraBild);
}

TEST_F(Tisch, WebknopfZeigtDieSeiteDesMachersImBrowser)
{
    Webzeuge browser;
    QTest::mouseClick(fenster->WebTaste, Qt::LeftButton);
    EXPECT_EQ(browser.adressen, QList<QUrl>{QUrl::fromLocalFile(baum.datei(QStringLiteral("KZData/Web/index.html")))});
    EXPECT_EQ(AktuellerMauszeiger(), 0);
    // Nothing else happens: the start frame stays and no game starts.
    EXPECT_TRUE(fenster->AnfangsFenster->isVisibleTo(fenster.get()));
    EXPECT_EQ(H().SpielLaeuft, 0);
}

TEST_F(Tisch, AnfangsfensterTexteNachSprache)
{
    struct Fall {
        const char* sprache;
        const char* ok;
        const char* optionen;
        const char* label5Anfang;
    };
    const Fall faelle[] = {
        {"D", " Programm starten ", " Sprache / Language ", "Mit geeigneter Bildergruppe"},
        {"E", " Start program ", " Language / Sprache / Idioma", "This game can successfulle be used"},
        {"S", " SALIDA ", " Idioma / Language / Sprache", "Se puede jugar"},
        {"F", " Début ", " Langue / Sprache / Idioma / Language", "Jouable avec"},
        {"NL", " Begin ", " Taal / Sprache / Language / Idioma", "Speelbaar met"},
    };
    for (const Fall& f : faelle) {
        H().Sprache = QString::fromLatin1(f.sprache);
        fenster->SetzeStartTipps();
        fenster->SetzeStartTexte();
        EXPECT_EQ(fenster->OKTaste->toolTip(), QString::fromUtf8(f.ok)) << f.sprache;
        EXPECT_EQ(fenster->Optionen_normal->toolTip(), QString::fromUtf8(f.optionen)) << f.sprache;
        EXPECT_TRUE(fenster->Label5->text().startsWith(QString::fromUtf8(f.label5Anfang))) << f.sprache;
        EXPECT_FALSE(fenster->LizenzText->text().isEmpty());
        EXPECT_FALSE(fenster->Label7->text().isEmpty());
        EXPECT_FALSE(fenster->Label6[0]->text().isEmpty());
        EXPECT_EQ(fenster->Starte_nicht->toolTip(), QStringLiteral("Verlassen"));
    }
    EXPECT_EQ(fenster->MaraBild->toolTip(), QStringLiteral("Merle zegt \" Ik hou van het spel 'Kazumbo Plus'. \""));
    // Another code leaves the texts of the last language applied.
    H().Sprache = QStringLiteral("IT");
    fenster->SetzeStartTipps();
    fenster->SetzeStartTexte();
    EXPECT_EQ(fenster->OKTaste->toolTip(), QStringLiteral(" Begin "));
}

TEST_F(Tisch, StartknopfBeginntSofortEinSpiel)
{
    H().Sprache = QStringLiteral("F");
    Starte(34);
    const Haupt& h = H();
    EXPECT_FALSE(fenster->AnfangsFenster->isVisibleTo(fenster.get()));
    EXPECT_EQ(h.SpielLaeuft, -1);
    EXPECT_EQ(h.Kartenzahl, 15);
    EXPECT_EQ(fenster->size(), QSize(tw(12795), tw(7200)));
    const std::vector<int> sichtbar = SichtbareKarten();
    ASSERT_EQ(sichtbar.size(), 15u);
    EXPECT_EQ(sichtbar.front(), 0);
    EXPECT_EQ(sichtbar.back(), 14);
    EXPECT_EQ(fenster->Karte[14]->geometry(), twRect(120 + 1560 * 4, 1200 + 1920 * 2, 1575, 1935));
    EXPECT_EQ(fenster->Nachricht->text(), QStringLiteral("Nouveau jeu."));
    EXPECT_EQ(fenster->KartenHinweis->text(), QStringLiteral(" C:  15  J:  1  B:  2"));
    EXPECT_EQ(fenster->Verlassen->toolTip(), QStringLiteral(" FIN "));
    // The bar makes room for the name plate with the first player of the shuffled order.
    EXPECT_FALSE(fenster->Verlassen->isVisibleTo(fenster.get()));
    EXPECT_TRUE(fenster->NamenAnzeigeFeld->isVisibleTo(fenster.get()));
    EXPECT_EQ(h.SpielerZahl, 3);
    EXPECT_EQ(h.AktSpieler, 1);
    EXPECT_EQ(fenster->NamenAnzeigeFeld->text(), h.SpielerName[1]);
    EXPECT_EQ(Sichtbar(fenster->Karte[0]), QStringLiteral("Hand(1)"));
    EXPECT_EQ(Sichtbar(fenster.get()), QStringLiteral("Hand(5)"));
    EXPECT_EQ(Sichtbar(fenster->Nachricht), QStringLiteral("Hand(5)"));
    EXPECT_EQ(fenster->Directory_Text->text(), h.GruppenOrdner[1]);
}

struct GanzesSpiel {
    int code, karten, breite, hoehe;
};

TEST_F(Tisch, GanzeSpieleBisZurPunkteliste)
{
    // The start configuration, the 105-card one with the most Jokers and Bonus cards, the 10-card one.
    for (const GanzesSpiel& g : {GanzesSpiel{34, 15, 12795, 7200}, GanzesSpiel{64, 105, 23760, 14910},
                                 GanzesSpiel{0, 10, 12795, 5310}}) {
        SCOPED_TRACE(testing::Message() << "configuration " << g.code);
        SetUp();
        Starte(g.code);
        ASSERT_EQ(H().SpielLaeuft, -1);
        EXPECT_EQ(static_cast<int>(SichtbareKarten().size()), g.karten);
        EXPECT_EQ(fenster->size(), QSize(tw(g.breite), tw(g.hoehe)));

        [[maybe_unused]] bool listeGesehen = false;
        [[maybe_unused]] std::vector<int> punkteInListe;
        const auto antworte = [&] {
            BeantworteModal([&](QWidget* w) {
                auto* liste = qobject_cast<B4_Punkeliste*>(w);
                ASSERT_NE(liste, nullptr);
                listeGesehen = true;
                EXPECT_EQ(H().SpielLaeuft, 0);
                if (g.code == 34) {
                    const QImage foto = Bildschirmfoto(w, QStringLiteral("punkteliste"));
                    PruefeSichtbar(foto, w, liste->Kopf);
                }
                for (int i = 1; i <= H().SpielerZahl; ++i) {
                    EXPECT_EQ(liste->NamenText[i - 1]->text(), H().SpielerName[i]);
                    EXPECT_EQ(liste->PunkteText[i - 1]->text(), QString::number(H().Punkte[i]));
                    punkteInListe.push_back(H().Punkte[i]);
                }
                liste->Verlassen_Click();
            });
        };
        const Verlauf verlauf = SpieleZuEnde(antworte);
        EXPECT_TRUE(listeGesehen);
        EXPECT_EQ(static_cast<int>(punkteInListe.size()), H().SpielerZahl);
        EXPECT_EQ(H().SpielLaeuft, 0);
        EXPECT_EQ(fenster->Nachricht->text(), QStringLiteral("Ende des Spiels."));
        EXPECT_TRUE(fenster->Verlassen->isVisibleTo(fenster.get()));
        EXPECT_EQ(static_cast<int>(SichtbareKarten().size()), g.karten) << "all faces shown at the end";
        EXPECT_EQ(Sichtbar(fenster->Karte[0]), QStringLiteral("Hand_ENDE"));
        EXPECT_EQ(Sichtbar(fenster.get()), QStringLiteral("Hand_ENDE"));
        EXPECT_EQ(fenster->KartenHinweis->text(), QStringLiteral(" K:  0  J:  0  B:  0"));
        EXPECT_EQ(fenster->Zug.Warten, 0);
        if (H().Jokerzahl > 0) {
            EXPECT_GT(verlauf.zustaende.count(1) + verlauf.zustaende.count(3), 0u);
        }
        if (g.code == 64) {
            for (int z = 1; z <= 6; ++z) {
                EXPECT_GT(verlauf.zustaende.count(z), 0u) << "pending state " << z;
            }
        }

        // After the end every card click is ignored.
        const QString tag = fenster->KartenTag(0);
        KlickeKarte(0);
        EXPECT_EQ(fenster->Zug.KlickZahl, 0);
        EXPECT_EQ(fenster->KartenTag(0), tag);
    }
}

TEST_F(Tisch, NeuesSpielAusDerPunkteliste)
{
    Starte(0);
    SpieleZuEnde([&] {
        BeantworteModal([](QWidget* w) {
            auto* liste = qobject_cast<B4_Punkeliste*>(w);
            ASSERT_NE(liste, nullptr);
            liste->SpielBeginn_Click();
        });
    });
    EXPECT_EQ(H().SpielLaeuft, -1) << "the score list's new-game button starts the next game";
    EXPECT_EQ(H().NeuesSpielNachListe, 0);
    EXPECT_EQ(H().RestKarten, 10);
    EXPECT_EQ(fenster->Zug.Warten, 0);
    EXPECT_EQ(fenster->Nachricht->text(), QStringLiteral("Neues Spiel."));

    // A request left standing from a score list opened during the game (its abandon refused)
    // starts the next game however the list at the end is closed.
    H().NeuesSpielNachListe = 1;
    SpieleZuEnde();
    EXPECT_EQ(H().SpielLaeuft, -1);
    EXPECT_EQ(H().NeuesSpielNachListe, 0);
    EXPECT_EQ(H().RestKarten, 10);
}

TEST_F(Tisch, ZeigerImLaufeEinesZuges)
{
    Starte(34);
    int bild = -1, joker = -1, bonus = -1;
    for (int i : SichtbareKarten()) {
        const int wert = fenster->KartenTag(i).toInt();
        if (wert == KartenArt::Joker)
            joker = i;
        else if (wert == KartenArt::Bonus)
            bonus = i;
        else if (bild < 0)
            bild = i;
    }
    ASSERT_GE(bild, 0);
    ASSERT_GE(joker, 0);
    ASSERT_GE(bonus, 0);
    // A card that stays face down throughout, to compare the turned card with.
    int verdeckt = -1;
    for (int i : SichtbareKarten())
        if (i != bild && i != joker && i != bonus)
            verdeckt = i;
    ASSERT_GE(verdeckt, 0);
    auto bildDatei = [&](int karte) { return fenster->Karte[karte]->property("BildDatei").toString(); };
    auto zeiger = [&](QWidget* w) { return Sichtbar(w); };

    KlickeKarte(bild);
    EXPECT_NE(bildDatei(bild), bildDatei(verdeckt)) << "the first card shows its face";
    EXPECT_EQ(zeiger(fenster->Karte[0]), QStringLiteral("Hand(2)"));
    EXPECT_EQ(zeiger(fenster.get()), QStringLiteral("Hand(5)"));
    KlickeKarte(joker);
    EXPECT_EQ(zeiger(fenster->Karte[0]), QStringLiteral("Joker_Ikon"));
    EXPECT_EQ(zeiger(fenster.get()), QStringLiteral("Hand_normal"));
    EXPECT_EQ(zeiger(fenster->Nachricht), QStringLiteral("Hand_normal")) << "after a second card";
    Weiterklick(1);
    EXPECT_EQ(zeiger(fenster->Karte[0]), QStringLiteral("Hand(1)"));
    EXPECT_EQ(zeiger(fenster->KartenHinweis), QStringLiteral("Hand(5)"));
    EXPECT_EQ(bildDatei(bild), bildDatei(verdeckt)) << "the first card lies face down again";

    KlickeKarte(bonus);
    EXPECT_EQ(zeiger(fenster->Karte[0]), QStringLiteral("Bonus_Ikon"));
    EXPECT_EQ(zeiger(fenster.get()), QStringLiteral("Hand_normal"));
    EXPECT_EQ(zeiger(fenster->Nachricht), QStringLiteral("Hand(5)")) << "after a first card the labels keep theirs";
    Weiterklick(0);
    EXPECT_FALSE(fenster->Karte[bonus]->isVisibleTo(fenster.get()));
    EXPECT_EQ(fenster->KartenTag(bonus), QStringLiteral("genommen"));

    // A click on the name line never continues.
    int andere = -1;
    for (int i : SichtbareKarten())
        if (i != verdeckt && fenster->KartenTag(i).toInt() != fenster->KartenTag(bild).toInt()
            && fenster->KartenTag(i).toInt() < 10000)
            andere = i;
    ASSERT_GE(andere, 0);
    KlickeKarte(bild);
    KlickeKarte(andere);
    EXPECT_EQ(zeiger(fenster->Karte[0]), QStringLiteral("Hand(6)"));
    // The two turned cards show their faces, the others their backs.
    const QImage foto = Bildschirmfoto(fenster.get(), QStringLiteral("spiel"));
    const auto kartenbild = [&](int karte) { return foto.copy(fenster->Karte[karte]->geometry()); };
    for (int karte : {bild, andere}) {
        PruefeSichtbar(foto, fenster.get(), fenster->Karte[karte]);
        EXPECT_TRUE(kartenbild(karte) != kartenbild(verdeckt)) << "card " << karte << " shows its face";
    }
    EXPECT_TRUE(kartenbild(bild) != kartenbild(andere)) << "two different faces";
    PruefeSichtbar(foto, fenster.get(), fenster->Karte[verdeckt]);
    QTest::mouseClick(fenster->NamenAnzeigeFeld, Qt::LeftButton);
    EXPECT_EQ(fenster->Zug.Warten, -1);
}

TEST_F(Tisch, EndeZeigerNachSpracheUndNurFuerDieKartenDerKonfiguration)
{
    Starte(34);  // the pointer of cards 0..14
    EXPECT_EQ(Sichtbar(fenster->Karte[10]), QStringLiteral("Hand(1)"));
    H().Sprache = QStringLiteral("S");
    fenster->Zug.Warten = 0;
    H().SpielLaeuft = 0;
    Starte(0);   // cards 10..14 keep theirs
    fenster->Maus_Ende_Sprache();
    EXPECT_EQ(Sichtbar(fenster->Karte[9]), QStringLiteral("Hand_FIN"));
    EXPECT_EQ(Sichtbar(fenster.get()), QStringLiteral("Hand_FIN"));
    EXPECT_EQ(ZeigerBild(fenster->Karte[10]->cursor()), QStringLiteral("Hand(1)"));
    H().Sprache = QStringLiteral("IT");
    fenster->Maus_Spielbereit(1);
    fenster->Maus_Ende_Sprache();
    fenster->Maus_Endeclick();
    EXPECT_EQ(Sichtbar(fenster.get()), QStringLiteral("Hand(5)"));
    EXPECT_EQ(Sichtbar(fenster->Karte[9]), QStringLiteral("Hand(1)"));
}

// Every card of the largest deal shows the pointer of the moment when the mouse comes over it,
// and the card the mouse rests on shows a new one at once; a click changes the pointer of no other
// card.
TEST_F(Tisch, JedeKarteZeigtDenZeigerDesAugenblicks)
{
    Starte(64);  // 105 cards, 10 Jokers, 11 Bonus cards
    ASSERT_EQ(H().Kartenzahl, 105);
    std::vector<int> bilder, joker, bonus;
    for (int i : SichtbareKarten()) {
        const int wert = fenster->KartenTag(i).toInt();
        (wert == KartenArt::Joker ? joker : wert == KartenArt::Bonus ? bonus : bilder).push_back(i);
    }
    int a = bilder[0], b = -1;
    for (int i : bilder)
        if (fenster->KartenTag(i) != fenster->KartenTag(a))
            b = i;
    ASSERT_GE(b, 0);

    // Pointer changes of the cards while something happens.
    struct Zaehler : QObject {
        int wechsel = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            wechsel += e->type() == QEvent::CursorChange;
            return false;
        }
    } zaehler;
    for (BildLabel* karte : fenster->Karte)
        karte->installEventFilter(&zaehler);
    auto wechselBei = [&](const std::function<void()>& tat) {
        zaehler.wechsel = 0;
        tat();
        return zaehler.wechsel;
    };
    auto alleZeigen = [&](const QString& name) {
        for (int i : SichtbareKarten())
            EXPECT_EQ(Sichtbar(fenster->Karte[i]), name) << "card " << i;
    };

    alleZeigen(QStringLiteral("Hand(1)"));
    // The mouse comes over the control, then clicks.
    struct Schritt {
        const char* was;
        QWidget* ziel;
        const char* zeiger;  // what the cards show then
    };
    const std::vector<Schritt> schritte{
        {"first card", fenster->Karte[a], "Hand(2)"},
        {"second card, different", fenster->Karte[b], "Hand(6)"},
        {"continue-click", fenster->Nachricht, "Hand(1)"},
        {"a Joker as first card", fenster->Karte[joker[0]], "Joker_Ikon"},
        {"continue-click", fenster->KartenHinweis, "Hand(1)"},
        {"a Bonus card as first card", fenster->Karte[bonus[0]], "Bonus_Ikon"},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.was);
        const bool aufKarte = std::find(fenster->Karte.begin(), fenster->Karte.end(), s.ziel) != fenster->Karte.end();
        QTest::mouseMove(s.ziel, s.ziel->rect().center());
        ASSERT_TRUE(s.ziel->underMouse());
        EXPECT_EQ(wechselBei([&] { QTest::mouseClick(s.ziel, Qt::LeftButton); }), aufKarte ? 1 : 0)
            << "only the card under the mouse changes its pointer";
        if (aufKarte) {
            EXPECT_EQ(ZeigerBild(s.ziel->cursor()), QLatin1String(s.zeiger)) << "at once, without a move";
        }
        alleZeigen(QLatin1String(s.zeiger));
    }
}

// The start frame shows its two pictures; once it is left it holds them no longer, and should it
// show again it shows them again.
TEST_F(Tisch, DasAnfangsfensterGibtSeineBilderFreiWennEsGeht)
{
    EXPECT_EQ(fenster->Titelbild->bild().size(), QSize(457, 345));
    EXPECT_FALSE(fenster->MaraBild->bild().isNull());
    Starte(34);
    ASSERT_FALSE(fenster->AnfangsFenster->isVisibleTo(fenster.get()));
    EXPECT_TRUE(fenster->Titelbild->bild().isNull());
    EXPECT_TRUE(fenster->MaraBild->bild().isNull());
    fenster->AnfangsFenster->show();
    EXPECT_EQ(fenster->Titelbild->bild().size(), QSize(457, 345));
    EXPECT_FALSE(fenster->MaraBild->bild().isNull());
}

TEST_F(Tisch, FehlendeBilderBeendenNichts)
{
    H().RueckenNummer = 9999;  // no such back
    Starte(34);
    BildLabel* karte = fenster->Karte[0];
    EXPECT_FALSE(karte->bild().isNull()) << "a drawn back";
    EXPECT_TRUE(karte->property("BildDatei").toString().isEmpty());
    const qint64 ruecken = karte->bild().cacheKey();
    // A face that cannot be loaded leaves the back.
    H().GruppenOrdner[1] = QStringLiteral("KZKarten\\GibtEsNicht\\");
    KlickeKarte(0);
    EXPECT_EQ(karte->bild().cacheKey(), ruecken);
    EXPECT_EQ(fenster->Zug.KlickZahl == 1 || fenster->Zug.Warten == -1, true) << "the game goes on";
}

TEST_F(Tisch, ZuWenigeBilderWerdenEinmalGemeldetUndDasSpielBleibtSpielbar)
{
    H().GruppenBilderzahl[1] = 3;
    Starte(34);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Diese Bildergruppe hat weniger Bilder")));
    SpieleZuEnde();
    EXPECT_EQ(H().SpielLaeuft, 0);
    fenster->SpielBeginn_Click();
    EXPECT_EQ(meldungen.size(), 1) << "told once";
}

// A group table may promise more pictures than the group's folder holds. Only pictures that exist
// are dealt, so every card shows a face; when fewer exist than the deck has pairs, the deal repeats
// pictures and the player is told once why.
struct Bildermangel {
    const char* name;
    int tabelleBilder, tabelleJoker;
    int imOrdner;  // the folder keeps K0001 .. this one (and its three Jokers)
    int kartenCode;
    bool gemeldet;
};

void PrintTo(const Bildermangel& f, std::ostream* aus)
{
    *aus << f.name;
}

class MehrBilderInDerTabelleAlsImOrdner : public Tisch, public ::testing::WithParamInterface<Bildermangel> {};

TEST_P(MehrBilderInDerTabelleAlsImOrdner, JedeKarteZeigtEinBildUndDerMangelWirdEinmalGemeldet)
{
    const Bildermangel& f = GetParam();
    Haupt& h = H();
    ASSERT_EQ(h.GruppenOrdner[1], QStringLiteral("KZKarten\\Tiere\\"));
    const QString ordner = baum.datei(QStringLiteral("KZKarten/Tiere/"));
    for (int n = f.imOrdner + 1; QFile::exists(ordner + QStringLiteral("K%1.jpg").arg(n, 4, 10, QChar(u'0'))); ++n)
        ASSERT_TRUE(QFile::remove(ordner + QStringLiteral("K%1.jpg").arg(n, 4, 10, QChar(u'0'))));
    h.GruppenBilderzahl[1] = f.tabelleBilder;
    h.GruppenJokerzahl[1] = f.tabelleJoker;

    Starte(f.kartenCode);
    ASSERT_EQ(meldungen.size(), f.gemeldet ? 1 : 0) << meldungen.join(u'|').toStdString();
    if (f.gemeldet) {
        EXPECT_TRUE(meldungen[0].startsWith(
            QStringLiteral("Der Ordner dieser Bildergruppe enthält weniger lesbare Bilder, als für sie angegeben sind.\n")))
            << meldungen[0].toStdString();
    }
    SpieleZuEnde();
    ASSERT_EQ(h.SpielLaeuft, 0);
    // The end shows every card of the deal face up: each one a picture of the group's folder.
    for (int i = 0; i < h.Kartenzahl; ++i) {
        const QString bild = Pfade::normal(fenster->Karte[i]->property("BildDatei").toString());
        EXPECT_TRUE(bild.startsWith(ordner) && QFile::exists(bild)) << i << ": " << bild.toStdString();
    }
    fenster->SpielBeginn_Click();
    EXPECT_EQ(meldungen.size(), f.gemeldet ? 1 : 0) << "told once, not at every deal";
}

INSTANTIATE_TEST_SUITE_P(
    Tisch, MehrBilderInDerTabelleAlsImOrdner,
    ::testing::Values(Bildermangel{"GenugBilderImOrdner", 9999, 99, 62, 34, false},
                      Bildermangel{"ZuWenigeFuerDasSpiel", 105, 9, 20, 69, true}),
    [](const ::testing::TestParamInfo<Bildermangel>& info) { return std::string(info.param.name); });

// Picture files of the group that are there but cannot be shown, and Bonus or Joker pictures that
// are missing: only faces that can be shown are dealt, a standard group's pictures stand in where
// the group has none of a kind, the player is told once, and every card of a game played to its
// end shows its face.
using Tischhilfe::Schaden;

struct Gesichtslos {
    const char* name;
    std::vector<std::pair<QString, Schaden>> schaeden;  // files of the group's folder
    QStringList saetze;  // what the one message at the deal says; empty: no message
    bool bilderErsetzt, bonusErsetzt, jokerErsetzt;
};

void PrintTo(const Gesichtslos& f, std::ostream* aus)
{
    *aus << f.name;
}

// The card pictures from..bis of the group, damaged in turn in each of the ways given (by default
// each way that leaves a file there but no picture at all).
std::vector<std::pair<QString, Schaden>> UnlesbareBilder(
    int von, int bis, const std::vector<Schaden>& arten = {Schaden::Leer, Schaden::Unsinn, Schaden::Abgeschnitten})
{
    std::vector<std::pair<QString, Schaden>> schaeden;
    for (int n = von; n <= bis; ++n)
        schaeden.emplace_back(QStringLiteral("K%1.jpg").arg(n, 4, 10, QChar(u'0')), arten[n % arten.size()]);
    return schaeden;
}

std::vector<std::pair<QString, Schaden>> AbgebrocheneBilder(int von, int bis)
{
    return UnlesbareBilder(von, bis, {Schaden::Abgebrochen});
}

// Every picture file of the group, the Bonus and Joker pictures too, made 64 GiB.
std::vector<std::pair<QString, Schaden>> Riesige()
{
    std::vector<std::pair<QString, Schaden>> schaeden = UnlesbareBilder(0, 52, {Schaden::Riesig});
    for (const char* joker : {"J01.jpg", "J02.jpg", "J03.jpg"})
        schaeden.emplace_back(QLatin1String(joker), Schaden::Riesig);
    return schaeden;
}

std::vector<std::pair<QString, Schaden>> MitKnappUnterDerGrenze(std::vector<std::pair<QString, Schaden>> schaeden,
                                                                int nummer)
{
    schaeden.emplace_back(QStringLiteral("K%1.jpg").arg(nummer, 4, 10, QChar(u'0')), Schaden::KnappUnterDerGrenze);
    return schaeden;
}

// The share of a picture's pixels in the mid grey that a decoder leaves where a picture's data
// ends early. The group's faces have next to none.
double GrauAnteil(const QImage& bild)
{
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    qint64 grau = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = rgb.pixel(x, y);
            grau += std::abs(qRed(p) - 128) <= 2 && std::abs(qGreen(p) - 128) <= 2 && std::abs(qBlue(p) - 128) <= 2;
        }
    return rgb.isNull() ? 1.0 : static_cast<double>(grau) / (static_cast<double>(rgb.width()) * rgb.height());
}

const QString ZuWenigLesbare = QStringLiteral("Der Ordner dieser Bildergruppe enthält weniger lesbare Bilder");
const QString KeinBild = QStringLiteral("Diese Bildergruppe hat kein Bild, das sich zeigen lässt.");
const QString OhneBonus = QStringLiteral("Das Bonusbild dieser Bildergruppe fehlt oder lässt sich nicht zeigen.");
const QString OhneJoker = QStringLiteral("Die Jokerbilder dieser Bildergruppe fehlen oder lassen sich nicht zeigen.");

const Gesichtslos GesichtsloseFaelle[] = {
    // The group's 52 pictures but six unreadable: exactly the six that are left are dealt.
    {"UnlesbareBilderWerdenNichtGegeben", UnlesbareBilder(1, 46), {}, false, false, false},
    {"ZuWenigeLesbareBilder", UnlesbareBilder(1, 49), {ZuWenigLesbare}, false, false, false},
    {"KeinLesbaresBild", UnlesbareBilder(1, 52), {KeinBild}, true, false, false},
    {"BonusbildFehlt", {{"K0000.jpg", Schaden::Fehlt}}, {OhneBonus}, false, true, false},
    {"BonusbildIstEinePipe", {{"K0000.jpg", Schaden::Fifo}}, {OhneBonus}, false, true, false},
    {"BonusbildIstEinOrdner", {{"K0000.jpg", Schaden::Ordner}}, {OhneBonus}, false, true, false},
    {"BonusbildIstKeinBild", {{"K0000.jpg", Schaden::Unsinn}}, {OhneBonus}, false, true, false},
    {"JokerbilderFehlen", {{"J01.jpg", Schaden::Fehlt}, {"J02.jpg", Schaden::Fehlt}, {"J03.jpg", Schaden::Fehlt}},
     {OhneJoker}, false, false, true},
    {"JokerbilderUnlesbar",
     {{"J01.jpg", Schaden::Abgeschnitten}, {"J02.jpg", Schaden::Leer}, {"J03.jpg", Schaden::Ordner}},
     {OhneJoker}, false, false, true},
    {"NurEinJokerbildLesbar", {{"J01.jpg", Schaden::Unsinn}, {"J03.jpg", Schaden::Fehlt}}, {}, false, false, false},
    {"BonusUndJokerFehlen",
     {{"K0000.jpg", Schaden::Fehlt},
      {"J01.jpg", Schaden::Fehlt},
      {"J02.jpg", Schaden::Fehlt},
      {"J03.jpg", Schaden::Fehlt}},
     {OhneBonus, OhneJoker}, false, true, true},
    // Copies broken off at 30 % of their bytes: their pictures end early.
    {"AbgebrocheneBilderWerdenNichtGegeben", AbgebrocheneBilder(1, 46), {}, false, false, false},
    {"AlleBilderAbgebrochen", AbgebrocheneBilder(1, 52), {KeinBild}, true, false, false},
    {"BonusbildAbgebrochen", {{"K0000.jpg", Schaden::Abgebrochen}}, {OhneBonus}, false, true, false},
    {"JokerbilderAbgebrochen",
     {{"J01.jpg", Schaden::Abgebrochen}, {"J02.jpg", Schaden::Abgebrochen}, {"J03.jpg", Schaden::Abgebrochen}},
     {OhneJoker}, false, false, true},
    // Every picture of the group far larger than any picture is (a downloaded group's may be
    // anything): none is read, the stand-ins are dealt.
    {"AlleBilderRiesig", Riesige(), {KeinBild, OhneBonus, OhneJoker}, true, true, true},
    // One of the six pictures left just under the largest picture the game reads: it is dealt.
    {"EinBildKnappUnterDerGrenze", MitKnappUnterDerGrenze(UnlesbareBilder(1, 46, {Schaden::Riesig}), 47), {}, false,
     false, false},
};

class GesichtsloseKarten : public Tisch, public ::testing::WithParamInterface<Gesichtslos> {};

TEST_P(GesichtsloseKarten, JedeKarteZeigtEinBildUndDerSpielerErfaehrtEinmalWarum)
{
    const Gesichtslos& f = GetParam();
    Haupt& h = H();
    ASSERT_EQ(h.GruppenOrdner[1], QStringLiteral("KZKarten\\Tiere\\"));
    ASSERT_EQ(h.GruppenBilderzahl[1], 52);
    ASSERT_EQ(h.GruppenJokerzahl[1], 3);
    for (const auto& [datei, schaden] : f.schaeden)
        Tischhilfe::Beschaedige(baum, QStringLiteral("KZKarten/Tiere/") + datei, schaden);

    Starte(34);  // 6 pairs, 1 Joker, 2 Bonus cards
    ASSERT_EQ(meldungen.size(), f.saetze.isEmpty() ? 0 : 1) << meldungen.join(u'|').toStdString();
    for (const QString& satz : f.saetze)
        EXPECT_TRUE(meldungen[0].contains(satz)) << meldungen[0].toStdString();
    EXPECT_EQ(!h.BilderErsatz.isEmpty(), f.bilderErsetzt) << h.BilderErsatz.toStdString();
    EXPECT_EQ(!h.BonusErsatz.isEmpty(), f.bonusErsetzt) << h.BonusErsatz.toStdString();
    EXPECT_EQ(!h.JokerErsatz.isEmpty(), f.jokerErsetzt) << h.JokerErsatz.toStdString();

    SpieleZuEnde();
    ASSERT_EQ(h.SpielLaeuft, 0);
    // The end turns every card of the deal face up as a click turns one: each shows its own face,
    // a picture, not its back. A stand-in comes from another folder than the group's.
    const QString ordner = baum.datei(QStringLiteral("KZKarten/Tiere/"));
    for (int i = 0; i < h.Kartenzahl; ++i) {
        const int wert = h.Kartenstapel[i + 1];
        const QString gesicht = Spiel::KartenBildDatei(wert);
        EXPECT_EQ(fenster->Karte[i]->property("BildDatei").toString(), gesicht) << i;
        EXPECT_FALSE(fenster->Karte[i]->bild().isNull()) << i;
        EXPECT_LT(GrauAnteil(fenster->Karte[i]->bild().toImage()), 0.25) << i << ": " << gesicht.toStdString();
        const bool ersetzt = wert == KartenArt::Joker ? f.jokerErsetzt
                             : wert == KartenArt::Bonus ? f.bonusErsetzt
                                                         : f.bilderErsetzt;
        EXPECT_EQ(Pfade::normal(gesicht).startsWith(ordner), !ersetzt) << i << ": " << gesicht.toStdString();
    }
    fenster->SpielBeginn_Click();
    EXPECT_EQ(meldungen.size(), f.saetze.isEmpty() ? 0 : 1) << "told once, not at every deal";
}

INSTANTIATE_TEST_SUITE_P(
    Tisch, GesichtsloseKarten, ::testing::ValuesIn(GesichtsloseFaelle),
    [](const ::testing::TestParamInfo<Gesichtslos>& info) { return std::string(info.param.name); });

// A family with many photos must learn which files to mend: those the deal left out are named under
// the sentence, the first five, each with its reason, and the others counted.
TEST_F(Tisch, DieAusgelassenenBilderWerdenMitIhremGrundGenannt)
{
    Haupt& h = H();
    ASSERT_EQ(h.GruppenOrdner[1], QStringLiteral("KZKarten\\Tiere\\"));
    h.GruppenBilderzahl[1] = 9;  // seven of them damaged below: K0008 and K0009 are too few for six pairs
    const std::pair<int, Schaden> schaeden[] = {{1, Schaden::Riesig}, {2, Schaden::Abgebrochen}, {3, Schaden::SechzehnBit},
                                               {4, Schaden::Fehlt},  {5, Schaden::Fehlt},       {6, Schaden::Fehlt},
                                               {7, Schaden::Fehlt}};
    const Tischhilfe::ZuGrossFuerDenLeser grenze;
    for (const auto& [nummer, schaden] : schaeden)
        Tischhilfe::Beschaedige(baum, QStringLiteral("KZKarten/Tiere/K%1.jpg").arg(nummer, 4, 10, QChar(u'0')), schaden);

    Starte(34);  // 6 pairs
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join(u'|').toStdString();
    EXPECT_EQ(meldungen[0].toStdString(),
              "Der Ordner dieser Bildergruppe enthält weniger lesbare Bilder, als für sie angegeben sind.\n"
              "K0001.jpg: die Datei ist zu groß (64 GB, höchstens 32 MB)\n"
              "K0002.jpg: die Datei ist unvollständig (eine abgebrochene Kopie)\n"
              "K0003.jpg: das Bild ist zu groß, um es zu zeigen\n"
              "K0004.jpg: die Datei fehlt im Ordner\n"
              "K0005.jpg: die Datei fehlt im Ordner\n"
              "und 2 weitere\n"
              "Diese Bildergruppe hat weniger Bilder, als das Spiel Paare braucht. Einige Bilder kommen deshalb "
              "mehrfach vor.");
}

TEST_F(Tisch, VerlassenSchreibtDieStarteinstellungen)
{
    H().Sprache = QStringLiteral("E");
    H().RueckenNummer = 3;
    H().StarteMitFragen = 1;
    QDir().mkpath(baum.datei(QStringLiteral("KZData")));
    QFile::remove(baum.datei(QStringLiteral("KZData/KZ_Start.ini")));
    fenster->Verlassen_Click();
    EXPECT_EQ(fenster->Nachricht->text(), QStringLiteral("End"));
    EXPECT_FALSE(fenster->isVisible()) << "the last window closes, which ends the program";
    ASSERT_TRUE(QFile::exists(baum.datei(QStringLiteral("KZData/KZ_Start.ini"))));
    H().Sprache.clear();
    H().RueckenNummer = 0;
    H().StarteMitFragen = 0;
    LeseStartIni();
    EXPECT_EQ(H().Sprache, QStringLiteral("E"));
    EXPECT_EQ(H().RueckenNummer, 3);
    EXPECT_EQ(H().StarteMitFragen, 1);
}

TEST_F(Tisch, StartfensterExitSpeichertNichts)
{
    QFile::remove(baum.datei(QStringLiteral("KZData/KZ_Start.ini")));
    QTest::mouseClick(fenster->Starte_nicht, Qt::LeftButton);
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_FALSE(QFile::exists(baum.datei(QStringLiteral("KZData/KZ_Start.ini"))));
}

// Answers the next yes/no question with the button given.
void Antworte(bool ja)
{
    BeantworteModal([ja](QWidget* w) {
        auto* frage = qobject_cast<JaNeinFrage*>(w);
        ASSERT_NE(frage, nullptr) << "a yes/no question";
        QTest::mouseClick(ja ? static_cast<QWidget*>(frage->ja1) : static_cast<QWidget*>(frage->nein1), Qt::LeftButton);
    });
}

TEST_F(Tisch, NeuesSpielWaehrendEinesSpielsFragtZuerst)
{
    Starte(34);
    int bonus = -1;
    for (int i : SichtbareKarten())
        if (fenster->KartenTag(i).toInt() == KartenArt::Bonus)
            bonus = i;
    ASSERT_GE(bonus, 0);
    KlickeKarte(bonus);
    ASSERT_EQ(fenster->Zug.Zustand, 2);
    QStringList tags;
    for (int i = 0; i < 15; ++i)
        tags << fenster->KartenTag(i);

    Antworte(false);
    fenster->SpielBeginn_Click();
    EXPECT_EQ(H().SpielLaeuft, -1);
    EXPECT_EQ(fenster->Zug.Warten, -1) << "the table still waits where it waited";
    EXPECT_EQ(fenster->Zug.Zustand, 2);
    EXPECT_EQ(H().RestKarten, 15);
    QStringList danach;
    for (int i = 0; i < 15; ++i)
        danach << fenster->KartenTag(i);
    EXPECT_EQ(danach, tags);

    Antworte(true);
    fenster->SpielBeginn_Click();
    EXPECT_EQ(H().SpielLaeuft, -1);
    EXPECT_EQ(fenster->Zug.Warten, 0) << "the pending continue-click is dropped";
    EXPECT_EQ(fenster->Zug.KlickZahl, 0);
    EXPECT_EQ(fenster->Nachricht->text(), QStringLiteral("Neues Spiel."));
    for (int i = 1; i <= H().SpielerZahl; ++i)
        EXPECT_EQ(H().Punkte[i], 0);
    // The next continue-click has nothing to do; the next card click is a first card.
    Weiterklick(0);
    EXPECT_EQ(H().RestKarten, 15);
}

TEST_F(Tisch, VerlassenWaehrendEinesSpielsFragtZuerst)
{
    QDir().mkpath(baum.datei(QStringLiteral("KZData")));
    Starte(34);
    QFile::remove(baum.datei(QStringLiteral("KZData/KZ_Start.ini")));
    Antworte(false);
    fenster->Verlassen_Click();
    EXPECT_EQ(fenster->Nachricht->text(), QStringLiteral("Beenden"));
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(H().SpielLaeuft, -1);
    EXPECT_FALSE(QFile::exists(baum.datei(QStringLiteral("KZData/KZ_Start.ini")))) << "nothing saved";

    Antworte(true);
    fenster->Verlassen_Click();
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_TRUE(QFile::exists(baum.datei(QStringLiteral("KZData/KZ_Start.ini"))));
}

TEST_F(Tisch, FragepfadZeigtDieFensterNacheinanderUndStartetKeinSpiel)
{
    struct Fall {
        int markiert;
        std::vector<int> seiten;  // the information pages shown on the way
    };
    // Fewer than two marked names: the page when the names window closes and again when the
    // players are collected at the end (for none marked its own page, for one another).
    for (const Fall& fall : {Fall{2, {}}, Fall{1, {8, 8}}, Fall{0, {7, 7}}}) {
        SCOPED_TRACE(testing::Message() << fall.markiert << " marked");
        SetUp();
        // The names window reads the list from its file.
        const QStringList namen{QStringLiteral("Anna"), QStringLiteral("Ben")};
        Spieler(namen.mid(0, fall.markiert));
        H().NamenDatei = QStringLiteral("skz_names1.dat");
        ASSERT_EQ(SpeichereNamenListe(), Gespeichert::Ja);

        QStringList reihenfolge;
        std::vector<int> seiten;
        Dienste().zeigeInfoSeite = [&](int nummer) { seiten.push_back(nummer); };
        auto deckwahl = [&reihenfolge](QWidget* w) {
            auto* wahl = qobject_cast<A3_Kartenzahl*>(w);
            ASSERT_NE(wahl, nullptr) << "the deck-size chooser";
            reihenfolge << QStringLiteral("A3_Kartenzahl");
            wahl->Verlassen_Click();
        };
        auto gruppenwahl = [&reihenfolge, deckwahl](QWidget* w) {
            auto* wahl = qobject_cast<BilderWahl1*>(w);
            ASSERT_NE(wahl, nullptr) << "the standard-group chooser";
            reihenfolge << QStringLiteral("BilderWahl1");
            QTest::mouseClick(wahl->Bild[3], Qt::LeftButton);
            QTest::mouseClick(wahl->OKTaste, Qt::LeftButton);
            BeantworteModal(deckwahl);
        };
        BeantworteModal([&](QWidget* w) {
            auto* namen = qobject_cast<A2_Namen*>(w);
            ASSERT_NE(namen, nullptr) << "the names window first";
            reihenfolge << QStringLiteral("A2_Namen");
            namen->Verlassen_Click();
            // Registered once the names window is unloaded: the next window may take its address.
            BeantworteModal(gruppenwahl);
        });
        H().StarteMitFragen = 1;
        QTest::mouseClick(fenster->OKTaste, Qt::LeftButton);
        EXPECT_EQ(reihenfolge, (QStringList{QStringLiteral("A2_Namen"), QStringLiteral("BilderWahl1"),
                                            QStringLiteral("A3_Kartenzahl")}));
        EXPECT_EQ(seiten, fall.seiten);
        EXPECT_EQ(H().SpielerZahl, fall.markiert);
        EXPECT_EQ(H().SpielLaeuft, 0);
        EXPECT_EQ(H().KartenCode, 34);
        EXPECT_EQ(H().Gruppe, 3) << "the group chosen on the way";
        // Its format class waits for the bar's group button: the plain backs and the border stay.
        EXPECT_EQ(H().GruppenFormat[3], 2);
        EXPECT_EQ(H().BildFormat, 0);
        EXPECT_EQ(H().RueckenPfad, H().RueckenPfadN);
        EXPECT_TRUE(fenster->Karte[0]->einfacherRahmen());
        EXPECT_TRUE(SichtbareKarten().empty());
        EXPECT_EQ(fenster->size(), QSize(tw(12795), tw(9120)));
        EXPECT_TRUE(fenster->Verlassen->isVisibleTo(fenster.get())) << "the table waits for the new-game button";
        EXPECT_EQ(fenster->Directory_Text->text(), QStringLiteral("KZKarten\\Obst\\"));
        Dienste().zeigeInfoSeite = [](int) {};
    }
}

// The file a card shows, as it lies in the data tree (one folder per group).
QString Baumdatei(const Datenbaum& baum, const QString& gruppenordner, const QString& name)
{
    return QFileInfo(baum.datei(QString(gruppenordner).replace(u'\\', u'/') + name)).canonicalFilePath();
}

QString GezeigteDatei(const BildLabel* karte)
{
    return QFileInfo(Pfade::finde(karte->property("BildDatei").toString())).canonicalFilePath();
}

TEST_F(Tisch, EineGewendeteKarteZeigtDasBildIhresWerts)
{
    Starte(34);  // 6 pairs, 1 Joker, 2 Bonus cards
    const Haupt& h = H();
    const QString ordner = h.GruppenOrdner[h.Gruppe];
    ASSERT_EQ(ordner, QStringLiteral("KZKarten\\Tiere\\"));
    ASSERT_GE(h.JokerBild, 1);
    ASSERT_LE(h.JokerBild, h.GruppenJokerzahl[h.Gruppe]);
    int joker = -1, bonus = -1, bild = -1;
    for (int i : SichtbareKarten()) {
        const int wert = fenster->KartenTag(i).toInt();
        (wert == KartenArt::Joker ? joker : wert == KartenArt::Bonus ? bonus : bild) = i;
    }
    ASSERT_GE(joker, 0);
    ASSERT_GE(bonus, 0);
    ASSERT_GE(bild, 0);
    const int nummer = fenster->KartenTag(bild).toInt();
    struct Fall {
        const char* was;
        int karte;
        QString datei;
    };
    const Fall faelle[] = {
        {"the Joker picture of the deal", joker, QStringLiteral("J%1.jpg").arg(h.JokerBild, 2, 10, QLatin1Char('0'))},
        {"the Bonus picture", bonus, QStringLiteral("K0000.jpg")},
        {"its picture", bild, QStringLiteral("K%1.jpg").arg(nummer, 4, 10, QLatin1Char('0'))},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const QString datei = Baumdatei(baum, ordner, f.datei);
        ASSERT_FALSE(datei.isEmpty()) << f.datei.toStdString();
        KlickeKarte(f.karte);
        EXPECT_EQ(GezeigteDatei(fenster->Karte[f.karte]), datei);
        EXPECT_EQ(fenster->Karte[f.karte]->bild().toImage(), QImage(datei).convertToFormat(QImage::Format_RGB32));
        Weiterklick(0);  // after a Joker or Bonus card the table waits; after a first picture it does not
    }
}

// A family's photos as the group's pictures: the deal judges each at the card's size (the decoder
// gives none larger), and a turned card, and every face at the end of the game, holds its picture
// no larger than the card at the DPI in force, and shows what the whole photo scaled to the card
// shows.
TEST_F(Tisch, FotosWerdenInDerGroesseDerKarteGehaltenUndSehenAusWieDasGanzeFoto)
{
    const Haupt& h = H();
    const QString ordner = QString(h.GruppenOrdner[1]).replace(u'\\', u'/');
    for (int n = 0; n <= h.GruppenBilderzahl[1]; ++n)
        baum.schreibe(ordner + QStringLiteral("K%1.jpg").arg(n, 4, 10, QLatin1Char('0')),
                      AlsJpeg(Fotomuster(n % 2 ? QSize(600, 740) : QSize(800, 600), n + 1)));
    for (int j = 1; j <= h.GruppenJokerzahl[1]; ++j)
        baum.schreibe(ordner + QStringLiteral("J%1.jpg").arg(j, 2, 10, QLatin1Char('0')),
                      AlsJpeg(Fotomuster({600, 740}, 100 + j)));
    // The largest picture of the group's folder the decoder gave.
    QSize groesste;
    const QString fotos = QDir::cleanPath(baum.datei(ordner));
    Bildspeicher::SetzeDekodierbeobachter([&](const QString& pfad, QSize groesse) {
        if (QFileInfo(pfad).absolutePath() == fotos)
            groesste = groesste.expandedTo(groesse);
    });
    Starte(34);  // 6 pairs, 1 Joker, 2 Bonus cards
    Bildspeicher::SetzeDekodierbeobachter({});
    ASSERT_TRUE(groesste.isValid()) << "the deal decoded no photo";
    const QSize karte = Geraetepixel(fenster->Karte[0], fenster->Karte[0]->size());
    EXPECT_LE(groesste.width(), karte.width());
    EXPECT_LE(groesste.height(), karte.height());
    const auto pruefe = [&](int karte) {
        BildLabel* b = fenster->Karte[karte];
        SCOPED_TRACE(b->bildDatei().toStdString());
        ASSERT_FALSE(b->bild().isNull());
        EXPECT_EQ(b->bild().size(), Geraetepixel(b, b->size()));
        EXPECT_LT(AbweichungVomGanzenBild(b), 5.0);
    };
    const std::vector<int> karten = SichtbareKarten();
    ASSERT_EQ(karten.size(), 15u);
    KlickeKarte(karten[0]);
    ASSERT_TRUE(fenster->Karte[karten[0]]->bildDatei().endsWith(QStringLiteral(".jpg")));
    pruefe(karten[0]);

    fenster->Zeige_alle_am_Ende();
    for (int karte : karten)
        pruefe(karte);
}

TEST_F(Tisch, AlleJokerEinesSpielsZeigenDasselbeBild)
{
    // The configuration with the most Jokers; every deal draws its Joker picture anew.
    Starte(64);
    const Haupt& h = H();
    std::set<int> bilder;
    for (int spiel = 0; spiel < 12; ++spiel) {
        if (spiel > 0) {
            Antworte(true);
            fenster->SpielBeginn_Click();
        }
        SCOPED_TRACE(testing::Message() << "deal " << spiel);
        fenster->Zeige_alle_am_Ende();
        const QString datei = Baumdatei(baum, h.GruppenOrdner[h.Gruppe],
                                        QStringLiteral("J%1.jpg").arg(h.JokerBild, 2, 10, QLatin1Char('0')));
        ASSERT_FALSE(datei.isEmpty());
        int joker = 0;
        for (int i : SichtbareKarten())
            if (fenster->KartenTag(i).toInt() == KartenArt::Joker) {
                ++joker;
                EXPECT_EQ(GezeigteDatei(fenster->Karte[i]), datei) << "card " << i;
            }
        EXPECT_EQ(joker, 10);
        bilder.insert(h.JokerBild);
    }
    EXPECT_GT(bilder.size(), 1u) << "the Joker picture is drawn for each deal";
}

TEST(Start, OhneStarteinstellungen)
{
    Datenbaum baum;
    ASSERT_TRUE(QFile::remove(baum.datei(QStringLiteral("KZData/KZ_Start.ini"))));
    const GefangeneDienste dienste;
    {
        A1_Main fenster;
        fenster.show();
        const Haupt& h = H();
        EXPECT_EQ(h.Sprache, QStringLiteral("D"));
        EXPECT_EQ(h.NamenDatei, QStringLiteral("skz_names1.dat"));
        EXPECT_EQ(h.RueckenNummer, 1);
        EXPECT_EQ(h.StarteMitFragen, 0);
        EXPECT_EQ(fenster.OKTaste->toolTip(), QStringLiteral(" Programm starten ")) << "the German texts";
        EXPECT_TRUE(fenster.AnfangsFenster->isVisibleTo(&fenster));

        // No question windows: the start button deals at once, with the players of list 1 and back 1.
        const Wache wache;
        QTest::mouseClick(fenster.OKTaste, Qt::LeftButton);
        EXPECT_EQ(h.SpielLaeuft, -1);
        EXPECT_GE(h.SpielerZahl, 1);
        const QString ruecken =
            QFileInfo(baum.datei(QStringLiteral("KZData/XRn/R0001.jpg"))).canonicalFilePath();
        ASSERT_FALSE(ruecken.isEmpty());
        EXPECT_EQ(GezeigteDatei(fenster.Karte[0]), ruecken);
    }
    EXPECT_FALSE(QFile::exists(baum.datei(QStringLiteral("KZData/KZ_Start.ini")))) << "nothing written before leaving";
}

TEST_F(Tisch, KleinereKonfigurationNachDerGroesstenVerstecktDieUebrigenKarten)
{
    Starte(69);
    EXPECT_EQ(SichtbareKarten().size(), 105u);
    EXPECT_EQ(fenster->Karte[104]->geometry(), twRect(120 + 1560 * 14, 1200 + 1920 * 6, 1575, 1935));
    SetzeKartenzahl(34);
    Antworte(true);
    fenster->SpielBeginn_Click();
    const std::vector<int> sichtbar = SichtbareKarten();
    ASSERT_EQ(sichtbar.size(), 15u);
    EXPECT_EQ(sichtbar.back(), 14);
    EXPECT_EQ(fenster->size(), QSize(tw(12795), tw(7200)));
}

TEST_F(Tisch, EinstellungenAusDemAnfangsfensterWechselnSeineSprache)
{
    BeantworteModal([](QWidget* w) {
        auto* optionen = qobject_cast<B1_Optionen*>(w);
        ASSERT_NE(optionen, nullptr) << "the settings window";
        QTest::mouseClick(optionen->EnglischeSprache, Qt::LeftButton);
        QTest::mouseClick(optionen->Verlassen, Qt::LeftButton);
    });
    QTest::mouseClick(fenster->Optionen_normal, Qt::LeftButton);
    EXPECT_EQ(H().Sprache, QStringLiteral("E"));
    EXPECT_EQ(fenster->OKTaste->toolTip(), QStringLiteral(" Start program "));
    EXPECT_TRUE(fenster->Label5->text().startsWith(QStringLiteral("This game can successfulle be used")));
    EXPECT_TRUE(fenster->AnfangsFenster->isVisibleTo(fenster.get())) << "the start frame stays";
    EXPECT_EQ(H().SpielLaeuft, 0);
}

}
