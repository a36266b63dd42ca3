/*
 * Builds the help page of the card-back choice. It has one paragraph between two rules, explaining
 * that the card back can be chosen and that the small and large arrows step through the choices by
 * 1 and by 5. The field is created with the text "Text", and setzeSprachtexte then supplies the
 * exit tool tip and the paragraph in five languages. Unlike Info01 and Info04, it passes
 * Ton::VorSprache.
 */
#include "Info05.h"

Info05::Info05(QWidget* eltern)
    : InfoSeite(eltern, 10275, 7200, 9360, QStringLiteral("Klick OK"), Ton::VorSprache)
{
    // The upper rule sits at 1080 and the lower one at 6360, the same positions Info04 uses.
    neueLinie(1, 0, 1080, 10200, 1080);
    // The only field takes slot 3, as in Info04, and the list below keys its texts by TextFeld[3].
    // It runs from 1320 to 1320 + 2895 = 4215, well above the lower rule at 6360.
    neuesTextFeld(3, 600, 1320, 8295, 2895, 11.25, QStringLiteral("Text"));
    neueLinie(0, 0, 6360, 10320, 6360);
    // The list holds a single paragraph entry, so TextFeld[3] is the only slot read here.
    setzeSprachtexte(
        {" Verlassen ", " Exit ", " Abandonar ", " Quitter ", " Exit "},
        {
            {TextFeld[3],
             {"Jede Spielkarte, auch bei richtigen Kartenspielen hat ja eine Rückseite. Diese Rückseite hat ein bestimmtes Muster, oder eine Farbe. Im Spiel -Kazumbo- kann man die Rückseite bestimmen. Aus vielen verschiedenen Karten kann man sich eine, die einem gefällt auswählen. Obwohl ich viele, z.T. sehr bunte, Karten hinzugetan habe kann man doch nicht mit allen gut spielen. Man muss sehen welche Karten einem am besten gefallen und wer es gerne etwas poppiger hat, dem sei auch etwas geboten. Mit den Pfeiltasten geht man vor und zurück. Die Kleinen 1 Schritt, die Großen 5 Schritte.",
              "As a playing card has a front and a back side I had to use a backside here, too. But to make the program more interesting I gave a way to change that. On the window to choose one there are blue arrows. The smaller ones lead through them all in steps of 1 while the larger ones move 5 steps.",
              "Cada naipe de juego, incluso con juegos de naipes reales, tiene un respaldo. Esta parte posterior tiene un patrón específico o color. En el juego -Kazumo- puede determinar la espalda. De muchas tarjetas diferentes, puede elegir una que le guste. Tienes que ver qué cartas te gustan más y a quién le gusta estar un poquito más poblado. Use las teclas de flecha para moverse hacia adelante y hacia atrás. Los pequeños 1 paso, los 5 grandes pasos.",
              "Chaque carte à jouer, même avec de vrais jeux de cartes a un retour. Ce dos a un motif spécifique, ou une couleur. Dans le jeu -Kazumbo- peut déterminer le dos. De nombreuses cartes différentes, vous pouvez en choisir une qui vous plaît. Bien que j'en ai beaucoup. Vous ne pouvez pas bien jouer avec tous. Vous devez voir quelles cartes vous aimez le plus et qui aime avoire plus de couleurs. Utilisez les touches fléchées pour vous déplacer d'avant en arrière. Les petits 1 pas, les 5 grands pas.",
              "Elke speelkaart heeft, zelfs met echte kaartspellen, een rug. Deze achterkant heeft een specifiek patroon of een specifieke kleur. In de game kan Kazumbo de achterkant bepalen. Van veel verschillende kaarten kun je er een uitkiezen die je bevalt. Hoewel ik er veel, z.T. Je kunt niet goed met ze spelen. Je moet zien welke kaarten je het leukst vindt en die graag een beetje meer bevolkt zijn. Gebruik de pijltjestoetsen om heen en weer te bewegen. De kleintjes 1 stap, de grote 5 stappen."}},
        });
}
