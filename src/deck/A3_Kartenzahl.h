#pragma once
#include "shared/DialogFenster.h"

#include <array>

class BildLabel;
class BildTaste;
class Linie;
class QLabel;
class QPushButton;

// The deck-size chooser: one command button per deck configuration, a lamp beside each, the
// counts of the configuration shown, help, OK (applies the choice) and exit (applies nothing).
class A3_Kartenzahl : public DialogFenster {
    Q_OBJECT
public:
    explicit A3_Kartenzahl(QWidget* eltern = nullptr);

    static constexpr int AnzahlKnoepfe = 70;

    // Deck button i: its caption (cards:Jokers:Bonus cards, some with a leading blank) and the
    // configuration code it selects. The buttons run by card count, not by code.
    struct DeckKnopf {
        const char* Beschriftung;
        int Code;
    };
    static const std::array<DeckKnopf, AnzahlKnoepfe>& Knoepfe();

    // Controls, named as in the design.
    BildLabel* Kopf;
    std::array<QLabel*, 5> Label2;
    std::array<BildLabel*, 3> Pfeil_leer;
    QLabel* KartenFeld;
    QLabel* JokerFeld;
    QLabel* BonusFeld;
    QLabel* Berechne_Karten_ohne_JB;
    BildTaste* Q1;
    BildTaste* OKTaste;
    BildTaste* Verlassen;
    std::array<Linie*, 2> Line1;
    std::array<BildLabel*, AnzahlKnoepfe> Schalter1;
    std::array<QPushButton*, AnzahlKnoepfe> Schalter2;

public slots:
    void OKTaste_Click();
    void Q1_Click();
    void Schalter1_Click(int Index);
    void Schalter2_Click(int Index);
    void Schalter2_MouseDown(int Index);
    void Schalter2_MouseMove(int Index);
    void Schalter2_MouseUp(int Index);
    void Verlassen_Click();

protected:
    void fluchtAktion() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Form_Load();
    void ZeigeKartenwahl(int Index);
    void ladeKnopfCursor(int Index, const char* datei);
};
