#pragma once
#include <QWidget>

// The sunken client edge of a window (SetzeDickenRand): two lines inside the window's border,
// dark at the top and left, light at the bottom and right. It is a child of the window kept
// above every other child, so that a picture at a corner of the window never hides it, and it
// lets every mouse event through to what lies below.
class DickerRand : public QWidget {
    Q_OBJECT
public:
    explicit DickerRand(QWidget* fenster);

    static constexpr int Breite = 2;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void beobachte(QObject* kind);
    void passeAn();
};
