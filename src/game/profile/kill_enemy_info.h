#pragma once

#include "game/enemies/enemy_type.h"

namespace zy {

// How many enemies of one kind a player has killed in a battle.
struct KillEnemyInfo {
    explicit KillEnemyInfo(EnemyType type) : mEnemyType(type) {}

    void AddKill(bool isElite) {
        ++mKillCount;
        if (isElite) ++mKillEliteCount;
    }
    void Reset() { mKillCount = mKillEliteCount = 0; }

    EnemyType mEnemyType;
    int mKillCount = 0;
    int mKillEliteCount = 0;
};

}  // namespace zy
