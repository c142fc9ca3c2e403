// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/shop/daily_bonus_manager.h"
#include "game/shop/iap_script.h"
#include "game/shop/pvp_exp_iap_ui.h"

namespace zy {

void DailyBonusManager::CheckBossQuest(zy::EnemyType, int) { Unbuilt("DailyBonusManager::CheckBossQuest"); }
void PvpExpIapUI::InitInfo(const std::string&) { Unbuilt("PvpExpIapUI::InitInfo"); }

}  // namespace zy
