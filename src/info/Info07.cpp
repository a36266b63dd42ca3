/*
 * Builds the page shown when no players have been marked: a heading, a rule and two paragraphs on
 * how names are entered and how at least two players are marked. The fields get German or
 * placeholder text when created. setzeSprachtexte then gives the exit tool tip, the heading and
 * both paragraphs in five languages, keyed by Label1 and the TextFeld slots. Like Info05, it
 * passes Ton::VorSprache.
 */
#include "Info07.h"

// Unlike the other pages here, this one draws only one rule, the one under the heading. No rule
// closes the page below the paragraphs.
Info07::Info07(QWidget* eltern)
    : InfoSeite(eltern, 10275, 6330, 9480, QStringLiteral("Klick OK"), Ton::VorSprache)
{
    // Wide enough that every heading stays on one line: a second line would run into the rule
    // below.
    neueUeberschrift(4320, 600, 4455, 615, 14.25, QStringLiteral("Keine Spieler bestimmt"));
    neueLinie(1, 0, 1080, 10200, 1080);
    // Paragraph 0 spans 1920 to 1920 + 2055 = 3975. Paragraph 1 starts 225 later, at 4200, and
    // ends at 4200 + 1935 = 6135.
    neuesTextFeld(0, 240, 1920, 9615, 2055, 11.25, QStringLiteral("Text"));
    // Both paragraphs share left edge 240, width 9615 and 11.25 points, so they line up as one
    // column.
    neuesTextFeld(1, 240, 4200, 9615, 1935, 11.25, QStringLiteral("Text"));
    // The list names Label1 for the heading and TextFeld[0] and TextFeld[1] for the paragraphs,
    // the slots given to neuesTextFeld above. Renumbering a field means changing its key here too.
    setzeSprachtexte(
        {" Verlassen ", " Exit ", " Abandonar ", " Quitter ", " Exit "},
        {
            {Label1,
             {"Keine Spieler bestimmt",
              "No player marked.",
              "Ningún jugador ha sido marcado.",
              "Aucun joueur n'a été marqué.",
              "Er is geen speler getagd!"}},
            {TextFeld[0],
             {"Es wurden keine Mitspieler gewählt. Bitte Mitspieler nicht nur eintragen, sondern auch bestimmten. Neben dem weißten Feld, wo man Namen eingibt, befindet sich ein Männchen um das Feld zu leeren damit man neue Namen besser hineinschreiben kann. Neben den Namenfelder hat das Männchen eine andere Funktion. Klickt man darauf, dann wird der Name, den man unten eingetrippt hat, in das grüne Feld geschrieben dessen Männchen man anklickte.",
              "You should not only insert players but activate at least 2 to be active players. The program cannot start with only one or no player marked.",
              "No se seleccionaron jugadores. Por favor, no solo ingrese compañeros de equipo, sino también marcarlos. Junto al recuadro blanco, donde ingresa nombres, hay un hombre que borra la casilla para que los nuevos nombres se puedan poner mejor. Además de las casillas de nombre, el hombre tiene una función diferente. Si hace clic en él, el nombre que ingresó a continuación se escribirá en la casilla verde cuyos hombres hizo clic en.",
              "Aucun joueur n'a été sélectionné. S'il vous plaît ne pas seulement entrer dans les coéquipiers, mais aussi certain. À côté de la boîte blanche, où vous entrez des noms, il y a un homme pour effacer le champ afin que les nouveaux noms puissent être mieux placés. En plus des champs de nom, le mâle a une fonction différente. Si vous cliquez dessus, le nom que vous avez entré ci-dessous sera écrit dans le champ vert sur lequel vous avez cliqué.",
              "Er zijn geen spelers geselecteerd. Voer niet alleen teamgenoten in, maar ook zeker. Naast het witte vak, waar u namen invoert, is er een mannetje om het veld leeg te maken zodat nieuwe namen beter kunnen worden ingevoerd. Naast de naamvelden heeft het mannetje een andere functie. Als u erop klikt, wordt de naam die u hieronder hebt ingevoerd, geschreven in het groene veld waarvan u op de mannen hebt geklikt."}},
            {TextFeld[1],
             {"Klickt man jedoch auf ein Namenschild, dann wird der dort eingegragene Name markiert und spielt mit.  Es müssen mindestens 2 Spieler markiert sein.",
              "Clicking on the greenish boxes you can activate a player. It is lighted. All those which remain dark are not chosen to be active players.",
              "Sin embargo, si hace clic en una etiqueta (casilla) de nombre, el nombre ingresado allí estará marcado y reproducido. Al menos 2 jugadores deben estar marcados.",
              "Cependant, si vous cliquez sur une étiquette de nom, le nom entré est marqué et est joué. Au moins 2 joueurs doivent être marqués.",
              "Als u echter op een naamtag klikt, wordt de daar ingevoerde naam gemarkeerd en speelt deze mee. Ten minste 2 spelers moeten worden gemarkeerd."}},
        });
}
