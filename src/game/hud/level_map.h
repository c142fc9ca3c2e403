// The radar's picture of a level, drawn from the ground that can be walked on.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.h"

namespace zy {

class Texture;
struct LevelConfig;

struct LevelMap {
    // Of the loaded level. The configuration, which may be null, can name a ready-made picture and fix the corners.
    static LevelMap Of(const LevelConfig* config);

    std::shared_ptr<Texture> picture;
    Vector3 topLeft;  // the corners of the world that the picture covers
    Vector3 bottomRight;
};

}  // namespace zy
