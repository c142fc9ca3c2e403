/*
 * Turns a 64-bit counter into floats and ints. The free functions share one generator, so each
 * draw shifts what later callers get.
 */
#include "base/random.h"

namespace zy {
namespace {

RandomGenerator& Shared() {
    static RandomGenerator generator;
    return generator;
}

}  // namespace

// A counter stepped by the golden ratio, with its bits mixed.
uint64_t RandomGenerator::NextBits() {
    uint64_t bits = mState += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value() {
    constexpr float LARGEST_24_BITS = 16777215.0f;
    // The top 24 bits fit a float exactly, so the largest draw divides to exactly 1.
    return static_cast<float>(NextBits() >> 40) / LARGEST_24_BITS;
}

int RandomGenerator::Range(int from, int to) {
    if (from == to) return from;
    // Taken in 64 bits, since the distance between two ints can overflow an int. From 5 to 2 the
    // span is -3, the offset 0 to 2, and the result 5, 4 or 3.
    const int64_t span = int64_t{to} - from;
    const auto offset = static_cast<int64_t>(NextBits() % static_cast<uint64_t>(span < 0 ? -span : span));
    return static_cast<int>(span < 0 ? from - offset : from + offset);
}

float RandomGenerator::Range(float from, float to) { return from + (to - from) * Value(); }

void Random::Seed(uint64_t seed) { Shared() = RandomGenerator(seed); }
float Random::Value() { return Shared().Value(); }
int Random::Range(int from, int to) { return Shared().Range(from, to); }
float Random::Range(float from, float to) { return Shared().Range(from, to); }

}  // namespace zy
