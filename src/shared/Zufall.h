#pragma once
#include <cstdint>

// The one uniform random generator of the program, seeded once at start; tests seed it.
double Rnd();                       // in [0, 1)
void Randomize();                   // seed from the clock
void Randomize(std::uint32_t saat); // fixed seed
inline int ZufallIndex(int n) { return static_cast<int>(Rnd() * n) + 1; }  // 1..n
