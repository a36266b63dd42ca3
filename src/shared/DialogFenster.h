#pragma once
#include <QDialog>
#include <QString>

class BildLabel;

// A fixed-size window without title bar, shown modally. Escape and any close from outside
// act as the window's exit (fluchtAktion), never as a silent close.
class DialogFenster : public QDialog {
    Q_OBJECT
public:
    // Client size in twips.
    DialogFenster(QWidget* eltern, int breiteTwips, int hoeheTwips);

    // Shows the window modally; returns when it has been unloaded.
    int zeige();
    // Unloads the window (the modal call returns).
    void entlade();

    // Loads "Y_" + pageWord + suffix + ".jpg" from GraPfad into kopf when the language is one of
    // the five; otherwise kopf stays empty.
    static bool ladeKopf(BildLabel* kopf, const QString& seitenwort, const QString& sprache);

protected:
    // What Escape or a close from outside does; the exit button's action by default.
    virtual void fluchtAktion();
    // The exit button: hourglass, unload, default pointer.
    virtual void standardVerlassen();

    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void reject() override;

private:
    bool m_entladen = false;
};
