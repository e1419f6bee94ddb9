#include "engine/core/Random.h"

namespace engine {

namespace {
uint64_t gSeed = 1;
std::mt19937_64& Engine() {
    static std::mt19937_64 generator(gSeed);
    return generator;
}
}  // namespace

void Random::Seed(uint64_t seed) {
    gSeed = seed;
    Engine().seed(seed);
}
uint64_t Random::CurrentSeed() {
    return gSeed;
}
std::mt19937_64& Random::Generator() {
    return Engine();
}
float Random::Value() {
    return std::uniform_real_distribution<float>(0.f, 1.f)(Engine());
}
float Random::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(Engine());
}
int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min + 1) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Engine());
}
bool Random::Chance(float probability) {
    return Value() < probability;
}

}  // namespace engine
