// The daily login reward, the daily quests and the server's announcements.
#pragma once

#include <cstdint>

#include "base/enum_names.h"
#include "game/enemies/enemy_type.h"

namespace zy {

class UIDailyRewardInfo;

class DailyBonusManager {
public:
    enum class EDailyBonusRewardType : uint8_t { NONE, GOLD, MITHRIL, ZY_VOID_MATERIAL, POTION, FLASK, SP_ZY_VOID_MATERIAL };

    static DailyBonusManager& GetInstance() {
        static DailyBonusManager instance;
        return instance;
    }

    // Reports the open quests that a win over this boss completes.
    void CheckBossQuest(EnemyType boss, int heroic);
    // Fills one reward item: its icon, name, amount and, for a material, its rarity frame.
    static void SetInfoToUIRewardInfo(UIDailyRewardInfo& item, uint8_t type, int16_t id, int value);
};

}  // namespace zy
