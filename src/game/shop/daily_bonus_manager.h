// The daily login reward, the daily quests and the server's announcements.
#pragma once

#include "game/enemies/enemy_type.h"

namespace zy {

class DailyBonusManager {
public:
    static DailyBonusManager& GetInstance() {
        static DailyBonusManager instance;
        return instance;
    }

    // Reports the open quests that a win over this boss completes.
    void CheckBossQuest(EnemyType boss, int heroic);
};

}  // namespace zy
