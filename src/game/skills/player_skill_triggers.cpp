// The events of a battle and of each frame that switch a player's skills on and off.
#include "game/skills/player_skill.h"

#include "engine/core/time.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/hud/hud_base.h"
#include "game/hud/skill_hud_manager.h"
#include "game/net/battle/player_requests.h"
#include "game/net/network_manager.h"
#include "game/player/remote_player.h"
#include "game/skills/advanced_skill.h"
#include "game/skills/battle_item.h"
#include "game/skills/battle_pickup.h"
#include "game/skills/player_special_skill.h"
#include "game/skills/skill_targets.h"
#include "game/weapons/weapon.h"

namespace zy {

namespace {

using On = EOnTriggerType;
using Off = EOffTriggerType;

constexpr float ENEMY_NEAR_DISTANCE = 10;

float OnValue(const AdvancedSkill& skill) { return skill.GetOnTriggerValues()[0]; }

float OffValue(const AdvancedSkill& skill) { return skill.GetOffTriggerValues()[0]; }

bool IsActive(const AdvancedSkill& skill) { return skill.IsActived(); }

bool IsInactive(const AdvancedSkill& skill) { return !skill.IsActived(); }

// The first value says on which side of the second, in per cent, the hit points must be: 0 below, 1 at or above.
bool MatchesHpRate(const AdvancedSkill::TriggerValues& values, float rate) {
    // With values {0, 25} a rate of 0.24 matches and 0.25 does not; with {1, 25} it is the other
    // way round. A first value other than 0 or 1 never matches.
    const float threshold = values[1] / 100;
    return (values[0] == 0 && rate < threshold) || (values[0] == 1 && rate >= threshold);
}

// Returns a copy, so callers can switch skills while they loop, even if that changes the index. A
// trigger without skills gives an empty list.
template <class Trigger>
PlayerSkill::SkillList ListOf(const std::map<Trigger, PlayerSkill::SkillList>& index, Trigger trigger) {
    const auto found = index.find(trigger);
    return found == index.end() ? PlayerSkill::SkillList() : found->second;
}

}  // namespace

PlayerSkill::SkillList PlayerSkill::SkillsOf(EOnTriggerType trigger) const {
    return ListOf(OnTriggerCheckList, trigger);
}

PlayerSkill::SkillList PlayerSkill::SkillsOf(EOffTriggerType trigger) const {
    return ListOf(OffTriggerCheckList, trigger);
}

// An empty test accepts every skill of the trigger. Nothing here checks whether a skill is already
// active: a caller that runs often must pass IsInactive, or Active() is called and reported again
// each time.
void PlayerSkill::SwitchOn(EOnTriggerType trigger, Report report, const Test& test) {
    for (const auto& skill : SkillsOf(trigger)) {
        if (test && !test(*skill)) continue;
        skill->Active();
        if (report == Report::Yes) TrySendPlayerSkillCheck(true, static_cast<int>(trigger), skill->GetExternalId());
    }
}

// Mirrors SwitchOn for the off-triggers. The report carries false and the number of an
// off-trigger, so the two trigger enums are told apart by that flag.
void PlayerSkill::SwitchOff(EOffTriggerType trigger, Report report, const Test& test) {
    for (const auto& skill : SkillsOf(trigger)) {
        if (test && !test(*skill)) continue;
        skill->Inactive();
        if (report == Report::Yes) TrySendPlayerSkillCheck(false, static_cast<int>(trigger), skill->GetExternalId());
    }
}

void PlayerSkill::TrySendPlayerSkillCheck(bool isOnCheck, int triggerType, int skillId) {
    if (!needSendServerPlayerSkillCheck) return;
    const PlayerSkillCheckRequest request(isOnCheck, triggerType, skillId);
    // A robot sends through its own NetworkManager, which is handed a heap copy of the request. A
    // robot without one sends nothing.
    if (!IsRobot) {
        Send(request);
    } else if (NetworkManager) {
        NetworkManager->SendRequest(std::make_unique<PlayerSkillCheckRequest>(request));
    }
}

void PlayerSkill::Loop() {
    // The loop runs over a copy, so a special effect whose Loop changes specialSkillList cannot
    // invalidate the iteration.
    for (const auto& special : std::vector(specialSkillList)) special->Loop();
    for (const auto& skill : SkillsOf(On::WAIT_TIME)) skill->CheckWaitTimeOnTrigger();
    for (const auto& skill : SkillsOf(Off::WAIT_TIME)) skill->CheckWaitTimeOffTrigger();
    CheckCoolDownTriggers();
    if (player && player->IsLocal() && player->GetObject()) CheckMovementTriggers();
}

// Runs on every Loop, so the IsInactive and IsActive tests are what limit activation and messages
// to actual changes. Without a skill HUD neither direction is checked.
void PlayerSkill::CheckCoolDownTriggers() {
    const Ref<HUDBase> hud = HUDBase::instance;
    if (!hud || !hud->m_SkillHUDManager) return;
    if (hud->m_SkillHUDManager->IsAllSkillNotCoolDown()) {
        SwitchOn(On::ALL_SKILL_NOT_COOLDOWN, Report::Yes, IsInactive);
    } else {
        SwitchOff(Off::SKILL_COOLDOWN, Report::Yes, IsActive);
    }
}

void PlayerSkill::CheckMovementTriggers() {
    const Vector3 position = player->GetPosition();
    // The first call only records where the player is. Otherwise the first comparison would
    // measure from the initial value of mLastPlayerPosition and could count as movement.
    if (!mIsUpdateIsMovingEnable) {
        mIsUpdateIsMovingEnable = true;
        mLastPlayerPosition = position;
    }
    // Out of play, both times and the stored position are frozen. A player who comes back
    // somewhere else therefore counts as moving on the first frame. The checks below still run
    // with the frozen times.
    if (player->InPlayingState()) {
        const bool moved = SqrDistance(position, mLastPlayerPosition) > 0;
        // One of the two times is always zero after this. If a player has moved for 0.5 seconds
        // and then stands still for a frame of 0.1, mMovingTime becomes 0 and mStandTime 0.1.
        mMovingTime = moved ? mMovingTime + Time::Delta() : 0;
        mStandTime = moved ? 0 : mStandTime + Time::Delta();
        mLastPlayerPosition = position;
    }

    // The comparison is strict: a value of 2 needs more than 2 seconds. A value of 0 reacts on the
    // first frame with any time counted, yet not while that time is 0, so an off value of 0 for
    // IS_MOVING ends the skill once the player moves.
    const auto check = [this](On on, Off off, float seconds) {
        SwitchOn(on, Report::Yes, [=](auto& skill) { return IsInactive(skill) && seconds > OnValue(skill); });
        SwitchOff(off, Report::Yes, [=](auto& skill) { return IsActive(skill) && seconds > OffValue(skill); });
    };
    check(On::IS_MOVING, Off::IS_MOVING, mMovingTime);
    check(On::IS_STAND, Off::IS_STAND, mStandTime);
}

// Only the on-trigger depends on the weapon, through its mSkillType. The off-triggers end their
// skills after an attack with any weapon, and they run last, so a skill listed on both sides gets
// Inactive() after Active().
void PlayerSkill::PlayerAttack(const Weapon& weapon) {
    const float family = static_cast<int>(weapon.mSkillType);
    SwitchOn(On::AFTER_ATTACK, Report::Yes, [=](auto& skill) { return OnValue(skill) == family; });
    SwitchOff(Off::AFTER_ATTACK, Report::Yes);
    SwitchOff(Off::ATTER_ATTACK_AND_BE_HIT, Report::Yes);
}

void PlayerSkill::PlayerBeHit() {
    SwitchOn(On::AFTER_BE_HIT, Report::Yes);
    SwitchOff(Off::AFTER_BE_HIT, Report::Yes);
    SwitchOff(Off::ATTER_ATTACK_AND_BE_HIT, Report::Yes);
}

void PlayerSkill::PlayerHitTheTargetByDamageType(const DamageProperty& hit) {
    // A wanted value of 0 stands for any damage type; 3 matches only the type whose number is 3.
    const auto matches = [&](float wanted) { return wanted == 0 || wanted == static_cast<int>(hit.damageType); };
    SwitchOn(On::HIT_BY_DAMAGE_TYPE, Report::No, [&](auto& skill) { return matches(OnValue(skill)); });
    SwitchOff(Off::HIT_BY_DAMAGE_TYPE, Report::No, [&](auto& skill) { return matches(OffValue(skill)); });
}

// A skill with value 1 reacts when fire is true and one with value 0 when it is false, on either
// side.
void PlayerSkill::PlayerInputControllerChange(bool fire) {
    const float state = fire ? 1 : 0;
    SwitchOn(On::INPUT_CONTROLLER_CHANGE, Report::Yes, [=](auto& skill) { return OnValue(skill) == state; });
    SwitchOff(Off::INPUT_CONTROLLER_CHANGE, Report::Yes, [=](auto& skill) { return OffValue(skill) == state; });
}

// Kills are counted from LastTriggerEnemyKills, which all skills of this trigger share. If it is
// 12 and a skill needs 5, the skill fires at 17 kills. The first skill that qualifies moves the
// mark to the current total and ends the call, so later skills in the list start counting afresh.
bool PlayerSkill::PlayerKillAmountOfEnemy(Ref<GameUnit> victim) {
    if (!player) return false;
    const bool versus = GameApp::GetInstance().GetGameMode().IsVSMode();
    for (const auto& skill : SkillsOf(On::KILL_ENEMIES)) {
        // The trigger values hold two thresholds: index 0 for other modes and index 1 for versus.
        if (player->Kills - LastTriggerEnemyKills < skill->GetOnTriggerValues()[versus ? 1 : 0]) continue;
        LastTriggerEnemyKills = player->Kills;
        LastTriggerEnemy = victim;
        skill->Active();
        TrySendPlayerSkillCheck(true, static_cast<int>(On::KILL_ENEMIES), skill->GetExternalId());
        return true;
    }
    return false;
}

void PlayerSkill::UpdateEnemyNearPerk() {
    // The timer comes last in the condition, so it is asked only when some skill waits for this
    // trigger.
    if (!player || SkillsOf(On::HAS_ENEMY_AROUND).empty() || !mEnemyNearTimer.Ready2()) return;
    // This is the smallest float above 10. A search that tests for strictly less than its radius
    // would still include an opponent at exactly 10.
    const float justBeyond = std::nextafter(ENEMY_NEAR_DISTANCE, INFINITE);
    const int near = Count(OpponentsNear(*player, player->GetPosition(), justBeyond, Sight::NotNeeded));
    // The value is a minimum: 2 fires with two opponents or more. With no IsInactive test, it
    // fires again on each timer tick while enough of them stay near.
    SwitchOn(On::HAS_ENEMY_AROUND, Report::Yes, [=](auto& skill) { return OnValue(skill) <= near; });
}

void PlayerSkill::PlayerUseActiveSkill() { SwitchOn(On::ACTIVE_SKILL_USED, Report::No); }

void PlayerSkill::PlayerRebirth() { SwitchOn(On::REBIRTH, Report::Yes); }

void PlayerSkill::TripleDead() { SwitchOn(On::TRIPLE_DEAD, Report::Yes); }

void PlayerSkill::PlayerDead() { SwitchOn(On::DEATH, Report::No); }

void PlayerSkill::AllyDead() { SwitchOn(On::ALLY_DEAD, Report::Yes); }

void PlayerSkill::PlayerKillOthers() { SwitchOff(Off::KILL_OTHERS, Report::Yes); }

void PlayerSkill::PlayerInPoint() { SwitchOn(On::PLAYER_IN_POINT, Report::No); }

void PlayerSkill::PlayerOutPoint() { SwitchOff(Off::PLAYER_OUT_POINT, Report::No); }

void PlayerSkill::PlayerCaptureFlag() { SwitchOn(On::CAPTURE_FLAG, Report::No); }

// The IsInactive test keeps a repeated attempt from activating a shield skill that is already
// running.
void PlayerSkill::playerTryOpenSuperShield() { SwitchOn(On::OPEN_SUPER_SHIELD, Report::No, IsInactive); }

// The rate is a fraction, 1 for full hit points, because MatchesHpRate divides the authored
// percentage by 100.
void PlayerSkill::PlayerHpRateTrigger(float rate) {
    SwitchOn(On::HP_RATE, Report::No, [=](auto& skill) { return MatchesHpRate(skill.GetOnTriggerValues(), rate); });
    SwitchOff(Off::HP_RATE, Report::No, [=](auto& skill) { return MatchesHpRate(skill.GetOffTriggerValues(), rate); });
}

// Written out instead of using SwitchOn because each skill also gains a stack, right after it is
// activated. Nothing is reported.
void PlayerSkill::PlayerUseAItem() {
    for (const auto& skill : SkillsOf(On::USE_A_ITEM)) {
        skill->Active();
        skill->AddStack();
    }
}

void PlayerSkill::PlayerEquipmentTrigger(const UserState& userState) {
    // Only skills whose value is 0 can be switched on here; any other value is passed over.
    SwitchOn(On::EQUIPMENT_TRIGGER, Report::No,
             [&](auto& skill) { return OnValue(skill) == 0 && CarriesOnlyOneEnergyWeapon(userState); });
}

void PlayerSkill::PlayerDeadClear() {
    for (const auto& skill : SkillList(advancedSkillList)) {
        // A skill survives death if its on-trigger is ALWAYS or its off-trigger is NEVER; either
        // one is enough. The loop uses a copy of the list, so Inactive() may change the original.
        if (skill->GetOnTriggerType() != On::ALWAYS && skill->GetOffTriggerType() != Off::NEVER) skill->Inactive();
    }
    if (!player) return;
    if (player->mBattleItemManager) player->mBattleItemManager->PlayerDeadClear();
    if (player->mBattlePickupManager) player->mBattlePickupManager->PlayerDeadClear();
}

// Looks first for a skill already held under OTHER_PLAYER, so that a repeated trigger reuses it.
// Only if there is none is the skill adopted, and a failed adoption is ignored.
void PlayerSkill::TriggerSkillFromOtherPlayer(int skillId) {
    for (const auto& skill : SkillsOf(On::OTHER_PLAYER)) {
        if (skill->GetExternalId() == skillId) return skill->Active();
    }
    if (const Ref<AdvancedSkill> skill = AdoptSkill(skillId, "Other player: " + std::to_string(skillId))) {
        skill->Active();
    }
}

// Never adopts a skill: an id that is not held under OTHER_PLAYER has nothing to end.
void PlayerSkill::TriggerOffSkillFromOtherPlayer(int skillId) {
    for (const auto& skill : SkillsOf(On::OTHER_PLAYER)) {
        if (skill->GetExternalId() == skillId) return skill->Inactive();
    }
}

}  // namespace zy
