// The one seeded generator that serves all game code. The same seed gives the same run on every machine.
#pragma once

#include <cstdint>

namespace zy {

// Whatever only decorates (particles, noise in sounds) owns one of these, so that drawing never changes the game.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : mState(seed) {}

    uint64_t NextBits();
    // From 0 to 1, both included.
    float Value();
    // The top is excluded; an empty range gives `from`.
    int Range(int from, int to);
    // The top is included.
    float Range(float from, float to);

private:
    uint64_t mState;
};

namespace Random {

void Seed(uint64_t seed);
float Value();
int Range(int from, int to);
float Range(float from, float to);

}  // namespace Random
}  // namespace zy
