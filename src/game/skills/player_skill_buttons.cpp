// The skills that the player fires by hand, and firing the last of them again.
#include "game/skills/player_skill.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "game/companions/zy_void.h"
#include "game/frame/game_app.h"
#include "game/hud/hud_base.h"
#include "game/hud/kill_streak_hud_manager.h"
#include "game/hud/state_skill.h"
#include "game/net/battle/item_requests.h"
#include "game/player/player.h"
#include "game/profile/user_state.h"
#include "game/skills/advanced_skill.h"
#include "game/skills/item.h"
#include "game/skills/pvp_skill_manager.h"
#include "game/skills/skill_ids.h"
#include "game/vehicles/vehicle.h"

namespace zy {

namespace {

// A remembered state other than these four makes ActiveLastSkill do nothing.
bool IsRepeatable(EZyVoidStateID state) {
    using enum EZyVoidStateID;
    return state == DEMOMAN_EXPLODE || state == MEDIC_HEAL || state == SCOUT_DASH || state == HEAVY_SHIELD;
}

UserState& Profile() { return GameApp::GetInstance().GetUserState(); }

}  // namespace

// Fills consecutive buttons from startIndex, one for each active skill. With 4 buttons and a
// startIndex of 2, at most two skills get a button and the rest are dropped. Buttons left over are
// not touched, so they keep whatever they showed before.
void PlayerSkill::InitSkillButton(const std::vector<Ref<StateSkill>>& stateSkillList, int startIndex) {
    for (const auto& skill : SkillsOf(EOnTriggerType::ACTIVE_SKILL)) {
        if (startIndex >= Count(stateSkillList)) return;
        StateSkill& button = *At(stateSkillList, startIndex++);
        button.Owner().SetActive(true);
        button.SetAdvancedSkill(skill.get());
        button.SetSkillType(EStateSkillType::ADVANCED_SKILL);
        // For an active skill the first on-trigger value is the cooldown, not a threshold as it is
        // for other triggers.
        button.SetCoolDownTime(skill->GetOnTriggerValues()[0]);
        button.SetEffectTime(skill->GetOffTriggerTime());
    }
}

void PlayerSkill::EnableKillStreak(int killStreakId) {
    const Ref<PvpSkill> killStreak = Profile().GetPvpSkillManager().GetKillStreakById(killStreakId);
    const Ref<HUDBase> hud = HUDBase::instance;
    if (!killStreak || !hud || !hud->m_KillStreakHUDManager) return;
    for (const auto& skill : SkillsOf(EOnTriggerType::KILL_STREAK)) {
        // Skills are matched by external id, while the HUD receives the kill streak's own id. The
        // loop does not stop at a match, so several skills with that external id are all added.
        if (skill->GetExternalId() != killStreak->GetExternalID()) continue;
        hud->m_KillStreakHUDManager->AddSkill(killStreakId, skill.get());
    }
}

// The two overloads share lastSkillType, so the latest call decides what is repeated. The value
// stored by the other overload remains but is ignored.
void PlayerSkill::SetLastActiveSkill(int id) {
    lastActiveSkillId = id;
    lastSkillType = ELastSkillType::ACTIVE_SKILL;
}

void PlayerSkill::SetLastActiveSkill(EZyVoidStateID state) {
    lastZyVoidState = state;
    lastSkillType = ELastSkillType::ZYVOID;
}

bool PlayerSkill::GetLastSkillCanActive() const {
    const Ref<AdvancedSkill> skill = GetAdvancedSkill(lastActiveSkillId);
    return skill && skill->CanActive();
}

void PlayerSkill::ActiveLastSkill() {
    if (!player) return;
    if (lastSkillType == ELastSkillType::ACTIVE_SKILL) {
        RepeatTriggeredSkill();
    } else if (lastSkillType == ELastSkillType::ZYVOID && player->mZyVoid && IsRepeatable(lastZyVoidState)) {
        player->mZyVoid->ActiveSkill();
    }
}

// Relies on ActiveLastSkill having checked player, which is used here without a test. The cases
// are tried in order: vehicle, item, plain skill. The first two return before the skill itself is
// activated or reported.
void PlayerSkill::RepeatTriggeredSkill() {
    const int id = lastActiveSkillId;
    const Ref<AdvancedSkill> skill = GetAdvancedSkill(id);
    if (!skill || id == SkillId::KILL_STREAK_NEVER_REPEATED) return;
    Log("Active Last Skill {}", id);

    if (player->mVehicle && SkillId::CallsVehicle(id)) return player->mVehicle->ResetDeadTime();
    if (SkillId::IsOfItem(id)) {
        // Item skills go through the player with the item's id. The return below applies even if
        // no item is found, so such a skill never reaches Active() here.
        if (const Ref<Item> item = Profile().GetItemBySkill(id)) player->ReuseItem(item->GetItemID());
        return;
    }

    skill->Active();
    if (!GameApp::GetInstance().GetGameMode().IsMultiPlayer()) return;
    TrySendPlayerSkillCheck(true, static_cast<int>(skill->GetOnTriggerType()), id);
    // A kill streak needs a second message, which carries the streak's own id, not the skill id
    // sent above.
    if (skill->GetOnTriggerType() != EOnTriggerType::KILL_STREAK) return;
    if (const Ref<PvpSkill> killStreak = Profile().GetPvpSkillManager().GetKillStreakByExternalId(id)) {
        Send(KillStreakUsedRequest(killStreak->GetId(), false));
    }
}

}  // namespace zy
