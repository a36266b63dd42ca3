/*
 * Builds the help page of the score list. It holds a paragraph on why the names there cannot be
 * sorted, a heading, and four lines giving the points for a pair, a mismatch, a joker and a bonus
 * card. Every field is created with its German text, then setzeSprachtexte receives the exit tool
 * tip and five-language texts keyed by field.
 */
#include "Info04.h"

Info04::Info04(QWidget* eltern)
    : InfoSeite(eltern, 10275, 7155, 9480, QStringLiteral("Klick OK"), Ton::NachSprache)
{
    // Rule 1 sits above the paragraph, and rule 0 sits at 6360 below the score lines.
    neueLinie(1, 0, 1080, 10200, 1080);
    // The paragraph ends at 1320 + 1335 = 2655, leaving 225 before the heading at 2880.
    neuesTextFeld(3, 600, 1320, 8295, 1335, 11.25, QStringLiteral("Text"));
    // As wide as the Dutch heading on its one line, and low enough that the five lines of the
    // Spanish paragraph above do not run into it.
    neueUeberschrift(1440, 2880, 4695, 375, 12, QStringLiteral("Wie die Punkte berechnet werden:"));
    // The score lines are 600 apart (3360, 3960, 4560, 5160) and each is 375 high, leaving 225
    // between them. The last one ends at 5535, above the rule at 6360.
    neuesTextFeld(4, 1440, 3360, 7095, 375, 12, QStringLiteral("2 gleiche Karten gefunden = 5 Punkte"));
    neuesTextFeld(5, 1440, 3960, 7095, 375, 12, QStringLiteral("Karten sind nicht gleich = 0 Punkte"));
    neuesTextFeld(6, 1440, 4560, 7095, 375, 12, QStringLiteral("Joker erwischt = minus 10 Punkte"));
    // The bonus line takes slot 0 while the other score lines take 4 to 6, and the list below keys
    // it as TextFeld[0]. Slots 1 and 2 are not created on this page.
    neuesTextFeld(0, 1440, 5160, 7095, 375, 12, QStringLiteral("Bonuskarte gefunden = 10"));
    neueLinie(0, 0, 6360, 10320, 6360);
    // The heading's texts are keyed by Label1. Each German entry matches the text its field was
    // created with.
    setzeSprachtexte(
        {" Verlassen ", " Exit ", " Abandonar ", " Quitter ", " Exit "},
        {
            {TextFeld[3],
             {"Die Namen werden bei Spielstart gemsicht. Darum erscheinen sie hier immer in einer anderen Reihenfolge. Ein Sortieren ist hier nicht möglich.  Die Anzahl der Joker- oder Bonuskarten wird rechts gezeigt. Wer sehen möchte wieviele Joker- oder Bonuskarten er hatte muss die Maus über das Namensschild führen.",
              "In this window sorting names is not possible. They are randomized due to the game. The scores are shown below.",
              "Los nombres serán mezclado al inicio del juego. Es por eso que siempre aparecen aquí en un orden diferente. Ordenar no es posible aquí. El número de Joker (comodines) o tarjetas de bonificación se muestra a la derecha. ¿Quién quiere ver cuántas Joker o tarjetas de bonificación tuvo que guiar al ratón sobre la etiqueta de nombre.",
              "Les noms seront considérés au début du jeu. C'est pourquoi ils apparaissent toujours ici dans un ordre différent. Le tri n'est pas possible ici. Le nombre de Jokers ou de cartes Bonus est indiqué sur la droite. Qui veut voir combien de cartes Joker ou Bonus il a eu pour guider la souris sur l'étiquette du nom.",
              "De namen worden bij de start van het spel in overweging genomen. Daarom verschijnen ze hier altijd in een andere volgorde. Sorteren is hier niet mogelijk. Het aantal jokers of bonuskaarten wordt rechts getoond. Wie wil zien hoeveel Joker- of bonuskaarten hij had om de muis over het naamplaatje te leiden."}},
            {Label1,
             {"Wie die Punkte berechnet werden:",
              "How are the scores counted?",
              "Cómo calcular los puntos:",
              "Comment calculer les points:",
              "Hoe de punten (scores) worden berekend:"}},
            {TextFeld[4],
             {"2 gleiche Karten gefunden = 5 Punkte",
              "2 pairs: +5",
              "2 naipes iguales encontradas = 5 puntos",
              "2 mêmes cartes trouvées = 5 points",
              "2 dezelfde kaarten gevonden = 5 punten"}},
            {TextFeld[5],
             {"Karten sind nicht gleich = 0 Punkte",
              "Different cards: 0",
              "Los naipes no son iguales = 0 puntos",
              "Les cartes ne sont pas égales = 0 point",
              "Kaarten zijn niet gelijk = 0 punten"}},
            {TextFeld[6],
             {"Joker erwischt = minus 10 Punkte",
              "Each joker: -10",
              "Joker = menos 10 puntos",
              "Joker attrapé = moins 10 points",
              "Joker gevangen = minus 10 punten"}},
            {TextFeld[0],
             {"Bonuskarte gefunden = 10",
              "Each bonus card: +10",
              "Tarjeta extra encontrada = 10",
              "Carte Bonus trouvée = 10",
              "Bonuskaart gevonden = 10"}},
        });
}
