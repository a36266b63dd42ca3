#include "Etikett.h"

#include "Twips.h"

#include <QLabel>

QFont DesignSchrift(const char* familie, double punkte, bool fett)
{
    QFont schrift(QString::fromLatin1(familie));
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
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
}
