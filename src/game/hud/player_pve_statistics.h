// One player's kills of a battle, by enemy type.
#pragma once

#include "game/enemies/enemy_type.h"

namespace zy {

class PlayerPVEStatistics {
public:
    void Add(EnemyType type, bool isElite);
    void Reset();
};

}  // namespace zy
