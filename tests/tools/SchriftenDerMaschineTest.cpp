// The windows look the same whatever fonts and font settings the machine has: each test program
// that leaves pictures of windows runs twice, once as the machine is, and once in a private font
// configuration that shows no font of the machine at all and asks, as some desktops do, for full
// hinting, the autohinter and antialiasing for a colour-striped screen. Both runs must pass and
// leave the same pictures, pixel for pixel.
// So they do at a desktop DPI below 96, as a desktop's smaller text setting gives it: the programs
// run again on a screen of 72 and of 90 DPI.
#include "Fensterbild.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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
    // Its summary of skipped tests, quoted in a failure, would make CTest count this test skipped.
    const QString ausgabe =
        QString::fromLocal8Bit(lauf.readAll()).replace(QStringLiteral("[  SKIPPED ]"), QStringLiteral("[  skipped ]"));
    return lauf.exitStatus() == QProcess::NormalExit && lauf.exitCode() == 0 ? QString() : ausgabe.right(4000);
}

// Expects the same pictures, pixel for pixel, in the folder `anders` as in `vorlage`.
void VergleicheBilder(const QString& vorlage, const QString& anders)
{
    const QStringList bilder = QDir(vorlage).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(bilder.isEmpty());
    EXPECT_EQ(QDir(anders).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name), bilder);
    QStringList verschieden;
    for (const QString& bild : bilder) {
        const QImage a = QImage(vorlage + u'/' + bild).convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage(anders + u'/' + bild).convertToFormat(QImage::Format_RGB32);
        if (a.isNull() || a != b)
            verschieden << bild;
    }
    EXPECT_TRUE(verschieden.isEmpty()) << verschieden.size() << " of " << bilder.size() << " pictures differ: "
                                       << verschieden.join(QStringLiteral(", ")).toStdString();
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

    VergleicheBilder(wieDieMaschine, ohne);
}

class BeiKleinererDpi : public ::testing::TestWithParam<const char*> {};

TEST_P(BeiKleinererDpi, TheWindowsLookTheSame)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QFile vorlage(QStringLiteral(KAZUMBO_SCREEN_CONFIG));
    ASSERT_TRUE(vorlage.open(QIODevice::ReadOnly));
    const QJsonObject bildschirme = QJsonDocument::fromJson(vorlage.readAll()).object();
    const QString programm = QCoreApplication::applicationDirPath() + u'/' + QLatin1String(GetParam());
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // The tests' screen at 96 DPI, then at less.
    for (const int dpi : {96, 72, 90}) {
        SCOPED_TRACE(dpi);
        QJsonObject bildschirm = bildschirme[QStringLiteral("screens")][0].toObject();
        bildschirm[QStringLiteral("logicalDpi")] = dpi;
        QJsonObject konfiguration = bildschirme;
        konfiguration[QStringLiteral("screens")] = QJsonArray{bildschirm};
        const QString datei = ordner.filePath(QStringLiteral("screen%1.json").arg(dpi));
        QFile aus(datei);
        ASSERT_TRUE(aus.open(QIODevice::WriteOnly));
        aus.write(QJsonDocument(konfiguration).toJson());
        aus.close();
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + datei);
        EXPECT_EQ(Lauf(programm, ordner.filePath(QString::number(dpi)), umgebung).toStdString(), "");
        if (dpi != 96)
            VergleicheBilder(ordner.filePath(QStringLiteral("96")), ordner.filePath(QString::number(dpi)));
    }
}

// Every test program that leaves pictures of windows, with all its tests.
const auto BilderProgramme =
    ::testing::Values("test_game", "test_players", "test_deck", "test_pictures", "test_info");
const auto ProgrammName = [](const auto& info) { return std::string(info.param); };
INSTANTIATE_TEST_SUITE_P(Programme, OhneSchriftenDerMaschine, BilderProgramme, ProgrammName);
INSTANTIATE_TEST_SUITE_P(Programme, BeiKleinererDpi, BilderProgramme, ProgrammName);

}
