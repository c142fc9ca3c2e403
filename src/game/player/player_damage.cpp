// The soldier's side of every hit: resistances, shields, knock-back, recovery and death.
#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "game/bosses/verezarozi/verezarozi_parameter.h"
#include "game/companions/shield_script.h"
#include "game/enemies/enemy.h"
#include "game/frame/animation_string.h"
#include "game/frame/damage_property.h"
#include "game/frame/effect_name.h"
#include "game/frame/global.h"
#include "game/frame/physics_layer.h"
#include "game/fx/audio_manager.h"
#include "game/fx/audio_name.h"
#include "game/fx/defent_one_by_one_script.h"
#include "game/fx/fade_in_alpha_animation_script.h"
#include "game/hud/item_tween.h"
#include "game/missions/kinds/hold_zone.h"
#include "game/net/battle/player_requests.h"
#include "game/net/battle/versus_requests.h"
#include "game/player/input_controller.h"
#include "game/player/player_context.h"
#include "game/player/remote_player.h"
#include "game/skills/player_skill.h"
#include "game/skills/player_special_skill.h"
#include "game/vehicles/vehicle.h"
#include "game/weapons/charge_double_pistol.h"

namespace zy {

using namespace PlayerContext;

namespace {

constexpr float RESPAWN_PROTECTION_SECONDS = 2;
// Applies to the final resistances only; the ordinary ones divide the damage and need no floor.
constexpr float MIN_FINAL_DAMAGE_FACTOR = 0.05f;
// A soldier must stand this far inside a dome's edge to be covered by it.
constexpr float DOME_MARGIN = 0.5f;
constexpr float LOW_HP_SHARE = 0.3f;
constexpr int MAX_SHIELD_IN_HP = 2;
constexpr float DEAD_ANIMATION_SECONDS = 4;

constexpr float BLOCK_EFFECT_INTERVAL = 0.8f;
constexpr float BLOCK_EFFECT_DISTANCE = 0.6f;
constexpr int BLOCK_EFFECT_SPREAD = 80;  // degrees to either side
constexpr int BLOCK_PLATES = 3;
constexpr float BLOCK_PLATE_DELAY = 0.05f;

// Online the server's answer to a hit comes this long after it at most, for its blood to gather towards the striker.
constexpr float STRIKE_ANSWER_SECONDS = 1;

constexpr float HEAVY_KNOCK_SPEED = 0.05f;
constexpr float KNOCK_RECOVERY_FACTOR = 0.3f;

// The skills that answer one damage type each follow `first` in the order of the types.
SkillsType SkillForDamage(SkillsType first, PlayerDamageType type) {
    // A type with the value 2 picks the skill two places after `first`. Both enums must therefore
    // keep the same order; inserting a value in one of them shifts every later pairing.
    return static_cast<SkillsType>(static_cast<int>(first) + static_cast<int>(type));
}

bool IsFireAttack(const DamageProperty& dp) {
    const Ref<Enemy> enemy = dp.attackerGameUnit.As<Enemy>();
    if (!enemy || enemy->EnemyType != EnemyType::VEREZAROZI) return false;
    return dp.EnemySkillType == VerezaroziParameter::THREE_FIRE_BALL ||
           dp.EnemySkillType == VerezaroziParameter::BIG_FIRE_BALL ||
           dp.EnemySkillType == VerezaroziParameter::FIRE_GROUND;
}

void ChargeDome(ShieldScript& dome, const DamageProperty& dp, int damage) {
    // Without an attacker, or with one of another kind, the dome is neither drained nor struck,
    // yet the caller still counts the hit as stopped.
    const EGameUnitType attacker = dp.attackerGameUnit ? dp.attackerGameUnit->GameUnitType : EGameUnitType::NONE;
    if (attacker == EGameUnitType::ENEMY) {
        dome.AbsorbDamage(damage);
    } else if (attacker == EGameUnitType::LOCAL_PLAYER || attacker == EGameUnitType::REMOTE_PLAYER) {
        dome.PlayerHitShield(dp);
    }
}

const char* KnockClip(float speed) {
    // The sign tells the direction and the size the strength: 0.02 plays the front clip, -0.02 the
    // light back clip and -0.05 or below the heavy one.
    if (speed >= 0) return "stand_all_attacked_front";
    return speed > -HEAVY_KNOCK_SPEED ? "stand_all_attacked_back2" : "stand_all_attacked_back";
}

}  // namespace

// A boss that has fallen harms no one, though the fight is won only once it has lain a while: neither its touch nor
// what it threw before it fell. Alone, it has fallen from the blow that leaves it under 1, though it lies down only
// in its next step; online, when the server's 0 lays it down.
bool Player::IsFromFallenBoss(const DamageProperty& dp) {
    const Ref<Enemy> enemy = dp.attackerGameUnit.As<Enemy>();
    if (!enemy || !enemy->IsBoss()) return false;
    return !enemy->InPlayingState() || (CurrentMode().IsSingle() && enemy->Hp() < 1);
}

void Player::OnHit(DamageProperty& dp) {
    if (mIsInvincible || InCutscene || IsInVehicleOnOffState() || IsFromFallenBoss(dp)) return;
    if (Time::Now() - mRespawnTime < RESPAWN_PROTECTION_SECONDS) return;

    int damage = CalculateDamage(dp);
    // The damage goes in by reference, so what a shield lets through is what the lines below work
    // with. A hit swallowed whole ends here, without blood, sound or the skills' reaction.
    if (AbsorbHit(dp, damage)) return;
    // Borrowed time stores the damage that got past the defences, not the full strength of the
    // blow.
    if (PlayerSkillBorrowedTime::isActive) AbsorbDamage(damage);
    ApplyHit(dp, damage);
    GetSkills().PlayerBeHit();
    if (IsFireAttack(dp)) mGetFireDamage = true;
}

// Offers the hit to each defence in turn. True when nothing of it is left.
bool Player::AbsorbHit(DamageProperty& dp, int& damage) {
    if (RollBlock()) {
        ShowDefent();
        // Unchanged hit points are how the other players learn of the block.
        if (CurrentMode().IsMultiPlayer()) Send(PlayerOnHitRequest(0));
        return true;
    }
    if (IsInAnyShields(dp)) return true;
    if (mVehicle && dp.attackerGameUnit && dp.attackerGameUnit->GetObject() &&
        mVehicle->AbsorbDamage(damage, dp.attackerGameUnit->GetPosition())) {
        return true;
    }
    // The only defence here that may let part of a hit through: 30 damage against 20 points goes
    // on as 10. A hit that rounds to 0 also counts as absorbed, even without a shield.
    if (ItemShield() >= 1) damage = HitShield(damage);
    if (damage < 1) return true;

    // The skill gets its chance only while damage is left, so a hit stopped earlier does not open
    // it. Once open, the super shield takes the whole rest and turns it into a boost.
    GetSkills().playerTryOpenSuperShield();
    if (!isInSuperShield()) return false;
    convertDamageToBooth(damage);
    return true;
}

void Player::ApplyHit(const DamageProperty& dp, int damage) {
    // A robot takes its damage here and leaves at the next line; other players' soldiers leave
    // there unchanged.
    if (GameUnitType == EGameUnitType::ROBOT) UnderAttack(damage);
    if (GameUnitType != EGameUnitType::LOCAL_PLAYER || !InPlayingState()) return;

    const Ref<GameUnit> attacker = dp.attackerGameUnit;
    // Noted before anything is sent or subtracted, because the blood overlay reads the striker
    // later, online only when the new hit points arrive.
    mLatestStriker = attacker;
    mLatestStrikeTime = Time::Now();
    const bool returnsDamage =
        GetSkills().HasSkill(SkillsType::DAMAGE_RETURN) && attacker && attacker->InPlayingState();
    // Online the hit points are not touched here: the request carries the damage, and it names the
    // enemy only when part of the damage is to be returned.
    if (CurrentMode().IsMultiPlayer()) {
        PlayerOnHitRequest request(damage);
        if (const Ref<Enemy> enemy = attacker.As<Enemy>(); enemy && returnsDamage) request.SetEnemyId(enemy);
        Send(request);
        return;
    }
    if (returnsDamage) {
        // With a skill value of 0.25, a hit of 40 takes 10 from the attacker, whose points stop at
        // 0.
        const int returned = ToInt(damage * GetSkills().GetSkill(SkillsType::DAMAGE_RETURN));
        attacker->SetHp(std::max(0, attacker->Hp() - returned));
    }
    // The list runs from oldest to newest, so the front entry makes room once HITS_KEPT is
    // reached.
    if (mHitsTaken.size() == HITS_KEPT) mHitsTaken.erase(mHitsTaken.begin());
    // Has to come before UnderAttack, which lowers the hit points: a blow of 50 on 30 remaining
    // points is recorded as 30.
    mHitsTaken.push_back({attacker, dp.damageType, std::min(damage, Hp()), Time::Now()});
    UnderAttack(damage);
}

int Player::CalculateDamage(DamageProperty& dp) {
    const PlayerSkill& skills = GetSkills();
    dp.debuff += skills.GetSkill(SkillsType::ALL_RES);
    dp.debuff += skills.GetSkill(SkillForDamage(SkillsType::COOL_DOWN_SPEEDUP, dp.damageType));
    // Resistances of 0.6 and 0.5 would give -0.1 and turn the damage negative; the floor makes
    // that 0.05.
    const float finalFactor = std::max(
        MIN_FINAL_DAMAGE_FACTOR, 1 - skills.GetSkill(SkillsType::FINAL_RES) -
                                     skills.GetSkill(SkillForDamage(SkillsType::SHOOT_PUNISH_REDUCE, dp.damageType)));
    // Damage 100 with a buff of 0.5 and a debuff of 0.25 gives 100 * 1.5 / 1.25 = 120; a final
    // factor of 0.5 leaves 60.
    int damage = ToInt(finalFactor * (dp.damage * (dp.buff + 1) / (dp.debuff + 1)));
    if (skills.HasSkill(SkillsType::BE_HIT_DAMAGE_LIMITED)) {
        // The limit is a share of the maximum hit points and comes after all resistances: 0.2 of
        // 1000 lets no single hit exceed 200.
        damage = std::min(damage, ToInt(MaxHp() * skills.GetSkill(SkillsType::BE_HIT_DAMAGE_LIMITED)));
    }
    return std::max(0, damage);
}

bool Player::IsInAnyShields(DamageProperty& dp) {
    const Ref<GameWorld> world = World();
    if (!world) return false;
    const int damage = CalculateDamage(dp);
    const std::vector<Ref<ShieldScript>> domes = world->GetCurrentShields();
    // Walks the list from its end, so where domes overlap, the last one added takes the whole hit
    // and the others keep their strength.
    for (auto newest = domes.rbegin(); newest != domes.rend(); ++newest) {
        const Ref<ShieldScript>& dome = *newest;
        if (!dome || !dome->shieldStarted || !dome->ownedPlayer) continue;
        // Strictly inside: a dome of radius 3 covers a soldier at 2.4 but not at 2.5.
        if (Distance(GetPosition(), dome->Owner().Position()) >= dome->shieldRadius - DOME_MARGIN) continue;
        if (dome->ownedPlayer != this && !dome->ownedPlayer->IsFriendForce(*this)) continue;
        ChargeDome(*dome, dp, damage);
        return true;
    }
    return false;
}

void Player::UnderAttack(int damage) {
    if (!InPlayingState()) return;
    const int oldHp = Hp();
    // During borrowed time the floor is 1, so no blow can kill: 300 damage on 100 points leaves 1,
    // and the branch for death is not reached.
    SetHp(Clamp(oldHp - damage, PlayerSkillBorrowedTime::isActive ? 1 : 0, MaxHp()));
    if (Hp() < 1) {
        OnDead();
        SetState(DEAD_STATE);
    } else {
        ReactToLightHit(oldHp);
    }
    // A window of 0 accepts only a striker noted at this very time, as ApplyHit does just before
    // calling. Damage that comes any other way shows blood without a direction.
    ShowScreenBlood(damage, LatestStriker(0), GetTransform());
}

// The striker of a hit taken no longer ago than that, else none.
Ref<Object> Player::LatestStriker(float within) const {
    if (!mLatestStriker || Time::Now() - mLatestStrikeTime > within) return nullptr;
    return mLatestStriker->GetObject();
}

// Takes the finished hit points rather than a damage, so no resistance or shield is applied here.
void Player::UnderAttackSetHP(int newHp) {
    if (!InPlayingState()) return;
    const int oldHp = Hp();
    if (IsLocal()) {
        ShowScreenBlood(oldHp - newHp, LatestStriker(STRIKE_ANSWER_SECONDS), GetTransform());
    } else if (CurrentMode().IsCoopMode() && newHp == oldHp && oldHp != 0) {
        if (!IsBoss) ShowDefent();
        return;
    }
    SetHp(newHp);
    if (newHp != 0) {
        ReactToLightHit(oldHp);
        return;
    }
    OnDead();
    if (IsBoss) {
        SetState(BOSS_DEAD_STATE);
    } else {
        SetState(DEAD_STATE);
    }
}

void Player::ReactToLightHit(int oldHp) {
    PlaySoundAt(AudioName::PLAYER_HIT_LIGHT, GetPosition());
    const float lowHp = LOW_HP_SHARE * MaxHp();
    const Ref<ItemTween> itemBar = ItemTween::GetInstance();
    // Only the hit that crosses the line opens the bar. With 100 at most, falling from 35 to 25
    // does, and falling on from 25 to 20 does not.
    if (IsLocal() && oldHp >= lowHp && Hp() < lowHp && itemBar) itemBar->AutoPopupWhenLowHp();
}

// Moves the points only: no sound, no blood and no change of state, even at 0.
void Player::GetHit(int damage) { SetHp(Clamp(Hp() - damage, 0, MaxHp())); }

void Player::CheckHit2(const CreatureMeleeAttackSkill& skill) {
    // Each device tests melee blows for its own soldier alone; for the others this call does
    // nothing.
    if (IsLocal()) GameUnit::CheckHit2(skill);
}

void Player::CheckColliderHit(const CreatureMeleeAttackSkill& skill) {
    if (IsLocal()) GameUnit::CheckColliderHit(skill);
}

bool Player::UnitCanBeHitByRay(const Vector3& position, float distance) const {
    using namespace PhysicsLayer;
    // Aims one unit above his position, since the mask includes the floor and a ray at ground
    // level could end there.
    const Ray ray{position, GetPosition() + Vector3::UP - position};
    const auto hit =
        Physics::Raycast(ray, distance, MaskOf(WALL_AGAINST_BULLET, FLOOR, BOSS, IsLocal() ? PLAYER : REMOTE_PLAYER));
    if (!hit) return false;
    // The nearest thing struck decides: a wall or floor in between means he is covered. The boss
    // layer counts only when this player is the boss.
    const int layer = hit->collider->Owner().Layer();
    return layer == PLAYER || layer == REMOTE_PLAYER || (layer == BOSS && IsBoss);
}

void Player::CreateDefent() {
    defentObj = Instantiate("_Old/_Effect/defent", GetPosition() + Vector3{0, 0.5f, BLOCK_EFFECT_DISTANCE},
                            entityObject->Rotation());
    if (defentObj) defentObj->SetParent(entityObject);
    showDefentTimer.SetTimer(BLOCK_EFFECT_INTERVAL, false);
}

bool Player::RollBlock() const {
    // The effect object is also the switch: without it no block is rolled, whatever the skill
    // says. A rate of 0.25 blocks about one hit in four.
    return defentObj && Random::Value() < GetSkills().GetSkill(SkillsType::BLOCK_AT_A_RATE);
}

void Player::ShowDefent() {
    // Limits the show, not the block: a second hit blocked within the interval is still stopped,
    // just without plates or sound.
    if (!defentObj || !showDefentTimer.Ready()) return;
    const float angle = static_cast<float>(Random::Range(-BLOCK_EFFECT_SPREAD, BLOCK_EFFECT_SPREAD));
    defentObj->SetRotation(Quaternion::AngleAxis(angle, Vector3::UP) * entityObject->Rotation());
    // The rotation must be set first, because Forward reads it. The plates thus stand on a circle
    // around him, at the drawn angle, facing outwards.
    defentObj->SetPosition(GetPosition() + defentObj->Forward() * BLOCK_EFFECT_DISTANCE + Vector3{0, 1.4f, 0});
    for (int i = 0; i < BLOCK_PLATES; ++i) {
        Object& plate = defentObj->Child(i);
        // The plates appear one after another, at 0, 0.05 and 0.1 seconds. The prefab needs at
        // least BLOCK_PLATES children, each with both scripts, as neither is checked.
        plate.GetComponent<DefentOneByOneScript>()->appearTime = Time::Now() + BLOCK_PLATE_DELAY * i;
        plate.GetComponent<FadeInAlphaAnimationScript>()->FadeIn();
    }
    showDefentTimer.Do();
    PlayUnplacedSound(AudioName::PLAYER_SHILED_ACTIVE);
}

// Makes a roll of its own and only shows and sounds the block; it returns nothing that would
// cancel damage.
void Player::Block() {
    if (!RollBlock()) return;
    ShowDefent();
    const char* sound = Random::Range(0, 100) < 50 ? "_Old/_Audio/force_shield01" : "_Old/_Audio/force_shield02";
    if (const Ref<AudioManager> audio = AudioManager::GetInstance()) audio->PlaySoundSingleAt(sound, GetPosition());
}

void Player::CreateShield() {
    mShieldObj = Instantiate("ZY2_Effect/OutSourcing/prefabs/ZY3_huzao01", GetPosition(), entityObject->Rotation());
    if (mShieldObj) mShieldObj->SetParent(entityObject);
    // The bubble is built once and kept hidden; from then on showing it is only a matter of
    // switching it on.
    HideShield();
}

void Player::ShowShield() {
    if (mShieldObj) mShieldObj->SetActive(true);
}

void Player::HideShield() {
    if (mShieldObj) mShieldObj->SetActive(false);
}

// Returns what the shield could not hold. Against 20 points, a hit of 5 returns 0 and leaves 15, a
// hit of 20 returns 0 and removes the shield, and a hit of 30 returns 10.
int Player::HitShield(int damage) {
    const int points = ItemShield();
    if (damage >= points) {
        RemoveShiled();
        return damage - points;
    }
    SetItemShield(points - damage);
    Log("Hit shield : {}/{}", ItemShield(), MaxItemShield());
    return 0;
}

void Player::RemoveShiled() {
    // The maximum goes as well, so the next AddShield builds from nothing instead of on top of the
    // broken shield.
    SetMaxItemShield(0);
    SetItemShield(0);
    Log("Remove shield");
    HideShield();
}

void Player::AddShield(float recoveryAmount, float percentAmount) {
    // With 500 hit points at most, a share of 0.5 and an amount of 20 give 270. Points and maximum
    // both grow by it and both stop at 1000, twice the hit points.
    const int gain = ToInt(MaxHp() * percentAmount + recoveryAmount);
    const int limit = MAX_SHIELD_IN_HP * MaxHp();
    SetMaxItemShield(Clamp(MaxItemShield() + gain, 0, limit));
    SetItemShield(Clamp(ItemShield() + gain, 0, limit));
    Log("Add shield : {}/{}", ItemShield(), MaxItemShield());
    // The bubble shows while the shield holds points: a borrowed time that took no hit gives back none, and a bubble
    // then would promise cover that stops nothing.
    if (ItemShield() >= 1) {
        ShowShield();
    } else {
        HideShield();
    }
}

// Takes both values as they are, without the limit AddShield applies, and fits the bubble to the
// points.
void Player::SetShield(int points, int maxPoints) {
    SetItemShield(points);
    SetMaxItemShield(maxPoints);
    Log("Set shield : {}/{}", ItemShield(), MaxItemShield());
    if (points < 1) {
        HideShield();
    } else {
        ShowShield();
    }
}

void Player::OpenSuperShield(float superShieldTime, float superShieldRate) {
    // A fresh opening drops the boost gathered by the previous one and replaces its end time
    // rather than adding to it.
    mSuperShieldDamageBooth = 0;
    mSuperShieldBoothRate = superShieldRate;
    mSuperShieldEndTime = Time::Now() + superShieldTime;
}

bool Player::isInSuperShield() const { return Time::Now() < mSuperShieldEndTime; }

void Player::convertDamageToBooth(int damage) {
    // Damage counts as a share of the maximum hit points: 50 of 200 at a rate of 2 adds 0.5 to the
    // boost.
    mSuperShieldDamageBooth += mSuperShieldBoothRate * (static_cast<float>(damage) / MaxHp());
}

void Player::AbsorbDamage(int damage) {
    // The store keeps adding up from hit to hit but stops at twice the maximum hit points.
    SpecialSkillAbsorbedDamage = Clamp(SpecialSkillAbsorbedDamage + damage, 0, MAX_SHIELD_IN_HP * MaxHp());
}

bool Player::CanBeKnocked() const {
    return !IsBoss && mVehicleState == EPlayerVehicleState::NONE && State != FREEZE_STATE;
}

void Player::OnKnocked(float knockSpeed) {
    // A soldier in a vehicle, a frozen one and a boss keep their state, so a knock cannot break a
    // freeze or throw anyone out of his seat.
    if (!InPlayingState() || !CanBeKnocked()) return;
    knockedSpeed = knockSpeed;
    StopWeapon();
    weapon->AutoDestructEffect();
    SetState(KNOCKED_STATE);
    PlaySoundAt(AudioName::PLAYER_HIT_HEAVY, GetPosition());
}

// The steps are for one frame, whatever its length. A frame in which time stands still (the pause menu) is none: the
// clip that ends the knock stands still with it, and he would slide on for as long as the menu stayed up.
void Player::GetKnocked() {
    const char* clip = KnockClip(knockedSpeed);
    PlayAnimation(clip, WrapMode::ClampForever);
    if (Time::Delta() <= 0) return;
    const auto slide = [this](float step) {
        const Vector3 move = entityObject->Forward() * step;
        if (!IsLocal()) return MoveDelta(move);
        // The step is first fitted to the held ring and only then gets its downward part, which
        // keeps the local soldier on the ground while he slides.
        MoveDelta(HoldZone::KnockKeptInTheHeldRing(GetPosition(), move) + Vector3::DOWN);
    };

    if (CurrentMode().IsPlayerVSPlayer()) {
        // Between players the value is the length of the knock in seconds.
        if (AnimationPlayed(clip, std::abs(knockedSpeed) / animation->State(clip)->Length())) {
            LeaveKnockedState();
        } else {
            slide(knockedSpeed > 0 ? Global::PVP_KNOCKED_SPEED : -Global::PVP_KNOCKED_SPEED);
        }
    } else if (!AnimationPlayed(clip, 0.5f)) {
        slide(knockedSpeed);
    } else {
        slide(knockedSpeed * KNOCK_RECOVERY_FACTOR);
        if (AnimationPlayed(clip, 1) || inputController->inputInfo.IsMoving()) LeaveKnockedState();
    }
}

void Player::LeaveKnockedState() {
    SetState(IDLE_STATE);
    if (!CanFly()) PlayWeaponIdle();
}

void Player::RecoverHP(float recoveryAmount) {
    // Nothing through here kills, and nothing brings the dead back: that is the revive's alone.
    if (Hp() <= 0) return;
    if (recoveryAmount >= 0) {
        // The skill strengthens healing only; a negative amount is a loss and keeps its size.
        recoveryAmount *= 1 + GetSkills().GetSkill(SkillsType::RECOVERY_BOOTH);
    } else if (ItemShield() >= 1) {
        // A loss meets the item shield first: -30 against 20 points breaks the shield and goes on
        // as -10.
        recoveryAmount = -static_cast<float>(HitShield(ToInt(-recoveryAmount)));
    }
    SetHp(Clamp(Hp() + ToInt(recoveryAmount), 1, MaxHp()));
}

void Player::RecoverRateHp(float recoveryRate) { RecoverHP(MaxHp() * recoveryRate); }

void Player::RecoveryWhenMakeKills() { RecoverHP(GetSkills().GetSkill(SkillsType::HP_RECOVERY_WHEN_MAKE_KILL)); }

void Player::RecalculateMaxHp() {
    if (!CurrentMode().IsSingle()) return;
    // The call below only caps the current points to the new maximum; the line after it fills them
    // up.
    RecalculateMaxHp(false, 0);
    SetHp(MaxHp());
}

void Player::RecalculateMaxHp(bool CurrentHPBooth, float rate) {
    if (!CurrentMode().IsSingle()) return;
    const int base = ToInt(GetSkills().GetSkill(SkillsType::HP_BOOTH));
    // The gain is reckoned from the base, not from the raised maximum. With a base of 1000, a rate
    // of 0.5 and an HP_UP_RATE of 0.25, the gain is 500 and the maximum 1250, so 900 points end at
    // 1250.
    const int gain = CurrentHPBooth ? ToInt(base * rate) : 0;
    SetMaxHp(base + ToInt(base * GetSkills().GetSkill(SkillsType::HP_UP_RATE)));
    // Relies on the maximum set just above; in the other order the gain would be cut at the old
    // one.
    SetHp(Clamp(Hp() + gain, 0, MaxHp()));
}

void Player::OnDead() {
    // Passing false leaves the weapon put away, as the dead need none in hand.
    GetOffVehicleImmediately(false);
    PlayDeathClip();
    if (!IsBoss) StopWeapon();
    StopWalkSound();
    GetSkills().PlayerDead();
    GetSkills().PlayerDeadClear();
    if (IsLocal()) UploadStatistaic();
    if (auto* remote = dynamic_cast<RemotePlayer*>(this)) remote->GetInterpolation().Clear();
    if (const std::string sound = GetDeadSoundName(); !sound.empty()) PlaySoundAt(sound, GetPosition());
    if (CurrentMode().IsVSMode()) CreateDeadBlood();
    // Only the carrier's own device reports the drop, at the place where he fell.
    if (IsLocal() && CurrentMode().IsCatchTheFlagMode() && World()->FlagInPlayerID == channelID) {
        Send(DropTheFlagRequest(channelID, GetPosition(), false));
    }
    deadAnimationTimer.SetTimer(DEAD_ANIMATION_SECONDS, false);

    weapon->ClearEffect();
    for (const Ref<Weapon>& carried : weaponList) {
        // The charge is copied to the player, so it outlasts the weapon's own state. If he carries
        // several such pistols, the last in the list decides.
        if (const auto pistols = carried.As<ChargeDoublePistol>()) mChargeWeaponStoreValue = pistols->GetCharge();
    }
}

void Player::PlayDeathClip() {
    const char* clip = AnimationString::ENEMY_DEAD;
    // A boss keeps the enemy clip even if he can fly; the flying clip and the draw between two
    // falls are for ordinary soldiers.
    if (!IsBoss && CanFly()) {
        clip = "fly_all_dead01";
    } else if (!IsBoss) {
        clip = Random::Value() > 0.5f ? AnimationString::Dead01 : AnimationString::Dead02;
    }
    PlayAnimation(clip, WrapMode::ClampForever);
}

std::string Player::GetDeadSoundName() const {
    if (!IsBoss) return AudioName::PLAYER_DEAD;
    switch (mBossType) {
        case EnemyType::SLASHER: return AudioName::SLASHER_DEAD;
        case EnemyType::DEAD_EYE: return AudioName::DEADEYE_DEAD;
        case EnemyType::FROST_STONE: return AudioName::FROSTSTONE_DEAD;
        case EnemyType::VEREZAROZI: return AudioName::VEREZAROZI_DEAD;
        // A boss of another type yields an empty name, which OnDead takes as no sound.
        default: return {};
    }
}

void Player::CreateDeadBlood() {
    // One draw serves both choices: 40 is under 50 and picks the first blood effect, and 40 % 3 +
    // 1 picks the second ground stain.
    const int draw = Random::Range(0, 100);
    const FloorInfo ground = GetGround();
    Instantiate(draw < 50 ? EffectName::DEAD_BLOOD_RED : EffectName::DEAD_BLOOD_RED2,
                GetPosition() + Vector3{0, 1.2f, 0});
    // The right-hand turn applies first and lays the stain flat; the left-hand one then tilts it
    // to the slope. It sits 0.1 above the floor so that the ground does not swallow it.
    const Quaternion onGround = Quaternion::FromTo(Vector3::UP, ground.normal) * Quaternion::Euler(270, 0, 0);
    Instantiate("_Old/_Effect/Blood_Ground" + std::to_string(draw % 3 + 1), GetPosition().WithY(ground.height + 0.1f),
                onGround);
}

void Player::GetOffVehicleImmediately(bool GunOn) {
    if (!mVehicle) return;
    // The vehicle has to be told before the reference is dropped. With the reference gone, a
    // second call returns at once.
    mVehicle->DeadOff();
    if (GunOn) weapon->GunOn();
    mVehicle = nullptr;
    mVehicleState = EPlayerVehicleState::NONE;
}

}  // namespace zy
