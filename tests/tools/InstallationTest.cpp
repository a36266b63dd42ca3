// The program as the player starts it: from the build (the play command) and from an
// installation. Either way it plays in the player's own data folder, made from the shipped tree on
// the first start and brought up to date by the next start after a rebuild, with the player's
// files kept.
#include "shared/basis/AdressSanitizer.h"
#include "TestHilfe.h"

#include "shared/DesignBilder.h"
#include "shared/Schriftschnitte.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How the program is told where the player's folder is: by its own data home (XDG_DATA_HOME), or
// as a player's session starts it, by the home alone (HOME, with no XDG_DATA_HOME).
enum class Heim { Daten, Sitzung };

// Starts the program with its own data home or home, waits until it has entered the player's
// folder (its current directory), then ends it. Returns the folder it played in.
QString spiele(const QString& programm, const QString& heim, Heim art = Heim::Daten)
{
    QProcess spiel;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (art == Heim::Daten) {
        umgebung.insert(QStringLiteral("XDG_DATA_HOME"), heim);
    } else {
        umgebung.insert(QStringLiteral("HOME"), heim);
        umgebung.remove(QStringLiteral("XDG_DATA_HOME"));
    }
    spiel.setProcessEnvironment(umgebung);
    spiel.setWorkingDirectory(QDir::tempPath());
    spiel.setProcessChannelMode(QProcess::ForwardedChannels);
    spiel.start(programm, {});
    if (!spiel.waitForStarted(30000))
        return QStringLiteral("<not started>");
    const QString erwartet =
        QFileInfo(heim + (art == Heim::Daten ? QStringLiteral("/kazumbo-plus") : QStringLiteral("/.local/share/kazumbo-plus")))
            .absoluteFilePath();
    const QString arbeitsOrdner = QStringLiteral("/proc/%1/cwd").arg(spiel.processId());
    QString ordner;
    for (int i = 0; i < 1200 && spiel.state() == QProcess::Running; ++i) {
        ordner = QFileInfo(arbeitsOrdner).symLinkTarget();
        if (ordner == erwartet)
            break;
        QTest::qWait(50);
    }
    spiel.kill();
    spiel.waitForFinished(30000);
    return ordner;
}

// Runs a program to its end; fails with its output when it does not end well.
::testing::AssertionResult fuehreAus(const QString& programm, const QStringList& argumente, const QString& destdir = {},
                                     const QString& ordner = {})
{
    QProcess prozess;
    prozess.setWorkingDirectory(ordner);
    if (!destdir.isEmpty()) {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("DESTDIR"), destdir);
        prozess.setProcessEnvironment(umgebung);
    }
    prozess.setProcessChannelMode(QProcess::MergedChannels);
    prozess.start(programm, argumente);
    if (!prozess.waitForFinished(120000) || prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0)
        return ::testing::AssertionFailure() << argumente.join(u' ').toStdString() << "\n" << prozess.readAll().toStdString();
    return ::testing::AssertionSuccess();
}

// Every installation of this build writes the build's list of installed files; the tests install
// at once in processes of their own, so each installation holds this lock on the build's folder
// until it has read what it needs of that list.
class Installationssperre {
public:
    Installationssperre() : m_fd(::open(KAZUMBO_BUILD_DIR, O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_fd >= 0)
            ::flock(m_fd, LOCK_EX);
    }
    ~Installationssperre()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Installationssperre(const Installationssperre&) = delete;
    Installationssperre& operator=(const Installationssperre&) = delete;

private:
    int m_fd;
};

// Installs this build under `praefix`, below `destdir` when one is given (DESTDIR), from the
// folder `ordner` when one is given. `liste`, when given, takes the list of installed files that
// installation wrote, its bytes as they are.
::testing::AssertionResult installiere(const QString& praefix, const QString& destdir = {}, const QString& ordner = {},
                                       QByteArray* liste = nullptr)
{
    const Installationssperre sperre;
    const ::testing::AssertionResult ergebnis = fuehreAus(
        QStringLiteral(KAZUMBO_CMAKE_COMMAND),
        {QStringLiteral("--install"), QStringLiteral(KAZUMBO_BUILD_DIR), QStringLiteral("--prefix"), praefix}, destdir,
        ordner);
    if (liste)
        *liste = DateiInhalt(QStringLiteral(KAZUMBO_BUILD_DIR "/install_manifest.txt"));
    return ergebnis;
}

// The README's command that uninstalls an installation made under DESTDIR, as it stands there; empty
// where it gives none.
QString DeinstallationUnterDestdir()
{
    const QString liesMich = QString::fromUtf8(DateiInhalt(QStringLiteral(KAZUMBO_SOURCE_DIR "/README.md")));
    for (const QString& zeile : liesMich.split(u'\n')) {
        if (zeile.contains(QLatin1String("$DESTDIR")) && zeile.contains(QLatin1String("install_manifest.txt")))
            return zeile.trimmed();
    }
    return {};
}

// An installation under the prefix `praefix`, below `destdir` when one is given (DESTDIR).
struct Installationsfall {
    const char* titel;
    QString praefix;
    QString destdir;
};

// The value of a key of the desktop entry, its escapes undone (a backslash written twice, "\\s"
// a blank); empty when the key is missing.
QString Eintragswert(const QByteArray& eintrag, const char* schluessel)
{
    for (const QByteArray& zeile : eintrag.split('\n')) {
        if (!zeile.startsWith(QByteArray(schluessel) + '='))
            continue;
        const QString roh = QString::fromUtf8(zeile.mid(qsizetype(std::strlen(schluessel)) + 1));
        QString wert;
        for (qsizetype i = 0; i < roh.size(); ++i) {
            if (roh[i] == u'\\' && i + 1 < roh.size()) {
                ++i;
                wert += roh[i] == u's' ? QChar(u' ') : roh[i];
            } else {
                wert += roh[i];
            }
        }
        return wert;
    }
    return {};
}

// The words of an Exec command line: "%%" is a percent sign; then a word in double quotes may hold
// blanks, and there a backslash takes the next character as it is.
QStringList Befehlsworte(QString befehl)
{
    befehl.replace(QStringLiteral("%%"), QStringLiteral("%"));
    QStringList worte;
    QString wort;
    bool inWort = false, zitiert = false;
    for (qsizetype i = 0; i < befehl.size(); ++i) {
        const QChar z = befehl[i];
        if (zitiert) {
            if (z == u'"')
                zitiert = false;
            else
                wort += z == u'\\' && i + 1 < befehl.size() ? befehl[++i] : z;
        } else if (z == u' ') {
            if (inWort)
                worte << wort;
            wort.clear();
            inWort = false;
        } else {
            inWort = true;
            if (z == u'"')
                zitiert = true;
            else
                wort += z;
        }
    }
    if (inWort)
        worte << wort;
    return worte;
}

}

// The menu starts the installed program by its full path, also where the installation's bin folder
// is not on the PATH: Exec and TryExec name it under the prefix given at install time. Installed
// under DESTDIR (a package being made), the entry lies there and names the path without it.
TEST(Installation, TheDesktopEntryNamesTheInstalledProgram)
{
    QTemporaryDir wurzel;
    const Installationsfall faelle[] = {
        {"a prefix", wurzel.filePath(QStringLiteral("einfach")), {}},
        {"a prefix with a blank and a percent sign, under DESTDIR", QStringLiteral("/opt/Kazumbo Plus 100%"),
         wurzel.filePath(QStringLiteral("paket"))},
        {"a prefix relative to the current folder", QStringLiteral("relativ"), {}},
    };
    for (const Installationsfall& f : faelle) {
        SCOPED_TRACE(f.titel);
        ASSERT_TRUE(installiere(f.praefix, f.destdir, wurzel.path()));
        const QString praefix = QDir(wurzel.path()).filePath(f.praefix);
        const QString eintragsDatei = f.destdir + praefix + QStringLiteral("/share/applications/kazumbo-plus.desktop");
        const QByteArray eintrag = DateiInhalt(eintragsDatei);
        ASSERT_FALSE(eintrag.isEmpty()) << eintragsDatei.toStdString();
        const QString programm = praefix + QStringLiteral("/bin/kazumbo");
        EXPECT_EQ(Befehlsworte(Eintragswert(eintrag, "Exec")).join(u'|').toStdString(), programm.toStdString());
        EXPECT_EQ(Eintragswert(eintrag, "TryExec").toStdString(), programm.toStdString());
        const QFileInfo installiert(f.destdir + programm);
        EXPECT_TRUE(installiert.isFile() && installiert.isExecutable()) << installiert.filePath().toStdString();
        EXPECT_EQ(eintrag.count("\nExec="), 1);
        EXPECT_TRUE(eintrag.contains("\nIcon=kazumbo-plus\n")) << eintrag.toStdString();
    }
}

// The usual uninstall removes the files the list of installed files names: it names every file the
// installation wrote, the desktop entry among them, by its path without DESTDIR. The README's
// uninstall of an installation under DESTDIR, run as it stands from a checkout whose build holds
// that list, removes every file of the staged tree and none of the same paths outside it.
TEST(Installation, TheListOfInstalledFilesNamesEveryFileTheInstallationWrote)
{
    QTemporaryDir wurzel;
    const Installationsfall faelle[] = {
        {"a prefix", wurzel.filePath(QStringLiteral("praefix")), {}},
        {"a prefix under DESTDIR", wurzel.filePath(QStringLiteral("opt/kazumbo")), wurzel.filePath(QStringLiteral("paket"))},
    };
    for (const Installationsfall& f : faelle) {
        SCOPED_TRACE(f.titel);
        QByteArray manifest;
        ASSERT_TRUE(installiere(f.praefix, f.destdir, {}, &manifest));
        const QStringList liste = QString::fromUtf8(manifest).split(u'\n', Qt::SkipEmptyParts);
        QStringList geschrieben;
        QDirIterator alle(f.destdir + f.praefix, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
        while (alle.hasNext())
            geschrieben << alle.next().mid(f.destdir.size());
        EXPECT_TRUE(geschrieben.contains(f.praefix + QStringLiteral("/share/applications/kazumbo-plus.desktop")));
        const auto ohne = [](const QStringList& von, const QStringList& diese) {
            QStringList rest;
            for (const QString& datei : von) {
                if (!diese.contains(datei))
                    rest << datei;
            }
            return rest.join(u'\n').toStdString();
        };
        EXPECT_EQ(ohne(geschrieben, liste), "") << "written, but not listed";
        EXPECT_EQ(ohne(liste, geschrieben), "") << "listed, but not written";
        if (f.destdir.isEmpty())
            continue;

        const QString befehl = DeinstallationUnterDestdir();
        ASSERT_FALSE(befehl.isEmpty()) << "the README gives no uninstall under DESTDIR";
        QTemporaryDir checkout;
        LegeDatei(checkout.filePath(QStringLiteral("build/install_manifest.txt")), manifest);
        // A file at a listed path outside the staged tree, as the machine's own installation has it.
        const QString draussen = f.praefix + QStringLiteral("/share/applications/kazumbo-plus.desktop");
        LegeDatei(draussen, "installiert");
        ASSERT_TRUE(fuehreAus(QStringLiteral("bash"), {QStringLiteral("-c"), befehl}, f.destdir, checkout.path()));
        QStringList geblieben;
        QDirIterator rest(f.destdir, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (rest.hasNext()) {
            const QFileInfo eintrag(rest.next());
            if (!eintrag.isDir() || eintrag.isSymLink())
                geblieben << eintrag.filePath();
        }
        EXPECT_TRUE(geblieben.isEmpty()) << geblieben.size() << " entries left by " << befehl.toStdString()
                                         << ", among them " << geblieben.mid(0, 3).join(u' ').toStdString();
        EXPECT_EQ(DateiInhalt(draussen).toStdString(), "installiert") << "removed outside the staged tree";
    }
}

TEST(Installation, TheGamePlaysInThePlayersFolderAndARebuildKeepsThePlayersFiles)
{
    QTemporaryDir praefix;
    ASSERT_TRUE(installiere(praefix.path()));
    const QString p = praefix.path();
    EXPECT_TRUE(QFileInfo(p + QStringLiteral("/share/applications/kazumbo-plus.desktop")).isFile());
    EXPECT_FALSE(QImage(p + QStringLiteral("/share/icons/hicolor/256x256/apps/kazumbo-plus.png")).isNull());
    EXPECT_TRUE(DateiInhalt(p + QStringLiteral("/share/applications/kazumbo-plus.desktop"))
                    .contains("\nIcon=kazumbo-plus\n"));
    // The windows' design pictures are read where the installation put them, and the build's
    // beside the build's program; a program with neither has none.
    const QString design = p + QStringLiteral("/share/games/kazumbo-plus/design");
    EXPECT_EQ(Design::Ordner(p + QStringLiteral("/bin")).toStdString(), design.toStdString());
    for (const char* bild : {Design::Zeigehand, "Gra/Button01n.jpg"})
        EXPECT_FALSE(QImage(design + u'/' + QString::fromUtf8(bild)).isNull()) << bild;
    const QString gebaut = Design::Ordner(QFileInfo(QStringLiteral(KAZUMBO_PROGRAMM)).path());
    EXPECT_EQ(gebaut.toStdString(), QDir::cleanPath(QStringLiteral(KAZUMBO_BUILD_DIR "/design")).toStdString());
    EXPECT_FALSE(QImage(gebaut + u'/' + QLatin1String(Design::Zeigehand)).isNull());
    EXPECT_EQ(Design::Ordner(QDir::tempPath()), QString());
    // The game's own fonts lie in the design folder, with their licence.
    for (const Schrift::Schnitt& s : Schrift::Schnitte)
        EXPECT_TRUE(QFileInfo(design + QStringLiteral("/Schriften/") + QLatin1String(s.datei)).isFile()) << s.datei;
    EXPECT_TRUE(DateiInhalt(design + QStringLiteral("/Schriften/OFL.txt")).contains("SIL OPEN FONT LICENSE Version 1.1"));

    struct Fall {
        const char* titel;
        QString programm;
        QString baum;     // the shipped tree that program finds
        bool neuGebaut;   // whether the test may stand in for a rebuild of that tree
    };
    const Fall faelle[] = {
        {"from the build", QStringLiteral(KAZUMBO_PROGRAMM), QStringLiteral(KAZUMBO_DATA_DIR), false},
        {"installed", p + QStringLiteral("/bin/kazumbo"), p + QStringLiteral("/share/games/kazumbo-plus/data"), true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        QTemporaryDir heim;
        const QString ordner = heim.path() + QStringLiteral("/kazumbo-plus");
        ASSERT_EQ(spiele(f.programm, heim.path()).toStdString(), QFileInfo(ordner).absoluteFilePath().toStdString());
        for (const char* datei : {"KZData/KZ_Start.ini", "KZData/skz_names1.dat", "KZData/KZ_Max.ini",
                                  "KZData/Gra/Mara.jpg", "Private.dat", "DLO/Beispiel.kzd"})
            EXPECT_EQ(DateiInhalt(ordner + u'/' + QLatin1String(datei)), DateiInhalt(f.baum + u'/' + QLatin1String(datei)))
                << datei;

        // The player saves a names list and adds a group of their own; then a rebuild changes a
        // shipped picture and the shipped names list and stamps the tree anew (in the
        // installation, its copy stands in; the build's own tree is shared with the other tests
        // and stays as it is).
        LegeDatei(ordner + QStringLiteral("/KZData/skz_names1.dat"), "Namen des Spielers");
        LegeDatei(ordner + QStringLiteral("/PRI/Urlaub/K0001.jpg"), "Bild des Spielers");
        LegeDatei(ordner + QStringLiteral("/DLO/Mein.kzd"), "Beschreibung des Spielers");
        if (f.neuGebaut) {
            LegeDatei(f.baum + QStringLiteral("/KZData/Gra/Mara.jpg"), "neues Bild");
            LegeDatei(f.baum + QStringLiteral("/KZData/skz_names1.dat"), "neue Namen");
            QFile stempel(f.baum + QStringLiteral(".stamp"));
            ASSERT_TRUE(stempel.open(QIODevice::ReadWrite));
            ASSERT_TRUE(stempel.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        }
        ASSERT_EQ(spiele(f.programm, heim.path()).toStdString(), QFileInfo(ordner).absoluteFilePath().toStdString());
        // Without a rebuild the second start has nothing to bring up to date and must leave the
        // shipped picture as the first start copied it.
        EXPECT_EQ(DateiInhalt(ordner + QStringLiteral("/KZData/Gra/Mara.jpg")),
                  DateiInhalt(f.baum + QStringLiteral("/KZData/Gra/Mara.jpg")))
            << (f.neuGebaut ? "the shipped picture is brought up to date"
                            : "the shipped picture is left as it was shipped");
        EXPECT_EQ(DateiInhalt(ordner + QStringLiteral("/KZData/skz_names1.dat")), "Namen des Spielers");
        EXPECT_EQ(DateiInhalt(ordner + QStringLiteral("/PRI/Urlaub/K0001.jpg")), "Bild des Spielers");
        EXPECT_EQ(DateiInhalt(ordner + QStringLiteral("/DLO/Mein.kzd")), "Beschreibung des Spielers");
    }
}

namespace {

// The paths from the installed program's folder to its design folder, its shipped tree and its
// sound module, as the configuration in the build folder `bau` compiles them into the program.
struct PfadeVomProgramm {
    QString design, daten, tonmodul;
};

PfadeVomProgramm PfadeIn(const QString& bau)
{
    const QJsonArray befehle = QJsonDocument::fromJson(DateiInhalt(bau + QStringLiteral("/compile_commands.json"))).array();
    const auto definition = [&](const char* quelle, const char* name) {
        for (const QJsonValue& befehl : befehle) {
            if (!befehl[QStringLiteral("file")].toString().endsWith(QLatin1String(quelle)))
                continue;
            const QRegularExpression muster(QStringLiteral("-D%1=\\\\\"([^\"]*)\\\\\"").arg(QLatin1String(name)));
            return muster.match(befehl[QStringLiteral("command")].toString()).captured(1);
        }
        return QStringLiteral("<not compiled>");
    };
    return {definition("/src/shared/DesignBilder.cpp", "KAZUMBO_INSTALL_DESIGN"),
            definition("/src/shared/Spielordner.cpp", "KAZUMBO_INSTALL_DATEN"),
            definition("/src/shared/Ton.cpp", "KAZUMBO_TONMODUL_INSTALLIERT")};
}

}

// GNUInstallDirs lets the installation's folders be given as absolute paths, and some packagers
// give them so. The installed program then finds its design folder, its shipped tree and its sound
// module by their paths from its own folder all the same. Each configuration is made from the
// sources and installed with this build's files standing in for its own, which differ from them in
// those paths alone. Where it finds its design folder and its tree by this build's paths, this
// build's program is that configuration's and is started: it finds its fonts and plays.
TEST(Installation, AbsoluteInstallationFoldersAreFoundFromTheProgramsFolder)
{
    QTemporaryDir wurzel;
    const QString w = wurzel.path();
    struct Fall {
        const char* titel;
        QString praefix, bin, lib, daten;  // the folders given: relative to the prefix or absolute
        QString destdir;
        bool starte;  // whether the installed program is started
    };
    const Fall faelle[] = {
        {"an absolute data folder under the prefix", w + QStringLiteral("/p"), QStringLiteral("bin"), QStringLiteral("lib"),
         w + QStringLiteral("/p/share"), {}, true},
        {"absolute folders apart from the prefix and each other, under DESTDIR", w + QStringLiteral("/q"),
         w + QStringLiteral("/programme/bin"), w + QStringLiteral("/module"), w + QStringLiteral("/daten/share"),
         w + QStringLiteral("/paket"), false},
    };
    const PfadeVomProgramm dieses = PfadeIn(QStringLiteral(KAZUMBO_BUILD_DIR));
    ASSERT_FALSE(dieses.design.isEmpty());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        const QString bau = w + QStringLiteral("/bau-") + QString::number(&f - faelle);
        ASSERT_TRUE(fuehreAus(QStringLiteral(KAZUMBO_CMAKE_COMMAND),
                              {QStringLiteral("-S"), QStringLiteral(KAZUMBO_SOURCE_DIR), QStringLiteral("-B"), bau,
                               QStringLiteral("-DCMAKE_INSTALL_PREFIX=") + f.praefix,
                               QStringLiteral("-DCMAKE_INSTALL_BINDIR=") + f.bin,
                               QStringLiteral("-DCMAKE_INSTALL_LIBDIR=") + f.lib,
                               QStringLiteral("-DCMAKE_INSTALL_DATADIR=") + f.daten}));
        for (const QString& teil : {QStringLiteral(KAZUMBO_PROGRAMM), QStringLiteral(KAZUMBO_BUILD_DIR "/kazumbo_ton.so"),
                                    QStringLiteral(KAZUMBO_DATA_DIR), QStringLiteral(KAZUMBO_DATA_DIR ".stamp"),
                                    QStringLiteral(KAZUMBO_BUILD_DIR "/design")})
            ASSERT_TRUE(fuehreAus(QStringLiteral("cp"), {QStringLiteral("-a"), teil, bau}));
        ASSERT_TRUE(fuehreAus(QStringLiteral(KAZUMBO_CMAKE_COMMAND), {QStringLiteral("--install"), bau}, f.destdir));

        const auto unterPraefix = [&](const QString& ordner) {
            return QDir::isAbsolutePath(ordner) ? ordner : f.praefix + u'/' + ordner;
        };
        const QString bin = unterPraefix(f.bin);
        const PfadeVomProgramm pfade = PfadeIn(bau);
        const QString programm = f.destdir + bin + QStringLiteral("/kazumbo");
        ASSERT_TRUE(QFileInfo(programm).isExecutable()) << programm.toStdString();
        const struct {
            const QString& vomProgramm;
            QString installiert;
        } teile[] = {
            {pfade.design, unterPraefix(f.daten) + QStringLiteral("/games/kazumbo-plus/design")},
            {pfade.daten, unterPraefix(f.daten) + QStringLiteral("/games/kazumbo-plus/data")},
            {pfade.tonmodul, unterPraefix(f.lib) + QStringLiteral("/kazumbo-plus/kazumbo_ton.so")},
        };
        for (const auto& teil : teile) {
            EXPECT_TRUE(QFileInfo::exists(f.destdir + teil.installiert)) << teil.installiert.toStdString();
            EXPECT_EQ(QDir::cleanPath(bin + u'/' + teil.vomProgramm).toStdString(), teil.installiert.toStdString())
                << teil.vomProgramm.toStdString();
        }
        // The desktop entry and the icon lie in the data folder given; the entry names the program
        // where it lies.
        const QString daten = unterPraefix(f.daten);
        const QByteArray eintrag = DateiInhalt(f.destdir + daten + QStringLiteral("/applications/kazumbo-plus.desktop"));
        EXPECT_EQ(Eintragswert(eintrag, "TryExec").toStdString(), (bin + QStringLiteral("/kazumbo")).toStdString());
        EXPECT_TRUE(QFileInfo(f.destdir + daten + QStringLiteral("/icons/hicolor/256x256/apps/kazumbo-plus.png")).isFile());
        if (f.starte) {
            ASSERT_EQ(pfade.design.toStdString(), dieses.design.toStdString());
            ASSERT_EQ(pfade.daten.toStdString(), dieses.daten.toStdString());
            QTemporaryDir heim;
            EXPECT_EQ(spiele(programm, heim.path()).toStdString(),
                      QFileInfo(heim.path() + QStringLiteral("/kazumbo-plus")).absoluteFilePath().toStdString());
        }
    }
}

// Installed under the player's ~/.local, as the README's install command does, the installation
// and the player's folder (~/.local/share/kazumbo-plus) stay apart: the folder is made at the
// first start, the player's alone, and a player who removes it to start afresh keeps a working
// game that makes it again.
TEST(Installation, AnInstallationUnderTheHomeLeavesThePlayersFolderToThePlayer)
{
    QTemporaryDir heim;
    const QString lokal = heim.path() + QStringLiteral("/.local");
    ASSERT_TRUE(installiere(lokal));
    const QString ordner = lokal + QStringLiteral("/share/kazumbo-plus");
    EXPECT_EQ(QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(u' ').toStdString(), "")
        << "installed into the player's folder";
    for (const char* start : {"the first start", "a start after the player removed the folder"}) {
        SCOPED_TRACE(start);
        ASSERT_EQ(spiele(lokal + QStringLiteral("/bin/kazumbo"), heim.path(), Heim::Sitzung).toStdString(),
                  QFileInfo(ordner).absoluteFilePath().toStdString());
        struct stat modus {};
        ASSERT_EQ(::stat(QFile::encodeName(ordner).constData(), &modus), 0);
        EXPECT_EQ(modus.st_mode & 07777, 0700u) << std::oct << (modus.st_mode & 07777);
        EXPECT_TRUE(QFileInfo(ordner + QStringLiteral("/KZData/KZ_Start.ini")).isFile());
        ASSERT_TRUE(QDir(ordner).removeRecursively());
    }
}

namespace {

// Sees every file and folder opened below the given folders (by any process) while it lives.
// Pictures and data files are read, not mapped: the program's memory map cannot show them.
class Lesewache {
public:
    explicit Lesewache(const QStringList& wurzeln)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const QString& wurzel : wurzeln) {
            beobachte(wurzel);
            QDirIterator ordner(wurzel, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
            while (ordner.hasNext())
                beobachte(ordner.next());
        }
        geoeffnet();  // its own look into the folders
    }
    ~Lesewache() { ::close(m_fd); }
    Lesewache(const Lesewache&) = delete;
    Lesewache& operator=(const Lesewache&) = delete;

    // Whether every folder is watched.
    bool bereit() const { return m_fd >= 0 && m_fehlt.isEmpty(); }
    QString fehlt() const { return m_fehlt.join(QStringLiteral(", ")); }

    // The files and folders opened since the last call.
    QStringList geoeffnet()
    {
        QStringList pfade;
        alignas(inotify_event) char puffer[16384];
        for (ssize_t n; (n = ::read(m_fd, puffer, sizeof puffer)) > 0;) {
            for (ssize_t i = 0; i < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(puffer + i);
                if (e->mask & IN_Q_OVERFLOW)
                    pfade << QStringLiteral("(more than the watch could hold)");
                else if (e->mask & IN_OPEN)
                    pfade << m_ordner.value(e->wd) + (e->len ? u'/' + QFile::decodeName(e->name) : QString());
                i += ssize_t(sizeof(inotify_event)) + e->len;
            }
        }
        pfade.removeDuplicates();
        return pfade;
    }

private:
    void beobachte(const QString& ordner)
    {
        const int wd = m_fd < 0 ? -1 : ::inotify_add_watch(m_fd, QFile::encodeName(ordner).constData(), IN_OPEN);
        if (wd < 0)
            m_fehlt << ordner;
        else
            m_ordner.insert(wd, ordner);
    }
    int m_fd;
    QHash<int, QString> m_ordner;
    QStringList m_fehlt;
};

// Starts the installed program with its own data home and a sound server named (so that the
// start's sound asks for the sound module), collects its error output until it holds every text
// of `erwartet`, and ends it. The program's memory map at that moment goes to `karte`.
QByteArray StarteUndLies(const QString& programm, const QString& heim, const std::vector<QByteArray>& erwartet,
                         QByteArray& karte)
{
    QProcess spiel;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), heim);
    umgebung.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + heim + QStringLiteral("/keinServer"));
    spiel.setProcessEnvironment(umgebung);
    spiel.setWorkingDirectory(QDir::tempPath());
    spiel.start(programm, {});
    if (!spiel.waitForStarted(30000))
        return "<not started>";
    QByteArray fehler;
    const auto alles = [&] {
        return std::all_of(erwartet.begin(), erwartet.end(), [&](const QByteArray& t) { return fehler.contains(t); });
    };
    for (int i = 0; i < 1200 && spiel.state() == QProcess::Running && !alles(); ++i) {
        spiel.waitForReadyRead(50);
        fehler += spiel.readAllStandardError();
    }
    QFile speicherKarte(QStringLiteral("/proc/%1/maps").arg(spiel.processId()));
    if (speicherKarte.open(QIODevice::ReadOnly))
        karte = speicherKarte.readAll();
    spiel.kill();
    spiel.waitForFinished(30000);
    return fehler;
}

}

// An installed program reads its own files only, by their path from its folder: with its design
// pictures and its sound module gone, it does without them (and says so of the module) rather than
// reading the build's; with a face damaged or its design folder gone, fonts and all, it says which
// font files are missing or damaged and where it looked, rather than drawing with the build's fonts
// or the system's. No file of the build's design and data folders is opened meanwhile, and no file
// of the build is in its memory map.
TEST(Installation, AnInstalledProgramNeverReadsTheBuildsFiles)
{
    QTemporaryDir praefix, heim;
    ASSERT_TRUE(installiere(praefix.path()));
    const QString p = praefix.path();
    const QString design = p + QStringLiteral("/share/games/kazumbo-plus/design");
    QDir ordner(design);
    for (const QString& eintrag : ordner.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (eintrag == QLatin1String(Schrift::Ordner))
            continue;
        const QString pfad = ordner.filePath(eintrag);
        ASSERT_TRUE(QFileInfo(pfad).isDir() ? QDir(pfad).removeRecursively() : QFile::remove(pfad)) << eintrag.toStdString();
    }
    QDirIterator module(p, {QStringLiteral("kazumbo_ton.so")}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(module.hasNext());
    ASSERT_TRUE(QFile::remove(module.next()));

    // Nothing of the build's design pictures, fonts and shipped tree is opened while the installed
    // program starts: nothing else runs beside this test (see tests/CMakeLists.txt).
    Lesewache wache({QStringLiteral(KAZUMBO_BUILD_DIR "/design"), QStringLiteral(KAZUMBO_DATA_DIR)});
    ASSERT_TRUE(wache.bereit()) << wache.fehlt().toStdString();

    const QByteArray ohneModul = "the sound module is missing";
    QByteArray karte;
    QByteArray fehler = StarteUndLies(p + QStringLiteral("/bin/kazumbo"), heim.path(), {ohneModul}, karte);
    EXPECT_TRUE(fehler.contains(ohneModul)) << fehler.toStdString();
    EXPECT_FALSE(karte.contains(QFile::encodeName(QStringLiteral(KAZUMBO_BUILD_DIR))));

    // A damaged face is named with the folder it lies in; without a design folder, every face is
    // named with the places the folder is looked for.
    const QByteArray ohneSchrift = "A font of the game is missing or damaged";
    const QString schriften = design + u'/' + QLatin1String(Schrift::Ordner);
    LegeDatei(schriften + QStringLiteral("/KazumboSans-Bold.ttf"), "keine Schrift");
    fehler = StarteUndLies(p + QStringLiteral("/bin/kazumbo"), heim.path(), {ohneSchrift, "KazumboSans-Bold.ttf"}, karte);
    for (const QByteArray& teil : {ohneSchrift, QByteArray("KazumboSans-Bold.ttf"), QFile::encodeName(schriften)})
        EXPECT_TRUE(fehler.contains(teil)) << teil.toStdString() << "\n" << fehler.toStdString();
    EXPECT_FALSE(fehler.contains("KazumboSans-Regular.ttf")) << fehler.toStdString();
    EXPECT_FALSE(karte.contains(QFile::encodeName(QStringLiteral(KAZUMBO_BUILD_DIR))));

    ASSERT_TRUE(QDir(design).removeRecursively());
    std::vector<QByteArray> erwartet{ohneSchrift, Schrift::Schnitte[0].datei};
    for (const QString& ort : Design::Orte(p + QStringLiteral("/bin")))
        erwartet.push_back(QFile::encodeName(ort + u'/' + QLatin1String(Schrift::Ordner)));
    fehler = StarteUndLies(p + QStringLiteral("/bin/kazumbo"), heim.path(), erwartet, karte);
    for (const QByteArray& teil : erwartet)
        EXPECT_TRUE(fehler.contains(teil)) << teil.toStdString() << "\n" << fehler.toStdString();
    EXPECT_FALSE(karte.contains(QFile::encodeName(QStringLiteral(KAZUMBO_BUILD_DIR))));

    const QStringList gelesen = wache.geoeffnet();
    EXPECT_TRUE(gelesen.isEmpty()) << "the installed program read the build's "
                                   << gelesen.join(QStringLiteral(", ")).toStdString();
    // The watch sees the build's files read, in its folders and below them.
    const QStringList gebaute{QStringLiteral(KAZUMBO_BUILD_DIR "/design/Gra/Button01n.jpg"),
                              QStringLiteral(KAZUMBO_DATA_DIR "/KZData/KZ_Start.ini")};
    for (const QString& datei : gebaute)
        EXPECT_FALSE(DateiInhalt(datei).isEmpty()) << datei.toStdString();
    EXPECT_EQ(wache.geoeffnet().join(QStringLiteral(", ")).toStdString(), gebaute.join(QStringLiteral(", ")).toStdString());
}

// No installed file holds a path of the checkout or of the build folder, as a program's text
// (UTF-8) or as one of Qt's strings (UTF-16): the program and its module hold source file names
// relative to the checkout.
TEST(Installation, NoInstalledFileHoldsAPathOfTheBuildMachine)
{
    // GCC writes the source file's own path, unmapped, into every object it instruments for the
    // sanitizers; a program of that build is never installed for a player.
    if (MitSanitizer)
        GTEST_SKIP() << "a sanitizer build holds its source paths";
    QTemporaryDir praefix;
    ASSERT_TRUE(installiere(praefix.path()));
    std::vector<QByteArray> pfade;
    for (const char* pfad : {KAZUMBO_SOURCE_DIR, KAZUMBO_BUILD_DIR}) {
        const QString text = QDir::cleanPath(QString::fromUtf8(pfad));
        pfade.push_back(text.toUtf8());
        pfade.emplace_back(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    }
    int dateien = 0;
    QDirIterator alle(praefix.path(), QDir::Files, QDirIterator::Subdirectories);
    while (alle.hasNext()) {
        const QString datei = alle.next();
        const QByteArray inhalt = DateiInhalt(datei);
        for (const QByteArray& pfad : pfade)
            EXPECT_FALSE(inhalt.contains(pfad)) << datei.toStdString() << " holds " << pfad.toStdString();
        ++dateien;
    }
    EXPECT_GT(dateien, 2);
}
