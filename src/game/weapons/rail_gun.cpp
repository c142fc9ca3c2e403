/*
 * Runs the charge and burst cycle of a weapon inside its attack state. UpdateAttackState adds
 * energy while the trigger is held; letting go turns the energy into a number of shots, which then
 * leave one at a time as CoolDown allows. When the last has settled, AfterBurst either goes idle
 * or starts the next charge. The inner state and mShootTimes tie these steps together: the first
 * picks the cooldown and the animation, the second says whether shots are still owed.
 */
#include "game/weapons/rail_gun.h"

#include <algorithm>

#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/enemies/allies/robot.h"
#include "game/frame/animation_string.h"
#include "game/frame/damage_property.h"
#include "game/fx/audio_name.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/weapons/carrier_clips.h"
#include "game/weapons/fire_line_script.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

namespace {

constexpr float BURST_INTERVAL_SHARE = 3.0f / 7;
// A burst is over this long after its last shot, once this much of the shot's clip has played.
constexpr float SETTLE_SECONDS = 0.2f;
constexpr float SETTLE_CLIP_SHARE = 0.5f;
constexpr float PREVIEW_SCALE = 0.5f;
constexpr float PREVIEW_SPEED = 10;

struct Burst {
    float damageScale;
    int shots;
};

// By the steps of energy exceeded, then for a full charge. The index is the damage factor that the server gets.
constexpr Burst BURSTS[] = {{1, 1}, {1.1f, 2}, {1.3f, 3}, {1.5f, 4}, {1.8f, 4}};

}  // namespace

void RailGun::Init(Player& carrier) {
    Weapon::Init(carrier);
    mChargeVFX = WeaponFx::Attached(*Gun, "ZY2_Effect/W7_Charge01");
    SetChargeActive(false);
}

void RailGun::UIInit(Object& weaponObj, Ref<Object> /*weaponObjL*/) { GunFire = GetGunFire(weaponObj); }

void RailGun::GunOn() {
    Weapon::GunOn();
    PlayIdleAnimGunOn();
}

void RailGun::GunOff() {
    Weapon::GunOff();
    SetChargeActive(false);
    mCurrentEnergy = 0;
    // Drops what is left of a burst, which would otherwise go off in the next attack.
    mShootTimes = 0;
}

void RailGun::SetChargeActive(bool enable) { WeaponFx::SetShown(mChargeVFX, enable); }

void RailGun::StopFire() {
    if (player) WeaponFx::Stop(AudioName::GUN_07_RailgunCharge, player->GetObject());
}

void RailGun::IdleZoom(float deltaTime) { gameCamera->ZoomToRPG(deltaTime); }

void RailGun::AttackZoom(float deltaTime) { gameCamera->ZoomToRPG(deltaTime); }

void RailGun::StartIdleState() { SetChargeActive(false); }

void RailGun::EndAttackState() { SetChargeActive(false); }

void RailGun::UpdateIdleState(float deltaTime) {
    Weapon::UpdateIdleState(deltaTime);
    mInnerState = EInnerState::EIdle;
}

void RailGun::StartAttackState() {
    mRobotFireDuration = Random::Range(Robot::RailGunChargeDuration.x, Robot::RailGunChargeDuration.y);
    mRobotFireStartTime = Time::Now();
    mFirstShoot = true;
    mCurrentEnergy = 0;
    // The press that began the attack counts, even when it is over before the first update.
    mLastFire = IsFireHeld();
    mInnerState = EInnerState::EIdle;
}

// Works the trigger by the clock: held for the random duration, then released for at least one
// call. The next hold is not timed until the burst has no shots left.
bool RailGun::GetInputFireStatus() {
    if (Time::Now() - mRobotFireStartTime < mRobotFireDuration) return true;
    if (mShootTimes == 0) mRobotFireStartTime = Time::Now();
    return false;
}

// The first shot of a burst waits for the weapon's full cooldown, the following ones for the
// shorter burst interval.
bool RailGun::CoolDown() const {
    if (mFirstShoot || mInnerState != EInnerState::EFire) return Weapon::CoolDown();
    return Time::Now() - lastAttackTime > AttackFrequency() * BURST_INTERVAL_SHARE;
}

void RailGun::UpdateAttackState(float deltaTime) {
    const bool fire = IsFireHeld();
    if (fire) {
        // A full charge from zero takes about 1.5 seconds at 66 a second; holding longer adds
        // nothing.
        mCurrentEnergy = std::min(mCurrentEnergy + mChargeSpeed * deltaTime, MaxEnergy);
        WeaponFx::LoopOn(AudioName::GUN_07_RailgunCharge, player->GetObject());
        // Not while a burst is under way: holding then stores energy, but the state stays EFire
        // until AfterBurst begins the charge.
        if (mInnerState == EInnerState::EIdle) BeginCharge();
    } else {
        StopFire();
        // Compares with the last update, so a release counts once. It comes before the cooldown
        // check, so the first shot can leave in the same update.
        if (mLastFire) Release();
    }
    mLastFire = fire;

    if (CoolDown()) {
        if (mShootTimes > 0) AttackOrShow();
        AnimateBody();
    }
    if (IsBurstOver()) AfterBurst(fire);
}

void RailGun::BeginCharge() {
    mInnerState = EInnerState::ECharge;
    SetChargeActive(true);
}

void RailGun::Release() {
    // An energy of 60 is 2.4 steps, rounded up to 3, less one: level 2, three shots at 1.3 times
    // the damage. Exactly 25 is still level 0, and the lower bound keeps an energy of 0 from
    // giving -1. Only a full charge reaches the last entry.
    const int level =
        mCurrentEnergy >= MaxEnergy ? Count(BURSTS) - 1 : std::max(CeilToInt(mCurrentEnergy / mShotEnergy) - 1, 0);
    mDamageScale = BURSTS[level].damageScale;
    mShootTimes = BURSTS[level].shots;
    mOnlineFactor = static_cast<uint8_t>(level);
    mCurrentEnergy = 0;
    mFirstShoot = true;
}

void RailGun::AnimateBody() {
    using namespace AnimationString;
    const CarrierClips clips(*player, GetAnimationSuffix());
    if (mInnerState == EInnerState::EFire) {
        clips.FireFromTheHip();
        return;
    }
    const bool charging = mInnerState == EInnerState::ECharge;
    if (clips.flying)
        clips.Loop(clips.FlightLegs());
    else if (clips.moving)
        clips.Loop(clips.Stand(RunAttackDown));
    else if (charging)
        clips.Loop(clips.Stand(Idle));
    if (charging) clips.Loop(clips.flying && !clips.moving ? clips.Fly(Idle) : clips.Clip(RunAttackIdle));
}

// Asks about all four attack clips, since the carrier may have begun to walk or fly during the
// burst and any of them may be the one that played.
bool RailGun::IsBurstOver() const {
    using namespace AnimationString;
    if (mShootTimes > 0 || Time::Now() - lastAttackTime <= SETTLE_SECONDS) return false;
    const CarrierClips clips(*player, GetAnimationSuffix());
    for (const std::string& clip : {clips.Stand(AnimationString::Attack), clips.Stand(RunAttackUp),
                                    clips.Fly(AnimationString::Attack), clips.Fly(RunAttack)}) {
        if (player->AnimationPlayed(clip, SETTLE_CLIP_SHARE)) return true;
    }
    return false;
}

void RailGun::AfterBurst(bool fire) {
    if (!fire) {
        mInnerState = EInnerState::EIdle;
        player->ChangeToIdleState();
        CarrierClips(*player).PoseOnAllLayers();
        return;
    }
    // Energy stored during the burst is kept, so the new charge does not start from zero.
    BeginCharge();
    const CarrierClips clips(*player, GetAnimationSuffix());
    if (clips.flying)
        clips.Pose();
    else
        AnimateBody();
}

// Shared by Attack and CreateTrajectory, so both count the burst down alike. Clearing mFirstShoot
// and entering EFire together switch CoolDown to the burst interval.
void RailGun::BeginShot() {
    WeaponFx::PlayAt(AudioName::GUN_07_RailgunShot, player->GetPosition());
    MarkAttack();
    mFirstShoot = false;
    --mShootTimes;
    mInnerState = EInnerState::EFire;
    SetChargeActive(false);
}

void RailGun::Attack(float /*deltaTime*/) {
    BeginShot();
    DamageProperty record = CreateDamageProperty();
    // The scale goes into this shot's record only; the weapon's own damage stays as it is for the
    // next burst.
    record.damage = ToInt(damage * mDamageScale);
    record.damageFactor = mOnlineFactor;
    DrawShot(ShootAlongAim(*GunFire, record, EffectPoolType::W7_SHOOT_MARK, Rays::Pierce), 1, BULLET_SPEED);
}

void RailGun::CreateTrajectory() {
    BeginShot();
    DrawShot(CarrierAim(), 1, BULLET_SPEED);
}

// Fires from the muzzle that UIInit found, so UIInit must have run before.
void RailGun::CreateTrajectoryUI(Object& avatar, Object& /*gunObj*/, Ref<Object> /*gunObjL*/) {
    WeaponFx::PlayAt(AudioName::GUN_07_RailgunShot, avatar.Position());
    DrawShot(GunFire->Forward(), PREVIEW_SCALE, PREVIEW_SPEED);
}

void RailGun::DrawShot(const Vector3& direction, float scale, float speed) {
    const auto line = FireLineScript::Fire(EffectPoolType::W7_TRAJECTORY, GunFire->Position(), direction, speed);
    // There may be no line to scale; the shot then goes undrawn, but its damage has already been
    // dealt.
    if (line) line->Owner().SetLocalScale(Vector3::ONE * scale);
}

}  // namespace zy
