#pragma once
#include "shared/DialogFenster.h"
#include "shared/Sprachtext.h"
#include "shared/basis/LaufzeitFehler.h"

#include <array>
#include <vector>

class BildLabel;
class BildTaste;
class QLabel;

// What the standard-group and the private-group chooser share: the grid of group thumbnails, the
// hover line, the preview of the selected group (big picture with its step buttons, nine sample
// pictures, the Bonus picture, the Joker row), OK, cancel and help. The two windows differ only
// in what the hooks below and their Eigenart say.
class Gruppenwahl : public DialogFenster {
    Q_OBJECT
public:
    // Thumbnails the grid holds: five across, nine down.
    static constexpr int Gitterplaetze = 45;

    // Loads the window and shows it modally. -1 when the program ended on the way (a standard
    // group table that cannot be read), so that the opener goes no further.
    int zeige();
    void Form_Load();

    // Controls, named as in the design.
    BildLabel* Kopf;
    BildTaste* HelpPage;
    BildTaste* OKTaste;
    BildTaste* Verlassen;
    std::array<BildLabel*, Gitterplaetze + 1> Bild;  // 1..45 = group number; 0 is a spare never shown
    QLabel* Text2_Inhalt;
    QLabel* Text1_Titel;
    QLabel* MaxLabel;
    QLabel* Text1;
    QLabel* Text2;
    QLabel* Text3;
    QLabel* Text4;
    QLabel* Text5;
    std::array<QLabel*, 2> Label1;  // the notice beside one (0) or two (1) Joker pictures

    // The preview area.
    BildLabel* Karte;
    QLabel* AnzeigenFeld;
    QLabel* Bilderzahl;
    QLabel* BilderText;
    BildTaste* PfeilLi10;
    BildTaste* Image4;
    BildTaste* Image1;
    BildTaste* Image5;
    BildTaste* Image2;
    BildTaste* PfeilRe10;
    std::array<BildLabel*, 9> Bild2;
    BildLabel* BonusBild;
    std::array<BildLabel*, 8> Jokerbild;

    // Form-level state: the selected group and the picture in the big preview.
    int GewaehlteGruppe = 1;
    int AktuellesBild = 1;

    // The preview's procedures. A picture that cannot be loaded ends the procedure there; its
    // place, and the places it did not reach, show no picture.
    void ZeigeBild(int dasBild);
    void ZeigeBonus();
    void ZeigeBild2();
    void ZeigeJoker();


public slots:
    void Bild_Click(int Index);
    void Bild_MouseDown(int Index);
    void Bild_MouseMove(int Index);
    void Bild_MouseUp(int Index);
    void Form_MouseMove();
    void OKTaste_Click();
    void Verlassen_Click();
    void HelpPage_Click();
    void Image1_MouseDown();
    void Image5_MouseDown();
    void Image4_Click();
    void Image2_Click();
    void PfeilLi10_Click();
    void PfeilRe10_Click();
    void Bilderzahl_Click();

protected:
    // What sets the two windows apart beyond their hooks.
    struct Eigenart {
        int hilfeSeite;              // the information page of the help button
        int maxLabelLinks;           // geometry of MaxLabel and Text1 (twips)
        int maxLabelBreite;
        int text1Oben;
        bool beschreibung;           // BilderText shows the group's description
        bool zeigerBeimOK;           // OK sets the default pointer
        const FuenfTexte& maxLabel;  // MaxLabel before its line break
        const FuenfTexte& image1Tipp;
    };
    Gruppenwahl(QWidget* eltern, const Eigenart& art);

    // The load steps around the language step: before it (false when the standard group table
    // could not be read and the program is ending) and after it.
    virtual bool vorDenTexten() = 0;
    virtual void nachDenTexten() {}
    // The title line of group k after its thumbnail was clicked.
    virtual QString Titel(int k) const = 0;
    // The hover line over thumbnail k; a null string leaves the line as it is.
    virtual QString Hovertext(int k) const = 0;

    void fluchtAktion() override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Sprachschritt();
    void Blaettere(int schritt);
    // The file of picture `nummer` of group g by one of its templates (card or Joker).
    static QString Bildpfad(int g, const std::vector<QString>& vorlagen, int nummer);

    Eigenart m_art;
    bool m_programmEnde = false;
};

// The entry of a group array; a group outside the array is a run-time error.
template <typename T>
const T& GruppenEintrag(const std::vector<T>& feld, int gruppe)
{
    if (gruppe < 0 || gruppe >= static_cast<int>(feld.size()))
        throw LaufzeitFehler(QStringLiteral("Gruppe außerhalb der Tabelle: %1").arg(gruppe));
    return feld[static_cast<size_t>(gruppe)];
}
