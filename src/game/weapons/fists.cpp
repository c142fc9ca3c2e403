/*
 * Implements the punching weapons on top of Launcher. Fist::Attack marks the attack, flashes and
 * calls the virtual Throw, which normally goes through Launcher::Fire. MythFist replaces Throw to
 * lob its shot and announce it with its own speed. QuadrupleFist keeps Throw but spreads it out:
 * Attack only opens a burst, and Loop fires the shots one by one.
 */
#include "game/weapons/fists.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/frame/global.h"
#include "game/net/battle/weapon_requests.h"
#include "game/player/input_controller.h"
#include "game/player/player.h"
#include "game/weapons/projectile_script.h"
#include "game/weapons/targets.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

namespace {
constexpr const char* IDLE_CLIP = "idle";
constexpr const char* ATTACK_CLIP = "attack";
constexpr float IDLE_BLEND_SECONDS = 0.3f;
constexpr float ATTACK_BLEND_SECONDS = 0.1f;
}  // namespace

void Fist::Init(Player& carrier) {
    Launcher::Init(carrier);
    mAnimation = Gun->GetComponent<Animation>();
}

void Fist::UIInit(Object& weaponObj, Ref<Object> /*weaponObjL*/) {
    mAnimation = weaponObj.GetComponent<Animation>();
    if (mAnimation) mAnimation->Play(IDLE_CLIP);
}

void Fist::Attack(float /*deltaTime*/) {
    MarkAttack();
    WeaponFx::Flash(Gun);
    Throw();
    if (mAnimation) mAnimation->CrossFade(ATTACK_CLIP, ATTACK_BLEND_SECONDS);
}

void Fist::Throw() { Fire(GetFistVFX()); }

void Fist::PlayIdleAnim() {
    if (mAnimation) mAnimation->CrossFade(IDLE_CLIP, IDLE_BLEND_SECONDS);
}

void Fist::CreateTrajectoryUI(Object& avatar, Object& gunObj, Ref<Object> /*gunObjL*/) {
    WeaponFx::PlayAt(FireSoundName, avatar.Position());
    GunFire = GetGunFire(gunObj);
    WeaponFx::PreviewProjectile(GetFistVFX(), GunFire->Position(), avatar.Rotation(), PREVIEW_SCALE, ExplodeSoundName);
    if (mAnimation) mAnimation->Play(ATTACK_CLIP);
}

void MythFist::Throw() {
    WeaponFx::Play(FireSoundName);
    // Adding a share of UP before normalizing tilts the aim upwards while keeping the direction at
    // length one.
    const Vector3 direction = (ShotDirection() + Vector3::UP * Global::MYTH_FIST_ANGLEV_FACTOR).Normalized();
    const Ref<ProjectileScript> shot = Launch(GetFistVFX(), GunFire->Position(), direction);
    shot->isUseGravity = true;
    // The bonus must be added before the request is sent, because the request carries the final
    // flySpeed.
    shot->flySpeed += RunningBonus();
    if (Targets::Rules().IsMultiPlayer())
        Send(PlayerFireRocketRequest(GunID, GunFire->Position(), direction, shot->flySpeed));
}

// Rounded to tenths, as speeds travel on the wire, so that every device flies the same arc.
float MythFist::RunningBonus() const {
    const float angle =
        Angle(player->inputController->inputInfo.moveDirection.Flat(), player->GetObject()->Forward().Flat());
    return std::nearbyint(std::cos(angle * DEG_TO_RAD) * Global::MYTH_FIST_ACC_BY_MOVE * 10) / 10;
}

void QuadrupleFist::LoadConfig(uint8_t ownedState) {
    Fist::LoadConfig(ownedState);
    // One attack now covers four shots, so the configured value is stretched to match: 0.25
    // becomes 1.
    AttackFrenquencyInit *= MAX_BULLET_COUNT;
    SetAttackFrequency(AttackFrenquencyInit);
}

void QuadrupleFist::GunOn() {
    Fist::GunOn();
    // A full count means that no burst is running, so drawing the weapon never resumes one that
    // was cut short.
    mCurrentBulletCount = MAX_BULLET_COUNT;
}

void QuadrupleFist::Attack(float /*deltaTime*/) {
    MarkAttack();
    WeaponFx::Flash(Gun);
    // Zero starts the burst in Loop. An attack during a burst starts the count again.
    mCurrentBulletCount = 0;
}

void QuadrupleFist::Loop(float /*deltaTime*/) {
    // The gap must exceed BULLET_INTERVAL, so the four shots of a burst take more than 0.3 s from
    // first to last.
    if (mCurrentBulletCount >= MAX_BULLET_COUNT || Time::Now() - mLastBulletTime <= BULLET_INTERVAL) return;
    ++mCurrentBulletCount;
    mLastBulletTime = Time::Now();
    Throw();
}

}  // namespace zy
