// The downloaded-group window: the three lists, a file chosen and read with OK, the way back to
// the standard groups by the exit button and after a file that cannot be read, the texts by
// language and the load's way out when its folder or header picture is missing.
#include "Fensterbild.h"
#include "QtDruck.h"
#include "TestHilfe.h"
#include "Webzeuge.h"

#include "info/Info01.h"
#include "pictures/C1_OEffnen.h"
#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Routinen.h"
#include "shared/Webadressen.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>


namespace {

// Tests the window C1_OEffnen, which opens a downloaded group description (.kzd). The Oeffnen
// fixture collects the window's messages in meldungen, sets German and restores the old window
// services when it is destroyed. Its helper bediene shows the window modally, runs a test's steps
// inside the modal handler and fails if they leave the window open. Tests check the folder, file
// and drive lists and what OK writes into the shared Haupt state from a file's lines. They also
// check that exit, Escape or an unreadable file bring the standard groups back after fremderStand
// has set a foreign state. Ordnerform puts paths into QDir::cleanPath form so that the window's
// paths compare with the tree's.
QString Ordnerform(const QString& ordner)
{
    return QDir::cleanPath(ordner);
}

// The drive a folder lies on, worked out from the window's drive list: the longest drive root that
// is the folder itself or one of its parents.
QString LaufwerkDes(const QString& ordner)
{
    QString bestes;
    for (const QString& w : C1_OEffnen::Laufwerke()) {
        // A '/' is appended only to a root that lacks one, so "/" matches "/home" while "/media"
        // does not match "/mediax". For example, with roots "/" and "/media/stick" the folder
        // "/media/stick/DLO" matches both.
        const bool darunter = ordner == w || ordner.startsWith(w.endsWith(u'/') ? w : w + u'/');
        // The longest match wins, "/media/stick" in that example.
        if (darunter && w.size() > bestes.size())
            bestes = w;
    }
    return bestes;
}

struct Oeffnen : ::testing::Test {
    Datenbaum baum;
    // A copy of the services taken at construction, put back by the destructor.
    FensterDienste alteDienste = Dienste();
    QStringList meldungen;

    Oeffnen() { richteEin(); }
    // With the tree at a fixed place, for a test whose pictures show its path.
    explicit Oeffnen(const Datenbaum::FesterOrt& ort)
        : baum(ort)
    {
        richteEin();
    }
    void richteEin()
    {
        // The lambda captures this. The destructor restores the old services, so the capture does
        // not outlive the fixture.
        Dienste().meldung = [this](const QString& t) { meldungen << t; };
        H().Sprache = QStringLiteral("D");
    }
    ~Oeffnen() override { Dienste() = alteDienste; }

    // A group state that is neither the standard groups nor a downloaded one, so that the
    // window's reading shows.
    void fremderStand()
    {
        Haupt& h = H();
        h.AnzahlGruppen = 1;
        // Index 0 is unused: one group, "PRI\Fremd\", with 3 pictures.
        h.GruppenOrdner = {QString(), QStringLiteral("PRI\\Fremd\\")};
        h.GruppenBilderzahl = {0, 3};
        // Group 4 lies beyond the single group, so any reset to group 1 is visible.
        h.Gruppe = 4;
        h.BildFormat = 2;
        h.BilderQuelle = 1;
        // A back path the window did not set. Exit and unreadable files must keep it.
        h.RueckenPfad = QStringLiteral("vorher");
    }

    // The standard groups are in force: group 1 of the generated table, read from its files.
    void erwarteStandardgruppen()
    {
        const Haupt& h = H();
        EXPECT_GT(h.AnzahlGruppen, 1);
        // The size is asserted before index 1 is read; a failing ASSERT returns only from this
        // helper.
        ASSERT_GT(h.GruppenOrdner.size(), 1u);
        EXPECT_EQ(h.GruppenOrdner[1], QStringLiteral("KZKarten\\Tiere\\"));
        EXPECT_EQ(h.Gruppe, 1);
        EXPECT_EQ(h.BilderQuelle, 1);
        EXPECT_EQ(h.BildFormat, 0);
    }

    // Opens the window modally and runs the steps while it shows; they must close it.
    void bediene(C1_OEffnen& f, const std::function<void()>& schritte)
    {
        bool gezeigt = false;
        // The handler is registered before zeige, which shows the window modally, so the steps run
        // while the window is open.
        BeantworteModal([&](QWidget* modal) {
            EXPECT_EQ(modal, &f);
            gezeigt = true;
            // The window system activates a new window after it shows; the focus follows then.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
            schritte();
            // A window left open is closed with entlade, so that the modal show can end and the
            // test goes on.
            if (f.isVisible()) {
                ADD_FAILURE() << "the steps left the window open";
                f.entlade();
            }
        });
        f.zeige();
        EXPECT_TRUE(gezeigt);
        EXPECT_FALSE(f.isVisible());
    }

    static QListWidgetItem* eintrag(QListWidget* liste, const QString& text)
    {
        // Returns the first exact match, or null when the text is not listed.
        const QList<QListWidgetItem*> treffer = liste->findItems(text, Qt::MatchExactly);
        return treffer.isEmpty() ? nullptr : treffer.first();
    }
    static QStringList eintraege(QListWidget* liste)
    {
        QStringList texte;
        for (int i = 0; i < liste->count(); ++i)
            texte << liste->item(i)->text();
        return texte;
    }
    // A click on a file of the file list, as the player makes it.
    static void waehle(C1_OEffnen& f, const QString& datei)
    {
        QListWidgetItem* e = eintrag(f.DateienFeld, datei);
        ASSERT_NE(e, nullptr) << datei.toStdString();
        // Clicks the centre of the item's rectangle inside the viewport, as a mouse would. A
        // failed ASSERT above returns only from this helper.
        QTest::mouseClick(f.DateienFeld->viewport(), Qt::LeftButton, {}, f.DateienFeld->visualItemRect(e).center());
    }
    // A double click on a folder of the folder list.
    static void oeffneOrdner(C1_OEffnen& f, const QString& ordner)
    {
        QListWidgetItem* e = eintrag(f.Verzeichnis, ordner);
        ASSERT_NE(e, nullptr) << ordner.toStdString();
        const QPoint mitte = f.Verzeichnis->visualItemRect(e).center();
        Doppelklick(f.Verzeichnis->viewport(), mitte);
    }
    static void klicke(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // Writes a description file line by line in CP1252.
    void beschreibung(const QString& relativ, const QStringList& zeilen) { baum.schreibe(relativ, Cp1252Zeilen(zeilen)); }
};

TEST_F(Oeffnen, OpensOnTheDownloadFolderWithNothingChosen)
{
    // A previous choice and source 1 are set before opening, so that the reset to "leer" and
    // source 2 is visible.
    H().GewaehlteDatei = QStringLiteral("alt.kzd");
    H().BilderQuelle = 1;
    C1_OEffnen f;
    bediene(f, [&] {
        const QString dlo = Ordnerform(baum.datei(QStringLiteral("DLO")));
        EXPECT_EQ(f.VerzeichnisPfad(), dlo);
        EXPECT_EQ(f.DateienPfad(), dlo);
        EXPECT_EQ(f.PfadAnzeigeFeld->text(), dlo);
        // The download folder holds the folder Bauernhof and the file Beispiel.kzd; ".." leads to
        // the tree above.
        EXPECT_EQ(eintraege(f.Verzeichnis), (QStringList{"..", "Bauernhof"}));
        EXPECT_EQ(eintraege(f.DateienFeld), QStringList{"Beispiel.kzd"});
        // OK stays hidden until a file has been chosen.
        EXPECT_FALSE(f.OKTaste->isVisible());
        EXPECT_EQ(H().GewaehlteDatei, QStringLiteral("leer"));
        EXPECT_EQ(H().BilderQuelle, 2);
        EXPECT_EQ(AktuellerMauszeiger(), 0);
        EXPECT_EQ(QApplication::focusWidget(), f.Verzeichnis);
        // The drive list shows the drive that holds the open folder.
        EXPECT_FALSE(LaufwerkDes(dlo).isEmpty());
        EXPECT_EQ(f.Laufwerk->currentData().toString(), LaufwerkDes(dlo));
        klicke(f.Verlassen);
    });
}

TEST_F(Oeffnen, TheListsTakeTheFocusInTheirOrder)
{
    C1_OEffnen f;
    bediene(f, [&] {
        ASSERT_EQ(QApplication::focusWidget(), f.Verzeichnis);
        // The Tab order runs from the folder list to the file list to the drive list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), f.DateienFeld);
        // Coming into the file list chooses nothing.
        EXPECT_FALSE(f.OKTaste->isVisible());
        EXPECT_EQ(H().GewaehlteDatei, QStringLiteral("leer"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), f.Laufwerk);
        // A key in the file list chooses as a click does.
        f.DateienFeld->setFocus();
        // Space on the file list's current item chooses it and shows OK.
        QTest::keyClick(f.DateienFeld, Qt::Key_Space);
        EXPECT_EQ(H().GewaehlteDatei, QStringLiteral("Beispiel.kzd"));
        EXPECT_TRUE(f.OKTaste->isVisible());
        klicke(f.Verlassen);
    });
}

TEST_F(Oeffnen, TheFileListShowsDescriptionFilesWhateverTheirLetterCase)
{
    baum.schreibe(QStringLiteral("DLO/GROSS.KZD"), "x");
    baum.schreibe(QStringLiteral("DLO/gemischt.Kzd"), "x");
    baum.schreibe(QStringLiteral("DLO/anderes.txt"), "x");
    // Neither a .txt file nor a name that only contains ".kzd" before another ending appears in
    // the file list.
    baum.schreibe(QStringLiteral("DLO/Beispiel.kzd.bak"), "x");
    // A folder named like a description file is listed as a folder, not as a file.
    baum.schreibe(QStringLiteral("DLO/Ordner.kzd/darin.kzd"), "x");
    C1_OEffnen f;
    bediene(f, [&] {
        // Case differences neither hide a file nor affect the expected order: Beispiel, gemischt,
        // GROSS.
        EXPECT_EQ(eintraege(f.DateienFeld), (QStringList{"Beispiel.kzd", "gemischt.Kzd", "GROSS.KZD"}));
        EXPECT_EQ(eintraege(f.Verzeichnis), (QStringList{"..", "Bauernhof", "Ordner.kzd"}));
        klicke(f.Verlassen);
    });
}

struct Abbruch {
    const char* name;
    bool waehlen;  // a file is chosen first
    bool escape;   // left with the Escape key instead of the exit button
    // GewaehlteDatei expected after leaving: "leer" without a choice, otherwise the chosen file,
    // which stays after leaving.
    QString gewaehlt;
};

void PrintTo(const Abbruch& a, std::ostream* aus)
{
    *aus << a.name;
}

class OeffnenAbbruch : public Oeffnen, public ::testing::WithParamInterface<Abbruch> {};

TEST_P(OeffnenAbbruch, BringsTheStandardGroupsBack)
{
    const Abbruch& a = GetParam();
    fremderStand();
    C1_OEffnen f;
    bediene(f, [&] {
        if (a.waehlen)
            waehle(f, QStringLiteral("Beispiel.kzd"));
        // The pointer is set to 11 before leaving, to show that leaving resets it to 0.
        Mauszeiger(11);
        if (a.escape)
            QTest::keyClick(&f, Qt::Key_Escape);
        else
            klicke(f.Verlassen);
    });
    erwarteStandardgruppen();
    EXPECT_EQ(H().GewaehlteDatei, a.gewaehlt);
    EXPECT_EQ(AktuellerMauszeiger(), 0);
    // Leaving keeps the back path, and no message is given.
    EXPECT_EQ(H().RueckenPfad, QStringLiteral("vorher"));
    EXPECT_TRUE(meldungen.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Faelle, OeffnenAbbruch,
                         ::testing::Values(Abbruch{"SofortVerlassen", false, false, "leer"},
                                           Abbruch{"NachEinerWahlVerlassen", true, false, "Beispiel.kzd"},
                                           Abbruch{"MitEscape", true, true, "Beispiel.kzd"}),
                         [](const ::testing::TestParamInfo<Abbruch>& info) { return std::string(info.param.name); });

TEST_F(Oeffnen, OKReadsTheExampleAndMakesItTheOnlyGroup)
{
    fremderStand();
    C1_OEffnen f;
    bediene(f, [&] {
        waehle(f, QStringLiteral("Beispiel.kzd"));
        EXPECT_TRUE(f.OKTaste->isVisible());
        // After a choice the path field shows the full path of the file.
        EXPECT_EQ(f.PfadAnzeigeFeld->text(), baum.datei(QStringLiteral("DLO/Beispiel.kzd")));
        EXPECT_EQ(f.DateienFeld->viewport()->cursor().shape(), Qt::ArrowCursor);
        klicke(f.OKTaste);
    });
    const Haupt& h = H();
    // The path and the folder are the tree's paths; the folder ends in a separator.
    EXPECT_EQ(h.GewaehlterPfad, baum.datei(QStringLiteral("DLO/Beispiel.kzd")));
    EXPECT_EQ(h.GewaehlterOrdner, baum.datei(QStringLiteral("DLO/")));
    EXPECT_EQ(h.GewaehlteDatei, QStringLiteral("Beispiel.kzd"));
    EXPECT_EQ(h.AnzahlGruppen, 1);
    EXPECT_EQ(h.Gruppe, 1);
    // The group folder is the description's folder line under "DLO\", in backslash form.
    EXPECT_EQ(h.GruppenOrdner[1], QStringLiteral("DLO\\Bauernhof\\"));
    EXPECT_EQ(h.DownloadOrdner, QStringLiteral("Bauernhof\\"));
    EXPECT_EQ(h.GruppenBilderzahl[1], 56);
    EXPECT_EQ(h.GruppenJokerzahl[1], 2);
    EXPECT_EQ(h.BilderQuelle, 2);
    EXPECT_EQ(h.BildFormat, 1);
    // Beispiel.kzd has format 1, which chooses RueckenPfadR as the next test's table shows.
    EXPECT_EQ(h.RueckenPfad, h.RueckenPfadR);
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(Oeffnen, TheFormatClassChoosesTheBackFolder)
{
    struct Fall {
        int format;
        QString Haupt::*ruecken;  // null: left as it was
    };
    const Fall faelle[] = {{0, &Haupt::RueckenPfadN}, {1, &Haupt::RueckenPfadR}, {2, &Haupt::RueckenPfadR2},
                           {3, &Haupt::RueckenPfadR3}, {7, nullptr}, {-1, nullptr}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.format);
        // Five lines, the last being the format class tested in this round.
        beschreibung(QStringLiteral("DLO/Klasse.kzd"), {"\"Kopf\"", "\"Bauernhof\"", "2", "40", QString::number(fall.format)});
        // Reset in each round, so that an unchanged back path shows as "vorher".
        H().RueckenPfad = QStringLiteral("vorher");
        C1_OEffnen f;
        bediene(f, [&] {
            waehle(f, QStringLiteral("Klasse.kzd"));
            klicke(f.OKTaste);
        });
        EXPECT_EQ(H().BildFormat, fall.format);
        EXPECT_EQ(H().BilderQuelle, 2);
        EXPECT_EQ(H().RueckenPfad, fall.ruecken ? H().*fall.ruecken : QStringLiteral("vorher"));
    }
}

TEST_F(Oeffnen, AChoiceStaysWhileAnotherFolderIsOpened)
{
    fremderStand();
    // A readable file in another folder, with another group folder and format, so that reading the
    // wrong file at OK would show.
    beschreibung(QStringLiteral("Anderswo/Falsch.kzd"), {"\"Kopf\"", "\"Anderes\"", "1", "9", "3"});
    C1_OEffnen f;
    bediene(f, [&] {
        waehle(f, QStringLiteral("Beispiel.kzd"));
        // ".." from the download folder leads to the tree's base.
        oeffneOrdner(f, QStringLiteral(".."));
        EXPECT_EQ(f.VerzeichnisPfad(), Ordnerform(baum.basis()));
        oeffneOrdner(f, QStringLiteral("Anderswo"));
        EXPECT_EQ(f.VerzeichnisPfad(), Ordnerform(baum.datei(QStringLiteral("Anderswo"))));
        EXPECT_EQ(eintraege(f.DateienFeld), QStringList{"Falsch.kzd"});
        EXPECT_EQ(f.PfadAnzeigeFeld->text(), f.VerzeichnisPfad());
        EXPECT_EQ(f.Label2->text(), QStringLiteral("Oben das Verzeichnis wählen. Rechts im Feld erscheinen die gültigen Dateien."));
        // Opening other folders keeps both the chosen file and the OK button.
        EXPECT_TRUE(f.OKTaste->isVisible());
        EXPECT_EQ(H().GewaehlteDatei, QStringLiteral("Beispiel.kzd"));
        klicke(f.OKTaste);
    });
    // OK reads the file chosen in DLO, not Falsch.kzd from the folder now open.
    EXPECT_EQ(H().GruppenOrdner[1], QStringLiteral("DLO\\Bauernhof\\"));
    EXPECT_EQ(H().GewaehlterOrdner, baum.datei(QStringLiteral("DLO/")));
}

TEST_F(Oeffnen, AFileOutsideTheDownloadFolder)
{
    beschreibung(QStringLiteral("Anderswo/Eigene.kzd"), {"\"Kopf\"", "\"Bilder\"", "1", "9", "3"});
    C1_OEffnen f;
    bediene(f, [&] {
        oeffneOrdner(f, QStringLiteral(".."));
        oeffneOrdner(f, QStringLiteral("Anderswo"));
        waehle(f, QStringLiteral("Eigene.kzd"));
        klicke(f.OKTaste);
    });
    EXPECT_EQ(H().GewaehlterOrdner, baum.datei(QStringLiteral("Anderswo/")));
    // The group folder is still placed under "DLO\", although the description lies in Anderswo and
    // GewaehlterOrdner names Anderswo.
    EXPECT_EQ(H().GruppenOrdner[1], QStringLiteral("DLO\\Bilder\\"));
    EXPECT_EQ(H().BildFormat, 3);
    // Format 3 chooses RueckenPfadR3.
    EXPECT_EQ(H().RueckenPfad, H().RueckenPfadR3);
}

TEST_F(Oeffnen, AFolderThatCannotBeOpenedLeavesTheListsWhereTheyWere)
{
    C1_OEffnen f;
    bediene(f, [&] {
        const QString vorher = f.VerzeichnisPfad();
        // A missing folder and a file are both refused with false, and the lists stay where they
        // were.
        EXPECT_FALSE(f.SetzeVerzeichnis(baum.datei(QStringLiteral("DLO/fehlt"))));
        EXPECT_FALSE(f.SetzeVerzeichnis(baum.datei(QStringLiteral("DLO/Beispiel.kzd"))));
        EXPECT_EQ(f.VerzeichnisPfad(), vorher);
        EXPECT_EQ(eintraege(f.DateienFeld), QStringList{"Beispiel.kzd"});
        // The folder list's entry of a folder that went away meanwhile.
        ASSERT_TRUE(QDir(baum.datei(QStringLiteral("DLO/Bauernhof"))).removeRecursively());
        // A double click on the entry of the removed folder leaves the window in its folder.
        oeffneOrdner(f, QStringLiteral("Bauernhof"));
        EXPECT_EQ(f.VerzeichnisPfad(), vorher);
        klicke(f.Verlassen);
    });
}

TEST_F(Oeffnen, TheDriveListOpensTheRootOfTheChosenDrive)
{
    QStringList laufwerke = C1_OEffnen::Laufwerke();
    ASSERT_FALSE(laufwerke.isEmpty());
    // The drive list starts with the root path and holds no entry twice.
    EXPECT_EQ(laufwerke.first(), QDir::rootPath());
    EXPECT_EQ(laufwerke.removeDuplicates(), 0);

    C1_OEffnen f;
    bediene(f, [&] {
        EXPECT_EQ(f.Laufwerk->count(), laufwerke.size());
        // From no drive at all (the drive list then says so) to the first one.
        {
            // The blocker keeps the handler from reacting to index -1, so only the placeholder
            // text changes.
            const QSignalBlocker still(f.Laufwerk);
            f.Laufwerk->setCurrentIndex(-1);
        }
        EXPECT_EQ(f.Laufwerk->placeholderText(), QStringLiteral("Ohne Laufwerk"));
        // Without a blocker the handler opens the root of drive 0.
        f.Laufwerk->setCurrentIndex(0);
        EXPECT_EQ(f.VerzeichnisPfad(), QDir::rootPath());
        EXPECT_EQ(f.PfadAnzeigeFeld->text(), QDir::rootPath());
        // The folder list of the root has no ".." entry.
        EXPECT_FALSE(eintraege(f.Verzeichnis).contains(QStringLiteral(".."))) << "nothing above the root";
        // Going into a folder moves the drive list to the drive that holds it, wherever the list
        // stood: here it is first put on no drive without its handler, so that only the window's
        // following can bring it back (the test's tree may well lie on the root's drive).
        {
            const QSignalBlocker still(f.Laufwerk);
            f.Laufwerk->setCurrentIndex(-1);
        }
        const QString dlo = Ordnerform(baum.datei(QStringLiteral("DLO")));
        // SetzeVerzeichnis returns true for an existing folder and moves the drive list as well.
        EXPECT_TRUE(f.SetzeVerzeichnis(dlo));
        EXPECT_EQ(f.VerzeichnisPfad(), dlo);
        EXPECT_FALSE(LaufwerkDes(dlo).isEmpty());
        EXPECT_EQ(f.Laufwerk->currentData().toString(), LaufwerkDes(dlo));
        klicke(f.Verlassen);
    });
}

TEST(OeffnenAuswahl, AFileInARootFolderKeepsTheRootsSeparator)
{
    struct Fall {
        QString ordner, datei, pfad, gewaehlterOrdner;
        bool wurzel;
    };
    // Outside a root the folder gets a trailing "/", and the path joins folder and file with it.
    // The root "/" already ends in one, so the path is "/Tiere.kzd", not "//Tiere.kzd", and wurzel
    // is true.
    const Fall faelle[] = {
        {"/home/anna/DLO", "Tiere.kzd", "/home/anna/DLO/Tiere.kzd", "/home/anna/DLO/", false},
        {"/media/stick", "Tiere.kzd", "/media/stick/Tiere.kzd", "/media/stick/", false},
        {"/", "Tiere.kzd", "/Tiere.kzd", "/", true},
    };
    for (const Fall& f : faelle) {
        const C1_OEffnen::Auswahl a = C1_OEffnen::Dateiauswahl(f.ordner, f.datei);
        EXPECT_EQ(a.pfad, f.pfad);
        EXPECT_EQ(a.ordner, f.gewaehlterOrdner);
        EXPECT_EQ(a.wurzel, f.wurzel);
    }
}

struct Fehlerfall {
    const char* name;
    QStringList zeilen;
};

void PrintTo(const Fehlerfall& f, std::ostream* aus)
{
    *aus << f.name;
}

class OeffnenUnlesbar : public Oeffnen, public ::testing::WithParamInterface<Fehlerfall> {};

TEST_P(OeffnenUnlesbar, OKTellsThePlayerAndBringsTheStandardGroupsBack)
{
    fremderStand();
    beschreibung(QStringLiteral("DLO/Kaputt.kzd"), GetParam().zeilen);
    C1_OEffnen f;
    bediene(f, [&] {
        waehle(f, QStringLiteral("Kaputt.kzd"));
        klicke(f.OKTaste);
    });
    erwarteStandardgruppen();
    // The failed file stays chosen, and the back path stays as it was.
    EXPECT_EQ(H().GewaehlteDatei, QStringLiteral("Kaputt.kzd"));
    EXPECT_EQ(H().RueckenPfad, QStringLiteral("vorher"));
    // Exactly one message, naming the file.
    EXPECT_EQ(meldungen, QStringList{"Die Datei Kaputt.kzd konnte nicht gelesen werden. Das Spiel nimmt die Standardbilder."});
}

// Each case is refused: only four lines, a count that is no number, a folder that leads upward, an
// absolute folder, 10000 in the fourth line and 100 in the third.
INSTANTIATE_TEST_SUITE_P(
    Dateien, OeffnenUnlesbar,
    ::testing::Values(Fehlerfall{"VierEintraege", {"\"Kopf\"", "\"Bauernhof\"", "2", "40"}},
                      Fehlerfall{"ZahlIstKeineZahl", {"\"Kopf\"", "\"Bauernhof\"", "zwei", "40", "1"}},
                      Fehlerfall{"OrdnerNachOben", {"\"Kopf\"", "\"..\"", "2", "40", "1"}},
                      Fehlerfall{"AbsoluterOrdner", {"\"Kopf\"", "\"/usr/share\"", "2", "40", "1"}},
                      Fehlerfall{"ZuVieleBilder", {"\"Kopf\"", "\"Bauernhof\"", "2", "10000", "1"}},
                      Fehlerfall{"ZuVieleJoker", {"\"Kopf\"", "\"Bauernhof\"", "100", "40", "1"}}),
    [](const ::testing::TestParamInfo<Fehlerfall>& info) { return std::string(info.param.name); });

TEST_F(Oeffnen, AFileThatWentAwayAfterTheChoiceIsUnreadableToo)
{
    C1_OEffnen f;
    bediene(f, [&] {
        waehle(f, QStringLiteral("Beispiel.kzd"));
        // The file is removed between choice and OK; reading then fails like an unreadable file.
        ASSERT_TRUE(QFile::remove(baum.datei(QStringLiteral("DLO/Beispiel.kzd"))));
        klicke(f.OKTaste);
    });
    erwarteStandardgruppen();
    // A single message for the missing file.
    EXPECT_EQ(meldungen.size(), 1);
}

TEST_F(Oeffnen, TheUnreadableMessageSpeaksTheLanguageInUse)
{
    const std::pair<QString, QString> faelle[] = {
        {"D", "Die Datei Kaputt.kzd konnte nicht gelesen werden. Das Spiel nimmt die Standardbilder."},
        {"E", "The file Kaputt.kzd could not be read. The game uses the standard pictures."},
        {"S", "No se pudo leer el archivo Kaputt.kzd. El juego usa las imágenes estándar."},
        {"F", "Le fichier Kaputt.kzd n'a pas pu être lu. Le jeu utilise les images standard."},
        {"NL", "Het bestand Kaputt.kzd kon niet worden gelezen. Het spel gebruikt de standaardafbeeldingen."},
        // Another code keeps the design's German.
        {"nl", "Die Datei Kaputt.kzd konnte nicht gelesen werden. Das Spiel nimmt die Standardbilder."},
    };
    // A file of only one line, unreadable in every language.
    beschreibung(QStringLiteral("DLO/Kaputt.kzd"), {"\"Kopf\""});
    // Each round clears the messages and opens a new window in the round's language.
    for (const auto& [sprache, text] : faelle) {
        SCOPED_TRACE(sprache.toStdString());
        meldungen.clear();
        H().Sprache = sprache;
        C1_OEffnen f;
        bediene(f, [&] {
            waehle(f, QStringLiteral("Kaputt.kzd"));
            klicke(f.OKTaste);
        });
        EXPECT_EQ(meldungen, QStringList{text});
    }
}

struct Sprachfall {
    // kopf is the expected header picture file; empty means no header picture. label1Anfang is
    // compared as a prefix only.
    QString sprache, kopf, label1Anfang, label2, ohneLaufwerk;
};

void PrintTo(const Sprachfall& f, std::ostream* aus)
{
    *aus << f.sprache.toStdString();
}

// "nl" and the empty code have no texts of their own: no header, Label1 keeps "Label1", and Label2
// and the drive placeholder are empty.
const Sprachfall Sprachfaelle[] = {
    {"D", "Y_Thema_de.jpg", "Das Feld in der Mitte zeigt die Dateien, die man öffenen kann.",
     "Oben das Verzeichnis wählen. Rechts im Feld erscheinen die gültigen Dateien.", "Ohne Laufwerk"},
    {"E", "Y_Thema_en.jpg", "The box in the middle shows the files that can be opened.",
     "Select the directory at the top Right in the field the valid files are displayed.", "Without Drive"},
    {"S", "Y_Thema_es.jpg", "El cuadro en el medio muestra los archivos que se pueden abrir.",
     "Seleccione el directorio en la parte superior derecha del campo donde se muestran los archivos válidos.",
     "Sin unidad"},
    {"F", "Y_Thema_fr.jpg", "La boîte au milieu montre les fichiers qui peuvent être ouverts.",
     "Sélectionnez le répertoire en haut à droite dans le champ les fichiers valides sont affichés.", "Sans lecteur"},
    {"NL", "Y_Thema_nl.jpg", "Het vak in het midden toont de bestanden die kunnen worden geopend. Deze betekenen om een ??afbeeldingenset",
     "Selecteer de map bovenaan. Rechts in het veld worden de geldige bestanden getoond.", "Zonder lecteur"},
    {"nl", "", "Label1", "", ""},
    {"", "", "Label1", "", ""},
};

// The window's pictures show the path of the chosen file: the tree lies at a fixed place, so that
// they are the same in every run and can be compared from run to run.
class OeffnenSprache : public Oeffnen, public ::testing::WithParamInterface<Sprachfall> {
public:
    // The fixed place's name keeps the tree's path, and so the pictures, equal across runs.
    OeffnenSprache()
        : Oeffnen(Datenbaum::FesterOrt{QStringLiteral("Kazumbo Oeffnen")})
    {
    }
};

TEST_P(OeffnenSprache, TextsAndHeaderByLanguageAndEveryTextFits)
{
    const Sprachfall& s = GetParam();
    H().Sprache = s.sprache;
    C1_OEffnen f;
    bediene(f, [&] {
        waehle(f, QStringLiteral("Beispiel.kzd"));
        // Without a header file the header picture must be null.
        if (s.kopf.isEmpty()) {
            EXPECT_TRUE(f.Kopf->bild().isNull());
        } else {
            EXPECT_TRUE(f.Kopf->bildDatei().endsWith(s.kopf)) << f.Kopf->bildDatei().toStdString();
            EXPECT_FALSE(f.Kopf->bild().isNull());
        }
        EXPECT_TRUE(f.Label1->text().startsWith(s.label1Anfang)) << f.Label1->text().toStdString();
        EXPECT_EQ(f.Label2->text(), s.label2);
        EXPECT_EQ(f.Laufwerk->placeholderText(), s.ohneLaufwerk);
        // The design texts stay in every language.
        EXPECT_EQ(f.HelpPage->toolTip(), QStringLiteral("Hilfe"));
        EXPECT_EQ(f.OKTaste->toolTip(), QStringLiteral("OK, nehme diese Gruppe"));
        EXPECT_EQ(f.Verlassen->toolTip(), QStringLiteral("Verlassen"));
        // The game's page by its title in the window's language (German for no language), never its path.
        const QString web = f.Webadressen[2]->text();
        PruefeSeitenname(web, Webadresse::Spiel, s.sprache);
        EXPECT_TRUE(web.startsWith(u' ')) << web.toStdString();
        EXPECT_TRUE(web.endsWith(QStringLiteral(" (Downloads) - Engl., Germ., Span., French, Dutch."))) << web.toStdString();
        // The lists work in any language.
        EXPECT_EQ(H().GewaehlteDatei, QStringLiteral("Beispiel.kzd"));
        // Every text shows whole; the picture is left for a reviewer.
        const QString name = s.kopf.isEmpty() ? QStringLiteral("code_") + (s.sprache.isEmpty() ? QStringLiteral("leer") : s.sprache)
                                              : s.kopf.section(u'_', 2).section(u'.', 0, 0);
        Bildschirmfoto(&f, QStringLiteral("oeffnen_") + name);
        klicke(f.Verlassen);
    });
}

INSTANTIATE_TEST_SUITE_P(Sprachen, OeffnenSprache, ::testing::ValuesIn(Sprachfaelle),
                         [](const ::testing::TestParamInfo<Sprachfall>& info) {
                             // Test names are "S" plus the code, or "leer" for the empty code.
                             return info.param.sprache.isEmpty() ? std::string("leer")
                                                                 : "S" + info.param.sprache.toStdString();
                         });

struct Ausweg {
    const char* name;
    QString fehlt;  // removed from the tree before the window opens
    // Whether Label1 starts with its German explanation once the window shows.
    bool erklaerung;  // Label1 still gets its text
};

void PrintTo(const Ausweg& a, std::ostream* aus)
{
    *aus << a.name;
}

class OeffnenAusweg : public Oeffnen, public ::testing::WithParamInterface<Ausweg> {};

TEST_P(OeffnenAusweg, AFailingLoadStepOpensTheProgramsOwnFolder)
{
    const Ausweg& a = GetParam();
    const QString weg = baum.datei(a.fehlt);
    // A folder is removed with its contents, a file on its own; the removal must succeed.
    ASSERT_TRUE(QFileInfo(weg).isDir() ? QDir(weg).removeRecursively() : QFile::remove(weg));
    C1_OEffnen f;
    bediene(f, [&] {
        // When a load step fails, the window opens the program's own folder.
        EXPECT_EQ(f.VerzeichnisPfad(), Ordnerform(QCoreApplication::applicationDirPath()));
        // With the header picture missing, Label1 does not get its explanation; with DLO missing
        // it still does.
        EXPECT_EQ(f.Label1->text().startsWith(QStringLiteral("Das Feld")), a.erklaerung);
        EXPECT_EQ(f.Label2->text(), QStringLiteral("Oben das Verzeichnis wählen. Rechts im Feld erscheinen die gültigen Dateien."));
        EXPECT_EQ(AktuellerMauszeiger(), 0);
        klicke(f.Verlassen);
    });
}

INSTANTIATE_TEST_SUITE_P(Faelle, OeffnenAusweg,
                         ::testing::Values(Ausweg{"OhneDownloadOrdner", "DLO", true},
                                           Ausweg{"OhneKopfbild", "KZData/Gra/Y_Thema_de.jpg", false}),
                         [](const ::testing::TestParamInfo<Ausweg>& info) { return std::string(info.param.name); });

TEST_F(Oeffnen, TheDownloadFolderIsFoundWhateverItsLetterCase)
{
    // The download folder, renamed to lower case, is still opened.
    ASSERT_TRUE(QDir().rename(baum.datei(QStringLiteral("DLO")), baum.datei(QStringLiteral("dlo"))));
    C1_OEffnen f;
    bediene(f, [&] {
        EXPECT_EQ(f.VerzeichnisPfad(), Ordnerform(baum.datei(QStringLiteral("dlo"))));
        klicke(f.Verlassen);
    });
}

TEST_F(Oeffnen, TheHelpButtonShowsThePictureGroupPage)
{
    C1_OEffnen f;
    bediene(f, [&] {
        bool hilfe = false;
        // The handler must see an Info01 page, which it closes by its exit button.
        BeantworteModal([&](QWidget* w) {
            auto* seite = qobject_cast<Info01*>(w);
            ASSERT_NE(seite, nullptr);
            hilfe = true;
            klicke(seite->Verlassen);
        }, 10000, &f);
        klicke(f.HelpPage);
        EXPECT_TRUE(hilfe);
        // After the help page the pointer is 0 and the window is still open.
        EXPECT_EQ(AktuellerMauszeiger(), 0);
        EXPECT_TRUE(f.isVisible());
        klicke(f.Verlassen);
    });
}

TEST_F(Oeffnen, TheWebLabelOpensTheGamesPage)
{
    // Webzeuge collects the addresses that are opened, in place of a browser.
    Webzeuge browser;
    C1_OEffnen f;
    bediene(f, [&] {
        klicke(f.Webadressen[2]);
        klicke(f.Verlassen);
    });
    // Exactly one address is opened: the resolved address of the game's page.
    EXPECT_EQ(browser.adressen, QList<QUrl>{WebAdresseAufloesen(QLatin1String(Webadresse::Spiel.adresse))});
}

}
