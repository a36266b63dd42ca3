#include "Etikett.h"

#include "Schriftschnitte.h"
#include "Twips.h"

#include <QLabel>

QFont DesignSchrift(Schriftfamilie familie, double punkte, bool fett)
{
    QFont schrift = Schrift::Eigene(familie == Schriftfamilie::Serif ? Schrift::Serif : Schrift::Sans);
    // Each character at its own advance: the widths then add up as the layout counts them, a line
    // breaks where the layout expects it, and Latin text needs no shaping engine. (The generator's
    // pictures measure their texts as drawn and keep the font's kerning.)
    schrift.setStyleStrategy(QFont::StyleStrategy(schrift.styleStrategy() | QFont::PreferNoShaping));
    // In the layout's own pixels, as the design's points come out at 96 DPI: the windows are laid
    // out in pixels, and a size in points would follow a desktop's smaller text setting (a DPI
    // below 96) while the window keeps its size. Above 96 DPI the whole window grows by the device
    // pixel ratio, these pixels with it. Every size of the design is a whole number of pixels (a
    // multiple of 0.75 points).
    schrift.setPixelSize(qRound(punkte * 96 / 72));
    schrift.setBold(fett);
    // The narrow captions are the Sans drawn narrower, not a narrow face of its own: the game
    // ships none, and one the system offered would differ from machine to machine.
    if (familie == Schriftfamilie::SchmaleSans)
        schrift.setStretch(82);
    return schrift;
}

QLabel* NeuesEtikett(QWidget* eltern, int links, int oben, int breite, int hoehe, const QString& text,
                     const EtikettArt& art)
{
    auto* label = new QLabel(eltern);
    label->setGeometry(twRect(links, oben, breite, hoehe));
    GestalteEtikett(label, art);
    label->setText(text);
    return label;
}

QString MitZeilenbruechen(QString text)
{
    return text.replace(u'\r', u'\n');
}

void GestalteEtikett(QLabel* label, const EtikettArt& art)
{
    label->setTextFormat(Qt::PlainText);
    label->setFont(DesignSchrift(art.familie, art.punkte, art.fett));
    label->setWordWrap(art.umbrechen);
    label->setAlignment(art.ausrichtung);
    if (art.farbe.isValid() || art.hinten.isValid()) {
        QPalette farben = label->palette();
        if (art.farbe.isValid())
            farben.setColor(QPalette::WindowText, art.farbe);
        if (art.hinten.isValid())
            farben.setColor(QPalette::Window, art.hinten);
        label->setPalette(farben);
    }
    label->setAutoFillBackground(art.hinten.isValid());
    if (art.rahmen) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
}
