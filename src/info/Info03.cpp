/*
 * Builds and fills the about window, which is a DialogFenster of its own rather than an InfoSeite.
 * The constructor creates the header picture, the exit button, the title and version labels and a
 * framed group box holding three text labels, all with German or placeholder text. zeige runs
 * Form_Load before each showing. Form_Load reads the current language from H().Sprache and writes
 * the matching entry of each five-language constant into those widgets. The constants sit in an
 * unnamed namespace, so only this file can see them.
 */
#include "Info03.h"

#include "Rahmen.h"

#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/Etikett.h"
#include "shared/Haupt.h"
#include "shared/Programmversion.h"
#include "shared/Routinen.h"
#include "shared/Sprachtext.h"
#include "shared/Twips.h"

#include <QGroupBox>
#include <QGuiApplication>

namespace {

// Marineblau colours the version line and Rot colours the frame's caption.
const QColor Marineblau(0, 0, 128);
const QColor Rot(255, 0, 0);

// Each FuenfTexte below lists German, English, Spanish, French and Dutch in that order, and
// Form_Load hands NachSprache the language together with one of these lists.
const FuenfTexte VerlassenTipp = {" Verlassen ", " Exit ", " Abandonar ", " Quitter ", " Exit "};
// The group box caption, which replaces the German "Zum Programm" set in the constructor.
const FuenfTexte Rahmentitel = {" Informationen zum Programm ", " Information as to this program ",
                                " Información sobre el programa ", " Informations sur le programme. ",
                                " Informatie over het programma "};
// Goes to TitelText and replaces the constructor's German title.
const FuenfTexte Titel = {"Informationen zur Entstehung dieses Programms.",
                          "Information about the creation of this program.",
                          "Información sobre el origen de este programa.",
                          "Informations sur l'origine de ce programme.",
                          "Informatie over de oorsprong van dit programma."};
// Geschichte, Weitergabe and Bedingungen fill Label1, Label2 and Label3 in that order.
const FuenfTexte Geschichte = {
    "Kazumbo Plus wurde vom Kazumbo-Plus-Team als Spiel für die ganze Familie geschrieben, in C++ mit Qt 6. "
    "Danach wurde es überarbeitet und erweitert: eigene und heruntergeladene Bildergruppen, sechs Namenlisten "
    "und fünf Sprachen. Alle Bilder, Töne und Webseiten macht der eigene Generator des Spiels.",
    "Kazumbo Plus was written as a family game by the Kazumbo Plus team, then revised and extended with own "
    "picture groups, six names lists and five languages.",
    "Kazumbo Plus fue escrito por el equipo de Kazumbo Plus como juego para toda la familia, en C++ con Qt 6. "
    "Después fue revisado y ampliado: grupos de imágenes propios y descargados, seis listas de nombres y cinco "
    "idiomas. Todas las imágenes, los sonidos y las páginas web vienen del propio generador del juego.",
    "Kazumbo Plus a été écrit par l'équipe Kazumbo Plus comme jeu pour toute la famille, en C++ avec Qt 6. Il a "
    "ensuite été revu et complété : groupes d'images personnels et téléchargés, six listes de noms et cinq "
    "langues. Toutes les images, les sons et les pages web viennent du générateur propre au jeu.",
    "Kazumbo Plus is door het Kazumbo Plus-team geschreven als spel voor het hele gezin, in C++ met Qt 6. Daarna "
    "is het herzien en uitgebreid: eigen en gedownloade afbeeldingsgroepen, zes namenlijsten en vijf talen. Het "
    "Nederlands is er vanaf het begin bij, naast Duits, Engels, Spaans en Frans. Alle beelden, geluiden en "
    "webpagina's komen uit de eigen generator van het spel."};
const FuenfTexte Weitergabe = {
    "Das Programm wurde anfangs für meine kleinen Freunde und als Dank für Modelle meiner Kunst weitergegeben. "
    "Eine Zeit für einen kleinen Unkonstenbeitrag auch online. Doch seit 2003 wurde es zu Freeware und für alle "
    "zum Herunterladen frei gegeben.",
    "Since 2003 it was available as freeware. Before that date it was only a give-away for my little friends and "
    "models for my art.",
    "Al principio el programa se regalaba a mis pequeños amigos y como agradecimiento a los modelos de mi arte. "
    "Desde 2003 es freeware y todos pueden descargarlo gratis. Es un juego gratuito para toda la familia, hecho "
    "por el equipo de Kazumbo Plus.",
    "Le programme a été initialement transmis à mes petits amis et en remerciement pour les modèles de mon art. "
    "Un moment pour une petite contribution financière. Mais depuis 2003, il a été gratuit pour tout le monde.",
    "Het programma werd in eerste instantie doorgegeven aan mijn kleine vrienden en als dank voor modellen van "
    "mijn kunst. Een tijd voor een kleine Unkonstenbeitrag online. Maar sinds 2003 is het freeware en gratis voor "
    "iedereen om te downloaden."};
const FuenfTexte Bedingungen = {
    "Kazumbo Plus darf kostenlos und unverändert an andere weitergegeben werden. © Kazumbo-Plus-Team. Es ist ein "
    "kostenloses Spiel für die ganze Familie.",
    "The Kazumbo Plus team wrote this program and holds the rights to it. It may be passed on freely, unchanged "
    "and without charge or gain.",
    "Kazumbo Plus puede pasarse a otros gratis y sin cambios. © Equipo de Kazumbo Plus. Es un juego gratuito "
    "para toda la familia.",
    "Kazumbo Plus peut être transmis à d'autres gratuitement et sans modification. © L'équipe Kazumbo Plus. "
    "C'est un jeu gratuit pour toute la famille.",
    "Kazumbo Plus mag gratis en ongewijzigd aan anderen worden doorgegeven. © Het Kazumbo Plus-team. Het is een "
    "gratis spel voor het hele gezin."};

}

// The version text, the language texts and the sound are set in Form_Load, not here, so a freshly
// built window shows only the constructor's texts until zeige runs.
Info03::Info03(QWidget* eltern)
    : DialogFenster(eltern, 10290, 7170)
{
    // The header and exit button come from the same Rahmen helpers the information pages use. The
    // exit button's Click is wired to Verlassen_Click straight away.
    Kopf = Rahmen::NeuerKopf(this, 0, 0);
    Verlassen = Rahmen::NeueVerlassenTaste(this, 9360);
    connect(Verlassen, &BildLabel::Click, this, &Info03::Verlassen_Click);
    // {.punkte = 12} is a designated initializer: only the size is set and every other style
    // member keeps its default. Any members that are named must appear in declaration order.
    TitelText = NeuesEtikett(this, 4320, 240, 4215, 1335, QStringLiteral("Informationen zu meinem Programm Kazumbo Plus "),
                             {.punkte = 12});
    // Label11 starts empty; Form_Load writes the version into it.
    Label11 = NeuesEtikett(this, 120, 960, 4215, 495, QString(), {.punkte = 9.75, .fett = true, .farbe = Marineblau});

    // The caption gets a red text colour and the Rahmen window colour as background. Without
    // setAutoFillBackground(true), Qt would not paint the Window colour set in the palette.
    TextBox = new QGroupBox(QStringLiteral("Zum Programm"), this);
    TextBox->setGeometry(twRect(120, 1440, 9255, 5415));
    TextBox->setFont(DesignSchrift(Schriftfamilie::Sans, 12, true));
    QPalette rahmenFarben = TextBox->palette();
    rahmenFarben.setColor(QPalette::WindowText, Rot);
    rahmenFarben.setColor(QPalette::Window, Rahmen::Fensterfarbe);
    TextBox->setPalette(rahmenFarben);
    TextBox->setAutoFillBackground(true);

    // Makes a label whose parent is TextBox, so oben is measured from the group box's top, not the
    // window's. All three labels share left edge 240 and width 8655.
    auto text = [this](int oben, int hoehe) {
        // The default text colour, not the frame's red caption colour; the frame's own background.
        return NeuesEtikett(TextBox, 240, oben, 8655, hoehe, QStringLiteral("Text"),
                            {.punkte = 9.75, .farbe = QGuiApplication::palette().color(QPalette::WindowText)});
    };
    // Worked numbers: Label2 spans 2160 to 3495 and Label3 spans 3600 to 4575, both inside the
    // box's height of 5415.
    Label1 = text(480, 1695);
    Label2 = text(2160, 1335);
    Label3 = text(3600, 975);
}

// Because Form_Load runs before each showing, a language change made between showings appears the
// next time. The return value is whatever DialogFenster::zeige gives back.
int Info03::zeige()
{
    Form_Load();
    return DialogFenster::zeige();
}

void Info03::Form_Load()
{
    // Every step here goes on when one before it fails: a missing header leaves the header empty.
    Rahmen::LadeAnfang(this);
    // Programmversion is read as Latin-1 text and appended to the fixed prefix.
    Label11->setText(QStringLiteral("Version: ") + QLatin1String(Programmversion));
    // The sound plays before the language check, so it plays even when the language is not known.
    SpieleTon(QStringLiteral("Gitarre"));
    const QString& sprache = H().Sprache;
    // Worked case: with a language that SprachIndex does not recognise, the index is negative and
    // the function returns here. The header stays unloaded, the exit button has no tool tip, the
    // caption reads "Zum Programm", the title stays German and the three labels read "Text". The
    // version line and the sound are already done by then.
    if (SprachIndex(sprache) < 0)
        return;
    // The header picture is looked up under the name Infos for this language.
    ladeKopf(Kopf, QStringLiteral("Infos"), sprache);
    Verlassen->setToolTip(NachSprache(sprache, VerlassenTipp));
    TextBox->setTitle(NachSprache(sprache, Rahmentitel));
    TitelText->setText(NachSprache(sprache, Titel));
    Label1->setText(NachSprache(sprache, Geschichte));
    Label2->setText(NachSprache(sprache, Weitergabe));
    Label3->setText(NachSprache(sprache, Bedingungen));
}

// Reached through the connection made in the constructor. Closing is left to DialogFenster's
// standardVerlassen.
void Info03::Verlassen_Click()
{
    standardVerlassen();
}
