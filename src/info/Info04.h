#pragma once
#include "InfoSeite.h"

// Help of the score list: why it cannot be sorted and how points are counted.
class Info04 : public InfoSeite {
    Q_OBJECT
public:
    explicit Info04(QWidget* eltern = nullptr);
};
