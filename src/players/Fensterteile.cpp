#include "Fensterteile.h"

#include "shared/BildLabel.h"
#include "shared/DesignBilder.h"
#include "shared/Twips.h"

#include <QFrame>
#include <QLabel>

int SprachNummer(const QString& sprache)
{
    static const char* const codes[] = {"D", "E", "S", "F", "NL"};
    for (int i = 0; i < 5; ++i)
        if (sprache == QLatin1String(codes[i]))
            return i;
    return -1;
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

QFrame* Linie(QWidget* eltern, int x1, int x2, int y)
{
    auto* linie = new QFrame(eltern);
    linie->setGeometry(tw(x1), tw(y) - 1, tw(x2) - tw(x1), 2);
    linie->setAutoFillBackground(true);
    QPalette p = linie->palette();
    p.setColor(QPalette::Window, Akzentfarbe());
    linie->setPalette(p);
    linie->setAttribute(Qt::WA_TransparentForMouseEvents);
    return linie;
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
