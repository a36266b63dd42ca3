/*
 * Builds a fixed legend from two tables: Abbildungen gives each button picture and Erklaerungen
 * each explaining label. Member pointers in both tables let one loop per table store every widget
 * in its named field. The constructor creates all widgets once, with the labels showing their
 * design names. Form_Load, run by zeige before every showing, replaces those names with the
 * current language's texts and also sets the bottom strip, the sample name and the exit tooltip.
 * Only the exit button is connected to a handler.
 */
#include "C2_Hilfe.h"

#include "Rahmen.h"

#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/DesignBilder.h"
#include "shared/Etikett.h"
#include "shared/Haupt.h"
#include "shared/Sprachtext.h"

namespace {

// One legend picture: the field it fills, given as a pointer to member so a single loop can fill
// any named field, and its top-left corner in twips.
struct Abbildung {
    BildLabel* C2_Hilfe::*bild;
    int links, oben;
    const char* knopf;   // the normal picture of the button it stands for
    const char* design;  // or a picture of the designs, where the button has no such file
    const char* tipp;    // null: none
};

// Every picture is 750 x 750 twips and shows the picture of the button it stands for.
const Abbildung Abbildungen[] = {
    {&C2_Hilfe::Umschalter, 120, 120, "Button10n.jpg", nullptr, nullptr},
    {&C2_Hilfe::BeendenTaste, 120, 1440, "EXIT_N.jpg", nullptr, nullptr},
    {&C2_Hilfe::H1, 120, 2160, "Button09n.jpg", nullptr, nullptr},
    {&C2_Hilfe::Info, 120, 3480, nullptr, Design::InfoKnopf, nullptr},
    {&C2_Hilfe::Home, 120, 4200, "Button11n.jpg", nullptr, nullptr},
    {&C2_Hilfe::ABC, 120, 4920, "Alpha1n.jpg", nullptr, nullptr},
    {&C2_Hilfe::BCA, 120, 5640, "Alpha2n.jpg", nullptr, nullptr},
    {&C2_Hilfe::Punkte1, 120, 6480, "Button08n.jpg", nullptr, nullptr},
    {&C2_Hilfe::Einstellungen_Taste, 120, 7560, "Button06n.jpg", nullptr, nullptr},
    {&C2_Hilfe::DeutscheSprache, 4320, 120, "SpDeN.jpg", nullptr, "Deutsch"},
    {&C2_Hilfe::EnglischeSprache, 5040, 120, "SpEnN.jpg", nullptr, "English"},
    {&C2_Hilfe::FranzösischeSprache, 5760, 120, "SpFrN.jpg", nullptr, "Français"},
    {&C2_Hilfe::SpanischeSprache, 6480, 120, "SpEsN.jpg", nullptr, "Español"},
    {&C2_Hilfe::NiederländischeSprache, 7200, 120, "SpNLN.jpg", nullptr, "Nederlands"},
    {&C2_Hilfe::NamenWahl, 4320, 1560, "Button03n.jpg", nullptr, nullptr},
    {&C2_Hilfe::Bilderzahl, 4320, 3600, "Button02n.jpg", nullptr, nullptr},
    {&C2_Hilfe::RückenTaste, 4320, 5280, "Button05n.jpg", nullptr, nullptr},
    {&C2_Hilfe::Ohr, 4320, 7080, "Button07n.jpg", nullptr, nullptr},
    {&C2_Hilfe::SpielBeginn, 8640, 1680, "Button01n.jpg", nullptr, nullptr},
    {&C2_Hilfe::BilderGruppenTaste, 8640, 3480, "Button04n.jpg", nullptr, nullptr},
    {&C2_Hilfe::Image3, 8640, 5040, "Haus_normal.jpg", nullptr, nullptr},
    {&C2_Hilfe::OpenButton, 8640, 6600, "Open_normal.jpg", nullptr, nullptr},
    {&C2_Hilfe::ExitProg, 8640, 7920, "EXIT_normal.jpg", nullptr, nullptr},
};

// One explaining label: the field it fills, its rectangle in twips, the text it shows until
// Form_Load runs, and its five language texts for NachSprache.
struct Erklaerung {
    QLabel* C2_Hilfe::*label;
    int links, oben, breite, hoehe;
    const char* design;
    FuenfTexte texte;
};

// The explaining labels: Sans 9 points, word-wrapped, transparent.
const Erklaerung Erklaerungen[] = {
    {&C2_Hilfe::Text1, 960, 120, 3135, 1335, "Text1",
     {"Umschlater. Mit dieser Taste lassen sich alle anderen Schalter, die während dem Spiel abgeschaltet werden, wieder sichtbar machen. ", "Switch button to hide or unhide the other buttons. Reason: During the start of the game one needs background space to click on.", "El conmutador. Con este botón, todos los demás botones que se apagan durante el juego se pueden volver a hacer visibles. ", "Avec cette touche, vous pouvez rendre visibles tous les autres boutons qui sont éteints pendant le jeu.", "Shift-toets: met deze toets worden alle andere schakelaars die zijn uitgeschakeld tijdens het spel opnieuw zichtbaar."}},
    {&C2_Hilfe::Text2, 4320, 960, 2895, 615, "Text2",
     {"Sprache / Language", "Language / Sprache", "Idioma / Sprache / Language", "Langue / Sprache / Language /Idoma", "Sprache / Language / Taal"}},
    {&C2_Hilfe::Text3, 7680, 960, 5895, 615, "Text3",
     {"Hierauf achten: Die Fläche mit dem Namen des Spielers der am Zuge ist.", "Mind this box which contains the player whose turn it is. Don't click to fast because it may be your turn is over.", "Presta atención a: el área con el nombre del jugador que está en toca. ", "Faites attention à: La zone avec le nom du joueur qui est en mouvement.", "Let op: het gebied met de naam van de speler die in beweging is."}},
    {&C2_Hilfe::Text4, 960, 1440, 3135, 735, "Text4",
     {"Verlassen. Bei Bilderwahl wird auf Standard gesetzt.", "Cansel. Picture selection is set to default.", "Salga. La selección de imágenes está configurada de manera predeterminada.", "Quitter. La sélection d'image est définie par défaut.", "Cansel. De fotoselectie is ingesteld op de standaardinstelling."}},
    {&C2_Hilfe::Text5, 5160, 1560, 3255, 1935, "Text5",
     {"Über diese Taste lassen sich die Spieler eintragen oder bestimmen. Die Spieler dieser Liste werden bleibend gespeichert.", "List of possible players and active players. Will be saved automatically.", "Este botón se usa para ingresar o determinar los jugadores. Los jugadores de esta lista se guardarán permanentemente. ", "Ce bouton est utilisé pour entrer ou déterminer les joueurs. Les joueurs de cette liste seront enregistrés en permanence. Jusqu'à ce que vous le changiez.", "Deze knop wordt gebruikt om de spelers in te bepalen. De spelers van deze lijst worden permanent opgeslagen."}},
    {&C2_Hilfe::Text7, 5160, 7080, 3135, 1335, "Text7",
     {"Die Töne im Spiel lassen sich mit dieser Taste ein- und ausschalten. Aber erst ab dem nächsten Ton. Die Anfangsmelodie spielt noch zuende.", "Switch off/on sound. But with the next sound. My guitar play will run to its short end.", "Los sonidos del juego se pueden activar y desactivar con esta tecla. Desde el próximo tono. La melodía de apertura todavía está sonando. ", "Les sons du jeu peuvent être activés et désactivés avec cette touche. Mais seulement à partir du ton suivant. La mélodie d'ouverture joue jusqu'à la fin de la mélodie.", "De geluiden in het spel kunnen met deze toets worden in- en uitgeschakeld. Maar alleen vanaf de volgende toon. De openingsmelodie speelt totdat het voorbij is."}},
    // Low enough that the three lines of the Spanish text above do not run into it.
    {&C2_Hilfe::Text8, 960, 2220, 3135, 1335, "Text8",
     {"Aufruf dieser Hilfeseite für die Tasten. Mehr Informationen über die i-Taste (Informationen) oder die Webseite (Taste mit dem Globus).", "The '?'-mark will always show help or information according to the window or function you just opened.", "Llame a esta página de ayuda para los botones. Más información sobre el botón i (información) o el sitio web (botón con el globo). ", "Appelez cette page d'aide pour les boutons. Plus d'informations sur le bouton 'i' (informations) ou le site web (bouton avec le globe).", "Bel deze helppagina voor de knoppen. Meer informatie over de i-knop (informatie) of de website (knop met de globe)."}},
    {&C2_Hilfe::Text9, 5160, 3600, 3135, 1455, "Text9",
     {"Mit dieser Taste kann man die Anzahl der Bilder, Joker- und Bonuskarten im Spiel bestimmen.", "This buttons will lead you to a large choice of possible settings: Amount of cards, Joker, Memo cards.", "Con esta tecla puedes determinar la cantidad de fotos, Joker y cartas de bonificación en el juego. ", "Avec cette touche, vous pouvez déterminer le nombre de photos, joker et cartes bonus dans le jeu.", "Met deze knop kun je het aantal afbeeldingen, joker- en bonuskaarten in het spel bepalen."}},
    {&C2_Hilfe::Text10, 960, 3480, 3135, 1455, "Text10",
     {"Die Tasten für zusätzliche Informatioen und Webseiten.", "Go to my sites. Sites of art and other freeware of mine.", "Los botones para información adicional y páginas web. ", "Les boutons pour des informations supplémentaires et des pages Web.", "De knoppen voor aanvullende informatie en webpagina's."}},
    {&C2_Hilfe::Text11, 9480, 3480, 3975, 1215, "Text11",
     {"Mit dieser Taste kann man sich eine Bildergruppe aussuchen mit der man spielen möchte.", "A most important button. You can choose from among a great amount of groups of pictures.", "Con este botón puedes elegir un grupo de imágenes con las que quieras jugar. ", "Avec ce bouton, vous pouvez choisir un groupe d'images avec lesquelles vous voulez jouer.", "Met deze knop kun je een groep afbeeldingen kiezen waarmee je wilt spelen."}},
    {&C2_Hilfe::Text12, 9480, 1680, 3975, 1215, "Text12",
     {"Gibt man eine Runde auf und will ein neues Spiel beginnen, dann hilft diese Taste.", "If you want to start a new game click here. You can do so even if a game is running to start a new session instead.", "Si abandonas el partido y quieres comenzar de nuevo, este botón te ayuda. ", "Si vous abandonnez une partie et que vous voulez lancer une nouvelle partie, alors ce bouton vous aidera.", "Als je een ronde opgeeft en een nieuwe game wilt starten, dan helpt deze knop."}},
    {&C2_Hilfe::Text13, 960, 4920, 3135, 1575, "Text13",
     {"Bei den Einstellungen für die Mitspieler kann man die Namen alphabetisch sortieren lassen, oder aber die Namen der Spieler die gewählt sind vorne anzeigen.", "This will sort the names of the players in the list alphabetically or with emphasis on the players chosen.", "En la configuración para los jugadores, puede ordenar los nombres alfabéticamente. O los nombres de los jugadores que se seleccionan muestran primero en la lista. ", "Dans les paramètres pour les joueurs, vous pouvez trier les noms par ordre alphabétique, ou les noms des joueurs sélectionnés montrent le devant.", "In de instellingen voor de spelers kun je de namen alfabetisch sorteren, of de namen van de geselecteerde spelers laten de voorkant zien."}},
    {&C2_Hilfe::Text14, 5160, 5280, 3135, 1695, "Text14",
     {"Das Aussehen der Rückenseite der Karten lässt sich über diese Taste bestimmen. Man kann aus einer Vielzahl von Rückseiten auswählen.", "You may want to change the backside of your games once in a while. You can do this by this function.", "La apariencia de la parte posterior de los naipe o imagines se puede determinar con esta tecla. Puede elegir entre una variedad de respaldos. ", "L'apparence de la face arrière des cartes (le dos des cartes)  peut être déterminée via ce bouton. Vous pouvez choisir parmi une grande variété de images.", "Het uiterlijk van de achterkant van de kaarten kan via deze knop worden bepaald. U kunt kiezen uit verschillende achterkanten."}},
    {&C2_Hilfe::Text15, 960, 7560, 3135, 855, "Text15",
     {"Taste für Einstellungen.", "Options.", "Botón para la configuración.", "Bouton pour les paramètres de Langues et extensions ultérieures.", "Knop voor instellingen en taalen."}},
    {&C2_Hilfe::Text17, 960, 6480, 3135, 975, "Text17",
     {"Falls man die Punktelisste zu schnell weggeklickt hat kann man sie hier zurück holen.", "If you closed the automatic score window you can call it back with this button.", "Si ha hecho clic en los puntajes demasiado rápido, puede recuperarlos aquí. ", "Si vous avez cliqué trop vite sur les résultats, vous pouvez les récupérer ici.", "Als je de scores te snel hebt weggeklikt, kun je ze hier terughalen."}},
    {&C2_Hilfe::Label1, 9480, 5040, 4095, 1335, "Text13",
     {"Taste für eigene Bilder - wenn vorhanden.", "Button for your own pictures - if available.", "Botón para sus propias imágenes, si están disponibles.", "Bouton pour vos propres photos - si disponible.", "Knop voor uw eigen afbeeldingen - indien beschikbaar."}},
    {&C2_Hilfe::Label2, 9480, 6600, 4095, 1335, "Label2",
     {"Bilder aus einer Datei einlesen. Einzelne Bildergruppe als Download.", "Import images from a file. From a download of a single image group.", "Importar imágenes desde un archivo. Descargar grupo de una sola grupo de imágenes.", "Importer des images à partir d'un fichier. Télécharger un groupe d'images unique.", "Importeer afbeeldingen uit een bestand. Van een download een afbeeldingsgroep."}},
    {&C2_Hilfe::Label3, 9480, 7920, 4095, 855, "Label3",
     {"Programm verlassen", "Leave program / Exit.", "Salga del programa.", "Quitter le programme.", "Exit programma."}},
};

// Tooltip of the exit button, set on each Form_Load.
const FuenfTexte VerlassenTipp = {" Verlassen ", " Exit ", " Abandonar ", " Quitter ", " Exit "};
// The sample name written into the field on the name plate, so the legend shows what the
// current-player field looks like.
const FuenfTexte NamenMuster = {"Spieler-Name", "Splayer's Name", "Nombre", "Prénom", "Voornaam"};
// The text of the coloured strip along the bottom.
const FuenfTexte Rechte = {
    "Kazumbo Plus © Kazumbo-Plus-Team – Freeware: kostenlos und unverändert weitergeben.",
    "Kazumbo Plus © the Kazumbo Plus team – freeware: pass it on free of charge and unchanged.",
    "Kazumbo Plus © equipo de Kazumbo Plus – freeware: se puede pasar gratis y sin cambios.",
    "Kazumbo Plus © l'équipe Kazumbo Plus – freeware : à transmettre gratuitement et sans modification.",
    "Kazumbo Plus © het Kazumbo Plus-team – freeware: gratis en ongewijzigd doorgeven."};

}

// The window is 13695 by 9375 twips, and the bottom strip ends exactly at its height: 8880 + 495 =
// 9375.
C2_Hilfe::C2_Hilfe(QWidget* eltern)
    : DialogFenster(eltern, 13695, 9375)
{
    // Only the exit button has a pointer of its own; the legend shows the default pointer.
    unsetCursor();

    // A row with a knopf file takes its picture from Design::Knopf, and design is read through
    // Design::Bild only when knopf is null, so each row needs one of the two. In the table only
    // the Info row uses a design picture.
    for (const Abbildung& a : Abbildungen) {
        const QPixmap bild = a.knopf ? Design::Knopf(QString::fromUtf8(a.knopf)) : Design::Bild(QString::fromUtf8(a.design));
        BildLabel* abbild = Rahmen::Abbild(this, a.links, a.oben, 750, 750, bild, false);
        // Only the five language pictures carry a tooltip, each their language's own name; a null
        // tipp sets none.
        if (a.tipp)
            abbild->setToolTip(QString::fromUtf8(a.tipp));
        // Stores the picture in the field the row names; the first row, for example, fills
        // Umschalter at 120, 120.
        this->*a.bild = abbild;
    }
    // The plate is created after the button pictures and the sample field after the plate. Later
    // siblings lie on top, so the field is drawn over the plate: it spans 8160..11415 across and
    // 360..735 down, inside the plate's 8160..11460 and 120..855.
    Image1 = Rahmen::Abbild(this, 8160, 120, 3300, 735, Design::Bild(Design::NamenEin), false);
    NamenAnzeigeFeld = NeuesEtikett(this, 8160, 360, 3255, 375, QStringLiteral("Name"),
                                    {.punkte = 12, .fett = true, .ausrichtung = Qt::AlignHCenter | Qt::AlignTop});

    // Every label starts as 9-point text showing its design name. Form_Load replaces these with
    // the language texts, and if it returns early the design names stay.
    for (const Erklaerung& e : Erklaerungen)
        this->*e.label = NeuesEtikett(this, e.links, e.oben, e.breite, e.hoehe, QString::fromUtf8(e.design), {.punkte = 9});

    // White bold text on the accent colour, framed, 13455 wide from 120, so it ends at 13575, 120
    // short of the right edge at 13695.
    Text16 = NeuesEtikett(this, 120, 8880, 13455, 495, QStringLiteral("Text16"),
                          {.punkte = 9.75, .fett = true, .farbe = Qt::white, .familie = Schriftfamilie::Sans,
                           .hinten = Rahmen::Akzentfarbe, .rahmen = true});

    // The exit button at the top right, from 12840, is the only widget connected to a handler,
    // through its Click.
    Verlassen = Rahmen::NeueBildTaste(this, 12840, 120, QStringLiteral("EXIT_G.jpg"), QStringLiteral("EXIT_N.jpg"));
    connect(Verlassen, &BildLabel::Click, this, &C2_Hilfe::Verlassen_Click);
}

// Form_Load runs before every showing, so a language changed since the window was built is used.
int C2_Hilfe::zeige()
{
    Form_Load();
    return DialogFenster::zeige();
}

void C2_Hilfe::Form_Load()
{
    // The shared start step runs whatever the language; unlike the web-links window, no sound
    // follows.
    Rahmen::LadeAnfang(this);
    const QString& sprache = H().Sprache;
    // If SprachIndex rejects the code with a negative index, the load ends here. Every label keeps
    // its design name, the strip shows Text16, the name field shows Name and the exit tooltip is
    // left as it was.
    if (SprachIndex(sprache) < 0)
        return;
    // The same table drives both creation and texts, so a row added to Erklaerungen gets its label
    // and its language texts without any change here.
    for (const Erklaerung& e : Erklaerungen)
        (this->*e.label)->setText(NachSprache(sprache, e.texte));
    Text16->setText(NachSprache(sprache, Rechte));
    Verlassen->setToolTip(NachSprache(sprache, VerlassenTipp));
    NamenAnzeigeFeld->setText(NachSprache(sprache, NamenMuster));
}

// Leaves through the base class's standard exit; the window stores nothing.
void C2_Hilfe::Verlassen_Click()
{
    standardVerlassen();
}
