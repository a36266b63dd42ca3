#include "Info04.h"

Info04::Info04(QWidget* eltern)
    : InfoSeite(eltern, 10275, 7155, 9480, QStringLiteral("Klick OK"), Ton::NachSprache)
{
    neueLinie(1, 0, 1080, 10200, 1080);
    neuesTextFeld(3, 600, 1320, 8295, 1335, 11.25, QStringLiteral("Text"));
    neueUeberschrift(1440, 2760, 4455, 375, 12, QStringLiteral("Wie die Punkte berechnet werden:"));
    neuesTextFeld(4, 1440, 3360, 7095, 375, 12, QStringLiteral("2 gleiche Karten gefunden = 5 Punkte"));
    neuesTextFeld(5, 1440, 3960, 7095, 375, 12, QStringLiteral("Karten sind nicht gleich = 0 Punkte"));
    neuesTextFeld(6, 1440, 4560, 7095, 375, 12, QStringLiteral("Joker erwischt = minus 10 Punkte"));
    neuesTextFeld(0, 1440, 5160, 7095, 375, 12, QStringLiteral("Bonuskarte gefunden = 10"));
    neueLinie(0, 0, 6360, 10320, 6360);
    setzeSprachtexte({TextFeld[3], Label1, TextFeld[4], TextFeld[5], TextFeld[6], TextFeld[0]},
        {
        // D
        Texte{QStringLiteral(" Verlassen "),
              {QStringLiteral("Die Namen werden bei Spielstart gemsicht. Darum erscheinen sie hier immer in einer anderen Reihenfolge. Ein Sortieren ist hier nicht möglich.  Die Anzahl der Joker- oder Bonuskarten wird rechts gezeigt. Wer sehen möchte wieviele Joker- oder Bonuskarten er hatte muss die Maus über das Namensschild führen."),
              QStringLiteral("Wie die Punkte berechnet werden:"),
              QStringLiteral("2 gleiche Karten gefunden = 5 Punkte"),
              QStringLiteral("Karten sind nicht gleich = 0 Punkte"),
              QStringLiteral("Joker erwischt = minus 10 Punkte"),
              QStringLiteral("Bonuskarte gefunden = 10")}},
        // E
        Texte{QStringLiteral(" Exit "),
              {QStringLiteral("In this window sorting names is not possible. They are randomized due to the game. The scores are shown below."),
              QStringLiteral("How are the scores counted?"),
              QStringLiteral("2 pairs: +5"),
              QStringLiteral("Different cards: 0"),
              QStringLiteral("Each joker: -10"),
              QStringLiteral("Each bonus card: +10")}},
        // S
        Texte{QStringLiteral(" Abandonar "),
              {QStringLiteral("Los nombres serán mezclado al inicio del juego. Es por eso que siempre aparecen aquí en un orden diferente. Ordenar no es posible aquí. El número de Joker (comodines) o tarjetas de bonificación se muestra a la derecha. ¿Quién quiere ver cuántas Joker o tarjetas de bonificación tuvo que guiar al ratón sobre la etiqueta de nombre."),
              QStringLiteral("Cómo calcular los puntos:"),
              QStringLiteral("2 naipes iguales encontradas = 5 puntos"),
              QStringLiteral("Los naipes no son iguales = 0 puntos"),
              QStringLiteral("Joker = menos 10 puntos"),
              QStringLiteral("Tarjeta extra encontrada = 10")}},
        // F
        Texte{QStringLiteral(" Quitter "),
              {QStringLiteral("Les noms seront considérés au début du jeu. C'est pourquoi ils apparaissent toujours ici dans un ordre différent. Le tri n'est pas possible ici. Le nombre de Jokers ou de cartes Bonus est indiqué sur la droite. Qui veut voir combien de cartes Joker ou Bonus il a eu pour guider la souris sur l'étiquette du nom."),
              QStringLiteral("Comment calculer les points:"),
              QStringLiteral("2 mêmes cartes trouvées = 5 points"),
              QStringLiteral("Les cartes ne sont pas égales = 0 point"),
              QStringLiteral("Joker attrapé = moins 10 points"),
              QStringLiteral("Carte Bonus trouvée = 10")}},
        // NL
        Texte{QStringLiteral(" Exit "),
              {QStringLiteral("De namen worden bij de start van het spel in overweging genomen. Daarom verschijnen ze hier altijd in een andere volgorde. Sorteren is hier niet mogelijk. Het aantal jokers of bonuskaarten wordt rechts getoond. Wie wil zien hoeveel Joker- of bonuskaarten hij had om de muis over het naamplaatje te leiden."),
              QStringLiteral("Hoe de punten (scores) worden berekend:"),
              QStringLiteral("2 dezelfde kaarten gevonden = 5 punten"),
              QStringLiteral("Kaarten zijn niet gelijk = 0 punten"),
              QStringLiteral("Joker gevangen = minus 10 punten"),
              QStringLiteral("Bonuskaart gevonden = 10")}}
        });
}
