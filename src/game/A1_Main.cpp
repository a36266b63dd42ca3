#include "A1_Main.h"

#include "Spiellogik.h"
#include "TastenAblage.h"
#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/DesignBilder.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Routinen.h"
#include "shared/Twips.h"
#include "shared/Webadressen.h"
#include "shared/Zufall.h"

#include "deck/A3_Kartenzahl.h"
#include "info/B1_Optionen.h"
#include "info/C3_Verlassen_Programm.h"
#include "info/InfoSeite.h"
#include "players/A2_Namen.h"
#include "players/B4_Punkeliste.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <exception>

using Spiel::NachSprache;

namespace {
const QColor Hintergrund(224, 224, 224);
const QColor Akzent(0, 154, 214);

QFont Schrift(double punkte, bool fett = false, const char* familie = "Arial")
{
    QFont schrift(QString::fromLatin1(familie));
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    return schrift;
}

void Farben(QWidget* w, const QColor& text, const QColor* hinten = nullptr)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    if (hinten) {
        p.setColor(QPalette::Window, *hinten);
        p.setColor(QPalette::Button, *hinten);
        w->setAutoFillBackground(true);
    } else {
        w->setAutoFillBackground(false);
    }
    w->setPalette(p);
}

QLabel* Beschriftung(QWidget* eltern, int l, int o, int b, int h, const QFont& schrift, Qt::Alignment ausrichtung,
                     const QColor& farbe, const QString& text)
{
    auto* label = new QLabel(text, eltern);
    label->setGeometry(twRect(l, o, b, h));
    label->setFont(schrift);
    label->setAlignment(ausrichtung);
    label->setWordWrap(true);
    Farben(label, farbe);
    return label;
}

// A frame that takes its own mouse clicks, so that a click on it never reaches the window below.
class Rahmen : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
};

// A back drawn by the program for a card whose back picture cannot be loaded.
QPixmap GezeichneterRuecken()
{
    QPixmap bild(tw(1575), tw(1935));
    bild.fill(Akzent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(QColor(255, 255, 255, 90), 2));
    for (int x = -bild.height(); x < bild.width(); x += 12)
        maler.drawLine(x, 0, x + bild.height(), bild.height());
    maler.setPen(QPen(Qt::white, 3));
    maler.drawRoundedRect(QRectF(bild.rect()).adjusted(6, 6, -6, -6), 6, 6);
    return bild;
}

// Reads a card's value from its tag as the leading number of the text ("genommen" gives 0).
int LeadingNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    int vorzeichen = 1;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        vorzeichen = text[i] == u'-' ? -1 : 1;
        ++i;
    }
    long wert = 0;
    while (i < text.size() && text[i].isDigit() && wert < 100000)
        wert = wert * 10 + text[i++].digitValue();
    return static_cast<int>(std::clamp(vorzeichen * wert, -32768L, 32767L));
}

// A step of a load or exit sequence that fails is skipped and the next one runs.
template <typename F>
void Schritt(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
    }
}

// Loads a picture into a control only when it can be read; otherwise the control keeps its picture.
bool LadeFallsMoeglich(BildLabel* ziel, const QString& datei)
{
    if (!ziel)
        return false;
    const QPixmap bild = LadeBildDatei(datei);
    if (bild.isNull())
        return false;
    ziel->setzeBild(bild);
    ziel->setProperty("BildDatei", datei);
    return true;
}

void Tipp(QWidget* w, const QString& text)
{
    if (w)
        w->setToolTip(text);
}
}

A1_Main::A1_Main(QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::FramelessWindowHint)
    , Zug(*this)
{
    setWindowTitle(QStringLiteral("Kazumbo Plus"));
    setWindowIcon(QIcon(Design::Bild(QString::fromLatin1(Design::Programmsymbol))));
    QPalette farben = palette();
    farben.setColor(QPalette::Window, Hintergrund);
    setPalette(farben);
    setAutoFillBackground(true);
    setCursor(Design::Cursor(QString::fromLatin1(Design::Tischhand)));
    setFixedSize(tw(14055), tw(12270));

    baueTisch();
    baueLeiste();
    baueAnfangsFenster();

    Dienste().zeigeInfoSeite = ZeigeInfoSeite;
    Form_Load();
}

A1_Main::~A1_Main() = default;

int A1_Main::zeige()
{
    show();
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Building the controls of the design

void A1_Main::baueTisch()
{
    for (int i = 0; i < KartenAnzahl; ++i) {
        auto* karte = new BildLabel(this);
        const Spiel::Platz platz = Spiel::KartenPlatz(i);
        karte->setzeTwips(120 + 1560 * platz.spalte, 1200 + 1920 * platz.zeile, 1575, 1935);
        karte->setzeStrecken(true);
        karte->setzeRahmen(true);
        karte->setCursor(Design::Cursor(QString::fromLatin1(Design::Tischhand)));
        karte->hide();
        connect(karte, &BildLabel::Click, this, [this, i] { Karte_Click(i); });
        Karte[i] = karte;
    }

    auto meldeLabel = [this](int l, int b, const QColor& text, const QString& inhalt) {
        auto* label = new BildLabel(this);
        label->setzeTwips(l, 0, b, 375);
        label->setFont(Schrift(9.75, true));
        label->setAlignment(Qt::AlignCenter);
        label->setzeRahmen(true);
        Farben(label, text, &Akzent);
        label->setText(inhalt);
        label->setToolTip(QStringLiteral("Meldungen"));
        label->setCursor(Design::Cursor(QString::fromLatin1(Design::Tischhand)));
        return label;
    };
    Nachricht = meldeLabel(0, 8655, QColor(255, 255, 128), QStringLiteral("Willkommen bei meinem Spiel: Kazumbo Plus"));
    KartenHinweis = meldeLabel(8760, 3855, Qt::white, QStringLiteral("- Spiel beginnen -"));
    connect(Nachricht, &BildLabel::Click, this, &A1_Main::Nachricht_Click);
    connect(KartenHinweis, &BildLabel::Click, this, &A1_Main::KartenHinweis_Click);

    Directory_Text = new BildLabel(this);
    Directory_Text->setzeTwips(8760, 480, 3135, 615);
    Directory_Text->setFont(Schrift(9.75));
    Directory_Text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Directory_Text->setWordWrap(true);
    connect(Directory_Text, &BildLabel::Click, this, &A1_Main::Directory_Text_Click);
}

void A1_Main::baueLeiste()
{
    // The name plate lies under the buttons; the buttons cover it while the bar is shown.
    Image1 = new BildLabel(this);
    Image1->setzeTwips(240, 480, 7260, 495);
    Image1->setzeStrecken(true);
    Image1->setzeBild(TastenAblage::Ablage().NamenEin.Picture);

    NamenAnzeigeFeld = new BildLabel(this);
    NamenAnzeigeFeld->setzeTwips(360, 540, 6975, 495);
    NamenAnzeigeFeld->setFont(Schrift(12, true));
    NamenAnzeigeFeld->setAlignment(Qt::AlignCenter);
    NamenAnzeigeFeld->setText(QStringLiteral("Name"));
    connect(NamenAnzeigeFeld, &BildLabel::Click, this, &A1_Main::NamenAnzeigeFeld_Click);

    Umschalter = new BildTaste(this, QStringLiteral("Button10g.jpg"), QString());
    Umschalter->setzeBild(Design::Knopf(QStringLiteral("Button10n.jpg")));
    Umschalter->setzeTwips(7920, 400, 750, 750);
    Umschalter->setToolTip(QStringLiteral("Tasten ein- und ausblenden"));
    connect(Umschalter, &BildLabel::Click, this, &A1_Main::Umschalter_Click);

    Verlassen = new BildTaste(this, QStringLiteral("EXIT_gedrückt.jpg"), QStringLiteral("EXIT_normal.jpg"));
    Verlassen->setzeTwips(11880, 400, 750, 750);
    Verlassen->setToolTip(QStringLiteral("Programm verlassen"));
    connect(Verlassen, &BildLabel::Click, this, &A1_Main::Verlassen_Click);

    baueLeistenTasten();
}

void A1_Main::baueAnfangsFenster()
{
    AnfangsFenster = new Rahmen(this);
    AnfangsFenster->setGeometry(twRect(-20, 0, 13095, 7935));
    AnfangsFenster->setAutoFillBackground(true);
    AnfangsFenster->setCursor(Design::Cursor(QString::fromLatin1(Design::Tischhand)));
    QFrame* f = AnfangsFenster;

    Picture1 = new QFrame(f);
    Picture1->setGeometry(twRect(2880, 1200, 2895, 1815));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    OKTaste = new BildLabel(Picture1);
    OKTaste->setzeTwips(360, 480, 750, 750);
    OKTaste->setzeBild(Design::Bild(QString::fromLatin1(Design::StartOK)));
    OKTaste->setToolTip(QStringLiteral("Starten"));
    connect(OKTaste, &BildLabel::Click, this, &A1_Main::OKTaste_Click);

    StartLabel = Beschriftung(Picture1, 240, 1320, 975, 495, Schrift(12, true), Qt::AlignHCenter | Qt::AlignTop, Akzent,
                              QStringLiteral("START"));
    StartLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    Starte_nicht = new BildTaste(Picture1, QStringLiteral("EXIT_gedrückt.jpg"), QStringLiteral("EXIT_normal.jpg"));
    Starte_nicht->setzeTwips(1680, 480, 750, 750);
    Starte_nicht->setToolTip(QStringLiteral("Verlassen"));
    connect(Starte_nicht, &BildLabel::Click, this, &A1_Main::Starte_nicht_Click);

    ExitLabel = Beschriftung(Picture1, 1560, 1320, 975, 495, Schrift(12, true), Qt::AlignHCenter | Qt::AlignTop, Akzent,
                             QStringLiteral("EXIT"));
    ExitLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    MaraBild = new BildLabel(f);
    MaraBild->setzeTwips(360, 1200, 2415, 1815);
    MaraBild->setzeStrecken(true);
    MaraBild->setzeRahmen(true);

    VersionsAnzeige = Beschriftung(f, 2880, 840, 2895, 375, Schrift(12, true), Qt::AlignCenter, Akzent,
                                   QStringLiteral("Version"));

    Titelbild = new BildLabel(f);
    Titelbild->setzeTwips(5880, 840, 6855, 5175);
    Titelbild->setzeStrecken(true);

    Label7 = Beschriftung(f, 120, 240, 12615, 615, Schrift(14.25), Qt::AlignCenter, Akzent, QStringLiteral("Kazumbo Plus"));

    Shape2 = new QFrame(f);
    Shape2->setGeometry(twRect(360, 3120, 5415, 2415));
    Shape2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Farben(Shape2, Akzent);
    LizenzText = Beschriftung(f, 480, 3240, 5055, 2295, Schrift(9.75), Qt::AlignLeft | Qt::AlignTop, Akzent, QString());

    Sprachenwahl = Beschriftung(f, 360, 5640, 5415, 735, Schrift(12, true), Qt::AlignRight | Qt::AlignVCenter, Akzent,
                                QString());

    Optionen_normal = new BildLabel(f);
    Optionen_normal->setzeTwips(6000, 5520, 750, 750);
    Optionen_normal->setzeBild(Design::Bild(QString::fromLatin1(Design::Optionen_normal)));
    connect(Optionen_normal, &BildLabel::Click, this, &A1_Main::Optionen_normal_Click);

    WebTaste = new QPushButton(QStringLiteral("Kazumbo - Web"), f);
    WebTaste->setGeometry(twRect(240, 6480, 3615, 735));
    WebTaste->setFont(Schrift(9.75));
    const QColor webFarbe(202, 215, 247);
    Farben(WebTaste, Qt::black, &webFarbe);
    WebTaste->setFlat(false);
    connect(WebTaste, &QPushButton::clicked, this, &A1_Main::WebTaste_Click);

    Label5 = Beschriftung(f, 5880, 6480, 6855, 735, Schrift(11.25), Qt::AlignCenter, Qt::red, QStringLiteral("Kazumbo Plus"));

    Label6[0] = Beschriftung(f, 120, 7440, 12855, 375, Schrift(12, true), Qt::AlignCenter, QColor(72, 164, 232), QString());

    const int linienHoehe[3] = {720, 6360, 7320};
    for (int i = 0; i < 3; ++i) {
        Line1[i] = new QFrame(f);
        Line1[i]->setGeometry(twRect(0, linienHoehe[i], 13095, 30));
        Line1[i]->setFrameStyle(QFrame::HLine | QFrame::Plain);
        Line1[i]->setLineWidth(2);
        Farben(Line1[i], Akzent);
    }
    AnfangsFenster->raise();
}

// ---------------------------------------------------------------------------------------------
// Start-up and the start frame

void A1_Main::Form_Load()
{
    Haupt& h = H();
    Mauszeiger(11);
    Schritt([&] { ZentriereFenster(this, 4); });
    Schritt([&] { SetzeDickenRand(this); });
    Randomize();
    Schritt([&] { ErmittleOrdner(); });
    AnfangsFenster->move(tw(-20), 0);
    setFixedSize(tw(13215), tw(8160));

    h.TonAus = 0;
    ReDim(h.Kartenstapel, 110);
    h.RueckenNummer = 0;
    h.JokerBild = 0;
    h.KartenCode = 34;
    h.Gruppe = 1;
    h.RueckenVorlage = QStringLiteral("R0000");
    h.BildEndung = QStringLiteral(".jpg");
    h.PunktePaar = 5;
    h.PunkteUngleich = 0;
    h.PunkteJoker = -10;
    h.PunkteBonus = 10;
    h.SofortStarten = 1;
    h.PrivatGruppenZahl = 0;

    QString basis = h.StartOrdner;
    if (!basis.endsWith(u'\\') && !basis.endsWith(u'/'))
        basis += u'\\';
    SetzePfade(basis);

    LadeFallsMoeglich(Titelbild, h.GraPfad + QStringLiteral("Titelbild.jpg"));
    LadeFallsMoeglich(MaraBild, h.GraPfad + QStringLiteral("Mara.jpg"));
    Sprachenwahl->setText(QStringLiteral("Einstellungen / Optionen / Sprache") + QChar(10) +
                          QStringLiteral("Settings / Options / Language"));
    Schritt([] { SpieleTon(QStringLiteral("Titel")); });
    Schritt([] { LadeStandardGruppen(); });

    if (h.NamenDatei.isEmpty())
        h.NamenDatei = QStringLiteral("skz_names1.dat");
    if (h.Sprache.isEmpty())
        h.Sprache = QStringLiteral("D");
    SetzeStartTipps();
    SetzeStartTexte();
    Mauszeiger(0);
}

void A1_Main::SetzeStartTipps()
{
    const QString& s = H().Sprache;
    const QString ok = NachSprache(s, " Programm starten ", " Start program ", " SALIDA ", " Début ", " Begin ");
    if (ok.isNull())
        return;
    OKTaste->setToolTip(ok);
    MaraBild->setToolTip(NachSprache(s, "Merle sagt: \" Ich mag das Spiel 'Kazumbo Plus. \"",
                                     " Merle says: \"I love this game!\" ",
                                     "Merle dice: \" Me gusta el juego Kazumbo Plus. \"",
                                     "Merle dit: \" J'aime le jeu Kazumbo Plus. \"",
                                     "Merle zegt \" Ik hou van het spel 'Kazumbo Plus'. \""));
    Optionen_normal->setToolTip(NachSprache(s, " Sprache / Language ", " Language / Sprache / Idioma",
                                            " Idioma / Language / Sprache", " Langue / Sprache / Idioma / Language",
                                            " Taal / Sprache / Language / Idioma"));
}

void A1_Main::SetzeStartTexte()
{
    const QString& s = H().Sprache;
    if (NachSprache(s, "", "", "", "", "").isNull())
        return;
    VersionsAnzeige->setText(QStringLiteral("Version ") + QStringLiteral("26.5"));
    Label7->setText(NachSprache(s, "Kazumbo Plus ist Freeware: ein Spiel für die ganze Familie.",
                                "Kazumbo Plus is freeware: a game for the whole family.",
                                "Kazumbo Plus es freeware: un juego para toda la familia.",
                                "Kazumbo Plus est un freeware : un jeu pour toute la famille.",
                                "Kazumbo Plus is freeware: een spel voor het hele gezin."));
    LizenzText->setText(NachSprache(
        s,
        "Kazumbo Plus ist ein Paare-Spiel (Memory) für bis zu achtzehn Spieler an einem Computer, von einem "
        "kleinen Team als Familienspiel geschrieben. Es ist Freeware: Sie dürfen es kostenlos und unverändert "
        "weitergeben. Bilder und Klänge stammen aus dem eigenen Generator des Spiels, einige Kartenbilder aus "
        "der freien Schrift Noto Color Emoji.",
        "Kazumbo Plus is a pairs game (memory) for up to eighteen players at one computer, written as a family "
        "game by a small team. It is freeware: you may pass it on free of charge and unchanged. Pictures and "
        "sounds come from the game's own generator, some card pictures from the free Noto Color Emoji font.",
        "Kazumbo Plus es un juego de parejas (memoria) para hasta dieciocho jugadores en un ordenador, escrito "
        "como juego familiar por un pequeño equipo. Es freeware: puede pasarlo a otros gratis y sin cambios. "
        "Las imágenes y los sonidos vienen del propio generador del juego, algunas imágenes de naipes de la "
        "fuente libre Noto Color Emoji.",
        "Kazumbo Plus est un jeu de paires (memory) pour dix-huit joueurs au plus sur un ordinateur, écrit "
        "comme jeu familial par une petite équipe. C'est un freeware : vous pouvez le transmettre gratuitement "
        "et sans modification. Les images et les sons viennent du générateur propre au jeu, certaines images "
        "de cartes de la police libre Noto Color Emoji.",
        "Kazumbo Plus is een memoryspel voor maximaal achttien spelers aan één computer, door een klein team "
        "geschreven als gezinsspel. Het is freeware: u mag het gratis en ongewijzigd doorgeven. Beelden en "
        "geluiden komen uit de eigen generator van het spel, sommige kaartbeelden uit het vrije lettertype "
        "Noto Color Emoji."));
    Label5->setText(NachSprache(
        s, "Mit geeigneter Bildergruppe ab vier Jahre spielbar. Kazumbo Plus ist ein Spaß für die ganze Familie.",
        "This game can successfulle be used already by children aged 4. Kazumbo Plus is great fun and brain training.",
        "Se puede jugar con un grupo adecuado de imágenes desde la edad de cuatro años. Kazumbo Plus es divertido "
        "para toda la familia.",
        "Jouable avec un groupe d'images approprié dès l'âge de quatre ans. Kazumbo Plus est amusant pour toute la "
        "famille.",
        "Speelbaar met een geschikte groep foto's of beelden vanaf de leeftijd van vier. Kazumbo Plus is leuk voor "
        "het hele gezin."));
    Label6[0]->setText(NachSprache(s, "Ein Spiel des Kazumbo-Plus-Teams", "A game by the Kazumbo Plus team",
                                   "Un juego del equipo de Kazumbo Plus", "Un jeu de l'équipe Kazumbo Plus",
                                   "Een spel van het Kazumbo Plus-team"));
}

void A1_Main::OKTaste_Click()
{
    Mauszeiger(11);
    AnfangsFenster->hide();
    StartfensterOK();
}

void A1_Main::StartfensterOK()
{
    Haupt& h = H();
    h.Gruppe = 1;
    SetzeTischTexte();
    Farben(Nachricht, QColor(255, 255, 128), &Akzent);
    Fenstergroesse2();
    Zug.Warten = 0;
    Set_KartenApperance(0, 1);
    h.SofortStarten = 1;
    SetzeKartenzahl(h.KartenCode);
    Mauszeiger(11);
    const bool fragen = h.StarteMitFragen == 1;
    if (!fragen) {
        SpielBeginn_Click();
    } else {
        { A2_Namen f(this); f.zeige(); }
        // The standard-group chooser BilderWahl1 belongs here, between the names window and the
        // deck-size chooser; it is not part of the program yet.
        { A3_Kartenzahl f(this); f.zeige(); }
    }
    Directory_Text->setText(Spiel::GruppenText(h.GruppenOrdner, h.Gruppe));
    Mauszeiger(0);
    if (fragen)
        ZaehleMitspieler();
}

void A1_Main::Starte_nicht_Click()
{
    // Nothing is saved: closing the only window ends the program.
    close();
}

void A1_Main::Optionen_normal_Click()
{
    Mauszeiger(11);
    Einstellungen_Taste_Click();
    Mauszeiger(0);
    SetzeStartTipps();
    SetzeStartTexte();
}

void A1_Main::WebTaste_Click()
{
    OeffneWebseite(QString::fromLatin1(Webadresse::Macher));
}

void A1_Main::AnfangsFenster_Click() {}

// ---------------------------------------------------------------------------------------------
// Texts of the table, the settings window, leaving the program

void A1_Main::SetzeTischTexte()
{
    const QString& s = H().Sprache;
    auto t = [&s](const char* d, const char* e, const char* sp, const char* f, const char* nl) {
        return NachSprache(s, d, e, sp, f, nl);
    };
    if (t("", "", "", "", "").isNull())
        return;
    KartenHinweis->setText(t("- SPIEL BEGINNEN -", "- START GAME -", "- Comienzar el partido -", "- Démarrer le jeu -",
                             "- Start het spel -"));
    Nachricht->setText(t("Willkommen beim Spiel: KAZUMBO PLUS", "Welcome to the game: KAZUMBO PLUS",
                         "Bienvenido al juego: KAZUMBO PLUS", "Bienvenue dans le jeu: KAZUMBO PLUS !",
                         "Welkom bij het spel: KAZUMBO PLUS"));
    Tipp(SpielBeginn, t(" Neues Spiel ", " New game ", " Partido nuevo ", " Nouveau jeu ", " Nieuw spel "));
    Tipp(Bilderzahl, t(" Anzahl der Karten ", " Amount of cards ", " Cantidad de naipes ", " Nombre de cartes ",
                       " Aantal kaarten "));
    Tipp(NamenWahl, t(" Namen der Spieler ", " Players, Names ", " Nobres de jugadores ", " Noms des joueurs ",
                      " Namen van de spelers "));
    Tipp(RückenTaste, t(" Rückseite ", " Backside of cards ", " Vuelta del naipe ", " Arrière des cartes ",
                        " Verander de achterkant "));
    Tipp(BilderGruppenTaste, t(" Thema der Bilder ", " Subject ", " Grupo de imagines ", " Sujet des images ",
                               " Thema van de beelden "));
    Tipp(Einstellungen_Taste, t(" Einstellungen ", " Settings ", " Opciones ", " Paramètres ", " Taal en instellingen "));
    Tipp(Punkte1, t(" Punkteliste ", " Score list ", " Los puntos ", " liste des points ", " Lijst met punten "));
    Tipp(Umschalter, t(" Tasten ein/aus ", " Buttons on/off ", " Botones sí o no ", " Boutons on / off ",
                       " Knoppen aan / uit "));
    Tipp(Home, t(" Webseiten / Freeware ", " My sites / Freeware ", " Sitios ", " Sites Web / Freeware ",
                 " Websites / Freeware "));
    Tipp(H1, t(" Hilfe zu den Tasten ", " Help ", " Ayuda ", " Aide aux boutons ", " Help voor de knoppen "));
    Tipp(Verlassen, t(" ENDE ", " EXIT ", " FIN ", " FIN ", " EINDE "));
    Tipp(PrivatButton, t(" Private Bilder ", " Private pictures ", " Imágenes privadas ", " Photos privées ",
                         " Eigen foto's "));
    Tipp(OpenButton, t(" Bilddatei öffnen ", " Open image file ", " Abrir archivo de imagen ",
                       " Ouvrir le fichier image ", " Open afbeelding "));
}

void A1_Main::Einstellungen_Taste_Click()
{
    { B1_Optionen f(this); f.zeige(); }
    SetzeTischTexte();
}

void A1_Main::Verlassen_Click()
{
    Haupt& h = H();
    const QString wort = NachSprache(h.Sprache, "Beenden", "End", "Fin", "Fin", "Einde");
    if (!wort.isNull())
        Nachricht->setText(wort);
    if (h.SpielLaeuft == -1) {
        { C3_Verlassen_Programm f(this); f.zeige(); }
        if (h.AntwortJa == 0)
            return;
    }
    Schritt([] { SpieleTon(QStringLiteral("OFF")); });
    Schritt([] { SchreibeStartIni(); });
    Schritt([] { EntladeAlleFenster(); });
    // The program ends when its last window has closed.
    close();
}

// ---------------------------------------------------------------------------------------------
// Layout and faces

void A1_Main::TischAufbauen()
{
    Haupt& h = H();
    Mauszeiger(11);
    for (BildLabel* karte : Karte)
        karte->hide();
    setFixedSize(tw(h.FensterBreite), tw(h.FensterHoehe));
    // The window "takes" its size only when the screen can hold it.
    const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize platz = bildschirm ? bildschirm->availableGeometry().size() : QSize(INT_MAX, INT_MAX);
    if (width() <= platz.width() && height() <= platz.height()) {
        Schritt([&] { ZentriereFenster(this, 4); });
        const QCursor ende = TastenAblage::Ablage().EndeMaus.alsCursor();
        for (int i = 0; i < std::min(h.Kartenzahl, static_cast<int>(KartenAnzahl)); ++i) {
            Karte[i]->show();
            setzeZeiger(Karte[i], TastenAblage::Ablage().EndeMaus.name, ende);
            LegeRücken(i);
        }
        Mauszeiger(0);
        return;
    }
    Fenstergroesse2();
    Schritt([&] { ZentriereFenster(this, 4); });
    const QString text = NachSprache(h.Sprache, "Bildschirm ist zu klein.", "Screen size too small.",
                                     "La pantalla es muy pequeña.", "L'écran est trop petit.", "Scherm is te klein.");
    if (!text.isNull() && Dienste().meldung)
        Dienste().meldung(text);
    SetzeKartenzahl(0);
    Mauszeiger(0);
}

void A1_Main::Fenstergroesse2()
{
    setFixedSize(tw(12795), tw(9120));
    Schritt([&] { ZentriereFenster(this, 4); });
}

void A1_Main::Set_KartenApperance(int, int B)
{
    // Every card is flat; only the border style changes.
    for (BildLabel* karte : Karte)
        karte->setzeRahmen(B == 1);
}

void A1_Main::DoZeigeEinzelKarte(int KartenArt, int LageDerKarte)
{
    DoSoundKarte();
    if (LageDerKarte < 0 || LageDerKarte >= KartenAnzahl)
        return;
    // A face that cannot be loaded leaves the card showing what it showed (its back).
    LadeFallsMoeglich(Karte[LageDerKarte], Spiel::KartenBildDatei(KartenArt));
}

void A1_Main::LegeRücken(int KartenStelle)
{
    if (KartenStelle < 0 || KartenStelle >= KartenAnzahl)
        return;
    BildLabel* karte = Karte[KartenStelle];
    if (!LadeFallsMoeglich(karte, Spiel::RueckenBildDatei())) {
        karte->setzeBild(GezeichneterRuecken());
        karte->setProperty("BildDatei", QString());
    }
}

void A1_Main::dieKarte(int Wert)
{
    H().KartenWert = LeadingNumber(KartenTag(Wert));
}

QString A1_Main::KartenTag(int index) const
{
    if (index < 0 || index >= KartenAnzahl)
        return {};
    return Karte[index]->property("Tag").toString();
}

void A1_Main::SetzeKartenTag(int lage, const QString& tag)
{
    if (lage >= 0 && lage < KartenAnzahl)
        Karte[lage]->setProperty("Tag", tag);
}

void A1_Main::VersteckeKarte(int lage)
{
    if (lage >= 0 && lage < KartenAnzahl)
        Karte[lage]->hide();
}

void A1_Main::Zeige_alle_am_Ende()
{
    Haupt& h = H();
    Mauszeiger(11);
    const int summe = std::min({h.Kartensumme, static_cast<int>(KartenAnzahl),
                                static_cast<int>(h.Kartenstapel.size()) - 1});
    for (int i = 0; i < summe; ++i) {
        h.KartenWert = h.Kartenstapel[i + 1];
        Karte[i]->show();
        DoZeigeEinzelKarte(h.KartenWert, i);
    }
    Mauszeiger(0);
    Maus_Ende_Sprache();
}

void A1_Main::ZeigeAnsichtsFeld()
{
    const Haupt& h = H();
    const QString text = Spiel::AnsichtsFeldText(h.Sprache, h.RestKarten, h.RestJoker, h.RestBonus);
    if (!text.isNull())
        KartenHinweis->setText(text);
}

void A1_Main::DoSoundKarte()
{
    const int n = ZufallIndex(8);
    SpieleTon(QStringLiteral("Karte") + QString::number(n));
}

// ---------------------------------------------------------------------------------------------
// The deal

void A1_Main::Karten_auslegen()
{
    Haupt& h = H();
    TischAufbauen();
    DoSetzeKarten();
    DoMischeKarten();
    DoSchreibeInTag();
    h.RestKarten = h.Kartensumme;
    h.RestJoker = h.Jokerzahl;
    h.RestBonus = h.Bonuszahl;
    ZeigeAnsichtsFeld();
    h.JokerBild = Spiel::ZieheJokerBild();
}

void A1_Main::DoSetzeKarten()
{
    if (!Spiel::DoSetzeKarten())
        meldeZuWenigBilder();
}

void A1_Main::meldeZuWenigBilder()
{
    // Told once for each group and deck size, not at every deal.
    const Haupt& h = H();
    const QString schluessel = QString::number(h.BilderQuelle) + u'|' + Spiel::GruppenText(h.GruppenOrdner, h.Gruppe) +
                               u'|' + h.DownloadOrdner + u'|' + QString::number(h.Paarzahl);
    if (schluessel == m_zuWenigBilderGemeldet)
        return;
    m_zuWenigBilderGemeldet = schluessel;
    // Another language code gets the German text: the player must learn it in any case.
    const QString sprache = NachSprache(h.Sprache, "D", "E", "S", "F", "NL").isNull() ? QStringLiteral("D") : h.Sprache;
    const QString text = NachSprache(
        sprache,
        "Diese Bildergruppe hat weniger Bilder, als das Spiel Paare braucht. Einige Bilder kommen deshalb mehrfach vor.",
        "This picture group has fewer pictures than the game has pairs. Some pictures are therefore used more than once.",
        "Este grupo de imágenes tiene menos imágenes que parejas tiene el juego. Por eso algunas imágenes se repiten.",
        "Ce groupe d'images a moins d'images que le jeu n'a de paires. Certaines images reviennent donc plusieurs fois.",
        "Deze beeldengroep heeft minder beelden dan het spel paren heeft. Sommige beelden komen daarom meer dan eens voor.");
    if (Dienste().meldung)
        Dienste().meldung(text);
}

void A1_Main::DoMischeKarten()
{
    Spiel::DoMischeKarten();
}

void A1_Main::DoSchreibeInTag()
{
    const Haupt& h = H();
    const int summe = std::min({h.Kartensumme, static_cast<int>(KartenAnzahl),
                                static_cast<int>(h.Kartenstapel.size()) - 1});
    for (int p = 1; p <= summe; ++p)
        SetzeKartenTag(p - 1, QString::number(h.Kartenstapel[p]));
}

// ---------------------------------------------------------------------------------------------
// New game and players

void A1_Main::SpielBeginn_Click()
{
    Haupt& h = H();
    AnfangsFenster->hide();
    if (!Abbruchfrage())
        return;
    h.NeuesSpielNachListe = 0;
    Nachricht->setText(QString());
    if (leisteGezeigt())
        Umschalter_Click();
    Mauszeiger(11);
    Zug.Warten = 0;
    Karten_auslegen();
    Mitspieler_zusammenstellen();
    Mauszeiger(0);
    h.SpielLaeuft = -1;
    Farben(Nachricht, QColor(255, 255, 128), &Akzent);
    Maus_Spielbereit(1);
    Zug.KlickZahl = 0;
    Nachricht->setText(NachSprache(h.Sprache, "Neues Spiel.", "New Game", "Partido nuevo", "Nouveau jeu.", "Nieuw spel."));
}

void A1_Main::Mitspieler_zusammenstellen()
{
    Haupt& h = H();
    ZaehleMitspieler();
    if (h.SpielerName.size() < 19)
        h.SpielerName.resize(19);
    if (h.Punkte.size() < 19)
        h.Punkte.resize(19, 0);
    if (h.SpielerZahl > 1)
        MitSpielerMischen();
    h.AktSpieler = 1;
    NamenAnzeigeFeld->setText(h.SpielerName[1]);
    Maus_Spielbereit(1);
}

void A1_Main::MitSpielerMischen()
{
    Spiel::MitSpielerMischen();
}

// ---------------------------------------------------------------------------------------------
// The turn and the continue-click

void A1_Main::Karte_Click(int Index)
{
    Zug.Karte_Click(Index);
}

void A1_Main::mouseReleaseEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint()))
        Form_Click();
}

void A1_Main::Form_Click() { schalte_um(); }
void A1_Main::Nachricht_Click() { schalte_um(); }
void A1_Main::KartenHinweis_Click() { schalte_um(); }
void A1_Main::Directory_Text_Click() { schalte_um(); }
void A1_Main::NamenAnzeigeFeld_Click() {}
void A1_Main::schalte_um() { Zug.schalte_um(); }

void A1_Main::ZeigeNachricht(const QString& text)
{
    Nachricht->setText(text);
}

void A1_Main::ZeigeNamenAnzeige(const QString& text)
{
    NamenAnzeigeFeld->setText(text);
}

void A1_Main::SpieleZugTon(const QString& tonname)
{
    SpieleTon(tonname);
}

void A1_Main::überprüfe_Spielende()
{
    Haupt& h = H();
    if (h.RestKarten != 0)
        return;
    const QString ende = NachSprache(h.Sprache, "Ende des Spiels.", "Game Over", "Fin del partido", "Fin du jeu.",
                                     "Einde van het spel.");
    if (!ende.isNull())
        Nachricht->setText(ende);
    if (!leisteGezeigt()) {
        Umschalter_Click();
        LadeFallsMoeglich(Umschalter, h.GraPfad + QStringLiteral("Button10n.jpg"));
    }
    Zeige_alle_am_Ende();
    h.SpielLaeuft = 0;
    Maus_Endeclick();
    { B4_Punkeliste liste(this); liste.zeige(); }
    Mauszeiger(0);
    if (h.NeuesSpielNachListe == 1)
        SpielBeginn_Click();
}

// ---------------------------------------------------------------------------------------------
// Cursors

QString A1_Main::ZeigerName(const QWidget* steuerelement)
{
    return steuerelement ? steuerelement->property("ZeigerName").toString() : QString();
}

void A1_Main::setzeZeiger(QWidget* steuerelement, const QString& name, const QCursor& zeiger)
{
    steuerelement->setCursor(zeiger);
    steuerelement->setProperty("ZeigerName", name);
}

void A1_Main::setzeKartenZeiger(const QString& name, const QCursor& zeiger)
{
    for (int i = 0; i < std::min(H().Kartenzahl, static_cast<int>(KartenAnzahl)); ++i)
        setzeZeiger(Karte[i], name, zeiger);
}

void A1_Main::Maus_Spielbereit(int Ikon)
{
    const TastenAblage& a = TastenAblage::Ablage();
    const TastenAblage::Ablagebild& karten = a.Hand(Ikon);
    const TastenAblage::Ablagebild& hand5 = a.Hand(5);
    setzeKartenZeiger(karten.name, karten.alsCursor());
    setzeZeiger(this, hand5.name, hand5.alsCursor());
    setzeZeiger(Nachricht, hand5.name, hand5.alsCursor());
    setzeZeiger(KartenHinweis, hand5.name, hand5.alsCursor());
}

void A1_Main::Maus_WeiterKlick()
{
    const TastenAblage& a = TastenAblage::Ablage();
    setzeKartenZeiger(a.Hand(6).name, a.Hand(6).alsCursor());
    setzeZeiger(this, a.Hand_normal.name, a.Hand_normal.alsCursor());
    setzeZeiger(Nachricht, a.Hand_normal.name, a.Hand_normal.alsCursor());
    setzeZeiger(KartenHinweis, a.Hand_normal.name, a.Hand_normal.alsCursor());
}

void A1_Main::Maus_Joker()
{
    const TastenAblage& a = TastenAblage::Ablage();
    setzeKartenZeiger(a.Joker_Ikon.name, a.Joker_Ikon.alsCursor());
    setzeZeiger(this, a.Hand_normal.name, a.Hand_normal.alsCursor());
}

void A1_Main::Maus_bonus()
{
    const TastenAblage& a = TastenAblage::Ablage();
    setzeKartenZeiger(a.Bonus_Ikon.name, a.Bonus_Ikon.alsCursor());
    setzeZeiger(this, a.Hand_normal.name, a.Hand_normal.alsCursor());
}

namespace {
const TastenAblage::Ablagebild* EndHand(const QString& sprache)
{
    const TastenAblage& a = TastenAblage::Ablage();
    if (sprache == u"D")
        return &a.Hand_ENDE;
    if (sprache == u"E")
        return &a.Hand_END;
    if (sprache == u"S" || sprache == u"F")
        return &a.Hand_FIN;
    if (sprache == u"NL")
        return &a.Hand_EINDE;
    return nullptr;
}
}

void A1_Main::Maus_Endeclick()
{
    if (const TastenAblage::Ablagebild* hand = EndHand(H().Sprache))
        setzeZeiger(this, hand->name, hand->alsCursor());
}

void A1_Main::Maus_Ende_Sprache()
{
    const TastenAblage::Ablagebild* hand = EndHand(H().Sprache);
    if (!hand)
        return;
    const QCursor zeiger = hand->alsCursor();
    setzeKartenZeiger(hand->name, zeiger);
    setzeZeiger(this, hand->name, zeiger);
    setzeZeiger(Nachricht, hand->name, zeiger);
    setzeZeiger(KartenHinweis, hand->name, zeiger);
}

// ---------------------------------------------------------------------------------------------
// Showing and hiding the bar

bool A1_Main::leisteGezeigt() const
{
    return Verlassen->isVisibleTo(this);
}

std::vector<QWidget*> A1_Main::LeistenSteuerelemente() const
{
    std::vector<QWidget*> liste;
    for (QWidget* w : {static_cast<QWidget*>(SpielBeginn), static_cast<QWidget*>(Bilderzahl),
                       static_cast<QWidget*>(NamenWahl), static_cast<QWidget*>(RückenTaste),
                       static_cast<QWidget*>(BilderGruppenTaste), static_cast<QWidget*>(Einstellungen_Taste),
                       static_cast<QWidget*>(Punkte1), static_cast<QWidget*>(Home), static_cast<QWidget*>(Verlassen),
                       static_cast<QWidget*>(PrivatButton), Shape3[3], static_cast<QWidget*>(H1),
                       static_cast<QWidget*>(OpenButton), Shape3[0], Shape3[1], Shape3[2]}) {
        if (w)
            liste.push_back(w);
    }
    return liste;
}

void A1_Main::Umschalter_Click()
{
    UmSchalten();
}

void A1_Main::UmSchalten()
{
    const bool gezeigt = leisteGezeigt();
    for (QWidget* w : LeistenSteuerelemente())
        w->setVisible(!gezeigt);
    Image1->setVisible(gezeigt);
    NamenAnzeigeFeld->setVisible(gezeigt);
    LadeFallsMoeglich(Umschalter, H().GraPfad + (gezeigt ? QStringLiteral("Button10closed.jpg")
                                                         : QStringLiteral("Button10n.jpg")));
}
