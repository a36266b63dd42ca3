#pragma once
#include <QString>
#include <array>
#include <exception>

// Small helpers shared by the two deck windows.
namespace Deck {

// Position of a language code among "D", "E", "S", "F", "NL" (compared in that order);
// -1 for any other code, where the windows keep their design texts.
inline int SprachNummer(const QString& sprache)
{
    static const std::array<const char*, 5> codes{"D", "E", "S", "F", "NL"};
    for (int i = 0; i < 5; ++i)
        if (sprache == QLatin1String(codes[static_cast<size_t>(i)]))
            return i;
    return -1;
}

// One text in the five languages, in the order of SprachNummer (UTF-8 literals).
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
