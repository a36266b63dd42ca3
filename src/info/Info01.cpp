/*
 * Builds the help page for choosing a picture group. BildergruppenSeite lays out two paragraphs
 * between two rules and hands their five-language texts to setzeSprachtexte, and Info01 only
 * supplies those texts. The order inside the constructor matters, because TextFeld[0] and
 * TextFeld[1] are read only after the neuesTextFeld calls that fill those slots. Each FuenfTexte
 * list runs German, English, Spanish, French, Dutch, as the strings show.
 */
#include "Info01.h"

// Every page built on this layout gets the same size, rules and field positions. Only the exit
// tool tip, the two paragraph texts and the lower field's Einsatz differ. untenEinsatz goes to the
// lower paragraph alone and stays nullptr unless a subclass passes one.
BildergruppenSeite::BildergruppenSeite(QWidget* eltern, const FuenfTexte& verlassen, const FuenfTexte& oben,
                                       const FuenfTexte& unten, Einsatz untenEinsatz)
    : InfoSeite(eltern, 10275, 6465, 9360, QString(), Ton::NachSprache)
{
    // The rule above the paragraphs carries index 1 and the one below them index 0, so the indices
    // do not follow screen order.
    neueLinie(1, 0, 1080, 10200, 1080);
    // The upper paragraph is as tall as the Spanish text with the line break it holds, and the
    // lower one starts half a line below it.
    neuesTextFeld(0, 240, 1320, 9615, 2160, 11.25, QStringLiteral("Text"));
    // Worked numbers: the upper field ends at 1320 + 2160 = 3480. This one runs from 3600 to 3600
    // + 2535 = 6135, just above the rule drawn next at 6240.
    neuesTextFeld(1, 240, 3600, 9375, 2535, 11.25, QStringLiteral("Text"));
    neueLinie(0, 0, 6240, 10320, 6240);
    // Each paragraph's texts are keyed by the TextFeld slot filled above. Moving a paragraph to
    // another slot therefore means changing the index here as well.
    setzeSprachtexte(verlassen, {{TextFeld[0], oben}, {TextFeld[1], unten, untenEinsatz}});
}

// Info01 passes no Einsatz, so the lower paragraph gets the default nullptr. The English and
// Spanish lower paragraphs are much shorter than the German, French and Dutch ones, so the field's
// height has to hold the longest of them.
Info01::Info01(QWidget* eltern)
    : BildergruppenSeite(
          eltern, {" Verlassen ", " Exit ", " Salida ", " Quitter ", " Exit "},
          // the upper paragraph
          {"Hier kann man sich eine Bildergruppe aussuchen. Dazu muss man sich links eines aussuchen und darauf klicken. Die Gruppe wird dann in der Mitte für das OK bereitgestellt. Es werden einige Karten der Gruppe als Beispiel gezeigt und die Bonuskarte. Es gibt nur eine je Gruppe, aber mehrere Joker. Die werden rechts von der Bonuskarte vorgestellt. Mit den Pfeiltasten kann man durch die Bilder wandern um sie sich anzuschauen. Die kleinen Pfeile gehen je einen Schritt, links oder rechts. Die großen, für den der es braucht, 5 Schritte. ",
           "You can choose a subject, a group of pictures. Scroll over the various subjects on the left to see the text change and present a glimps of what the subject is about. If you click on one it is chose for closer consideration. The bonus card and the jokers are shown below. A row of the first pictures of the subject is shown, too. The buttons (1 and 5) mean to scroll in steps of 1 or 5 through those pictures. So you can have a look at them before playing. If you decided on one you can click OK to accept the choice.",
           "Puedes elegir un tema, un grupo de imágenes. Navega entre los varios temas de la izquierda para ver los cambios de texto y  presentar una previsualización del tema referido. Si haces click definitivamente,  este queda seleccionado para una consideración mas detallada. La tarjeta de bonos y los comodines son  mostrados abajo. Una fila con las primeras imágenes del tema se mostrará también. Los  botones (1 y 5) significan navegación (scrolling) en pasos de 1 o 5 de estas imágenes.\rDe manera que puedas tener una vista de las imágenes antes de jugar. Si ya tomaste una elección luego de verlas, puedes hacer click en OK para aceptar la selección.",
           "Ici vous pouvez choisir un groupe d'images. Vous devez choisir l'un des liens et cliquer dessus. Le groupe est alors fourni au milieu pour l'OK. Certaines cartes du groupe sont présentées à titre d'exemple et la carte de bonus. Il y en a seulement un par groupe, mais plusieurs jokers. Ceux-ci sont présentés à droite de la carte de bonus. Avec les touches fléchées, vous pouvez parcourir les images pour les regarder. Les petites flèches vont chacune d'un pas, à gauche ou à droite. Les grands il faut 5 étapes.",
           "Hier kunt u een fotogroep kiezen. Je moet een van de links kiezen en erop klikken. De groep wordt vervolgens in het midden voor de OK aangeboden. Sommige kaarten van de groep worden getoond als een voorbeeld en de bonuskaart. Er is er slechts één per groep, maar verschillende wildcards. Deze worden rechts van de bonuskaart weergegeven. Met de pijltjestoetsen kun je door de foto's lopen om ze te bekijken. De kleine pijlen gaan telkens een stap naar links of rechts. De grote neemt 5 stappen."},
          // the lower paragraph
          {"Die Bildergruppe hat einen beschreibenden Namen - auf dem violetten Feld angezeigt - und einen Titel, bzw. eine kleine Beschreibung. Unter der Überschrift angezeigt. Führt man die Maus über die kleinen Auswahlbilder (jedes für einen Gruppe), dann sieht man den Titel und man hat eine schnelle Übersicht. Hat man dann eines in die nähere Wahl genommen, dann zeigt das große Bild ein Bild aus dieser Gruppe und der Titel steht rechts davon. Man braucht nur noch auf OK zu klicken um mit dieser Gruppe zu spielen.",
           "The box above the main picture presents the name of the group. The titel is shown underneath the headline of this window.",
           "La caja de arriba de la imágen principal presenta el nombre del grupo. EL título es mostrado por debajo del título de esta ventana.",
           "Le groupe d'images a un nom descriptif - indiqué sur la boîte violette - et un titre ou une description. Affiché sous le titre. Si vous déplacez votre souris sur les petites images de sélection (chacune pour un groupe), vous verrez le titre et vous avez un aperçu rapide. Si l'un d'eux en a choisi un, la grande image montre une image de ce groupe et le titre se trouve à sa droite. Tout ce que vous avez à faire est de cliquer sur OK pour jouer avec ce groupe.",
           "De afbeeldingsgroep heeft een beschrijvende naam - weergegeven in het paarse vak - en een titel of beschrijving. Wordt weergegeven onder de kop. Beweeg je met je muis over de kleine selectie afbeeldingen (elk voor een groep), dan zul je de titel zien en heb je een snel overzicht. Als je er dan een hebt gekozen, laat de grote afbeelding een afbeelding van deze groep zien en staat de titel rechts ervan. Het enige wat je hoeft te doen is op OK klikken om met deze groep te spelen."})
{
}
