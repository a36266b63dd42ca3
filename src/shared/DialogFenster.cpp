/*
 * Gives modal frameless dialogs a common setup and sends Escape, close events and reject through
 * fluchtAktion, so the window leaves only through its exit action. The m_entladen flag, cleared by
 * zeige and set by entlade, tells closeEvent and reject whether a close comes from entlade and may
 * pass.
 */
#include "DialogFenster.h"

#include "BildLabel.h"
#include "DesignBilder.h"
#include "Etikett.h"
#include "Haupt.h"
#include "Mauszeiger.h"
#include "Sprachtext.h"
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
    setFont(DesignSchrift(Schriftfamilie::Sans, 8.25));
}

int DialogFenster::zeige()
{
    m_entladen = false;
    return exec();
}

void DialogFenster::entlade()
{
    m_entladen = true;
    // The flag is set before done(), so that a close or reject arising while the window goes is
    // let through rather than running the exit action again.
    done(QDialog::Accepted);
}

bool DialogFenster::ladeKopf(BildLabel* kopf, const QString& seitenwort, const QString& sprache)
{
    const QString suffix = SprachSuffix(sprache);
    // An empty suffix means the language is none of the five, and kopf is left as it was.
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
    // The window stays open unless fluchtAktion calls entlade, which sets the flag and ends the
    // modal call.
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
