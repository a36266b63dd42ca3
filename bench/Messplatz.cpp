// Runs the bare window and the game driver in turns, in the current folder (a data tree), and
// prints each measure of the game beside its reference from the same run, the ratio and the goal.
// Exits with 1 when a goal is missed.
//
//   bench_messplatz BLANKFENSTER SPIELTREIBER [STARTS [SPIELE [RUNDEN [KLICKS]]]]
//
// The game plays in the player's folder that XDG_DATA_HOME names: its first start there makes the
// folder, every later start finds it. Beside the later starts, a few first starts each make a
// folder of their own next to it.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Werte = std::map<std::string, std::vector<double>>;

long long JetztNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Starts a program, reads its "name value" lines and adds them to `werte`; "gemalt_ns" becomes
// "start_ns", the time from just before the start to the start frame on the screen. `anders`
// ("NAME=value") stand in for the environment's variables of those names.
void Lauf(const std::vector<std::string>& befehl, Werte& werte, const std::vector<std::string>& anders = {})
{
    std::vector<char*> umgebung;
    for (char** e = environ; *e; ++e) {
        const std::string eintrag(*e);
        const bool ersetzt = std::any_of(anders.begin(), anders.end(), [&](const std::string& a) {
            return eintrag.compare(0, a.find('=') + 1, a, 0, a.find('=') + 1) == 0;
        });
        if (!ersetzt)
            umgebung.push_back(*e);
    }
    for (const std::string& a : anders)
        umgebung.push_back(const_cast<char*>(a.c_str()));
    umgebung.push_back(nullptr);

    int rohr[2];
    if (pipe(rohr) != 0) {
        std::perror("pipe");
        std::exit(3);
    }
    // What the program says on its error channel is shown only when it fails.
    char fehlerDatei[] = "/tmp/bench_fehlerXXXXXX";
    const int fehlerFd = mkstemp(fehlerDatei);
    if (fehlerFd < 0) {
        std::perror("mkstemp");
        std::exit(3);
    }
    unlink(fehlerDatei);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], 1);
    posix_spawn_file_actions_adddup2(&aktionen, fehlerFd, 2);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    std::vector<char*> argv;
    for (const std::string& s : befehl)
        argv.push_back(const_cast<char*>(s.c_str()));
    argv.push_back(nullptr);

    pid_t kind = 0;
    const long long anfang = JetztNs();
    const int fehler = posix_spawn(&kind, argv[0], &aktionen, nullptr, argv.data(), umgebung.data());
    posix_spawn_file_actions_destroy(&aktionen);
    close(rohr[1]);
    if (fehler != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(fehler));
        std::exit(3);
    }
    FILE* aus = fdopen(rohr[0], "r");
    char zeile[256];
    while (std::fgets(zeile, sizeof zeile, aus)) {
        char name[128];
        long long wert = 0;
        if (std::sscanf(zeile, "%127s %lld", name, &wert) != 2)
            continue;
        if (std::strcmp(name, "gemalt_ns") == 0)
            werte["start_ns"].push_back(static_cast<double>(wert - anfang));
        else
            werte[name].push_back(static_cast<double>(wert));
    }
    std::fclose(aus);
    int status = 0;
    waitpid(kind, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d):\n", argv[0], status);
        lseek(fehlerFd, 0, SEEK_SET);
        char b[4096];
        ssize_t n;
        while ((n = read(fehlerFd, b, sizeof b)) > 0)
            fwrite(b, 1, static_cast<size_t>(n), stderr);
        std::exit(3);
    }
    close(fehlerFd);
}

double Anteil(std::vector<double> v, double q)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(std::ceil(q * static_cast<double>(v.size()))) - 1);
    return v[i];
}
double Median(const std::vector<double>& v) { return Anteil(v, 0.5); }

struct Zeile {
    std::string mass, spiel, bezug;
    double verhaeltnis;  // NAN: no ratio
    std::string ziel;
    bool gehalten;
};

std::string Ms(double ns)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.1f ms", ns / 1e6);
    return b;
}
std::string Mb(double kb)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.1f MB", kb / 1024.0);
    return b;
}

}

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s BLANKFENSTER SPIELTREIBER [STARTS [SPIELE [RUNDEN [KLICKS]]]]\n", argv[0]);
        return 3;
    }
    const std::string blank = argv[1], spiel = argv[2];
    const int starts = argc > 3 ? std::atoi(argv[3]) : 41;
    const int spiele = argc > 4 ? std::atoi(argv[4]) : 4;
    const int runden = argc > 5 ? std::atoi(argv[5]) : 8;
    const int klicks = argc > 6 ? std::atoi(argv[6]) : 40;

    // One run of each first, not counted: it fills the file cache.
    Werte verworfen;
    Lauf({blank}, verworfen);
    Lauf({spiel}, verworfen);

    Werte b, g, gross;
    // In turns, each program first every other time, so that neither always starts after the other.
    for (int i = 0; i < starts; ++i) {
        if (i % 2 == 0) {
            Lauf({blank}, b);
            Lauf({spiel}, g);
        } else {
            Lauf({spiel}, g);
            Lauf({blank}, b);
        }
    }
    for (int i = 0; i < 5; ++i)
        Lauf({blank, "gross"}, gross);
    // A family's photos: private groups of the first standard group's pictures at twelve
    // megapixels, made in the player's folder now, played in turns with the shipped pictures:
    // enlarged drawings, the same with a camera's fine noise (as large as a phone's photos), and
    // those saved progressive.
    Lauf({spiel, "fotos"}, verworfen);
    struct Fotos {
        const char* art;
        const char* titel;
        // Goals against the shipped pictures' game (0: none): its peak times `spitze`, or plus the
        // budget of the decoding threads (`ueber`, in MB); the memory after the deal times
        // `nachAusteilen`; the deal and the reveal times `austeilen`.
        double spitze, ueber, nachAusteilen, austeilen;
        Werte werte;
    };
    Fotos fotos[] = {
        {"fotos", "a family's photos (12 MP, enlarged drawings) beside the shipped:", 1.3, 0, 1.3, 1.5, {}},
        {"echt", "real-looking photos (12 MP, 2.5 to 3 MB) beside the shipped:", 1.3, 0, 1.3, 0, {}},
        {"progressiv", "the same saved progressive beside the shipped:", 2.5, 0, 1.3, 0, {}},
        {"png", "the same saved as PNG (some 20 MB) beside the shipped:", 0, 48, 0, 0, {}},
        {"gross", "real-looking photos of 50 MP (some 11 MB) beside the shipped:", 0, 48, 0, 0, {}},
        {"familie", "a family's folder (baseline, progressive, PNG) beside the shipped:", 0, 48, 0, 0, {}}};
    // One photo decoded alone and a group read ahead together, under the program's heap settings
    // and under glibc's own, in turns.
    Werte allein[2][2], stapel[2][2];
    const char* dekodiert[2] = {"echt", "progressiv"};
    for (int i = 0; i < spiele; ++i) {
        Lauf({spiel, "spiel", std::to_string(runden), std::to_string(klicks)}, g);
        Lauf({blank, "boden", std::to_string(runden)}, b);
        for (Fotos& f : fotos)
            Lauf({spiel, "spiel", std::to_string(runden), std::to_string(klicks), f.art}, f.werte);
        for (int art = 0; art < 2; ++art) {
            for (int glibc = 0; glibc < 2; ++glibc) {
                std::vector<std::string> allein_befehl = {spiel, "allein", dekodiert[art]};
                std::vector<std::string> stapel_befehl = {spiel, "stapel", dekodiert[art]};
                if ((glibc + i) % 2 == 1) {
                    allein_befehl.push_back("glibc");
                    stapel_befehl.push_back("glibc");
                }
                Lauf(allein_befehl, allein[art][(glibc + i) % 2]);
                Lauf(stapel_befehl, stapel[art][(glibc + i) % 2]);
            }
        }
    }
    // First starts, each in a player's folder that does not exist yet.
    Werte erst;
    const char* datenHeim = std::getenv("XDG_DATA_HOME");
    const int ersteStarts = datenHeim ? std::max(3, starts / 4) : 0;
    for (int i = 0; i < ersteStarts; ++i) {
        const std::string frisch = std::string(datenHeim) + "-erst" + std::to_string(i);
        Lauf({spiel}, erst, {"XDG_DATA_HOME=" + frisch});
        std::filesystem::remove_all(frisch);
    }

    std::vector<Zeile> zeilen;
    auto verhaeltnis = [&](const std::string& mass, double spielWert, double bezugWert, const std::string& bezugText,
                           double grenze, bool alsSpeicher) {
        const double v = spielWert / bezugWert;
        char ziel[32];
        std::snprintf(ziel, sizeof ziel, "<= %.1f x", grenze);
        zeilen.push_back({mass, alsSpeicher ? Mb(spielWert) : Ms(spielWert),
                          bezugText + (alsSpeicher ? Mb(bezugWert) : Ms(bezugWert)), v, ziel, v <= grenze});
    };
    const double blankStart = Median(b["start_ns"]);
    const double blankRss = Median(b["rss_kb"]);
    verhaeltnis("start: exec to the start frame painted", Median(g["start_ns"]), blankStart, "bare window ", 1.3, false);
    if (ersteStarts > 0)
        verhaeltnis("first start: the player's folder made", Median(erst["start_ns"]), Median(g["start_ns"]),
                    "later start ", 2.0, false);
    verhaeltnis("resident memory after start", Median(g["rss_kb"]), blankRss, "bare window ", 1.3, true);
    verhaeltnis("resident memory after a 105-card deal", Median(g["rss_austeilen_kb"]), blankRss, "bare window ", 1.3,
                true);
    {
        const double v = Median(g["rss_austeilen_kb"]) / Median(gross["rss_kb"]);
        zeilen.push_back({"  the same against a bare window of its size", "", "bare window " + Mb(Median(gross["rss_kb"])),
                          v, "", true});
    }
    verhaeltnis("105-card deal: new-game click to all drawn", Median(g["austeilen_ns"]), Median(b["boden_ns"]),
                "floor ", 1.5, false);
    verhaeltnis("end-of-game reveal of 105 faces", Median(g["aufdecken_ns"]), Median(g["roh_ns"]), "raw decode ", 1.2,
                false);
    const double frame = 1e9 / 60.0;
    const double p99 = Anteil(g["klick_ns"], 0.99);
    zeilen.push_back({"click to face painted, 105 cards: p99", Ms(p99), "one frame " + Ms(frame), p99 / frame,
                      "< 1 frame", p99 < frame});
    zeilen.push_back({"  the same: median", Ms(Median(g["klick_ns"])), "", NAN, "", true});
    zeilen.push_back({"continue-click to table painted: p99", Ms(Anteil(g["weiter_ns"], 0.99)), "", NAN, "", true});
    zeilen.push_back({"first deal from the start frame", Ms(Median(g["erstes_austeilen_ns"])), "", NAN, "", true});
    zeilen.push_back({"peak resident memory over a whole game", Mb(Median(g["rss_spitze_kb"])), "", NAN, "", true});

    // The photos' games beside the shipped pictures' game of the same run.
    const auto ohneZiel = [&](const std::string& mass, double spielWert, double bezugWert, const std::string& bezugText,
                              bool alsSpeicher) {
        zeilen.push_back({mass, alsSpeicher ? Mb(spielWert) : Ms(spielWert),
                          bezugText + (alsSpeicher ? Mb(bezugWert) : Ms(bezugWert)), spielWert / bezugWert, "", true});
    };
    for (Fotos& f : fotos) {
        Werte& w = f.werte;
        zeilen.push_back({f.titel, "", "", NAN, "", true});
        if (f.spitze > 0) {
            verhaeltnis("  peak resident memory over a whole game", Median(w["rss_spitze_kb"]),
                        Median(g["rss_spitze_kb"]), "shipped ", f.spitze, true);
        } else {
            const double spitze = Median(w["rss_spitze_kb"]), grenze = Median(g["rss_spitze_kb"]) + f.ueber * 1024;
            char ziel[32];
            std::snprintf(ziel, sizeof ziel, "+ %.0f MB", f.ueber);
            zeilen.push_back({"  peak resident memory over a whole game", Mb(spitze),
                              "shipped " + Mb(Median(g["rss_spitze_kb"])), spitze / Median(g["rss_spitze_kb"]), ziel,
                              spitze <= grenze});
        }
        if (f.nachAusteilen > 0)
            verhaeltnis("  resident memory after a 105-card deal", Median(w["rss_austeilen_kb"]),
                        Median(g["rss_austeilen_kb"]), "shipped ", f.nachAusteilen, true);
        else
            ohneZiel("  resident memory after a 105-card deal", Median(w["rss_austeilen_kb"]),
                     Median(g["rss_austeilen_kb"]), "shipped ", true);
        if (f.austeilen > 0) {
            verhaeltnis("  105-card deal: new-game click to all drawn", Median(w["austeilen_ns"]),
                        Median(g["austeilen_ns"]), "shipped ", f.austeilen, false);
            verhaeltnis("  end-of-game reveal of 105 faces", Median(w["aufdecken_ns"]), Median(g["aufdecken_ns"]),
                        "shipped ", f.austeilen, false);
        } else {
            ohneZiel("  105-card deal: new-game click to all drawn", Median(w["austeilen_ns"]),
                     Median(g["austeilen_ns"]), "shipped ", false);
            ohneZiel("  end-of-game reveal of 105 faces", Median(w["aufdecken_ns"]), Median(g["aufdecken_ns"]),
                     "shipped ", false);
        }
        ohneZiel("  first deal from the start frame", Median(w["erstes_austeilen_ns"]),
                 Median(g["erstes_austeilen_ns"]), "shipped ", false);
        const double p99Fotos = Anteil(w["klick_ns"], 0.99);
        zeilen.push_back({"  click to face painted: p99", Ms(p99Fotos), "one frame " + Ms(frame), p99Fotos / frame, "",
                          true});
    }

    // The decoding itself, under the program's heap settings beside glibc's own: the heap held
    // while a picture is decoded, alone or in a batch, is what keeps the one near the other. A
    // batch gives back what its heap keeps free beyond a file's share after each file, which keeps
    // the photos' peak low and costs it some of its speed; without the held heap a batch of
    // progressive photos takes three to four times as long. A progressive photo shown small is
    // decoded from its DC scans alone: against Qt's reader decoding every scan.
    const char* dekodiertTitel[2] = {"one real-looking photo (12 MP) decoded alone",
                                     "one progressive photo (12 MP) decoded alone"};
    const char* stapelTitel[2] = {"  the group read ahead together (4 threads)", "  the group read ahead together (4 threads)"};
    for (int art = 0; art < 2; ++art) {
        Werte& wir = allein[art][0];
        Werte& glibc = allein[art][1];
        verhaeltnis(dekodiertTitel[art], Median(wir["allein_ns"]), Median(glibc["allein_ns"]), "glibc's heap ", 1.2,
                    false);
        if (art == 1)
            verhaeltnis("  from its DC scans, against all its scans", Median(glibc["allein_ns"]),
                        Median(glibc["roh_ns"]), "all scans ", 0.5, false);
        verhaeltnis(stapelTitel[art], Median(stapel[art][0]["stapel_ns"]), Median(stapel[art][1]["stapel_ns"]),
                    "glibc's heap ", 2.0, false);
    }

    std::printf("\n%-44s %12s %24s %7s %10s\n", "measure", "game", "reference", "ratio", "goal");
    bool alle = true;
    for (const Zeile& z : zeilen) {
        char v[16] = "";
        if (!std::isnan(z.verhaeltnis))
            std::snprintf(v, sizeof v, "%.2f", z.verhaeltnis);
        std::printf("%-44s %12s %24s %7s %10s %s\n", z.mass.c_str(), z.spiel.c_str(), z.bezug.c_str(), v,
                    z.ziel.c_str(), z.ziel.empty() ? "" : (z.gehalten ? "met" : "MISSED"));
        alle = alle && z.gehalten;
    }
    std::printf("\nmedians of %d starts of each program and %d first starts of the game; %d game runs of %d deals "
                "with %d card clicks each (%zu clicks); %zu photos decoded alone of each kind under each heap\n",
                starts, ersteStarts, spiele, runden, klicks, g["klick_ns"].size(), allein[0][0]["allein_ns"].size());
    std::printf("%s\n", alle ? "every goal met" : "a goal was missed");
    return alle ? 0 : 1;
}
