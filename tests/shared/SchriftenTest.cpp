// The game's own fonts: the windows draw in them and in nothing the machine offers in their place.
#include "TestHilfe.h"
#include "shared/DesignBilder.h"
#include "shared/Etikett.h"
#include "shared/Schriften.h"
#include "shared/Schriftschnitte.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every family the windows name, in every style they draw it in, is the game's own face itself:
// not a face of the system nor one Qt makes bolder or slanted. A font problem fails here once, with
// the face named, rather than as layout findings in every window.
TEST(EigeneSchriften, EveryFamilyTheWindowsAskForIsTheShippedFace)
{
    struct Fall {
        Schriftfamilie familie;
        bool fett, kursiv;
        const char* erwartet;
        const char* stil;
    };
    const Fall faelle[] = {
        {Schriftfamilie::Sans, false, false, Schrift::Sans, "Regular"},
        {Schriftfamilie::Sans, true, false, Schrift::Sans, "Bold"},
        {Schriftfamilie::SchmaleSans, false, false, Schrift::Sans, "Regular"},
        {Schriftfamilie::SchmaleSans, true, false, Schrift::Sans, "Bold"},
        {Schriftfamilie::Serif, true, true, Schrift::Serif, "Bold Italic"},  // the name fields
    };
    for (const Fall& f : faelle) {
        QFont schrift = DesignSchrift(f.familie, 9.75, f.fett);
        schrift.setItalic(f.kursiv);
        const QFontInfo info(schrift);
        SCOPED_TRACE(std::string(f.erwartet) + ' ' + f.stil + (f.familie == Schriftfamilie::SchmaleSans ? " narrow" : ""));
        EXPECT_TRUE(info.exactMatch());
        EXPECT_EQ(info.family().toStdString(), f.erwartet);
        EXPECT_EQ(info.styleName().toStdString(), f.stil);
        EXPECT_EQ(info.bold(), f.fett);
        EXPECT_EQ(info.italic(), f.kursiv);
    }
    // The texts of controls without a font of their own, as tool tips, too.
    EXPECT_EQ(QFontInfo(QGuiApplication::font()).family().toStdString(), Schrift::Sans);
}

// The narrow captions are the Sans drawn narrower, whatever narrow faces the machine has.
TEST(EigeneSchriften, TheNarrowSansIsTheSansDrawnNarrower)
{
    const QFontMetricsF breit(DesignSchrift(Schriftfamilie::Sans, 9.75));
    const QFontMetricsF schmal(DesignSchrift(Schriftfamilie::SchmaleSans, 9.75));
    const QString text = QStringLiteral("Tarjetas comodín");
    EXPECT_NEAR(schmal.horizontalAdvance(text), breit.horizontalAdvance(text) * 0.82, 1.0);
    EXPECT_DOUBLE_EQ(schmal.height(), breit.height());
}

// A face that is missing, is no font, or is a font of another family is not taken, and the
// message names the files and the folder in the five languages. (The start that gives up with it
// is the installed program's, in its test: the program's folder is looked up once per process.)
TEST(EigeneSchriften, AFaceThatCannotBeAddedIsNamedWithItsFolder)
{
    const QString echt = Design::Ordner(QStringLiteral(KAZUMBO_BUILD_DIR)) + u'/' + QLatin1String(Schrift::Ordner);
    QTemporaryDir programm;
    const QString ordner = programm.path() + QStringLiteral("/design/") + QLatin1String(Schrift::Ordner);
    ASSERT_TRUE(QDir().mkpath(ordner));
    // Sans regular missing, Sans bold no font, the Serif a face of another family.
    LegeDatei(ordner + QStringLiteral("/KazumboSans-Bold.ttf"), "keine Schrift");
    ASSERT_TRUE(QFile::copy(echt + QStringLiteral("/KazumboSans-Bold.ttf"), ordner + QStringLiteral("/KazumboSerif-BoldItalic.ttf")));

    const QStringList fehlen = Schrift::Registriere(ordner, Schrift::Fenster);
    EXPECT_EQ(fehlen, QStringList({QStringLiteral("KazumboSans-Regular.ttf"), QStringLiteral("KazumboSans-Bold.ttf"),
                                   QStringLiteral("KazumboSerif-BoldItalic.ttf")}));

    const QString text = SchriftFehltText(fehlen, {ordner});
    for (const char* teil : {"Eine Schrift des Spiels fehlt oder ist beschädigt", "A font of the game is missing or damaged",
                             "Falta una fuente del juego o está dañada", "Une police du jeu manque ou est endommagée",
                             "Een lettertype van het spel ontbreekt of is beschadigd", "Das Spiel wird beendet.",
                             "The game ends.", "KazumboSans-Regular.ttf", "KazumboSans-Bold.ttf",
                             "KazumboSerif-BoldItalic.ttf"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(teil))) << teil << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(ordner))) << text.toStdString();
}

// A face larger than any font file is not read, and is named as one that cannot be added: here the
// real face followed by zeros, which a reader without a limit would take whole.
TEST(EigeneSchriften, AFaceLargerThanAnyFontIsNotRead)
{
    const QString echt = Design::Ordner(QStringLiteral(KAZUMBO_BUILD_DIR)) + u'/' + QLatin1String(Schrift::Ordner);
    QTemporaryDir programm;
    const QString ordner = programm.path() + QStringLiteral("/design/") + QLatin1String(Schrift::Ordner);
    ASSERT_TRUE(QDir().mkpath(ordner));
    // The other faces missing, so that none is added to the fonts of the tests that follow.
    const QString name = QStringLiteral("/KazumboSerif-BoldItalic.ttf");
    ASSERT_TRUE(QFile::copy(echt + name, ordner + name));
    QFile riesig(ordner + name);
    ASSERT_TRUE(riesig.open(QIODevice::ReadWrite) && riesig.resize(SonstGrenze + 1));

    EXPECT_EQ(Schrift::Registriere(ordner, Schrift::Fenster),
              QStringList({QStringLiteral("KazumboSans-Regular.ttf"), QStringLiteral("KazumboSans-Bold.ttf"),
                           QStringLiteral("KazumboSerif-BoldItalic.ttf")}));
}

}
