/*
 * Turns grid coordinates and a seed into repeatable numbers, keeping no state between calls. Value
 * blends hashed grid corners, Layered sums Value at doubling fineness, and Cells hashes one point
 * into each square. Wrapping coordinates before hashing makes the patterns tile.
 */
#include "engine/render/noise.h"

#include <cmath>

namespace zy::noise {
namespace {

// A negative value leaves a negative remainder in C++: -1 with period 4 gives -1, then 3.
int Wrap(int value, int period) { return (value % period + period) % period; }

float Ease(float t) { return t * t * (3 - 2 * t); }

}  // namespace

float Hash(int x, int y, int seed) {
    uint32_t bits = static_cast<uint32_t>(x) * 0x9e3779b1u + static_cast<uint32_t>(y) * 0x85ebca77u +
                    static_cast<uint32_t>(seed) * 0xc2b2ae3du + 1;
    bits = (bits ^ (bits >> 16)) * 0x7feb352du;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
    // A float holds 24 bits exactly, so the result stays below 1.
    return static_cast<float>((bits ^ (bits >> 16)) >> 8) / (1 << 24);
}

float Value(float x, float y, int period, int seed) {
    const int column = static_cast<int>(std::floor(x));
    const int row = static_cast<int>(std::floor(y));
    const auto corner = [&](int dx, int dy) { return Hash(Wrap(column + dx, period), Wrap(row + dy, period), seed); };
    const float u = Ease(x - column);
    return std::lerp(std::lerp(corner(0, 0), corner(1, 0), u), std::lerp(corner(0, 1), corner(1, 1), u), Ease(y - row));
}

float Layered(float x, float y, int period, int layers, int seed) {
    float sum = 0;
    float total = 0;
    for (int layer = 0; layer < layers; ++layer) {
        const int fineness = 1 << layer;
        // The period grows with the coordinates, so that all layers repeat over the same span.
        sum += Value(x * fineness, y * fineness, period * fineness, seed + layer) / fineness;
        total += 1.0f / fineness;
    }
    return sum / total;
}

Cell Cells(float x, float y, int period, int seed) {
    const int column = static_cast<int>(std::floor(x));
    const int row = static_cast<int>(std::floor(y));
    float nearest = 9;
    float second = 9;
    float shade = 0;
    for (int j = row - 1; j <= row + 1; ++j) {
        for (int i = column - 1; i <= column + 1; ++i) {
            // Only the hash wraps; i and j do not, so distances hold across the seam.
            const auto random = [&](int which) { return Hash(Wrap(i, period), Wrap(j, period), seed + which); };
            const float dx = i + random(0) - x;
            const float dy = j + random(1) - y;
            const float distance = std::sqrt(dx * dx + dy * dy);
            // Must precede the change of nearest: holding 0.5 and 0.8, a distance of 0.3 makes
            // second 0.5.
            second = std::fmin(second, std::fmax(distance, nearest));
            if (distance < nearest) {
                nearest = distance;
                shade = random(2);
            }
        }
    }
    return {nearest, (second - nearest) / 2, shade};
}

}  // namespace zy::noise
