#include "NamenSortierung.h"

#include "shared/Haupt.h"

#include <algorithm>

namespace {

// Upper case letter by letter: a letter without a single capital (ß) stays as it is.
QString Schluessel(const QString& name)
{
    QString s = name;
    for (QChar& c : s)
        c = c.toUpper();
    return s;
}

// The rank of a slot before its name counts: lower ranks come first. The names themselves are
// never rewritten to steer the order, so no name the player typed can collide with a marker.
template <typename Rang>
void Austauschsortierung(std::vector<QString>& namen, std::vector<int>& aktiv, Rang rang)
{
    const size_t groesse = std::min(namen.size(), aktiv.size());
    if (groesse < 2)
        return;
    const int letzter = static_cast<int>(std::min<size_t>(18, groesse - 1));
    for (int slot = 1; slot <= letzter; ++slot)
        namen[slot] = OhneRandBlanks(namen[slot]);

    auto kleiner = [&](int a, int b) {
        const int ra = rang(namen[a], aktiv[a]);
        const int rb = rang(namen[b], aktiv[b]);
        if (ra != rb)
            return ra < rb;
        return Schluessel(namen[a]) < Schluessel(namen[b]);
    };
    // Every slot against each later one, exchanging whenever the later one is strictly smaller;
    // equal keys are never exchanged with each other, but a third slot can reverse them.
    for (int i = 1; i < letzter; ++i) {
        for (int j = i; j <= letzter; ++j) {
            if (kleiner(j, i)) {
                std::swap(namen[i], namen[j]);
                std::swap(aktiv[i], aktiv[j]);
            }
        }
    }
}

}

QString OhneRandBlanks(const QString& name)
{
    qsizetype anfang = 0;
    qsizetype ende = name.size();
    while (anfang < ende && name[anfang] == u' ')
        ++anfang;
    while (ende > anfang && name[ende - 1] == u' ')
        --ende;
    return name.mid(anfang, ende - anfang);
}

bool IstLeererName(const QString& name)
{
    return OhneRandBlanks(name).isEmpty();
}

void SortiereNamenABC(std::vector<QString>& namen, std::vector<int>& aktiv)
{
    Austauschsortierung(namen, aktiv, [](const QString& name, int) { return name.isEmpty() ? 1 : 0; });
}

void SortiereAktiveVorne(std::vector<QString>& namen, std::vector<int>& aktiv)
{
    Austauschsortierung(namen, aktiv, [](const QString& name, int flagge) {
        return (flagge == 1 ? 0 : 2) + (name.isEmpty() ? 1 : 0);
    });
}

void SortiereNamenABC()
{
    SortiereNamenABC(H().NamenListe, H().NamenAktiv);
}

void SortiereAktiveVorne()
{
    SortiereAktiveVorne(H().NamenListe, H().NamenAktiv);
}
