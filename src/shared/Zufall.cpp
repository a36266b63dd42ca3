/*
 * One shared Mersenne Twister: Rnd draws from it, and both Randomize calls reseed it.
 */
#include "Zufall.h"

#include <chrono>
#include <random>

namespace {
std::mt19937& generator()
{
    // Until a Randomize call, every run draws the same sequence from this fixed seed.
    static std::mt19937 g{5489u};
    return g;
}
}

double Rnd()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator());
}

void Randomize()
{
    generator().seed(static_cast<std::uint32_t>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^
        std::chrono::system_clock::now().time_since_epoch().count()));
}

void Randomize(std::uint32_t saat)
{
    generator().seed(saat);
}
