// The writer: every change on disk passes its gate, a file is replaced only by a whole new one that
// keeps its mode, and no temporary copy is left behind, also where the file system has no locks.
#include "Schreibhilfe.h"
#include "TestHilfe.h"
#include "shared/basis/GanzeDatei.h"
#include "shared/basis/Systemaufrufe.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using GanzeDatei::SchreibFehler;

namespace {

QStringList Eintraege(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A file holding "alt", alone in a folder of its own.
struct Probe {
    QTemporaryDir ordner;
    QString datei;
    explicit Probe(const char* name) : datei(ordner.filePath(QLatin1String(name))) { LegeDatei(datei, "alt"); }
};

// The failure a change raised; none when it went through.
std::optional<SchreibFehler> FehlerBeim(const std::function<void()>& aendere)
{
    try {
        aendere();
    } catch (const SchreibFehler& f) {
        return f;
    }
    return std::nullopt;
}

std::optional<SchreibFehler::Art> Fehlschlag(const std::function<void()>& aendere)
{
    const std::optional<SchreibFehler> fehler = FehlerBeim(aendere);
    return fehler ? std::optional(fehler->art) : std::nullopt;
}

// The process's umask for as long as it lives.
class Umask {
public:
    explicit Umask(mode_t maske) : m_alt(::umask(maske)) {}
    ~Umask() { ::umask(m_alt); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t m_alt;
};

// What a test's system calls are to do; read by calls that cannot hold a state of their own.
struct Vorgabe {
    int fehler = 0;       // the errno of a call made to fail
    int verweigert = 0;   // the hard links refused
    QByteArray datei;     // the file the test writes
    std::vector<mode_t> kopieBeimSperren;           // the copy's mode when it was locked
    std::vector<std::pair<bool, QByteArray>> syncs;  // folder or not, and the file's bytes then
};
Vorgabe& V()
{
    static Vorgabe vorgabe;
    return vorgabe;
}

}

// One gate for every change: what lies outside the allowed folder, or is reached through a link
// below it, is neither written, made, nor removed.
TEST(GanzeDatei, EveryChangeStaysInThePlayersFolderAndFollowsNoLink)
{
    QTemporaryDir wurzel;
    const QString spieler = wurzel.filePath(QStringLiteral("spieler"));
    const QString aussen = wurzel.filePath(QStringLiteral("aussen"));
    LegeDatei(spieler + QStringLiteral("/KZData/datei.txt"), "innen");
    LegeDatei(spieler + QStringLiteral("/KZData/beiseite.txt"), "innen");
    LegeDatei(aussen + QStringLiteral("/datei.txt"), "aussen");
    LegeDatei(aussen + QStringLiteral("/.kazumbo-tmp-Ab12Cd-datei.txt"), "eine Kopie draußen");
    ASSERT_TRUE(QFile::link(aussen, spieler + QStringLiteral("/Verweis")));
    ASSERT_TRUE(QFile::link(spieler + QStringLiteral("/KZData"), spieler + QStringLiteral("/Innen")));
    Schreibwache wache;
    GanzeDatei::erlaubeNurIn(spieler);

    using Art = SchreibFehler::Art;
    struct Fall {
        const char* titel;
        std::function<void()> aendere;
        std::optional<Art> fehler;
    };
    const auto schreibe = [](const QString& pfad) { return [pfad] { GanzeDatei::schreibe(pfad, "neu"); }; };
    const auto mache = [](const QString& pfad) { return [pfad] { GanzeDatei::legeOrdnerAn(pfad); }; };
    const auto entferne = [](const QString& pfad) { return [pfad] { GanzeDatei::entferne(pfad); }; };
    const auto benenne = [](const QString& von, const QString& nach) {
        return [von, nach] { GanzeDatei::benenneUm(von, nach); };
    };
    const Fall faelle[] = {
        {"a file in the folder", schreibe(spieler + QStringLiteral("/KZData/neu.txt")), std::nullopt},
        {"a file in a folder that is not there", schreibe(spieler + QStringLiteral("/Neu/Tiefer/neu.txt")), Art::System},
        {"a file beside the folder", schreibe(spieler + QStringLiteral("/../aussen/neu.txt")), Art::Ausserhalb},
        {"a file elsewhere", schreibe(aussen + QStringLiteral("/neu.txt")), Art::Ausserhalb},
        {"the folder's own name as a file", schreibe(spieler), Art::Ausserhalb},
        {"a file through a link leading out", schreibe(spieler + QStringLiteral("/Verweis/neu.txt")), Art::Verweis},
        {"a file through a link leading in", schreibe(spieler + QStringLiteral("/Innen/neu.txt")), Art::Verweis},
        {"a folder in the folder", mache(spieler + QStringLiteral("/Neu/Tiefer")), std::nullopt},
        {"a folder beside it", mache(spieler + QStringLiteral("/../Neu")), Art::Ausserhalb},
        {"a folder through a link", mache(spieler + QStringLiteral("/Verweis/Neu")), Art::Verweis},
        {"a link where a folder is to be", mache(spieler + QStringLiteral("/Verweis")), Art::Verweis},
        {"a file through a link removed", entferne(spieler + QStringLiteral("/Verweis/datei.txt")), Art::Verweis},
        {"a file elsewhere removed", entferne(aussen + QStringLiteral("/datei.txt")), Art::Ausserhalb},
        {"the link itself removed", entferne(spieler + QStringLiteral("/Innen")), std::nullopt},
        {"a file renamed out of the folder",
         benenne(spieler + QStringLiteral("/KZData/beiseite.txt"), aussen + QStringLiteral("/neu.txt")),
         Art::Ausserhalb},
        {"a file elsewhere renamed into the folder",
         benenne(aussen + QStringLiteral("/datei.txt"), spieler + QStringLiteral("/KZData/neu2.txt")), Art::Ausserhalb},
        {"a file renamed through a link",
         benenne(spieler + QStringLiteral("/Verweis/datei.txt"), spieler + QStringLiteral("/Verweis/neu.txt")),
         Art::Verweis},
        {"a file renamed in the folder",
         benenne(spieler + QStringLiteral("/KZData/beiseite.txt"), spieler + QStringLiteral("/KZData/beiseite.txt.1")),
         std::nullopt},
    };
    const QMap<QString, QByteArray> aussenVorher = Ordnerstand(aussen);
    for (const Fall& f : faelle)
        EXPECT_EQ(Fehlschlag(f.aendere), f.fehler) << f.titel;
    EXPECT_FALSE(GanzeDatei::entferneVerwaisteKopie(spieler + QStringLiteral("/Verweis/.kazumbo-tmp-Ab12Cd-datei.txt")));
    EXPECT_EQ(Ordnerstand(aussen), aussenVorher) << "nothing outside changed";
    EXPECT_EQ(QDir(wurzel.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"aussen", "spieler"}));
    EXPECT_EQ(DateiInhalt(spieler + QStringLiteral("/KZData/neu.txt")), "neu");
    EXPECT_TRUE(QFileInfo(spieler + QStringLiteral("/Neu/Tiefer")).isDir());
    EXPECT_FALSE(QFileInfo::exists(spieler + QStringLiteral("/Innen")));
    EXPECT_TRUE(QFileInfo(spieler + QStringLiteral("/KZData")).isDir()) << "the link's target stays";
    EXPECT_EQ(DateiInhalt(spieler + QStringLiteral("/KZData/beiseite.txt.1")), "innen");

    // Where nothing may be changed, nothing is.
    GanzeDatei::erlaubeNichts(QStringLiteral("Test"));
    EXPECT_EQ(Fehlschlag(schreibe(spieler + QStringLiteral("/KZData/neu.txt"))), Art::Gesperrt);
    EXPECT_EQ(Fehlschlag(mache(spieler + QStringLiteral("/Neuer"))), Art::Gesperrt);
    EXPECT_EQ(Fehlschlag(entferne(spieler + QStringLiteral("/KZData/datei.txt"))), Art::Gesperrt);
    EXPECT_EQ(DateiInhalt(spieler + QStringLiteral("/KZData/neu.txt")), "neu");
    EXPECT_FALSE(QFileInfo::exists(spieler + QStringLiteral("/Neuer")));
}

// A rename never takes the place of an entry that is there, and moves a link, never its target.
TEST(GanzeDatei, ARenameNeverReplacesAnEntryAndTakesALinkItself)
{
    QTemporaryDir ordner;
    const QString alt = ordner.filePath(QStringLiteral("skz_names1.dat"));
    const QString neu = ordner.filePath(QStringLiteral("skz_names1.dat.damaged"));
    LegeDatei(alt, "alt");
    LegeDatei(neu, "schon da");
    const std::optional<SchreibFehler> fehler = FehlerBeim([&] { GanzeDatei::benenneUm(alt, neu); });
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(fehler->art, SchreibFehler::Art::System);
    EXPECT_EQ(fehler->nummer, EEXIST);
    EXPECT_EQ(DateiInhalt(alt), "alt");
    EXPECT_EQ(DateiInhalt(neu), "schon da");

    const QString ziel = ordner.filePath(QStringLiteral("ziel.dat"));
    LegeDatei(ziel, "Ziel");
    ASSERT_TRUE(QFile::remove(alt));
    ASSERT_TRUE(QFile::link(ziel, alt));
    const QString verweis = ordner.filePath(QStringLiteral("verweis.dat"));
    GanzeDatei::benenneUm(alt, verweis);
    EXPECT_EQ(QFileInfo(verweis).symLinkTarget(), ziel);
    EXPECT_FALSE(QFileInfo::exists(alt));
    EXPECT_EQ(DateiInhalt(ziel), "Ziel");
}

// Where the file system cannot rename without replacing, the entry gets its new name as a hard link
// and loses its old one. Where that is refused too, the failure says why: the file system makes no
// hard links at all, or it does and the entry may not be linked (protected hard links refuse a
// file of another owner with the same EPERM), which is a permission. Either way both names stay as
// they were, and nothing is left beside them.
TEST(GanzeDatei, ARenameByAHardLinkSaysWhyItIsRefused)
{
    const auto ohneNoreplace = [] {
        Systemaufrufe::aufrufe().renameat2 = [](int, const char*, int, const char*, unsigned) {
            errno = EINVAL;
            return -1;
        };
    };
    struct Fall {
        const char* titel;
        std::function<void()> dateisystem;
        std::optional<SchreibFehler::Art> art;  // none: renamed
        int nummer;
    };
    const Fall faelle[] = {
        {"hard links (NFS)", ohneNoreplace, std::nullopt, 0},
        {"no hard links (EPERM)", OhneSicheresUmbenennen, SchreibFehler::Art::OhneUmbenennen, EPERM},
        {"no hard links (EOPNOTSUPP)",
         [&] {
             ohneNoreplace();
             Systemaufrufe::aufrufe().link = [](const char*, const char*) {
                 errno = EOPNOTSUPP;
                 return -1;
             };
         },
         SchreibFehler::Art::OhneUmbenennen, EOPNOTSUPP},
        {"hard links, but not of this file (protected hard links)", [] { VerknuepfenVerboten("skz_names1.dat"); },
         SchreibFehler::Art::System, EPERM},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        Schreibwache wache;
        Probe probe("skz_names1.dat");
        const QString neu = probe.datei + QStringLiteral(".damaged");
        f.dateisystem();
        const std::optional<SchreibFehler> fehler = FehlerBeim([&] { GanzeDatei::benenneUm(probe.datei, neu); });
        EXPECT_EQ(fehler ? std::optional(fehler->art) : std::nullopt, f.art);
        if (f.art) {
            EXPECT_EQ(fehler->nummer, f.nummer);
            EXPECT_EQ(Eintraege(probe.ordner.path()), QStringList{QStringLiteral("skz_names1.dat")});
            EXPECT_EQ(DateiInhalt(probe.datei), "alt");
        } else {
            EXPECT_EQ(Eintraege(probe.ordner.path()), QStringList{QStringLiteral("skz_names1.dat.damaged")});
            EXPECT_EQ(DateiInhalt(neu), "alt");
        }
    }
}

// The player's folder and the folders on the way to it may be made, each for the owner alone.
TEST(GanzeDatei, ThePlayersFolderIsMadeWithTheFoldersOnItsWayForTheOwnerAlone)
{
    QTemporaryDir wurzel;
    const QString spieler = wurzel.filePath(QStringLiteral("heim/.local/share/kazumbo-plus"));
    Schreibwache wache;
    GanzeDatei::erlaubeNurIn(spieler);
    EXPECT_NO_THROW(GanzeDatei::legeOrdnerAn(spieler));
    for (const char* ordner : {"heim", "heim/.local", "heim/.local/share", "heim/.local/share/kazumbo-plus"})
        EXPECT_EQ(Modus(wurzel.filePath(QLatin1String(ordner))), 0700u) << ordner;
    // A folder that is there is no failure, also when another made it a moment ago.
    EXPECT_NO_THROW(GanzeDatei::legeOrdnerAn(spieler));
    // Only the way to the folder, not a folder beside it.
    EXPECT_EQ(Fehlschlag([&] { GanzeDatei::legeOrdnerAn(wurzel.filePath(QStringLiteral("heim/.local/andere"))); }),
              SchreibFehler::Art::Ausserhalb);
}

// Where the file system has no locks (NFS without its lock daemon: flock fails with ENOLCK), a
// save goes on without one; when the lock fails otherwise, the save fails. Either way no copy is
// left behind.
TEST(GanzeDatei, WithoutLocksASaveGoesOnAndNoCopyIsLeftBehind)
{
    struct Fall {
        const char* titel;
        int fehler;
        bool gespeichert;
    };
    const Fall faelle[] = {
        {"no locks on this file system", ENOLCK, true},
        {"the lock fails otherwise", EIO, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        Probe probe("skz_names1.dat");
        const QString& datei = probe.datei;
        Schreibwache wache;
        V().fehler = f.fehler;
        Systemaufrufe::aufrufe().flock = [](int, int) {
            errno = V().fehler;
            return -1;
        };
        EXPECT_EQ(Fehlschlag([&] { GanzeDatei::schreibe(datei, "neu"); }).has_value(), !f.gespeichert);
        EXPECT_EQ(DateiInhalt(datei), f.gespeichert ? "neu" : "alt");
        EXPECT_EQ(Eintraege(probe.ordner.path()), QStringList{"skz_names1.dat"});
    }
}

// A save is on the disk when it returns: the copy's bytes before the rename, and the folder, with
// the file's new name in it, after. A file written among many is left to their common sync.
TEST(GanzeDatei, ASaveSyncsTheFileAndAfterTheRenameItsFolder)
{
    Probe probe("KZ_Start.ini");
    const QString& datei = probe.datei;
    Schreibwache wache;
    V().datei = QFile::encodeName(datei);
    V().syncs.clear();
    Systemaufrufe::aufrufe().fsync = [](int fd) {
        struct stat st {};
        ::fstat(fd, &st);
        V().syncs.emplace_back(S_ISDIR(st.st_mode), DateiInhalt(QFile::decodeName(V().datei)));
        return ::fsync(fd);
    };
    GanzeDatei::schreibe(datei, "neu");
    const std::vector<std::pair<bool, QByteArray>> erwartet{{false, "alt"}, {true, "neu"}};
    EXPECT_EQ(V().syncs, erwartet);

    V().syncs.clear();
    GanzeDatei::schreibe(datei, "mehr", GanzeDatei::Sicherung::Gesammelt);
    EXPECT_TRUE(V().syncs.empty());
}

// A file keeps its mode, and its temporary copy is never more open than it, whatever the umask: a
// names list of the owner alone is never readable by others on the way. A new file, and one that
// takes a link's place, is the owner's alone or as open as the link's target.
TEST(GanzeDatei, AFileKeepsItsModeAndItsCopyIsNeverMoreOpen)
{
    struct Fall {
        const char* titel;
        std::optional<mode_t> datei;  // the file's mode; none: no file
        std::optional<mode_t> ziel;   // a link in the file's place, to a file of this mode
        mode_t erwartet;
    };
    const Fall faelle[] = {
        {"the owner's alone", 0600, std::nullopt, 0600},
        {"the group's to read", 0640, std::nullopt, 0640},
        {"everyone's to read", 0644, std::nullopt, 0644},
        {"a new file", std::nullopt, std::nullopt, 0600},
        {"a link to a list of the owner alone", std::nullopt, 0600, 0600},
        {"a link to a list everyone may read", std::nullopt, 0644, 0644},
    };
    Umask umask(0);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("skz_names1.dat"));
        const QString ziel = ordner.filePath(QStringLiteral("anderswo.dat"));
        if (f.datei) {
            LegeDatei(datei, "alt");
            ASSERT_EQ(::chmod(QFile::encodeName(datei).constData(), *f.datei), 0);
        }
        if (f.ziel) {
            LegeDatei(ziel, "Ziel");
            ASSERT_EQ(::chmod(QFile::encodeName(ziel).constData(), *f.ziel), 0);
            ASSERT_TRUE(QFile::link(ziel, datei));
        }
        Schreibwache wache;
        V().kopieBeimSperren.clear();
        Systemaufrufe::aufrufe().flock = [](int fd, int art) {
            struct stat st {};
            ::fstat(fd, &st);
            V().kopieBeimSperren.push_back(st.st_mode & 07777);
            return ::flock(fd, art);
        };
        GanzeDatei::schreibe(datei, "neu");
        EXPECT_EQ(Modus(datei), f.erwartet);
        EXPECT_EQ(V().kopieBeimSperren, std::vector<mode_t>{0600}) << "the copy as it was made";
        EXPECT_EQ(DateiInhalt(datei), "neu");
        if (f.ziel) {
            EXPECT_EQ(DateiInhalt(ziel), "Ziel") << "the link's target stays as it is";
        }
    }
}

// A file written in the place of a damaged one keeps its mode as any file does, whichever way the
// damaged file is put aside: under a second name first, or renamed first on a file system without
// hard links. The damaged file keeps its own.
TEST(GanzeDatei, AFileWrittenInADamagedOnesPlaceKeepsItsModeEitherWay)
{
    struct Weg {
        const char* titel;
        void (*dateisystem)();
        bool ohneVerknuepfung;  // the way takes no hard link
    };
    const Weg wege[] = {
        {"a second name first", [] {}, false},
        {"renamed first, without hard links",
         [] {
             Systemaufrufe::aufrufe().link = [](const char*, const char*) {
                 ++V().verweigert;
                 errno = EOPNOTSUPP;
                 return -1;
             };
         },
         true},
    };
    Umask umask(0);
    for (const Weg& w : wege) {
        for (const mode_t modus : {0600, 0640, 0644}) {
            SCOPED_TRACE(std::string(w.titel) + ", mode " + QString::number(modus, 8).toStdString());
            Probe probe("KZ_Start.ini");
            ASSERT_EQ(::chmod(QFile::encodeName(probe.datei).constData(), modus), 0);
            Schreibwache wache;
            V().verweigert = 0;
            w.dateisystem();
            GanzeDatei::ersetzeBeschaedigte(probe.datei, "neu");
            EXPECT_EQ(V().verweigert > 0, w.ohneVerknuepfung);
            EXPECT_EQ(Ordnerstand(probe.ordner.path()),
                      (QMap<QString, QByteArray>{{"KZ_Start.ini", "neu"}, {"KZ_Start.ini.damaged", "alt"}}));
            EXPECT_EQ(Modus(probe.datei), modus);
            EXPECT_EQ(Modus(probe.datei + QStringLiteral(".damaged")), modus) << "the damaged file's own";
        }
    }
}

// A file the player has made read-only stays as it is, also for root, whom the system lets write
// anything.
TEST(GanzeDatei, AFileMadeReadOnlyStaysAsItIs)
{
    for (const mode_t modus : {0444, 0400, 0000}) {
        SCOPED_TRACE(modus);
        Probe probe("KZ_Start.ini");
        const QString& datei = probe.datei;
        ASSERT_EQ(::chmod(QFile::encodeName(datei).constData(), modus), 0);
        const std::optional<SchreibFehler> fehler = FehlerBeim([&] { GanzeDatei::schreibe(datei, "neu"); });
        ASSERT_TRUE(fehler) << "written";
        EXPECT_EQ(fehler->art, SchreibFehler::Art::System);
        EXPECT_EQ(fehler->nummer, EACCES);
        ASSERT_EQ(::chmod(QFile::encodeName(datei).constData(), 0600), 0);
        EXPECT_EQ(DateiInhalt(datei), "alt");
        EXPECT_EQ(Eintraege(probe.ordner.path()), QStringList{"KZ_Start.ini"});
    }
}

// What fails after the rename (the copy's close, the folder's sync) leaves the new file in place:
// that is what the failure says, not that the save failed with the old file kept. A damaged file
// so replaced keeps its bytes beside it: its second name is then their only one.
TEST(GanzeDatei, AFailureAfterTheRenameSaysTheNewFileIsInPlace)
{
    struct Schreiber {
        const char* titel;
        std::function<void(const QString& datei)> schreibe;
        QMap<QString, QByteArray> danach;  // the folder
    };
    const Schreiber schreiber[] = {
        {"a file", [](const QString& datei) { GanzeDatei::schreibe(datei, "neu"); }, {{"skz_names2.dat", "neu"}}},
        {"a damaged file", [](const QString& datei) { GanzeDatei::ersetzeBeschaedigte(datei, "neu"); },
         {{"skz_names2.dat", "neu"}, {"skz_names2.dat.damaged", "alt"}}},
    };
    for (const Schreiber& s : schreiber) {
        for (const NachDemUmbenennen& f : FehlerNachDemUmbenennen) {
            SCOPED_TRACE(std::string(s.titel) + ", " + f.titel);
            Probe probe("skz_names2.dat");
            Schreibwache wache;
            f.stoere("skz_names2.dat");
            const std::optional<SchreibFehler> fehler = FehlerBeim([&] { s.schreibe(probe.datei); });
            ASSERT_TRUE(fehler) << "no failure";
            EXPECT_EQ(fehler->art, SchreibFehler::Art::NichtGesichert);
            EXPECT_EQ(fehler->nummer, EIO);
            EXPECT_TRUE(QString::fromUtf8(fehler->what()).startsWith(QStringLiteral("Datei ersetzt"))) << fehler->what();
            EXPECT_EQ(Ordnerstand(probe.ordner.path()), s.danach);
        }
    }
}

// A stale copy is removed only when no writer holds it. Over NFS an exclusive lock needs a file
// opened for writing, and without locks at all nothing can tell, so the copy stays.
TEST(GanzeDatei, AStaleCopyIsRemovedOnlyWhenNoWriterHoldsIt)
{
    struct Fall {
        const char* titel;
        int (*flock)(int, int);
        bool gehalten;
        bool entfernt;
    };
    const Fall faelle[] = {
        {"a local file system", ::flock, false, true},
        {"NFS, whose exclusive lock needs a file open for writing",
         [](int fd, int art) {
             if ((art & LOCK_EX) && (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY) {
                 errno = EBADF;
                 return -1;
             }
             return ::flock(fd, art);
         },
         false, true},
        {"a file system without locks",
         [](int, int) {
             errno = ENOLCK;
             return -1;
         },
         false, false},
        {"a copy a writer holds", ::flock, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        QTemporaryDir ordner;
        const QString kopie = ordner.filePath(QStringLiteral(".kazumbo-tmp-Ab12Cd-KZ_Start.ini"));
        LegeDatei(kopie, "halb");
        const int gehalten = f.gehalten ? ::open(QFile::encodeName(kopie).constData(), O_RDWR | O_CLOEXEC) : -1;
        if (f.gehalten) {
            ASSERT_EQ(::flock(gehalten, LOCK_EX), 0);
        }
        Schreibwache wache;
        Systemaufrufe::aufrufe().flock = f.flock;
        EXPECT_EQ(GanzeDatei::entferneVerwaisteKopie(kopie), f.entfernt);
        EXPECT_EQ(QFileInfo::exists(kopie), !f.entfernt);
        if (gehalten >= 0)
            ::close(gehalten);
    }
}

TEST(GanzeDatei, OnlyTheWritersOwnHiddenNamesAreTemporaryCopies)
{
    const std::pair<const char*, const char*> faelle[] = {
        {".kazumbo-tmp-Ab12Cd-KZ_Start.ini", "KZ_Start.ini"},
        {".kazumbo-tmp-000000-.abgleich", ".abgleich"},
        {".kazumbo-tmp-Ab12Cd-a-b", "a-b"},
        {"KZ_Start.ini.kazumbo-Ab12Cd", ""},
        {".kazumbo-tmp-Ab12Cd-", ""},
        {".kazumbo-tmp-Ab12C-KZ_Start.ini", ""},
        {".kazumbo-tmp-Ab12Cde-KZ_Start.ini", ""},
        {".kazumbo-tmp-Ab_2Cd-KZ_Start.ini", ""},
        {".kazumbo-tmp-Äb12Cd-KZ_Start.ini", ""},
        {"kazumbo-tmp-Ab12Cd-KZ_Start.ini", ""},
        {".Kazumbo-tmp-Ab12Cd-KZ_Start.ini", ""},
    };
    for (const auto& [name, von] : faelle)
        EXPECT_EQ(GanzeDatei::kopieVon(QString::fromUtf8(name)), QString::fromUtf8(von)) << name;
}
