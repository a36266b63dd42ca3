// The button bar of the game table: its buttons and rules, and the clicks that open the dialog
// windows. A window that changes the game is framed by the abandon question before it (while a
// game runs) and by a new game after it.
#include "A1_Main.h"

#include "Spiellogik.h"
#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Meldungen.h"
#include "shared/Routinen.h"
#include "shared/Sprachtext.h"
#include "shared/Twips.h"

#include "deck/A3_Kartenzahl.h"
#include "deck/B2_RueckenKarte.h"
#include "info/B3_Webseiten.h"
#include "info/C2_Hilfe.h"
#include "info/C4_Verlassen_Spiel.h"
#include "pictures/C1_OEffnen.h"
#include "players/A2_Namen.h"
#include "pictures/BilderWahl1.h"
#include "pictures/BilderWahl2.h"
#include "players/B4_Punkeliste.h"

#include <QMessageBox>
#include <exception>

namespace {

struct Taste {
    BildTaste* A1_Main::*steuerelement;
    int links;
    const char* gedrueckt;
    const char* normal;
    const char* tipp;  // design tool tip; null: none
};

// The bar from left to right; every button is 750 x 750 twips at Top 400.
const Taste Tasten[] = {
    {&A1_Main::SpielBeginn, 0, "Button01g.jpg", "Button01n.jpg", "Neues Spiel"},
    {&A1_Main::Bilderzahl, 720, "Button02g.jpg", "Button02n.jpg", "Wie viele Bilder?"},
    {&A1_Main::NamenWahl, 1440, "Button03g.jpg", "Button03n.jpg", "Namen eingeben"},
    {&A1_Main::BilderGruppenTaste, 2160, "Button04g.jpg", "Button04n.jpg", "Welche Bildergruppe?"},
    {&A1_Main::OpenButton, 2880, "Open_gedrückt.jpg", "Open_normal.jpg", nullptr},
    {&A1_Main::PrivatButton, 3600, "Haus_gedrückt.jpg", "Haus_normal.jpg", nullptr},
    {&A1_Main::Punkte1, 4320, "Button08g.jpg", "Button08n.jpg", "Punkteliste"},
    {&A1_Main::H1, 5040, "Button09g.jpg", "Button09n.jpg", "Hilfe"},
    {&A1_Main::Home, 5760, "Button11g.jpg", "Button11n.jpg", "Homepage"},
    {&A1_Main::Einstellungen_Taste, 6480, "Button06g.jpg", "Button06n.jpg", "Einstellungen"},
    {&A1_Main::RückenTaste, 7200, "Button05g.jpg", "Button05n.jpg", "Rückseite wählen"},
};

struct Regel {
    int links, oben, breite, hoehe;
    QColor farbe;
};

// The coloured rules under the groups of three buttons, Shape3(0..3).
const Regel Regeln[4] = {
    {2180, 1130, 2100, 50, QColor(47, 158, 213)},  // the three picture-group buttons
    {4320, 1125, 2100, 45, QColor(255, 255, 128)}, // score list, help, web links
    {0, 1125, 2130, 45, QColor(255, 0, 0)},        // new game, deck size, names
    {6480, 1125, 2100, 45, QColor(0, 192, 0)},     // settings, card back, toggle
};

// A coloured area that takes no mouse event, so that a click on it reaches the table below.
QWidget* Flaeche(QWidget* eltern, const QRect& lage, const QColor& farbe)
{
    auto* flaeche = new QWidget(eltern);
    flaeche->setGeometry(lage);
    QPalette p = flaeche->palette();
    p.setColor(QPalette::Window, farbe);
    flaeche->setPalette(p);
    flaeche->setAutoFillBackground(true);
    flaeche->setAttribute(Qt::WA_TransparentForMouseEvents);
    return flaeche;
}


// Whether Private.dat offers a private group, found out without touching the shared state; why
// it could not be read in `warum`.
bool PrivatgruppenVorhanden(Meldung::Ursache& warum)
{
    const Haupt vorher = H();
    int zahl = 0;
    try {
        H().PrivatGruppenZahl = 0;
        LadePrivatGruppen();
        zahl = H().PrivatGruppenZahl;
    } catch (const std::exception& fehler) {
        zahl = 0;
        warum = Meldung::BeimLesen(fehler);
    }
    H() = vorher;
    return zahl > 0;
}

}

// ---------------------------------------------------------------------------------------------
// Building the bar

void A1_Main::baueLeistenTasten()
{
    // The panel behind the bar, under everything else of the table.
    Shape1 = Flaeche(this, twRect(0, 0, 12735, 1215), palette().color(QPalette::Window));
    Shape1->lower();

    for (const Taste& t : Tasten) {
        auto* taste = new BildTaste(this, QString::fromUtf8(t.gedrueckt), QString::fromUtf8(t.normal));
        taste->setzeTwips(t.links, 400, 750, 750);
        if (t.tipp)
            taste->setToolTip(QString::fromUtf8(t.tipp));
        this->*t.steuerelement = taste;
    }
    for (int i = 0; i < 4; ++i)
        Shape3[i] = Flaeche(this, twRect(Regeln[i].links, Regeln[i].oben, Regeln[i].breite, Regeln[i].hoehe),
                            Regeln[i].farbe);
    // The toggle and the exit button were made before; the buttons cover the name plate.
    Umschalter->raise();
    Verlassen->raise();

    connect(SpielBeginn, &BildLabel::Click, this, &A1_Main::SpielBeginn_Click);
    connect(Bilderzahl, &BildLabel::Click, this, &A1_Main::Bilderzahl_Click);
    connect(NamenWahl, &BildLabel::Click, this, &A1_Main::NamenWahl_Click);
    connect(BilderGruppenTaste, &BildLabel::Click, this, &A1_Main::BilderGruppenTaste_Click);
    connect(OpenButton, &BildLabel::Click, this, &A1_Main::OpenButton_Click);
    connect(PrivatButton, &BildLabel::Click, this, &A1_Main::PrivatButton_Click);
    connect(Punkte1, &BildLabel::Click, this, &A1_Main::Punkte1_Click);
    connect(H1, &BildLabel::Click, this, &A1_Main::H1_Click);
    connect(Home, &BildLabel::Click, this, &A1_Main::Home_Click);
    connect(Einstellungen_Taste, &BildLabel::Click, this, &A1_Main::Einstellungen_Taste_Click);
    connect(RückenTaste, &BildLabel::Click, this, [this] { RückenTaste_Click(); });
}

// ---------------------------------------------------------------------------------------------
// The steps the clicks share

bool A1_Main::Abbruchfrage()
{
    Haupt& h = H();
    if (h.SpielLaeuft != -1)
        return true;
    // The answer is not reset first: each of the window's buttons sets it.
    { C4_Verlassen_Spiel f(this); f.zeige(); }
    if (h.AntwortJa != -1)
        return false;
    h.SpielLaeuft = 0;
    return true;
}

void A1_Main::Formatschritt()
{
    // Format class 0 has the single-line border and the plain backs; 1 to 3 no border and the
    // backs of their own folder; any other class changes nothing.
    Haupt& h = H();
    const QString* ruecken[4] = {&h.RueckenPfadN, &h.RueckenPfadR, &h.RueckenPfadR2, &h.RueckenPfadR3};
    if (h.BildFormat < 0 || h.BildFormat > 3)
        return;
    Set_KartenApperance(0, h.BildFormat == 0 ? 1 : 0);
    h.RueckenPfad = *ruecken[h.BildFormat];
}

void A1_Main::NeuesSpielSchritt()
{
    if (H().SofortStarten == 1)
        SpielBeginn_Click();
}

void A1_Main::zeigeGruppenordner()
{
    const Haupt& h = H();
    Directory_Text->setText(Spiel::GruppenText(h.GruppenOrdner, h.Gruppe));
}

// The readers called again by the picture-group buttons run as steps: one that fails is skipped
// and the next runs, for the window that follows reads the same files again itself.

// The standard tables in force again, group 1, the single-line border and the plain backs.
// False when the standard group table could not be read: the program is ending.
bool A1_Main::LiesFuerStandardgruppen()
{
    Haupt& h = H();
    h.BildFormat = 0;
    Set_KartenApperance(0, 1);
    h.RueckenPfad = h.RueckenPfadN;
    Schritt(LeseStartIni);
    Schritt(LeseMaxIni);
    if (!LadeKartenDaten())
        return false;
    Schritt(LadeSprachDatei);
    Schritt(LadeNamenListe);
    SetzeTischTexte();
    return true;
}

// The private groups in place of the group tables, when Private.dat offers any. False when the
// standard group table, read again after a failed private table, could not be read: the program
// is ending.
bool A1_Main::LiesFuerPrivatgruppen(Meldung::Ursache& warum)
{
    Haupt& h = H();
    h.BildFormat = 0;
    Set_KartenApperance(0, 1);
    h.RueckenPfad = h.RueckenPfadN;
    SetzeTischTexte();
    Schritt(LeseStartIni);
    Schritt(LeseMaxIni);
    Schritt(LadeSprachDatei);
    Schritt(LadeNamenListe);
    h.PrivatGruppenZahl = 0;
    try {
        LadePrivatGruppen();
        return true;
    } catch (const std::exception& fehler) {
        warum = Meldung::BeimLesen(fehler);
    }
    // A table that fails part-way through has overwritten the group tables: the standard ones
    // take their place again, and no private group is offered.
    const bool ueberschrieben = h.PrivatGruppenZahl > 0;
    h.PrivatGruppenZahl = 0;
    if (!ueberschrieben)
        return true;
    Schritt(LeseMaxIni);
    if (!LadeKartenDaten())
        return false;
    Schritt(LadeSprachDatei);
    return true;
}

void A1_Main::meldeKeinePrivatgruppe(const Meldung::Ursache& warum)
{
    const QString& s = H().Sprache;
    const QString titel = NachSprache(s, {"Keine eigenen Bilder vorhanden", "No own pictures available",
                                          "No hay fotos propias disponibles", "Pas de photos privées disponibles",
                                          "Geen eigen foto's beschikbaar"});
    if (titel.isNull())
        return;
    const QString text = NachSprache(
        s, {"Es sind keine privaten Bilder vorhanden. Oder es wurden falsche Eintragungen unterneommen. ",
            "There are no private pictures or wrong entries have been made.",
            "No hay imágenes privadas o se han realizado entradas incorrectas.",
            "Il n'y a pas d'images privées ou des entrées incorrectes ont été faites.",
            "Er zijn geen privéafbeeldingen of onjuiste gegevens ingevoerd."});
    QMessageBox box(QMessageBox::NoIcon, titel, Meldung::MitGrundDarunter(text, warum.in(s)), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("KeinePrivatgruppe"));
    box.exec();
}

// ---------------------------------------------------------------------------------------------
// The clicks

void A1_Main::FensterMitNeuemSpiel(const std::function<void()>& zeigeFenster)
{
    Mauszeiger(11);
    Nachricht->setText(QString());
    if (!Abbruchfrage())
        return;
    zeigeFenster();
    NeuesSpielSchritt();
    Mauszeiger(0);
}

void A1_Main::Bilderzahl_Click()
{
    FensterMitNeuemSpiel([this] { A3_Kartenzahl f(this); f.zeige(); });
}

void A1_Main::NamenWahl_Click()
{
    FensterMitNeuemSpiel([this] { A2_Namen f(this); f.zeige(); });
}

void A1_Main::RückenTaste_Click()
{
    Nachricht->setText(QString());
    Mauszeiger(11);
    if (!Abbruchfrage())
        return;
    { B2_RueckenKarte f(this); f.zeige(); }
    Mauszeiger(0);
    NeuesSpielSchritt();
}

void A1_Main::BilderGruppenTaste_Click()
{
    Haupt& h = H();
    Mauszeiger(11);
    // Nothing is read again before the answer: a running game that goes on keeps its group,
    // its points, its border and its backs.
    if (!Abbruchfrage() || !LiesFuerStandardgruppen())
        return;
    Nachricht->setText(QString());
    {
        BilderWahl1 f(this);
        if (f.zeige() < 0)
            return;  // the program is ending
    }
    h.BildFormat = Spiel::GruppenWert(h.GruppenFormat, h.Gruppe);
    Formatschritt();
    NeuesSpielSchritt();
    Mauszeiger(0);
    zeigeGruppenordner();
}

void A1_Main::OpenButton_Click()
{
    Haupt& h = H();
    h.BildFormat = 0;
    Set_KartenApperance(0, 1);
    Mauszeiger(11);
    Nachricht->setText(QString());
    if (!Abbruchfrage())
        return;
    SetzeTischTexte();
    { C1_OEffnen f(this); f.zeige(); }
    Formatschritt();
    NeuesSpielSchritt();
    Mauszeiger(0);
    if (h.GewaehlteDatei == u"leer") {
        bool gruppenGelesen = true;
        Schritt([&] { gruppenGelesen = LadeStandardGruppen(); });
        if (!gruppenGelesen)
            return;  // the program is ending
    }
    zeigeGruppenordner();
}

void A1_Main::PrivatButton_Click()
{
    Haupt& h = H();
    // While a game runs the tables are read only after a yes; whether there is anything to
    // choose from is found out without touching them.
    const bool spielLief = h.SpielLaeuft == -1;
    bool vorhanden = false;
    Meldung::Ursache warum;
    if (spielLief) {
        vorhanden = PrivatgruppenVorhanden(warum);
    } else {
        if (!LiesFuerPrivatgruppen(warum))
            return;  // the program is ending
        vorhanden = h.PrivatGruppenZahl != 0;
    }
    if (!vorhanden) {
        meldeKeinePrivatgruppe(warum);
        return;
    }
    Mauszeiger(11);
    if (!Abbruchfrage())
        return;
    if (spielLief && !LiesFuerPrivatgruppen(warum))
        return;  // the program is ending
    Nachricht->setText(QString());
    {
        BilderWahl2 f(this);
        if (f.zeige() < 0)
            return;  // the program is ending
    }
    // No format step: private groups keep the single-line border and the plain backs.
    NeuesSpielSchritt();
    Mauszeiger(0);
    zeigeGruppenordner();
}

void A1_Main::Punkte1_Click()
{
    Mauszeiger(11);
    { B4_Punkeliste f(this); f.zeige(); }
    Mauszeiger(0);
    // While a game runs the new game asks the abandon question itself.
    if (H().NeuesSpielNachListe == 1)
        SpielBeginn_Click();
}

void A1_Main::H1_Click()
{
    Nachricht->setText(QString());
    Mauszeiger(11);
    { C2_Hilfe f(this); f.zeige(); }
    Mauszeiger(0);
}

void A1_Main::Home_Click()
{
    Nachricht->setText(QString());
    Mauszeiger(11);
    { B3_Webseiten f(this); f.zeige(); }
    Mauszeiger(0);
}
