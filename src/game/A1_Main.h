#pragma once
#include "Spiellogik.h"
#include "Spielzug.h"

#include <QCursor>
#include <QSet>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class BildLabel;
class BildTaste;
class QFrame;
class QLabel;
class QPushButton;
namespace Meldung {
class Ursache;
}

// The main window: the start frame, the card table with its labels, and the button bar above it.
// Controls are named as in the window's design; the card array Karte is indexed from 0.
class A1_Main : public QWidget, private TischAnzeige {
    Q_OBJECT
public:
    explicit A1_Main(QWidget* eltern = nullptr);
    ~A1_Main() override;
    // The main window is not modal: shows it and returns at once.
    int zeige();

    static constexpr int KartenAnzahl = 105;

    // The start frame.
    QFrame* AnfangsFenster = nullptr;
    QFrame* Picture1 = nullptr;
    BildLabel* OKTaste = nullptr;
    QLabel* StartLabel = nullptr;
    BildTaste* Starte_nicht = nullptr;
    QLabel* ExitLabel = nullptr;
    BildLabel* MaraBild = nullptr;
    QLabel* VersionsAnzeige = nullptr;
    BildLabel* Titelbild = nullptr;
    QLabel* Label7 = nullptr;
    QFrame* Shape2 = nullptr;
    QLabel* LizenzText = nullptr;
    QLabel* Sprachenwahl = nullptr;
    BildLabel* Optionen_normal = nullptr;
    QPushButton* WebTaste = nullptr;
    QLabel* Label5 = nullptr;
    std::array<QLabel*, 1> Label6{};
    std::array<QFrame*, 3> Line1{};

    // The card table.
    std::array<BildLabel*, KartenAnzahl> Karte{};
    BildLabel* Nachricht = nullptr;
    BildLabel* KartenHinweis = nullptr;
    BildLabel* NamenAnzeigeFeld = nullptr;
    BildLabel* Directory_Text = nullptr;

    // The button bar. The buttons that open the dialog windows are added by the bar's own code:
    // every pointer that is still null is simply skipped by the texts and by the switch.
    QWidget* Shape1 = nullptr;  // panel behind the bar
    BildLabel* Image1 = nullptr;  // name plate under NamenAnzeigeFeld
    BildTaste* SpielBeginn = nullptr;
    BildTaste* Bilderzahl = nullptr;
    BildTaste* NamenWahl = nullptr;
    BildTaste* BilderGruppenTaste = nullptr;
    BildTaste* OpenButton = nullptr;
    BildTaste* PrivatButton = nullptr;
    BildTaste* Punkte1 = nullptr;
    BildTaste* H1 = nullptr;
    BildTaste* Home = nullptr;
    BildTaste* Einstellungen_Taste = nullptr;
    BildTaste* RückenTaste = nullptr;
    BildTaste* Umschalter = nullptr;
    BildTaste* Verlassen = nullptr;
    std::array<QWidget*, 4> Shape3{};

    // The turn (form-level state Meldung, Warten, Karte1Index, Zustand, KlickZahl).
    Spielzug Zug;

    // A card's tag: its KartenArt as decimal text, or "genommen".
    QString KartenTag(int index) const;
    // Name of the TastenAblage picture last given to a control as its pointer (empty: design).
    static QString ZeigerName(const QWidget* steuerelement);

public slots:
    // Start-up and the start frame.
    void Form_Load();
    void SetzeStartTipps();
    void SetzeStartTexte();
    void OKTaste_Click();
    void StartfensterOK();
    void Starte_nicht_Click();
    void Optionen_normal_Click();
    void WebTaste_Click();
    void AnfangsFenster_Click();

    // Texts of the table, leaving the program, the settings window.
    void SetzeTischTexte();
    void Verlassen_Click();
    void Einstellungen_Taste_Click();

    // Layout and faces.
    void TischAufbauen();
    void Fenstergroesse2();
    void Set_KartenApperance(int a, int B);
    void Zeige_alle_am_Ende();
    void DoSoundKarte();

    // The deal.
    void Karten_auslegen();
    void DoSetzeKarten();
    void DoMischeKarten();
    void DoSchreibeInTag();

    // New game and players.
    void SpielBeginn_Click();
    void Mitspieler_zusammenstellen();
    void MitSpielerMischen();

    // The turn and the continue-click.
    void Karte_Click(int Index);
    void Form_Click();
    void Nachricht_Click();
    void KartenHinweis_Click();
    void Directory_Text_Click();
    void NamenAnzeigeFeld_Click();
    void schalte_um();

    // Cursors.
    void Maus_Endeclick();
    void Maus_Ende_Sprache();

    // Showing and hiding the bar.
    void Umschalter_Click();
    void UmSchalten();

    // The buttons of the bar that open the dialog windows (A1_Main_Leiste.cpp).
    void Bilderzahl_Click();
    void NamenWahl_Click();
    void BilderGruppenTaste_Click();
    void OpenButton_Click();
    void PrivatButton_Click();
    void Punkte1_Click();
    void H1_Click();
    void Home_Click();

public:
    // Not a slot: the meta-object compiler reads identifiers as plain ASCII.
    void RückenTaste_Click();

    // The procedures that the turn calls (TischAnzeige).
    void dieKarte(int Wert) override;
    void DoZeigeEinzelKarte(int KartenArt, int LageDerKarte) override;
    void LegeRücken(int KartenStelle) override;
    void ZeigeAnsichtsFeld() override;
    void Maus_Spielbereit(int Ikon) override;
    void Maus_WeiterKlick() override;
    void Maus_Joker() override;
    void Maus_bonus() override;
    void überprüfe_Spielende() override;

    // The controls hidden and shown together by the bar's switch, in the order they switch.
    std::vector<QWidget*> LeistenSteuerelemente() const;

protected:
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void VersteckeKarte(int lage) override;
    void SetzeKartenTag(int lage, const QString& tag) override;
    void ZeigeNachricht(const QString& text) override;
    void ZeigeNamenAnzeige(const QString& text) override;
    void SpieleZugTon(const QString& tonname) override;

    void baueAnfangsFenster();
    void ladeStartbilder();
    void baueTisch();
    void baueLeiste();
    void baueLeistenTasten();
    void setzeKartenZeiger(const QString& name, const QCursor& zeiger);
    void setzeZeiger(QWidget* steuerelement, const QString& name, const QCursor& zeiger);
    void gibKarteDenZeiger(int index);
    bool leisteGezeigt() const;
    // Tells the player what the deal found about the group's pictures: that they repeat, or that
    // a standard group's stand in.
    void meldeBildermangel();

    // The steps that the bar's buttons share (A1_Main_Leiste.cpp).
    bool Abbruchfrage();        // false: the running game goes on and the click ends here
    void Formatschritt();       // border and back folder by BildFormat
    void NeuesSpielSchritt();
    // Hourglass, message line emptied, the question, the window, a new game, default pointer.
    void FensterMitNeuemSpiel(const std::function<void()>& zeigeFenster);
    // False when the standard group table could not be read: the program is ending.
    bool LiesFuerStandardgruppen();
    // The same for the private groups; why Private.dat could not be read goes to `warum`, for the
    // message that there is no private group.
    bool LiesFuerPrivatgruppen(Meldung::Ursache& warum);
    void meldeKeinePrivatgruppe(const Meldung::Ursache& warum);
    void zeigeGruppenordner();

    Spiel::Gabe m_gabe;  // what the deal in force found about its pictures
    // What the player has been told about the pictures of a group: the group, and what was told.
    struct Bildermangel {
        QString gruppe;
        QSet<QString> gemeldet;
    };
    Bildermangel m_bildermangel;

    // The pointer of the cards 0 .. karten - 1. Only a card under the mouse shows its pointer, so a
    // card takes it when the mouse comes over it, and a change reaches at once only the card the
    // mouse is over: not every card at every click.
    struct Kartenzeiger {
        QString name;  // empty: the cards' design pointer
        QCursor zeiger;
        int karten = KartenAnzahl;
    };
    Kartenzeiger m_kartenZeiger;
};
