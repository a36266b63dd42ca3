// The long fixed texts of the game table in the five languages: the start frame, the tool tips
// of the table and its bar, and the message about a group with too few pictures.
#include "A1_Main.h"
#include "A1_Main_Intern.h"

#include "Spiellogik.h"
#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/Haupt.h"
#include "shared/Meldungen.h"
#include "shared/Programmversion.h"
#include "shared/Sprachtext.h"

#include <QLabel>
#include <QStringList>

namespace {
// Sets a tool tip on a widget only when the pointer is not null. A null widget is skipped without
// any message, so one pass can go over every control of the table and the bar.
void Tipp(QWidget* w, const QString& text)
{
    if (w)
        w->setToolTip(text);
}
}

// Puts the tool tips of the start frame into the language held in H().Sprache. Each NachSprache
// list gives five texts in the order German, English, Spanish, French, Dutch, as the texts
// themselves show.
void A1_Main::SetzeStartTipps()
{
    const QString& s = H().Sprache;
    const QString ok = NachSprache(s, {" Programm starten ", " Start program ", " SALIDA ", " Début ", " Begin "});
    // A null result means the language matches none of the five. The function then returns before
    // touching any tip, so the start frame keeps whatever tips it had.
    if (ok.isNull())
        return;
    OKTaste->setToolTip(ok);
    MaraBild->setToolTip(NachSprache(s, {"Merle sagt: \" Ich mag das Spiel 'Kazumbo Plus. \"",
                                         " Merle says: \"I love this game!\" ",
                                         "Merle dice: \" Me gusta el juego Kazumbo Plus. \"",
                                         "Merle dit: \" J'aime le jeu Kazumbo Plus. \"",
                                         "Merle zegt \" Ik hou van het spel 'Kazumbo Plus'. \""}));
    // Every entry names the language setting in several languages at once, so the tip stays
    // readable whichever of the five languages is set.
    Optionen_normal->setToolTip(NachSprache(s, {" Sprache / Language ", " Language / Sprache / Idioma",
                                                " Idioma / Language / Sprache", " Langue / Sprache / Idioma / Language",
                                                " Taal / Sprache / Language / Idioma"}));
}

// Fills the fixed labels of the start frame in the language held in H().Sprache.
void A1_Main::SetzeStartTexte()
{
    const QString& s = H().Sprache;
    // Unlike SetzeStartTipps, this tests the language with SprachIndex before anything else. An
    // unknown language leaves every label unchanged, the version line included.
    if (SprachIndex(s) < 0)
        return;
    // The version string comes from Programmversion and is the same in every language. It is still
    // set only after the language test has passed.
    VersionsAnzeige->setText(QStringLiteral("Version ") + QLatin1String(Programmversion));
    Label7->setText(NachSprache(s, {"Kazumbo Plus ist Freeware: ein Spiel für die ganze Familie.",
                                    "Kazumbo Plus is freeware: a game for the whole family.",
                                    "Kazumbo Plus es freeware: un juego para toda la familia.",
                                    "Kazumbo Plus est un freeware : un jeu pour toute la famille.",
                                    "Kazumbo Plus is freeware: een spel voor het hele gezin."}));
    LizenzText->setText(NachSprache(
        s,
        {"Kazumbo Plus ist ein Paare-Spiel für bis zu achtzehn Spieler an einem Computer, von einem "
         "kleinen Team als Familienspiel geschrieben. Es ist Freeware: Sie dürfen es kostenlos und unverändert "
         "weitergeben. Bilder und Klänge stammen aus dem eigenen Generator des Spiels, einige Kartenbilder aus "
         "der freien Schrift Noto Color Emoji.",
         "Kazumbo Plus is a pairs game for up to eighteen players at one computer, written as a family "
         "game by a small team. It is freeware: you may pass it on free of charge and unchanged. Pictures and "
         "sounds come from the game's own generator, some card pictures from the free Noto Color Emoji font.",
         "Kazumbo Plus es un juego de parejas para hasta dieciocho jugadores en un ordenador, escrito "
         "como juego familiar por un pequeño equipo. Es freeware: puede pasarlo a otros gratis y sin cambios. "
         "Las imágenes y los sonidos vienen del propio generador del juego, algunas imágenes de naipes de la "
         "fuente libre Noto Color Emoji.",
         "Kazumbo Plus est un jeu de paires pour dix-huit joueurs au plus sur un ordinateur, écrit "
         "comme jeu familial par une petite équipe. C'est un freeware : vous pouvez le transmettre gratuitement "
         "et sans modification. Les images et les sons viennent du générateur propre au jeu, certaines images "
         "de cartes de la police libre Noto Color Emoji.",
         "Kazumbo Plus is een paartjesspel voor maximaal achttien spelers aan één computer, door een klein team "
         "geschreven als gezinsspel. Het is freeware: u mag het gratis en ongewijzigd doorgeven. Beelden en "
         "geluiden komen uit de eigen generator van het spel, sommige kaartbeelden uit het vrije lettertype "
         "Noto Color Emoji."}));
    Label5->setText(NachSprache(
        s, {"Mit geeigneter Bildergruppe ab vier Jahre spielbar. Kazumbo Plus ist ein Spaß für die ganze Familie.",
            "This game can successfulle be used already by children aged 4. Kazumbo Plus is great fun and brain training.",
            "Se puede jugar con un grupo adecuado de imágenes desde la edad de cuatro años. Kazumbo Plus es divertido "
            "para toda la familia.",
            "Jouable avec un groupe d'images approprié dès l'âge de quatre ans. Kazumbo Plus est amusant pour toute la "
            "famille.",
            "Speelbaar met een geschikte groep foto's of beelden vanaf de leeftijd van vier. Kazumbo Plus is leuk voor "
            "het hele gezin."}));
    // Only the first label of the Label6 array is set here.
    Label6[0]->setText(NachSprache(s, {"Ein Spiel des Kazumbo-Plus-Teams", "A game by the Kazumbo Plus team",
                                       "Un juego del equipo de Kazumbo Plus", "Un jeu de l'équipe Kazumbo Plus",
                                       "Een spel van het Kazumbo Plus-team"}));
}

// Sets the table's guide line, its message line and the tool tips of the bar in H().Sprache.
// LiesFuerStandardgruppen, LiesFuerPrivatgruppen and OpenButton_Click call it after files are read
// again, so each call also puts the welcome text back into Nachricht. The picture-group clicks
// clear Nachricht afterwards. OpenButton_Click calls this after clearing it, so there the welcome
// text stays.
void A1_Main::SetzeTischTexte()
{
    const QString& s = H().Sprache;
    // Shorthand that picks one of the five texts for the current language. It is used only after
    // the language test below has passed.
    auto t = [&s](const FuenfTexte& texte) { return NachSprache(s, texte); };
    if (SprachIndex(s) < 0)
        return;
    KartenHinweis->setText(t({"- SPIEL BEGINNEN -", "- START GAME -", "- Comienzar el partido -", "- Démarrer le jeu -",
                              "- Start het spel -"}));
    Nachricht->setText(t({"Willkommen beim Spiel: KAZUMBO PLUS", "Welcome to the game: KAZUMBO PLUS",
                          "Bienvenido al juego: KAZUMBO PLUS", "Bienvenue dans le jeu: KAZUMBO PLUS !",
                          "Welkom bij het spel: KAZUMBO PLUS"}));
    // These tips replace the design tips that baueLeistenTasten set from the Tasten table.
    // OpenButton and PrivatButton have no design tip there, so they get their first tip here.
    Tipp(SpielBeginn, t({" Neues Spiel ", " New game ", " Partido nuevo ", " Nouveau jeu ", " Nieuw spel "}));
    Tipp(Bilderzahl, t({" Anzahl der Karten ", " Amount of cards ", " Cantidad de naipes ", " Nombre de cartes ",
                        " Aantal kaarten "}));
    Tipp(NamenWahl, t({" Namen der Spieler ", " Players, Names ", " Nobres de jugadores ", " Noms des joueurs ",
                       " Namen van de spelers "}));
    Tipp(RückenTaste, t({" Rückseite ", " Backside of cards ", " Vuelta del naipe ", " Arrière des cartes ",
                         " Verander de achterkant "}));
    Tipp(BilderGruppenTaste, t({" Thema der Bilder ", " Subject ", " Grupo de imagines ", " Sujet des images ",
                                " Thema van de beelden "}));
    Tipp(Einstellungen_Taste, t({" Einstellungen ", " Settings ", " Opciones ", " Paramètres ", " Taal en instellingen "}));
    Tipp(Punkte1, t({" Punkteliste ", " Score list ", " Los puntos ", " liste des points ", " Lijst met punten "}));
    // Umschalter and Verlassen are not in the Tasten table, so this is the only place in these
    // files where their tips are set.
    Tipp(Umschalter, t({" Tasten ein/aus ", " Buttons on/off ", " Botones sí o no ", " Boutons on / off ",
                        " Knoppen aan / uit "}));
    Tipp(Home, t({" Webseiten / Freeware ", " My sites / Freeware ", " Sitios ", " Sites Web / Freeware ",
                  " Websites / Freeware "}));
    Tipp(H1, t({" Hilfe zu den Tasten ", " Help ", " Ayuda ", " Aide aux boutons ", " Help voor de knoppen "}));
    Tipp(Verlassen, t({" ENDE ", " EXIT ", " FIN ", " FIN ", " EINDE "}));
    Tipp(PrivatButton, t({" Private Bilder ", " Private pictures ", " Imágenes privadas ", " Photos privées ",
                          " Eigen foto's "}));
    Tipp(OpenButton, t({" Bilddatei öffnen ", " Open image file ", " Abrir archivo de imagen ",
                        " Ouvrir le fichier image ", " Open afbeelding "}));
}

// Builds the message for a group with too few pictures. When ausgelassen is above zero, each file
// named in genannt is listed with its reason in the chosen language, placed under the general text
// by Meldung::MitGrundDarunter. The text about repeated pictures always follows. genannt may be
// shorter than ausgelassen, since ErsteAusgelassene stops at hoechstens entries.
QString Tisch::ZuWenigBilderText(const QString& sprache, const std::vector<Spiel::Ausgelassen>& genannt,
                                 int ausgelassen)
{
    // These are function-local statics, so the five-language tables are built once, on the first
    // call.
    static const FuenfTexte weniger{
        "Der Ordner dieser Bildergruppe enthält weniger lesbare Bilder, als für sie angegeben sind.",
        "The folder of this picture group holds fewer readable pictures than are given for it.",
        "La carpeta de este grupo de imágenes contiene menos imágenes legibles de las indicadas para él.",
        "Le dossier de ce groupe d'images contient moins d'images lisibles que ce qui est indiqué pour lui.",
        "De map van deze beeldengroep bevat minder leesbare beelden dan ervoor zijn opgegeven."};
    static const FuenfTexte weitere{"und %1 weitere", "and %1 more", "y %1 más", "et %1 de plus", "en nog %1"};
    static const FuenfTexte mehrfach{
        "Diese Bildergruppe hat weniger Bilder, als das Spiel Paare braucht. Einige Bilder kommen deshalb mehrfach vor.",
        "This picture group has fewer pictures than the game has pairs. Some pictures are therefore used more than once.",
        "Este grupo de imágenes tiene menos imágenes que parejas tiene el juego. Por eso algunas imágenes se repiten.",
        "Ce groupe d'images a moins d'images que le jeu n'a de paires. Certaines images reviennent donc plusieurs fois.",
        "Deze beeldengroep heeft minder beelden dan het spel paren heeft. Sommige beelden komen daarom meer dan eens voor."};
    QString text;
    if (ausgelassen > 0) {
        QStringList dateien;
        for (const auto& [datei, warum] : genannt)
            dateien << datei + QStringLiteral(": ") + warum.in(sprache);
        // Files that are counted but not named are summed into one line. With ausgelassen 7 and
        // three named files, rest is 4 and the list ends in the English line "and 4 more". With as
        // many named as left out, rest is 0 and no line is added.
        if (const int rest = ausgelassen - static_cast<int>(genannt.size()); rest > 0)
            dateien << NachSpracheSonstDeutsch(sprache, weitere).arg(rest);
        // The trailing newline separates the file list from the text about repeated pictures
        // appended below.
        text = Meldung::MitGrundDarunter(NachSpracheSonstDeutsch(sprache, weniger), dateien.join(u'\n')) + u'\n';
    }
    // With ausgelassen zero or below, text is still empty and only the text about repeated
    // pictures is returned.
    return text + NachSpracheSonstDeutsch(sprache, mehrfach);
}

// Returns the message for one kind of replacement taken from a standard group: the group's card
// pictures, its Bonus picture or its Joker pictures. This matches the three flags that MitErsatz
// yields in SetzeZeigbareKarten and ZieheZeigbarenJoker.
QString Tisch::ErsatzText(const QString& sprache, ErsatzArt art)
{
    // The entries are in the order Bilder, Bonus, Joker, matching the ErsatzArt values that index
    // them below. A new kind needs its entry at the position of its own value.
    static const FuenfTexte texte[] = {
        // ErsatzArt::Bilder
        {"Diese Bildergruppe hat kein Bild, das sich zeigen lässt. Die Karten zeigen deshalb die Bilder einer "
         "mitgelieferten Bildergruppe.",
         "This picture group has no picture that can be shown. The cards therefore show the pictures of a picture "
         "group that comes with the game.",
         "Este grupo de imágenes no tiene ninguna imagen que se pueda mostrar. Por eso los naipes muestran las "
         "imágenes de un grupo que viene con el juego.",
         "Ce groupe d'images n'a aucune image qui puisse être affichée. Les cartes montrent donc les images d'un "
         "groupe livré avec le jeu.",
         "Deze beeldengroep heeft geen beeld dat getoond kan worden. De kaarten tonen daarom de beelden van een "
         "beeldengroep die bij het spel hoort."},
        // ErsatzArt::Bonus
        {"Das Bonusbild dieser Bildergruppe fehlt oder lässt sich nicht zeigen. Die Bonuskarten zeigen deshalb "
         "das Bonusbild einer mitgelieferten Bildergruppe.",
         "The Bonus picture of this picture group is missing or cannot be shown. The Bonus cards therefore show "
         "the Bonus picture of a picture group that comes with the game.",
         "La imagen de Bonus de este grupo de imágenes falta o no se puede mostrar. Por eso los naipes de Bonus "
         "muestran la imagen de Bonus de un grupo que viene con el juego.",
         "L'image bonus de ce groupe d'images manque ou ne peut pas être affichée. Les cartes bonus montrent donc "
         "l'image bonus d'un groupe livré avec le jeu.",
         "Het bonusbeeld van deze beeldengroep ontbreekt of kan niet getoond worden. De bonuskaarten tonen daarom "
         "het bonusbeeld van een beeldengroep die bij het spel hoort."},
        // ErsatzArt::Joker
        {"Die Jokerbilder dieser Bildergruppe fehlen oder lassen sich nicht zeigen. Der Joker zeigt deshalb ein "
         "Jokerbild einer mitgelieferten Bildergruppe.",
         "The Joker pictures of this picture group are missing or cannot be shown. The Joker therefore shows a "
         "Joker picture of a picture group that comes with the game.",
         "Las imágenes de Joker de este grupo de imágenes faltan o no se pueden mostrar. Por eso el Joker muestra "
         "una imagen de Joker de un grupo que viene con el juego.",
         "Les images de Joker de ce groupe d'images manquent ou ne peuvent pas être affichées. Le Joker montre "
         "donc une image de Joker d'un groupe livré avec le jeu.",
         "De jokerbeelden van deze beeldengroep ontbreken of kunnen niet getoond worden. De joker toont daarom een "
         "jokerbeeld van een beeldengroep die bij het spel hoort."},
    };
    // art is used directly as the array index, so it must be one of the three values that have an
    // entry in texte.
    return NachSpracheSonstDeutsch(sprache, texte[static_cast<int>(art)]);
}
