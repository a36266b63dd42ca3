/*
 * Builds the help page of the deck-size choice. A left column holds samples of that chooser's
 * controls: a configuration button, a lamp and an empty arrow. Each sample stands beside a
 * paragraph in accent colour, and a closing note sits between two rules below. The samples are
 * kept in Schalter2, Schalter1 and Pfeil_leer but get no handlers. As on the other InfoSeite
 * pages, the texts are only registered here and set when zeige() runs. With Ton::NurSpanisch the
 * greeting sound plays only after Spanish texts.
 */
#include "Info09.h"

#include "Rahmen.h"
#include "shared/BildLabel.h"
#include "shared/DesignBilder.h"
#include "shared/Etikett.h"
#include "shared/Twips.h"

#include <QPushButton>

// The exit tool tip starts empty, so the button has none until Sprachschritt sets it for a known
// language.
Info09::Info09(QWidget* eltern)
    : InfoSeite(eltern, 10275, 7170, 9360, QString(), Ton::NurSpanisch)
{
    // The rule runs from x -240 to 10320, past both sides of the 10275-twip window; the parent
    // widget clips the parts outside.
    neueLinie(1, -240, 960, 10320, 960);
    // A sample of the chooser's configuration buttons: it can be pressed, and nothing happens.
    auto* schalter = new QPushButton(QStringLiteral(" 10:0:0"), this);
    schalter->setGeometry(twRect(600, 1440, 1695, 465));
    schalter->setFont(DesignSchrift(Schriftfamilie::Sans, 12, true));
    // Keeps the sample from acting as an auto-default button that Enter would press when its
    // parent is a QDialog.
    schalter->setAutoDefault(false);
    // The palette is copied, changed in the Button role and set back. The sample then takes the
    // window grey (224, 224, 224) instead of the style's button colour.
    QPalette schalterFarben = schalter->palette();
    schalterFarben.setColor(QPalette::Button, Rahmen::Fensterfarbe);
    schalter->setPalette(schalterFarben);
    // Held in a vector like the chooser's own buttons, though the page has just one.
    Schalter2.push_back(schalter);
    // Starts at the same top (1440) as the button beside it, in the accent blue.
    neuesTextFeld(0, 2640, 1440, 7335, 1215, 11.25, QStringLiteral("TextFeld 0"), Rahmen::Akzentfarbe);
    // The second band low enough that the four lines of the Spanish first paragraph do not run
    // into the second, and that its indicator stands beside its own paragraph.
    Schalter1.push_back(Rahmen::Abbild(this, 600, 2640, 540, 495, Design::Knopf(QStringLiteral("Lampe_aus.jpg")), true));
    // Its top (2640) matches the lamp's, so the paragraph stands beside its own indicator.
    neuesTextFeld(1, 2640, 2640, 7335, 1215, 11.25, QStringLiteral("TextFeld 1"), Rahmen::Akzentfarbe);
    // Passes false for zeigehand, so the arrow keeps the normal pointer, unlike the lamp.
    Pfeil_leer = Rahmen::Abbild(this, 600, 3720, 1050, 495, Design::Bild(Design::Pfeil_leer), false);
    // Its top (3720) matches the arrow's.
    neuesTextFeld(2, 2640, 3720, 7335, 1215, 11.25, QStringLiteral("TextFeld 2"), Rahmen::Akzentfarbe);
    // Index 0 is created after index 1: the vector already has two slots from the first rule, so
    // this call only fills the null slot 0.
    neueLinie(0, -240, 4800, 10320, 4800);
    // Full-width note in the default colour: no farbe is passed, so the parameter's default
    // QColor() goes to NeuesEtikett.
    neuesTextFeld(3, 600, 5040, 9495, 1215, 11.25, QStringLiteral("TextFeld 3"));
    // Index 2 grows Line1 to three slots. This rule starts at x 0 rather than -240.
    neueLinie(2, 0, 6240, 10320, 6240);
    // This page has no heading, so Label1 stays null and only TextFeld 0 to 3 get texts.
    setzeSprachtexte(
        {" Verlassen ", " Exit ", " Abandonar ", " Quitter ", " Exit "},
        {
            {TextFeld[0],
             {"Die Auswahltaste zeigt die Menge der Karten im Spiel, die Jokerzahl und die Bonuskarten die bei dieser Wahl im Spiel erscheinen. Also 'Karten:Joker:Bonus'",
              "The buttons present the settings possibly desired. You can see the amount of cards, jokers, and bonus cards. Thus 'Cards:Jokers:Bonus Cards'",
              "La tecla de selección muestra el número de naipes en el juego, el número de comodines (Joker) y las tarjetas de bonificación (Bonus) que aparecen en el juego durante esta elección. Entonces 'Naipes: Joker: Bonus'",
              "La touche de sélection indique le nombre de cartes dans le jeu, le nombre de jokers et les cartes bonus qui apparaissent dans le jeu durant cette élection. Donc 'Cards: Joker: Bonus'",
              "De selectietoets toont het aantal kaarten in het spel, het aantal jokers en de bonuskaarten die tijdens deze verkiezing in het spel verschijnen. So 'Cards: Joker: Bonus'"}},
            {TextFeld[1],
             {"Dieses Blaue Bild ist keine Taste, sondern eine Anzeige. Sie leuchtet wenn man eine Auswahltaste (auf die sie zeigt) angeklickt hat. Die Auswahl bestätigt man mit 'OK'",
              "This is not a button. It is an arrow pointing to the choice. The one clicked on will be lighted so you can still look if there is an alternative. It is activated by clicking 'OK'",
              "Esta imagen azul no es un botón, sino un anuncio. Se ilumina cuando tiene un botón de selección (en el que apunta). La selección se confirma con el botón de acuerdo. Es 'OK'",
              "Cette image bleue n'est pas un bouton mais une publicité. Il s'allume lorsque vous avez cliqué sur un bouton de sélection (sur lequel il pointe). La sélection est confirmée avec 'OK'",
              "Deze blauwe afbeelding is geen knop, maar een advertentie. Het licht op wanneer er op een selectieknop (waarop het klikt) is geklikt. De selectie wordt bevestigd met 'OK'"}},
            {TextFeld[2],
             {"Diese Infofelder zeigen bei einer Wahl nochmal die gewählten Werte.",
              "Just in information box to show the choice for clearer view.",
              "Estos recuadros de información muestran en una elección los valores seleccionados.",
              "Ces champs d'information affichent à nouveau les valeurs sélectionnées dans une sélection.",
              "Deze infovelden tonen bij een keuze opnieuw de geselecteerde waarden."}},
            {TextFeld[3],
             {"Unbedingt beachten: Immer klein anfangen und schauen ob der vorhandene Bildschirm die Menge auch anzeigen kann. Moderne Bildschirme sind aber in der Regel groß genug.",
              "Mind this: Always start with smaller amounts of cards to be sure your monitor can cope with the amount chosen. Normally, with moden monitors that shouldn't be a problem.",
              "Tenga en cuenta: siempre comience con pocos naipes y vea si la pantalla existente también puede mostrar la cantidad. Pero las pantallas modernas suelen ser lo suficientemente grandes.",
              "S'il vous plaît noter: Commencez toujours petit et voir si l'écran existant peut également montrer le montant. Mais les écrans modernes sont généralement assez grands.",
              "Let op: Begin altijd klein en kijk of het bestaande scherm ook het bedrag kan tonen. Maar moderne schermen zijn meestal groot genoeg."}},
        });
}
