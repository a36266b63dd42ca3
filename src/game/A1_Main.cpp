// The game table's procedures: start-up and the start frame, layout and faces, the deal, a new
// game, the turn, the end of the game, the cursors and the bar's switch. The controls are built in
// A1_Main_Aufbau.cpp, the long texts stand in A1_Main_Texte.cpp, the bar's buttons in
// A1_Main_Leiste.cpp.
#include "A1_Main.h"
#include "A1_Main_Intern.h"

#include "Spiellogik.h"
#include "TastenAblage.h"
#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/Bildspeicher.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Meldungen.h"
#include "shared/Routinen.h"
#include "shared/Sprachtext.h"
#include "shared/Twips.h"
#include "shared/Webadressen.h"
#include "shared/Zufall.h"
#include "shared/basis/Pfade.h"

#include "deck/A3_Kartenzahl.h"
#include "info/B1_Optionen.h"
#include "info/C3_Verlassen_Programm.h"
#include "pictures/BilderWahl1.h"
#include "players/A2_Namen.h"
#include "players/B4_Punkeliste.h"

#include <QFrame>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

using namespace Tisch;

namespace {
// A back drawn by the program for a card whose back picture cannot be loaded.
QPixmap GezeichneterRuecken()
{
    QPixmap bild(tw(1575), tw(1935));
    bild.fill(Akzent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(QColor(255, 255, 255, 90), 2));
    for (int x = -bild.height(); x < bild.width(); x += 12)
        maler.drawLine(x, 0, x + bild.height(), bild.height());
    maler.setPen(QPen(Qt::white, 3));
    maler.drawRoundedRect(QRectF(bild.rect()).adjusted(6, 6, -6, -6), 6, 6);
    return bild;
}

// Reads a card's value from its tag as the leading number of the text ("genommen" gives 0).
int LeadingNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    int vorzeichen = 1;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        vorzeichen = text[i] == u'-' ? -1 : 1;
        ++i;
    }
    long wert = 0;
    while (i < text.size() && text[i].isDigit() && wert < 100000)
        wert = wert * 10 + text[i++].digitValue();
    return static_cast<int>(std::clamp(vorzeichen * wert, -32768L, 32767L));
}

// Loads a picture into a control only when it can be read; otherwise the control keeps its picture.
// The file is also named in the control's property "BildDatei" (emptied where the table draws a
// back of its own).
bool LadeFallsMoeglich(BildLabel* ziel, const QString& datei)
{
    if (!ziel || !ziel->ladeBildWennDa(datei))
        return false;
    ziel->setProperty("BildDatei", datei);
    return true;
}
}

// ---------------------------------------------------------------------------------------------
// Start-up and the start frame

void A1_Main::ladeStartbilder()
{
    const Haupt& h = H();
    LadeFallsMoeglich(Titelbild, h.GraPfad + QLatin1String(TitelbildDatei));
    LadeFallsMoeglich(MaraBild, h.GraPfad + QLatin1String(MaraDatei));
}

void A1_Main::Form_Load()
{
    Haupt& h = H();
    Mauszeiger(11);
    Schritt([&] { ZentriereFenster(this, 4); });
    Schritt([&] { SetzeDickenRand(this); });
    Randomize();
    Schritt([&] { ErmittleOrdner(); });
    AnfangsFenster->move(tw(-20), 0);
    // The smaller window keeps the top left corner the centring gave the window of design size, and
    // needs no placing of its own: that centring kept the larger window inside the screen's
    // available area, or its top left corner where it is larger, and so the smaller one too.
    setFixedSize(tw(13215), tw(8160));

    h.TonAus = 0;
    ReDim(h.Kartenstapel, 110);
    h.RueckenNummer = 0;
    h.JokerBild = 0;
    h.KartenCode = 34;
    h.Gruppe = 1;
    h.RueckenVorlage = QStringLiteral("R0000");
    h.BildEndung = QStringLiteral(".jpg");
    h.PunktePaar = 5;
    h.PunkteUngleich = 0;
    h.PunkteJoker = -10;
    h.PunkteBonus = 10;
    h.SofortStarten = 1;
    h.PrivatGruppenZahl = 0;

    SetzePfade(BasisAusStartOrdner(h.StartOrdner));

    ladeStartbilder();
    Sprachenwahl->setText(QStringLiteral("Einstellungen / Optionen / Sprache") + QChar(10) +
                          QStringLiteral("Settings / Options / Language"));
    Schritt([] { SpieleTon(QStringLiteral("Titel")); });
    // Without the standard group table the program is ending: nothing more is set up.
    bool gruppenGelesen = true;
    Schritt([&] { gruppenGelesen = LadeStandardGruppen(); });
    if (!gruppenGelesen)
        return;
    // The start names a names list that cannot be read; the tables read again later do not.
    if (const QString beschaedigt = MeldungUnlesbareNamenListe(); !beschaedigt.isEmpty() && Dienste().meldung)
        Dienste().meldung(beschaedigt);

    if (h.NamenDatei.isEmpty())
        h.NamenDatei = QStringLiteral("skz_names1.dat");
    if (h.Sprache.isEmpty())
        h.Sprache = QStringLiteral("D");
    SetzeStartTipps();
    SetzeStartTexte();
    Mauszeiger(0);
}

void A1_Main::OKTaste_Click()
{
    Mauszeiger(11);
    AnfangsFenster->hide();
    StartfensterOK();
}

void A1_Main::StartfensterOK()
{
    Haupt& h = H();
    h.Gruppe = 1;
    SetzeTischTexte();
    Farben(Nachricht, NachrichtFarbe, &Akzent);
    Fenstergroesse2();
    Zug.Warten = 0;
    Set_KartenApperance(0, 1);
    h.SofortStarten = 1;
    SetzeKartenzahl(h.KartenCode);
    Mauszeiger(11);
    const bool fragen = h.StarteMitFragen == 1;
    if (!fragen) {
        SpielBeginn_Click();
    } else {
        { A2_Namen f(this); f.zeige(); }
        {
            BilderWahl1 f(this);
            if (f.zeige() < 0)
                return;  // the program is ending
        }
        { A3_Kartenzahl f(this); f.zeige(); }
    }
    zeigeGruppenordner();
    Mauszeiger(0);
    if (fragen)
        ZaehleMitspieler();
}

void A1_Main::Starte_nicht_Click()
{
    // Nothing is saved: closing the only window ends the program.
    close();
}

void A1_Main::Optionen_normal_Click()
{
    Mauszeiger(11);
    Einstellungen_Taste_Click();
    Mauszeiger(0);
    SetzeStartTipps();
    SetzeStartTexte();
}

void A1_Main::WebTaste_Click()
{
    OeffneWebseite(QString::fromLatin1(Webadresse::Macher.adresse));
}

void A1_Main::AnfangsFenster_Click() {}

// ---------------------------------------------------------------------------------------------
// The settings window, leaving the program

void A1_Main::Einstellungen_Taste_Click()
{
    { B1_Optionen f(this); f.zeige(); }
    SetzeTischTexte();
}

void A1_Main::Verlassen_Click()
{
    Haupt& h = H();
    const QString wort = NachSprache(h.Sprache, {"Beenden", "End", "Fin", "Fin", "Einde"});
    if (!wort.isNull())
        Nachricht->setText(wort);
    if (h.SpielLaeuft == -1) {
        { C3_Verlassen_Programm f(this); f.zeige(); }
        if (h.AntwortJa == 0)
            return;
    }
    Schritt([] { SpieleTon(QStringLiteral("OFF")); });
    const Gespeichert einstellungen = Speichere(SchreibeStartIni);
    if (einstellungen != Gespeichert::Ja && Dienste().meldung) {
        // The exit goes on, but the player learns what became of this session's settings: lost
        // when they could not be written, or saved without the system's word that they are on the
        // disk.
        static const FuenfTexte verloren{
            "Die Einstellungen dieser Sitzung gehen beim Beenden verloren.",
            "The settings of this session are lost when the program ends.",
            "Los ajustes de esta sesión se pierden al cerrar el programa.",
            "Les réglages de cette session sont perdus à la fermeture du programme.",
            "De instellingen van deze sessie gaan verloren wanneer het programma sluit."};
        QString text = Meldung::Einstellungen(h.Sprache, einstellungen);
        if (einstellungen == Gespeichert::Nein)
            text += u' ' + NachSpracheSonstDeutsch(h.Sprache, verloren);
        Dienste().meldung(text);
    }
    Schritt([] { EntladeAlleFenster(); });
    // The program ends when its last window has closed.
    close();
}

// ---------------------------------------------------------------------------------------------
// Layout and faces

void A1_Main::TischAufbauen()
{
    Haupt& h = H();
    Mauszeiger(11);
    // Every card is hidden and the cards of the configuration shown again. A card that is shown
    // again stays shown instead: showing a card under the mouse's window asks the window system
    // where the mouse is, and nothing is drawn in between.
    const int karten = std::clamp(h.Kartenzahl, 0, static_cast<int>(KartenAnzahl));
    for (int i = karten; i < KartenAnzahl; ++i)
        Karte[i]->hide();
    setFixedSize(tw(h.FensterBreite), tw(h.FensterHoehe));
    // The window "takes" its size only when the screen can hold it.
    const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize platz = bildschirm ? bildschirm->availableGeometry().size() : QSize(INT_MAX, INT_MAX);
    if (width() <= platz.width() && height() <= platz.height()) {
        Schritt([&] { ZentriereFenster(this, 4); });
        const TastenAblage::Ablagebild& ende = TastenAblage::Ablage().EndeMaus;
        setzeKartenZeiger(ende.name, ende.alsCursor());
        for (int i = 0; i < karten; ++i) {
            Karte[i]->show();
            LegeRücken(i);
        }
        Mauszeiger(0);
        return;
    }
    for (int i = 0; i < karten; ++i)
        Karte[i]->hide();
    Fenstergroesse2();
    Schritt([&] { ZentriereFenster(this, 4); });
    const QString text = NachSprache(h.Sprache, {"Bildschirm ist zu klein.", "Screen size too small.",
                                                 "La pantalla es muy pequeña.", "L'écran est trop petit.",
                                                 "Scherm is te klein."});
    if (!text.isNull() && Dienste().meldung)
        Dienste().meldung(text);
    SetzeKartenzahl(0);
    Mauszeiger(0);
}

void A1_Main::Fenstergroesse2()
{
    setFixedSize(tw(12795), tw(9120));
    Schritt([&] { ZentriereFenster(this, 4); });
}

void A1_Main::Set_KartenApperance(int, int B)
{
    // Every card is flat; only the border style changes.
    for (BildLabel* karte : Karte)
        karte->setzeRahmen(B == 1);
}

void A1_Main::DoZeigeEinzelKarte(int KartenArt, int LageDerKarte)
{
    DoSoundKarte();
    if (LageDerKarte < 0 || LageDerKarte >= KartenAnzahl)
        return;
    // A face that cannot be loaded leaves the card showing what it showed (its back).
    LadeFallsMoeglich(Karte[LageDerKarte], Spiel::KartenBildDatei(KartenArt));
}

void A1_Main::LegeRücken(int KartenStelle)
{
    if (KartenStelle < 0 || KartenStelle >= KartenAnzahl)
        return;
    BildLabel* karte = Karte[KartenStelle];
    if (!LadeFallsMoeglich(karte, Spiel::RueckenBildDatei())) {
        karte->setzeBild(GezeichneterRuecken());
        karte->setProperty("BildDatei", QString());
    }
}

void A1_Main::dieKarte(int Wert)
{
    H().KartenWert = LeadingNumber(KartenTag(Wert));
}

QString A1_Main::KartenTag(int index) const
{
    if (index < 0 || index >= KartenAnzahl)
        return {};
    return Karte[index]->property("Tag").toString();
}

void A1_Main::SetzeKartenTag(int lage, const QString& tag)
{
    if (lage >= 0 && lage < KartenAnzahl)
        Karte[lage]->setProperty("Tag", tag);
}

void A1_Main::VersteckeKarte(int lage)
{
    if (lage >= 0 && lage < KartenAnzahl)
        Karte[lage]->hide();
}

void A1_Main::Zeige_alle_am_Ende()
{
    Haupt& h = H();
    Mauszeiger(11);
    const int summe = std::min({h.Kartensumme, static_cast<int>(KartenAnzahl),
                                static_cast<int>(h.Kartenstapel.size()) - 1});
    // Every face is read from its file as the card shows it; the files are decoded together first.
    QStringList faces;
    for (int i = 0; i < summe; ++i)
        faces << Pfade::normal(Spiel::KartenBildDatei(h.Kartenstapel[i + 1]));
    const std::vector<QPixmap> vorgelesen = Bildspeicher::LiesVoraus(faces, Karte[0]->zeigegroesse());
    for (int i = 0; i < summe; ++i) {
        h.KartenWert = h.Kartenstapel[i + 1];
        Karte[i]->show();
        DoZeigeEinzelKarte(h.KartenWert, i);
    }
    Mauszeiger(0);
    Maus_Ende_Sprache();
}

void A1_Main::ZeigeAnsichtsFeld()
{
    const Haupt& h = H();
    const QString text = Spiel::AnsichtsFeldText(h.Sprache, h.RestKarten, h.RestJoker, h.RestBonus);
    if (!text.isNull())
        KartenHinweis->setText(text);
}

void A1_Main::DoSoundKarte()
{
    const int n = ZufallIndex(8);
    SpieleTon(QStringLiteral("Karte") + QString::number(n));
}

// ---------------------------------------------------------------------------------------------
// The deal

void A1_Main::Karten_auslegen()
{
    Haupt& h = H();
    TischAufbauen();
    DoSetzeKarten();
    DoMischeKarten();
    DoSchreibeInTag();
    h.RestKarten = h.Kartensumme;
    h.RestJoker = h.Jokerzahl;
    h.RestBonus = h.Bonuszahl;
    ZeigeAnsichtsFeld();
    Spiel::ZieheZeigbarenJoker(m_gabe, Karte[0]->zeigegroesse());
    meldeBildermangel();
}

void A1_Main::DoSetzeKarten()
{
    // Only pictures that can be shown are dealt: any other would be a card without a face.
    m_gabe = {};
    Spiel::SetzeZeigbareKarten(m_gabe, Karte[0]->zeigegroesse());
}

void A1_Main::meldeBildermangel()
{
    // Told once for each group: what the deal found that has not been told for it yet, in one
    // message. Pictures that repeat are told once for each deck size.
    const Haupt& h = H();
    const QString gruppe = QString::number(h.BilderQuelle) + u'|' + Spiel::GruppenText(h.GruppenOrdner, h.Gruppe) +
                           u'|' + h.DownloadOrdner;
    if (gruppe != m_bildermangel.gruppe)
        m_bildermangel = {gruppe, {}};
    QStringList texte;
    // A text is made only when it is told: why pictures were left out is found by reading their files.
    const auto neu = [&](const QString& befund, const auto& text) {
        if (m_bildermangel.gemeldet.contains(befund))
            return;
        m_bildermangel.gemeldet.insert(befund);
        texte << text();
    };
    // The first few files left out are named, the others counted: a family's sixty photos make no
    // list to read.
    constexpr int Genannt = 5;
    if (m_gabe.bilderErsetzt)
        neu(QStringLiteral("Bilder"), [&] { return ErsatzText(h.Sprache, ErsatzArt::Bilder); });
    else if (!m_gabe.genug)
        neu(QStringLiteral("Paare %1").arg(h.Paarzahl), [&] {
            return ZuWenigBilderText(h.Sprache, Spiel::ErsteAusgelassene(m_gabe, Genannt),
                                     static_cast<int>(m_gabe.ausgelassen.size()));
        });
    if (m_gabe.bonusErsetzt)
        neu(QStringLiteral("Bonus"), [&] { return ErsatzText(h.Sprache, ErsatzArt::Bonus); });
    if (m_gabe.jokerErsetzt)
        neu(QStringLiteral("Joker"), [&] { return ErsatzText(h.Sprache, ErsatzArt::Joker); });
    if (!texte.isEmpty() && Dienste().meldung)
        Dienste().meldung(texte.join(u'\n'));
}

void A1_Main::DoMischeKarten()
{
    Spiel::DoMischeKarten();
}

void A1_Main::DoSchreibeInTag()
{
    const Haupt& h = H();
    const int summe = std::min({h.Kartensumme, static_cast<int>(KartenAnzahl),
                                static_cast<int>(h.Kartenstapel.size()) - 1});
    for (int p = 1; p <= summe; ++p)
        SetzeKartenTag(p - 1, QString::number(h.Kartenstapel[p]));
}

// ---------------------------------------------------------------------------------------------
// New game and players

void A1_Main::SpielBeginn_Click()
{
    Haupt& h = H();
    AnfangsFenster->hide();
    if (!Abbruchfrage())
        return;
    h.NeuesSpielNachListe = 0;
    Nachricht->setText(QString());
    if (leisteGezeigt())
        Umschalter_Click();
    Mauszeiger(11);
    Zug.Warten = 0;
    Karten_auslegen();
    Mitspieler_zusammenstellen();
    Mauszeiger(0);
    h.SpielLaeuft = -1;
    Farben(Nachricht, NachrichtFarbe, &Akzent);
    Maus_Spielbereit(1);
    Zug.KlickZahl = 0;
    Nachricht->setText(NachSprache(h.Sprache, {"Neues Spiel.", "New Game", "Partido nuevo", "Nouveau jeu.", "Nieuw spel."}));
}

void A1_Main::Mitspieler_zusammenstellen()
{
    Haupt& h = H();
    ZaehleMitspieler();
    if (h.SpielerName.size() < 19)
        h.SpielerName.resize(19);
    if (h.Punkte.size() < 19)
        h.Punkte.resize(19, 0);
    if (h.SpielerZahl > 1)
        MitSpielerMischen();
    h.AktSpieler = 1;
    NamenAnzeigeFeld->setText(h.SpielerName[1]);
    Maus_Spielbereit(1);
}

void A1_Main::MitSpielerMischen()
{
    Spiel::MitSpielerMischen();
}

// ---------------------------------------------------------------------------------------------
// The turn and the continue-click

void A1_Main::Karte_Click(int Index)
{
    Zug.Karte_Click(Index);
}

void A1_Main::mouseReleaseEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint()))
        Form_Click();
}

void A1_Main::Form_Click() { schalte_um(); }
void A1_Main::Nachricht_Click() { schalte_um(); }
void A1_Main::KartenHinweis_Click() { schalte_um(); }
void A1_Main::Directory_Text_Click() { schalte_um(); }
void A1_Main::NamenAnzeigeFeld_Click() {}
void A1_Main::schalte_um() { Zug.schalte_um(); }

void A1_Main::ZeigeNachricht(const QString& text)
{
    Nachricht->setText(text);
}

void A1_Main::ZeigeNamenAnzeige(const QString& text)
{
    NamenAnzeigeFeld->setText(text);
}

void A1_Main::SpieleZugTon(const QString& tonname)
{
    SpieleTon(tonname);
}

void A1_Main::überprüfe_Spielende()
{
    Haupt& h = H();
    if (h.RestKarten != 0)
        return;
    const QString ende = NachSprache(h.Sprache, {"Ende des Spiels.", "Game Over", "Fin del partido", "Fin du jeu.",
                                                 "Einde van het spel."});
    if (!ende.isNull())
        Nachricht->setText(ende);
    if (!leisteGezeigt()) {
        Umschalter_Click();
        LadeFallsMoeglich(Umschalter, h.GraPfad + QStringLiteral("Button10n.jpg"));
    }
    Zeige_alle_am_Ende();
    h.SpielLaeuft = 0;
    Maus_Endeclick();
    { B4_Punkeliste liste(this); liste.zeige(); }
    Mauszeiger(0);
    if (h.NeuesSpielNachListe == 1)
        SpielBeginn_Click();
}

// ---------------------------------------------------------------------------------------------
// Cursors

QString A1_Main::ZeigerName(const QWidget* steuerelement)
{
    return steuerelement ? steuerelement->property("ZeigerName").toString() : QString();
}

// Every pointer change reaches the window system, so a control is given only a pointer it has not.
void A1_Main::setzeZeiger(QWidget* steuerelement, const QString& name, const QCursor& zeiger)
{
    if (steuerelement->testAttribute(Qt::WA_SetCursor) && ZeigerName(steuerelement) == name)
        return;
    steuerelement->setCursor(zeiger);
    steuerelement->setProperty("ZeigerName", name);
}

void A1_Main::setzeKartenZeiger(const QString& name, const QCursor& zeiger)
{
    m_kartenZeiger = {name, zeiger, std::min(H().Kartenzahl, static_cast<int>(KartenAnzahl))};
    for (int i = 0; i < m_kartenZeiger.karten; ++i)
        if (Karte[i]->underMouse())
            gibKarteDenZeiger(i);
}

void A1_Main::gibKarteDenZeiger(int index)
{
    // Cards behind the configuration keep the pointer they have.
    if (index < m_kartenZeiger.karten)
        setzeZeiger(Karte[index], m_kartenZeiger.name, m_kartenZeiger.zeiger);
}

bool A1_Main::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The mouse comes over a card: Qt shows the card's pointer right after this event.
    if (ereignis->type() == QEvent::Enter) {
        const auto karte = std::find(Karte.begin(), Karte.end(), objekt);
        if (karte != Karte.end())
            gibKarteDenZeiger(static_cast<int>(karte - Karte.begin()));
    }
    // The start frame is left for good when the first game starts: its two pictures, the largest
    // the program holds, are let go while it is hidden, and read again should it show again.
    if (objekt == AnfangsFenster) {
        if (ereignis->type() == QEvent::Hide) {
            Titelbild->leere();
            MaraBild->leere();
        } else if (ereignis->type() == QEvent::Show && (Titelbild->bild().isNull() || MaraBild->bild().isNull())) {
            ladeStartbilder();
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void A1_Main::Maus_Spielbereit(int Ikon)
{
    const TastenAblage& a = TastenAblage::Ablage();
    const TastenAblage::Ablagebild& karten = a.Hand(Ikon);
    const TastenAblage::Ablagebild& hand5 = a.Hand(5);
    setzeKartenZeiger(karten.name, karten.alsCursor());
    setzeZeiger(this, hand5.name, hand5.alsCursor());
    setzeZeiger(Nachricht, hand5.name, hand5.alsCursor());
    setzeZeiger(KartenHinweis, hand5.name, hand5.alsCursor());
}

void A1_Main::Maus_WeiterKlick()
{
    const TastenAblage& a = TastenAblage::Ablage();
    setzeKartenZeiger(a.Hand(6).name, a.Hand(6).alsCursor());
    setzeZeiger(this, a.Hand_normal.name, a.Hand_normal.alsCursor());
    setzeZeiger(Nachricht, a.Hand_normal.name, a.Hand_normal.alsCursor());
    setzeZeiger(KartenHinweis, a.Hand_normal.name, a.Hand_normal.alsCursor());
}

void A1_Main::Maus_Joker()
{
    const TastenAblage& a = TastenAblage::Ablage();
    setzeKartenZeiger(a.Joker_Ikon.name, a.Joker_Ikon.alsCursor());
    setzeZeiger(this, a.Hand_normal.name, a.Hand_normal.alsCursor());
}

void A1_Main::Maus_bonus()
{
    const TastenAblage& a = TastenAblage::Ablage();
    setzeKartenZeiger(a.Bonus_Ikon.name, a.Bonus_Ikon.alsCursor());
    setzeZeiger(this, a.Hand_normal.name, a.Hand_normal.alsCursor());
}

namespace {
const TastenAblage::Ablagebild* EndHand(const QString& sprache)
{
    const TastenAblage& a = TastenAblage::Ablage();
    const TastenAblage::Ablagebild* haende[5] = {&a.Hand_ENDE, &a.Hand_END, &a.Hand_FIN, &a.Hand_FIN, &a.Hand_EINDE};
    const int i = SprachIndex(sprache);
    return i < 0 ? nullptr : haende[i];
}
}

void A1_Main::Maus_Endeclick()
{
    if (const TastenAblage::Ablagebild* hand = EndHand(H().Sprache))
        setzeZeiger(this, hand->name, hand->alsCursor());
}

void A1_Main::Maus_Ende_Sprache()
{
    const TastenAblage::Ablagebild* hand = EndHand(H().Sprache);
    if (!hand)
        return;
    const QCursor& zeiger = hand->alsCursor();
    setzeKartenZeiger(hand->name, zeiger);
    setzeZeiger(this, hand->name, zeiger);
    setzeZeiger(Nachricht, hand->name, zeiger);
    setzeZeiger(KartenHinweis, hand->name, zeiger);
}

// ---------------------------------------------------------------------------------------------
// Showing and hiding the bar

bool A1_Main::leisteGezeigt() const
{
    return Verlassen->isVisibleTo(this);
}

std::vector<QWidget*> A1_Main::LeistenSteuerelemente() const
{
    std::vector<QWidget*> liste;
    for (QWidget* w : {static_cast<QWidget*>(SpielBeginn), static_cast<QWidget*>(Bilderzahl),
                       static_cast<QWidget*>(NamenWahl), static_cast<QWidget*>(RückenTaste),
                       static_cast<QWidget*>(BilderGruppenTaste), static_cast<QWidget*>(Einstellungen_Taste),
                       static_cast<QWidget*>(Punkte1), static_cast<QWidget*>(Home), static_cast<QWidget*>(Verlassen),
                       static_cast<QWidget*>(PrivatButton), Shape3[3], static_cast<QWidget*>(H1),
                       static_cast<QWidget*>(OpenButton), Shape3[0], Shape3[1], Shape3[2]}) {
        if (w)
            liste.push_back(w);
    }
    return liste;
}

void A1_Main::Umschalter_Click()
{
    UmSchalten();
}

void A1_Main::UmSchalten()
{
    const bool gezeigt = leisteGezeigt();
    for (QWidget* w : LeistenSteuerelemente())
        w->setVisible(!gezeigt);
    Image1->setVisible(gezeigt);
    NamenAnzeigeFeld->setVisible(gezeigt);
    LadeFallsMoeglich(Umschalter, H().GraPfad + (gezeigt ? QStringLiteral("Button10closed.jpg")
                                                         : QStringLiteral("Button10n.jpg")));
}
