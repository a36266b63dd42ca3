/*
 * Builds the help page for the names window. It places pictures of that window's controls, plus a
 * real name field, beside four paragraphs that explain them, split into three bands by rules at
 * 3600, 5640 and 7200. The controls are public members, so code holding the page can reach them
 * after construction. The five-language texts go to the four TextFeld slots once all fields exist,
 * and the slot number given to neuesTextFeld decides which entry lands where.
 */
#include "Info02.h"

#include "Rahmen.h"
#include "shared/BildLabel.h"
#include "shared/DesignBilder.h"
#include "shared/Etikett.h"
#include "shared/Twips.h"

#include <QLineEdit>

// The top band holds the pen picture, the name field, the eraser and save pictures and the lamp
// under paragraph 0, with paragraph 3 beside the save picture. The middle band holds the two
// sorting buttons beside paragraph 1. The bottom band holds the list button beside paragraph 2.
Info02::Info02(QWidget* eltern)
    : InfoSeite(eltern, 12015, 7425, 11160, QString(), Ton::NachSprache)
{
    // Starts under the header picture (65 pixels high), not beside its lower edge, and ends above
    // the name field.
    neuesTextFeld(0, 1560, 990, 10335, 1545, 9.75, QStringLiteral("Text"));
    // picNamenFeld is a vector, but this page adds only the single pen picture to it.
    picNamenFeld.push_back(Rahmen::Abbild(this, 120, 1200, 1350, 900, Design::Knopf(QStringLiteral("Stift_ruht.jpg")), true));
    // Unlike the other controls this is a live QLineEdit rather than a picture, so it takes typing
    // on the help page too.
    NamenEingabe = new QLineEdit(this);
    NamenEingabe->setGeometry(twRect(120, 2640, 3135, 450));
    // The font from DesignSchrift is changed only by setting italics on this local copy before the
    // field gets it.
    QFont eingabeSchrift = DesignSchrift(Schriftfamilie::Serif, 14.25, true);
    eingabeSchrift.setItalic(true);
    NamenEingabe->setFont(eingabeSchrift);
    // QLineEdit refuses input past 17 characters and cuts longer text set on it, so the field
    // never shows more than 17 characters.
    NamenEingabe->setMaxLength(17);
    // This tool tip is German only. The field is not in the list passed to setzeSprachtexte below,
    // which holds only the exit texts and the four paragraphs.
    NamenEingabe->setToolTip(QStringLiteral("Neuen Namen eintragen."));
    NamenEingabe->setCursor(Design::Cursor(Design::Zeigehand));
    // The eraser picture stands at 3360, right of the name field, whose right edge is 120 + 3135 =
    // 3255.
    picNamenOK = Rahmen::Abbild(this, 3360, 2280, 1350, 900, Design::Knopf(QStringLiteral("RadierButton_normal.jpg")), true);
    // Save starts at 4800, 90 right of the eraser picture's right edge at 3360 + 1350 = 4710.
    Save = Rahmen::Abbild(this, 4800, 2280, 750, 750, Design::Knopf(QStringLiteral("SaveDownoadN.jpg")), true);
    // Paragraph 3 explains the save button and the lamp and starts at 5760, right of Save's edge
    // at 4800 + 750 = 5550. It is created before paragraphs 1 and 2, so slot numbers do not follow
    // creation order.
    neuesTextFeld(3, 5760, 2280, 5415, 1455, 9.75, QStringLiteral("SICHERN"));
    // The lamp shows the Design::Ampel_aus picture at the far right of the top band. Its last
    // argument is false, while the buttons above pass true.
    Ampel_aus = Rahmen::Abbild(this, 11160, 2640, 750, 750, Design::Bild(Design::Ampel_aus), false);
    // Rule 0 closes the top band and starts at -120, like rule 2, while rule 1 starts at 0.
    neueLinie(0, -120, 3600, 12000, 3600);
    // ABC and BCA stand 840 apart, at 3840 and 4680, each 750 high, in the left column of the
    // middle band.
    ABC = Rahmen::Abbild(this, 120, 3840, 750, 750, Design::Knopf(QStringLiteral("Alpha1n.jpg")), true);
    BCA = Rahmen::Abbild(this, 120, 4680, 750, 750, Design::Knopf(QStringLiteral("Alpha2n.jpg")), true);
    // Paragraph 1 starts at 960, just right of the sorting buttons' edge at 120 + 750 = 870.
    neuesTextFeld(1, 960, 3960, 10935, 1695, 9.75, QStringLiteral("Text"));
    neueLinie(1, 0, 5640, 12000, 5640);
    // The list button is created with false as its last argument, like the lamp.
    KZ_NAME_LIST = Rahmen::Abbild(this, 120, 5880, 750, 750, Design::Knopf(QStringLiteral("1-blau.jpg")), false);
    // Paragraph 2 uses the same left edge, 960, as paragraph 1, so both line up beside the
    // left-hand buttons.
    neuesTextFeld(2, 960, 6000, 11055, 1215, 9.75, QStringLiteral("Text"));
    neueLinie(2, -120, 7200, 12000, 7200);
    // The exit tool tip comes first, then one entry per paragraph keyed by its TextFeld pointer.
    // All four slots must be created above before this call reads TextFeld[0] to TextFeld[3]. Each
    // German entry is the text the page shows in German.
    setzeSprachtexte(
        {" Verlassen ", " Exit ", " Salida ", " Quitter ", " Exit "},
        {
            {TextFeld[0],
             {"Um einen neuen Namen einzugeben schreibt man ihn ins weiße Feld (unten) und klickt danach auf das Bleistift des Feldes das man füllen möchte. Der alte Name darin wird dann gelöscht. Um ein Feld nur zu leeren fügt man ein leeres (weißes) Textfeld hinzu. Um einen Spieler (mindest 2) als Mitspieler aus der Liste zu markieren klickt man ins grüne Feld der Wahl. Das Licht geht an und der Spieler ist dabei. ",
              "To add or renew names they must be typed into the white textbox below. The razer of the pencil is down to denote deleting the content of the textbox. You may click on it to do so. After the name is written you can click onto the pencil (left) to insert it in any box you like. The former one will be automatically replaced. To highlight it as an active player click inside the box for a name so it it lighted and bright. Those will be players. Take at least two.",
              "Para agregar o renombrar estos deben ser escritos en la caja de texto blanca abajo. El borrador del lápiz hacia abajo denota borrar el contenido de la caja de texto. Tu puedes hacer click en esa parte para realizar esa acción. Después que el nombre esté escrito tu puedes hacer click en el lápiza (izquierda) para insertarlo en la caja que gustes. El anterior será autmáticamente reemplazado. Para resaltarlo como un jugador activo hacer click dentro de la caja de manera que este nombre resaltará con mas brillo. Esos son los jugadores. Tome al menos dos.",
              "Pour entrer un nouveau nom, écrivez-le dans la case blanche (ci-dessous), puis cliquez sur le crayon du champ que vous voulez remplir. L'ancien nom sera supprimé. Pour vider un champ, ajoutez simplement un champ de texte vide (blanc). Pour marquer un joueur (minimum 2) en tant que joueur de la liste, cliquez dans le champ vert du choix. La lumière s'allume et le joueur est là.",
              "Als u een nieuwe naam wilt invoeren, schrijft u deze in het witte vak (hieronder) en klikt u vervolgens op het potlood van het veld dat u wilt vullen. De oude naam erin wordt verwijderd. Om een ?\?veld leeg te maken, voegt u gewoon een leeg (wit) tekstveld toe. Om een ?\?speler (minimum 2) als speler in de lijst te markeren, klikt u in het groene veld van de keuze. Het licht gaat aan en de speler is daar."}},
            {TextFeld[1],
             {"Warum die beiden ABC-Tasten? Was bedeuten die gelben Buchstaben? Nun, links kann man die Namen einfach nur alphabetisieren, ordnen. Daher sind die gelben Buchstaben irgendwo. Sie entsprechen den markierten Namen (Mitspielern). Rechts sind die gelben Buchstaben vorne, denn klickt man darauf werden zuerst die Mitspieler (die markierten) vorne hin sortiert.",
              "Why those to ABC-buttons? And why are there yellow letters inside? Quite simple: The yellow letters represent the activated players (the ones lighted). So the left button simple enables to alphabetize them while the on on the right will preferably sort the lighted ones (the ones chosen to play) first. Just click and see what happens.",
              "Porque esos botones ABC? Y porque están esas letras amarillas adentro? Muy simple: Las letras amarillas representan los jugadores activos (los que están resaltados).Así que el botón de la izquierda simplemente habilita alfabetizarlos mientras que los de la derecha ordenarán prefentemente a los resaltados primero (los elegidos para el juego). Solo has click y ve por ti mismo lo que sucede.",
              "Pourquoi les deux boutons ABC? Que signifient les lettres jaunes? Eh bien, sur la gauche, vous pouvez simplement alphabétiser les noms, les arranger. Par conséquent, les lettres jaunes sont quelque part. Ils correspondent aux noms marqués (coéquipiers). Sur la droite sont les lettres jaunes en face, parce que si vous cliquez dessus, les joueurs (les marqués) sont triés en premier.",
              "Waarom de twee ABC-knoppen? Wat betekenen de gele letters? Welnu, aan de linkerkant kun je alleen de namen van de letters alfabetiseren, rangschikken. Daarom zijn de gele letters ergens. Ze corresponderen met de gemarkeerde namen (teamgenoten). Aan de rechterkant staan ?\?de gele letters vooraan, want als je erop klikt, worden eerst de spelers (de gemarkeerde) vooraan gesorteerd."}},
            {TextFeld[2],
             {"Man kann mehrere Listen speichern und einlesen. Klickt man auf diese Taste wird diese Liste eingelesen. Gespeichert erst bei \"OK\"",
              "With such a button you can load a list from the amount seen here. If you change the content only  with \"OK\" the list is safed.",
              "Con este botón tu puedes cargar una lista con la cantidad que se ve aqui. Si tu cambias el contenido unicamente con un \"OK\" la lista es guardada.",
              "Vous pouvez enregistrer et lire plusieurs listes. Si vous cliquez sur ce bouton, cette liste est lue. Enregistré seulement quand \" OK \"",
              "U kunt verschillende lijsten opslaan en lezen. Als u op deze knop klikt, wordt deze lijst gelezen. Alleen opgeslagen als \" OK \""}},
            {TextFeld[3],
             {"OK-Taste sichert die aktuelle Liste. Pfeil-Taste sichern nur. Die Ampel warnt. Gelb: Neue Liste geladen. Rot: Etwas geändert. Blau: Aus, wurde gesichert.",
              "Arrow button will save only. OK will save and exit. The lamp shows: Blue - off. Yello - new list loaded. Red: Save! Changes were made.",
              "El Botón de flecha unicamente guaradará. OK guardará y saldrá. La lámpara muestra: Azul- apagado. Amarillo - lista nueva cargada. Rojo: Guardado! Los cambios fueron realizados.",
              "Le bouton OK enregistre la liste actuelle. La touche fléchée est seulement sécurisée. Le feu de signalisation avertit. Jaune: Nouvelle liste chargée. Rouge: Quelque chose a changé. Bleu: éteint, sécurisé.",
              "OK-knop slaat de huidige lijst op. Pijltjestoets alleen veilig. Het verkeerslicht waarschuwt. Geel: nieuwe lijst geladen. Rood: er is iets veranderd. Blauw: Uit, beveiligd."}},
        });
}
