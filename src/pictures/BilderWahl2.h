#pragma once
#include "Gruppenwahl.h"

// The private-group chooser: the standard-group chooser over the private group table, which its
// opener has just read. Private groups have no title, description or format class. Cancel loads
// the standard groups again.
class BilderWahl2 : public Gruppenwahl {
    Q_OBJECT
public:
    explicit BilderWahl2(QWidget* eltern = nullptr);

protected:
    bool vorDenTexten() override;
    void nachDenTexten() override;
    QString Titel(int k) const override;
    QString Hovertext(int k) const override;
};
