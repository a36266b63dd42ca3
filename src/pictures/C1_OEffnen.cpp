/*
 * Lets the player pick a downloaded picture group's description file and load it. The constructor
 * builds a drive box, a folder list and a file list. A drive choice or an activated folder runs
 * SetzeVerzeichnis, which refills the folder list, moves the drive box silently and refills the
 * file list through Verzeichnis_Change. Picking a file stores its path, folder and name in the
 * shared Haupt state and shows OK. OK loads the group and closes; Verlassen or Escape reloads the
 * standard groups first. zeige runs Form_Load each time, so every opening starts again from "leer"
 * and the DLO folder.
 */
#include "C1_OEffnen.h"

#include "info/Info01.h"
#include "info/Rahmen.h"
#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/DesignBilder.h"
#include "shared/Etikett.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Meldungen.h"
#include "shared/Routinen.h"
#include "shared/Sprachtext.h"
#include "shared/Twips.h"
#include "shared/Webadressen.h"
#include "shared/basis/Pfade.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>
#include <exception>

namespace {

// The explanation beside the lists in German, English, Spanish, French and Dutch; Form_Load picks
// one by the player's language and replaces the "Label1" text set by the constructor.
const FuenfTexte Label1Text{
    "Das Feld in der Mitte zeigt die Dateien, die man öffenen kann. Diese laden die Bilder. Das kann nur "
    "funktionieren, wenn Dateien auf der Webseite zum Download bereitstehen und man sie an die richtige Stelle "
    "kopiert hat. Genauere Angaben auf der Webseite. ",
    "The box in the middle shows the files that can be opened. These mean to upload a picture set. This can only "
    "work if files are available for download on the website. And provided you have copied them to the right "
    "place. More details on the website.",
    "El cuadro en el medio muestra los archivos que se pueden abrir. Estos cargan las fotos. Esto solo puede "
    "funcionar si los archivos están disponibles para su descarga en el sitio web y los ha copiado en el lugar "
    "correcto. Más detalles en el sitio web.",
    "La boîte au milieu montre les fichiers qui peuvent être ouverts. Cela signifie télécharger un ensemble "
    "d'images. Cela ne peut fonctionner que si les fichiers sont disponibles en téléchargement sur le site Web. "
    "Et à condition que vous les ayez copiés au bon endroit. Plus de détails sur le site.",
    "Het vak in het midden toont de bestanden die kunnen worden geopend. Deze betekenen om een ??afbeeldingenset "
    "te uploaden. Dit kan alleen werken als bestanden beschikbaar zijn om te downloaden op de website. En op "
    "voorwaarde dat je ze op de juiste plek hebt gekopieerd. Meer informatie op de website."};
// Verzeichnis_Change sets this instruction each time the folder changes, and only when NachSprache
// gives a non-null text.
const FuenfTexte Label2Text{
    "Oben das Verzeichnis wählen. Rechts im Feld erscheinen die gültigen Dateien.",
    "Select the directory at the top Right in the field the valid files are displayed.",
    "Seleccione el directorio en la parte superior derecha del campo donde se muestran los archivos válidos.",
    "Sélectionnez le répertoire en haut à droite dans le champ les fichiers valides sont affichés.",
    "Selecteer de map bovenaan. Rechts in het veld worden de geldige bestanden getoond."};
// Shown by the drive list when none of its drives holds the open folder.
// The line under the lists names the game's page by its title, in the window's language.
QString WebZeile(const QString& titel)
{
    // For the title "T" this gives " T (Downloads) - Engl., Germ., Span., French, Dutch.", always
    // beginning with a blank.
    return QStringLiteral(" ") + titel + QStringLiteral(" (Downloads) - Engl., Germ., Span., French, Dutch.");
}
// Used as the combo box's placeholder text, which shows while its index is -1, as FolgeLaufwerk
// sets it when LaufwerkVon finds no root.
const FuenfTexte OhneLaufwerk{"Ohne Laufwerk", "Without Drive", "Sin unidad", "Sans lecteur", "Zonder lecteur"};
// OK with a file that cannot be read: the player learns why the standard pictures come back.
const FuenfTexte Unlesbar{
    "Die Datei %1 konnte nicht gelesen werden. Das Spiel nimmt die Standardbilder.",
    "The file %1 could not be read. The game uses the standard pictures.",
    "No se pudo leer el archivo %1. El juego usa las imágenes estándar.",
    "Le fichier %1 n'a pas pu être lu. Le jeu utilise les images standard.",
    "Het bestand %1 kon niet worden gelezen. Het spel gebruikt de standaardafbeeldingen."};

// The look of the three lists: white Sans 9.75 points on the accent blue, the window's hand pointer.
void Listenlook(QWidget* liste, QWidget* zeigerflaeche)
{
    liste->setFont(DesignSchrift(Schriftfamilie::Sans, 9.75));
    QPalette farben = liste->palette();
    // Base, Button and Window all take the accent, so both the lists' item area and the combo
    // box's face are blue.
    for (QPalette::ColorRole rolle : {QPalette::Base, QPalette::Button, QPalette::Window})
        farben.setColor(rolle, Rahmen::Akzentfarbe);
    for (QPalette::ColorRole rolle : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        farben.setColor(rolle, Qt::white);
    farben.setColor(QPalette::Highlight, QColor(0, 0, 128));
    farben.setColor(QPalette::HighlightedText, Qt::white);
    liste->setPalette(farben);
    // For the lists the constructor passes the viewport, the widget that lies under the items.
    zeigerflaeche->setCursor(Design::Cursor(Design::Fensterhand));
}

// A folder as the lists hold it: absolute, cleaned, without a closing separator except the root.
QString Ordnerform(const QString& ordner)
{
    // A relative folder is first made absolute against the working directory; "/a/b/../c/" becomes
    // "/a/c", and the root stays "/".
    return QDir::cleanPath(QFileInfo(ordner).absoluteFilePath());
}

// The root of the drive that holds the folder: the longest drive root the folder lies under.
int LaufwerkVon(const QStringList& wurzeln, const QString& ordner)
{
    // Gives -1 when no root holds the folder. With roots "/" and "/media/usb", the folder
    // "/media/usb/bilder" lies under both and the longer "/media/usb" wins.
    int beste = -1;
    for (int i = 0; i < wurzeln.size(); ++i) {
        const QString& w = wurzeln[i];
        // The '/' added to the root keeps "/media/usb2" from counting as lying under "/media/usb".
        const bool darunter = ordner == w || ordner.startsWith(w.endsWith(u'/') ? w : w + u'/');
        if (darunter && (beste < 0 || w.size() > wurzeln[beste].size()))
            beste = i;
    }
    return beste;
}

}

C1_OEffnen::C1_OEffnen(QWidget* eltern)
    : DialogFenster(eltern, 11760, 8640)
{
    Kopf = Rahmen::NeuerKopf(this, 240, 120);
    HelpPage = Rahmen::NeueBildTaste(this, 9240, 120, QStringLiteral("Button09g.jpg"), QStringLiteral("Button09n.jpg"));
    HelpPage->setToolTip(QStringLiteral("Hilfe"));
    OKTaste = Rahmen::NeueBildTaste(this, 10200, 120, QStringLiteral("JaG.jpg"), QStringLiteral("JaN.jpg"));
    OKTaste->setToolTip(QStringLiteral("OK, nehme diese Gruppe"));
    // OK stays hidden until DateienFeld_Click has stored a chosen file.
    OKTaste->hide();
    Verlassen = Rahmen::NeueVerlassenTaste(this, 10920);
    Verlassen->setToolTip(QStringLiteral("Verlassen"));

    Laufwerk = new QComboBox(this);
    Laufwerk->setGeometry(twRect(240, 1200, 4545, 360));
    Listenlook(Laufwerk, Laufwerk);
    // The shown text adds the volume name in brackets unless it is empty or the root; the item
    // data keeps the bare root, which Laufwerk_Change and FolgeLaufwerk read.
    for (const auto& [wurzel, name] : LaufwerkeMitNamen()) {
        Laufwerk->addItem(name.isEmpty() || wurzel == QDir::rootPath() ? wurzel : wurzel + QStringLiteral("  [") + name + u']',
                          wurzel);
    }

    PfadAnzeigeFeld = NeuesEtikett(this, 240, 1680, 11370, 270, QString(),
                                   {.ausrichtung = Qt::AlignLeft | Qt::AlignVCenter, .umbrechen = false, .rahmen = true});

    Verzeichnis = new QListWidget(this);
    Verzeichnis->setGeometry(twRect(240, 2040, 3735, 5220));
    Listenlook(Verzeichnis, Verzeichnis->viewport());
    DateienFeld = new QListWidget(this);
    DateienFeld->setGeometry(twRect(4080, 2040, 3735, 5850));
    Listenlook(DateienFeld, DateienFeld->viewport());

    EtikettArt erklaerung;
    erklaerung.punkte = 12;
    erklaerung.familie = Schriftfamilie::SchmaleSans;
    Label1 = NeuesEtikett(this, 7920, 2280, 3615, 6015, QStringLiteral("Label1"), erklaerung);

    // Three lines high with room for their descenders: the Spanish instruction takes three.
    Label2 = NeuesEtikett(this, 240, 7320, 3735, 765, QString());
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette systemfarben = Label2->palette();
    systemfarben.setColor(QPalette::Window, systemfarben.color(QPalette::Base));
    systemfarben.setColor(QPalette::WindowText, systemfarben.color(QPalette::Text));
    Label2->setPalette(systemfarben);
    Label2->setAutoFillBackground(true);

    // The red web line sits at index 2 of Webadressen; it starts with the first title entry, and
    // Form_Load replaces that with the player's language.
    auto* web = new BildLabel(this);
    web->setzeTwips(240, 8160, 11295, 375);
    web->setFont(DesignSchrift(Schriftfamilie::Sans, 12, true));
    web->setText(WebZeile(QString::fromUtf8(Webadresse::Spiel.titel[0])));
    QPalette webfarben = web->palette();
    webfarben.setColor(QPalette::WindowText, QColor(255, 0, 0));
    webfarben.setColor(QPalette::Window, Qt::white);
    web->setPalette(webfarben);
    web->setAutoFillBackground(true);
    web->setzeRahmen(true);
    web->setzeCursorBild(Design::Cursor(Design::Zeigehand));
    Webadressen[2] = web;

    // Only the three lists take the focus, in this order.
    setTabOrder(Verzeichnis, DateienFeld);
    setTabOrder(DateienFeld, Laufwerk);

    connect(HelpPage, &BildLabel::Click, this, &C1_OEffnen::HelpPage_Click);
    connect(OKTaste, &BildLabel::Click, this, &C1_OEffnen::OKTaste_Click);
    connect(Verlassen, &BildLabel::Click, this, &C1_OEffnen::Verlassen_Click);
    connect(web, &BildLabel::Click, this, [this] { Webadressen_Click(2); });
    // This signal also fires when the index is set from code, which is why FolgeLaufwerk blocks
    // it.
    connect(Laufwerk, &QComboBox::currentIndexChanged, this, &C1_OEffnen::Laufwerk_Change);
    connect(Verzeichnis, &QListWidget::itemActivated, this, &C1_OEffnen::Verzeichnis_DblClick);
    // A selection, by the mouse or the keys; the focus alone selects nothing.
    connect(DateienFeld, &QListWidget::itemSelectionChanged, this, [this] {
        if (!DateienFeld->selectedItems().isEmpty())
            DateienFeld_Click();
    });
}

int C1_OEffnen::zeige()
{
    Form_Load();
    return DialogFenster::zeige();
}

void C1_OEffnen::Form_Load()
{
    Haupt& h = H();
    // "leer" stands as the chosen file until a file is picked; OK is hidden until then.
    h.GewaehlteDatei = QStringLiteral("leer");
    h.BilderQuelle = 2;
    Mauszeiger(11);
    ZentriereFenster(this, 4);
    SetzeDickenRand(this);
    // If the DLO folder cannot be opened, Rueckfall tries the program's folder; if that fails too,
    // the lists keep what they held.
    if (!SetzeVerzeichnis(Pfade::finde(h.BasisPfad + QStringLiteral("DLO"))))
        Rueckfall();
    const QString sprache = h.Sprache;
    // For a language SprachIndex does not know, the constructor's texts stay.
    if (SprachIndex(sprache) >= 0) {
        // A missing header picture counts as a failing step: the rest of the step is skipped.
        if (ladeKopf(Kopf, QStringLiteral("Thema"), sprache))
            Label1->setText(NachSprache(sprache, Label1Text));
        else
            Rueckfall();
        Laufwerk->setPlaceholderText(NachSprache(sprache, OhneLaufwerk));
        Webadressen[2]->setText(WebZeile(NachSprache(sprache, Webadresse::Spiel.titel)));
    }
    Verzeichnis->setFocus();
    Mauszeiger(0);
}

void C1_OEffnen::Rueckfall()
{
    // The result is not checked: a failing fallback leaves the lists unchanged.
    SetzeVerzeichnis(QCoreApplication::applicationDirPath());
}

std::vector<C1_OEffnen::Laufwerksangabe> C1_OEffnen::LaufwerkeMitNamen()
{
    // Roots are kept once each, and the file-system root is skipped here and put first afterwards.
    // Mounts "/", "/mnt/B" and "/mnt/a" give "/", "/mnt/a", "/mnt/B".
    std::vector<Laufwerksangabe> weitere;
    for (const QStorageInfo& laufwerk : QStorageInfo::mountedVolumes()) {
        const QString wurzel = laufwerk.rootPath();
        const bool schonDa = std::any_of(weitere.begin(), weitere.end(),
                                         [&](const Laufwerksangabe& a) { return a.wurzel == wurzel; });
        // Some containers mount single files; only a folder can be opened.
        if (laufwerk.isValid() && laufwerk.isReady() && QFileInfo(wurzel).isDir() && wurzel != QDir::rootPath()
            && !schonDa)
            weitere.push_back({wurzel, laufwerk.name()});
    }
    std::sort(weitere.begin(), weitere.end(), [](const Laufwerksangabe& a, const Laufwerksangabe& b) {
        return QString::compare(a.wurzel, b.wurzel, Qt::CaseInsensitive) < 0;
    });
    weitere.insert(weitere.begin(), {QDir::rootPath(), QString()});  // the root shows without a name
    return weitere;
}

QStringList C1_OEffnen::Laufwerke()
{
    QStringList wurzeln;
    // Each call scans the mounted volumes again, so this list matches the drive box only while the
    // mounts stay as they were when the window was built.
    for (const Laufwerksangabe& a : LaufwerkeMitNamen())
        wurzeln << a.wurzel;
    return wurzeln;
}

void C1_OEffnen::FolgeLaufwerk()
{
    // The drive list follows the folder list without running its own change handler.
    QStringList wurzeln;
    // The roots come from the box's own item data, not a fresh scan, so the index LaufwerkVon
    // returns fits the box's items.
    for (int i = 0; i < Laufwerk->count(); ++i)
        wurzeln << Laufwerk->itemData(i).toString();
    const QSignalBlocker still(Laufwerk);
    // An index of -1 clears the choice and shows the placeholder.
    Laufwerk->setCurrentIndex(LaufwerkVon(wurzeln, m_verzeichnis));
}

bool C1_OEffnen::SetzeVerzeichnis(const QString& ordner)
{
    const QString ziel = Ordnerform(ordner);
    const QFileInfo info(ziel);
    // A folder must be both readable, to list it, and executable, to enter it; otherwise nothing
    // is changed.
    if (!info.isDir() || !info.isReadable() || !info.isExecutable())
        return false;
    // Set before FolgeLaufwerk and Verzeichnis_Change, which both read it.
    m_verzeichnis = ziel;

    Verzeichnis->clear();
    QDir dir(ziel);
    // At the root no ".." entry is added; elsewhere the entry carries the cleaned parent folder as
    // its data.
    if (!dir.isRoot()) {
        auto* hoch = new QListWidgetItem(style()->standardIcon(QStyle::SP_FileDialogToParent), QStringLiteral(".."));
        hoch->setData(Qt::UserRole, Ordnerform(ziel + QStringLiteral("/..")));
        Verzeichnis->addItem(hoch);
    }
    const QIcon ordnerBild = style()->standardIcon(QStyle::SP_DirIcon);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* eintrag = new QListWidgetItem(ordnerBild, name);
        // The data holds the full path, so activating an entry does not depend on its shown name.
        eintrag->setData(Qt::UserRole, dir.filePath(name));
        Verzeichnis->addItem(eintrag);
    }
    FolgeLaufwerk();
    Verzeichnis_Change();
    return true;
}

void C1_OEffnen::Verzeichnis_DblClick(QListWidgetItem* eintrag)
{
    // A folder that cannot be opened leaves the list where it was.
    if (eintrag)
        SetzeVerzeichnis(eintrag->data(Qt::UserRole).toString());
}

void C1_OEffnen::Laufwerk_Change()
{
    // A drive that cannot be read is skipped: the folder list stays, the drive list shows it.
    if (Laufwerk->currentIndex() >= 0)
        SetzeVerzeichnis(Laufwerk->currentData().toString());
}

void C1_OEffnen::Verzeichnis_Change()
{
    // The file list always follows the folder list's folder; the two fields are set together here.
    m_dateienOrdner = m_verzeichnis;
    {
        // No selection signal reaches the file handler while the list is emptied and refilled.
        const QSignalBlocker still(DateienFeld);
        DateienFeld->clear();
        // Name filters without QDir::CaseSensitive match "*.KZD" as well.
        const QDir dir(m_dateienOrdner, QStringLiteral("*.kzd"), QDir::Name | QDir::IgnoreCase, QDir::Files);
        DateienFeld->addItems(dir.entryList());
    }
    ZeigePfad(m_dateienOrdner);
    const QString text = NachSprache(H().Sprache, Label2Text);
    if (!text.isNull())
        Label2->setText(text);
}

void C1_OEffnen::ZeigePfad(const QString& text)
{
    // A deep folder keeps both ends in sight; the whole path stands in the tool tip.
    const int platz = PfadAnzeigeFeld->contentsRect().width() - 4;
    // ElideMiddle replaces the middle of a path that is too long with an ellipsis, keeping its
    // start and its file name.
    PfadAnzeigeFeld->setText(PfadAnzeigeFeld->fontMetrics().elidedText(text, Qt::ElideMiddle, platz));
    PfadAnzeigeFeld->setToolTip(text);
}

C1_OEffnen::Auswahl C1_OEffnen::Dateiauswahl(const QString& ordner, const QString& datei)
{
    // "/data" and "a.kzd" give "/data/a.kzd", "/data/" and false. Only a root such as "/" ends in
    // a separator after Ordnerform, giving "/a.kzd", "/" and true.
    if (!ordner.endsWith(u'/'))
        return {ordner + u'/' + datei, ordner + u'/', false};
    return {ordner + datei, ordner, true};
}

void C1_OEffnen::DateienFeld_Click()
{
    QListWidgetItem* eintrag = DateienFeld->currentItem();
    if (!eintrag)
        return;
    Haupt& h = H();
    // The wait pointer stays over the file list until the step ends, including while the box is
    // open.
    DateienFeld->viewport()->setCursor(Qt::WaitCursor);
    const Auswahl auswahl = Dateiauswahl(m_dateienOrdner, eintrag->text());
    h.GewaehlterPfad = auswahl.pfad;
    h.GewaehlterOrdner = auswahl.ordner;
    if (auswahl.wurzel) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Kazumbo Plus"),
                        h.GewaehlterOrdner + QStringLiteral(" / ") + h.GewaehlterPfad, QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("OrdnerUndPfad"));
        box.exec();
    }
    // The name is stored last; OKTaste_Click uses it in the message when the file cannot be read.
    h.GewaehlteDatei = eintrag->text();
    DateienFeld->viewport()->setCursor(Qt::ArrowCursor);
    ZeigePfad(h.GewaehlterPfad);
    OKTaste->show();
}

void C1_OEffnen::OKTaste_Click()
{
    Haupt& h = H();
    try {
        // Group 1 is set before the load, since the downloaded group becomes the only one.
        h.Gruppe = 1;
        Mauszeiger(0);
        LadeDownloadGruppe();
        // BildFormat 0 to 3 selects one of the four stored back paths; any other value leaves
        // RueckenPfad as it was.
        const QString* ruecken[4] = {&h.RueckenPfadN, &h.RueckenPfadR, &h.RueckenPfadR2, &h.RueckenPfadR3};
        if (h.BildFormat >= 0 && h.BildFormat <= 3)
            h.RueckenPfad = *ruecken[h.BildFormat];
    } catch (const std::exception& fehler) {
        // Another language code gets the German text: the player must learn it in any case.
        const QString satz = NachSpracheSonstDeutsch(h.Sprache, Unlesbar).arg(h.GewaehlteDatei);
        // The message goes out only when the service is set. Verlassen_Click then reloads the
        // standard groups and closes, so the entlade below runs only after a load that succeeded.
        if (Dienste().meldung)
            Dienste().meldung(Meldung::MitGrundDarunter(satz, Meldung::BeimLesen(fehler).in(h.Sprache)));
        Verlassen_Click();
        return;
    }
    entlade();
}

void C1_OEffnen::Verlassen_Click()
{
    Mauszeiger(0);
    try {
        // entlade is skipped only when LadeStandardGruppen returns false; an exception still
        // closes the window.
        if (!LadeStandardGruppen())
            return;  // no standard group table: the program is ending and every window is gone
    } catch (const std::exception&) {
        // A maxima or language file that cannot be read ends the reload there, as at start-up;
        // the window closes all the same.
    }
    entlade();
}

void C1_OEffnen::fluchtAktion()
{
    Verlassen_Click();
}

void C1_OEffnen::HelpPage_Click()
{
    // The help page lives in a block, so it is destroyed before the pointer returns to normal.
    Mauszeiger(11);
    {
        Info01 seite(this);
        seite.zeige();
    }
    Mauszeiger(0);
}

void C1_OEffnen::Webadressen_Click(int)
{
    // Every index opens the same address, the game's page from Webadresse::Spiel.
    OeffneWebseite(QLatin1String(Webadresse::Spiel.adresse));
}
