// The web-links window and the about page: texts in every language and the design texts for any
// other code, each link entry opening its own page once (also on a double click), the information
// button with the about page on top, the sounds, and pictures of both windows.
#include "Bedienung.h"
#include "Fensterbild.h"
#include "TestHilfe.h"
#include "Webzeuge.h"

#include "info/B3_Webseiten.h"
#include "info/Info03.h"
#include "shared/BildTaste.h"
#include "shared/DesignBilder.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Pruefnaht.h"
#include "shared/Routinen.h"
#include "shared/Webadressen.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// File-name suffixes, indexed by the number SprachNummer returns. The order de, en, es, fr, nl
// must match the text tables below.
const QString Suffixe[5] = {QStringLiteral("_de"), QStringLiteral("_en"), QStringLiteral("_es"),
                            QStringLiteral("_fr"), QStringLiteral("_nl")};

QString Datei(const QString& pfad)
{
    // Keeps what follows the last separator of either kind. Example: "a/b\\c.ico" gives "b\\c.ico"
    // after '/', then "c.ico" after '\\'.
    return pfad.section(u'/', -1).section(u'\\', -1);
}

bool GitarreGespielt()
{
    // Compares only the end of the path, ignoring case, so the folder and the spelling of the path
    // do not matter.
    return LetzteTonDatei().endsWith(QStringLiteral("Gitarre.wst"), Qt::CaseInsensitive);
}

// ---------------------------------------------------------------------------------------------
// The web-links window

const char16_t* const Einleitung[5] = {
    u"Diese Link führen zu einigen meiner Webseiten. Es handelt sich um Themen meiner Kunst und meiner kostenlosen Software.",
    u"Here I present some of my sites. They deal with my art or present my free software.",
    u"Este enlace (link) conduce a algunos de mis sitios web. Estos son temas de mi arte y mi software libre.",
    u"Ce lien mène à certains de mes sites Web. Ce sont des sujets de mon art et de mon logiciel libre.",
    u"Deze link leidt naar een aantal van mijn websites. Dit zijn onderwerpen van mijn kunst en mijn gratis software."};
// Indexed by language number; English and Dutch share " Exit ".
const char16_t* const VerlassenTipps[5] = {u" Verlassen ", u" Exit ", u" Abandonar ", u" Quitter ", u" Exit "};
// Tool tips of the information button, in the same order.
const char16_t* const InfoTipps[5] = {u" Informationen ", u" Informations ", u" Informaciones ", u" Information ",
                                      u" Informatie "};

// The entries' captions and tool tips do not change with the language.
struct EintragText {
    // Caption and tool tip of one link entry.
    QString text, tipp;
};
// One pair per entry in Webadressen order, so the lists of two windows compare by index.
std::vector<EintragText> Eintraege(B3_Webseiten& f)
{
    std::vector<EintragText> texte;
    for (BildLabel* e : f.Webadressen)
        texte.push_back({e->text(), e->toolTip()});
    return texte;
}

// The entries that a mark "X" stands right beside.
std::vector<int> Markiert(const B3_Webseiten& f)
{
    std::vector<int> markiert;
    // Only Label1[0] to Label1[3] are marks; Label1[4] holds the legend.
    for (int m = 0; m < 4; ++m) {
        const QRect marke = f.Label1[m]->geometry();
        for (int i = 0; i < B3_Webseiten::AnzahlVerweise; ++i) {
            const QRect e = f.Webadressen[i]->geometry();
            // An entry counts as marked when the mark starts 1 to 9 pixels right of the entry's
            // right edge and the two overlap vertically. Example: entry right edge 200 and mark
            // left edge 205 give 5, which counts.
            if (marke.left() - e.right() > 0 && marke.left() - e.right() < 10 && marke.top() < e.bottom()
                && marke.bottom() > e.top())
                markiert.push_back(i);
        }
    }
    // Sorted, so the result does not depend on the order of the marks.
    std::sort(markiert.begin(), markiert.end());
    return markiert;
}

class WebseitenSprache : public ::testing::TestWithParam<QString> {};

TEST_P(WebseitenSprache, KopfTexteTippsUndGitarre)
{
    Datenbaum baum;
    std::vector<EintragText> deutsch;
    {
        H().Sprache = QStringLiteral("D");
        B3_Webseiten f;
        deutsch = Eintraege(f);
    }
    H().Sprache = GetParam();
    // Negative for any code other than the five, which leads to the design-text branch below.
    const int sprache = SprachNummer(GetParam());
    SpieleTon(QString());
    // A pointer other than 0 is set first, so the check for 0 shows that the window set it back.
    Mauszeiger(11);
    B3_Webseiten fenster;
    Bediene(fenster, fenster.Verlassen, [&] {
        EXPECT_EQ(AktuellerMauszeiger(), 0);
        EXPECT_TRUE(GitarreGespielt()) << LetzteTonDatei().toStdString();
        if (sprache >= 0) {
            EXPECT_EQ(fenster.Kopf->bildDatei(), H().GraPfad + QStringLiteral("Y_WEB") + Suffixe[sprache] + QStringLiteral(".jpg"));
            EXPECT_FALSE(fenster.Kopf->bild().isNull());
            EXPECT_EQ(fenster.Text1->text(), QString::fromUtf16(Einleitung[sprache]));
            EXPECT_EQ(fenster.Verlassen->toolTip(), QString::fromUtf16(VerlassenTipps[sprache]));
            EXPECT_EQ(fenster.Info->toolTip(), QString::fromUtf16(InfoTipps[sprache]));
        } else {
            EXPECT_TRUE(fenster.Kopf->bild().isNull());
            EXPECT_EQ(fenster.Text1->text(), QStringLiteral("text1"));
            EXPECT_TRUE(fenster.Verlassen->toolTip().isEmpty());
            EXPECT_EQ(fenster.Info->toolTip(), QStringLiteral("Informationen"));
        }
        // Captions and tool tips equal the German ones by index in every language.
        const std::vector<EintragText> jetzt = Eintraege(fenster);
        for (size_t i = 0; i < jetzt.size(); ++i) {
            EXPECT_EQ(jetzt[i].text, deutsch[i].text) << i;
            EXPECT_EQ(jetzt[i].tipp, deutsch[i].tipp) << i;
        }
        // The legend text is fixed for every code.
        EXPECT_EQ(fenster.Label1[4]->text(), QStringLiteral("X = multilinugal"));
    });
}

// One test instance per case from AlleSprachfaelle, each named by SprachfallName.
INSTANTIATE_TEST_SUITE_P(Sprachen, WebseitenSprache, ::testing::ValuesIn(AlleSprachfaelle()), SprachfallName);

// With the sound off the window asks for its sound all the same, and SpieleTon keeps it silent.
TEST(Webseiten, MitAbgeschaltetemTonStill)
{
    Datenbaum baum;
    H().Sprache = QStringLiteral("E");
    H().TonAus = -1;
    SpieleTon(QString());
    B3_Webseiten fenster;
    Bediene(fenster, fenster.Verlassen, [&] { EXPECT_EQ(fenster.Text1->text(), QString::fromUtf16(Einleitung[1])); });
    // The sound is still asked for by its name, but no file is played.
    EXPECT_EQ(LetzterTonWunsch(), QStringLiteral("Gitarre"));
    EXPECT_TRUE(LetzteTonDatei().isEmpty());
    EXPECT_EQ(H().TonAus, -1);
}

TEST(Webseiten, BeschriftungenUndMarken)
{
    Datenbaum baum;
    B3_Webseiten fenster;
    // Every caption begins with two or three blanks; the game's two entries are fixed.
    for (BildLabel* e : fenster.Webadressen) {
        // Built once: two or three blanks followed by a non-blank, so a caption with four leading
        // blanks fails.
        static const QRegularExpression anfang(QStringLiteral("^ {2,3}\\S"));
        EXPECT_TRUE(anfang.match(e->text()).hasMatch()) << e->text().toStdString();
        EXPECT_FALSE(e->toolTip().isEmpty());
    }
    EXPECT_EQ(fenster.Webadressen[1]->text(), QStringLiteral("   Kazumbo Webseite"));
    EXPECT_EQ(fenster.Webadressen[1]->toolTip(), QStringLiteral("Kazumbo"));
    EXPECT_EQ(fenster.Webadressen[0]->toolTip(), QStringLiteral("Hauptseite / Main Page"));
    EXPECT_EQ(fenster.Webadressen[8]->toolTip(), QStringLiteral("Arbeit"));

    // A mark "X" stands right beside entries 0, 1, 2 and 6, and beside no other.
    ASSERT_EQ(fenster.Label1.size(), 5u);
    for (int m = 0; m < 4; ++m)
        EXPECT_EQ(fenster.Label1[m]->text(), QStringLiteral("X"));
    // Entries 0, 1, 2 and 6 are marked, and no other entry is.
    EXPECT_EQ(Markiert(fenster), (std::vector<int>{0, 1, 2, 6}));
}

// The pages behind the entries: ten pages of the data tree, each under its own title; the marked
// entries' pages are written in the five languages, each part under the page's title in its
// language, the others in English only; and nothing on the entries or the pages speaks of the
// programs the game is built with.
TEST(Webseiten, JederEintragPasstZuSeinerSeite)
{
    Datenbaum baum;
    B3_Webseiten fenster;
    const std::vector<int> markiert = Markiert(fenster);
    // Names of build tools that must not appear in entry texts or in page text; the match is not
    // case-sensitive.
    static const QRegularExpression bauprogramm(QStringLiteral("\\btest_|kzgen|ctest|gtest|Datenbaum"),
                                                QRegularExpression::CaseInsensitiveOption);
    // The lang attributes in language-number order, so that lang[s] and seite.titel[s] refer to
    // the same language.
    static const char* const lang[5] = {"de", "en", "es", "fr", "nl"};
    // Collected to show that the addresses are all different.
    QSet<QString> adressen;
    for (int i = 0; i < B3_Webseiten::AnzahlVerweise; ++i) {
        SCOPED_TRACE(i);
        const Webseite& seite = *Webadresse::Links[i];
        adressen << QLatin1String(seite.adresse);
        const QString html = SeitenHtml(seite);
        ASSERT_FALSE(html.isEmpty()) << seite.adresse;
        // A page counts as multilingual exactly when its entry carries a mark.
        const bool mehrsprachig = std::find(markiert.begin(), markiert.end(), i) != markiert.end();
        EXPECT_EQ(seite.mehrsprachig(), mehrsprachig);
        // Pages in one language declare English on the html element; multilingual pages do not.
        EXPECT_EQ(html.contains(QStringLiteral("<html lang=\"en\">")), !mehrsprachig);
        // The title's parts, separated by " · ", one per language on multilingual pages.
        const QStringList titel = SeitenTitel(seite).split(QStringLiteral(" · "));
        for (int s = 0; s < 5; ++s) {
            // Takes the text after the section's opening tag up to the next closing tag. If the
            // tag is missing, section returns empty, which is how a missing language part shows.
            const QString teil = html.section(QStringLiteral("<section lang=\"%1\"").arg(QLatin1String(lang[s])), 1)
                                     .section(QStringLiteral("</section>"), 0, 0);
            EXPECT_EQ(!teil.isEmpty(), mehrsprachig) << lang[s];
            if (mehrsprachig) {
                const QString eigenerTitel = QString::fromUtf8(seite.titel[static_cast<size_t>(s)]);
                EXPECT_TRUE(titel.contains(eigenerTitel)) << eigenerTitel.toStdString();
                // The title is escaped before the search, because the page holds it in escaped
                // form.
                EXPECT_TRUE(teil.contains(QStringLiteral("<h2>") + eigenerTitel.toHtmlEscaped() + QStringLiteral("</h2>")))
                    << eigenerTitel.toStdString();
            }
        }
        if (!mehrsprachig) {
            // A page in one language has only one title, the English one at index 1.
            EXPECT_EQ(titel, QStringList{QString::fromUtf8(seite.titel[1])});
        }
        // Entry caption, entry tool tip and page text are all checked for build-tool names.
        for (const QString& text : {fenster.Webadressen[i]->text(), fenster.Webadressen[i]->toolTip(), html})
            EXPECT_FALSE(bauprogramm.match(text).hasMatch()) << bauprogramm.match(text).captured().toStdString();
    }
    // As many different addresses as there are entries.
    EXPECT_EQ(adressen.size(), B3_Webseiten::AnzahlVerweise) << "ten different pages";
    // The first two links are the maker's page and the game's page.
    EXPECT_EQ(Webadresse::Links[0], &Webadresse::Macher);
    EXPECT_EQ(Webadresse::Links[1], &Webadresse::Spiel);
}

TEST(Webseiten, JederEintragOeffnetSeineSeiteEinmal)
{
    Datenbaum baum;
    H().Sprache = QStringLiteral("D");
    Webzeuge zeuge;
    B3_Webseiten fenster;
    Bediene(fenster, fenster.Verlassen, [&] {
        for (int i = 0; i < B3_Webseiten::AnzahlVerweise; ++i) {
            // Cleared for each entry, so every click must add exactly one address.
            zeuge.adressen.clear();
            QTest::mouseClick(fenster.Webadressen[i], Qt::LeftButton);
            ASSERT_EQ(zeuge.adressen.size(), 1) << i;
            // The address is the entry's own page as a local file of the data tree.
            EXPECT_EQ(zeuge.adressen[0], QUrl::fromLocalFile(baum.datei(QLatin1String(Webadresse::Links[i]->adresse)))) << i;
            EXPECT_EQ(AktuellerMauszeiger(), 0);
            EXPECT_TRUE(fenster.isVisible()) << "the window stays open";
        }
        // Clicks with the other button open nothing, nor do the marks, the text and the header.
        Wache wache([&](QWidget* w) { return w == &fenster; });
        zeuge.adressen.clear();
        // A right click on an entry opens nothing.
        QTest::mouseClick(fenster.Webadressen[3], Qt::RightButton);
        for (QWidget* w : {static_cast<QWidget*>(fenster.Label1[0]), static_cast<QWidget*>(fenster.Text1),
                           static_cast<QWidget*>(fenster.Kopf)})
            QTest::mouseClick(w, Qt::LeftButton);
        EXPECT_TRUE(zeuge.adressen.isEmpty());
    });
    // Any other index does nothing.
    zeuge.adressen.clear();
    // Out-of-range indexes, called directly after the window has closed, add no address.
    fenster.Webadressen_Click(-1);
    fenster.Webadressen_Click(B3_Webseiten::AnzahlVerweise);
    EXPECT_TRUE(zeuge.adressen.isEmpty());
}

TEST(Webseiten, DoppelklickOeffnetDieSeiteEinmal)
{
    Datenbaum baum;
    H().Sprache = QStringLiteral("E");
    Webzeuge zeuge;
    B3_Webseiten fenster;
    // The expected address for entry i: its page as a local file in the data tree.
    const auto seite = [&](int i) { return QUrl::fromLocalFile(baum.datei(QLatin1String(Webadresse::Links[i]->adresse))); };
    Bediene(fenster, fenster.Verlassen, [&] {
        // The toolkit's own double click: two presses in quick succession at one place, which the
        // application turns into press, release, double click, release.
        BildLabel* eintrag = fenster.Webadressen[4];
        int doppel = 0;
        // Counts DblClick signals. It is disconnected right after the double click, so the
        // lambda's references are not used later.
        const auto verbindung = QObject::connect(eintrag, &BildLabel::DblClick, [&] { ++doppel; });
        Doppelklick(eintrag);
        QObject::disconnect(verbindung);
        // The toolkit made exactly one real double click, and it opened the page once.
        EXPECT_EQ(doppel, 1) << "a real double click";
        EXPECT_EQ(zeuge.adressen, QList<QUrl>{seite(4)});

        // The same sequence sent to the entry itself.
        zeuge.adressen.clear();
        // The same sequence sent straight to the entry opens one address, not two.
        QTest::mousePress(fenster.Webadressen[7], Qt::LeftButton);
        QTest::mouseRelease(fenster.Webadressen[7], Qt::LeftButton);
        QTest::mouseDClick(fenster.Webadressen[7], Qt::LeftButton);
        QTest::mouseRelease(fenster.Webadressen[7], Qt::LeftButton);
        EXPECT_EQ(zeuge.adressen, QList<QUrl>{seite(7)});

        // After a double click a single click opens its page again, on the same entry or another.
        zeuge.adressen.clear();
        QTest::mouseClick(fenster.Webadressen[7], Qt::LeftButton);
        Doppelklick(eintrag);
        QTest::mouseClick(fenster.Webadressen[0], Qt::LeftButton);
        // The addresses come in click order: entry 7, then the double-clicked entry 4, then entry
        // 0.
        EXPECT_EQ(zeuge.adressen, (QList<QUrl>{seite(7), seite(4), seite(0)}));
    });
}

TEST(Webseiten, EintraegeZeigenDieGreifhand)
{
    Datenbaum baum;
    Webzeuge zeuge;  // a press and release on an entry is a click that opens its page
    B3_Webseiten fenster;
    Bediene(fenster, fenster.Verlassen, [&] {
        BildLabel* e = fenster.Webadressen[2];
        // A bitmap pointer, not a standard shape.
        EXPECT_EQ(e->cursor().shape(), Qt::BitmapCursor) << "the design's pointing hand";
        // Pressing the right button shows the re3 pointer, and releasing it shows re2.
        QTest::mousePress(e, Qt::RightButton);
        EXPECT_EQ(Datei(e->cursorDatei()), QStringLiteral("X_Greifhand_re3.ico"));
        QTest::mouseRelease(e, Qt::RightButton);
        EXPECT_EQ(Datei(e->cursorDatei()), QStringLiteral("X_Greifhand_re2.ico"));
        QTest::mousePress(e, Qt::LeftButton);
        // A move of 3 pixels with the left button held keeps re2.
        QTest::mouseMove(e, e->rect().center() + QPoint(3, 0));
        EXPECT_EQ(Datei(e->cursorDatei()), QStringLiteral("X_Greifhand_re2.ico"));
        QTest::mouseRelease(e, Qt::LeftButton);
        // The neighbouring entry has no pointer file set.
        EXPECT_EQ(fenster.Webadressen[3]->cursorDatei(), QString()) << "only the entry under the mouse";
    });
}

TEST(Webseiten, InfoOeffnetDieProgramminfoUndDasFensterBleibt)
{
    Datenbaum baum;
    H().Sprache = QStringLiteral("F");
    Webzeuge zeuge;
    B3_Webseiten fenster;
    // The design picture, kept to compare with the button after the page closes.
    const QImage entwurf = Design::Bild(Design::InfoKnopf).toImage();
    Bediene(fenster, fenster.Verlassen, [&] {
        QString geoeffnet;
        bool darunterOffen = false;
        // Records which modal window opened and whether the links window was visible as its parent
        // at that moment.
        BeantworteModal([&](QWidget* modal) {
            geoeffnet = QString::fromLatin1(modal->metaObject()->className());
            darunterOffen = fenster.isVisible() && modal->parentWidget() == &fenster;
            EXPECT_EQ(AktuellerMauszeiger(), 0);
            // While the about page is open, the links window takes no click.
            QTest::mouseClick(fenster.windowHandle(), Qt::LeftButton, {},
                              fenster.Webadressen[1]->geometry().center());
            EXPECT_TRUE(zeuge.adressen.isEmpty());
            QTest::mouseClick(static_cast<Info03*>(modal)->Verlassen, Qt::LeftButton);
        }, 10000, &fenster);
        // Pressed on its own first, so that the pressed picture can be checked before the release.
        QTest::mousePress(fenster.Info, Qt::LeftButton);
        EXPECT_EQ(Datei(fenster.Info->bildDatei()), QStringLiteral("Button12g.jpg"));
        QTest::mouseRelease(fenster.Info, Qt::LeftButton);  // the click opens the page and returns when it closed
        EXPECT_EQ(geoeffnet, QStringLiteral("Info03"));
        EXPECT_TRUE(darunterOffen);
        EXPECT_EQ(AktuellerMauszeiger(), 0);
        EXPECT_EQ(fenster.Info->bild().toImage(), entwurf) << "the normal look of the design again";
        // After the page closes, the links window is the active modal window again.
        EXPECT_EQ(QApplication::activeModalWidget(), &fenster);
        // Usable again, with its own texts: the same click through the window now reaches the entry.
        EXPECT_EQ(fenster.Text1->text(), QString::fromUtf16(Einleitung[3]));
        // The same click through the window now reaches entry 1 and opens the game's page.
        QTest::mouseClick(fenster.windowHandle(), Qt::LeftButton, {}, fenster.Webadressen[1]->geometry().center());
        EXPECT_EQ(zeuge.adressen, QList<QUrl>{QUrl::fromLocalFile(baum.datei(QLatin1String(Webadresse::Spiel.adresse)))});
    });
}

// ---------------------------------------------------------------------------------------------
// The about page

struct InfoText {
    QLabel* Info03::*label;
    // One text per language number; null rows are only checked for length.
    const char16_t* sprache[5];  // null: our own text, only checked for being set
};
// Label1 and Label3 have no fixed text in any language, and Label2 has none in Spanish.
const InfoText InfoTexte[] = {
    {&Info03::TitelText, {u"Informationen zur Entstehung dieses Programms.", u"Information about the creation of this program.",
                          u"Información sobre el origen de este programa.", u"Informations sur l'origine de ce programme.",
                          u"Informatie over de oorsprong van dit programma."}},
    {&Info03::Label1, {nullptr, nullptr, nullptr, nullptr, nullptr}},
    {&Info03::Label2, {u"Das Programm wurde anfangs für meine kleinen Freunde und als Dank für Modelle meiner Kunst weitergegeben. Eine Zeit für einen kleinen Unkonstenbeitrag auch online. Doch seit 2003 wurde es zu Freeware und für alle zum Herunterladen frei gegeben.",
                       u"Since 2003 it was available as freeware. Before that date it was only a give-away for my little friends and models for my art.",
                       nullptr,
                       u"Le programme a été initialement transmis à mes petits amis et en remerciement pour les modèles de mon art. Un moment pour une petite contribution financière. Mais depuis 2003, il a été gratuit pour tout le monde.",
                       u"Het programma werd in eerste instantie doorgegeven aan mijn kleine vrienden en als dank voor modellen van mijn kunst. Een tijd voor een kleine Unkonstenbeitrag online. Maar sinds 2003 is het freeware en gratis voor iedereen om te downloaden."}},
    {&Info03::Label3, {nullptr, nullptr, nullptr, nullptr, nullptr}},
};
// Frame captions, indexed by language number.
const char16_t* const Rahmentitel[5] = {u" Informationen zum Programm ", u" Information as to this program ",
                                        u" Información sobre el programa ", u" Informations sur le programme. ",
                                        u" Informatie over het programma "};

class ProgramminfoSprache : public ::testing::TestWithParam<QString> {};

TEST_P(ProgramminfoSprache, VersionKopfTexteUndGitarre)
{
    Datenbaum baum;
    H().Sprache = GetParam();
    const int sprache = SprachNummer(GetParam());
    SpieleTon(QString());
    Mauszeiger(11);
    Info03 seite;
    Bediene(seite, seite.Verlassen, [&] {
        EXPECT_EQ(AktuellerMauszeiger(), 0);
        // The version text is the same for every code.
        EXPECT_EQ(seite.Label11->text(), QStringLiteral("Version: 26.5"));
        EXPECT_TRUE(GitarreGespielt()) << LetzteTonDatei().toStdString();
        if (sprache >= 0) {
            EXPECT_EQ(seite.Kopf->bildDatei(), H().GraPfad + QStringLiteral("Y_Infos") + Suffixe[sprache] + QStringLiteral(".jpg"));
            EXPECT_EQ(seite.Verlassen->toolTip(), QString::fromUtf16(VerlassenTipps[sprache]));
            EXPECT_EQ(seite.TextBox->title(), QString::fromUtf16(Rahmentitel[sprache]));
            for (const InfoText& t : InfoTexte) {
                const QString text = (seite.*t.label)->text();
                // A null entry checks only that the text is longer than 40 characters.
                if (t.sprache[sprache])
                    EXPECT_EQ(text, QString::fromUtf16(t.sprache[sprache]));
                else
                    EXPECT_GT(text.size(), 40) << text.toStdString();
            }
        } else {
            EXPECT_TRUE(seite.Kopf->bild().isNull());
            EXPECT_TRUE(seite.Verlassen->toolTip().isEmpty());
            // An unknown code keeps the design texts, with "Text" in each label.
            EXPECT_EQ(seite.TextBox->title(), QStringLiteral("Zum Programm"));
            EXPECT_EQ(seite.TitelText->text(), QStringLiteral("Informationen zu meinem Programm Kazumbo Plus "));
            for (QLabel* l : {seite.Label1, seite.Label2, seite.Label3})
                EXPECT_EQ(l->text(), QStringLiteral("Text"));
        }
    });
}

// One test instance per case from AlleSprachfaelle, as for the links window.
INSTANTIATE_TEST_SUITE_P(Sprachen, ProgramminfoSprache, ::testing::ValuesIn(AlleSprachfaelle()), SprachfallName);

TEST(Programminfo, EigeneTexteJeSpracheOhneZahlungsweg)
{
    Datenbaum baum;
    // Words for a payment service or a donation in the five languages.
    static const QRegularExpression zahlung(
        QStringLiteral("paypal|spende|donat|donaci|donativo|\\bdon\\b|\\bgift\\b|\\bdoneer|überweis|payment|pago|paiement|betaling"),
        QRegularExpression::CaseInsensitiveOption);
    // All label texts from the five languages, used to check that they are all different.
    QStringList gesehen;
    for (int i = 0; i < 5; ++i) {
        H().Sprache = Sprachcodes[i];
        Info03 seite;
        // Form_Load is called directly; the page is never shown.
        seite.Form_Load();
        for (QLabel* l : {seite.Label1, seite.Label2, seite.Label3}) {
            EXPECT_FALSE(zahlung.match(l->text()).hasMatch()) << Sprachcodes[i].toStdString() << ": " << l->text().toStdString();
            gesehen << l->text();
        }
        // Label3 names the program in every language.
        EXPECT_TRUE(seite.Label3->text().contains(QStringLiteral("Kazumbo Plus"))) << "who holds the rights";
    }
    // Each language has texts of its own.
    EXPECT_EQ(QSet<QString>(gesehen.begin(), gesehen.end()).size(), gesehen.size());
}

// With the sound off the page asks for its sound all the same, and SpieleTon keeps it silent.
TEST(Programminfo, MitAbgeschaltetemTonStill)
{
    Datenbaum baum;
    H().Sprache = QStringLiteral("NL");
    H().TonAus = -1;
    SpieleTon(QString());
    Info03 seite;
    Bediene(seite, seite.Verlassen, [&] { EXPECT_EQ(seite.Label11->text(), QStringLiteral("Version: 26.5")); });
    // As on the links window: the sound is asked for by name, and no file plays.
    EXPECT_EQ(LetzterTonWunsch(), QStringLiteral("Gitarre"));
    EXPECT_TRUE(LetzteTonDatei().isEmpty());
    EXPECT_EQ(H().TonAus, -1);
}

TEST(Programminfo, OhneKopfbildGehtDieSeiteAuf)
{
    Datenbaum baum;
    // Asserted, so that the test cannot pass without the header file really being gone.
    ASSERT_TRUE(QFile::remove(baum.datei(QStringLiteral("KZData/Gra/Y_Infos_es.jpg"))));
    H().Sprache = QStringLiteral("S");
    Info03 seite;
    Bediene(seite, seite.Verlassen, [&] {
        EXPECT_TRUE(seite.Kopf->bild().isNull());
        EXPECT_EQ(seite.Verlassen->toolTip(), QStringLiteral(" Abandonar "));
        EXPECT_EQ(seite.TextBox->title(), QStringLiteral(" Información sobre el programa "));
        EXPECT_EQ(seite.TitelText->text(), QStringLiteral("Información sobre el origen de este programa."));
        // Even without the header the labels have their Spanish texts, not the design's "Text".
        for (QLabel* l : {seite.Label1, seite.Label2, seite.Label3})
            EXPECT_NE(l->text(), QStringLiteral("Text"));
    });
}

// ---------------------------------------------------------------------------------------------
// Pictures for the reviewer

TEST(Webseiten, Screenshot)
{
    Datenbaum baum;
    for (const QString& code : Sprachcodes) {
        H().Sprache = code;
        B3_Webseiten fenster;
        Bediene(fenster, fenster.Verlassen, [&] {
            // The returned image is in window coordinates, which the pixel checks below rely on.
            const QImage bild = Bildschirmfoto(&fenster, QStringLiteral("webseiten_") + code.toLower());
            // The entries are white boxes with a dark border.
            const QRect e = fenster.Webadressen[9]->geometry();
            // Three pixels inside the bottom-right corner is white, and the right edge at
            // mid-height is black.
            EXPECT_EQ(bild.pixelColor(e.right() - 3, e.bottom() - 3), QColor(Qt::white));
            EXPECT_EQ(bild.pixelColor(e.right(), e.center().y()), QColor(Qt::black));
        });
    }
}

TEST(Programminfo, Screenshot)
{
    Datenbaum baum;
    for (const QString& code : Sprachcodes) {
        H().Sprache = code;
        Info03 seite;
        Bediene(seite, seite.Verlassen, [&] {
            const QImage bild = Bildschirmfoto(&seite, QStringLiteral("programminfo_") + code.toLower());
            // The header picture is drawn at the top left; the frame's caption is red, its texts are not.
            EXPECT_NE(bild.pixelColor(10, 10), QColor(224, 224, 224));
            // Only the frame's caption is red; the label texts use the application's normal text
            // colour.
            EXPECT_EQ(seite.TextBox->palette().color(QPalette::WindowText), QColor(255, 0, 0));
            for (QLabel* l : {seite.Label1, seite.Label2, seite.Label3})
                EXPECT_EQ(l->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
        });
    }
}

}
