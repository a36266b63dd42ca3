#pragma once
#include "shared/DialogFenster.h"
#include "shared/Routinen.h"

#include <array>

class BildLabel;
class BildTaste;
class Linie;
class QLabel;
class QLineEdit;

// The names-list window: 18 name slots of the current list, the entry box and the pen buttons
// that write it into a slot, the two sorts, the six stored lists, the traffic light of the
// list's state, save, help, and the exit that saves and collects the players.
class A2_Namen : public DialogFenster {
    Q_OBJECT
public:
    explicit A2_Namen(QWidget* eltern = nullptr);

    // The lamp the traffic light shows: Design::Ampel_aus, Ampel_gelb or Ampel_rot.
    QString ampelLampe() const;

    // Controls, named and indexed as in the window's design.
    BildLabel* Kopf;
    BildTaste* ABC;
    BildTaste* BCA;
    QLabel* Text0;
    QLabel* Text1;
    QLabel* Text2;
    QLabel* Text3;
    QLabel* Text4;
    QLabel* Label2;
    std::array<QLabel*, 4> Label1{};
    std::array<Linie*, 2> Line1{};
    std::array<BildTaste*, 18> picNamenFeld{};
    std::array<BildLabel*, 18> NamenFeld{};
    std::array<BildLabel*, 18> NamenText{};
    BildTaste* picNamenOK;
    QLineEdit* NamenEingabe;
    std::array<BildLabel*, 6> KZ_NAME_LIST{};
    std::array<BildLabel*, 6> Unterstrich{};
    std::array<BildLabel*, 2> UnterstrichLöschenFeld{};
    BildLabel* Ampel;
    BildTaste* Save;
    BildTaste* Verlassen;
    BildTaste* HelpPage;

public slots:
    void Form_Load();
    void HelpPage_Click();
    void Save_Click();
    void Verlassen_Click();
    void NamenText_Click(int Index);
    void NamenText_MouseMove(int Index);
    void NamenText_MouseDown(int Index);
    void NamenText_MouseUp(int Index);
    void picNamenFeld_Click(int Index);
    void picNamenOK_Click();
    void KZ_NAME_LIST_Click(int Index);
    void KZ_NAME_LIST_MouseMove(int Index);
    void KZ_NAME_LIST_MouseDown(int Index);
    void KZ_NAME_LIST_MouseUp(int Index);
    void ABC_Click();
    void BCA_Click();

public:
    // Not a slot: the meta-object compiler reads identifiers as plain ASCII.
    void UnterstrichLöschenFeld_MouseMove(int Index);

protected:
    // Escape acts as the window's only way out.
    void fluchtAktion() override;

private:
    void baueOberflaeche();
    void setzeTexte();
    void ZeigeNamenListe();
    void zeigeAmpel(const char* lampe);
    void zeigeListenBilder(int aktuellerIndex);
    // Writes the start settings and the names list; tells the player what could not be written,
    // or was written without the system's word that it is on the disk. How the list's save went.
    Gespeichert speichereAlles();
};

// The file of names list k (1..6) and its list pictures.
QString NamenDateiVonListe(int liste);
