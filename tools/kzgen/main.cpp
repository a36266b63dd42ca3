// Writes the data tree, the design pictures and the game's fonts: kzgen <data folder> <design folder>
// The contact sheets of the pictures go to <data folder>/../screenshots.
//
// The card folders are the bulk of the work; worker processes share them out
// (kzgen --ordner <k> <n> <data folder> <design folder>), so the build waits seconds, not minutes.
// Painting text is not safe in threads on every platform plugin; separate processes are.
#include "Teile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace {

// The generated trees are program data, readable by all as an installation is (files 0644, folders
// 0755), so that another user may run the build. The saving code the generator writes through
// makes every new file its owner's alone, as the player's folder wants it; that stays so, and the
// trees are opened to all here once they are whole. Links are left as they are.
bool gibFrei(const QString& wurzel)
{
    bool gut = true;
    const auto setze = [&](const QString& pfad) {
        const QByteArray name = QFile::encodeName(pfad);
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0 || S_ISLNK(st.st_mode))
            return;
        if (::chmod(name.constData(), S_ISDIR(st.st_mode) ? 0755 : 0644) != 0) {
            std::fprintf(stderr, "kzgen: cannot open %s to all: %s\n", name.constData(), std::strerror(errno));
            gut = false;
        }
    };
    setze(wurzel);
    QDirIterator alle(wurzel, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (alle.hasNext())
        setze(alle.next());
    return gut;
}

bool arbeiterFertig(QProcess& p, int nummer)
{
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "kzgen: worker %d failed\n", nummer);
        return false;
    }
    return true;
}

}

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    // Worker: kzgen --ordner <k> <n> … writes the card folders k, k + n, k + 2n, …
    int ordnerNummer = -1, schritt = 1;
    if (args.size() >= 4 && args[1] == QLatin1String("--ordner")) {
        ordnerNummer = args[2].toInt();
        schritt = qMax(1, args[3].toInt());
        args.remove(1, 3);
    }
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: kzgen <data folder> <design folder>\n");
        return 2;
    }
    const QString daten = QDir(args[1]).absolutePath();
    const QString design = QDir(args[2]).absolutePath();
    const QString kontakt = QFileInfo(daten).absolutePath() + QStringLiteral("/screenshots");
    using namespace kzgen;

    if (ordnerNummer >= 0) {
        richteSchriftenEin(design);
        for (int i = ordnerNummer; i < anzahlKartenOrdner(); i += schritt)
            schreibeKartenOrdner(i, daten, kontakt);
        return 0;
    }

    // Pictures of an older generator (a group since renamed, more cards than now) must not
    // linger, so the folders the generator owns are emptied first; nothing else is touched.
    for (const char* ordner : {"KZKarten", "PRI", "DLO", "KZData/Gra", "KZData/Ton", "KZData/Web", "KZData/XRn",
                               "KZData/XRr", "KZData/XRr2", "KZData/XRr3"})
        QDir(daten + QLatin1Char('/') + QLatin1String(ordner)).removeRecursively();
    for (const QString& alt : QDir(kontakt).entryList({QStringLiteral("contact_*.png")}, QDir::Files))
        QFile::remove(kontakt + QLatin1Char('/') + alt);
    QDir(design + QStringLiteral("/Gra")).removeRecursively();
    QDir().mkpath(daten);
    QDir().mkpath(design);
    QDir().mkpath(kontakt);
    // The fonts first: every picture's text is drawn with them, the workers' too.
    schreibeSchriften(design);
    richteSchriftenEin(design);

    // Start the workers first; the main process writes the rest meanwhile.
    const int arbeiter = qBound(2, QThread::idealThreadCount(), 8);
    std::vector<std::unique_ptr<QProcess>> laufend;
    for (int k = 0; k < arbeiter; ++k) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--ordner"), QString::number(k), QString::number(arbeiter), daten, design});
        laufend.push_back(std::move(p));
    }

    schreibeDatendateien(daten);
    schreibeToene(daten + QStringLiteral("/KZData/Ton"));
    schreibeGrafik(daten + QStringLiteral("/KZData/Gra"));
    schreibeWebseiten(daten);
    schreibeDesign(design, daten + QStringLiteral("/KZData/Gra"));
    schreibeKontaktbogen(daten + QStringLiteral("/KZData/Gra"), QStringLiteral("KZData/Gra"),
                         kontaktbogenName(kontakt, QStringLiteral("KZData/Gra")));
    schreibeKontaktbogen(design, QStringLiteral("design"), kontaktbogenName(kontakt, QStringLiteral("design")));

    bool gut = true;
    for (size_t k = 0; k < laufend.size(); ++k)
        gut = arbeiterFertig(*laufend[k], int(k)) && gut;
    if (gut)
        gut = gibFrei(daten) && gibFrei(design);
    return gut ? 0 : 1;
}
