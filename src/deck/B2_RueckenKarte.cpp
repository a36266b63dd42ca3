/*
 * Lets the player page through the numbered card backs and commit one of them. The constructor
 * builds and wires the controls, then Form_Load picks the starting back from RueckenNummer and
 * loads it into both the preview and the chosen-card picture. Each arrow's MouseDown goes through
 * Blaettere, which moves AktuelleNummer via Schrittziel within Rueckenzahl backs and lets
 * ZeigeRuecken refresh the counter, GewählteNummer and the preview; aufMax jumps to the last back.
 * OK writes GewählteNummer into RueckenNummer and saves the start settings, while the exit button
 * and fluchtAktion leave without committing anything.
 */
#include "B2_RueckenKarte.h"

#include "info/Rahmen.h"
#include "info/Info05.h"
#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/Etikett.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Meldungen.h"
#include "shared/Routinen.h"
#include "shared/Sprachtext.h"
#include "shared/Twips.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <exception>


namespace {

// Each table holds one text per language in the order German, English, Spanish, French, Dutch;
// NachSprache picks the entry for the current language code.
const FuenfTexte Text2Text{"Vorherige Karte", "Previous", "Naipe antes", "Carte précédente", "Vorige kaart"};
const FuenfTexte Text3Text{"Neue Karte", "New one", "Naipe nuevo", "Nouvelle carte", "Nieuwe kaart"};
const FuenfTexte Li01Tipp{" 1 Bild zurück ", " 1 backward ", " 1 hacia atrás ", " 1 image retour ", " 1 terug "};
const FuenfTexte Li05Tipp{" 5 Bilder zurück ", " 5 backward ", " 5 hacia atrás ", " 5 images retour ",
                          " 5 terug "};
const FuenfTexte Re01Tipp{" 1 Bild vor ", " 1 forward ", " 1 adelante ", " 1 image avant ", " 1 vóór "};
const FuenfTexte Re05Tipp{" 5 Bilder vor ", " 5 forward ", " 5 adelante ", " 5 images avant ", " 5 vóór "};
const FuenfTexte OKTipp{" Auswahl annehmen ", " Accept choice ", " Elegir ", " Faire une sélection ",
                        " Kiezen "};
const FuenfTexte H1Tipp{" Hilfe ", " Help ", " Ayuda ", " Hilfe ", " Hilfe "};
const FuenfTexte VerlassenTipp{" Verlassen", " Exit ", " abandonar ", " Quitter", " Exit"};
const FuenfTexte NeuTipp{" Karte zur Auswahl - Annehmen mit 'OK '", " Card to be chosen accept with 'OK' ",
                         " Elegir con 'OK '", " Carte à choisir - accepter avec 'OK'",
                         " Kaart om te kiezen - accepteer met 'OK' '"};
const FuenfTexte AltTipp{" Vorherige Karte ", " Previous card ", " La tajeta (imagen) de atrás ",
                         " Carte précédente ", " Vorige kaart "};
// Fills Text1, the wide label below the lower rule.
const FuenfTexte HilfeText{
    "Kleine Pfleile: Eine Karte vor oder zurück. Große Taste: 5 Karten vor oder zurück. Mit OK-Taste "
    "bestätigen. Die gewählte Rückseite wird gespeichert und erscheint beim nächsten Spiel automatisch. Bis man "
    "sie ändert.",
    "Small arrows: Go 1 card back or forward.  Larg arrow: Faster, in steps of 5. 'OK' when finished. This "
    "picture for the cards backside will be saved and reused automatically. ",
    "Flecha pequeña: una tarjeta en el frente o el parte de atrás. Botón grande: saltar 5 imagines. Confirmar "
    "con el botón OK. El parte de atrás seleccionado se guardará y aparecerá automáticamente en el siguiente "
    "partido. Hasta que lo cambies.",
    "Petite fflèche: Une carte devant ou derrière. Grand bouton: 5 cartes devant ou derrière. Confirmez avec le "
    "bouton OK. Le dos sélectionné sera sauvegardé et apparaîtra automatiquement au prochain match. Jusqu'à ce "
    "que vous le changiez.",
    "Kleine pleister: een kaart vooraan of achteraan. Grote knop: 5 kaarten aan de voor- of achterkant. "
    "Bevestig met de OK-knop. De geselecteerde achtergrond wordt opgeslagen en verschijnt automatisch in de "
    "volgende game. Totdat je het verandert."};
// Shown after the settings message when the start settings could not be written: the choice then
// lasts only for this run.
const FuenfTexte NurBisProgrammende{
    "Die gewählte Rückseite gilt nur bis zum Programmende.", "The chosen card back holds only until the program ends.",
    "El reverso elegido vale solo hasta que se cierre el programa.",
    "Le dos choisi ne vaut que jusqu'à la fin du programme.",
    "De gekozen achterkant geldt alleen tot het programma sluit."};


}

// The window size passed to DialogFenster and every position below are in twips, the geometry unit
// of the deck windows.
B2_RueckenKarte::B2_RueckenKarte(QWidget* eltern)
    : DialogFenster(eltern, 8790, 6360)
{
    Kopf = new BildLabel(this);
    Kopf->setzeTwips(0, 0, 4695, 975);
    H1 = Rahmen::NeueBildTaste(this, 6000, 120, QStringLiteral("Button09g.jpg"), QStringLiteral("Button09n.jpg"));
    OKTaste = Rahmen::NeueBildTaste(this, 7200, 120, QStringLiteral("JaG.jpg"), QStringLiteral("JaN.jpg"));
    Verlassen = Rahmen::NeueBildTaste(this, 7920, 120, QStringLiteral("EXIT_G.jpg"), QStringLiteral("EXIT_N.jpg"));
    // Replaced by the translated exit tip in Form_Load; this German text stays only when
    // SprachIndex rejects the language code.
    Verlassen->setToolTip(QStringLiteral("zurück"));
    // The upper rule parts the heading and buttons from the browsing area; Line1[0] further down
    // is the rule above the help text.
    Line1[1] = new Linie(this, 0, 1200, 8790, 1200);

    // The arrows have no pointer of their own and change their pictures in their own handlers.
    auto pfeil = [this](int links, int oben, const char* name) {
        const QString normal = QString::fromUtf8(name) + QStringLiteral("_normal.jpg");
        BildTaste* taste = Rahmen::NeueBildTaste(this, links, oben, QString(), normal);
        taste->setzeEigenerCursor(false);
        taste->setzeAutomatik(false);
        // The closure holds its own copy of the picture name and uses the button as context, so
        // the connection ends with the button; releasing the mouse restores the normal picture
        // that Blaettere swapped for the pressed one.
        connect(taste, &BildLabel::MouseUp, taste, [taste, normal] { taste->ladeBild(H().GraPfad + normal); });
        return taste;
    };
    // The left column steps backward and the right column forward; the step size of 1, 5 or 10 is
    // fixed in each MouseDown handler, not here.
    PfeilLi01 = pfeil(1800, 1320, "01-Li");
    PfeilLi05 = pfeil(1800, 2160, "05-Li");
    PfeilLi10 = pfeil(1800, 3000, "10-Li");
    PfeilRe01 = pfeil(4560, 1320, "01-Re");
    PfeilRe05 = pfeil(4560, 2160, "05-Re");
    PfeilRe10 = pfeil(4560, 3000, "10-Re");

    const EtikettArt ueberschrift{.punkte = 9.75, .fett = true, .ausrichtung = Qt::AlignCenter, .umbrechen = false};
    // Text3 heads the preview of the back being browsed, Text2 the back currently chosen; both get
    // translated captions in Form_Load.
    Text3 = NeuesEtikett(this, 2760, 1440, 1575, 255, QStringLiteral("Text3"), ueberschrift);
    NeuRückenkarte = new BildLabel(this);
    NeuRückenkarte->setzeTwips(2760, 1800, 1560, 1875);
    NeuRückenkarte->setToolTip(QStringLiteral("Karte"));

    const EtikettArt zahl{.punkte = 12, .fett = true, .ausrichtung = Qt::AlignCenter, .umbrechen = false,
                          .hinten = Qt::white};
    // Starts at "0" and receives the starting back number in Form_Load.
    Zähler = NeuesEtikett(this, 2760, 3720, 1575, 375, QStringLiteral("0"), zahl);
    Zähler->setFrameShape(QFrame::Box);
    Zähler->setToolTip(QStringLiteral("Nummer der Karte"));
    aufMax = new BildLabel(this);
    aufMax->setzeTwips(2760, 4080, 1575, 375);
    // A picture label, for its click, that looks like the number field above it.
    GestalteEtikett(aufMax, zahl);
    // Form_Load replaces this with the back count in parentheses, e.g. "(12)" for twelve backs,
    // the number aufMax_Click jumps to.
    aufMax->setText(QStringLiteral("0"));
    aufMax->setzeRahmen(true);
    aufMax->setToolTip(QStringLiteral("auf die letzte Karte"));

    // Wide enough for the French heading, the longest, centred over the card below.
    Text2 = NeuesEtikett(this, 6570, 1560, 1635, 255, QStringLiteral("text2"), ueberschrift);
    // Keeps the back loaded at start; ZeigeRuecken changes only NeuRückenkarte, so the two can be
    // compared while browsing.
    AlteRückenkarte = new BildLabel(this);
    AlteRückenkarte->setzeTwips(6600, 2040, 1560, 1875);
    AlteRückenkarte->setToolTip(QStringLiteral("gewählte Karte"));
    Line1[0] = new Linie(this, 0, 4560, 8790, 4560);
    Text1 = NeuesEtikett(this, 120, 4680, 8415, 1575, QStringLiteral("Text1"), {.punkte = 9.75});

    // The arrows step on the press, not on a full click, so the pressed picture appears at once.
    connect(PfeilLi01, &BildLabel::MouseDown, this, &B2_RueckenKarte::PfeilLi01_MouseDown);
    connect(PfeilLi05, &BildLabel::MouseDown, this, &B2_RueckenKarte::PfeilLi05_MouseDown);
    connect(PfeilLi10, &BildLabel::MouseDown, this, &B2_RueckenKarte::PfeilLi10_MouseDown);
    connect(PfeilRe01, &BildLabel::MouseDown, this, &B2_RueckenKarte::PfeilRe01_MouseDown);
    connect(PfeilRe05, &BildLabel::MouseDown, this, &B2_RueckenKarte::PfeilRe05_MouseDown);
    connect(PfeilRe10, &BildLabel::MouseDown, this, &B2_RueckenKarte::PfeilRe10_MouseDown);
    // Only the forward-10 arrow restores its normal picture when the mouse moves over it.
    connect(PfeilRe10, &BildLabel::MouseMove, this, &B2_RueckenKarte::PfeilRe10_MouseMove);
    connect(aufMax, &BildLabel::Click, this, &B2_RueckenKarte::aufMax_Click);
    connect(OKTaste, &BildLabel::Click, this, &B2_RueckenKarte::OKTaste_Click);
    connect(Verlassen, &BildLabel::Click, this, &B2_RueckenKarte::Verlassen_Click);
    connect(H1, &BildLabel::Click, this, &B2_RueckenKarte::H1_Click);

    // Runs last because every load step writes into controls created above.
    Form_Load();
}

int B2_RueckenKarte::Schrittziel(int aktuell, int schritt, int anzahl)
{
    // Delegates to the shared Blaetterziel; being static, the stepping rule can be called without
    // a window.
    return Blaetterziel(aktuell, schritt, anzahl);
}

// Every count used for stepping and for aufMax comes from here, so a RueckenMax of 0 still gives a
// range of one back.
int B2_RueckenKarte::Rueckenzahl()
{
    // A maxima file with no backs at all still leaves back 1 to show.
    return std::max(1, H().RueckenMax);
}

void B2_RueckenKarte::Form_Load()
{
    const Haupt& h = H();
    // Example: with 12 backs, a stored 0 or 15 starts at back 1, a stored 7 at back 7.
    const int anzahl = Rueckenzahl();
    // An edited settings file may hold a back that does not exist: start from back 1 then.
    const int start = (h.RueckenNummer >= 1 && h.RueckenNummer <= anzahl) ? h.RueckenNummer : 1;

    // LadeAnfang runs before any control is filled.
    Schritt([this] { Rahmen::LadeAnfang(this); });
    Schritt([&] { Zähler->setText(QString::number(start)); });
    // BildeNummernName must come before the picture step, which reads the file name from
    // h.Dateiname; GewählteNummer is set here so OK commits the starting back even if the user
    // never steps.
    Schritt([&] {
        BildeNummernName(h.RueckenVorlage, start);
        GewählteNummer = start;
    });
    Schritt([&] { aufMax->setText(QStringLiteral("(") + QString::number(anzahl) + QStringLiteral(")")); });
    // Set outside the steps, so the first arrow press counts from the starting back.
    AktuelleNummer = start;
    Schritt([&] {
        // Both pictures start as the same back: the preview and the currently chosen one.
        const QString datei = h.RueckenPfad + h.Dateiname + h.BildEndung;
        NeuRückenkarte->ladeBild(datei);
        AlteRückenkarte->ladeBild(datei);
    });
    Schritt([&] {
        const QString& s = h.Sprache;
        // An unknown language code leaves the placeholder captions and the constructor's German
        // tooltips in place.
        if (SprachIndex(s) < 0)
            return;
        ladeKopf(Kopf, QStringLiteral("Rückseite"), s);
        Text1->setText(NachSprache(s, HilfeText));
        Text2->setText(NachSprache(s, Text2Text));
        Text3->setText(NachSprache(s, Text3Text));
        PfeilLi01->setToolTip(NachSprache(s, Li01Tipp));
        PfeilLi05->setToolTip(NachSprache(s, Li05Tipp));
        PfeilRe01->setToolTip(NachSprache(s, Re01Tipp));
        PfeilRe05->setToolTip(NachSprache(s, Re05Tipp));
        OKTaste->setToolTip(NachSprache(s, OKTipp));
        H1->setToolTip(NachSprache(s, H1Tipp));
        Verlassen->setToolTip(NachSprache(s, VerlassenTipp));
        NeuRückenkarte->setToolTip(NachSprache(s, NeuTipp));
        AlteRückenkarte->setToolTip(NachSprache(s, AltTipp));
    });
}

void B2_RueckenKarte::ZeigeRuecken(int nummer)
{
    const Haupt& h = H();
    // Counter, committed number and preview change together, which keeps GewählteNummer equal to
    // the number on display.
    Zähler->setText(QString::number(nummer));
    GewählteNummer = nummer;
    BildeNummernName(h.RueckenVorlage, nummer);
    // A missing picture leaves the preview empty; the chooser works on.
    NeuRückenkarte->ladeBild(h.RueckenPfad + h.Dateiname + h.BildEndung);
}

void B2_RueckenKarte::Blaettere(int schritt, BildTaste* pfeil, const QString& gedrueckt)
{
    // Schrittziel, given Rueckenzahl() as the count, decides where the step lands; the result
    // becomes both the shown and the committed back.
    AktuelleNummer = Schrittziel(AktuelleNummer, schritt, Rueckenzahl());
    ZeigeRuecken(AktuelleNummer);
    // The pressed picture stays until the MouseUp connection made in the constructor restores the
    // normal one.
    pfeil->ladeBild(H().GraPfad + gedrueckt);
}

// Left arrows pass negative steps, right arrows positive ones, each with the pressed picture of
// its own arrow.
void B2_RueckenKarte::PfeilLi01_MouseDown() { Blaettere(-1, PfeilLi01, QStringLiteral("01-Li_gedrückt.jpg")); }
void B2_RueckenKarte::PfeilLi05_MouseDown() { Blaettere(-5, PfeilLi05, QStringLiteral("05-Li_gedrückt.jpg")); }
void B2_RueckenKarte::PfeilLi10_MouseDown() { Blaettere(-10, PfeilLi10, QStringLiteral("10-Li_gedrückt.jpg")); }
void B2_RueckenKarte::PfeilRe01_MouseDown() { Blaettere(1, PfeilRe01, QStringLiteral("01-Re_gedrückt.jpg")); }
void B2_RueckenKarte::PfeilRe05_MouseDown() { Blaettere(5, PfeilRe05, QStringLiteral("05-Re_gedrückt.jpg")); }
void B2_RueckenKarte::PfeilRe10_MouseDown() { Blaettere(10, PfeilRe10, QStringLiteral("10-Re_gedrückt.jpg")); }

void B2_RueckenKarte::PfeilRe10_MouseMove()
{
    PfeilRe10->ladeBild(H().GraPfad + QStringLiteral("10-Re_normal.jpg"));
}

void B2_RueckenKarte::aufMax_Click()
{
    // Jumps straight to the highest back number; with RueckenMax at 0 or less that is back 1.
    AktuelleNummer = Rueckenzahl();
    ZeigeRuecken(AktuelleNummer);
}

void B2_RueckenKarte::OKTaste_Click()
{
    Mauszeiger(11);
    // Stored before saving so the settings file written next holds it; it stays in H() for this
    // run even when the save fails.
    H().RueckenNummer = GewählteNummer;
    const Gespeichert einstellungen = Speichere(SchreibeStartIni);
    if (einstellungen != Gespeichert::Ja) {
        // When the file could not be written the old one stays whole and the new back holds for
        // this run; the user is told so, or that it was saved without the system's word that it
        // is on the disk.
        Mauszeiger(0);
        // With no message service set, nothing is shown and the dialog still closes.
        if (Dienste().meldung) {
            QString text = Meldung::Einstellungen(H().Sprache, einstellungen);
            if (einstellungen == Gespeichert::Nein)
                text += u' ' + NachSpracheSonstDeutsch(H().Sprache, NurBisProgrammende);
            Dienste().meldung(text);
        }
        // The hourglass returns after the message because the window is closing and the opener
        // resets the pointer.
        Mauszeiger(11);
    }
    // The hourglass stays until the opener sets the default pointer.
    entlade();
}

void B2_RueckenKarte::Verlassen_Click()
{
    // Leaves without touching RueckenNummer, so the previous back stays in force.
    standardVerlassen();
}

void B2_RueckenKarte::fluchtAktion()
{
    // The escape path leaves exactly as the exit button does.
    Verlassen_Click();
}

void B2_RueckenKarte::H1_Click()
{
    // The help page is a local object, destroyed when this handler returns.
    Info05 seite(this);
    seite.zeige();
}
