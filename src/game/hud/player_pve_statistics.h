// One player's kills of a battle, by enemy type.
#pragma once

#include <vector>

#include "game/enemies/enemy_type.h"
#include "game/profile/kill_enemy_info.h"

namespace zy {

class PlayerPVEStatistics {
public:
    void Add(EnemyType type, bool isElite);
    void Reset();
    // From the fewest kills to the most.
    std::vector<KillEnemyInfo> GetSortList() const;

private:
    std::vector<KillEnemyInfo> KillEnemyInfos;  // in the order of their first kills
};

}  // namespace zy
