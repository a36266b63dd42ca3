#pragma once
#include "InfoSeite.h"

class QPushButton;

// Help of the deck-size choice, with samples of its controls beside the paragraphs.
class Info09 : public InfoSeite {
    Q_OBJECT
public:
    explicit Info09(QWidget* eltern = nullptr);

    std::vector<QPushButton*> Schalter2;
    std::vector<BildLabel*> Schalter1;
    BildLabel* Pfeil_leer;
};
