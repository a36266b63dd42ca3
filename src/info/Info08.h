#pragma once
#include "InfoSeite.h"

// Shown when exactly one name of the list is marked as playing.
class Info08 : public InfoSeite {
    Q_OBJECT
public:
    explicit Info08(QWidget* eltern = nullptr);
};
