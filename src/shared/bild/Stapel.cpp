#include "Stapel.h"

#include "../Prozess.h"
#include "../Pruefnaht.h"
#include "../basis/Lesen.h"

#include <QCryptographicHash>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <sys/stat.h>
#include <ctime>

namespace {

// The clock that file times come from, coarse as they are.
qint64 UhrNs()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME_COARSE, &t);
    return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// File times are coarse (some file systems keep them to two seconds): a change that soon after the
// last one may not show in them.
qint64 ZeitRaster = 2'000'000'000;

QByteArray Pruefsumme(const QByteArray& inhalt)
{
    return QCryptographicHash::hash(inhalt, QCryptographicHash::Blake2b_256);
}

// How a batch starts a thread, where a test has put in its own way (Pruefnaht.h).
Bildspeicher::FadenStart& FadenStarter()
{
    static Bildspeicher::FadenStart start;
    return start;
}

// How many threads decode a batch, where a test has set it; 0: the machine's processors, at most 4.
unsigned Fadenzahl = 0;

// How much memory the threads that decode a batch of pictures may hold at once (files and what
// their decoders hold): a few pictures side by side, or one progressive photo.
constexpr qint64 Haushalt = 48 << 20;
qint64 Hoechstbelegung = Haushalt;

// Below a few megabytes of files together (the shipped pictures of a deal), decoding them takes
// less than starting threads.
constexpr qint64 LohnendeBytes = 4 << 20;

// The memory the decoding threads of one batch hold at once. A thread takes its share before it
// reads its file and gives it back once the file is decoded; a share larger than all that may be
// held is given when no other is taken, so that such a file is decoded alone.
class Belegung {
public:
    // A share, taken while it lives and given back however the decoding ends.
    class Teil {
    public:
        Teil(Belegung& belegung, qint64 anteil)
            : m_belegung(belegung)
            , m_anteil(anteil)
        {
            belegung.nimm(anteil);
        }
        ~Teil() { m_belegung.gib(m_anteil); }
        Teil(const Teil&) = delete;
        Teil& operator=(const Teil&) = delete;

    private:
        Belegung& m_belegung;
        qint64 m_anteil;
    };

    // What the heap may keep free for the next file's decoder: no more than the largest share
    // taken in the batch, which is as much as a decoder of its files takes, nor more than may still
    // be taken now, so that with the shares it comes to no more than the budget; beyond that, what
    // a decoder whose share is taken may yet take of it (`zuNehmen`).
    qint64 vorrat(qint64 zuNehmen = 0)
    {
        const std::lock_guard sperre(m_sperre);
        return std::min(m_groesster, Hoechstbelegung - m_belegt + zuNehmen);
    }

private:
    void nimm(qint64 anteil)
    {
        std::unique_lock sperre(m_sperre);
        m_frei.wait(sperre, [&] { return m_belegt == 0 || m_belegt + anteil <= Hoechstbelegung; });
        m_belegt += anteil;
        m_groesster = std::max(m_groesster, anteil);
    }
    void gib(qint64 anteil)
    {
        {
            const std::lock_guard sperre(m_sperre);
            m_belegt -= anteil;
        }
        m_frei.notify_all();
    }

    std::mutex m_sperre;
    std::condition_variable m_frei;
    qint64 m_belegt = 0;
    qint64 m_groesster = 0;
};

// The share of the memory a task takes: its file's decoding, judged from its header. A file that
// cannot be read is read no further: a moment's share.
qint64 Anteil(const Stapel::Auftrag& a)
{
    try {
        return Dekodierung::Kosten(a.pfad, Lesen::anfang(a.pfad, 256 << 10, Lesen::Sorte::Bild), a.stand.groesse,
                                   a.wie, Hoechstbelegung);
    } catch (const Lesen::LeseFehler&) {
        return 0;
    } catch (const std::exception&) {
        // Short of memory even for its header: decoded alone.
        return Hoechstbelegung;
    }
}

}

namespace Stapel {

std::optional<Dateistand> LiesStand(const QString& pfad)
{
    struct stat s {};
    if (::stat(QFile::encodeName(pfad).constData(), &s) != 0 || !S_ISREG(s.st_mode))
        return std::nullopt;
    Dateistand stand;
    stand.groesse = s.st_size;
    stand.geaendertNs = static_cast<qint64>(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec;
    stand.statusNs = static_cast<qint64>(s.st_ctim.tv_sec) * 1000000000 + s.st_ctim.tv_nsec;
    stand.datei = s.st_ino;
    return stand;
}

namespace {

void FuehreAus(Auftrag& a, Dateibytes bytes)
{
    const qint64 gelesenNs = UhrNs();
    QByteArray inhalt;
    try {
        std::optional<Haldenhalt::EigeneSeiten> eigene;
        if (bytes == Dateibytes::EigeneSeiten)
            eigene.emplace();
        inhalt = Lesen::alles(a.pfad, Lesen::Sorte::Bild);
    } catch (const Lesen::LeseFehler&) {
        // Unreadable, or larger than any picture is: one that cannot be shown.
        return;
    }
    a.gelesen = true;
    a.standReicht = a.stand.statusNs < gelesenNs - ZeitRaster;
    if (!a.standReicht || !a.pruefsummeImSpeicher.isEmpty())
        a.pruefsumme = Pruefsumme(inhalt);
    if (!a.pruefsummeImSpeicher.isEmpty() && a.pruefsumme == a.pruefsummeImSpeicher) {
        a.wieImSpeicher = true;
        return;
    }
    a.ergebnis = Dekodierung::Dekodiere(inhalt, a.pfad, a.wie);
}

}

void Fuehre(Auftrag& a, Dateibytes bytes)
{
    const Haldenhalt halde;
    try {
        FuehreAus(a, bytes);
    } catch (const std::exception&) {
        // A decoding that raises (short of memory: std::bad_alloc) gives no picture, as a file that
        // could not be read gives none: no verdict is kept, and the file is read again when it is
        // next asked for. Nothing escapes a batch's thread, which would end the program.
        a.gelesen = false;
        a.wieImSpeicher = false;
        a.ergebnis = {};
    }
}

void FuehreAlle(const std::vector<Auftrag*>& auftraege, Faeden faeden)
{
    qint64 bytes = 0;
    for (const Auftrag* a : auftraege)
        bytes += a->stand.groesse;
    const unsigned moeglich = Fadenzahl ? Fadenzahl : std::min(std::max(1u, std::thread::hardware_concurrency()), 4u);
    const size_t fadenzahl =
        faeden == Faeden::NurFuerVieleBytes && bytes < LohnendeBytes ? 1 : std::min<size_t>(auftraege.size(), moeglich);
    std::atomic<size_t> naechstes{0};
    Belegung belegung;
    // From the first file to the last: destroyed after the threads are joined.
    const Haldenhalt halde;
    const auto arbeite = [&] {
        for (size_t i = naechstes++; i < auftraege.size(); i = naechstes++) {
            Auftrag& a = *auftraege[i];
            if (fadenzahl == 1) {
                Fuehre(a);
                continue;
            }
            // What the heap keeps free for the next file is memory held too, bounded once a file is
            // done and again once the next one's share is taken: its file's bytes take pages of
            // their own, and only its decoder can take of what the heap keeps (a progressive
            // photo's coefficients after another's, not a PNG's rows).
            {
                const qint64 anteil = Anteil(a);
                const Belegung::Teil teil(belegung, anteil);
                Haldenhalt::begrenze(belegung.vorrat(std::max<qint64>(0, anteil - a.stand.groesse)));
                Fuehre(a, Dateibytes::EigeneSeiten);
            }
            Haldenhalt::begrenze(belegung.vorrat());
        }
    };
    std::vector<std::jthread> helfer;
    for (size_t k = 1; k < fadenzahl; ++k) {
        try {
            helfer.push_back(FadenStarter() ? FadenStarter()(arbeite) : std::jthread(arbeite));
        } catch (const std::exception&) {
            break;
        }
    }
    arbeite();
}

}

namespace Bildspeicher {

std::chrono::nanoseconds SetzeZeitRaster(std::chrono::nanoseconds raster)
{
    return std::chrono::nanoseconds(std::exchange(ZeitRaster, raster.count()));
}

qint64 SetzeHoechstbelegung(qint64 bytes)
{
    return std::exchange(Hoechstbelegung, bytes);
}

unsigned SetzeFadenzahl(unsigned anzahl)
{
    return std::exchange(Fadenzahl, anzahl);
}

void SetzeFadenStart(FadenStart start)
{
    FadenStarter() = std::move(start);
}

}
