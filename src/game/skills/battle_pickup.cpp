/*
 * Turns a pickup number into a skill group bound to one player, with a matching glow, and keeps at
 * most one such buff on per manager. PickUp and SharePickUp both check the number, take off the
 * last buff and then put on the new one. Pickups taken directly are cached by number, while shared
 * ones are built afresh. The manager's Init has to run first, as the buffs are bound to the
 * PlayerSkill it stores.
 */
#include "game/skills/battle_pickup.h"

#include "base/log.h"
#include "base/text.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/net/battle/item_requests.h"
#include "game/player/player.h"
#include "game/skills/advanced_skill.h"
#include "game/skills/player_skill.h"
#include "game/skills/skill_ids.h"
#include "game/skills/skill_sheet.h"

namespace zy {

namespace {

enum Column { NUMBER, SKILL_ID, KIND };

constexpr float UNTIL_REPLACED = -1;

const GameDataTable& PickupSheet() { return GetSheet(DataFileName::PICK_UP, DataSheetName::PICK_UP); }

// Instant pickups keep their first value and have the second scaled: values 3 and 40 at a rate of
// 0.5 become 3 and 20. The others keep their strength and last a shorter time, so 10 seconds
// become 5.
void Weaken(AdvancedSkill& skill, float rate) {
    if (SkillId::IsOfInstantPickup(skill.GetExternalId())) {
        const std::vector<float> values = skill.GetSpecialSkillValues();
        skill.SetSpecialSkillValue("[" + FloatText(At(values, 0)) + "," + FloatText(At(values, 1) * rate) + "]");
    } else {
        skill.SetOffTriggerValues(FloatText(skill.GetOffTriggerTime() * rate), "");
    }
}

}  // namespace

std::optional<EPickupType> BattlePickup::GetPickupType(int id) {
    // The number can come from another player.
    const bool hasRow = id >= 1 && id <= RowsInUse(PickupSheet());
    // Numbers start at 1 and rows at 0, so number 3 reads row 2. The range check comes first, so
    // that a number outside the sheet is never looked up.
    const auto type = hasRow ? ParseEnum<EPickupType>(PickupSheet().GetString(id - 1, KIND)) : std::nullopt;
    if (!type) Log("Invalid pickup {}", id);
    return type;
}

void BattlePickup::Init(int pickupId, Ref<Player> player) {
    id = pickupId;
    mPlayer = player;
    // The row is read unchecked here, so the number must already have passed GetPickupType.
    skillId = PickupSheet().GetShort(id - 1, SKILL_ID);
    LoadConfig();
}

void BattlePickup::LoadConfig() {
    mSkillGroup = SkillGroup("pick up " + std::to_string(id));
    mSkillGroup.InitSkillInfo(skillId);
}

void BattlePickup::TakeOn(PlayerSkill& playerSkill) {
    mSkillGroup.InitToPlayerSkill(playerSkill);
    mSkillGroup.ActivateAll();
    if (mPlayer) mEffect.Show(*mPlayer, BuffEffect::OfPickup(id), EffectSeconds(playerSkill));
}

void BattlePickup::SharePickup(PlayerSkill& playerSkill, float shareRate) {
    // Weakening changes the skills in place and has to come before TakeOn, which takes the length
    // of the glow from their shortened time.
    for (const auto& skill : mSkillGroup.GetAdvancedSkills()) Weaken(*skill, shareRate);
    TakeOn(playerSkill);
}

void BattlePickup::TakeOff() {
    mSkillGroup.UninitFromPlayerSkill();
    mEffect.Hide();
}

// Only skills that end after a wait give a duration, and the last of them wins; without one the
// glow stays until it is taken off. A wait of 10 seconds with an increase of 0.5 gives 15.
float BattlePickup::EffectSeconds(const PlayerSkill& playerSkill) const {
    float seconds = UNTIL_REPLACED;
    for (const auto& skill : mSkillGroup.GetAdvancedSkills()) {
        if (skill->GetOffTriggerType() != EOffTriggerType::WAIT_TIME) continue;
        seconds = skill->GetOffTriggerTime();
        seconds += seconds * playerSkill.GetSkill(SkillsType::PICKUP_DURING_INCREASE);
    }
    return seconds;
}

void BattlePickupManager::Init(PlayerSkill& playerSkill) {
    // Cached pickups hold the player they were made for, so they are dropped before another one is
    // stored.
    ReinitEffect();
    mPlayerSkill = playerSkill;
    const Ref<Player> player = playerSkill.GetPlayer();
    needSendRequest = player && player->IsLocal() && GameApp::GetInstance().GetGameMode().IsMultiPlayer();
}

void BattlePickupManager::PickUp(int id) {
    if (!BattlePickup::GetPickupType(id)) return;
    if (needSendRequest) Send(BattlePickUpRequest(id));
    // Taking the same pickup again unbinds it before it is bound once more, so its bonus does not
    // count twice.
    TakeOffLast();
    std::shared_ptr<BattlePickup>& pickup = battlePickUpMap[id];
    if (!pickup) pickup = MakePickup(id);
    lastBattlePickup = pickup;
    pickup->TakeOn(*mPlayerSkill);
}

void BattlePickupManager::SharePickUp(int id, float shareRate) {
    if (!BattlePickup::GetPickupType(id)) return;
    TakeOffLast();
    // Sharing changes the skills' numbers, so it uses a pickup of its own.
    lastBattlePickup = MakePickup(id);
    mLastIsShared = true;
    lastBattlePickup->SharePickup(*mPlayerSkill, shareRate);
}

void BattlePickupManager::Loop() {
    if (lastBattlePickup) lastBattlePickup->CheckTimer();
}

void BattlePickupManager::ReinitEffect() {
    // This comes first because a shared pickup is not in the map, and its effect would be missed
    // by the loop below.
    TakeOffLast();
    for (const auto& [id, pickup] : battlePickUpMap) pickup->DestroyEffect();
    battlePickUpMap.clear();
}

void BattlePickupManager::TakeOffLast() {
    if (!lastBattlePickup) return;
    lastBattlePickup->TakeOff();
    // A cached pickup keeps its hidden effect object for the next time, but a shared one is let go
    // here and nothing could reach its object later.
    if (mLastIsShared) lastBattlePickup->DestroyEffect();
    lastBattlePickup = nullptr;
    mLastIsShared = false;
}

std::shared_ptr<BattlePickup> BattlePickupManager::MakePickup(int id) const {
    auto pickup = std::make_shared<BattlePickup>();
    pickup->Init(id, mPlayerSkill->GetPlayer());
    return pickup;
}

}  // namespace zy
