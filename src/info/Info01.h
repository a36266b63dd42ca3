#pragma once
#include "InfoSeite.h"

// The layout that Info01 and Info11 share: two paragraphs between two rules, the exit button
// without a tool tip of its own, "Hallo" after the language step.
class BildergruppenSeite : public InfoSeite {
    Q_OBJECT
protected:
    // The exit button's tool tip, the upper and the lower paragraph.
    BildergruppenSeite(QWidget* eltern, const FuenfTexte& verlassen, const FuenfTexte& oben, const FuenfTexte& unten,
                       Einsatz untenEinsatz = nullptr);
};

// Help of the picture-group choice (standard-group chooser and downloaded-group window).
class Info01 : public BildergruppenSeite {
    Q_OBJECT
public:
    explicit Info01(QWidget* eltern = nullptr);
};
