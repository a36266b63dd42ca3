#include "B1_Optionen.h"

#include "Rahmen.h"

#include "shared/BildTaste.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Routinen.h"
#include "shared/Twips.h"
#include "shared/Webadressen.h"

#include <exception>

namespace {
const QColor Dunkelrot(192, 0, 0);

struct Sprachknopf {
    const char16_t* code;
    const char16_t* kopf;
    const char16_t* name;
};
// D, E, S, F, NL
const Sprachknopf Sprachknoepfe[5] = {
    {u"D", u"Y_Einstellungen_de.jpg", u"Deutsch"},
    {u"E", u"Y_Einstellungen_en.jpg", u"English"},
    {u"S", u"Y_Einstellungen_es.jpg", u"Español"},
    {u"F", u"Y_Einstellungen_fr.jpg", u"Français"},
    {u"NL", u"Y_Einstellungen_nl.jpg", u"Nederlands"},
};

struct OptionenTexte {
    const char16_t* verlassen;
    const char16_t* fragenBeide;
    const char16_t* fragenJa;
    const char16_t* fragenNein;
    const char16_t* ton;
    const char16_t* ohrBeide;
    const char16_t* ohrAn;
};
const OptionenTexte Texte[5] = {
    {u" Verlassen ", u"Starte mit Abfragen: Ja/nein", u"Starte mit Abfragen: Ja", u"Starte mit Abfragen: Nein",
     u"Ton ausschalten / Ton einschalten", u" Ton ja/nein ", u" Ton ausschalten "},
    {u" Exit ", u"Automatically start windows: Yes/No", u"Automatic start windows: Yes", u"Automatic start windows: No",
     u"Switch sound off/on ", u" Sound off/on ", u" Switch off sound "},
    {u" Abandonar ", u"Ventana de inicio automático Sí / No", u"Ventana de inicio automático Sí ",
     u"Ventana de inicio automático No", u"Tono sí o no ", u" Tono sí o no ", u" No tono"},
    {u" Quitter ", u"Fenêtre de démarrage automatique Oui / Non", u"Fenêtre de démarrage automatique Oui",
     u"Fenêtre de démarrage automatique Non", u"Son oui / non ", u" Son oui / non ", u" Éteignez le son "},
    {u" Exit ", u"Automatisch start venster Ja / Nee", u"Automatisch startvenster Ja", u"Automatisch startvenster Nee",
     u"Geluid ja / nee ", u" Geluid ja / nee ", u" Geluid - nee "},
};
const QString TonAusTipp = QStringLiteral(" X ");
const QString SprachdateiFehler = QStringLiteral(
    "Sprachdatei nicht lesbar / Language file unreadable / Archivo de idioma ilegible / "
    "Fichier de langue illisible / Taalbestand onleesbaar");
const QString SpeicherFehler = QStringLiteral(
    "Einstellungen nicht gespeichert / Settings not saved / Configuración no guardada / "
    "Paramètres non enregistrés / Instellingen niet opgeslagen");

QString q(const char16_t* text)
{
    return QString::fromUtf16(text);
}
}

B1_Optionen::B1_Optionen(QWidget* eltern)
    : DialogFenster(eltern, 10350, 6345)
{
    Kopf = Rahmen::NeuerKopf(this, 0, 0);

    ZeigSprache = Rahmen::NeuesLabel(this, 4200, 600, 4695, 495, 14.25, true, QStringLiteral("Deutsch"), Dunkelrot);
    ZeigSprache->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ZeigSprache->setFrameStyle(QFrame::Box | QFrame::Plain);
    ZeigSprache->setLineWidth(1);
    QPalette zeigFarben = ZeigSprache->palette();
    zeigFarben.setColor(QPalette::Window, Rahmen::Fensterfarbe);
    ZeigSprache->setPalette(zeigFarben);
    ZeigSprache->setAutoFillBackground(true);

    Verlassen = Rahmen::NeueVerlassenTaste(this, 9480, QStringLiteral("JaG.jpg"), QStringLiteral("JaN.jpg"));
    Verlassen->setToolTip(QStringLiteral("Fertig!"));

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
    MacherWebButton->setToolTip(QLatin1String(Webadresse::Macher));

    const int labelOrt[6][3] = {{2040, 1920, 1575}, {2040, 2640, 1575}, {2040, 3360, 1575},
                                {6720, 1920, 1575}, {6960, 2640, 1575}, {6600, 3360, 2535}};
    const QString namen[6] = {QStringLiteral("Deutsch"), QStringLiteral("English"), QStringLiteral("Français"),
                              QStringLiteral("Español"), QStringLiteral("Nederlands"), QLatin1String(Webadresse::Macher)};
    for (int i = 0; i < 6; ++i) {
        QLabel* label = Rahmen::NeuesLabel(this, labelOrt[i][0], labelOrt[i][1], labelOrt[i][2], 495, 12, true, namen[i],
                                           i == 5 ? Dunkelrot : Rahmen::Akzentfarbe);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Label1.push_back(label);
    }

    Ohr = Rahmen::NeueBildTaste(this, 1080, 4440, QStringLiteral("Button07g.jpg"), QStringLiteral("Button07n.jpg"));
    Ohr->setToolTip(QStringLiteral("Ton ein-/ausschalten."));
    Label3 = Rahmen::NeuesLabel(this, 2400, 4440, 6495, 855, 12, true, QStringLiteral("Ton"), Rahmen::Akzentfarbe);
    StarteOnStart = Rahmen::NeueBildTaste(this, 1080, 5400, QStringLiteral("StarteAbfrageBeimStart_gedrückt.jpg"),
                                          QStringLiteral("StarteAbfrageBeimStart_normal.jpg"));
    StarteOnStart->setToolTip(QStringLiteral("???"));
    StarteOnStart->setzeEigenerCursor(false);
    Label2 = Rahmen::NeuesLabel(this, 2400, 5400, 6495, 855, 12, true, QStringLiteral("Ton"), Rahmen::Akzentfarbe);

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

int B1_Optionen::zeige()
{
    Form_Load();
    return DialogFenster::zeige();
}

void B1_Optionen::Form_Load()
{
    // A step that fails is left out and the next one runs.
    Rahmen::LadeAnfang(this);
    Rahmen::LadeBildWennDa(Ohr, H().GraPfad + (H().TonAus == -1 ? QStringLiteral("Button07bg.jpg")
                                                                 : QStringLiteral("Button07g.jpg")));
    const int sprache = Rahmen::SprachIndex(H().Sprache);
    if (sprache >= 0)
        Sprachschritt(sprache, true);
}

void B1_Optionen::SetzeOptionenTexte()
{
    const int sprache = Rahmen::SprachIndex(H().Sprache);
    if (sprache < 0)
        return;
    const OptionenTexte& t = Texte[sprache];
    Verlassen->setToolTip(q(t.verlassen));
    Label2->setText(q(t.fragenBeide));
    Label3->setText(q(t.ton));
    Ohr->setToolTip(q(t.ohrBeide));
}

void B1_Optionen::Sprachschritt(int index, bool beimOeffnen)
{
    const Sprachknopf& knopf = Sprachknoepfe[index];
    H().Sprache = q(knopf.code);
    SetzeOptionenTexte();
    if (!Kopf->ladeBild(H().GraPfad + q(knopf.kopf)) && beimOeffnen)
        return;
    ZeigSprache->setText(q(knopf.name));
    try {
        LadeSprachDatei();
    } catch (const std::exception& fehler) {
        // At the opening the titles simply stay as they were; a click says why they did not change.
        if (!beimOeffnen && Dienste().meldung)
            Dienste().meldung(SprachdateiFehler + u'\n' + QString::fromUtf8(fehler.what()));
    }
}

void B1_Optionen::DeutscheSprache_Click() { Sprachschritt(0, false); }
void B1_Optionen::EnglischeSprache_Click() { Sprachschritt(1, false); }
void B1_Optionen::SpanischeSprache_Click() { Sprachschritt(2, false); }
void B1_Optionen::FranzösischeSprache_Click() { Sprachschritt(3, false); }
void B1_Optionen::NiederländischeSprache_Click() { Sprachschritt(4, false); }

void B1_Optionen::Ohr_Click()
{
    const int sprache = Rahmen::SprachIndex(H().Sprache);
    if (H().TonAus == -1) {
        H().TonAus = 0;
        SpieleTon(QStringLiteral("Halloo"));
        if (sprache >= 0)
            Ohr->setToolTip(q(Texte[sprache].ohrAn));
        Rahmen::LadeBildWennDa(Ohr, H().GraPfad + QStringLiteral("Button07g.jpg"));
    } else {
        H().TonAus = -1;
        Ohr->setToolTip(TonAusTipp);
        Rahmen::LadeBildWennDa(Ohr, H().GraPfad + QStringLiteral("Button07bg.jpg"));
    }
}

void B1_Optionen::StarteOnStart_Click()
{
    const int sprache = Rahmen::SprachIndex(H().Sprache);
    if (H().StarteMitFragen == 0) {
        H().StarteMitFragen = 1;
        if (sprache >= 0)
            Label2->setText(q(Texte[sprache].fragenJa));
    } else {
        H().StarteMitFragen = 0;
        if (sprache >= 0)
            Label2->setText(q(Texte[sprache].fragenNein));
    }
}

void B1_Optionen::MacherWebButton_Click()
{
    OeffneWebseite(QLatin1String(Webadresse::Macher));
}

void B1_Optionen::Verlassen_Click()
{
    Mauszeiger(11);
    QString fehler;
    try {
        SchreibeStartIni();
    } catch (const std::exception& f) {
        fehler = SpeicherFehler + u'\n' + QString::fromUtf8(f.what());
    }
    Mauszeiger(0);
    // The old settings file stays whole when it cannot be written; the user is told, and the
    // settings still hold for this run.
    if (!fehler.isEmpty() && Dienste().meldung)
        Dienste().meldung(fehler);
    entlade();
}

void B1_Optionen::fluchtAktion()
{
    Verlassen_Click();
}
