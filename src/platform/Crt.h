#pragma once
// Behaviour of the Windows C runtime that game logic depends on.
#include <cstdint>

namespace plat {

// The runtime's rand/srand: a linear congruential generator with RAND_MAX 32767,
// its state kept per thread and seeded with 1 until srand is called.
constexpr int kRandMax = 32767;
int Rand();
void Srand(uint32_t seed);

}  // namespace plat
