#include "Etikett.h"

#include "Twips.h"

#include <QFontInfo>
#include <QLabel>

QFont DesignSchrift(const char* familie, double punkte, bool fett)
{
    // MS Sans Serif has no stand-in of its own: the system would fall back to a much wider font
    // and overrun the labels. Its texts are drawn in Arial's stand-in, a sans serif of its width.
    if (qstrcmp(familie, "MS Sans Serif") == 0)
        familie = "Arial";
    QFont schrift(QString::fromLatin1(familie));
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    // The designs' platform drew each character at its own advance, without kerning or
    // ligatures, and the Liberation fonts have the advances of the fonts they stand in for: so
    // the texts take the widths and line breaks the designs were made for. Latin text then needs
    // no shaping engine either.
    schrift.setStyleStrategy(QFont::PreferNoShaping);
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
