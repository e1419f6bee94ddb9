/*
 * Draws random numbers from one generator per world, kept in a slot of the current world, so a
 * world must be running. State seeds it from the world's options on first use; Seed goes through
 * State too, so a seed set before the first draw replaces the one from the options.
 */
#include "engine/core/Random.h"

#include "engine/core/World.h"

namespace engine {

namespace {

// A world's generator, started from the world's seed on its first draw.
struct RandomState {
    bool started = false;
    uint64_t seed = 1;
    std::mt19937_64 generator;
};

RandomState& State() {
    World& world = World::Get();
    RandomState& state = world.Slot<RandomState>();
    if (!state.started) {
        state.started = true;
        state.seed = world.Options().seed;
        state.generator.seed(state.seed);
    }
    return state;
}

}  // namespace

void Random::Seed(uint64_t seed) {
    RandomState& state = State();
    state.seed = seed;
    state.generator.seed(seed);
}
uint64_t Random::CurrentSeed() {
    return State().seed;
}
std::mt19937_64& Random::Generator() {
    return State().generator;
}
float Random::Value() {
    return std::uniform_real_distribution<float>(0.f, 1.f)(State().generator);
}
float Random::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(State().generator);
}
int Random::Range(int min, int maxExclusive) {
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2. A
    // range with one value or none returns min without advancing the generator.
    if (maxExclusive <= min + 1) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(State().generator);
}
bool Random::Chance(float probability) {
    return Value() < probability;
}

}  // namespace engine
