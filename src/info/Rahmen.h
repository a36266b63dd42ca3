#pragma once
#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>

class BildLabel;
class BildTaste;

// What the dialog windows of settings, help and information share beyond DialogFenster: the
// first load steps, the header picture control, the exit button and the accent rules.
namespace Rahmen {

inline const QColor Akzentfarbe{0, 154, 214};
inline const QColor Fensterfarbe{224, 224, 224};


// First steps of a load: default pointer, window centred, sunken client edge.
void LadeAnfang(QWidget* fenster);

// The header picture: empty by design, shown at the picture's own size.
BildLabel* NeuerKopf(QWidget* fenster, int links, int oben);

// The exit button near the top right corner (Top 120).
BildTaste* NeueVerlassenTaste(QWidget* fenster, int links, const QString& gedrueckt = QStringLiteral("EXIT_G.jpg"),
                              const QString& normal = QStringLiteral("EXIT_N.jpg"));

// A picture button of 750 x 750 twips at the given place.
BildTaste* NeueBildTaste(QWidget* fenster, int links, int oben, const QString& gedrueckt, const QString& normal);


// A picture of the design that only illustrates: stretched to its place, no handlers; with
// zeigehand it carries the picture buttons' pointing-hand pointer.
BildLabel* Abbild(QWidget* fenster, int links, int oben, int breite, int hoehe, const QPixmap& bild, bool zeigehand);


}

// A horizontal or vertical rule, drawn two pixels wide from (x1, y1) to (x2, y2) in twips.
class Linie : public QWidget {
    Q_OBJECT
public:
    Linie(QWidget* eltern, int x1, int y1, int x2, int y2, const QColor& farbe = Rahmen::Akzentfarbe);
    const QColor& farbe() const { return m_farbe; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QColor m_farbe;
};
