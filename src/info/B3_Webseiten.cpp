/*
 * Shows ten fixed link entries laid out from the Verweise table, and clicking one opens the
 * address at the same index of Webadresse::Links. The constructor builds every widget once. zeige
 * runs Form_Load before each showing, so the header, intro text and tooltips follow the current
 * language in H(). Mouse events on an entry only swap its pointer picture, which is loaded from
 * the graphics path. The info button opens Info03 modally while the pointer state is switched.
 */
#include "B3_Webseiten.h"

#include "Info03.h"
#include "Rahmen.h"

#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/DesignBilder.h"
#include "shared/Etikett.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Routinen.h"
#include "shared/Sprachtext.h"
#include "shared/Webadressen.h"

namespace {

// The light 3D colour of the standard Windows scheme, behind the marks.
const QColor Licht3D(227, 227, 227);

// One link entry: its left, top and width in twips as setzeTwips takes them (the constructor fixes
// the height at 615), its label and its tooltip.
struct Verweis {
    int links, oben, breite;
    const char* beschriftung;  // the same in every language
    const char* tipp;
};

// Entry i opens the page Webadresse::Links[i]; every entry is 615 twips high.
const Verweis Verweise[B3_Webseiten::AnzahlVerweise] = {
    {120, 1440, 4455, "   Kazumbo Plus Startseite", "Hauptseite / Main Page"},
    {5400, 1440, 4455, "   Kazumbo Webseite", "Kazumbo"},
    {120, 2280, 4455, "   Spielregeln und Punkte", "So wird gespielt, so zählen die Punkte"},
    {5400, 2280, 4455, "   Die Bildergruppen", "Welche Bilder auf die Karten kommen"},
    {120, 3120, 4455, "   Eigene Bilder (Private.dat)", "Eine Bildergruppe aus eigenen Bildern machen"},
    {5400, 3120, 4455, "   Beschreibungsdatei (*.kzd)", "Eine Bildergruppe mit Beschreibungsdatei öffnen"},
    {120, 3960, 4455, "   Sprachen", "Deutsch, English, Español, Français, Nederlands"},
    {5400, 3960, 4455, "   Kartenrücken", "Die Rückseite der Karten wählen"},
    {120, 4800, 9735, "   Woher die Kartenbilder kommen – Schrift und Lizenz", "Arbeit"},
    {120, 5640, 9735, "   Namenlisten: wer mitspielt", "Die sechs Namenlisten und die Mitspieler"},
};

// The marks "X" beside the entries whose pages are written in the five languages (0, 1, 2 and 6).
const int Markierungen[4][2] = {{4680, 1440}, {9960, 1560}, {4680, 2280}, {4680, 3960}};

// The intro text below the rule, one per language, chosen by NachSprache in Form_Load.
const FuenfTexte Einleitung = {
    "Diese Link führen zu einigen meiner Webseiten. Es handelt sich um Themen meiner Kunst und meiner kostenlosen Software.",
    "Here I present some of my sites. They deal with my art or present my free software.",
    "Este enlace (link) conduce a algunos de mis sitios web. Estos son temas de mi arte y mi software libre.",
    "Ce lien mène à certains de mes sites Web. Ce sont des sujets de mon art et de mon logiciel libre.",
    "Deze link leidt naar een aantal van mijn websites. Dit zijn onderwerpen van mijn kunst en mijn gratis software."};
// Tooltips replaced on each Form_Load. If the language code is unknown, the info button keeps the
// German tip the constructor gave it.
const FuenfTexte VerlassenTipp = {" Verlassen ", " Exit ", " Abandonar ", " Quitter ", " Exit "};
const FuenfTexte InfoTipp = {" Informationen ", " Informations ", " Informaciones ", " Information ", " Informatie "};

// Makes one mark 495 twips high in bold sans on the light grey, with word wrap off so the text
// stays on one line.
QLabel* Markierung(QWidget* fenster, int links, int oben, int breite, const char* text, double punkte)
{
    return NeuesEtikett(fenster, links, oben, breite, 495, QString::fromUtf8(text),
                        {.punkte = punkte, .fett = true, .familie = Schriftfamilie::Sans, .umbrechen = false, .hinten = Licht3D});
}

}

// Builds the whole window once. Positions and sizes are in twips, and the window is 11115 by 8295.
B3_Webseiten::B3_Webseiten(QWidget* eltern)
    : DialogFenster(eltern, 11115, 8295)
{
    Kopf = Rahmen::NeuerKopf(this, 0, 0);

    // The information button has no file for its normal look: it shows its design picture again.
    Info = Rahmen::NeueBildTaste(this, 7800, 120, QStringLiteral("Button12g.jpg"), QString());
    Info->setzeBild(Design::Bild(Design::InfoKnopf));
    Info->setToolTip(QStringLiteral("Informationen"));
    connect(Info, &BildLabel::MouseUp, this, [this] { Info->setzeBild(Design::Bild(Design::InfoKnopf)); });
    connect(Info, &BildLabel::Click, this, &B3_Webseiten::Info_Click);

    Verlassen = Rahmen::NeueVerlassenTaste(this, 9360);
    connect(Verlassen, &BildLabel::Click, this, &B3_Webseiten::Verlassen_Click);

    // The four marks are pushed first, so they take indices 0..3 of Label1, and the legend, pushed
    // last, takes index 4.
    for (const auto& ort : Markierungen)
        Label1.push_back(Markierung(this, ort[0], ort[1], 255, "X", 18));
    Label1.push_back(Markierung(this, 4680, 480, 2895, "X = multilinugal", 15));

    // Each lambda captures its own i by value, so every signal of entry i reaches its handler with
    // that index, and the index also picks Webadresse::Links[i].
    for (int i = 0; i < AnzahlVerweise; ++i) {
        const Verweis& v = Verweise[i];
        auto* eintrag = new BildLabel(this);
        eintrag->setzeTwips(v.links, v.oben, v.breite, 615);
        GestalteEtikett(eintrag, {.punkte = 12, .fett = true, .ausrichtung = Qt::AlignLeft | Qt::AlignVCenter,
                                  .farbe = Rahmen::Akzentfarbe, .hinten = Qt::white});
        eintrag->setText(QString::fromUtf8(v.beschriftung));
        eintrag->setToolTip(QString::fromUtf8(v.tipp));
        eintrag->setzeRahmen(true);
        eintrag->setzeCursorBild(Design::Cursor(Design::Zeigehand));
        connect(eintrag, &BildLabel::Click, this, [this, i] { Webadressen_Click(i); });
        connect(eintrag, &BildLabel::DblClick, this, [this, i] { Webadressen_DblClick(i); });
        connect(eintrag, &BildLabel::MouseDown, this, [this, i] { Webadressen_MouseDown(i); });
        connect(eintrag, &BildLabel::MouseMove, this, [this, i] { Webadressen_MouseMove(i); });
        connect(eintrag, &BildLabel::MouseUp, this, [this, i] { Webadressen_MouseUp(i); });
        Webadressen[static_cast<size_t>(i)] = eintrag;
    }

    // A rule across the full width at 6480, just above the intro text, which starts at 6600.
    Line1 = new Linie(this, 0, 6480, 11115, 6480);
    Text1 = NeuesEtikett(this, 120, 6600, 10935, 1575, QStringLiteral("text1"), {.punkte = 12});
}

// Form_Load runs on every showing before the base class's zeige, so a language changed since the
// last showing is picked up.
int B3_Webseiten::zeige()
{
    Form_Load();
    return DialogFenster::zeige();
}

void B3_Webseiten::Form_Load()
{
    Rahmen::LadeAnfang(this);
    SpieleTon(QStringLiteral("Gitarre"));
    const QString& sprache = H().Sprache;
    // An unknown language code ends the load after the sound, and the header, intro and tooltips
    // keep what they had (on a first showing, the constructor's values).
    if (SprachIndex(sprache) < 0)
        return;
    ladeKopf(Kopf, QStringLiteral("WEB"), sprache);
    Text1->setText(NachSprache(sprache, Einleitung));
    Verlassen->setToolTip(NachSprache(sprache, VerlassenTipp));
    Info->setToolTip(NachSprache(sprache, InfoTipp));
}

// Indices outside 0..9 are ignored. Otherwise the address is read as Latin-1 from the same index
// of Webadresse::Links.
void B3_Webseiten::Webadressen_Click(int Index)
{
    if (Index < 0 || Index >= AnzahlVerweise)
        return;
    OeffneWebseite(QString::fromLatin1(Webadresse::Links[Index]->adresse));
}

void B3_Webseiten::Webadressen_DblClick(int)
{
    // The click of the double click has opened the page; a second opening would show it twice.
}

// Pressing shows the pressed pointer picture, and moving and releasing both show the hover
// picture. Each picture is loaded from its file under H().GraPfad every time.
void B3_Webseiten::Webadressen_MouseDown(int Index)
{
    Webadressen[static_cast<size_t>(Index)]->ladeCursor(H().GraPfad + QLatin1String(BildTaste::CursorGedrueckt));
}

void B3_Webseiten::Webadressen_MouseMove(int Index)
{
    Webadressen[static_cast<size_t>(Index)]->ladeCursor(H().GraPfad + QLatin1String(BildTaste::CursorHover));
}

void B3_Webseiten::Webadressen_MouseUp(int Index)
{
    Webadressen[static_cast<size_t>(Index)]->ladeCursor(H().GraPfad + QLatin1String(BildTaste::CursorHover));
}

// Pointer state 11 holds while the about window runs modally. The inner block destroys Info03
// before the pointer is set back to 0.
void B3_Webseiten::Info_Click()
{
    Mauszeiger(11);
    { Info03 f(this); f.zeige(); }
    Mauszeiger(0);
}

void B3_Webseiten::Verlassen_Click()
{
    standardVerlassen();
}
