// Only regular files are read. A named pipe under a data file's name would block its reader until
// something writes into it, so the start, a button or a window would wait for ever: every reader
// refuses it at once and takes the path it takes for a file that cannot be read. So does it with a
// data file far larger than its format allows, which would hold up the start and take the memory.
#include "LeererBaum.h"
#include "shared/basis/AdressSanitizer.h"
#include "Schreibhilfe.h"
#include "TestHilfe.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"
#include "shared/basis/Kopfzeilen.h"
#include "shared/basis/Lesen.h"
#include "shared/basis/SeqDatei.h"

#include <QFile>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <vector>
#include <unistd.h>

namespace {

// Runs `lies` on a thread of its own. A reader that still waits after a while fails the test and is
// then let go: the pipe's other end is opened and closed, so that it reads an empty file.
void OhneWarten(const QString& pipe, const std::function<void()>& lies)
{
    std::promise<void> fertig;
    std::future<void> ende = fertig.get_future();
    std::thread faden([&] {
        lies();
        fertig.set_value();
    });
    if (ende.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the reader waits on the pipe " << pipe.toStdString();
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    faden.join();
}

bool Wirft(const std::function<void()>& lies)
{
    try {
        lies();
    } catch (const LaufzeitFehler&) {
        return true;
    }
    return false;
}

struct Fall {
    const char* datei;             // made a named pipe, or too large
    std::function<bool()> lies;    // true when the reader took the path of an unreadable file
};

// The reader of each data file.
std::vector<Fall> DatenLeser()
{
    return {
        {"KZData/KZ_Start.ini",
         [] {
             H().Sprache = QStringLiteral("F");
             LeseStartIni();
             return H().Sprache == QStringLiteral("D");
         }},
        {"KZData/skz_names1.dat",
         [] {
             H().NamenDatei = QStringLiteral("skz_names1.dat");
             LadeNamenListe();
             return H().NamenGelesenAus.isEmpty() && H().NamenListe[1] == QStringLiteral("Anna");
         }},
        {"Private.dat", [] { return Wirft(LadePrivatGruppen); }},
        {"KZData/KZ_Max.ini", [] { return Wirft(LeseMaxIni); }},
        {"KZData/Sprache_de.dat",
         [] {
             H().Sprache = QStringLiteral("D");
             return Wirft(LadeSprachDatei);
         }},
        {"DLO/Gruppe.kzd", [] { return Wirft([] { LadeDownloadGruppe(H().BasisPfad + QStringLiteral("DLO/Gruppe.kzd")); }); }},
    };
}

}

TEST(NurGewoehnlicheDateien, EinePipeWirdVonJedemLeserAbgewiesenOhneZuWarten)
{
    std::vector<Fall> faelle = DatenLeser();
    faelle.push_back({"Roh.dat", [] { return Wirft([] { Lesen::alles(H().BasisPfad + QStringLiteral("Roh.dat")); }); }});
    const GefangeneDienste dienste;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        LeererBaum baum;
        // The reader's message, if any, comes from the reading thread: it is not kept.
        Dienste().meldung = [](const QString&) {};
        const QString pipe = baum.datei(QLatin1String(f.datei));
        QDir().mkpath(QFileInfo(pipe).path());
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        bool abgewiesen = false;
        OhneWarten(pipe, [&] { abgewiesen = f.lies(); });
        EXPECT_TRUE(abgewiesen);
    }
}

// A data file of a gigabyte (a sparse one, which takes no room) is judged by its size: every reader
// takes it for damaged without reading a byte of it, and the start settings' reader says so. Every
// other kind of file has a limit too, and a file over it is not read either.
TEST(UebergrosseDateien, JederLeserNimmtSieFuerBeschaedigtOhneEinByteZuLesen)
{
    std::vector<Fall> faelle = DatenLeser();
    faelle.push_back({"KZData/KZ_KDaten.dat", [] { return !LadeKartenDaten(); }});
    const struct {
        const char* datei;
        Lesen::Sorte sorte;
        qint64 grenze;
    } andere[] = {
        {"KZKarten/Tiere/K0001.jpg", Lesen::Sorte::Bild, BildGrenze},
        {"KZData/Ton/Ding.wst", Lesen::Sorte::Datei, SonstGrenze},
        {"design/Schriften/KazumboSans-Regular.ttf", Lesen::Sorte::Datei, SonstGrenze},
        // Any other file: a picture of the shipped tree, compared or copied.
        {"KZKarten/Tiere/K0002.jpg", Lesen::Sorte::Datei, SonstGrenze},
    };
    for (const auto& a : andere) {
        faelle.push_back({a.datei, [a] {
                              try {
                                  Lesen::alles(H().BasisPfad + QLatin1String(a.datei), a.sorte);
                              } catch (const Lesen::LeseFehler& f) {
                                  return f.art == Lesen::LeseFehler::Art::ZuGross && f.groesse == qint64(1) << 30 &&
                                         f.grenze == a.grenze;
                              }
                              return false;
                          }});
    }
    const GefangeneDienste dienste;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        LeererBaum baum;
        const QString pfad = baum.datei(QLatin1String(f.datei));
        MacheRiesig(pfad);
        const qsizetype gemeldet = dienste.meldungen.size();
        const Lesezaehler gelesen(pfad);
        EXPECT_TRUE(f.lies());
        EXPECT_EQ(gelesen.bytes(), 0);
        if (QByteArray(f.datei).endsWith("KZ_Start.ini")) {
            EXPECT_EQ(dienste.meldungen.size(), gemeldet + 1) << "the player is told";
        }
    }
}

// A settings file that grows while it is read, past what its format allows, is read no further
// than that: it is damaged all the same.
TEST(UebergrosseDateien, EineDateiDieBeimLesenWaechstWirdNurBisZuIhrerGrenzeGelesen)
{
    const GefangeneDienste dienste;
    LeererBaum baum;
    baum.schreibe(QStringLiteral("KZData/KZ_Start.ini"),
                  Cp1252Zeilen({QStringLiteral("\"%1\"").arg(QLatin1String(Kopfzeile::StartIni)), "\"[Sprache]\"",
                                "\"F\"", "\"[Rücken]\"", "1", "\"[Namenliste]\"", "\"skz_names1.dat\"",
                                "\"[Starte m Fragefenster]\"", "0"}));
    const QString pfad = baum.datei(QStringLiteral("KZData/KZ_Start.ini"));
    LeseStartIni();
    ASSERT_EQ(H().Sprache, QStringLiteral("F")) << "the file as it was is read";

    const Lesezaehler gelesen(pfad, [&] { MacheRiesig(pfad); });
    LeseStartIni();
    EXPECT_EQ(H().Sprache, QStringLiteral("D"));
    EXPECT_LT(gelesen.bytes(), 1 << 20) << "no more than a settings file may hold";
}

// A file within its limit that the memory cannot hold now is one the system cannot read (ENOMEM):
// the failed allocation never ends the program. The process that reads it has no more address
// space than it uses and a little more.
TEST(UebergrosseDateienDeathTest, EineDateiDieDerSpeicherNichtFasstIstUnlesbar)
{
    if (MitSanitizer)
        GTEST_SKIP() << "AddressSanitizer ends the process when an allocation fails";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    LeererBaum baum;
    const QString pfad = baum.datei(QStringLiteral("KZData/Ton/Ding.wst"));
    MacheRiesig(pfad, SonstGrenze);
    // Reads the file under the limited address space; exits 0 when it is told unreadable for ENOMEM.
    const auto lies = [&] {
        long seiten = 0;
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &seiten) != 1)
                seiten = 0;
            std::fclose(statm);
        }
        const rlimit grenze{static_cast<rlim_t>(seiten * ::sysconf(_SC_PAGESIZE) + (16 << 20)), RLIM_INFINITY};
        if (seiten == 0 || ::setrlimit(RLIMIT_AS, &grenze) != 0)
            std::_Exit(3);
        try {
            Lesen::alles(pfad);
        } catch (const Lesen::LeseFehler& f) {
            std::_Exit(f.art == Lesen::LeseFehler::Art::System && f.nummer == ENOMEM ? 0 : 2);
        }
        std::_Exit(1);
    };
    EXPECT_EXIT(lies(), ::testing::ExitedWithCode(0), "");
}

TEST(NurGewoehnlicheDateien, EinOrdnerIstKeineDateiEineGewoehnlicheDateiWirdGelesen)
{
    LeererBaum baum;
    baum.schreibe(QStringLiteral("Datei.dat"), "\"Inhalt\"\r\n");
    EXPECT_EQ(Lesen::alles(baum.datei(QStringLiteral("Datei.dat"))), QByteArray("\"Inhalt\"\r\n"));
    EXPECT_THROW(Lesen::alles(baum.datei(QStringLiteral("KZData"))), LaufzeitFehler);
    EXPECT_THROW(Lesen::alles(baum.datei(QStringLiteral("fehlt.dat"))), LaufzeitFehler);
    // A link to a regular file is read like the file.
    ASSERT_TRUE(QFile::link(baum.datei(QStringLiteral("Datei.dat")), baum.datei(QStringLiteral("Verweis.dat"))));
    EXPECT_EQ(Lesen::alles(baum.datei(QStringLiteral("Verweis.dat"))), QByteArray("\"Inhalt\"\r\n"));
}

// What is no regular file is not even opened: opening a device may do something of its own. The
// kernel reports every open of a watched file; none may come.
TEST(NurGewoehnlicheDateien, WasKeineDateiIstWirdNichtEinmalGeoeffnet)
{
    LeererBaum baum;
    const QString pipe = baum.datei(QStringLiteral("Pipe.dat"));
    const QString ordner = baum.datei(QStringLiteral("KZData"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(pipe, baum.datei(QStringLiteral("Verweis.dat"))));
    const int wache = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(wache, 0);
    for (const QString& pfad : {pipe, ordner})
        ASSERT_GE(::inotify_add_watch(wache, QFile::encodeName(pfad).constData(), IN_OPEN), 0);

    for (const QString& pfad : {pipe, ordner, baum.datei(QStringLiteral("Verweis.dat"))}) {
        EXPECT_THROW(Lesen::alles(pfad), LaufzeitFehler) << pfad.toStdString();
        EXPECT_THROW(Lesen::alles(pfad, Lesen::Sorte::Bild), LaufzeitFehler) << pfad.toStdString();
    }
    char ereignisse[4096];
    EXPECT_LT(::read(wache, ereignisse, sizeof ereignisse), 0) << "something was opened";
    EXPECT_EQ(errno, EAGAIN);
    ::close(wache);

    // A regular file is opened, and its open is seen: the watch works.
    baum.schreibe(QStringLiteral("Datei.dat"), "\"Inhalt\"\r\n");
    const int zweite = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(::inotify_add_watch(zweite, QFile::encodeName(baum.datei(QStringLiteral("Datei.dat"))).constData(), IN_OPEN), 0);
    EXPECT_EQ(Lesen::alles(baum.datei(QStringLiteral("Datei.dat"))), QByteArray("\"Inhalt\"\r\n"));
    EXPECT_GT(::read(zweite, ereignisse, sizeof ereignisse), 0);
    ::close(zweite);
}
