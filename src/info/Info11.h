#pragma once
#include "Info01.h"

// Help of the private-group choice: the same page as Info01 with its own texts.
class Info11 : public BildergruppenSeite {
    Q_OBJECT
public:
    explicit Info11(QWidget* eltern = nullptr);
};
