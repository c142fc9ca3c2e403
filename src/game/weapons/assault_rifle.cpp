/*
 * Fires a rifle whose hits are instant rays and whose tracers are only for show. Attack casts the
 * ray, while the two trajectory methods show a shot without one; all three end in ShowShot, so
 * Init or UIInit must have made the muzzle flash before.
 */
#include "game/weapons/assault_rifle.h"

#include "engine/core/object.h"
#include "game/frame/damage_property.h"
#include "game/frame/effect_name.h"
#include "game/fx/audio_name.h"
#include "game/player/player.h"
#include "game/weapons/fire_line_script.h"
#include "game/weapons/targets.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

namespace {
// This rifle has effects of its own, and faster tracers.
constexpr int FLAGSHIP_RIFLE = 25;
constexpr float FLAGSHIP_TRACER_SPEED = 100;
}  // namespace

AssaultRifle::AssaultRifle() { FireSoundName = AudioName::GUN_01_SMG; }

EffectPoolType AssaultRifle::GetBulletEffectPoolType() const {
    return GunID == FLAGSHIP_RIFLE ? EffectPoolType::W25_BULLET : EffectPoolType::W1_TRAJECTORY;
}

EffectPoolType AssaultRifle::GetShootMark() const {
    return GunID == FLAGSHIP_RIFLE ? EffectPoolType::W25_SHOOTMARK : EffectPoolType::W1_SHOOT_MARK;
}

const char* AssaultRifle::GetGunFireString() const {
    return GunID == FLAGSHIP_RIFLE ? EffectName::W25_SPARK : EffectName::W1_SPARK;
}

// Affects only how the tracer looks, not when the shot lands. In VS mode the flagship's 100
// becomes 200.
float AssaultRifle::GetBulletSpeed() const {
    const float speed = GunID == FLAGSHIP_RIFLE ? FLAGSHIP_TRACER_SPEED : TRACER_SPEED;
    return Targets::Rules().IsVSMode() ? 2 * speed : speed;
}

void AssaultRifle::Init(Player& carrier) {
    // Comes first, because the flash is hung on GunFire, which has to be set by then.
    Weapon::Init(carrier);
    gunfireObj = WeaponFx::Attached(*GunFire, GetGunFireString());
    StopFire();
}

void AssaultRifle::UIInit(Object& weaponObj, Ref<Object> /*weaponObjL*/) {
    GunFire = GetGunFire(weaponObj);
    gunfireObj = WeaponFx::Attached(*GunFire, GetGunFireString());
    StopFire();
}

void AssaultRifle::Attack(float /*deltaTime*/) {
    // The ray is cast first, as an argument, and its result is the direction in which the tracer
    // leaves the muzzle.
    ShowShot(ShootAlongAim(*GunFire, CreateDamageProperty(), GetShootMark(), Rays::Stop), GetBulletSpeed());
    MarkAttack();
}

void AssaultRifle::CreateTrajectory() {
    MarkAttack();
    ShowShot(CarrierAim(), GetBulletSpeed());
}

void AssaultRifle::CreateTrajectoryUI(Object& avatar, Object& gunObj, Ref<Object> /*gunObjL*/) {
    WeaponFx::PlayFor(FireSoundName, avatar);
    // Looked up again for each shot, so the flash point belongs to the gun object passed in.
    GunFire = GetGunFire(gunObj);
    ShowShot(GunFire->Forward(), GetBulletSpeed());
}

void AssaultRifle::ShowShot(const Vector3& direction, float tracerSpeed) {
    FireLineScript::Fire(GetBulletEffectPoolType(), GunFire->Position(), direction, tracerSpeed);
    WeaponFx::Restart(gunfireObj);
}

void AssaultRifle::StopFire() { WeaponFx::SetShown(gunfireObj, false); }

void AssaultRifle::PlayIdleAnim() { StopFire(); }

void AssaultRifle::PlaySound() { WeaponFx::LoopOn(FireSoundName, player->GetObject()); }

void AssaultRifle::StopSound() {
    // A rifle set up through UIInit is given no player there, so there may be no one to silence;
    // StopSoundForUI takes the avatar instead.
    if (player) WeaponFx::Stop(FireSoundName, player->GetObject());
}

void AssaultRifle::StopSoundForUI(Object& avatar) { WeaponFx::Stop(FireSoundName, avatar); }

}  // namespace zy
