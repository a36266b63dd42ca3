#pragma once
#include "shared/DialogFenster.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class BildLabel;
class BildTaste;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

// The window that opens a downloaded picture group: the player picks a description file
// ("*.kzd") with a drive list, a folder list and a file list, and OK makes the group it describes
// the only picture group. Whenever the window closes without a file that could be read, the
// standard groups are in force again.
class C1_OEffnen : public DialogFenster {
    Q_OBJECT
public:
    explicit C1_OEffnen(QWidget* eltern = nullptr);
    int zeige();
    void Form_Load();

    // Controls, named as in the design. Webadressen is a label array of which only index 2 exists.
    BildLabel* Kopf;
    BildTaste* HelpPage;
    BildTaste* OKTaste;
    BildTaste* Verlassen;
    QComboBox* Laufwerk;
    QLabel* PfadAnzeigeFeld;
    QListWidget* Verzeichnis;
    QListWidget* DateienFeld;
    QLabel* Label1;
    QLabel* Label2;
    std::array<BildLabel*, 3> Webadressen{};

    // The folder the folder list has open, and the folder the file list shows.
    const QString& VerzeichnisPfad() const { return m_verzeichnis; }
    const QString& DateienPfad() const { return m_dateienOrdner; }
    // Opens a folder in the folder list, which runs Verzeichnis_Change; false, and nothing
    // changes, when the folder cannot be read.
    bool SetzeVerzeichnis(const QString& ordner);

    // What the drive list offers: the file-system root, then every mounted volume.
    static QStringList Laufwerke();
    struct Laufwerksangabe {
        QString wurzel;
        QString name;  // the volume's name; may be empty
    };
    // The same, each with its volume's name, read in the same look at the mounted volumes.
    static std::vector<Laufwerksangabe> LaufwerkeMitNamen();

    // A file chosen in a folder: its full path and its folder with the closing separator, and
    // whether the folder is a root already ending in one (the case that shows both in a box).
    struct Auswahl {
        QString pfad, ordner;
        bool wurzel;
    };
    static Auswahl Dateiauswahl(const QString& ordner, const QString& datei);

public slots:
    void Laufwerk_Change();
    void Verzeichnis_Change();
    void DateienFeld_Click();
    void OKTaste_Click();
    void Verlassen_Click();
    void HelpPage_Click();
    void Webadressen_Click(int Index);

protected:
    // Escape or a close from outside leaves the window as its exit button does.
    void fluchtAktion() override;

private:
    void Verzeichnis_DblClick(QListWidgetItem* eintrag);
    // After a failing load step: the lists on the program's own folder.
    void Rueckfall();
    void FolgeLaufwerk();
    void ZeigePfad(const QString& text);

    QString m_verzeichnis;
    QString m_dateienOrdner;
};
