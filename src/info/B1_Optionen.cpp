/*
 * Builds and runs the options window for the language, sound on or off, whether the game starts
 * with its questions, a link to the home page, and a Verlassen button that saves the settings. The
 * constructor places the controls and connects their clicks. zeige runs Form_Load each time before
 * the window is shown. A click on a language goes through Sprachschritt, which stores H().Sprache
 * and then rewrites the texts, the header and the language file's titles in that order. Verlassen
 * and the escape action both save and close.
 */
#include "B1_Optionen.h"

#include "Rahmen.h"

#include "shared/BildTaste.h"
#include "shared/Etikett.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Meldungen.h"
#include "shared/Routinen.h"
#include "shared/Sprachtext.h"
#include "shared/Twips.h"
#include "shared/Webadressen.h"

#include <exception>

namespace {
// The colour of the chosen language and of the home page's label.
const QColor Dunkelrot(192, 0, 0);

// The name of each language as the window shows it when it is chosen.
const FuenfTexte SprachName{"Deutsch", "English", "Español", "Français", "Nederlands"};

const FuenfTexte VerlassenTipp{" Verlassen ", " Exit ", " Abandonar ", " Quitter ", " Exit "};
const FuenfTexte FragenBeide{"Starte mit Abfragen: Ja/nein", "Automatically start windows: Yes/No",
                             "Ventana de inicio automático Sí / No", "Fenêtre de démarrage automatique Oui / Non",
                             "Automatisch start venster Ja / Nee"};
// Shown once the option is switched; until then Label2 shows the form with both choices.
const FuenfTexte FragenJa{"Starte mit Abfragen: Ja", "Automatic start windows: Yes", "Ventana de inicio automático Sí ",
                          "Fenêtre de démarrage automatique Oui", "Automatisch startvenster Ja"};
const FuenfTexte FragenNein{"Starte mit Abfragen: Nein", "Automatic start windows: No",
                            "Ventana de inicio automático No", "Fenêtre de démarrage automatique Non",
                            "Automatisch startvenster Nee"};
const FuenfTexte TonText{"Ton ausschalten / Ton einschalten", "Switch sound off/on ", "Tono sí o no ",
                         "Son oui / non ", "Geluid ja / nee "};
const FuenfTexte OhrBeide{" Ton ja/nein ", " Sound off/on ", " Tono sí o no ", " Son oui / non ", " Geluid ja / nee "};
const FuenfTexte OhrAn{" Ton ausschalten ", " Switch off sound ", " No tono", " Éteignez le son ", " Geluid - nee "};
// The tooltip while the sound is off, the same in every language.
const QString TonAusTipp = QStringLiteral(" X ");
// Told after a click on a language whose file cannot be read: the group titles stay as they were.
const FuenfTexte SprachdateiNichtGelesen{"Die Sprachdatei konnte nicht gelesen werden.",
                                         "The language file could not be read.",
                                         "No se pudo leer el archivo de idioma.",
                                         "Le fichier de langue n'a pas pu être lu.",
                                         "Het taalbestand kon niet worden gelezen."};
}

B1_Optionen::B1_Optionen(QWidget* eltern)
    : DialogFenster(eltern, 10350, 6345)
{
    Kopf = Rahmen::NeuerKopf(this, 0, 0);

    ZeigSprache = NeuesEtikett(this, 4200, 600, 4695, 495, QStringLiteral("Deutsch"),
                               {.punkte = 14.25, .fett = true, .ausrichtung = Qt::AlignHCenter | Qt::AlignTop,
                                .farbe = Dunkelrot, .hinten = Rahmen::Fensterfarbe, .rahmen = true});

    Verlassen = Rahmen::NeueVerlassenTaste(this, 9480, QStringLiteral("JaG.jpg"), QStringLiteral("JaN.jpg"));
    Verlassen->setToolTip(QStringLiteral("Fertig!"));

    // Each language button gets its pressed and normal picture and a tooltip that stays fixed; the
    // language texts never change it.
    auto sprachTaste = [this](int links, int oben, const char* gedrueckt, const char* normal, const QString& tipp) {
        BildTaste* taste = Rahmen::NeueBildTaste(this, links, oben, QLatin1String(gedrueckt), QLatin1String(normal));
        taste->setToolTip(tipp);
        return taste;
    };
    DeutscheSprache = sprachTaste(1080, 1680, "SpDeG.jpg", "SpDeN.jpg", QStringLiteral("Deutsch"));
    EnglischeSprache = sprachTaste(1080, 2400, "SpEnG.jpg", "SpEnN.jpg", QStringLiteral("Help Online"));
    FranzösischeSprache = sprachTaste(1080, 3120, "SpFrG.jpg", "SpFrN.jpg", QStringLiteral("Français"));
    SpanischeSprache = sprachTaste(5760, 1680, "SpEsG.jpg", "SpEsN.jpg", QStringLiteral("Español"));
    NiederländischeSprache = sprachTaste(5760, 2400, "SpNLG.jpg", "SpNLN.jpg", QStringLiteral("Nederlands"));
    NiederländischeSprache->setzeEigenerCursor(false);

    MacherWebButton = Rahmen::NeueBildTaste(this, 5760, 3240, QStringLiteral("Button11g.jpg"), QStringLiteral("Button11n.jpg"));
    MacherWebButton->setToolTip(QString::fromUtf8(Webadresse::Macher.titel[0]));

    // Left, top, width, height. The home page's title takes two lines in some languages: its label
    // is tall enough for the second line to show whole.
    const int labelOrt[6][4] = {{2040, 1920, 1575, 495}, {2040, 2640, 1575, 495}, {2040, 3360, 1575, 495},
                                {6720, 1920, 1575, 495}, {6960, 2640, 1575, 495}, {6600, 3360, 2535, 570}};
    const QString namen[6] = {QStringLiteral("Deutsch"), QStringLiteral("English"), QStringLiteral("Français"),
                              QStringLiteral("Español"), QStringLiteral("Nederlands"),
                              QString::fromUtf8(Webadresse::Macher.titel[0])};
    for (int i = 0; i < 6; ++i) {
        // Only the home page's label, index 5, is drawn in Dunkelrot.
        Label1.push_back(NeuesEtikett(this, labelOrt[i][0], labelOrt[i][1], labelOrt[i][2], labelOrt[i][3], namen[i],
                                      {.punkte = 12, .fett = true, .ausrichtung = Qt::AlignHCenter | Qt::AlignTop,
                                       .farbe = i == 5 ? Dunkelrot : Rahmen::Akzentfarbe}));
    }

    Ohr = Rahmen::NeueBildTaste(this, 1080, 4440, QStringLiteral("Button07g.jpg"), QStringLiteral("Button07n.jpg"));
    Ohr->setToolTip(QStringLiteral("Ton ein-/ausschalten."));
    const EtikettArt zeile{.punkte = 12, .fett = true, .farbe = Rahmen::Akzentfarbe};
    Label3 = NeuesEtikett(this, 2400, 4440, 6495, 855, QStringLiteral("Ton"), zeile);
    StarteOnStart = Rahmen::NeueBildTaste(this, 1080, 5400, QStringLiteral("StarteAbfrageBeimStart_gedrückt.jpg"),
                                          QStringLiteral("StarteAbfrageBeimStart_normal.jpg"));
    StarteOnStart->setToolTip(QStringLiteral("???"));
    StarteOnStart->setzeEigenerCursor(false);
    Label2 = NeuesEtikett(this, 2400, 5400, 6495, 855, QStringLiteral("Ton"), zeile);

    Line1 = {new Linie(this, -480, 4200, 12600, 4200), new Linie(this, 0, 1320, 13080, 1320)};
    Line2 = new Linie(this, 5280, 1560, 5280, 3960);

    connect(DeutscheSprache, &BildLabel::Click, this, &B1_Optionen::DeutscheSprache_Click);
    connect(EnglischeSprache, &BildLabel::Click, this, &B1_Optionen::EnglischeSprache_Click);
    connect(SpanischeSprache, &BildLabel::Click, this, &B1_Optionen::SpanischeSprache_Click);
    connect(FranzösischeSprache, &BildLabel::Click, this, &B1_Optionen::FranzösischeSprache_Click);
    connect(NiederländischeSprache, &BildLabel::Click, this, &B1_Optionen::NiederländischeSprache_Click);
    connect(Ohr, &BildLabel::Click, this, &B1_Optionen::Ohr_Click);
    connect(StarteOnStart, &BildLabel::Click, this, &B1_Optionen::StarteOnStart_Click);
    connect(MacherWebButton, &BildLabel::Click, this, &B1_Optionen::MacherWebButton_Click);
    connect(Verlassen, &BildLabel::Click, this, &B1_Optionen::Verlassen_Click);
}

// Form_Load runs before every showing, so the sound picture and the texts follow the settings as
// they stand when the window opens.
int B1_Optionen::zeige()
{
    Form_Load();
    return DialogFenster::zeige();
}

void B1_Optionen::Form_Load()
{
    // A step that fails is left out and the next one runs.
    Rahmen::LadeAnfang(this);
    // A TonAus of -1 means the sound is off, and the button then shows its crossed-out picture.
    Ohr->ladeBildWennDa(H().GraPfad + (H().TonAus == -1 ? QStringLiteral("Button07bg.jpg")
                                                                 : QStringLiteral("Button07g.jpg")));
    // An unknown language code leaves the built-in German texts in place.
    if (SprachIndex(H().Sprache) >= 0)
        Sprachschritt(H().Sprache, true);
}

void B1_Optionen::SetzeOptionenTexte()
{
    const QString& sprache = H().Sprache;
    // An unknown language code leaves every text as it was.
    if (SprachIndex(sprache) < 0)
        return;
    Verlassen->setToolTip(NachSprache(sprache, VerlassenTipp));
    Label2->setText(NachSprache(sprache, FragenBeide));
    Label3->setText(NachSprache(sprache, TonText));
    Ohr->setToolTip(NachSprache(sprache, OhrBeide));
    // The home page by its title in the window's language, as the player knows it from the page.
    Label1[5]->setText(NachSprache(sprache, Webadresse::Macher.titel));
    MacherWebButton->setToolTip(NachSprache(sprache, Webadresse::Macher.titel));
}

void B1_Optionen::Sprachschritt(const QString& sprache, bool beimOeffnen)
{
    // The language is stored first, because SetzeOptionenTexte and ladeKopf read it from H().
    H().Sprache = sprache;
    SetzeOptionenTexte();
    // At the opening, a header that cannot be loaded ends the step before ZeigSprache and the
    // language file; after a click the step goes on regardless.
    if (!ladeKopf(Kopf, QStringLiteral("Einstellungen"), sprache) && beimOeffnen)
        return;
    ZeigSprache->setText(NachSprache(sprache, SprachName));
    bool gelesen = true;
    Meldung::Ursache warum;
    // Only a std::exception is caught here, and its reason is kept for the message.
    try {
        LadeSprachDatei();
    } catch (const std::exception& fehler) {
        gelesen = false;
        warum = Meldung::BeimLesen(fehler);
    }
    // At the opening the titles simply stay as they were; a click says why they did not change.
    if (!gelesen && !beimOeffnen && Dienste().meldung)
        Dienste().meldung(Meldung::MitGrundDarunter(NachSprache(sprache, SprachdateiNichtGelesen), warum.in(sprache)));
}

void B1_Optionen::DeutscheSprache_Click() { Sprachschritt(QStringLiteral("D"), false); }
void B1_Optionen::EnglischeSprache_Click() { Sprachschritt(QStringLiteral("E"), false); }
void B1_Optionen::SpanischeSprache_Click() { Sprachschritt(QStringLiteral("S"), false); }
void B1_Optionen::FranzösischeSprache_Click() { Sprachschritt(QStringLiteral("F"), false); }
void B1_Optionen::NiederländischeSprache_Click() { Sprachschritt(QStringLiteral("NL"), false); }

// Switching the sound on plays a sound at once, as a check that it works. With an unknown language
// the last tooltip stays.
void B1_Optionen::Ohr_Click()
{
    if (H().TonAus == -1) {
        H().TonAus = 0;
        SpieleTon(QStringLiteral("Halloo"));
        if (SprachIndex(H().Sprache) >= 0)
            Ohr->setToolTip(NachSprache(H().Sprache, OhrAn));
        Ohr->ladeBildWennDa(H().GraPfad + QStringLiteral("Button07g.jpg"));
    } else {
        H().TonAus = -1;
        Ohr->setToolTip(TonAusTipp);
        Ohr->ladeBildWennDa(H().GraPfad + QStringLiteral("Button07bg.jpg"));
    }
}

void B1_Optionen::StarteOnStart_Click()
{
    const QString& sprache = H().Sprache;
    const bool bekannt = SprachIndex(sprache) >= 0;
    // Toggles between 0 and 1; any value other than 0 becomes 0.
    if (H().StarteMitFragen == 0) {
        H().StarteMitFragen = 1;
        if (bekannt)
            Label2->setText(NachSprache(sprache, FragenJa));
    } else {
        H().StarteMitFragen = 0;
        if (bekannt)
            Label2->setText(NachSprache(sprache, FragenNein));
    }
}

void B1_Optionen::MacherWebButton_Click()
{
    OeffneWebseite(QLatin1String(Webadresse::Macher.adresse));
}

void B1_Optionen::Verlassen_Click()
{
    // Pointer 11 is shown while the settings are written, and 0 brings the normal pointer back.
    Mauszeiger(11);
    const Gespeichert geschrieben = Speichere(SchreibeStartIni);
    Mauszeiger(0);
    // The old settings file stays whole when it cannot be written; the user is told, and the
    // settings still hold for this run. A save the system could not confirm on the disk is told
    // as it is.
    if (geschrieben != Gespeichert::Ja && Dienste().meldung)
        Dienste().meldung(Meldung::Einstellungen(H().Sprache, geschrieben));
    // The window closes whether or not the save succeeded.
    entlade();
}

// Escape closes the window the same way as Verlassen, so the settings are saved too.
void B1_Optionen::fluchtAktion()
{
    Verlassen_Click();
}
