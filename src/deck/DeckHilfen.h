#pragma once
#include <QString>
#include <array>
#include <exception>

// Small helpers shared by the two deck windows.
namespace Deck {

// One text in the five languages, in the order of Rahmen::SprachIndex (UTF-8 literals).
using FuenfTexte = std::array<const char*, 5>;

inline QString Text(const FuenfTexte& texte, int sprachNummer)
{
    return QString::fromUtf8(texte[static_cast<size_t>(sprachNummer)]);
}

// A step of a load handler: a run-time error skips the step and the load goes on.
template <typename Schrittrumpf>
void Ladeschritt(Schrittrumpf&& rumpf)
{
    try {
        rumpf();
    } catch (const std::exception&) {
    }
}

}
