#pragma once
#include "shared/DialogFenster.h"

#include <array>

class BildLabel;
class BildTaste;
class Linie;
class QLabel;

// The card-back chooser: steps through the numbered backs of the back folder in use and
// commits the one shown to RueckenNummer and the start settings file.
class B2_RueckenKarte : public DialogFenster {
    Q_OBJECT
public:
    explicit B2_RueckenKarte(QWidget* eltern = nullptr);

    // The back a step of `schritt` (negative = backward) from `aktuell` lands on among the
    // backs 1..anzahl: an overshoot lands on the far end, not on the remainder.
    static int Schrittziel(int aktuell, int schritt, int anzahl);

    // Controls, named as in the design.
    BildLabel* Kopf;
    BildTaste* H1;
    BildTaste* OKTaste;
    BildTaste* Verlassen;
    std::array<Linie*, 2> Line1;
    BildTaste* PfeilLi01;
    BildTaste* PfeilLi05;
    BildTaste* PfeilLi10;
    BildTaste* PfeilRe01;
    BildTaste* PfeilRe05;
    BildTaste* PfeilRe10;
    QLabel* Text1;
    QLabel* Text2;
    QLabel* Text3;
    BildLabel* NeuRückenkarte;
    BildLabel* AlteRückenkarte;
    QLabel* Zähler;
    BildLabel* aufMax;

    // Form-level state: the back shown and the back that accept commits (always equal).
    int AktuelleNummer = 0;
    int GewählteNummer = 0;

public slots:
    void PfeilLi01_MouseDown();
    void PfeilLi05_MouseDown();
    void PfeilLi10_MouseDown();
    void PfeilRe01_MouseDown();
    void PfeilRe05_MouseDown();
    void PfeilRe10_MouseDown();
    void PfeilRe10_MouseMove();
    void aufMax_Click();
    void OKTaste_Click();
    void Verlassen_Click();
    void H1_Click();

protected:
    void fluchtAktion() override;

private:
    void Form_Load();
    void Blaettere(int schritt, BildTaste* pfeil, const QString& gedrueckt);
    void ZeigeRuecken(int nummer);
    static int Rueckenzahl();
};
