/*
 * Builds and runs the yes/no question window: a header picture, a rule, a picture and two picture
 * buttons with word captions. zeige() clears the answered flag, fills the window in the language
 * in use and calls DialogFenster::zeige. The yes button, the no button and the escape action each
 * go through antworte, which writes the answer and unloads. Any other close leaves the flag false,
 * so zeige sets the answer to 0 afterwards.
 */
#include "JaNeinFrage.h"

#include "Rahmen.h"

#include "shared/BildTaste.h"
#include "shared/DesignBilder.h"
#include "shared/Etikett.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"
#include "shared/Sprachtext.h"
#include "shared/Twips.h"

JaNeinFrage::JaNeinFrage(QWidget* eltern, int hoehe, int bildHoehe, const QString& seitenwort, bool griffZeiger)
    : DialogFenster(eltern, 7200, hoehe)
    , m_seitenwort(seitenwort)
{
    Kopf = Rahmen::NeuerKopf(this, 1440, 0);
    // Slot 0 is null and only slot 1 holds the rule, matching the index the header documents.
    Line1 = {nullptr, new Linie(this, 0, 1320, 7440, 1320)};
    Bild = new BildLabel(this);
    Bild->setzeTwips(240, 1440, 3375, bildHoehe);
    Bild->setzeStrecken(false);
    ja1 = Rahmen::NeueBildTaste(this, 4200, 3000, QStringLiteral("jaG.jpg"), QStringLiteral("jaN.jpg"));
    // The design's thumb is the OK buttons' picture, which the data tree spells "JaN.jpg".
    ja1->setzeBild(Design::Knopf(QStringLiteral("JaN.jpg")));
    nein1 = Rahmen::NeueBildTaste(this, 5640, 3000, QStringLiteral("neinG.jpg"), QStringLiteral("neinN.jpg"));
    if (griffZeiger) {
        ja1->setzeHoverCursor(QLatin1String(BildTaste::CursorGedrueckt));
        nein1->setzeHoverCursor(QLatin1String(BildTaste::CursorGedrueckt));
    }
    const EtikettArt wort{.punkte = 9.75, .fett = true, .ausrichtung = Qt::AlignHCenter | Qt::AlignTop,
                          .hinten = Rahmen::Fensterfarbe};
    Ja = NeuesEtikett(this, 3960, 3840, 1215, 375, QStringLiteral("Ja"), wort);
    nein = NeuesEtikett(this, 5400, 3840, 1215, 375, QStringLiteral("Nein"), wort);
    connect(ja1, &BildLabel::Click, this, &JaNeinFrage::ja1_Click);
    connect(nein1, &BildLabel::Click, this, &JaNeinFrage::nein1_Click);
}

int JaNeinFrage::zeige()
{
    // Reset on every call, so an answer given during an earlier showing of the same object cannot
    // count.
    m_beantwortet = false;
    Form_Load();
    const int ergebnis = DialogFenster::zeige();
    // A close by the window manager, for example, sets AntwortJa to 0 even if an earlier question
    // left -1 there.
    if (!m_beantwortet)
        H().AntwortJa = 0;
    return ergebnis;
}

void JaNeinFrage::Form_Load()
{
    Rahmen::LadeAnfang(this);
    SpieleTon(QStringLiteral("Ding"));
    Bild->ladeBild(H().GraPfad + QStringLiteral("Mädchen.jpg"));

    static const FuenfTexte JaWort{"ja", "yes", "Sí", "oui", "ja"};
    static const FuenfTexte NeinWort{"nein", "no", "No", "non", "nee"};
    static const FuenfTexte JaTipp{" Ja ", " Yes ", " Sí ", " Oui ", " Ja "};
    static const FuenfTexte NeinTipp{" Nein ", " No ", " No", " Non ", " Nee "};
    const QString& sprache = H().Sprache;
    // For an unknown language the header stays unloaded, the captions keep "Ja" and "Nein", and
    // the buttons get no tool tips.
    if (SprachIndex(sprache) < 0)
        return;
    ladeKopf(Kopf, m_seitenwort, sprache);
    Ja->setText(NachSprache(sprache, JaWort));
    nein->setText(NachSprache(sprache, NeinWort));
    ja1->setToolTip(NachSprache(sprache, JaTipp));
    nein1->setToolTip(NachSprache(sprache, NeinTipp));
}

void JaNeinFrage::ja1_Click()
{
    antworte(-1);
}

void JaNeinFrage::nein1_Click()
{
    antworte(0);
}

// The escape action answers no, the same as nein1.
void JaNeinFrage::fluchtAktion()
{
    antworte(0);
}

void JaNeinFrage::antworte(int antwort)
{
    H().AntwortJa = antwort;
    // Set before entlade, so the check in zeige sees the answer once the window has closed.
    m_beantwortet = true;
    entlade();
}
