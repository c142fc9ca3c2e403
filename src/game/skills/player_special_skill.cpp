/*
 * Runs the effects that outlast the moment a skill is activated, together with an area stun that
 * happens once. Loop() drives the burn and the timed stacking, while OnInactive() pays out or
 * resets what an effect has gathered. The burn and the stun handle enemies and opposing players on
 * separate paths, chosen by game mode. The two stacking effects raise values by taking skills out
 * of PlayerSkill, changing them and adding them again.
 */
#include "game/skills/player_special_skill.h"

#include "base/log.h"
#include "game/enemies/enemy.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/net/battle/enemy_requests.h"
#include "game/player/local_player.h"
#include "game/skills/advanced_skill.h"
#include "game/skills/player_skill.h"
#include "game/skills/skill_targets.h"

namespace zy {

namespace {

constexpr int BURN_WEAPON_ID = static_cast<int>(ESpecialSkillType::AREA_CONTINUE_DAMAGE);

}  // namespace

// The absorbed total is reset so that OnInactive pays back only damage taken from now on. The
// isActive flag is static and so shared by all instances.
void PlayerSkillBorrowedTime::Init() {
    isActive = true;
    player = GameApp::GetInstance().GetGameWorld()->GetLocalPlayer();
    player->ResetAbsorbDamage();
}

void PlayerSkillBorrowedTime::OnInactive() {
    isActive = false;
    if (player && player->GetObject()) player->AddShield(player->GetAbsorbDamage(), 0);
}

void PlayerSkillRangeFire::Loop() {
    if (!player || !player->GetObject()) return;
    if (checkNewEnemyTimer.Ready2()) CheckNewEnemy();
    // Victims are erased only here, before the burning starts, so the references in the loop below
    // stay valid while units die.
    std::erase_if(timerDictionary, [](const Victim& victim) { return !victim.unit || !victim.unit->InPlayingState(); });
    for (Victim& victim : timerDictionary) {
        // A kill by the burn can take other units with it.
        if (!victim.unit || !victim.unit->InPlayingState()) continue;
        // A victim out of range is skipped but stays listed with its own timer, so it can burn
        // again on coming back.
        if (victim.timer.Ready2() && InRange(*victim.unit)) MakeDamage(*victim.unit);
    }
}

void PlayerSkillRangeFire::CheckNewEnemy() {
    GameApp& app = GameApp::GetInstance();
    if (!app.GetGameWorld()) return;
    for (const Ref<Enemy>& enemy : app.GetGameWorld()->GetEnemies()) CatchFire(*enemy);
    if (!app.GetGameMode().IsVSMode()) return;
    // The search has no limit of its own; CatchFire applies the range to players and enemies
    // alike.
    for (const Ref<Player>& other : OpponentsNear(*player, player->GetPosition(), INFINITE, Sight::NotNeeded)) {
        CatchFire(*other);
    }
}

bool PlayerSkillRangeFire::InRange(const GameUnit& unit) const {
    // Compares squares and excludes the edge: with rangeSqr at 100, a unit at exactly 10 is out of
    // range.
    return unit.GetObject() && SqrDistance(unit.GetPosition(), player->GetPosition()) < rangeSqr;
}

void PlayerSkillRangeFire::CatchFire(GameUnit& unit) {
    for (const Victim& victim : timerDictionary) {
        // A unit listed twice would have two timers and burn twice as often.
        if (victim.unit == &unit) return;
    }
    if (InRange(unit)) timerDictionary.push_back({unit, Timer(timeInterval, true)});
}

void PlayerSkillRangeFire::MakeDamage(GameUnit& unit) {
    // Each tick deals the full amount without scaling by timeInterval, so it is damage per second
    // while the interval is 1.
    const int damage = ToInt(damagePerSecond);
    if (GameApp::GetInstance().GetGameMode().IsSingle()) {
        DamageProperty hit(player, damage);
        unit.OnHit(hit);
    } else if (const auto* enemy = dynamic_cast<Enemy*>(&unit)) {
        Send(EnemyOnHitRequest(enemy->EnemyID, damage, 0, false, 0));
    } else if (auto* other = dynamic_cast<Player*>(&unit)) {
        if (HitPlayerWithSkill(*player, *other, BURN_WEAPON_ID)) player->HitTargetShowCrossHit(false);
    }
}

void PlayerSkillTimeController::Stun() {
    const Vector3 centre = player->GetPosition();
    StunEnemiesAround(centre, controlRadius);
    if (!GameApp::GetInstance().GetGameMode().IsVSMode()) return;

    std::vector<Ref<Player>> caught;
    for (const Ref<Player>& other : OpponentsNear(*player, centre, INFINITE, Sight::NotNeeded)) {
        // Height is ignored here: with a radius of 20, a player 15 away on the ground and 30
        // higher still passes. The ray test that follows can still rule that player out.
        if ((other->GetPosition() - centre).Flat().Length() > controlRadius) continue;
        if (!other->UnitCanBeHitByRay(centre + Vector3::UP, controlRadius)) continue;
        Log("Control {}", other->GetChannelID());
        caught.push_back(other);
    }
    CastOnPlayers(caught, SkillId);
}

void PlayerSkillTimeStackWithLimited::Init(AdvancedSkill& advancedSkill, PlayerSkill& playerSkill, float timeToStack,
                                           int limited) {
    mAdvancedSkill = advancedSkill;
    mPlayerSkill = playerSkill;
    skillsBackUp = advancedSkill.GetSkills();
    addStackTimer.SetTimer(timeToStack, false);
    limitedTimes = limited;
    // The authored values count as the first stack, so a limit of 3 allows two increases.
    hasStackTimes = 1;
}

void PlayerSkillTimeStackWithLimited::Loop() {
    if (!mAdvancedSkill->IsActived() || hasStackTimes >= limitedTimes || !addStackTimer.Ready2()) return;
    std::vector<Skill>& values = mAdvancedSkill->GetSkills();
    // The skills are removed while they still hold the values they were added with; changing them
    // first would take out the wrong amounts.
    mPlayerSkill->RemoveSkills(values);
    // Adds the backup, not the current value, so growth is linear: 5 becomes 10, then 15. Both
    // lists must keep the same length and order.
    for (int i = 0; i < Count(skillsBackUp); ++i) values[i].data += skillsBackUp[i].data;
    mPlayerSkill->AddSkills(values);
    ++hasStackTimes;
}

// Without this, the next Init would back up the grown values as if they were the authored ones.
void PlayerSkillTimeStackWithLimited::Uninit() { mAdvancedSkill->GetSkills() = skillsBackUp; }

void PlayerSkillUseItemSpeedUp::Init(PlayerSkill& playerSkill, float speedPerStack) {
    mPlayerSkill = playerSkill;
    addNumPerStack = speedPerStack;
}

void PlayerSkillUseItemSpeedUp::SetStack(int stack) {
    currentStack = stack;
    // The old bonus is removed before the data changes. The new one is computed from the whole
    // stack: 3 items at 0.5 each give 1.5, and stack 0 brings it back to 0.
    mPlayerSkill->RemoveSkill(mSkill);
    mSkill.data = currentStack * addNumPerStack;
    mPlayerSkill->AddSkill(mSkill);
}

}  // namespace zy
