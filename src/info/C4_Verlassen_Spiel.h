#pragma once
#include "JaNeinFrage.h"

// The confirmation that asks before a running game is abandoned.
class C4_Verlassen_Spiel : public JaNeinFrage {
    Q_OBJECT
public:
    explicit C4_Verlassen_Spiel(QWidget* eltern = nullptr);
};
