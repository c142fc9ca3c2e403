// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/shop/daily_bonus_manager.h"

namespace zy {

void DailyBonusManager::CheckBossQuest(zy::EnemyType, int) { Unbuilt("DailyBonusManager::CheckBossQuest"); }

}  // namespace zy
