#include "Gruppenwahl.h"

#include "info/InfoSeite.h"
#include "info/Rahmen.h"
#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/DesignBilder.h"
#include "shared/Etikett.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Routinen.h"
#include "shared/Zufall.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

namespace {

const FuenfTexte Text1Text{"Neue Gruppe? Auf die Daumen-Taste klicken.", "New group chosen? Click that thumb button.",
                           "Nuevo grupo seleccionado? Haga luego click el pulgar arriba.",
                           "Nouveau groupe? Cliquez sur le bouton avec pouce en l'air.",
                           "Nieuwe groep? Klik op de knop met de duim omhoog."};
const FuenfTexte Text2Text{"Beispielkarten aus der Gruppe", "Some of the group's pictures.",
                           "Algunas imágenes del grupo.", "Exemples de groupe.", "Voorbeeldkaarten uit de groep"};
const FuenfTexte Text3Text{"Bonuskarte", "Bonus card", "Tarjeta de bonos", "Carte à jouer bonus", "Bonus"};
const FuenfTexte Text4Text{"Jokerkarte(n)", "Joker card(s)", "Tarjetas comodín", "Carte(s) du Joker", "Joker(s)"};
const FuenfTexte Text5Anfang{"Es gibt ", "There are ", "Existen ", "Il y a ", "Er zijn "};
const FuenfTexte Text5Ende{" Bildthemen. Maximale Zahl ist 45 Themen.", " Subjects. Maximum of Subjects possible, 45.",
                           " temas. El Máximo de temas posible es, 45.", " sujet.",
                           "  onderwerpen. De maximaal mogelijke hoeveelheid is 45."};
const FuenfTexte OKTipp{" Auswahl annehmen ", " Accept choice ", " Aceptar selección ", " Accepter la sélection ",
                        " Maak een selectie "};
const FuenfTexte HilfeTipp{" Hilfe ", " Help ", " Ayuda ", " L'aide ", " Help-pagina "};
const FuenfTexte VerlassenTipp{" Verlassen ", " Exit", " Salida", " Quitter ", " Exit "};
const FuenfTexte Image4Tipp{" 5 Bilder zurück ", " 5 backward ", " 5 hacia atrás ", " 5 photos retour ", " 5 terug "};
const FuenfTexte Image5Tipp{" 1 Bild vor ", " 1 forward ", " 1 hacia adelante ", " 1 image en avant ", " 1 vooraan "};
const FuenfTexte Image2Tipp{" 5 Bilder vor ", " 5 forward ", " 5 hacia adelante ", " 5 images en avant ",
                            " 5 vooraan "};
const FuenfTexte Li10Tipp{" 10 Bilder zurück ", " 10 backward ", " 10 hacia atrás ", " 10 photo retour ",
                          " 10 terug "};
const FuenfTexte Re10Tipp{" 10 Bilder vor ", " 10 forward ", " 10 hacia adelante ", " 10 images en avant ",
                          " 10 vooraan "};
const FuenfTexte BildNummer{"Bild: ", "Pic.: ", "Im: ", "Im: ", "B.: "};
const FuenfTexte Beschreibung{"Diese Bildergruppe: ", "This Subject: ", "Este tema: ", "Ce sujet: ", "Het thema: "};

// The notice beside one or two Joker pictures: a caption of the design, the same in every
// language, so it is written in what the five share.
const char* const JokerHinweis = "Joker: -10";

// A number as the labels write it: a blank in the place of the sign when it is not negative.
// A picture of the preview: stretched to its place, flat, no handlers of its own.
BildLabel* Vorschaubild(QWidget* eltern, int links, int oben, int breite, int hoehe)
{
    auto* bild = new BildLabel(eltern);
    bild->setzeTwips(links, oben, breite, hoehe);
    return bild;
}

}

Gruppenwahl::Gruppenwahl(QWidget* eltern, const Eigenart& art)
    : DialogFenster(eltern, 11760, 8640)
    , m_art(art)
{
    setMouseTracking(true);

    Kopf = Rahmen::NeuerKopf(this, 3960, 0);
    HelpPage = Rahmen::NeueBildTaste(this, 9480, 120, QStringLiteral("Button09g.jpg"), QStringLiteral("Button09n.jpg"));
    HelpPage->setToolTip(QStringLiteral("Hilfe"));
    OKTaste = Rahmen::NeueBildTaste(this, 10200, 120, QStringLiteral("JaG.jpg"), QStringLiteral("JaN.jpg"));
    OKTaste->setToolTip(QStringLiteral("OK, nehme diese Gruppe"));
    Verlassen = Rahmen::NeueVerlassenTaste(this, 10920);
    Verlassen->setToolTip(QStringLiteral("Verlassen"));

    const QCursor hand = Design::Cursor(QString::fromLatin1(Design::Zeigehand));
    for (int k = 0; k <= Gitterplaetze; ++k) {
        auto* bild = new BildLabel(this);
        const int platz = k == 0 ? 0 : k - 1;
        bild->setzeTwips(120 + 720 * (platz % 5), 120 + 840 * (platz / 5), 735, 855);
        bild->setzeCursorBild(hand);
        bild->hide();
        Bild[static_cast<size_t>(k)] = bild;
        if (k == 0)
            continue;
        connect(bild, &BildLabel::Click, this, [this, k] { Bild_Click(k); });
        connect(bild, &BildLabel::MouseDown, this, [this, k] { Bild_MouseDown(k); });
        connect(bild, &BildLabel::MouseMove, this, [this, k] { Bild_MouseMove(k); });
        connect(bild, &BildLabel::MouseUp, this, [this, k] { Bild_MouseUp(k); });
    }

    Text2_Inhalt = NeuesEtikett(this, 3960, 1080, 7695, 1215, QStringLiteral("Thema"),
                                {.punkte = 9.75, .farbe = Qt::black,
                                 .hinten = QApplication::palette().color(QPalette::Base)});
    Text1_Titel = NeuesEtikett(this, 3960, 2400, 4395, 330, QString(),
                               {.punkte = 9.75, .umbrechen = false, .hinten = Qt::white, .rahmen = true});
    const EtikettArt gross{.punkte = 11.25, .fett = true, .ausrichtung = Qt::AlignHCenter | Qt::AlignTop};
    MaxLabel = NeuesEtikett(this, m_art.maxLabelLinks, 2760, m_art.maxLabelBreite, 975, QStringLiteral("START"), gross);
    Text1 = NeuesEtikett(this, 3960, m_art.text1Oben, 2535, 855, QStringLiteral("Text1"),
                         {.punkte = 9, .fett = true, .ausrichtung = Qt::AlignHCenter | Qt::AlignTop});

    const EtikettArt schmal{.familie = Schriftfamilie::SchmaleSans};
    Text2 = NeuesEtikett(this, 4200, 5640, 6495, 255, QStringLiteral("Text2"), schmal);
    // The captions of the Bonus picture and the Joker row are wide enough for the longer languages
    // on their one line.
    Text3 = NeuesEtikett(this, 3960, 6840, 1320, 255, QStringLiteral("Text3"), schmal);
    Text4 = NeuesEtikett(this, 5280, 6840, 2895, 255, QStringLiteral("Text4"));
    Text5 = NeuesEtikett(this, 120, 8160, 11535, 375, QStringLiteral("Text5"), schmal);

    const EtikettArt hinweis{.punkte = 11.25, .fett = true, .ausrichtung = Qt::AlignCenter,
                             .farbe = Rahmen::Akzentfarbe};
    Label1[0] = NeuesEtikett(this, 5880, 7320, 5775, 375, QString::fromUtf8(JokerHinweis), hinweis);
    Label1[1] = NeuesEtikett(this, 6720, 7200, 4935, 615, QString::fromUtf8(JokerHinweis), hinweis);
    for (QLabel* l : Label1)
        l->hide();

    // The preview area.
    Karte = Vorschaubild(this, 6720, 2880, 1575, 1935);
    Karte->setzeStrecken(false);
    // A picture larger than a card's (a family's photo) is shown within the card's place, as the
    // card shows it, not over the window.
    Karte->setzeGrenze(Karte->size());

    const EtikettArt zahl{.punkte = 12, .fett = true, .ausrichtung = Qt::AlignCenter, .farbe = QColor(62, 73, 142),
                          .umbrechen = false, .hinten = Qt::white, .rahmen = true};
    AnzeigenFeld = NeuesEtikett(this, 6720, 4920, 1575, 375, QString(), zahl);
    AnzeigenFeld->setToolTip(QStringLiteral("laufendes Bild"));
    Bilderzahl = NeuesEtikett(this, 6720, 5280, 1575, 375, QString(), zahl);
    Bilderzahl->setToolTip(QStringLiteral("zum letzten Bild"));
    Bilderzahl->setCursor(Design::Cursor(QString::fromLatin1(Design::RechtsHand)));
    Bilderzahl->installEventFilter(this);

    BilderText = NeuesEtikett(this, 8400, 2400, 3255, 2295, QStringLiteral("Bildertext"),
                              {.punkte = 9, .hinten = Qt::white, .rahmen = true});
    BilderText->setVisible(m_art.beschreibung);

    // The step buttons have no pointer of their own; the one-picture steps show their pressed
    // picture themselves, after the step.
    auto pfeil = [this](int links, const char* stamm, bool aufMouseDown) {
        const QString name = QString::fromUtf8(stamm);
        BildTaste* taste = Rahmen::NeueBildTaste(this, links, 4920,
                                                 aufMouseDown ? QString() : name + QStringLiteral("_gedrückt.jpg"),
                                                 name + QStringLiteral("_normal.jpg"));
        taste->setzeEigenerCursor(false);
        return taste;
    };
    PfeilLi10 = pfeil(4080, "10-Li", false);
    Image4 = pfeil(4920, "05-Li", false);
    Image1 = pfeil(5760, "01-Li", true);
    Image5 = pfeil(8520, "01-Re", true);
    Image2 = pfeil(9360, "05-Re", false);
    PfeilRe10 = pfeil(10200, "10-Re", false);

    for (int k = 0; k < 9; ++k)
        Bild2[static_cast<size_t>(k)] = Vorschaubild(this, 4200 + 840 * k, 5880, 735, 855);
    BonusBild = Vorschaubild(this, 3960, 7080, 855, 975);
    for (int k = 0; k < 8; ++k)
        Jokerbild[static_cast<size_t>(k)] = Vorschaubild(this, 4920 + 840 * k, 7080, 855, 975);

    connect(OKTaste, &BildLabel::Click, this, &Gruppenwahl::OKTaste_Click);
    connect(Verlassen, &BildLabel::Click, this, &Gruppenwahl::Verlassen_Click);
    connect(HelpPage, &BildLabel::Click, this, &Gruppenwahl::HelpPage_Click);
    connect(Image1, &BildLabel::MouseDown, this, &Gruppenwahl::Image1_MouseDown);
    connect(Image5, &BildLabel::MouseDown, this, &Gruppenwahl::Image5_MouseDown);
    connect(Image4, &BildLabel::Click, this, &Gruppenwahl::Image4_Click);
    connect(Image2, &BildLabel::Click, this, &Gruppenwahl::Image2_Click);
    connect(PfeilLi10, &BildLabel::Click, this, &Gruppenwahl::PfeilLi10_Click);
    connect(PfeilRe10, &BildLabel::Click, this, &Gruppenwahl::PfeilRe10_Click);
}

int Gruppenwahl::zeige()
{
    Form_Load();
    if (m_programmEnde)
        return -1;
    const int ergebnis = DialogFenster::zeige();
    return m_programmEnde ? -1 : ergebnis;
}

void Gruppenwahl::Form_Load()
{
    // Every step is guarded: one that fails is skipped and the next one runs. The pointer the
    // opener left stays until the first group is shown.
    Haupt& h = H();
    Schritt([this] { ZentriereFenster(this, 4); });
    Schritt([this] { SetzeDickenRand(this); });
    bool weiter = true;
    Schritt([&] { weiter = vorDenTexten(); });
    if (!weiter) {
        m_programmEnde = true;  // no standard group table: the program is ending
        return;
    }
    Schritt([this] { Sprachschritt(); });
    Schritt([this] { nachDenTexten(); });
    Mauszeiger(11);
    AktuellesBild = 1;
    GewaehlteGruppe = 1;
    Bild_Click(1);
    Mauszeiger(0);
    // The limit is the shared count itself: nothing shows a group beyond the 45th until the next
    // reader sets the count again.
    if (h.AnzahlGruppen > Gitterplaetze)
        h.AnzahlGruppen = Gitterplaetze;
    for (int k = 1; k <= h.AnzahlGruppen; ++k)
        Bild[static_cast<size_t>(k)]->show();
    for (int k = 1; k <= h.AnzahlGruppen; ++k)
        Schritt([&] { Bild[static_cast<size_t>(k)]->ladeBild(Bildpfad(k, h.KartenVorlage, 1)); });
    Mauszeiger(0);
}

void Gruppenwahl::Sprachschritt()
{
    const Haupt& h = H();
    const QString& s = h.Sprache;
    if (SprachIndex(s) < 0)
        return;
    ladeKopf(Kopf, QStringLiteral("Thema"), s);
    Text1->setText(NachSprache(s, Text1Text));
    Text2->setText(NachSprache(s, Text2Text));
    Text3->setText(NachSprache(s, Text3Text));
    Text4->setText(NachSprache(s, Text4Text));
    // The count as the maxima file or the table gave it, before the grid limits it.
    Text5->setText(NachSprache(s, Text5Anfang) + QString::number(h.AnzahlGruppen) + NachSprache(s, Text5Ende));
    // The design's line break is a carriage return; a label breaks lines at a line feed.
    MaxLabel->setText(NachSprache(s, m_art.maxLabel) + u'\n' + MitVorzeichenplatz(h.BilderGesamt));
    OKTaste->setToolTip(NachSprache(s, OKTipp));
    HelpPage->setToolTip(NachSprache(s, HilfeTipp));
    Verlassen->setToolTip(NachSprache(s, VerlassenTipp));
    Image1->setToolTip(NachSprache(s, m_art.image1Tipp));
    Image4->setToolTip(NachSprache(s, Image4Tipp));
    Image5->setToolTip(NachSprache(s, Image5Tipp));
    Image2->setToolTip(NachSprache(s, Image2Tipp));
    PfeilLi10->setToolTip(NachSprache(s, Li10Tipp));
    PfeilRe10->setToolTip(NachSprache(s, Re10Tipp));
}

QString Gruppenwahl::Bildpfad(int g, const std::vector<QString>& vorlagen, int nummer)
{
    // The number overwrites the tail of the whole path, which ends in the template.
    const Haupt& h = H();
    BildeNummernName(h.BasisPfad + GruppenEintrag(h.GruppenOrdner, g) + GruppenEintrag(vorlagen, g), nummer);
    return h.Dateiname + h.BildEndung;
}

void Gruppenwahl::ZeigeBild(int dasBild)
{
    const Haupt& h = H();
    Karte->leere();
    if (SprachIndex(h.Sprache) >= 0) {
        AnzeigenFeld->setText(NachSprache(h.Sprache, BildNummer) + MitVorzeichenplatz(dasBild));
        if (m_art.beschreibung)
            BilderText->setText(NachSprache(h.Sprache, Beschreibung)
                                + GruppenEintrag(h.GruppenInhalt, GewaehlteGruppe));
    }
    Karte->ladeBild(Bildpfad(GewaehlteGruppe, h.KartenVorlage, dasBild));
}

void Gruppenwahl::ZeigeBonus()
{
    BonusBild->leere();
    BonusBild->ladeBild(Bildpfad(GewaehlteGruppe, H().KartenVorlage, 0));
}

void Gruppenwahl::ZeigeBild2()
{
    // Nine consecutive pictures from 2..11 on; the group's count is not consulted, so a small
    // group ends at its first missing picture and fills fewer places.
    const int r = ZufallIndex(10);
    for (BildLabel* platz : Bild2)
        platz->leere();
    for (int k = 0; k < 9; ++k)
        if (!Bild2[static_cast<size_t>(k)]->ladeBild(Bildpfad(GewaehlteGruppe, H().KartenVorlage, k + 1 + r)))
            return;
}

void Gruppenwahl::ZeigeJoker()
{
    const Haupt& h = H();
    for (BildLabel* platz : Jokerbild)
        platz->hide();
    const int anzahl = GruppenEintrag(h.GruppenJokerzahl, GewaehlteGruppe);
    for (int j = 1; j <= anzahl; ++j) {
        // There is no place for a ninth Joker: the row ends with the eighth.
        if (j > static_cast<int>(Jokerbild.size()))
            return;
        BildLabel* platz = Jokerbild[static_cast<size_t>(j - 1)];
        platz->leere();
        platz->show();
        if (!platz->ladeBild(Bildpfad(GewaehlteGruppe, h.JokerVorlage, j)))
            return;
    }
    if (anzahl == 1)
        Label1[0]->show();
    if (anzahl == 2)
        Label1[1]->show();
}

void Gruppenwahl::Bild_Click(int Index)
{
    // Each step is guarded: one that fails stops where it failed, and the next one runs.
    Schritt([this] {
        Label1[0]->hide();
        Label1[1]->hide();
    });
    GewaehlteGruppe = Index;
    AktuellesBild = 1;
    Schritt([this] { ZeigeBild(AktuellesBild); });
    Schritt([this, Index] { Text1_Titel->setText(Titel(Index)); });
    Schritt([this, Index] {
        Bilderzahl->setText(u'(' + QString::number(GruppenEintrag(H().GruppenBilderzahl, Index)) + u')');
    });
    Schritt([this] { ZeigeJoker(); });
    Schritt([this] { ZeigeBild2(); });
    Schritt([this] { ZeigeBonus(); });
}

void Gruppenwahl::Bild_MouseDown(int Index)
{
    Bild[static_cast<size_t>(Index)]->ladeCursor(H().GraPfad + QLatin1String(BildTaste::CursorGedrueckt));
}

void Gruppenwahl::Bild_MouseMove(int Index)
{
    Schritt([this, Index] {
        const QString text = Hovertext(Index);
        if (!text.isNull())
            Text2_Inhalt->setText(text);
    });
    Bild[static_cast<size_t>(Index)]->ladeCursor(H().GraPfad + QLatin1String(BildTaste::CursorHover));
}

void Gruppenwahl::Bild_MouseUp(int Index)
{
    Bild[static_cast<size_t>(Index)]->ladeCursor(H().GraPfad + QLatin1String(BildTaste::CursorHover));
}

void Gruppenwahl::Form_MouseMove()
{
    Text2_Inhalt->setText(QString());
}

void Gruppenwahl::mouseMoveEvent(QMouseEvent* ereignis)
{
    // Only a move over the bare background arrives here: the labels and pictures keep theirs.
    Form_MouseMove();
    DialogFenster::mouseMoveEvent(ereignis);
}

bool Gruppenwahl::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == Bilderzahl && ereignis->type() == QEvent::MouseButtonRelease) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (maus->button() == Qt::LeftButton && Bilderzahl->rect().contains(maus->position().toPoint()))
            Bilderzahl_Click();
    }
    return DialogFenster::eventFilter(objekt, ereignis);
}

void Gruppenwahl::Blaettere(int schritt)
{
    // A picture that cannot be shown keeps the new number; the handler goes on.
    Schritt([this, schritt] {
        AktuellesBild = Blaetterziel(AktuellesBild, schritt, GruppenEintrag(H().GruppenBilderzahl, GewaehlteGruppe));
        ZeigeBild(AktuellesBild);
    });
}

void Gruppenwahl::Image1_MouseDown()
{
    Blaettere(-1);
    Image1->ladeBild(H().GraPfad + QStringLiteral("01-Li_gedrückt.jpg"));
}

void Gruppenwahl::Image5_MouseDown()
{
    Blaettere(1);
    Image5->ladeBild(H().GraPfad + QStringLiteral("01-Re_gedrückt.jpg"));
}

void Gruppenwahl::Image4_Click() { Blaettere(-5); }
void Gruppenwahl::Image2_Click() { Blaettere(5); }
void Gruppenwahl::PfeilLi10_Click() { Blaettere(-10); }
void Gruppenwahl::PfeilRe10_Click() { Blaettere(10); }

void Gruppenwahl::Bilderzahl_Click()
{
    Schritt([this] {
        AktuellesBild = GruppenEintrag(H().GruppenBilderzahl, GewaehlteGruppe);
        ZeigeBild(AktuellesBild);
    });
}

void Gruppenwahl::OKTaste_Click()
{
    H().Gruppe = GewaehlteGruppe;
    if (m_art.zeigerBeimOK)
        Mauszeiger(0);
    entlade();
}

void Gruppenwahl::Verlassen_Click()
{
    // The settings and the standard tables are read again, which leaves group 1. The picture
    // source and format class it sets again hold those values since the load in either window.
    // A maxima or language file that cannot be read ends the reading there; the window closes
    // with the tables as they stand.
    Mauszeiger(11);
    Schritt([this] { m_programmEnde = !LadeStandardGruppen(); });
    Mauszeiger(0);
    entlade();
}

void Gruppenwahl::fluchtAktion()
{
    Verlassen_Click();
}

void Gruppenwahl::HelpPage_Click()
{
    Mauszeiger(11);
    ZeigeInfoSeite(m_art.hilfeSeite);
    Mauszeiger(0);
}
