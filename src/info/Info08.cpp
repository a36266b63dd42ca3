/*
 * Builds the help page shown when only one player is marked: a red heading, one accent rule and
 * two paragraphs, each with its text in five languages. The constructor only places the controls
 * and hands their texts to setzeSprachtexte. InfoSeite sets those texts in the language in use
 * once zeige() runs, and with Ton::VorSprache the greeting sound plays before that language step.
 */
#include "Info08.h"

// The tool tip "Klick OK" is only the starting text. Sprachschritt replaces it with this page's
// exit text for the language in use, so it stays only when SprachIndex does not know the language.
Info08::Info08(QWidget* eltern)
    : InfoSeite(eltern, 10275, 6330, 9360, QStringLiteral("Klick OK"), Ton::VorSprache)
{
    // Wide enough that every heading stays on one line: a second line would run into the rule
    // below.
    neueUeberschrift(4680, 600, 4455, 615, 14.25, QStringLiteral("Nur 1 Spieler bestimmt"));
    // Index 1 of Line1: neueLinie resizes the vector to two slots and leaves slot 0 null, which
    // this page never fills.
    neueLinie(1, 0, 1080, 10200, 1080);
    // "Text" is only the design-time caption that Sprachschritt overwrites. The box ends at 1560 +
    // 2055 = 3615 twips, just above the second paragraph at 3720.
    neuesTextFeld(0, 360, 1560, 9495, 2055, 11.25, QStringLiteral("Text"));
    // Narrower than the first paragraph (8775 against 9495 twips) but the same font size.
    neuesTextFeld(1, 360, 3720, 8775, 2415, 11.25, QStringLiteral("Text"));
    // The rows keep pointers to Label1 and the two TextFeld entries, so those controls must exist
    // before this call. No row has an einsatz, so no "%1" is replaced. The five texts per row
    // follow FuenfTexte's language order: German, English, Spanish, French, Dutch.
    setzeSprachtexte(
        {" Verlassen ", " Exit", " Abandonar ", " Quitter ", " Exit "},
        {
            {Label1,
             {"Nur 1 Spieler wurde markiert.",
              "Just one player marked.",
              "Solo 1 jugador ha sido marcado.",
              "Un seul joueur a été marqué.",
              "Er is slechts één speler getagd!"}},
            {TextFeld[0],
             {"Es wurden nur ein Mitspieler gewählt. Bitte immer 2 Mitspieler nicht nur eintragen. Wer gegen sich selbst spielt kann sich als 'Spieler 1' und 'Spieler 2', aber mit Namen eintragen. Neben dem weißten Feld, wo man Namen eingibt, befindet sich ein Männchen um das Feld zu leeren damit man neue Namen besser hineinschreiben kann.",
              "There was one player chosen only. Minimum of players (marked so they are lighted, yellow) is 2. If you want to play alone, against yourself, create a second name for in this case.",
              "Solo un jugador fue elegido. Por favor, siempre debe marcar 2 o más  jugadores. No solo se registran. Quien juegue contra sí mismo puede registrarse como 'Jugador 1' y 'Jugador 2'. Con nombre o 'Mi A', 'Mi B' - que quiere. Junto al recuadro blanco, donde ingresa nombres, hay un hombre que borra la casilla para que los nuevos nombres se puedan poner mejor.",
              "Un seul joueur a été choisi. S'il vous plaît toujours 2 joueurs non seulement vous inscrire. Qui joue contre lui-même peut s'inscrire en tant que «Joueur 1» et «Joueur 2», mais avec un nom. À côté de la boîte blanche, où vous entrez des noms, il y a un homme pour effacer le champ afin que les nouveaux noms puissent être mieux placés.",
              "Er is maar één speler gekozen. Gelieve altijd 2 spelers te registreren, niet alleen. Wie tegen zichzelf speelt, kan zich registreren als 'Speler 1' en 'Speler 2', maar met naam. Naast het witte vak, waar u namen invoert, is er een mannetje om het veld leeg te maken zodat nieuwe namen beter kunnen worden ingevoerd."}},
            {TextFeld[1],
             {"Neben den Namenfelder hat das Männchen eine andere Funktion. Klickt man darauf, dann wird der Name, den man unten eingetrippt hat, in das grüne Feld geschrieben dessen Männchen man anklickte. Klickt man jedoch auf ein Namenschild, dann wird der dort eingegragene Name markiert und spielt mit.",
              "Type in a name in the white box. Click on a little man to insert it into that very box. Click onto the name there to activate it. It is lighted then.",
              "Además de las casillas de nombre, el hombre tiene una función diferente. Si hace clic en él, el nombre que ingresó a continuación se escribirá en el campo verde cuyos hombres hizo clic en. Sin embargo, si hace clic en uno recuadro de nombre, el nombre ingresado allí estará marcado y reproducido.",
              "En plus des champs de nom, le mâle a une fonction différente. Si vous cliquez dessus, le nom que vous avez entré ci-dessous sera écrit dans le champ vert sur lequel vous avez cliqué. Cependant, si vous cliquez sur une étiquette de nom, le nom entré est marqué et est joué.",
              "Naast de naamvelden heeft het mannetje een andere functie. Als u erop klikt, wordt de naam die u hieronder hebt ingevoerd, geschreven in het groene veld waarvan u op de mannen hebt geklikt. Als u echter op een naamtag klikt, wordt de daar ingevoerde naam gemarkeerd en speelt deze mee."}},
        });
}
