#include "Fensterteile.h"

#include "info/Rahmen.h"
#include "shared/BildLabel.h"
#include "shared/DesignBilder.h"
#include "shared/Twips.h"

#include <QLabel>

int SprachNummer(const QString& sprache)
{
    return Rahmen::SprachIndex(sprache);
}

QString Text(const Sprachtext& texte, int sprachNummer)
{
    if (sprachNummer < 0 || sprachNummer > 4 || !texte[sprachNummer])
        return {};
    return QString::fromUtf8(texte[sprachNummer]);
}

QLabel* Etikett(QWidget* eltern, int links, int oben, int breite, int hoehe, const QString& familie,
                double punkte, bool fett, Qt::Alignment ausrichtung)
{
    auto* etikett = new QLabel(eltern);
    etikett->setGeometry(twRect(links, oben, breite, hoehe));
    QFont schrift(familie);
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    etikett->setFont(schrift);
    etikett->setAlignment(ausrichtung);
    etikett->setWordWrap(true);
    return etikett;
}

void SetzeTextfarbe(QLabel* etikett, const QColor& farbe)
{
    QPalette p = etikett->palette();
    p.setColor(QPalette::WindowText, farbe);
    etikett->setPalette(p);
}

void ZeigeDesignBild(BildLabel* ziel, const char* name)
{
    ziel->setzeBild(Design::Bild(QString::fromLatin1(name)));
    ziel->setProperty("designBild", QString::fromLatin1(name));
}

QString DesignBildName(const BildLabel* ziel)
{
    return ziel->property("designBild").toString();
}
