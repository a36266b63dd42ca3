#pragma once
// What every fuzz target of the file readers shares: a data tree of its own (on a RAM disk when
// there is one), the fuzzer's input written as one of its files, and a check that aborts, so that
// the fuzzer keeps the input that broke a rule.
#include "shared/Haupt.h"
#include "shared/Routinen.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdlib.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace Fuzz {

// The tree, made once per process (on a RAM disk when there is one) and removed when the process
// ends: libFuzzer ends a run that has done its -runs or its -max_total_time through exit(), which
// destroys this object. A broken rule removes it before it aborts; only a crash that the
// sanitizers catch, or a timeout, leaves it behind. Removed without Qt, whose own objects may be
// gone by then.
class Baum {
public:
    Baum()
    {
        const QString ram = QStringLiteral("/dev/shm");
        // Named after the process, so that scripts/fuzz.sh can see that it has gone.
        QByteArray vorlage = QFile::encodeName((QDir(ram).exists() ? ram : QDir::tempPath()) +
                                               QStringLiteral("/kazumbo-fuzz-%1-XXXXXX").arg(::getpid()));
        if (!::mkdtemp(vorlage.data())) {
            std::fprintf(stderr, "fuzz: no temporary folder\n");
            std::abort();
        }
        m_pfad = vorlage.toStdString();
        QDir().mkpath(QFile::decodeName(vorlage) + QStringLiteral("/KZData"));
    }
    ~Baum() { raeume(); }
    Baum(const Baum&) = delete;
    Baum& operator=(const Baum&) = delete;

    const std::string& pfad() const { return m_pfad; }
    void raeume() const
    {
        std::error_code egal;
        std::filesystem::remove_all(m_pfad, egal);
    }

private:
    std::string m_pfad;
};

inline const Baum& DerBaum()
{
    static const Baum baum;
    return baum;
}

// The tree's folder with a closing "/"; the current directory stays where it is.
inline const QString& Basis()
{
    static const QString basis = QFile::decodeName(QByteArray::fromStdString(DerBaum().pfad())) + QStringLiteral("/");
    return basis;
}

// Fresh shared state with the tree's folders, and window hooks that show nothing.
inline Haupt& FrischerZustand()
{
    H() = Haupt{};
    H().StartOrdner = Basis();
    SetzePfade(Basis());
    Dienste().meldung = [](const QString&) {};
    Dienste().zeigeInfoSeite = [](int) {};
    Dienste().programmBeenden = [] {};
    return H();
}

inline void LegeDatei(const QString& relativ, const uint8_t* daten, size_t groesse)
{
    QFile datei(Basis() + relativ);
    const auto laenge = static_cast<qint64>(groesse);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        datei.write(reinterpret_cast<const char*>(daten), laenge) != laenge) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(relativ));
        std::abort();
    }
}

// A 16-bit count taken from the first two bytes of the input (the group tables read as many
// records as the maxima file announced); the rest is the file.
inline int Anzahl(const uint8_t*& daten, size_t& groesse)
{
    if (groesse < 2)
        return 0;
    const int zahl = static_cast<int16_t>(static_cast<uint16_t>(daten[0] | (daten[1] << 8)));
    daten += 2;
    groesse -= 2;
    return zahl;
}

#define FUZZ_PRUEFE(bedingung)                                                                        \
    do {                                                                                              \
        if (!(bedingung)) {                                                                           \
            std::fprintf(stderr, "fuzz: broken rule %s at %s:%d\n", #bedingung, __FILE__, __LINE__); \
            Fuzz::DerBaum().raeume();                                                                 \
            std::abort();                                                                             \
        }                                                                                             \
    } while (false)

// A group's folder as the readers must leave it: the table's base folder, one plain name, "\".
inline bool IstGruppenOrdner(const QString& ordner, const QString& basis)
{
    if (!ordner.startsWith(basis + u'\\') || !ordner.endsWith(u'\\'))
        return false;
    const QString name = ordner.mid(basis.size() + 1, ordner.size() - basis.size() - 2);
    return !name.trimmed().isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") &&
           !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':') && !name.contains(QChar(u'\0'));
}

}
