#pragma once
#include "shared/DialogFenster.h"

#include <QLabel>
#include <vector>

class BildLabel;
class BildTaste;
class Linie;

// The settings window: language, sound on or off, whether leaving the start frame asks through
// the question windows, and the maker's home page. Every change takes effect in the shared state
// at once; leaving writes the start settings (the sound setting is never saved).
class B1_Optionen : public DialogFenster {
    Q_OBJECT
public:
    explicit B1_Optionen(QWidget* eltern = nullptr);
    int zeige();
    void Form_Load();

    BildLabel* Kopf;
    QLabel* ZeigSprache;
    BildTaste* Verlassen;
    BildTaste* DeutscheSprache;
    BildTaste* EnglischeSprache;
    BildTaste* FranzösischeSprache;
    BildTaste* SpanischeSprache;
    BildTaste* NiederländischeSprache;
    BildTaste* MacherWebButton;
    BildTaste* Ohr;
    BildTaste* StarteOnStart;
    std::vector<QLabel*> Label1;  // 0..4 the language names, 5 the home page's title
    QLabel* Label2;
    QLabel* Label3;
    std::vector<Linie*> Line1;
    Linie* Line2;

    void DeutscheSprache_Click();
    void EnglischeSprache_Click();
    void SpanischeSprache_Click();
    void FranzösischeSprache_Click();
    void NiederländischeSprache_Click();
    void Ohr_Click();
    void StarteOnStart_Click();
    void MacherWebButton_Click();
    void Verlassen_Click();

protected:
    // Escape or a close from outside leaves the window as its exit button does.
    void fluchtAktion() override;

private:
    void SetzeOptionenTexte();
    // Sets the language of the given code (D, E, S, F, NL). At the opening a missing header
    // picture ends the step there; after a click the step goes on without it.
    void Sprachschritt(const QString& sprache, bool beimOeffnen);
};
