#pragma once
#include "InfoSeite.h"

// Help of the card-back choice.
class Info05 : public InfoSeite {
    Q_OBJECT
public:
    explicit Info05(QWidget* eltern = nullptr);
};
