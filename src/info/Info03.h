#pragma once
#include "shared/DialogFenster.h"

#include <QLabel>

class BildLabel;
class BildTaste;
class QGroupBox;

// The about page: the program's version, how it came about and on what terms it is passed on.
// It carries the information pages' header picture but is a window of its own. A load step that
// fails is left out and the next one runs.
class Info03 : public DialogFenster {
    Q_OBJECT
public:
    explicit Info03(QWidget* eltern = nullptr);
    int zeige();
    void Form_Load();

    BildLabel* Kopf;
    BildTaste* Verlassen;
    QLabel* TitelText;
    QLabel* Label11;    // the version line
    QGroupBox* TextBox; // the frame around the three texts
    QLabel* Label1;     // history
    QLabel* Label2;     // how it was passed on
    QLabel* Label3;     // the terms

    void Verlassen_Click();
};
