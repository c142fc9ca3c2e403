// The soldier's bookkeeping of a battle, and the ways into his items, skills and pickups.
#include "base/random.h"
#include "game/frame/effect_name.h"
#include "game/hud/hud_base.h"
#include "game/hud/state_aim.h"
#include "game/missions/item_script.h"
#include "game/net/battle/item_requests.h"
#include "game/player/player.h"
#include "game/player/player_context.h"
#include "game/profile/achievement_state.h"
#include "game/profile/user_state.h"
#include "game/skills/battle_item.h"
#include "game/skills/dynamic_pick_up_script.h"
#include "game/skills/item.h"
#include "game/skills/player_skill.h"

namespace zy {

using namespace PlayerContext;

namespace {

constexpr int MAX_KILLS_BY_ALL_PLAYERS = 10000;
constexpr float LAST_HEALING_PICKUP = 2;

}  // namespace

// The timer makes one blast or one explosion count as one hit.
void Player::HitEnemy() {
    // Hits are held to the number of attacks, so the share of attacks that hit cannot rise above
    // one through here.
    if (hitEnemyCount >= attackCount || !hitEnemyTimer.Ready()) return;
    hitEnemyTimer.Do();
    ++hitEnemyCount;
    userState->Achievement->AddHitEnemyCount();
}

void Player::MakeCombo() {
    ++combo;
    comboTimer.Do();
    // Only a new record goes on: a combo of 5 after a best of 7 restarts the timer and stops here.
    if (combo <= maxCombo) return;
    maxCombo = combo;
    if (IsLocal()) userState->Achievement->SetPVEMaxCombo(maxCombo);
}

// Both ways of changing the total pass through this clamp: adding 20 to 9990 gives 10000, and a
// negative sum gives 0.
void Player::SetKillsByAllPlayers(int kills) { killsByAllPlayers = Clamp(kills, 0, MAX_KILLS_BY_ALL_PLAYERS); }

void Player::AddKillsByAllPlayers(int kills) { SetKillsByAllPlayers(killsByAllPlayers + kills); }

void Player::IncreasePickNum(LootType type) { ++At(pickupNum, type); }

int Player::GetPickNum(LootType type) const { return At(pickupNum, type); }

void Player::SetIsCapturingFlag(bool value) {
    if (!value) {
        // The distance has to be handed over before it is zeroed. Taking the flag resets nothing,
        // so the count relies on this reset at the end of the previous carry.
        userState->Achievement->CheckAchievement_250WithFlag(moveDistanceWithFlag);
        moveDistanceWithFlag = 0;
    }
    mIsCapturingFlag = value;
}

void Player::UseItem(int itemId, bool isCopy) {
    // For anyone but the local player the item stays null, and only the battle item manager hears
    // of the use. A copy skips the skills' reaction to a used item but still counts for the
    // achievement.
    const Ref<Item> item = IsLocal() ? userState->GetItemById(itemId) : nullptr;
    if (item) {
        item->OnUsed(isCopy);
        if (!isCopy) GetSkills().PlayerUseAItem();
        userState->Achievement->AddItemUsed(itemId);
    }
    mBattleItemManager->OnItemUsed(itemId);
}

void Player::ReuseItem(int itemId) {
    // Alone, the repeat takes effect at once as a copy. Online nothing is applied here; only the
    // request goes out, marked as a copy.
    if (CurrentMode().IsSingle()) {
        UseItem(itemId, true);
    } else {
        Send(PlayerUseItemRequest(itemId, true));
    }
}

void Player::EnableKillStreak(int killStreakId) { GetSkills().EnableKillStreak(killStreakId); }

void Player::TriggerSkillFromOtherPlayer(int skillId) { GetSkills().TriggerSkillFromOtherPlayer(skillId); }

void Player::TriggerOffSkillFromOtherPlayer(int skillId) { GetSkills().TriggerOffSkillFromOtherPlayer(skillId); }

void Player::InitSkillButton(const std::vector<Ref<StateSkill>>& stateSkillList, int startIndex) {
    GetSkills().InitSkillButton(stateSkillList, startIndex);
}

void Player::TrySendPlayerSkillCheck(bool isOnCheck, uint8_t triggerType, int skillId) {
    GetSkills().TrySendPlayerSkillCheck(isOnCheck, triggerType, skillId);
}

void Player::OnPickUp(LootType /*lootType*/, float /*param1*/, float /*param2*/) {}

void Player::OnPickUpByZyVoid(ItemScript& item) {
    OnPickUp(item.itemType, item.Param1, item.Param2);
    item.Destroy();
    // Alone, the spawner is told that its item is gone. Online only the local player reports the
    // pickup, so other soldiers who touch an item on this device send nothing.
    if (CurrentMode().IsSingle()) {
        if (const Ref<DynamicPickUpScript> spawner = item.GetSpawner()) spawner->ItemPickUp();
    } else if (IsLocal()) {
        Send(PickUpItemRequest(item.sequenceID));
    }
}

void Player::ShowLoot(LootType lootType, float param1) {
    const char* effect = nullptr;
    if (lootType == LootType::MONEY) effect = EffectName::CASH_LOOT;
    if (lootType == LootType::VEHICLE) effect = EffectName::ENERGY_LOOT;
    // A pickup with param1 of 2 shows the healing effect. With 3 the effect stays null, the index
    // stays -1 and nothing is spawned.
    if (lootType == LootType::PICKUP && param1 <= LAST_HEALING_PICKUP) effect = EffectName::HP_LOOT;
    const int index = effect ? GameWorld::GetLootEffectIndex(effect) : -1;
    if (index != -1) World()->SpawnLootEffect(index, GetPosition(), *entityObject);
}

void Player::PlayLootSound(LootType lootType) {
    if (lootType == LootType::MONEY) {
        // An even draw between the two coin sounds, so that a run of money does not sound the same
        // each time.
        const bool first = Random::Range(0, 100) < 50;
        PlaySoundAt(first ? "_Old/_Audio/pickup/pickup_money01" : "_Old/_Audio/pickup/pickup_money02", GetPosition());
    } else if (lootType == LootType::VEHICLE || lootType == LootType::PICKUP) {
        PlaySoundAt("_Old/_Audio/pickup/pickup_energy", GetPosition());
    }
}

void Player::HitTargetShowCrossHit(bool isZyVoidHit) {
    // Either the HUD or its aim may be absent; the hit then simply goes unmarked.
    if (HUDBase::instance && HUDBase::instance->m_Aim) HUDBase::instance->m_Aim->HitTarget(isZyVoidHit);
}

}  // namespace zy
