#pragma once
#include "JaNeinFrage.h"

// The confirmation that asks before the program ends while a game runs.
class C3_Verlassen_Programm : public JaNeinFrage {
    Q_OBJECT
public:
    explicit C3_Verlassen_Programm(QWidget* eltern = nullptr);
};
