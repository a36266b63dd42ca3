#pragma once
#include <QLabel>
#include <QPixmap>
#include <functional>

// A picture control: shows a picture stretched to its size (or takes the picture's own size),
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

private:
    void holeDesignBild() const;
    void pruefeDeckend();

    mutable QPixmap m_bild;
    mutable std::function<QPixmap()> m_design;
    QString m_datei;
    QString m_cursorDatei;
    bool m_strecken = true;
    bool m_rahmen = false;
    bool m_deckendErlaubt = false;
    // Set by a double click, so that the release that ends it is no second Click.
    bool m_doppelklickLaeuft = false;
};

// Loads a picture or icon file for the program (case-blind lookup); a null pixmap when it fails.
// Controls that show the same unchanged file share its decoded picture (Bildspeicher).
QPixmap LadeBildDatei(const QString& datei);
// Whether LadeBildDatei would give a picture, found out without keeping one (Bildspeicher::Zeigbar).
bool BildDateiZeigbar(const QString& datei);
