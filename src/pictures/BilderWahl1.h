#pragma once
#include "Gruppenwahl.h"

// The standard-group chooser: loads the standard group tables itself, shows the groups with their
// titles and descriptions, and on OK leaves the chosen group in Gruppe. Cancel reads the settings
// and tables again, which leaves group 1.
class BilderWahl1 : public Gruppenwahl {
    Q_OBJECT
public:
    explicit BilderWahl1(QWidget* eltern = nullptr);

protected:
    bool vorDenTexten() override;
    QString Titel(int k) const override;
    QString Hovertext(int k) const override;
};
