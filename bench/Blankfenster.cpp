// The reference: a bare Qt Widgets program that shows the game's title picture, at the place the
// start frame shows it, in a frameless 880 x 545 window. It reports when that window has reached
// the screen and its resident memory then.
//
// With "boden N" it goes on to the floor of a deal: N times, decode the card back once and show it
// on 105 labels laid out like the cards of the largest table, then hide them again.
// With "gross" its window has the size of the largest card table instead (a second reference for
// the memory after a deal: the picture a window keeps for drawing grows with the window).
#include "Messhilfe.h"

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <vector>

namespace {
constexpr int Pixel(int twips) { return twips / 15; }

void Boden(int runden)
{
    // The window of the 105-card table; each label has a card's place and size.
    QWidget tisch(nullptr, Qt::Window | Qt::FramelessWindowHint);
    tisch.setFixedSize(Pixel(23760), Pixel(14910));
    std::vector<QLabel*> karten;
    for (int zeile = 0; zeile < 7; ++zeile) {
        for (int spalte = 0; spalte < 15; ++spalte) {
            auto* karte = new QLabel(&tisch);
            karte->setGeometry(Pixel(120 + 1560 * spalte), Pixel(1200 + 1920 * zeile), Pixel(1575), Pixel(1935));
            karte->setScaledContents(true);
            karte->hide();
            karten.push_back(karte);
        }
    }
    tisch.show();
    Messhilfe::WarteAufMalen(&tisch);
    Messhilfe::LassLaufen(50);
    for (int r = 0; r < runden; ++r) {
        const qint64 anfang = Messhilfe::JetztNs();
        QImageReader leser(QStringLiteral("KZData/XRn/R0001.jpg"));
        const QPixmap ruecken = QPixmap::fromImage(leser.read());
        for (QLabel* karte : karten) {
            karte->setPixmap(ruecken);
            karte->show();
        }
        const qint64 ende = Messhilfe::WarteAufMalen(karten.back());
        Messhilfe::Melde("boden_ns", ende - anfang);
        for (QLabel* karte : karten) {
            karte->hide();
            karte->clear();
        }
        Messhilfe::LassLaufen(30);
    }
}
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QWidget fenster(nullptr, Qt::Window | Qt::FramelessWindowHint);
    if (args.value(1) == QStringLiteral("gross"))
        fenster.setFixedSize(Pixel(23760), Pixel(14910));
    else
        fenster.setFixedSize(880, 545);
    QLabel bild(&fenster);
    bild.setGeometry(Pixel(5880), Pixel(840), Pixel(6855), Pixel(5175));
    bild.setScaledContents(true);
    bild.setPixmap(QPixmap(QStringLiteral("KZData/Gra/Titelbild.jpg")));
    fenster.show();
    Messhilfe::Melde("gemalt_ns", Messhilfe::WarteAufMalen(&bild));
    // Memory once the program has come to rest after its start.
    Messhilfe::LassLaufen(200);
    Messhilfe::Melde("rss_kb", Messhilfe::RssKb());

    if (args.size() >= 3 && args[1] == QStringLiteral("boden"))
        Boden(args[2].toInt());
    return 0;
}
