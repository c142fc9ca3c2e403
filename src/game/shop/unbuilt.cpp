// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/shop/daily_bonus_manager.h"
#include "game/shop/iap_script.h"
#include "game/shop/package_push_script.h"
#include "game/shop/pvp_exp_iap_ui.h"
#include "game/shop/weapon_upgrade_push_script.h"

namespace zy {

void DailyBonusManager::CheckBossQuest(zy::EnemyType, int) { Unbuilt("DailyBonusManager::CheckBossQuest"); }
void IapScript::OpenPage(IapType) { Unbuilt("IapScript::OpenPage"); }
void IapScript::VoidServerCheckSuccess() { Unbuilt("IapScript::VoidServerCheckSuccess"); }
void IapScript::IAPFailedInVoidServer(int) { Unbuilt("IapScript::IAPFailedInVoidServer"); }
void IapScript::IAPFailed() { Unbuilt("IapScript::IAPFailed"); }
void IapScript::WaitIAPResultEnd() { Unbuilt("IapScript::WaitIAPResultEnd"); }
void IapScript::ShowRewardInfo(const OrderedMap<int, int>&) { Unbuilt("IapScript::ShowRewardInfo"); }
void PackagePushScript::Init(bool) { Unbuilt("PackagePushScript::Init"); }
void PvpExpIapUI::InitInfo(const std::string&) { Unbuilt("PvpExpIapUI::InitInfo"); }
void WeaponUpgradePushScript::Init(Weapon&) { Unbuilt("WeaponUpgradePushScript::Init"); }

}  // namespace zy
