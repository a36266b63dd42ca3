// The windows look the same whatever fonts and font settings the machine has: each test program
// that leaves pictures of windows runs twice, once as the machine is, and once in a private font
// configuration that shows no font of the machine at all and asks, as some desktops do, for full
// hinting, the autohinter and antialiasing for a colour-striped screen. Both runs must pass and
// leave the same pictures, pixel for pixel.
#include "Fensterbild.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the test program with its pictures going to `bilder`, in the environment given; returns
// its output when it fails, else an empty text.
QString Lauf(const QString& programm, const QString& bilder, QProcessEnvironment umgebung)
{
    umgebung.insert(QString::fromLatin1(ScreenshotordnerVariable), bilder);
    QProcess lauf;
    lauf.setProcessEnvironment(umgebung);
    lauf.setProcessChannelMode(QProcess::MergedChannels);
    lauf.start(programm, {QStringLiteral("--gtest_brief=1")});
    if (!lauf.waitForFinished(900000))
        return QStringLiteral("did not end");
    const QString ausgabe = QString::fromLocal8Bit(lauf.readAll());
    return lauf.exitStatus() == QProcess::NormalExit && lauf.exitCode() == 0 ? QString() : ausgabe.right(4000);
}

class OhneSchriftenDerMaschine : public ::testing::TestWithParam<const char*> {};

TEST_P(OhneSchriftenDerMaschine, TheWindowsLookTheSame)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString leer = ordner.filePath(QStringLiteral("keine Schriften"));
    ASSERT_TRUE(QDir().mkpath(leer));
    const QString konfiguration = ordner.filePath(QStringLiteral("fonts.conf"));
    QFile datei(konfiguration);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QStringLiteral(
                    "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
                    "  <dir>%1</dir>\n  <cachedir>%2</cachedir>\n"
                    "  <match target=\"font\">\n"
                    "    <edit name=\"hinting\" mode=\"assign\"><bool>true</bool></edit>\n"
                    "    <edit name=\"hintstyle\" mode=\"assign\"><const>hintfull</const></edit>\n"
                    "    <edit name=\"autohint\" mode=\"assign\"><bool>true</bool></edit>\n"
                    "    <edit name=\"rgba\" mode=\"assign\"><const>rgb</const></edit>\n"
                    "    <edit name=\"lcdfilter\" mode=\"assign\"><const>lcddefault</const></edit>\n"
                    "  </match>\n</fontconfig>\n")
                    .arg(leer.toHtmlEscaped(), ordner.filePath(QStringLiteral("cache")).toHtmlEscaped())
                    .toUtf8());
    datei.close();

    const QString programm = QCoreApplication::applicationDirPath() + u'/' + QLatin1String(GetParam());
    const QString wieDieMaschine = ordner.filePath(QStringLiteral("wie die Maschine"));
    const QString ohne = ordner.filePath(QStringLiteral("ohne ihre Schriften"));
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    EXPECT_EQ(Lauf(programm, wieDieMaschine, umgebung).toStdString(), "");
    umgebung.insert(QStringLiteral("FONTCONFIG_FILE"), konfiguration);
    EXPECT_EQ(Lauf(programm, ohne, umgebung).toStdString(), "") << "with no font of the machine";

    const QStringList bilder = QDir(wieDieMaschine).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(bilder.isEmpty());
    EXPECT_EQ(QDir(ohne).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name), bilder);
    QStringList anders;
    for (const QString& bild : bilder) {
        const QImage a = QImage(wieDieMaschine + u'/' + bild).convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage(ohne + u'/' + bild).convertToFormat(QImage::Format_RGB32);
        if (a.isNull() || a != b)
            anders << bild;
    }
    EXPECT_TRUE(anders.isEmpty()) << anders.size() << " of " << bilder.size() << " pictures differ: "
                                  << anders.join(QStringLiteral(", ")).toStdString();
}

// Every test program that leaves pictures of windows, with all its tests.
INSTANTIATE_TEST_SUITE_P(Programme, OhneSchriftenDerMaschine,
                         ::testing::Values("test_game", "test_players", "test_deck", "test_pictures", "test_info"),
                         [](const auto& info) { return std::string(info.param); });

}
