/*
 * Holds the shared base of the information pages and the dispatcher that opens one of them by
 * number. A page's constructor places its controls with the neue... helpers and hands its texts to
 * setzeSprachtexte. Only zeige() then runs Form_Load, which fills those texts in the language in
 * use and plays the greeting sound at the page's point, before passing on to DialogFenster::zeige.
 */
#include "InfoSeite.h"

#include "Info01.h"
#include "Info02.h"
#include "Info04.h"
#include "Info05.h"
#include "Info07.h"
#include "Info08.h"
#include "Info09.h"
#include "Info11.h"
#include "Rahmen.h"

#include "shared/BildTaste.h"
#include "shared/Etikett.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"

#include <QApplication>

// Each page lives in its case block and is destroyed as soon as its zeige() returns.
void ZeigeInfoSeite(int nummer)
{
    // The page stays above the window that asked for it (the names window, the start frame...).
    QWidget* oben = QApplication::activeModalWidget();
    // With no modal window the active window is used; if neither exists, the page gets a null
    // parent.
    if (!oben)
        oben = QApplication::activeWindow();
    switch (nummer) {
    case 1: { Info01 f(oben); f.zeige(); break; }
    case 2: { Info02 f(oben); f.zeige(); break; }
    case 4: { Info04 f(oben); f.zeige(); break; }
    case 5: { Info05 f(oben); f.zeige(); break; }
    case 7: { Info07 f(oben); f.zeige(); break; }
    case 8: { Info08 f(oben); f.zeige(); break; }
    case 9: { Info09 f(oben); f.zeige(); break; }
    case 11: { Info11 f(oben); f.zeige(); break; }
    default: break;
    }
}

InfoSeite::InfoSeite(QWidget* eltern, int breiteTwips, int hoeheTwips, int verlassenLinks, const QString& verlassenTipp,
                     Ton ton)
    : DialogFenster(eltern, breiteTwips, hoeheTwips)
    , m_ton(ton)
{
    Kopf = Rahmen::NeuerKopf(this, 0, 0);
    Verlassen = Rahmen::NeueVerlassenTaste(this, verlassenLinks);
    Verlassen->setToolTip(verlassenTipp);
    connect(Verlassen, &BildLabel::Click, this, &InfoSeite::Verlassen_Click);
}

QLabel* InfoSeite::neuesTextFeld(int index, int links, int oben, int breite, int hoehe, double punkt,
                                 const QString& design, const QColor& farbe)
{
    // resize fills new slots with null, so indices may come in any order or leave gaps. A first
    // call with index 1 gives size 2 with slot 0 null.
    if (TextFeld.size() <= static_cast<size_t>(index))
        TextFeld.resize(index + 1, nullptr);
    TextFeld[index] = NeuesEtikett(this, links, oben, breite, hoehe, design, {.punkte = punkt, .farbe = farbe});
    return TextFeld[index];
}

QLabel* InfoSeite::neueUeberschrift(int links, int oben, int breite, int hoehe, double punkt, const QString& design)
{
    Label1 = NeuesEtikett(this, links, oben, breite, hoehe, design,
                          {.punkte = punkt, .farbe = QColor(255, 0, 0), .hinten = Rahmen::Fensterfarbe});
    return Label1;
}

void InfoSeite::neueLinie(int index, int x1, int y1, int x2, int y2)
{
    if (Line1.size() <= static_cast<size_t>(index))
        Line1.resize(index + 1, nullptr);
    Line1[index] = new Linie(this, x1, y1, x2, y2);
}

void InfoSeite::setzeSprachtexte(const FuenfTexte& verlassen, std::vector<Sprachzeile> zeilen)
{
    m_verlassen = verlassen;
    m_zeilen = std::move(zeilen);
}

int InfoSeite::zeige()
{
    // Form_Load runs here rather than in the base constructor, so it sees the texts the derived
    // constructor passed to setzeSprachtexte.
    Form_Load();
    return DialogFenster::zeige();
}

void InfoSeite::Form_Load()
{
    Rahmen::LadeAnfang(this);
    if (m_ton == Ton::VorSprache)
        SpieleTon(QStringLiteral("Hallo"));
    Sprachschritt();
    // Also reached when the language is unknown, since Sprachschritt returns only from itself.
    // NurSpanisch plays only for "S".
    if (m_ton == Ton::NachSprache || (m_ton == Ton::NurSpanisch && H().Sprache == QStringLiteral("S")))
        SpieleTon(QStringLiteral("Hallo"));
}

void InfoSeite::Sprachschritt()
{
    const QString& sprache = H().Sprache;
    // An unknown language leaves every design caption, the header and the constructor's tool tip
    // as they were.
    if (SprachIndex(sprache) < 0)
        return;
    // A missing header picture leaves the header empty; the texts still follow.
    ladeKopf(Kopf, QStringLiteral("Infos"), sprache);
    Verlassen->setToolTip(NachSprache(sprache, m_verlassen));
    for (const Sprachzeile& zeile : m_zeilen) {
        const QString text = NachSprache(sprache, zeile.texte);
        // MitZeilenbruechen is applied to every text; "%1" is replaced only in rows that carry an
        // einsatz.
        zeile.feld->setText(MitZeilenbruechen(zeile.einsatz ? text.arg(zeile.einsatz(sprache)) : text));
    }
}

void InfoSeite::Verlassen_Click()
{
    standardVerlassen();
}
