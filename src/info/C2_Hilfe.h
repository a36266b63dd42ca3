#pragma once
#include "shared/DialogFenster.h"

#include <QLabel>

class BildLabel;
class BildTaste;

// The help window: a fixed legend of the game table's buttons and of a few buttons of other
// windows. Each row shows the button's picture and says what it does. Only the exit button reacts
// to the mouse; the window plays no sound, has no header picture and writes nothing.
class C2_Hilfe : public DialogFenster {
    Q_OBJECT
public:
    explicit C2_Hilfe(QWidget* eltern = nullptr);
    int zeige();
    void Form_Load();

    BildTaste* Verlassen;

    // The legend's pictures, each the picture of the button of the same name.
    BildLabel* Umschalter;
    BildLabel* BeendenTaste;
    BildLabel* H1;
    BildLabel* Info;
    BildLabel* Home;
    BildLabel* ABC;
    BildLabel* BCA;
    BildLabel* Punkte1;
    BildLabel* Einstellungen_Taste;
    BildLabel* DeutscheSprache;
    BildLabel* EnglischeSprache;
    BildLabel* FranzösischeSprache;
    BildLabel* SpanischeSprache;
    BildLabel* NiederländischeSprache;
    BildLabel* NamenWahl;
    BildLabel* Bilderzahl;
    BildLabel* RückenTaste;
    BildLabel* Ohr;
    BildLabel* Image1;  // the lit name plate, with a sample of the current-player field on it
    BildLabel* SpielBeginn;
    BildLabel* BilderGruppenTaste;
    BildLabel* Image3;  // the private-group button
    BildLabel* OpenButton;
    BildLabel* ExitProg;

    // The explaining labels (there is no Text6).
    QLabel* Text1;
    QLabel* Text2;
    QLabel* Text3;
    QLabel* Text4;
    QLabel* Text5;
    QLabel* Text7;
    QLabel* Text8;
    QLabel* Text9;
    QLabel* Text10;
    QLabel* Text11;
    QLabel* Text12;
    QLabel* Text13;
    QLabel* Text14;
    QLabel* Text15;
    QLabel* Text16;  // the strip along the bottom
    QLabel* Text17;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* NamenAnzeigeFeld;

    void Verlassen_Click();
};
