#pragma once
#include "shared/DialogFenster.h"

#include <QLabel>
#include <vector>

class BildLabel;
class BildTaste;
class Linie;

// The yes/no question that the game table asks before it ends the program or a running game.
// The answer goes to H().AntwortJa: -1 yes, 0 no. Whatever closes the window other than its
// two buttons (Escape, the window manager) counts as no, so that an answer left over from an
// earlier question can never end anything.
class JaNeinFrage : public DialogFenster {
    Q_OBJECT
public:
    int zeige();
    void Form_Load();

    BildLabel* Kopf;
    std::vector<Linie*> Line1;  // index 1 only
    BildLabel* Bild;
    BildTaste* ja1;
    BildTaste* nein1;
    QLabel* Ja;
    QLabel* nein;

protected:
    // hoehe and bildHoehe in twips; seitenwort names the header picture; with griffZeiger the
    // buttons keep the grabbing hand on mouse move and mouse up as well.
    JaNeinFrage(QWidget* eltern, int hoehe, int bildHoehe, const QString& seitenwort, bool griffZeiger);
    void fluchtAktion() override;

private:
    void ja1_Click();
    void nein1_Click();
    void antworte(int antwort);

    QString m_seitenwort;
    bool m_beantwortet = false;
};
