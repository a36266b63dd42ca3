#pragma once
#include "InfoSeite.h"

class QLineEdit;

// Help of the names window, with pictures of its controls beside the paragraphs.
class Info02 : public InfoSeite {
    Q_OBJECT
public:
    explicit Info02(QWidget* eltern = nullptr);

    std::vector<BildLabel*> picNamenFeld;
    QLineEdit* NamenEingabe;
    BildLabel* picNamenOK;
    BildLabel* Save;
    BildLabel* Ampel_aus;
    BildLabel* ABC;
    BildLabel* BCA;
    BildLabel* KZ_NAME_LIST;
};
