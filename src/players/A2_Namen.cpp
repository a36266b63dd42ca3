/*
 * Edits the players' name list: eighteen slots in three columns of six, each with a pencil that
 * copies the entry field into it and a name label whose click switches the player between active
 * and inactive. Six list pictures choose which of six name files is in use, and the one in use is
 * drawn red. The labels mirror the shared `H().NamenListe` and `H().NamenAktiv` arrays, where slot
 * index i maps to entry i + 1. A light picture shows the state: red after an edit, yellow after
 * switching lists, off after a save that left the file in place. Save writes the start settings
 * and the list; leaving, by button or escape, saves and then unloads the window.
 */
#include "A2_Namen.h"

#include "Fensterteile.h"
#include "info/Rahmen.h"
#include "NamenSortierung.h"

#include "info/Info02.h"
#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/DesignBilder.h"
#include "shared/Etikett.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Meldungen.h"
#include "shared/Routinen.h"
#include "shared/Sprachtext.h"
#include "shared/Twips.h"
#include "shared/basis/LaufzeitFehler.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Texts of the window, by language (D, E, S, F, NL); the design text stands for any other code.
struct FensterText {
    // The five texts in language order, picked by `NachSprache` from the current language code.
    FuenfTexte sprachen;
    const char* design;  // nullptr: none
};

// Tips whose design text is nullptr start with no tooltip; they get one only from `setzeTexte`,
// and only for a known language code.
const FensterText TipHelpPage{{" Hilfe ", " Help ", " Ayuda ", " Aide ", " Help-pagina "}, nullptr};
const FensterText TipABC{{" Alphabetisieren ", " Alphabetize ", " Alfabetizar ", " Classer par ordre alphabétique ",
                          " Alfabetisch "},
                         "Sortiere ABC"};
const FensterText TipBCA{{" Aktive Spieler vorne ", " Active players first ", " Active jugadores primero ",
                          " Joueurs actifs devant ", " Actieve spelers vooraan "},
                         "Sortiere Mitspieler oben"};
const FensterText TipSave{{" Sichern ", " Save ", " Guardar ", " Enregistrer ", " Opslaan "}, nullptr};
const FensterText TipVerlassen{{" Sichern und verlassen ", " Save and leave ", " Guardar y abandonar juego ",
                                " Enregistrer et partir ", " Opslaan en vertrekken "},
                               "Fertig!"};
const FensterText TipRadierer{{" Lösche Feld ", " Empty box ", " Caja vacia ", " Supprimer le champ ", " Leeg veld "},
                              nullptr};
const FensterText TipStift{{" Namen eintragen - hier klicken ", " Click here to insert name ",
                            " Click aqui para insertar nombre ", " Pour entrer un nom - cliquez ici ",
                            " Voer naam in - klik hier "},
                           "Name hier eintragen"};
const FensterText Hilfetext{
    {"Klicke auf as Fragezeichnen um eine Hilfe zu bekommen. Kurz: Weiße Box: Namen eingeben. Stift (links vom Feld): "
     "Namen in Listenfeld eintragen. Listenfelder die leuchten: Aktiviterte Spieler. OK: Sichern und verlassen. "
     "Pfeiltaste: Sichern.",
     "Click the question mark to get some help. White box: Type name. Pencil (left of boxes): Insert name. Green "
     "boxes: Names listed. Lighted: Names activated to play. Kid-Pics: Possible name lists. OK: save and exit. Arrow "
     "button: Save only.",
     "Haga Click en el signo de interrogación para obtener ayuda. Caja blanca: Escribir el nombre. Lápiz (izquierda "
     "de las cajas): Insertar nombre. Cajas verdes: Nombres listados. Resaltados: Nombres activados para juar. "
     "Fotos-de-Niños: Posible lista de nombres. OK: Guardar y salir. Botón de flecha: Guardar únicamente.",
     "Cliquez sur '?' pour obtenir de l'aide. Court: Boîte blanche: entrez le nom. Stylo (à gauche du champ): entrez "
     "le nom dans la zone de liste. Liste des zones qui brillent: joueurs activés. OK: enregistrez et partez. "
     "Flèche: Enregistrer.",
     "Klik op '?' om hulp te krijgen. Short: witte box: voer naam in. Pen (links van veld): voer naam in in "
     "keuzelijst. Lijstvakken die gloeien: geactiveerde spelers. OK: opslaan en vertrekken. Pijltjestoets: Opslaan."},
    "In diesem weißen Feld neue Namen eingeben. Mit einem Klick auf eines der Männchen wird der Name ins Feld "
    "geschrieben. In eine leeres, oder einen anderen überschreiben. Die Namen sind beim nächsten Mal alle wieder da. "
    "Für mehr klicke auf \"?\"."};
const FensterText TextText1{{"Alphabetisch", "Alphabetical", "Alfabético", "Classer par ordre alphabétique",
                             "Alfabetisch"},
                            "Alphabetisch"};
const FensterText TextText2{{"Spieler vorn", "Active Players first", "Active jugadores primero",
                             "Les joueurs choisis au début", "Actieve spelers vooraan"},
                            "Spieler vorn"};
const FensterText TextText3{{"Radieren / Textfeld leeren", "Delete box content", "Borrar contenido de la caja",
                             "Eraser - zone de texte vide.", "Radieren / Textfeld leeren"},
                            "Spieler vorn"};
const FensterText TextText4{{"Die Namenliste speichern.", "Finished. Save list.", "Terminado. Lista guardada.",
                             "Enregistrer la liste de noms.", "Die Namenliste speichern."},
                            "Verlassen und Speichern."};
const FensterText TextEingabe{{"Name eintragen", "New Name", "Nuevo nombre", "Entrez le nom.", "Name eintragen"},
                              "Neue Namen"};
const FensterText TextSpalte{{"Spielername", "Player's Name", "Nombre de los jugadores ", "Nom du joueur",
                              "Spelersnaam"},
                             "Label1"};
const FensterText TextEintragen{{"Name eintragen", "Type in New Player", "Escriba nueva jugador", "Entrez le nom",
                                 "Schrijf naam"},
                                "Label1"};
const FensterText TipListe{{" Namensliste ", " List of Names ", " Lista de nombre ", " Liste de noms ", " Namenlijst "},
                           nullptr};
const FensterText TextLabel2{{"Verschieden Namenslisten.", "Different Lists of Names", "Diferentes listas de nombres",
                              "Différentes listes de noms.", "Verschillende namenlijsten."},
                             "Verschiedene Namenslisten"};
// Unlike the `FensterText` entries these have no design text; for an unknown language code a name
// label keeps the tooltip it already has.
const FuenfTexte TipAktiv{" Aktiver Spieler ", "  Active Player ", "  Jugador activo ", "  Joueur actif ",
                          " Actieve speler "};
const FuenfTexte TipNichtAktiv{" Nicht Aktiviert ", " Player not chosen ", "  Jugador no activo ",
                               "  Joueur inactif ", " Speler niet geselecteerd "};

// What the player is told when saving failed (German for any other code, like the design texts).
const FuenfTexte MeldungListe{"Die Namenliste konnte nicht gespeichert werden.",
                              "The list of names could not be saved.",
                              "No se pudo guardar la lista de nombres.",
                              "La liste de noms n'a pas pu être enregistrée.",
                              "De namenlijst kon niet worden opgeslagen."};
// And when the list stands in place, but the system could not confirm that it is on the disk.
const FuenfTexte MeldungListeUnbestaetigt{
    "Die Namenliste wurde gespeichert, aber das System konnte nicht bestätigen, dass sie auf dem Datenträger ist.",
    "The list of names was saved, but the system could not confirm that it is on the disk.",
    "La lista de nombres se guardó, pero el sistema no pudo confirmar que esté en el disco.",
    "La liste de noms a été enregistrée, mais le système n'a pas pu confirmer qu'elle est sur le disque.",
    "De namenlijst is opgeslagen, maar het systeem kon niet bevestigen dat die op de schijf staat."};


// Tells the player with the default pointer, then puts back the pointer that was there.
void Melde(const QStringList& zeilen)
{
    const int zeiger = AktuellerMauszeiger();
    Mauszeiger(0);
    // Without a message service the player is told nothing, but the pointer is still put back.
    if (Dienste().meldung)
        Dienste().meldung(zeilen.join(u'\n'));
    Mauszeiger(zeiger);
}

QString DesignText(const FensterText& t)
{
    // A nullptr design text gives an empty string, so that control starts with no text or tooltip.
    return t.design ? QString::fromUtf8(t.design) : QString();
}

QString Gewaehlt(const FensterText& t, const QString& sprache)
{
    // Every caller checks `SprachIndex` first, so this is only reached with one of the five known
    // codes.
    return NachSprache(sprache, t.sprachen);
}

int NummerDerListe(const QString& datei)
{
    // Only the six list files are recognised: "skz_names3.dat" gives 3, and any other name gives
    // 0, which callers take as "no list picture to mark".
    for (int k = 1; k <= 6; ++k)
        if (datei == NamenDateiVonListe(k))
            return k;
    return 0;
}

// The cursor picture loaded while the mouse moves over a name label.
const char* const NamenTextCursor = "X_GreifHand_re2.ico";

// True when slot k exists in the names arrays (their reader dimensions them 0..18).
bool SlotDa(int k)
{
    // Both arrays are checked because each is indexed on its own; with 19 entries each, k runs
    // 1..18, which is exactly slot index 0..17 plus one.
    return k >= 1 && k < static_cast<int>(H().NamenListe.size()) && k < static_cast<int>(H().NamenAktiv.size());
}

}

QString NamenDateiVonListe(int liste)
{
    // List 4 gives "skz_names4.dat"; `NummerDerListe` reverses this for lists 1..6.
    return QStringLiteral("skz_names%1.dat").arg(liste);
}

A2_Namen::A2_Namen(QWidget* eltern)
    : DialogFenster(eltern, 11235, 8055)
{
    // The controls must exist before `Form_Load`, which loads pictures into them and replaces
    // their design texts.
    baueOberflaeche();
    Form_Load();
}

void A2_Namen::baueOberflaeche()
{
    const Qt::Alignment mitte = Qt::AlignHCenter | Qt::AlignTop;
    const QCursor hand = Design::Cursor(Design::Zeigehand);

    Kopf = new BildLabel(this);
    Kopf->setzeTwips(3360, 0, 4335, 1095);

    // Sorts the slots alphabetically; its click is connected at the end of this method.
    ABC = new BildTaste(this, QStringLiteral("Alpha1g.jpg"), QStringLiteral("Alpha1n.jpg"));
    ABC->setzeTwips(2400, 120, 750, 750);
    ABC->setToolTip(DesignText(TipABC));
    Text1 = NeuesEtikett(this, 0, 120, 2295, 975, DesignText(TextText1),
                         {.punkte = 11.25, .ausrichtung = Qt::AlignRight | Qt::AlignTop, .farbe = Rahmen::Akzentfarbe});

    BCA = new BildTaste(this, QStringLiteral("Alpha2g.jpg"), QStringLiteral("Alpha2n.jpg"));
    BCA->setzeTwips(7800, 120, 750, 750);
    BCA->setToolTip(DesignText(TipBCA));
    Text2 = NeuesEtikett(this, 8640, 120, 2535, 975, DesignText(TextText2),
                         {.punkte = 11.25, .farbe = Rahmen::Akzentfarbe});

    Line1[0] = new Linie(this, -120, 1200, 11280, 1200);
    for (int i = 0; i < 3; ++i) {
        Label1[i] = NeuesEtikett(this, 1080 + 3600 * i, 1320, 2535, 255, DesignText(TextSpalte),
                                 {.punkte = 9.75, .ausrichtung = mitte, .farbe = Rahmen::Akzentfarbe});
    }

    const EtikettArt name{.punkte = 12, .fett = true, .ausrichtung = Qt::AlignHCenter | Qt::AlignTop,
                          .umbrechen = false};
    // Slots fill column by column: i / 6 picks the column and i % 6 the row, so i = 7 lies in
    // column 1, row 1, with its pencil at x = 240 + 3600 = 3840 and y = 1560 + 600 = 2160 twips.
    for (int i = 0; i < 18; ++i) {
        const int spalte = i / 6;
        const int reihe = i % 6;
        picNamenFeld[i] = new BildTaste(this, QStringLiteral("Stift_schreibt.jpg"), QStringLiteral("Stift_ruht.jpg"));
        picNamenFeld[i]->setzeTwips(240 + 3600 * spalte, 1560 + 600 * reihe, 810, 540);
        picNamenFeld[i]->setToolTip(DesignText(TipStift));
        // Each lambda captures its own i, so every control reports the slot it belongs to.
        connect(picNamenFeld[i], &BildLabel::Click, this, [this, i] { picNamenFeld_Click(i); });

        NamenFeld[i] = new BildLabel(this);
        NamenFeld[i]->setzeTwips(1080 + 3600 * spalte, 1680 + 600 * reihe, 2580, 375);
        ZeigeDesignBild(NamenFeld[i], Design::NamenAus);

        NamenText[i] = new BildLabel(this);
        NamenText[i]->setzeTwips(1080 + 3600 * spalte, 1725 + 600 * reihe, 2535, 300);
        GestalteEtikett(NamenText[i], name);
        // Ten blanks as a placeholder until `ZeigeNamenListe` writes the names.
        NamenText[i]->setText(QString(10, u' '));
        NamenText[i]->setToolTip(QStringLiteral("Spielt mit!"));
        NamenText[i]->setzeCursorBild(hand);
        connect(NamenText[i], &BildLabel::Click, this, [this, i] { NamenText_Click(i); });
        connect(NamenText[i], &BildLabel::MouseMove, this, [this, i] { NamenText_MouseMove(i); });
        connect(NamenText[i], &BildLabel::MouseDown, this, [this, i] { NamenText_MouseDown(i); });
        connect(NamenText[i], &BildLabel::MouseUp, this, [this, i] { NamenText_MouseUp(i); });
    }

    Line1[1] = new Linie(this, 0, 5280, 11400, 5280);
    Label2 = NeuesEtikett(this, 120, 5400, 2535, 615, DesignText(TextLabel2), {.punkte = 9.75});
    // The system's grey text colour as the designs know it: a mid grey that still reads on the
    // window's grey, unlike the pale grey of disabled texts in the toolkit's own palette.
    Text3 = NeuesEtikett(this, 3240, 5280, 4335, 375, DesignText(TextText3),
                         {.punkte = 9.75, .ausrichtung = mitte, .farbe = QColor(109, 109, 109)});

    // It carries the eraser's pictures and, after `setzeTexte`, the eraser's tooltip; its click
    // only empties the entry field.
    picNamenOK = new BildTaste(this, QStringLiteral("RadierButton_gedrückt.jpg"),
                               QStringLiteral("RadierButton_normal.jpg"));
    picNamenOK->setzeTwips(4920, 5640, 855, 585);
    connect(picNamenOK, &BildLabel::Click, this, &A2_Namen::picNamenOK_Click);

    NamenEingabe = new QLineEdit(this);
    NamenEingabe->setGeometry(twRect(5880, 5640, 3135, 450));
    // Seventeen characters at most; this is the text a pencil click copies into a slot.
    NamenEingabe->setMaxLength(17);
    QFont eingabeSchrift = DesignSchrift(Schriftfamilie::Serif, 14.25, true);
    eingabeSchrift.setItalic(true);
    NamenEingabe->setFont(eingabeSchrift);
    // The prompt is real text, so a pencil clicked before anything is typed writes the prompt
    // itself into that slot.
    NamenEingabe->setText(DesignText(TextEingabe));
    NamenEingabe->setCursor(hand);

    Label1[3] = NeuesEtikett(this, 5880, 6120, 3135, 375, DesignText(TextEintragen),
                             {.punkte = 9.75, .ausrichtung = mitte, .farbe = Rahmen::Akzentfarbe});
    Text0 = NeuesEtikett(this, 3480, 6600, 5535, 1575, DesignText(Hilfetext), {.punkte = 9.75});

    // Three pictures across and two down: i = 4 sits in column 1, row 1, at x = 120 + 720 = 840, y
    // = 6000 + 960 = 6960, with its underline 840 twips lower at y = 6840 + 960 = 7800.
    for (int i = 0; i < 6; ++i) {
        KZ_NAME_LIST[i] = new BildLabel(this);
        KZ_NAME_LIST[i]->setzeTwips(120 + 720 * (i % 3), 6000 + 960 * (i / 3), 735, 855);
        KZ_NAME_LIST[i]->setzeCursorBild(hand);
        connect(KZ_NAME_LIST[i], &BildLabel::Click, this, [this, i] { KZ_NAME_LIST_Click(i); });
        connect(KZ_NAME_LIST[i], &BildLabel::MouseMove, this, [this, i] { KZ_NAME_LIST_MouseMove(i); });
        connect(KZ_NAME_LIST[i], &BildLabel::MouseDown, this, [this, i] { KZ_NAME_LIST_MouseDown(i); });
        connect(KZ_NAME_LIST[i], &BildLabel::MouseUp, this, [this, i] { KZ_NAME_LIST_MouseUp(i); });

        Unterstrich[i] = new BildLabel(this);
        Unterstrich[i]->setzeTwips(120 + 720 * (i % 3), 6840 + 960 * (i / 3), 735, 135);
    }

    Ampel = new BildLabel(this);
    Ampel->setzeTwips(2400, 6000, 750, 750);
    // The light starts off: nothing has been changed yet.
    zeigeAmpel(Design::Ampel_aus);

    Save = new BildTaste(this, QStringLiteral("SaveDownoadG.jpg"), QStringLiteral("SaveDownoadN.jpg"));
    Save->setzeTwips(2400, 6960, 750, 750);
    connect(Save, &BildLabel::Click, this, &A2_Namen::Save_Click);

    // The two invisible strips lie above the pictures and labels near them, so that they see the
    // mouse pass.
    const std::array<QRect, 2> streifen{QRect(0, 5640, 3975, 255), QRect(3120, 6000, 495, 2055)};
    // Built after the pictures and labels they overlap, so they lie on top and receive the mouse
    // moves there.
    for (int i = 0; i < 2; ++i) {
        UnterstrichLöschenFeld[i] = new BildLabel(this);
        UnterstrichLöschenFeld[i]->setzeTwips(streifen[i].x(), streifen[i].y(), streifen[i].width(),
                                              streifen[i].height());
        connect(UnterstrichLöschenFeld[i], &BildLabel::MouseMove, this,
                [this, i] { UnterstrichLöschenFeld_MouseMove(i); });
    }

    Verlassen = new BildTaste(this, QStringLiteral("JaG.jpg"), QStringLiteral("JaN.jpg"));
    Verlassen->setzeTwips(9480, 5520, 750, 750);
    Verlassen->setToolTip(DesignText(TipVerlassen));
    connect(Verlassen, &BildLabel::Click, this, &A2_Namen::Verlassen_Click);

    HelpPage = new BildTaste(this, QStringLiteral("Button09g.jpg"), QStringLiteral("Button09n.jpg"));
    HelpPage->setzeTwips(10320, 5520, 750, 750);
    connect(HelpPage, &BildLabel::Click, this, &A2_Namen::HelpPage_Click);

    Text4 = NeuesEtikett(this, 9000, 6360, 2055, 1095, DesignText(TextText4), {.punkte = 9.75, .ausrichtung = mitte});

    connect(ABC, &BildLabel::Click, this, &A2_Namen::ABC_Click);
    connect(BCA, &BildLabel::Click, this, &A2_Namen::BCA_Click);
    // Focus goes to the entry field so that typing starts there at once.
    NamenEingabe->setFocus();
}

void A2_Namen::Form_Load()
{
    Haupt& h = H();
    // The frame's load step comes first; the steps below fill controls it has already set up.
    Rahmen::LadeAnfang(this);
    // All six list pictures start blue; the one in use is turned red below.
    for (int i = 0; i < 6; ++i)
        KZ_NAME_LIST[i]->ladeBild(h.GraPfad + QStringLiteral("%1-blau.jpg").arg(i + 1));
    // Texts are set before the lists are read; for an unknown language every control keeps its
    // design text.
    setzeTexte();
    // With no file chosen yet, list 1 is in use.
    if (h.NamenDatei.isEmpty())
        h.NamenDatei = NamenDateiVonListe(1);
    // A file that is not one of the six leaves all pictures blue. With "skz_names2.dat" the result
    // is 2, and picture index 1 loads "2-rot.jpg".
    if (const int liste = NummerDerListe(h.NamenDatei))
        KZ_NAME_LIST[liste - 1]->ladeBild(h.GraPfad + QStringLiteral("%1-rot.jpg").arg(liste));
    // Both readers fall back on their own; the load goes on whatever happens.
    try {
        LeseStartIni();
    } catch (const LaufzeitFehler&) {
    }
    try {
        LadeNamenListe();
    } catch (const LaufzeitFehler&) {
    }
    // Drawn after both readers, from whatever the arrays hold once they return or fail.
    ZeigeNamenListe();
    Mauszeiger(0);
}

void A2_Namen::setzeTexte()
{
    const QString& sprache = H().Sprache;
    // An unknown code returns before any change, so tooltips with a nullptr design text stay
    // empty.
    if (SprachIndex(sprache) < 0)
        return;
    ladeKopf(Kopf, QStringLiteral("Spieler"), sprache);
    HelpPage->setToolTip(Gewaehlt(TipHelpPage, sprache));
    ABC->setToolTip(Gewaehlt(TipABC, sprache));
    BCA->setToolTip(Gewaehlt(TipBCA, sprache));
    Save->setToolTip(Gewaehlt(TipSave, sprache));
    Verlassen->setToolTip(Gewaehlt(TipVerlassen, sprache));
    picNamenOK->setToolTip(Gewaehlt(TipRadierer, sprache));
    for (BildTaste* stift : picNamenFeld)
        stift->setToolTip(Gewaehlt(TipStift, sprache));
    Text0->setText(Gewaehlt(Hilfetext, sprache));
    Text1->setText(Gewaehlt(TextText1, sprache));
    Text2->setText(Gewaehlt(TextText2, sprache));
    Text3->setText(Gewaehlt(TextText3, sprache));
    Text4->setText(Gewaehlt(TextText4, sprache));
    NamenEingabe->setText(Gewaehlt(TextEingabe, sprache));
    for (int i = 0; i < 3; ++i)
        Label1[i]->setText(Gewaehlt(TextSpalte, sprache));
    Label1[3]->setText(Gewaehlt(TextEintragen, sprache));
    // The number follows the word with a blank of its own, so two blanks stand between them.
    for (int i = 0; i < 6; ++i)
        KZ_NAME_LIST[i]->setToolTip(Gewaehlt(TipListe, sprache) + QStringLiteral(" %1 ").arg(i + 1));
    Label2->setText(Gewaehlt(TextLabel2, sprache));
}

void A2_Namen::ZeigeNamenListe()
{
    Haupt& h = H();
    for (int i = 0; i < 18; ++i) {
        const int k = i + 1;
        // Stops at the first slot the arrays lack; that slot and the later labels keep the text
        // and picture they had.
        if (!SlotDa(k))
            return;
        NamenText[i]->setText(h.NamenListe[k]);
        // An empty name cannot play, so it is made inactive before the picture is chosen.
        if (IstLeererName(h.NamenListe[k]))
            h.NamenAktiv[k] = 0;
        // An active value other than 0 or 1 leaves the slot's picture as it was.
        if (h.NamenAktiv[k] == 0)
            ZeigeDesignBild(NamenFeld[i], Design::NamenAus);
        else if (h.NamenAktiv[k] == 1)
            ZeigeDesignBild(NamenFeld[i], Design::NamenEin);
    }
}

QString A2_Namen::ampelLampe() const
{
    // The name of the design picture the light shows, as last set through `zeigeAmpel`.
    return DesignBildName(Ampel);
}

void A2_Namen::zeigeAmpel(const char* lampe)
{
    ZeigeDesignBild(Ampel, lampe);
}

void A2_Namen::HelpPage_Click()
{
    // Pointer 11 while the help window is up, the default pointer again after it.
    Mauszeiger(11);
    {
        // The help window lives in this block, so it is destroyed before the pointer is put back.
        Info02 hilfe(this);
        hilfe.zeige();
    }
    Mauszeiger(0);
}

Gespeichert A2_Namen::speichereAlles()
{
    // The start settings are written first, then the list; the second write is tried whatever the
    // first returned.
    const Gespeichert einstellungen = Speichere(SchreibeStartIni);
    const Gespeichert liste = SpeichereNamenListe();
    // A failed write must never look like a saved list: the player is told in any case, and also
    // of a file that stands in place without the system's word that it is on the disk.
    QStringList zeilen;
    if (liste != Gespeichert::Ja)
        zeilen << Meldung::UeberDasSpeichern(H().Sprache, liste, MeldungListe, MeldungListeUnbestaetigt);
    if (einstellungen != Gespeichert::Ja)
        zeilen << Meldung::Einstellungen(H().Sprache, einstellungen);
    if (!zeilen.isEmpty())
        Melde(zeilen);
    // Only the list's result goes back; a failed settings write is reported to the player but does
    // not change it.
    return liste;
}

void A2_Namen::Save_Click()
{
    Mauszeiger(11);
    // Pointer 11 while saving, then the default pointer again before the light changes.
    const Gespeichert gespeichert = speichereAlles();
    Mauszeiger(0);
    // The light shows "saved" only when the list's new file really stands in place.
    zeigeAmpel(gespeichert != Gespeichert::Nein ? Design::Ampel_aus : Design::Ampel_rot);
}

void A2_Namen::Verlassen_Click()
{
    Mauszeiger(11);
    // The result is not looked at: `speichereAlles` has already told the player of any failure,
    // and the window closes either way.
    speichereAlles();
    ZaehleMitspieler();
    entlade();
}

void A2_Namen::fluchtAktion()
{
    // Escape leaves the way the exit button does, saving first.
    Verlassen_Click();
}

void A2_Namen::NamenText_Click(int Index)
{
    Haupt& h = H();
    const int k = Index + 1;
    if (!SlotDa(k))
        return;
    // Active 0 becomes 1 with the lit picture, and 1 becomes 0; any other value stays as it is.
    if (h.NamenAktiv[k] == 0) {
        ZeigeDesignBild(NamenFeld[Index], Design::NamenEin);
        h.NamenAktiv[k] = 1;
    } else if (h.NamenAktiv[k] == 1) {
        ZeigeDesignBild(NamenFeld[Index], Design::NamenAus);
        h.NamenAktiv[k] = 0;
    }
    // Every click turns the light red, even one that changed nothing, marking the list as edited
    // but not saved.
    zeigeAmpel(Design::Ampel_rot);
}

void A2_Namen::NamenText_MouseMove(int Index)
{
    const QString& sprache = H().Sprache;
    // The tooltip follows the slot's active flag, looked up on each move; for an unknown language
    // or a missing slot the old tooltip stays, but the cursor is loaded in any case.
    if (SprachIndex(sprache) >= 0 && SlotDa(Index + 1))
        NamenText[Index]->setToolTip(NachSprache(sprache, H().NamenAktiv[Index + 1] == 1 ? TipAktiv : TipNichtAktiv));
    NamenText[Index]->ladeCursor(H().GraPfad + QString::fromLatin1(NamenTextCursor));
}

void A2_Namen::NamenText_MouseDown(int Index)
{
    // Pressed cursor on the way down, hover cursor again on release.
    NamenText[Index]->ladeCursor(H().GraPfad + QString::fromLatin1(BildTaste::CursorGedrueckt));
}

void A2_Namen::NamenText_MouseUp(int Index)
{
    NamenText[Index]->ladeCursor(H().GraPfad + QString::fromLatin1(BildTaste::CursorHover));
}

void A2_Namen::picNamenFeld_Click(int Index)
{
    if (!SlotDa(Index + 1))
        return;
    // Whatever the field holds is copied, empty or the prompt included; the active flag is left
    // alone, so an emptied slot is made inactive by the next `ZeigeNamenListe`.
    const QString name = NamenEingabe->text();
    NamenText[Index]->setText(name);
    H().NamenListe[Index + 1] = name;
    zeigeAmpel(Design::Ampel_rot);
}

void A2_Namen::picNamenOK_Click()
{
    // Clears only the entry field; no slot changes.
    NamenEingabe->setText(QString());
    NamenEingabe->setFocus();
}

void A2_Namen::zeigeListenBilder(int aktuellerIndex)
{
    // With aktuellerIndex 2 picture 2 loads "3-rot.jpg" and the others their blue files, such as
    // "1-blau.jpg".
    for (int i = 0; i < 6; ++i)
        KZ_NAME_LIST[i]->ladeBild(H().GraPfad +
                                  QString::fromLatin1(i == aktuellerIndex ? "%1-rot.jpg" : "%1-blau.jpg").arg(i + 1));
}

void A2_Namen::KZ_NAME_LIST_Click(int Index)
{
    // Yellow marks a switched list rather than an edited one.
    zeigeAmpel(Design::Ampel_gelb);
    // The file is set before the settings are written, so those settings name the new list.
    H().NamenDatei = NamenDateiVonListe(Index + 1);
    zeigeListenBilder(Index);
    // When the start settings cannot be written the chosen list is read all the same: the slots
    // must always show the list that a later save writes to. The player learns that the choice
    // is not kept (or not confirmed on the disk), as when saving.
    const Gespeichert einstellungen = Speichere(SchreibeStartIni);
    // Edits to the previous list that were not saved are not written before its slots are replaced
    // by the new file's names.
    LadeNamenListe();
    ZeigeNamenListe();
    // A list that cannot be read is named, as at the start.
    QStringList zeilen;
    // An empty result means the list was read without trouble.
    if (const QString beschaedigt = MeldungUnlesbareNamenListe(); !beschaedigt.isEmpty())
        zeilen << beschaedigt;
    if (einstellungen != Gespeichert::Ja)
        zeilen << Meldung::Einstellungen(H().Sprache, einstellungen);
    if (!zeilen.isEmpty())
        Melde(zeilen);
}

void A2_Namen::KZ_NAME_LIST_MouseMove(int Index)
{
    KZ_NAME_LIST[Index]->ladeCursor(H().GraPfad + QString::fromLatin1(BildTaste::CursorHover));
    // Only the underline below the hovered picture is lit; the other five are drawn off.
    for (int i = 0; i < 6; ++i)
        Unterstrich[i]->ladeBild(H().GraPfad +
                                 QString::fromLatin1(i == Index ? "Unterstrich1.jpg" : "Unterstrich0.jpg"));
}

void A2_Namen::KZ_NAME_LIST_MouseDown(int Index)
{
    KZ_NAME_LIST[Index]->ladeCursor(H().GraPfad + QString::fromLatin1(BildTaste::CursorGedrueckt));
}

void A2_Namen::KZ_NAME_LIST_MouseUp(int Index)
{
    KZ_NAME_LIST[Index]->ladeCursor(H().GraPfad + QString::fromLatin1(BildTaste::CursorHover));
}

void A2_Namen::UnterstrichLöschenFeld_MouseMove(int)
{
    // Passing over a strip turns off every underline, including the one left lit by the last
    // hovered list picture.
    for (BildLabel* strich : Unterstrich)
        strich->ladeBild(H().GraPfad + QStringLiteral("Unterstrich0.jpg"));
}

void A2_Namen::ABC_Click()
{
    // The sorted arrays are drawn again; the light is not changed.
    SortiereNamenABC();
    ZeigeNamenListe();
}

void A2_Namen::BCA_Click()
{
    SortiereAktiveVorne();
    ZeigeNamenListe();
}
