/*
 * A dialog for choosing the deck size from a fixed table of buttons, each labelled
 * "cards:jokers:bonus" and carrying a card code. Clicking a button or its lamp lights that lamp
 * alone and shows the three numbers with the picture-card and pair counts. It also stores the code
 * in KartenCodeWahl and reveals the OK button. OK copies that choice to KartenCode and applies it
 * through SetzeKartenzahl, while Exit leaves the configuration as it is. Captions start in German
 * and are swapped in Form_Load when SprachIndex knows the language. Mouse events on the buttons
 * reach eventFilter through their "Index" property and change the button's cursor image.
 */
#include "A3_Kartenzahl.h"

#include "info/Rahmen.h"
#include "info/Info09.h"
#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/DesignBilder.h"
#include "shared/Etikett.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Routinen.h"
#include "shared/Sprachtext.h"
#include "shared/Twips.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>


namespace {

// Sizes in twips of each deck button and of the lamp to its left.
constexpr int Knopfbreite = 1695, Knopfhoehe = 465;
constexpr int Lampenbreite = 540, Lampenhoehe = 495;

// Every FuenfTexte lists German, English, Spanish, French and Dutch in that order, and NachSprache
// picks one of them by the current language.
const FuenfTexte VerlassenTipp{" Verlassen ", " Exit ", " Abandonar ", " Quitter ", " Exit "};
const FuenfTexte HilfeTipp{" Hilfe ", " Help ", " Ayuda ", " Aide ", " Help-pagina "};
// The Dutch tool tip is the German one, unlike the Dutch caption beside the button.
const FuenfTexte OKTipp{" Auswahl annehmen ", " Accept choice ", " Elegir ", " Choisir ",
                        " Auswahl annehmen "};
const FuenfTexte KartenUeberschrift{"Karten", "Cards", "Naipes", "Cartes", "Speelkaart"};
const FuenfTexte AnnehmenText{"Auswahl annehmen", "Accept choice", "Elegir", "Choisir", "Kiezen"};
const FuenfTexte HinweisText{
    "Bitte beachten: Die großen Kartenmengen kann man nur bei großem Monitor wählen.",
    "Mind: Start with smaller numbers to check what your monitor can cope with.",
    "Tenga en cuenta: las grandes cantidades de tarjetas (Naipes) solo se pueden seleccionar con un "
    "monitor grande.",
    "Veuillez noter: Les grandes quantités de cartes ne peuvent être sélectionnées qu'avec un grand "
    "moniteur.",
    "Let op: de grote hoeveelheden kaarten kunnen alleen worden geselecteerd met een groot scherm."};
// Prefix and middle of the picture-card line that ZeigeKartenwahl builds, for example "Cards: 40
// Pairs: 20" in English.
const FuenfTexte BildkartenPrefix{"Karten: ", "Cards: ", "Naipes: ", "Cartes: ", "Kaarten: "};
const FuenfTexte BildkartenMitte{"   Paare: ", "   Pairs: ", "   Parejas: ", "   2 même: ",
                                 "   2 hetzelfde: "};

}

const std::array<A3_Kartenzahl::DeckKnopf, A3_Kartenzahl::AnzahlKnoepfe>& A3_Kartenzahl::Knoepfe()
{
    // Table order decides button placement, 14 per column, while the codes follow no order. Some
    // captions begin with a space, which ZeigeKartenwahl trims away before splitting at ":".
    static const std::array<DeckKnopf, AnzahlKnoepfe> knoepfe{{
        {" 10:0:0", 0},   {" 14:0:0", 1},   {" 15:1:0", 13},  {" 15:1:2", 34},  {" 15:0:1", 35},
        {"18:0:0", 2},    {"18:1:1", 36},   {"20:2:0", 14},   {"32:0:0", 3},    {"32:2:0", 15},
        {"32:1:1", 37},   {"40:0:0", 4},    {"40:2:0", 16},   {"40:1:3", 38},   {" 40:2:4", 39},
        {"44:0:0", 5},    {" 44:2:0", 17},  {"45:1:0", 18},   {"45:1:2", 40},   {"45:2:3", 41},
        {"50:0:0", 6},    {"50:2:0", 19},   {"50:3:1", 20},   {"50:4:2", 21},   {"50:1:1", 42},
        {"50:2:2", 43},   {"60:0:0", 7},    {"60:2:0", 22},   {"60:4:0", 23},   {"60:1:3", 44},
        {"60:3:5", 45},   {"66:0:0", 8},    {"66:2:0", 24},   {"66:3:1", 25},   {"66:1:1", 46},
        {"66:2:2", 47},   {"66:3:3", 48},   {"66:2:4", 49},   {"76:0:0", 9},    {"77:1:0", 26},
        {"77:3:0", 27},   {"77:1:2", 50},   {"77:2:3", 51},   {"77:2:5", 52},   {"77:1:10", 60},
        {"84:0:0", 10},   {"84:2:0", 28},   {"84:3:1", 29},   {"84:2:2", 53},   {"84:2:4", 54},
        {"84:2:10", 61},  {"90:0:0", 11},   {"91:1:0", 30},   {"91:4:1", 31},   {"91:2:3", 55},
        {"91:3:8", 56},   {"98:0:0", 12},   {"98:2:0", 32},   {"98:3:1", 33},   {"98:1:3", 57},
        {"98:3:5", 58},   {"98:3:7", 59},   {"98:5:11", 62},  {"105:2:3", 63},  {"105:10:11", 64},
        {"105:8:9", 65},  {"105:5:6", 66},  {"105:4:5", 67},  {"105:3:4", 68},  {"105:1:0", 69},
    }};
    return knoepfe;
}

A3_Kartenzahl::A3_Kartenzahl(QWidget* eltern)
    : DialogFenster(eltern, 13560, 8640)
{
    const QColor akzent = Rahmen::Akzentfarbe;

    Kopf = new BildLabel(this);
    Kopf->setzeTwips(0, 0, 3975, 1095);

    // The headings stand at the top of their labels: the number boxes below cover the labels'
    // lower part.
    const std::array<const char*, 3> ueberschriften{"Karten", "Joker", "Bonus"};
    for (int i = 0; i < 3; ++i) {
        Label2[i] = NeuesEtikett(this, 4095 + 1095 * i, 120, 975, 375, QString::fromUtf8(ueberschriften[i]),
                                 {.punkte = 9.75, .ausrichtung = Qt::AlignHCenter | Qt::AlignTop, .farbe = akzent,
                                  .umbrechen = false});
        // The empty arrow pictures lie behind the number fields, which are placed at 450 and
        // overlap them.
        Pfeil_leer[i] = new BildLabel(this);
        Pfeil_leer[i]->setzeTwips(4080 + 1080 * i, 360, 1050, 495);
        Pfeil_leer[i]->setzeBild(Design::Bild(Design::Pfeil_leer));
    }

    const EtikettArt zahl{.punkte = 12, .fett = true, .ausrichtung = Qt::AlignCenter, .familie = Schriftfamilie::Sans,
                          .umbrechen = false};
    // Each field starts at "0" until Form_Load puts the current configuration's counts into it.
    KartenFeld = NeuesEtikett(this, 4080, 450, 975, 375, QStringLiteral("0"), zahl);
    JokerFeld = NeuesEtikett(this, 5160, 450, 975, 375, QStringLiteral("0"), zahl);
    BonusFeld = NeuesEtikett(this, 6240, 450, 975, 375, QStringLiteral("0"), zahl);
    Berechne_Karten_ohne_JB = NeuesEtikett(this, 4200, 840, 6495, 375, QStringLiteral("0"),
                                           {.punkte = 12, .fett = true, .farbe = akzent, .umbrechen = false});

    Q1 = Rahmen::NeueBildTaste(this, 9360, 120, QStringLiteral("Button09g.jpg"), QStringLiteral("Button09n.jpg"));
    // Label2[4] is the caption beside the OK button, and Label2[3] is the hint line near the
    // bottom.
    Label2[4] = NeuesEtikett(this, 10200, 225, 1575, 855, QStringLiteral("Auswahl nehmen"),
                             {.punkte = 12, .fett = true, .ausrichtung = Qt::AlignRight | Qt::AlignTop, .farbe = akzent});
    OKTaste = Rahmen::NeueBildTaste(this, 11880, 120, QStringLiteral("OK_G.jpg"), QStringLiteral("OK_N.jpg"));
    OKTaste->setToolTip(QStringLiteral("Fertig!"));
    // OK stays hidden until Schalter2_Click has set KartenCodeWahl, so it cannot apply a code that
    // was never chosen.
    OKTaste->setVisible(false);
    Verlassen = Rahmen::NeueBildTaste(this, 12600, 120, QStringLiteral("EXIT_G.jpg"), QStringLiteral("EXIT_N.jpg"));
    Verlassen->setToolTip(QStringLiteral("Programm verlassen"));

    Line1[1] = new Linie(this, -120, 1220, 13560, 1220);
    Line1[0] = new Linie(this, 0, 8150, 13680, 8150);

    const QFont knopfSchrift = DesignSchrift(Schriftfamilie::Sans, 12, true);
    // Buttons fill the grid column by column, 14 rows per column. For i = 15 that gives column 1
    // and row 1, so links = 1080 + 2640 = 3720 and oben = 1320 + 480 = 1800, with the lamp 600
    // twips further left.
    for (int i = 0; i < AnzahlKnoepfe; ++i) {
        const int links = 1080 + 2640 * (i / 14);
        const int oben = 1320 + 480 * (i % 14);
        auto* knopf = new QPushButton(QString::fromUtf8(Knoepfe()[i].Beschriftung), this);
        knopf->setGeometry(twRect(links, oben, Knopfbreite, Knopfhoehe));
        knopf->setFont(knopfSchrift);
        knopf->setCursor(Design::Cursor(Design::Zeigehand));
        knopf->setMouseTracking(true);
        // The "Index" property is how eventFilter tells the deck buttons from other filtered
        // objects and knows which button an event belongs to.
        knopf->setProperty("Index", i);
        knopf->installEventFilter(this);
        connect(knopf, &QPushButton::clicked, this, [this, i] { Schalter2_Click(i); });
        Schalter2[i] = knopf;

        auto* lampe = new BildLabel(this);
        lampe->setzeTwips(links - 600, oben, Lampenbreite, Lampenhoehe);
        // A lamp click does the same as a click on its button.
        connect(lampe, &BildLabel::Click, this, [this, i] { Schalter1_Click(i); });
        Schalter1[i] = lampe;
    }

    Label2[3] = NeuesEtikett(this, 360, 8280, 12855, 375, QString::fromUtf8(HinweisText[0]),
                             {.punkte = 12, .farbe = akzent, .umbrechen = false});

    connect(OKTaste, &BildLabel::Click, this, &A3_Kartenzahl::OKTaste_Click);
    connect(Q1, &BildLabel::Click, this, &A3_Kartenzahl::Q1_Click);
    connect(Verlassen, &BildLabel::Click, this, &A3_Kartenzahl::Verlassen_Click);

    // Runs last, once every widget it fills in exists.
    Form_Load();
}

void A3_Kartenzahl::Form_Load()
{
    const Haupt& h = H();
    Schritt([] { Mauszeiger(0); });
    Schritt([this] { ZentriereFenster(this, 4); });
    // Before any choice the fields show the counts of the configuration in force, and every lamp
    // is off.
    Schritt([&] {
        KartenFeld->setText(QString::number(h.Kartenzahl));
        JokerFeld->setText(QString::number(h.Jokerzahl));
        BonusFeld->setText(QString::number(h.Bonuszahl));
    });
    Schritt([&] {
        for (BildLabel* lampe : Schalter1)
            lampe->ladeBild(h.GraPfad + QStringLiteral("Lampe_aus.jpg"));
    });
    Schritt([&] {
        const QString& s = h.Sprache;
        // An unknown language keeps the German captions from the constructor; only the "Karten"
        // heading is translated, so "Joker" and "Bonus" stay as set.
        if (SprachIndex(s) < 0)
            return;
        ladeKopf(Kopf, QStringLiteral("Kartenzahl"), s);
        Verlassen->setToolTip(NachSprache(s, VerlassenTipp));
        Q1->setToolTip(NachSprache(s, HilfeTipp));
        OKTaste->setToolTip(NachSprache(s, OKTipp));
        Label2[0]->setText(NachSprache(s, KartenUeberschrift));
        Label2[4]->setText(NachSprache(s, AnnehmenText));
        Label2[3]->setText(NachSprache(s, HinweisText));
    });
}

void A3_Kartenzahl::OKTaste_Click()
{
    Mauszeiger(11);
    // The pending choice becomes the active code before SetzeKartenzahl applies it.
    H().KartenCode = H().KartenCodeWahl;
    SetzeKartenzahl(H().KartenCode);
    // The hourglass stays: the opener's next steps set the normal pointer.
    entlade();
}

void A3_Kartenzahl::Q1_Click()
{
    Info09 seite(this);
    seite.zeige();
}

void A3_Kartenzahl::Schalter1_Click(int Index)
{
    Schalter2_Click(Index);
}

void A3_Kartenzahl::Schalter2_Click(int Index)
{
    // Indices outside the table are ignored.
    if (Index < 0 || Index >= AnzahlKnoepfe)
        return;
    const QString graPfad = H().GraPfad;
    // Switching every lamp off first and then lighting the chosen one keeps exactly one lamp on.
    for (BildLabel* lampe : Schalter1)
        lampe->ladeBild(graPfad + QStringLiteral("Lampe_aus.jpg"));
    Schalter1[Index]->ladeBild(graPfad + QStringLiteral("Lampe_an.jpg"));
    OKTaste->setVisible(true);
    ZeigeKartenwahl(Index);
}

void A3_Kartenzahl::ZeigeKartenwahl(int Index)
{
    const DeckKnopf& knopf = Knoepfe()[Index];
    // For " 15:1:2" the trimmed split gives "15", "1" and "2", which leads to 15 - (1 + 2) = 12
    // picture cards and 6 pairs.
    const QStringList zahlen = QString::fromUtf8(knopf.Beschriftung).trimmed().split(u':');
    KartenFeld->setText(zahlen.value(0));
    JokerFeld->setText(zahlen.value(1));
    BonusFeld->setText(zahlen.value(2));
    // The code is stored before the language check, so it is recorded even when the line below is
    // not updated.
    H().KartenCodeWahl = knopf.Code;

    // Read back from the labels as they now stand, as the line has always done.
    const double bildkarten = KartenFeld->text().toDouble() - (JokerFeld->text().toDouble() + BonusFeld->text().toDouble());
    const QString& s = H().Sprache;
    // For an unknown language the picture-card line keeps its previous text.
    if (SprachIndex(s) < 0)
        return;
    Berechne_Karten_ohne_JB->setText(NachSprache(s, BildkartenPrefix) + MitVorzeichenplatz(bildkarten)
                                     + NachSprache(s, BildkartenMitte) + MitVorzeichenplatz(bildkarten / 2));
}

void A3_Kartenzahl::ladeKnopfCursor(int Index, const char* datei)
{
    const QPixmap bild = LadeBildDatei(H().GraPfad + QString::fromLatin1(datei));
    // If the cursor image fails to load, the button keeps its current cursor, at first the
    // pointing hand from the constructor.
    if (!bild.isNull())
        Schalter2[Index]->setCursor(QCursor(bild));
}

void A3_Kartenzahl::Schalter2_MouseDown(int Index)
{
    ladeKnopfCursor(Index, BildTaste::CursorGedrueckt);
}

void A3_Kartenzahl::Schalter2_MouseMove(int Index)
{
    ladeKnopfCursor(Index, BildTaste::CursorHover);
}

void A3_Kartenzahl::Schalter2_MouseUp(int Index)
{
    // Releasing the button returns it to the hover cursor.
    ladeKnopfCursor(Index, BildTaste::CursorHover);
}

void A3_Kartenzahl::Verlassen_Click()
{
    // The configuration in force stays; the hourglass stays for the opener to reset.
    Mauszeiger(11);
    entlade();
}

void A3_Kartenzahl::fluchtAktion()
{
    // Leaves the same way as the Exit button.
    Verlassen_Click();
}

bool A3_Kartenzahl::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const QVariant index = objekt->property("Index");
    if (index.isValid()) {
        switch (ereignis->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            Schalter2_MouseDown(index.toInt());
            break;
        case QEvent::MouseMove:
            Schalter2_MouseMove(index.toInt());
            break;
        case QEvent::MouseButtonRelease:
            Schalter2_MouseUp(index.toInt());
            break;
        default:
            break;
        }
    }
    // Events are always passed on to DialogFenster, so the buttons still receive their clicks
    // after the cursor change.
    return DialogFenster::eventFilter(objekt, ereignis);
}
