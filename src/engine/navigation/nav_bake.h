// Turns the solids of a level into the tiles of a navigation mesh. Game code does not include this.
#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace zy::nav {

inline constexpr float CELL_SIZE = 0.4f;
inline constexpr int TILE_CELLS = 64;
inline constexpr float TILE_SIZE = CELL_SIZE * TILE_CELLS;

struct Face {
    Vector3 a, b, c;
    int solid;    // the same for all faces of one collider
    int isFloor;  // as wide as the rest, so that a list of faces can be hashed as bytes
};

struct BakeSettings {
    float radius, height, climb, slopeDegrees;
    float highest;  // nothing above is walked on
};

// The data of each tile that has anything to walk on. Tile (0, 0) starts at the origin.
std::vector<std::string> BakeTiles(const std::vector<Face>& faces, const BakeSettings& settings);

}  // namespace zy::nav
