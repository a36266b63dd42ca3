#pragma once
// What every fuzz target of the file readers shares: a data tree of its own (on a RAM disk when
// there is one), the fuzzer's input written as one of its files, and a check that aborts, so that
// the fuzzer keeps the input that broke a rule.
#include "shared/Haupt.h"
#include "shared/Routinen.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Fuzz {

// The tree, made once per process; the current directory stays where it is.
inline const QString& Basis()
{
    static QTemporaryDir* ordner = [] {
        const QString ram = QStringLiteral("/dev/shm");
        auto* o = new QTemporaryDir(QDir(ram).exists() ? ram + QStringLiteral("/kazumbo-fuzz-XXXXXX")
                                                       : QDir::tempPath() + QStringLiteral("/kazumbo-fuzz-XXXXXX"));
        if (!o->isValid()) {
            std::fprintf(stderr, "fuzz: no temporary folder\n");
            std::abort();
        }
        QDir().mkpath(o->path() + QStringLiteral("/KZData"));
        return o;
    }();
    static const QString basis = ordner->path() + QStringLiteral("/");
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
