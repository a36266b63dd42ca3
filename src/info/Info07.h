#pragma once
#include "InfoSeite.h"

// Shown when no name of the list is marked as playing.
class Info07 : public InfoSeite {
    Q_OBJECT
public:
    explicit Info07(QWidget* eltern = nullptr);
};
