/*
 * Builds and runs the score list window: baueOberflaeche places the controls in twips and wires
 * their signals, then Form_Load centres the window, plays a sound, blanks all 18 rows, sets the
 * language texts and fills the rows from the shared state H(). The six face labels share one
 * place, and only face[0] is visible. zeigeGesicht copies one stored picture into face[0] and
 * records its number, driven by mouse moves over the bare background, the faces and the help
 * button. The new-game button and Escape both end in Verlassen_Click, which unloads the window.
 */
#include "B4_Punkeliste.h"

#include "Fensterteile.h"
#include "info/Rahmen.h"

#include "info/Info04.h"
#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/DesignBilder.h"
#include "shared/Etikett.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Routinen.h"
#include "shared/Sprachtext.h"
#include "shared/Twips.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

// Each text below holds the five languages, picked by NachSprache from a language code. Regeltext
// and setzeTexte stop before using them when SprachIndex does not know the code.
const FuenfTexte Ueberschrift{"Punkte im Spiel:  ", "List of possible scores: ", "Puntos de juego:",
                              "Points dans le jeu:", "Wedstrijdpunten:  "};
const FuenfTexte PaarWort{"Pärchen:  ", "Pairs = ", "Pareja:  ", "2 mêmes cartes:  ", "Dezelfde kaarten:  "};
const FuenfTexte JokerWort{"Jokerkarte:  ", "Joker:  ", "Joker:  ", "Joker:  ", "Jokerkaart:  "};
const FuenfTexte BonusWort{"Bonuskarte:  ", "Bonus:  ", "Gratificación:  ", "Bonus:  ", "Bonuskaart:  "};
const FuenfTexte UngleichWort{"   Ungleiche Karten:  ", "   Different:  ", "    Disparejo:  ",
                              "    Cartes inégales:  ", "    Ongelijke kaarten:  "};

const FuenfTexte TipSpielBeginn{" Spiel sofort beginnen ", " Start to play ",
                                " Comience el juego de nuevo inmediatamente ", " Recommencez le jeu immédiatement ",
                                " Start het spel onmiddellijk opnieuw "};
const FuenfTexte TipVerlassen{" Verlassen ", " Exit ", " Canselar ", " Quitter ", " Exit "};
const FuenfTexte TipHilfe{" Hilfe ", " Help ", " Ayuda ", " Aide ", " Help-pagina "};
const FuenfTexte TextNeuesSpiel{"Neues Spiel", "New game", "Juego nuevo", "Nouveau jeu", "Start spel"};
const FuenfTexte TextAnsehen{"Ansehen", "See", "Ver imágenes", "Regarder", "Kijken"};

// A number as the rule text shows it: a blank before a value of 0 or more, a minus otherwise.
QString N(int wert)
{
    // Example: 5 gives " 5" and -3 gives "-3", so a one-digit value takes two characters whatever
    // its sign.
    return wert >= 0 ? QStringLiteral(" %1").arg(wert) : QString::number(wert);
}

// Indexed by face number: face[k] is loaded from Gesichter[k], and zeigeGesicht(k) copies that
// picture into face[0].
const char* const Gesichter[6] = {Design::Face0, Design::Face1, Design::Face2,
                                  Design::Face3, Design::Face4, Design::Face5};

}

// Layout: heading, '\r', then the pair, joker and bonus parts, each led by three blanks, then '\r'
// and the unequal part. Each of the first three parts ends in three blanks of its own, so six
// blanks stand between two parts. Example in English with paar 10: "Pairs =  10" followed by three
// blanks.
QString Regeltext(const QString& sprache, int paar, int joker, int bonus, int ungleich)
{
    if (SprachIndex(sprache) < 0)
        return {};
    const QString drei(3, u' ');
    const QString paarTeil = NachSprache(sprache, PaarWort) + N(paar) + drei;
    const QString jokerTeil = NachSprache(sprache, JokerWort) + N(joker) + drei;
    const QString bonusTeil = NachSprache(sprache, BonusWort) + N(bonus) + drei;
    const QString ungleichTeil = NachSprache(sprache, UngleichWort) + N(ungleich);
    return NachSprache(sprache, Ueberschrift) + u'\r' + drei + paarTeil + drei + jokerTeil + drei + bonusTeil + u'\r' +
           ungleichTeil;
}

B4_Punkeliste::B4_Punkeliste(QWidget* eltern)
    : DialogFenster(eltern, 10410, 7650)
{
    // The controls must exist before Form_Load writes into them; in the other order it would use
    // null pointers.
    baueOberflaeche();
    Form_Load();
}

void B4_Punkeliste::baueOberflaeche()
{
    setMouseTracking(true);
    const Qt::Alignment mitte = Qt::AlignHCenter | Qt::AlignTop;

    Kopf = new BildLabel(this);
    Kopf->setzeTwips(0, 0, 4575, 1215);
    Image1 = new BildLabel(this);
    Image1->setzeTwips(5055, 120, 825, 705);
    Image1->setzeBild(Design::Bild(Design::PunkteDeko));

    // All six faces share one place and size. Only face[0] is shown; the others just hold pictures
    // for zeigeGesicht, and each lambda captures its own index.
    for (int i = 0; i < 6; ++i) {
        face[i] = new BildLabel(this);
        face[i]->setzeTwips(5220, 345, 480, 480);
        face[i]->setzeBild(Design::Bild(Gesichter[i]));
        face[i]->setVisible(i == 0);
        connect(face[i], &BildLabel::Click, this, [this, i] { face_Click(i); });
        connect(face[i], &BildLabel::MouseMove, this, [this, i] { face_MouseMove(i); });
    }

    SpielBeginn = new BildTaste(this, QStringLiteral("Button01g.jpg"), QStringLiteral("Button01n.jpg"));
    SpielBeginn->setzeTwips(6000, 120, 750, 750);
    // This German tip stays only when setzeTexte meets an unknown language code; otherwise it is
    // replaced there.
    SpielBeginn->setToolTip(QStringLiteral("Neues Spiel"));
    connect(SpielBeginn, &BildLabel::Click, this, &B4_Punkeliste::SpielBeginn_Click);

    const EtikettArt unterschrift{.punkte = 9.75, .ausrichtung = mitte};
    Label1[0] = NeuesEtikett(this, 5220, 840, 2295, 375, QStringLiteral("Label1"), unterschrift);

    Q1 = new BildTaste(this, QStringLiteral("Button09g.jpg"), QStringLiteral("Button09n.jpg"));
    Q1->setzeTwips(7440, 120, 750, 750);
    connect(Q1, &BildLabel::Click, this, &B4_Punkeliste::Q1_Click);
    connect(Q1, &BildLabel::MouseMove, this, &B4_Punkeliste::Q1_MouseMove);

    Image4 = new BildLabel(this);
    Image4->setzeTwips(8880, 240, 570, 390);
    Image4->setzeBild(Design::Bild(Design::Auge));
    Label1[1] = NeuesEtikett(this, 8880, 840, 1335, 375, QStringLiteral("Label1"), unterschrift);

    Verlassen = new BildTaste(this, QStringLiteral("EXIT_G.jpg"), QStringLiteral("EXIT_N.jpg"));
    Verlassen->setzeTwips(9480, 120, 750, 750);
    Verlassen->setToolTip(QStringLiteral("Fertig!"));
    connect(Verlassen, &BildLabel::Click, this, &B4_Punkeliste::Verlassen_Click);

    Line1[1] = new Linie(this, -240, 1320, 12840, 1320);

    // Points and name of a row share one line of text: the same top, height and size of letters,
    // both centred upright in their boxes.
    const EtikettArt punkte{.punkte = 12, .fett = true, .ausrichtung = Qt::AlignRight | Qt::AlignVCenter,
                            .farbe = QColor(192, 0, 0)};
    // Names as the player typed them, on one line.
    const EtikettArt name{.punkte = 12, .fett = true, .ausrichtung = Qt::AlignLeft | Qt::AlignVCenter,
                          .familie = Schriftfamilie::Sans, .umbrechen = false};
    // Two columns of nine rows: spalte = i / 9 and zeile = i % 9. Example: i = 10 gives column 1,
    // row 1, with the score at x 1200 + 4320 = 5520, y 1575 + 480 = 2055, and the name field at
    // 6480, 2040.
    for (int i = 0; i < 18; ++i) {
        const int spalte = i / 9;
        const int zeile = i % 9;
        PunkteText[i] = NeuesEtikett(this, 1200 + 4320 * spalte, 1575 + 480 * zeile, 855, 375, QStringLiteral("Score"),
                                     punkte);

        NamenFeld[i] = new BildLabel(this);
        NamenFeld[i]->setzeTwips(2160 + 4320 * spalte, 1560 + 480 * zeile, 2535, 375);

        NamenText[i] = NeuesEtikett(this, 2280 + 4320 * spalte, 1575 + 480 * zeile, 2415, 375, QStringLiteral("Name"),
                                    name);
    }

    Line1[0] = new Linie(this, 0, 6000, 13080, 6000);
    Text1 = NeuesEtikett(this, 600, 6240, 9495, 1215, QStringLiteral("Label1"),
                         {.punkte = 11.25, .fett = true, .farbe = Rahmen::Akzentfarbe});
    // The rules are drawing only: the mouse passes through them to the background.
    for (Linie* linie : Line1)
        linie->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void B4_Punkeliste::Form_Load()
{
    ZentriereFenster(this, 4);
    SetzeDickenRand(this);
    SpieleTon(QStringLiteral("SpielEnde"));
    // Every row is blanked first, so the rows beyond the player count stay empty and show the
    // NamenAus picture.
    for (int i = 0; i < 18; ++i) {
        ZeigeDesignBild(NamenFeld[i], Design::NamenAus);
        NamenText[i]->setText(QString());
        PunkteText[i]->setText(QString());
    }
    setzeTexte();
    Mauszeiger(0);
    ZeigePunkteListe();
}

void B4_Punkeliste::setzeTexte()
{
    const Haupt& h = H();
    const QString& sprache = h.Sprache;
    // With an unknown code every text keeps what baueOberflaeche gave it: the German tool tips,
    // the "Label1" captions and the rule text. Kopf stays without its picture.
    if (SprachIndex(sprache) < 0)
        return;
    ladeKopf(Kopf, QStringLiteral("Punkte"), sprache);
    SpielBeginn->setToolTip(NachSprache(sprache, TipSpielBeginn));
    Verlassen->setToolTip(NachSprache(sprache, TipVerlassen));
    Q1->setToolTip(NachSprache(sprache, TipHilfe));
    Label1[0]->setText(NachSprache(sprache, TextNeuesSpiel));
    Label1[1]->setText(NachSprache(sprache, TextAnsehen));
    Text1->setText(MitZeilenbruechen(Regeltext(sprache, h.PunktePaar, h.PunkteJoker, h.PunkteBonus, h.PunkteUngleich)));
}

void B4_Punkeliste::ZeigePunkteListe()
{
    const Haupt& h = H();
    // Players sit in slots 1..SpielerZahl of the shared arrays, and row i shows slot i + 1.
    // Example: SpielerZahl 4 with arrays of size 3 fills rows 0 and 1, then stops at i = 2 because
    // 3 >= 3.
    for (int i = 0; i < h.SpielerZahl && i < 18; ++i) {
        // Rows filled so far stay when the players' arrays end early.
        if (i + 1 >= static_cast<int>(h.SpielerName.size()) || i + 1 >= static_cast<int>(h.Punkte.size()))
            return;
        NamenText[i]->setText(h.SpielerName[i + 1]);
        ZeigeDesignBild(NamenFeld[i], Design::NamenEin);
        PunkteText[i]->setText(QString::number(h.Punkte[i + 1]));
    }
}

void B4_Punkeliste::zeigeGesicht(int nummer)
{
    // bild() first fetches a deferred design picture, so a face never painted still gives its
    // picture. nummer must lie in 0..5.
    face[0]->setzeBild(face[nummer]->bild());
    m_gesicht = nummer;
}

void B4_Punkeliste::mouseMoveEvent(QMouseEvent* ereignis)
{
    // Only the bare background counts, not the controls on it.
    if (!childAt(ereignis->position().toPoint()))
        Form_MouseMove();
    // The base class still gets every move, including those over controls.
    DialogFenster::mouseMoveEvent(ereignis);
}

void B4_Punkeliste::Form_MouseMove()
{
    zeigeGesicht(2);
}

void B4_Punkeliste::face_MouseMove(int)
{
    zeigeGesicht(3);
    SpieleTon(QStringLiteral("Mmh"));
    // If the icon cannot be loaded, the pointer of face[0] stays as it was.
    face[0]->ladeCursor(H().GraPfad + QStringLiteral("X_GreifHand_re2.ico"));
}

void B4_Punkeliste::face_Click(int)
{
    zeigeGesicht(5);
}

void B4_Punkeliste::Q1_MouseMove()
{
    zeigeGesicht(1);
}

void B4_Punkeliste::SpielBeginn_Click()
{
    // The flag is set before the window closes, so whoever reads NeuesSpielNachListe afterwards
    // sees 1. The plain exit leaves the flag untouched.
    H().NeuesSpielNachListe = 1;
    Verlassen_Click();
}

void B4_Punkeliste::Verlassen_Click()
{
    // The pointer is changed while entlade runs and is set back with Mauszeiger(0) once it
    // returns.
    Mauszeiger(11);
    entlade();
    Mauszeiger(0);
}

void B4_Punkeliste::fluchtAktion()
{
    // Escape sets no new-game flag: it is the same as the exit button.
    Verlassen_Click();
}

void B4_Punkeliste::Q1_Click()
{
    // The pointer is left as it is here.
    Info04 hilfe(this);
    hilfe.zeige();
}
