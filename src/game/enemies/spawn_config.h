#pragma once

#include <vector>

#include "base/enum_names.h"
#include "game/enemies/enemy_type.h"

namespace zy {

// GROUND: ahead of a player. POINT: the next door. NEAR1, NEAR2: a ring round a player. NEAR_PROTECT: round a
// protected object.
ZY_ENUM(SpawnFromType, GROUND, POINT, NEAR1, NEAR2, NEAR_PROTECT);

enum class SpawnMissionType { NORMAL, EVENT };

// Chooses the range of an enemy's id (Global::ENEMY_SPAWN_ID_OFFSET).
enum class EnemySpawnType { NORMAL, MERGE, EVENT_NORMAL, EVENT_MERGE, SPECIAL, BOSS };

struct SpawnParam {
    int MaxEnemyCount = 14;
    int MaxMergeEnemyCount = 20;
    float SpawnInterval = 0.5f;
    float MoveSpawnDistance = 20;
    float StopSpawnDistance = 11;
    float ActionSpawnRadiusNear2 = 3;
    float ActionSpawnRadiusNear1 = 6;
    float EnemyAcceleration = 1;
    float MaxEnemySpeed = 15;
};

struct EnemySpawnInfo {
    EnemyType EType = EnemyType::DRONE;
    int Count = 0;
    SpawnFromType From = SpawnFromType::GROUND;
    int EliteProbability = 5;  // per cent
};

struct Round {
    std::vector<EnemySpawnInfo> EnemyInfos;
    float intermission = 0;  // seconds before the round's first enemy
};

struct SpawnConfig {
    std::vector<Round> Rounds;
};

// One enemy waiting to be spawned.
struct EnemySpawnItem {
    SpawnMissionType Mission = SpawnMissionType::NORMAL;
    EnemyType EType = EnemyType::DRONE;
    SpawnFromType From = SpawnFromType::GROUND;
    int Round = 0;
    float intermission = 0;
    int EliteProbability = 0;
};

}  // namespace zy
