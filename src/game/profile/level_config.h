#pragma once

#include <string>

#include "engine/math/vector.h"

namespace zy {

// Where a level is played, and which of its scene's marker groups it uses.
struct LevelConfig {
    std::string levelName;  // the scene to load
    std::string mapName;    // the picture under "UI/Common/MiniMaps/"
    std::string locId;      // key of the story text
    int spawnPointId = 0;
    int enemySpawnDoorId = 0;
    int enemySpawnGraveId = 0;
    Vector3 topLeft;  // the world corners that the map picture covers
    Vector3 bottomRight;
};

}  // namespace zy
