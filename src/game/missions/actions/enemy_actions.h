// The actions that bring enemies into a level.
#pragma once

#include <cstdint>

#include "game/enemies/spawn_config.h"
#include "game/missions/mission_action.h"

namespace zy {

class EnemySpecialPositionScript;
class MissionEnemyRouteScript;

// A scripted wave, in rounds.
class MissionActionEnemySpawn : public MissionAction {
public:
    void LoadConfig() override;
    void StartAction() override;

private:
    Round ReadRound(const SheetRow& row) const;

    SpawnConfig mSpawnConfig;
};

// Retunes the level's spawner.
class MissionActionSpawnParam : public MissionAction {
public:
    void LoadConfig() override;
    void StartAction() override;

private:
    SpawnParam mSpawnParam;
};

// Has a boss make its entrance at a marker.
class MissionActionBoss : public MissionAction {
public:
    void LoadConfig() override;
    void LevelStart() override;
    void StartAction() override;

    EnemyType BossType() const { return mBossType; }

private:
    static inline int mCounter = 0;  // bosses brought into this level

    EnemyType mBossType = EnemyType::NA;
    int mTransformId = 0;
    Ref<EnemySpecialPositionScript> mPositionScript;
};

// Sends an enemy along a route to an exit.
class MissionActionRouteEnemy : public MissionAction {
public:
    void LoadConfig() override;
    void LevelStart() override;
    void StartAction() override;

private:
    static constexpr int16_t FIRST_ENEMY_ID = 10000;
    static inline int16_t RouteEnemyIndex = FIRST_ENEMY_ID;

    EnemyType type = EnemyType::NA;
    int startPoint = 0;
    int HP = 0;
    bool isElite = false;
    Ref<MissionEnemyRouteScript> script;
};

}  // namespace zy
