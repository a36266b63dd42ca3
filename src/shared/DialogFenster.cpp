#include "DialogFenster.h"

#include "BildLabel.h"
#include "DesignBilder.h"
#include "Haupt.h"
#include "Mauszeiger.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QKeyEvent>

DialogFenster::DialogFenster(QWidget* eltern, int breiteTwips, int hoeheTwips)
    : QDialog(eltern, Qt::Dialog | Qt::FramelessWindowHint)
{
    setModal(true);
    setFixedSize(tw(breiteTwips), tw(hoeheTwips));
    QPalette farben = palette();
    farben.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(farben);
    setAutoFillBackground(true);
    setCursor(Design::Cursor(Design::Fensterhand));
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSizeF(8.25);
    setFont(schrift);
}

int DialogFenster::zeige()
{
    m_entladen = false;
    return exec();
}

void DialogFenster::entlade()
{
    m_entladen = true;
    done(QDialog::Accepted);
}

QString DialogFenster::sprachSuffix(const QString& sprache)
{
    if (sprache == QStringLiteral("D")) return QStringLiteral("_de");
    if (sprache == QStringLiteral("E")) return QStringLiteral("_en");
    if (sprache == QStringLiteral("S")) return QStringLiteral("_es");
    if (sprache == QStringLiteral("F")) return QStringLiteral("_fr");
    if (sprache == QStringLiteral("NL")) return QStringLiteral("_nl");
    return {};
}

bool DialogFenster::ladeKopf(BildLabel* kopf, const QString& seitenwort, const QString& sprache)
{
    const QString suffix = sprachSuffix(sprache);
    if (suffix.isEmpty())
        return false;
    return kopf->ladeBild(H().GraPfad + QStringLiteral("Y_") + seitenwort + suffix + QStringLiteral(".jpg"));
}

void DialogFenster::fluchtAktion()
{
    standardVerlassen();
}

void DialogFenster::standardVerlassen()
{
    Mauszeiger(11);
    entlade();
    Mauszeiger(0);
}

void DialogFenster::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() == Qt::Key_Escape) {
        fluchtAktion();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

void DialogFenster::closeEvent(QCloseEvent* ereignis)
{
    if (m_entladen) {
        ereignis->accept();
        return;
    }
    ereignis->ignore();
    fluchtAktion();
}

void DialogFenster::reject()
{
    if (m_entladen) {
        QDialog::reject();
        return;
    }
    fluchtAktion();
}
