// Enemy: the hits it takes and the blows it deals.
#include <algorithm>

#include "base/log.h"
#include "engine/core/object.h"
#include "game/bosses/frost_stone/frost_stone.h"
#include "game/bosses/frost_stone/frost_stone_parameter.h"
#include "game/enemies/allies/robot.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_shot_script.h"
#include "game/enemies/enemy_state.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/object_pool.h"
#include "game/hud/player_pve_statistics.h"
#include "game/missions/protected_item.h"
#include "game/net/battle/enemy_requests.h"
#include "game/net/battle/player_requests.h"
#include "game/net/lobby.h"
#include "game/player/remote_player.h"
#include "game/profile/achievement_state.h"
#include "game/profile/user_state.h"
#include "game/skills/player_skill.h"
#include "game/weapons/weapon.h"

namespace zy {
namespace {

// Guarded damage is divided as an integer, so a blow of 57 leaves 5 and one below 10 leaves 0.
constexpr int GUARD_DIVISOR = 10;
constexpr float SHOT_SPEED = 12;

bool IsOnline() { return GameApp::GetInstance().GetGameMode().IsMultiPlayer(); }

bool IsFromWeapon(const DamageProperty& dp) { return dp.wType != WeaponType::NoGun; }

// Rewrites `dp` in place, and the buffs add up in it, so one `dp` must pass through here once per
// hit. Damage 100 with a total buff of 0.5, a debuff of 0.25 and a FINAL_DAMAGE skill of 0.5 gives
// 1.5 * (100 * 1.5 / 1.25) = 180.
void AddAttackerBonuses(Player& attacker, Enemy& enemy, DamageProperty& dp) {
    PlayerSkill& skills = attacker.GetSkills();
    dp.buff += skills.GetSkill(enemy.IsBoss() ? SkillsType::BOSS_HUNTER : SkillsType::MONSTER_HUNTER);
    dp.buff += skills.GetDamageBoothDependsOnState(enemy);
    // The floor at zero keeps a FINAL_DAMAGE skill below -1 from turning damage negative, which
    // would add hit points in OnHit.
    const float finalFactor = std::max(0.0f, skills.GetSkill(SkillsType::FINAL_DAMAGE) + 1);
    dp.damage = ToInt(finalFactor * (dp.damage * (dp.buff + 1) / (dp.debuff + 1)));
}

void TriggerOnHitSkills(Player& attacker, DamageProperty& dp) {
    attacker.GetSkills().PlayerHitTheTargetByDamageType(dp);
    const Ref<Weapon> weapon = attacker.GetWeapon();
    if (IsFromWeapon(dp) && weapon && weapon->GetHitTriggeredSkillToSelf() != 0) {
        attacker.TriggerSkillFromOtherPlayer(weapon->GetHitTriggeredSkillToSelf());
    }
}

// Throws the player away from the enemy: backwards when he faces it.
void KnockAway(Player& player, Vector3 from, float knockSpeed) {
    const bool facing = Angle(player.GetTransform()->Forward().Flat(), (from - player.GetPosition()).Flat()) < 90;
    if (facing) knockSpeed = -knockSpeed;
    player.OnKnocked(knockSpeed);
    if (IsOnline()) Send(PlayerOnKnockedRequest(knockSpeed, player.GetChannelID()));
}

}  // namespace

// Offline the hit is applied here through OnHit. Online `hp` is left alone: only the client whose
// hit is local sends a request, and the result comes back through OnHitResponse. Blood and on-hit
// skills follow in both modes.
void Enemy::HitEnemy(Player& attacker, DamageProperty& dp) {
    if (mIsInvincible) return;
    AddAttackerBonuses(attacker, *this, dp);
    if (!IsOnline()) {
        const PlayerSkill& skills = attacker.GetSkills();
        if (skills.HasSkill(SkillsType::HEALTH_STEAL))
            attacker.RecoverHP(skills.GetSkill(SkillsType::HEALTH_STEAL) * dp.damage);
        // Health steal has already been reckoned from the damage before the guard: a steal of 0.05
        // on 200 asks for 10 hit points, though a guarding enemy loses only 20.
        dp.damage = DamageAfterGuard(dp.damage);
        OnHit(dp);
    } else if (dp.isLocal && !IsIn(GRAVEBORN_STATE())) {
        // The server holds the hit points, and answers every client through OnHitResponse.
        const int damage = DamageAfterGuard(dp.damage);
        // Overkill is not counted: a hit of 100 on a boss with 30 left adds 30.
        if (IsBoss()) mGameWorld->BossTotalDamage += std::min(hp, damage);
        if (IsFromWeapon(dp)) mLocalPlayer->HitEnemy();
        Send(EnemyOnHitRequest(EnemyID, damage, dp.wType, dp.criticalAttack, dp.weaponid));
    }
    if (!IsBoss()) ShowHitBlood(dp.hitpoint);
    if (attacker.InPlayingState()) TriggerOnHitSkills(attacker, dp);
}

// The guard is tested first and returns, so it never stacks with the ice armor.
int Enemy::DamageAfterGuard(int damage) const {
    if (NeedShowDefent()) return damage / GUARD_DIVISOR;
    const auto* frostStone = dynamic_cast<const FrostStone*>(this);
    if (frostStone && frostStone->HasIceArmor) return ToInt(damage * FrostStoneParameter::ICE_ARMOR_DECREASE_DAMAGE);
    return damage;
}

void Enemy::ShowHitBlood(Vector3 position) {
    if (lastBloodEffectTimer.Ready2()) mGameWorld->GetHitBloodPool()->CreateObject(position);
}

// The death itself follows in the next DoLogic.
void Enemy::OnHit(DamageProperty& dp) {
    // An enemy at or below zero takes no more hits, so the kill below is credited once even if
    // several hits land before the dead state begins.
    if (!InPlayingState() || hp <= 0) return;
    hp -= dp.damage;
    // AddCashAndExpToPlayer reads this later, to tell the missions which weapon killed the enemy.
    mLastDamageProperty = dp;
    if (IsFromWeapon(dp)) {
        mLocalPlayer->GetUserState().Achievement->CheckMaxDamage(dp.damage);
        if (dp.isLocal) mLocalPlayer->HitEnemy();
    }
    if (hp < 1) {
        mLocalPlayer->PVEStatistics->Add(EnemyType, IsElite);
        CreditKill(dp.wType);
    }
    // StartDead and DoDead read this flag to choose between a burst body and one that lies and
    // fades, so it must be set before the death is handled.
    criticalAttacked = !IsElite && dp.criticalAttack;
    Flinch();
}

// The server's value replaces the local one outright. Since an enemy already at zero returns at
// once, a repeated answer about its death pays nothing twice.
void Enemy::OnHitResponse(int newHp, int killerID, bool criticalAttack, WeaponType weaponType) {
    if (hp <= 0) return;
    hp = newHp;
    if (hp > 0 && InPlayingState()) {
        ShowHitBlood(GetPosition());
        Flinch();
    }
    // Everything below is the death, and it runs on exactly zero.
    if (hp != 0) return;

    const bool killedHere = killerID == Lobby::GetInstance().GetChannelID();
    if (killedHere) {
        mLocalPlayer->RecoveryWhenMakeKills();
        CreditKill(weaponType);
    } else if (weaponType == WeaponType::UltraSniper) {
        if (const Ref<RemotePlayer> killer = mGameWorld->GetRemotePlayerByUserID(killerID)) UpdateHitBySniper(*killer);
    }
    // An ordinary enemy pays only the client that killed it, while a boss counts for every client
    // that handles this answer.
    if (killedHere || IsBoss()) {
        AddCashAndExpToPlayer();
        mLocalPlayer->PVEStatistics->Add(EnemyType, IsElite);
    }
    ++mGameWorld->TotalEnemyKilled;
    // The flag has to be set before the change to the dead state, whose StartDead picks the
    // remains by it.
    SetCriticalAttack(criticalAttack);
    ChangeToDeadState();
}

// The result kept in `isPresentLooted` is used when the loot drops: OnLoot spreads the pickups
// wider for it.
void Enemy::CreditKill(WeaponType weaponType) {
    ++mLocalPlayer->Kills;
    isPresentLooted = mLocalPlayer->GetSkills().PlayerKillAmountOfEnemy(*this);
    if (weaponType == WeaponType::UltraSniper) UpdateHitBySniper(*mLocalPlayer);
}

// Being hit must not break off these three states, so the enemy stays in them and only loses hit
// points.
void Enemy::Flinch() {
    if (!IsIn(ROUTE_STATE()) && !IsIn(BLACK_HOLE_STATE()) && !IsIn(STUN_STATE())) ChangeToHitState();
}

void Enemy::SetCriticalAttack(bool criticalAttack) { criticalAttacked = criticalAttack && !IsElite; }
void Enemy::ChangeToHitState() { SetState(GOTHIT_STATE()); }
void Enemy::ChangeToDeadState() { SetState(DEAD_STATE()); }

void Enemy::SlowDownEffect() {
    mSlowDownTimer.Do();
    // Further hits reach the timer but not the speed. Without this flag, a factor of 0.5 applied
    // twice would leave a quarter of the speed.
    if (mIsSlowDown) return;
    mIsSlowDown = true;
    mRunSpeed *= SLOW_DOWN_EFFECT;
}

CreatureMeleeAttackSkill Enemy::MakeAttack(int damage, float hitFrom, float hitTo) const {
    CreatureMeleeAttackSkill attack;
    attack.CheckTime = {hitFrom, hitTo};
    attack.Damage = damage;
    attack.PlayerDamageType = mPlayerDamageType;
    return attack;
}

// The damage is taken from `attackDamage` now, so a later change to it needs another call to reach
// the skill.
void Enemy::MakeFrontalMeleeAttack(float radius) {
    MeleeAttackSkill = MakeAttack(attackDamage, 0.4f, 0.5f);
    MeleeAttackSkill->SetRadius(radius);
    MeleeAttackSkill->SetAngle(60);
}

void Enemy::CheckHit() {
    if (MeleeAttackSkill) {
        CheckHit2(*MeleeAttackSkill);
    } else {
        LogError("NO MeleeAttackSkill");
    }
}

// Starts the list of possible targets afresh. The local player goes in whatever his state, robots
// and protected items only while in their playing state.
void Enemy::ResetCheckHitList(float interval) {
    mCheckHitList.clear();
    AddToHitList(*mLocalPlayer, interval);
    for (const Ref<Robot>& ally : mGameWorld->GetRobotList()) {
        if (ally->InPlayingState()) AddToHitList(*ally, interval);
    }
    for (const Ref<ProtectedItem>& item : mGameWorld->GetProtectedItemList()) {
        if (item->InPlayingState()) AddToHitList(*item, interval);
    }
}

// Prepares one new blow: clearing `attacked` and rebuilding the list belong together, so that
// nothing carries over from the blow before.
void Enemy::ResetAttack(const CreatureSkill& skill) {
    SetAttackTimeNow();
    LookAtTargetHorizontal();
    attacked = false;
    ResetCheckHitList(skill.Interval);
}

void Enemy::OnHitTarget(GameUnit& target, const CreatureSkill& skill, int /*count*/) {
    DamageProperty dp(this, skill.Damage, skill.PlayerDamageType);
    target.OnHit(dp);
}

DamageProperty Enemy::CreateDamageProperty(int damage) { return {this, damage, mPlayerDamageType}; }

void Enemy::CheckKnocked(float knockSpeed) { KnockAway(*mLocalPlayer, GetPosition(), knockSpeed); }

// Other kinds of target are left where they are. The cast is by reference and throws if a unit
// marked LOCAL_PLAYER is not a Player.
void Enemy::CheckKnocked(float knockSpeed, GameUnit& target) {
    if (target.GameUnitType == EGameUnitType::LOCAL_PLAYER)
        KnockAway(dynamic_cast<Player&>(target), GetPosition(), knockSpeed);
}

// The damage is filled in after the launch, with the same value for a direct hit and for the area.
// If no shot comes back, nothing is sent to the other players either.
void Enemy::FireShot(Vector3 origin, Vector3 velocity) {
    const Ref<EnemyShotScript> shot = EnemyShotScript::Launch(EnemyType, origin, velocity, this);
    if (!shot) return;
    shot->attackDamage = attackDamage;
    shot->areaDamage = attackDamage;
    shot->PlayerDamageType = mPlayerDamageType;
    if (IsOnline()) Send(EnemyShotRequest(EnemyType, origin, velocity, EnemyID));
}

void Enemy::LobShotAtTarget(Vector3 from) {
    constexpr float MUZZLE_HEIGHT = 2;
    constexpr float CHEST_HEIGHT = 1.5f;
    constexpr float MIN_FLIGHT_SECONDS = 0.01f;
    const Vector3 way = mTargetPosition + Vector3::UP * CHEST_HEIGHT - from;
    // The lower bound keeps the division by `seconds` below from dividing by zero when the target
    // point coincides with `from`.
    const float seconds = std::max(way.Length() / SHOT_SPEED, MIN_FLIGHT_SECONDS);
    // Solves MUZZLE_HEIGHT + lift * t + 0.5 * GRAVITY * t * t = 0, so the shot, started 2 above
    // `from`, is back on the straight line to the target's chest on arrival. For a distance of 24,
    // t is 2; with a GRAVITY of -10 the lift would be (20 - 2) / 2 = 9.
    const float lift = (-0.5f * GRAVITY * Square(seconds) - MUZZLE_HEIGHT) / seconds;
    FireShot(from + Vector3::UP * MUZZLE_HEIGHT, way.Normalized() * SHOT_SPEED + Vector3::UP * lift);
}

}  // namespace zy
