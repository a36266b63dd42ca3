#pragma once
#include "shared/DialogFenster.h"

#include <array>

class BildLabel;
class BildTaste;
class Linie;
class QLabel;

// The score list: the players of the game in play order with their points, the rule text of
// the point values and a mascot face that follows the mouse. Its new-game button asks the game
// table for a new game (NeuesSpielNachListe = 1); its exit button leaves the table as it is.
class B4_Punkeliste : public DialogFenster {
    Q_OBJECT
public:
    explicit B4_Punkeliste(QWidget* eltern = nullptr);

    // Which of the stored expressions face(0) shows now (0 = its design picture).
    int gezeigtesGesicht() const { return m_gesicht; }

    BildLabel* Kopf;
    BildLabel* Image1;
    BildLabel* Image4;
    std::array<BildLabel*, 6> face{};
    BildTaste* SpielBeginn;
    BildTaste* Q1;
    BildTaste* Verlassen;
    std::array<QLabel*, 2> Label1{};
    std::array<Linie*, 2> Line1{};
    std::array<QLabel*, 18> PunkteText{};
    std::array<BildLabel*, 18> NamenFeld{};
    std::array<QLabel*, 18> NamenText{};
    QLabel* Text1;

public slots:
    void Form_Load();
    void Form_MouseMove();
    void face_Click(int Index);
    void face_MouseMove(int Index);
    void SpielBeginn_Click();
    void Verlassen_Click();
    void Q1_Click();
    void Q1_MouseMove();

protected:
    void fluchtAktion() override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;

private:
    void baueOberflaeche();
    void setzeTexte();
    void ZeigePunkteListe();
    void zeigeGesicht(int nummer);

    int m_gesicht = 0;
};

// The rule text of the score list for a language code and the four point values; null for a code
// other than the five.
QString Regeltext(const QString& sprache, int paar, int joker, int bonus, int ungleich);
