#pragma once
#include "shared/DialogFenster.h"
#include "shared/Sprachtext.h"

#include <QLabel>
#include <vector>

class BildLabel;
class BildTaste;
class Linie;

// Opens information page 1, 2, 4, 5, 7, 8, 9 or 11 modally; any other number shows nothing.
void ZeigeInfoSeite(int nummer);

// An information page: a header picture ("Y_Infos_<suffix>.jpg"), paragraphs in the label array
// TextFeld, on some pages a red heading Label1, accent rules, and the exit button Verlassen. It
// shows texts only and writes nothing to the shared state.
class InfoSeite : public DialogFenster {
    Q_OBJECT
public:
    int zeige();
    // The load: default pointer, centred, sunken edge, then the sound and the language step in
    // the page's order.
    void Form_Load();

    BildLabel* Kopf;
    BildTaste* Verlassen;
    std::vector<QLabel*> TextFeld;  // indices the page does not use stay null
    std::vector<Linie*> Line1;
    QLabel* Label1 = nullptr;

protected:
    // When "Hallo" plays: before the language step, after it, or only after the Spanish texts.
    enum class Ton { VorSprache, NachSprache, NurSpanisch };
    // What a text takes in place of its "%1", in the language in use.
    using Einsatz = QString (*)(const QString& sprache);
    // A caption and its text in the five languages; a text that holds "%1" gets `einsatz` there.
    struct Sprachzeile {
        QLabel* feld;
        FuenfTexte texte;
        Einsatz einsatz = nullptr;
    };

    InfoSeite(QWidget* eltern, int breiteTwips, int hoeheTwips, int verlassenLinks, const QString& verlassenTipp, Ton ton);

    QLabel* neuesTextFeld(int index, int links, int oben, int breite, int hoehe, double punkt, const QString& design,
                          const QColor& farbe = QColor());
    QLabel* neueUeberschrift(int links, int oben, int breite, int hoehe, double punkt, const QString& design);
    void neueLinie(int index, int x1, int y1, int x2, int y2);
    // The exit button's tool tip and the captions in the order the language step sets them.
    void setzeSprachtexte(const FuenfTexte& verlassen, std::vector<Sprachzeile> zeilen);

private:
    void Verlassen_Click();
    void Sprachschritt();

    Ton m_ton;
    FuenfTexte m_verlassen{};
    std::vector<Sprachzeile> m_zeilen;
};
