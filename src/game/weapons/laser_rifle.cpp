/*
 * Fires the energy rifle and draws its tracer and muzzle glow. Attack deals the damage, while
 * CreateTrajectory and CreateTrajectoryUI only show a shot; all three end in ShowShot. The glow
 * stays lit from then until StopFire or PlayIdleAnim hides it. GunID picks between two sets of
 * effects.
 */
#include "game/weapons/laser_rifle.h"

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
constexpr int SOLAR_RIFLE = 8;  // has effects of its own
constexpr float TRACER_SPEED = 75;
}  // namespace

LaserRifle::LaserRifle() { FireSoundName = AudioName::GUN_05_LaserRifle; }

EffectPoolType LaserRifle::GetTrajectoryEffect() const {
    return GunID == SOLAR_RIFLE ? EffectPoolType::W17_TRAJECTORY : EffectPoolType::W4_TRAJECTORY;
}

EffectPoolType LaserRifle::GetShootMark() const {
    return GunID == SOLAR_RIFLE ? EffectPoolType::W17_SHOOTMARK : EffectPoolType::W4_SHOOT_MARK;
}

float LaserRifle::GetBulletSpeed() const { return Targets::Rules().IsVSMode() ? 2 * TRACER_SPEED : TRACER_SPEED; }

void LaserRifle::Init(Player& carrier) {
    Weapon::Init(carrier);
    // Half the attack time lets the sound keep up with the shots: 0.2 gives a timer of 0.1.
    playSoundTimer.SetTimer(AttackFrequency() / 2, true);
    AttachGlow();
}

void LaserRifle::UIInit(Object& weaponObj, Ref<Object> /*weaponObjL*/) {
    GunFire = GetGunFire(weaponObj);
    AttachGlow();
}

// GunFire is dereferenced here, so both callers need it set first. The closing StopFire keeps a
// newly attached glow dark until the first shot.
void LaserRifle::AttachGlow() {
    gunfireObj = WeaponFx::Attached(*GunFire, GunID == SOLAR_RIFLE ? EffectName::W17_SPARK : EffectName::W4_SPARK);
    StopFire();
}

void LaserRifle::Attack(float /*deltaTime*/) {
    // The hit test returns the direction it used, so the tracer follows the same line as the
    // damage.
    ShowShot(ShootAlongAim(*GunFire, CreateDamageProperty(), GetShootMark(), Rays::Pierce));
    MarkAttack();
}

void LaserRifle::CreateTrajectory() {
    MarkAttack();
    // No rays are cast here. The shot takes its direction from the carrier's aim and hurts nobody.
    ShowShot(CarrierAim());
}

void LaserRifle::CreateTrajectoryUI(Object& avatar, Object& gunObj, Ref<Object> /*gunObjL*/) {
    WeaponFx::PlayAt(FireSoundName, avatar.Position());
    GunFire = GetGunFire(gunObj);
    ShowShot(GunFire->Forward());
}

void LaserRifle::ShowShot(const Vector3& direction) {
    FireLineScript::Fire(GetTrajectoryEffect(), GunFire->Position(), direction, GetBulletSpeed());
    WeaponFx::SetShown(gunfireObj, true);
}

void LaserRifle::StopFire() { WeaponFx::SetShown(gunfireObj, false); }

void LaserRifle::PlayIdleAnim() { StopFire(); }

void LaserRifle::PlaySound() {
    // The timer limits the sound, so this may be called more often than the sound should be heard.
    if (playSoundTimer.Ready2()) WeaponFx::PlayAt(FireSoundName, player->GetPosition());
}

}  // namespace zy
