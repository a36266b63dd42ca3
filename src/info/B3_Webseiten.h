#pragma once
#include "shared/DialogFenster.h"

#include <QLabel>
#include <array>
#include <vector>

class BildLabel;
class BildTaste;
class Linie;

// The web-links window: ten link entries, each opening one of the pages that come with the game,
// an information button that opens the about page, and the exit button. It writes nothing.
class B3_Webseiten : public DialogFenster {
    Q_OBJECT
public:
    explicit B3_Webseiten(QWidget* eltern = nullptr);
    int zeige();
    void Form_Load();

    static constexpr int AnzahlVerweise = 10;

    BildLabel* Kopf;
    BildTaste* Info;
    BildTaste* Verlassen;
    std::vector<QLabel*> Label1;  // 0..3 the marks beside the pages in several languages, 4 their legend
    std::array<BildLabel*, AnzahlVerweise> Webadressen{};
    Linie* Line1;
    QLabel* Text1;

    void Webadressen_Click(int Index);
    void Webadressen_DblClick(int Index);
    void Webadressen_MouseDown(int Index);
    void Webadressen_MouseMove(int Index);
    void Webadressen_MouseUp(int Index);
    void Info_Click();
    void Verlassen_Click();
};
