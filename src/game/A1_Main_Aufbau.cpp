// Building the controls of the game table's design: the card table, the name plate with the
// toggle and the exit button, and the start frame above them. The bar's own buttons are built in
// A1_Main_Leiste.cpp.
#include "A1_Main.h"
#include "A1_Main_Intern.h"

#include "Spiellogik.h"
#include "TastenAblage.h"
#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/DesignBilder.h"
#include "shared/Etikett.h"
#include "shared/Routinen.h"
#include "shared/Twips.h"

#include "info/InfoSeite.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

using namespace Tisch;

namespace {
// Light grey that fills the whole window behind the table; the constructor puts it into the
// window's own palette.
const QColor Hintergrund(224, 224, 224);

// A frame that takes its own mouse clicks, so that a click on it never reaches the window below.
class Klickfang : public QFrame {
public:
    using QFrame::QFrame;

protected:
    // Accepting both press and release stops Qt from passing the event up to the parent, so a
    // click on the start frame never reaches A1_Main's own mouseReleaseEvent.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
};
}

// Both WindowText and ButtonText are set, so labels, frames and push buttons all take the colour.
// Plain QFrames such as Shape2 and Line1 draw their lines in WindowText. Without `hinten`,
// auto-fill is switched off and the parent's background shows through.
void Tisch::Farben(QWidget* w, const QColor& text, const QColor* hinten)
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

A1_Main::A1_Main(QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::FramelessWindowHint)
    , Zug(*this)
{
    setWindowTitle(QStringLiteral("Kazumbo Plus"));
    QPalette farben = palette();
    farben.setColor(QPalette::Window, Hintergrund);
    setPalette(farben);
    setAutoFillBackground(true);
    // One pointer for the window, its labels, the start frame and the cards of the design.
    m_kartenZeiger.zeiger = Design::Cursor(QString::fromLatin1(Design::Tischhand));
    setCursor(m_kartenZeiger.zeiger);
    setFixedSize(tw(14055), tw(12270));

    // The start frame is built last, so as the youngest sibling it lies over the cards and the
    // bar.
    baueTisch();
    baueLeiste();
    baueAnfangsFenster();
    setWindowIcon(QIcon(Design::Bild(QString::fromLatin1(Design::Programmsymbol))));

    // The info-page hook is installed before Form_Load runs the start-up.
    Dienste().zeigeInfoSeite = ZeigeInfoSeite;
    Form_Load();
}

A1_Main::~A1_Main() = default;

int A1_Main::zeige()
{
    show();
    // Always 0; the window is not modal, so there is no result to wait for.
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Building the controls of the design

void A1_Main::baueTisch()
{
    // All 105 cards are made at once and stay hidden until a deal shows them.
    for (int i = 0; i < KartenAnzahl; ++i) {
        auto* karte = new BildLabel(this);
        const Spiel::Platz platz = Spiel::KartenPlatz(i);
        // The place comes from KartenPlatz. For spalte 2, zeile 1: left 120 + 3120 = 3240, top
        // 1200 + 1920 = 3120. A card is 1575 × 1935 against steps of 1560 and 1920, so neighbours
        // overlap by 15 twips.
        karte->setzeTwips(120 + 1560 * platz.spalte, 1200 + 1920 * platz.zeile, 1575, 1935);
        karte->setzeStrecken(true);
        karte->setzeRahmen(true);
        karte->setzeDeckend(true);
        karte->hide();
        // The window's eventFilter sees each card's events; the per-card pointer is given through
        // it.
        karte->installEventFilter(this);
        // `i` is captured by value, so each card reports its own index to Karte_Click.
        connect(karte, &BildLabel::Click, this, [this, i] { Karte_Click(i); });
        Karte[i] = karte;
    }

    // A message label sits on the top row (top 0, height 375) at left `l` with width `b`.
    // Nachricht spans 0 to 8655 and KartenHinweis 8760 to 12615, so they share the row with a gap
    // of 105.
    auto meldeLabel = [this](int l, int b, const QColor& text, const QString& inhalt) {
        auto* label = new BildLabel(this);
        label->setzeTwips(l, 0, b, 375);
        GestalteEtikett(label, {.punkte = 9.75, .fett = true, .ausrichtung = Qt::AlignCenter, .farbe = text,
                                .umbrechen = false, .hinten = Akzent});
        label->setzeRahmen(true);
        label->setText(inhalt);
        label->setToolTip(QStringLiteral("Meldungen"));
        label->setCursor(m_kartenZeiger.zeiger);
        return label;
    };
    Nachricht = meldeLabel(0, 8655, NachrichtFarbe, QStringLiteral("Willkommen bei meinem Spiel: Kazumbo Plus"));
    KartenHinweis = meldeLabel(8760, 3855, Qt::white, QStringLiteral("- Spiel beginnen -"));
    connect(Nachricht, &BildLabel::Click, this, &A1_Main::Nachricht_Click);
    connect(KartenHinweis, &BildLabel::Click, this, &A1_Main::KartenHinweis_Click);

    Directory_Text = new BildLabel(this);
    // Below KartenHinweis, from top 480, on the same left edge.
    Directory_Text->setzeTwips(8760, 480, 3135, 615);
    GestalteEtikett(Directory_Text, {.punkte = 9.75});
    connect(Directory_Text, &BildLabel::Click, this, &A1_Main::Directory_Text_Click);
}

void A1_Main::baueLeiste()
{
    // The name plate lies under the buttons; the buttons cover it while the bar is shown.
    Image1 = new BildLabel(this);
    // Image1 is made before NamenAnzeigeFeld, so the text lies above the plate. The text is inset
    // 120 to the right and 60 down inside the plate.
    Image1->setzeTwips(240, 480, 7260, 495);
    Image1->setzeStrecken(true);
    Image1->setzeBild(TastenAblage::Ablage().NamenEin.Picture());

    NamenAnzeigeFeld = new BildLabel(this);
    NamenAnzeigeFeld->setzeTwips(360, 540, 6975, 495);
    GestalteEtikett(NamenAnzeigeFeld,
                    {.punkte = 12, .fett = true, .ausrichtung = Qt::AlignCenter, .umbrechen = false});
    NamenAnzeigeFeld->setText(QStringLiteral("Name"));
    connect(NamenAnzeigeFeld, &BildLabel::Click, this, &A1_Main::NamenAnzeigeFeld_Click);

    // Only the pressed picture is named here; the normal face comes from the design callback
    // instead of a second file name.
    Umschalter = new BildTaste(this, QStringLiteral("Button10g.jpg"), QString());
    Umschalter->setzeDesignBild([] { return Design::Knopf(QStringLiteral("Button10n.jpg")); });
    Umschalter->setzeTwips(7920, 400, 750, 750);
    Umschalter->setToolTip(QStringLiteral("Tasten ein- und ausblenden"));
    connect(Umschalter, &BildLabel::Click, this, &A1_Main::Umschalter_Click);

    Verlassen = new BildTaste(this, QStringLiteral("EXIT_gedrückt.jpg"), QStringLiteral("EXIT_normal.jpg"));
    // The exit button has the same top and 750-square size as the toggle at 7920.
    Verlassen->setzeTwips(11880, 400, 750, 750);
    Verlassen->setToolTip(QStringLiteral("Programm verlassen"));
    connect(Verlassen, &BildLabel::Click, this, &A1_Main::Verlassen_Click);

    // The bar's buttons are created after the plate and the name text, so they lie over them while
    // shown.
    baueLeistenTasten();
}

void A1_Main::baueAnfangsFenster()
{
    // A Klickfang, so a click on an empty part of the start frame is swallowed there.
    AnfangsFenster = new Klickfang(this);
    // The frame starts 20 twips left of the window's edge.
    AnfangsFenster->setGeometry(twRect(-20, 0, 13095, 7935));
    AnfangsFenster->setAutoFillBackground(true);
    AnfangsFenster->setCursor(m_kartenZeiger.zeiger);
    // The start frame's events also pass through the window's eventFilter.
    AnfangsFenster->installEventFilter(this);
    QFrame* f = AnfangsFenster;

    Picture1 = new QFrame(f);
    Picture1->setGeometry(twRect(2880, 1200, 2895, 1815));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    OKTaste = new BildLabel(Picture1);
    OKTaste->setzeTwips(360, 480, 750, 750);
    OKTaste->setzeBild(Design::Bild(QString::fromLatin1(Design::StartOK)));
    OKTaste->setToolTip(QStringLiteral("Starten"));
    connect(OKTaste, &BildLabel::Click, this, &A1_Main::OKTaste_Click);

    const EtikettArt tastenwort{.punkte = 12, .fett = true, .ausrichtung = Qt::AlignHCenter | Qt::AlignTop,
                                .farbe = Akzent};
    StartLabel = NeuesEtikett(Picture1, 240, 1320, 975, 495, QStringLiteral("START"), tastenwort);
    // The word lies under its button and takes no clicks. A click on it goes to Picture1 and then
    // up to the start frame, which swallows it.
    StartLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    Starte_nicht = new BildTaste(Picture1, QStringLiteral("EXIT_gedrückt.jpg"), QStringLiteral("EXIT_normal.jpg"));
    Starte_nicht->setzeTwips(1680, 480, 750, 750);
    Starte_nicht->setToolTip(QStringLiteral("Verlassen"));
    connect(Starte_nicht, &BildLabel::Click, this, &A1_Main::Starte_nicht_Click);

    ExitLabel = NeuesEtikett(Picture1, 1560, 1320, 975, 495, QStringLiteral("EXIT"), tastenwort);
    ExitLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    MaraBild = new BildLabel(f);
    MaraBild->setzeTwips(360, 1200, 2415, 1815);
    MaraBild->setzeStrecken(true);
    MaraBild->setzeRahmen(true);

    VersionsAnzeige = NeuesEtikett(f, 2880, 840, 2895, 375, QStringLiteral("Version"),
                                   {.punkte = 12, .fett = true, .ausrichtung = Qt::AlignCenter, .farbe = Akzent});

    Titelbild = new BildLabel(f);
    Titelbild->setzeTwips(5880, 840, 6855, 5175);
    Titelbild->setzeStrecken(true);

    Label7 = NeuesEtikett(f, 120, 240, 12615, 615, QStringLiteral("Kazumbo Plus"),
                          {.punkte = 14.25, .ausrichtung = Qt::AlignCenter, .farbe = Akzent});

    Shape2 = new QFrame(f);
    Shape2->setGeometry(twRect(360, 3120, 5415, 2415));
    Shape2->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Only the text colour is given, so the box outline is drawn in Akzent with no fill of its
    // own.
    Farben(Shape2, Akzent);
    LizenzText = NeuesEtikett(f, 480, 3240, 5055, 2295, QString(), {.punkte = 9.75, .farbe = Akzent});

    Sprachenwahl = NeuesEtikett(f, 360, 5640, 5415, 735, QString(),
                                {.punkte = 12, .fett = true, .ausrichtung = Qt::AlignRight | Qt::AlignVCenter,
                                 .farbe = Akzent});

    Optionen_normal = new BildLabel(f);
    Optionen_normal->setzeTwips(6000, 5520, 750, 750);
    Optionen_normal->setzeBild(Design::Bild(QString::fromLatin1(Design::Optionen_normal)));
    connect(Optionen_normal, &BildLabel::Click, this, &A1_Main::Optionen_normal_Click);

    WebTaste = new QPushButton(QStringLiteral("Kazumbo - Web"), f);
    WebTaste->setGeometry(twRect(240, 6480, 3615, 735));
    WebTaste->setFont(DesignSchrift(Schriftfamilie::Sans, 9.75));
    const QColor webFarbe(202, 215, 247);
    // The one control on the start frame with its own filled background, a pale blue, with black
    // text.
    Farben(WebTaste, Qt::black, &webFarbe);
    WebTaste->setFlat(false);
    connect(WebTaste, &QPushButton::clicked, this, &A1_Main::WebTaste_Click);

    Label5 = NeuesEtikett(f, 5880, 6480, 6855, 735, QStringLiteral("Kazumbo Plus"),
                          {.punkte = 11.25, .ausrichtung = Qt::AlignCenter, .farbe = Qt::red});

    Label6[0] = NeuesEtikett(f, 120, 7440, 12855, 375, QString(),
                             {.punkte = 12, .fett = true, .ausrichtung = Qt::AlignCenter, .farbe = QColor(72, 164, 232)});

    // Three rules across the full 13095-twip width: under the title, above the web button row, and
    // above the bottom line of text.
    const int linienHoehe[3] = {720, 6360, 7320};
    for (int i = 0; i < 3; ++i) {
        Line1[i] = new QFrame(f);
        Line1[i]->setGeometry(twRect(0, linienHoehe[i], 13095, 30));
        Line1[i]->setFrameStyle(QFrame::HLine | QFrame::Plain);
        Line1[i]->setLineWidth(2);
        Farben(Line1[i], Akzent);
    }
    // Puts the start frame on top of every other child of the window, covering the table and the
    // bar.
    AnfangsFenster->raise();
}
