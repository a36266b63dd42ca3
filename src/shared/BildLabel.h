#pragma once
#include "Bildspeicher.h"

#include <QLabel>
#include <QPixmap>
#include <functional>

// A picture control: shows a picture stretched to its size (or takes the picture's own size, up to a
// limit where one is set),
// reports clicks and mouse events, and has a tool tip and a pointer of its own. A double click
// gives MouseDown, MouseUp, Click, DblClick, MouseUp: one Click and one DblClick. A picture or
// cursor file that cannot be loaded never ends the program: the control is left empty, or the
// pointer unchanged.
class BildLabel : public QLabel {
    Q_OBJECT
public:
    explicit BildLabel(QWidget* eltern = nullptr);

    void setzeTwips(int links, int oben, int breite, int hoehe);
    // true: the picture fills the control; false: the control takes the picture's size.
    void setzeStrecken(bool strecken);
    bool strecken() const { return m_strecken; }
    // For a control that takes its picture's size: no larger than `grenze`, a larger picture shown
    // within it with its own aspect (a family's photo in a place made for a card picture).
    void setzeGrenze(QSize grenze);

    // How this control shows a picture from a file, in device pixels at the DPI in force: the file is
    // decoded no larger. A file loaded is loaded again when the control comes to show it larger or
    // smaller.
    Bildspeicher::Zeigegroesse zeigegroesse() const;

    // Loads a picture file (found without regard to letter case); false when it could not be read,
    // and the control is then empty.
    bool ladeBild(const QString& datei);
    // As ladeBild, but a file that cannot be read leaves the control showing what it showed.
    bool ladeBildWennDa(const QString& datei);
    void setzeBild(const QPixmap& bild);
    // A picture of the window's design, read when the control is first painted or asked for its
    // picture: most controls of a window are not seen at once, some never. A null picture leaves
    // the control as it is.
    void setzeDesignBild(std::function<QPixmap()> design);
    const QPixmap& bild() const;
    void leere();
    // The file last loaded successfully (empty for design pictures).
    const QString& bildDatei() const { return m_datei; }

    // Loads an icon file as this control's pointer; false (pointer unchanged) when it fails.
    bool ladeCursor(const QString& datei);
    void setzeCursorBild(const QCursor& cursor);
    // The file last loaded as pointer.
    const QString& cursorDatei() const { return m_cursorDatei; }

    // Whether what lies behind the control is left undrawn while an opaque picture is stretched
    // over all of it: cheaper for many controls that change their pictures often (the cards),
    // dearer for a few on a background drawn once, which is then drawn around them.
    void setzeDeckend(bool erlaubt);

    // A frame of one dark line around the control (the card border).
    void setzeRahmen(bool einfacherRahmen);
    bool einfacherRahmen() const { return m_rahmen; }

signals:
    void Click();
    void DblClick();
    void MouseDown(Qt::MouseButton knopf);
    void MouseMove();
    void MouseUp(Qt::MouseButton knopf);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void holeDesignBild() const;
    void pruefeDeckend();
    // Takes the size of its picture, when it is not stretched.
    void nimmBildgroesse();
    // Loads the file it shows again when it is to show it at another size.
    void passeAn();

    mutable QPixmap m_bild;
    mutable std::function<QPixmap()> m_design;
    QString m_datei;
    Bildspeicher::Zeigegroesse m_geladenAls;  // how the picture of m_datei was decoded
    QSize m_grenze;
    QString m_cursorDatei;
    bool m_strecken = true;
    bool m_rahmen = false;
    bool m_deckendErlaubt = false;
    // Set by a double click, so that the release that ends it is no second Click.
    bool m_doppelklickLaeuft = false;
};

// Loads a picture or icon file for the program (case-blind lookup), decoded for showing as `wie`
// says; a null pixmap when it fails. Controls that show the same unchanged file at one size share
// its decoded picture (Bildspeicher).
QPixmap LadeBildDatei(const QString& datei, const Bildspeicher::Zeigegroesse& wie = {});
// Whether LadeBildDatei would give a picture (Bildspeicher::Zeigbar); for many files at once, the
// decoding spread over a few threads.
bool BildDateiZeigbar(const QString& datei, const Bildspeicher::Zeigegroesse& wie = {});
std::vector<bool> BildDateienZeigbar(const QStringList& dateien, const Bildspeicher::Zeigegroesse& wie);
