#include "Etikett.h"

#include "Twips.h"

#include <QFontInfo>
#include <QLabel>

QFont DesignSchrift(const char* familie, double punkte, bool fett)
{
    QFont schrift(QString::fromLatin1(familie));
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    // Arial Narrow's stand-in, Liberation Sans Narrow, is not on every machine: without it the
    // text would fall to a wide font and overrun its label, so Arial is drawn narrower instead.
    if (qstrcmp(familie, "Arial Narrow") == 0 && !QFontInfo(schrift).family().contains(QStringLiteral("Narrow"))) {
        schrift.setFamily(QStringLiteral("Arial"));
        schrift.setStretch(82);
    }
    return schrift;
}

QLabel* NeuesEtikett(QWidget* eltern, int links, int oben, int breite, int hoehe, const QString& text,
                     const EtikettArt& art)
{
    auto* label = new QLabel(eltern);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(twRect(links, oben, breite, hoehe));
    label->setFont(DesignSchrift(art.familie, art.punkte, art.fett));
    label->setWordWrap(art.umbrechen);
    label->setAlignment(art.ausrichtung);
    if (art.farbe.isValid()) {
        QPalette farben = label->palette();
        farben.setColor(QPalette::WindowText, art.farbe);
        label->setPalette(farben);
    }
    return label;
}
