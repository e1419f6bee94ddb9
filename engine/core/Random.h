#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The seeded generator every random draw of the game comes from. It belongs to the running world, which
// starts it from WorldOptions::seed, so two worlds made with the same seed draw the same numbers.
class Random {
public:
    static void Seed(uint64_t seed);
    static uint64_t CurrentSeed();
    static float Value();                      // [0, 1)
    static float Range(float min, float max);  // [min, max)
    static int Range(int min, int maxExclusive);
    static bool Chance(float probability);
    static std::mt19937_64& Generator();
};

}  // namespace engine
