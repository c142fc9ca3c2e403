#pragma once

#include <cstdint>

// Repeatable noise for rocks, patterns and particles. It never touches the game's random numbers, so what is drawn
// cannot change what happens.
namespace zy::noise {

// 0 to 1.
float Hash(int x, int y, int seed);
// Smooth noise from 0 to 1 that repeats every `period` units.
float Value(float x, float y, int period, int seed);
// Several layers of Value, each twice as fine as the last.
float Layered(float x, float y, int period, int layers, int seed);

// The nearest of a set of scattered points, one in each unit square.
struct Cell {
    float centre;  // the distance to it
    float border;  // about the distance to the cell's edge
    float shade;   // 0 to 1, the same all over the cell
};
Cell Cells(float x, float y, int period, int seed);

class Sequence {
public:
    explicit Sequence(uint32_t seed) : mSeed(static_cast<int>(seed)) {}
    float Next() { return Hash(mCount++, 0, mSeed); }
    float Between(float low, float high) { return low + (high - low) * Next(); }
    float Signed() { return Between(-1, 1); }

private:
    int mSeed;
    int mCount = 0;
};

}  // namespace zy::noise
