#pragma once
#include <QLabel>
#include <QPixmap>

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
    const QPixmap& bild() const { return m_bild; }
    void leere();
    // The file last loaded successfully (empty for design pictures).
    const QString& bildDatei() const { return m_datei; }

    // Loads an icon file as this control's pointer; false (pointer unchanged) when it fails.
    bool ladeCursor(const QString& datei);
    void setzeCursorBild(const QCursor& cursor);
    // The file last loaded as pointer.
    const QString& cursorDatei() const { return m_cursorDatei; }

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
    QPixmap m_bild;
    QString m_datei;
    QString m_cursorDatei;
    bool m_strecken = true;
    bool m_rahmen = false;
    // Set by a double click, so that the release that ends it is no second Click.
    bool m_doppelklickLaeuft = false;
};

// Loads a picture or icon file for the program (case-blind lookup); a null pixmap when it fails.
QPixmap LadeBildDatei(const QString& datei);
