/*
 * Fires a spread of pellets as one attack and shows its sound, sparks and trajectory. Attack does
 * both halves: it shows the shot, then hands one ray per pellet to the carrier's detector in a
 * single call. CreateTrajectory and CreateTrajectoryUI only show a shot and hit nothing.
 * Subclasses supply the effects and the piercing rule through GetLoad, and may turn the trajectory
 * effect. The laser variant also drives a pair of lights on one model.
 */
#include "game/weapons/shotguns.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "game/frame/damage_property.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_world.h"
#include "game/fx/audio_name.h"
#include "game/player/player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/weapons/bullet_script.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

namespace {
constexpr float HIT_FORCE = 20;
constexpr int CRITICAL_RATE = 60;
constexpr float PLAYER_DAMAGE_RATE = 0.35f;

constexpr int PLAIN_SHOTGUN = 2;
constexpr int GLOWING_SHOTGUN = 4;
constexpr int FLARE_SHOTGUN = 29;
}  // namespace

PelletGun::PelletGun() { maxCapacity = UNLIMITED_ROUNDS; }

void PelletGun::Init(Player& carrier) {
    Weapon::Init(carrier);
    // Set after the base set-up, so this value stands whatever Weapon::Init leaves there.
    hitForce = HIT_FORCE;
}

Quaternion PelletGun::TrajectoryRotation() const { return GunFire->Rotation(); }

void PelletGun::Attack(float /*deltaTime*/) {
    ShowShot(player->GetPosition(), TrajectoryRotation());
    MarkAttack();

    std::vector<Ray> pellets;
    for (int pellet = 0; pellet < bulletCount; ++pellet) pellets.push_back(GetShotGunRay(*GunFire));
    const Ref<BulletRay> detector = BulletRay::For(player);
    // The shot has been shown and marked by now, so a carrier without a detector still spends it.
    // The check for no pellets also protects the front() call below.
    if (!detector || pellets.empty()) return;

    DamageProperty record = CreateDamageProperty();
    // One record serves the whole spread, so every body is pushed along the first pellet's
    // direction.
    record.hitForce = pellets.front().direction * RAY_FORCE;
    const Load load = GetLoad();
    detector->ShootDetect(record, pellets, CRITICAL_RATE, GameWorld::GetEffectPool(load.mark), range, 0,
                          PLAYER_DAMAGE_RATE, load.rays == Rays::Pierce);
}

void PelletGun::CreateTrajectory() {
    MarkAttack();
    ShowShot(player->GetPosition(), GunFire->Rotation());
}

void PelletGun::CreateTrajectoryUI(Object& avatar, Object& gunObj, Ref<Object> /*gunObjL*/) {
    // ShowShot reads the muzzle, so it has to be found first. The sound is placed at the avatar,
    // and no carrier is needed.
    GunFire = GetGunFire(gunObj);
    ShowShot(avatar.Position(), GunFire->Rotation());
}

void PelletGun::ShowShot(const Vector3& soundPosition, const Quaternion& trajectoryRotation) const {
    const Load load = GetLoad();
    WeaponFx::PlayAt(FireSoundName, soundPosition);
    WeaponFx::Show(load.sparks, GunFire->Position(), GunFire->Forward());
    // The sparks follow the muzzle, but the trajectory follows the rotation passed in, so the two
    // can point different ways.
    WeaponFx::Show(load.trajectory, GunFire->Position(), trajectoryRotation * Vector3::FORWARD);
}

void PelletGun::PlayBlankShootSound() { WeaponFx::PlayOnce("_Old/_Audio/blank/blank_shot02"); }

ShotGun::ShotGun() { FireSoundName = AudioName::GUN_02_SHOTGUN; }

PelletGun::Load ShotGun::GetLoad() const {
    return {EffectPoolType::W2_SPARK, EffectPoolType::W2_TRAJECTORY, EffectPoolType::W2_SHOOT_MARK, Rays::Stop};
}

LaserShotGun::LaserShotGun() { FireSoundName = AudioName::GUN_04_LaserShotgun; }

PelletGun::Load LaserShotGun::GetLoad() const {
    return {EffectPoolType::W5_SPARK, GetTrajectory(), EffectPoolType::W5_SHOOT_MARK, Rays::Pierce};
}

EffectPoolType LaserShotGun::GetTrajectory() const {
    return GunID == FLARE_SHOTGUN ? EffectPoolType::W29_TRAJECTORY : EffectPoolType::W5_TRAJECTORY;
}

Quaternion LaserShotGun::TrajectoryRotation() const {
    // The camera says nothing of where an ally aims.
    if (!IsHeldByLocalPlayer()) return PelletGun::TrajectoryRotation();
    // The vertical angle changes sign: AngelV 10 and AngelH 90 give Euler(-10, 90, 0).
    return Quaternion::Euler(-gameCamera->AngelV, gameCamera->AngelH, 0);
}

void LaserShotGun::Init(Player& carrier) {
    PelletGun::Init(carrier);
    if (GunID != PLAIN_SHOTGUN && GunID != GLOWING_SHOTGUN) Log("Can not find reticle size for this shotgun");
    AttachGlow(*Gun);
    // The lights stay dark until GunOn plays the idle animation.
    StopGunAnim();
}

void LaserShotGun::UIInit(Object& weaponObj, Ref<Object> /*weaponObjL*/) {
    AttachGlow(weaponObj);
    PlayIdleAnim();
}

void LaserShotGun::AttachGlow(Object& model) {
    const Ref<Object> lamp = model.Find("diandian");
    // For other models both light references stay as they were, and the methods below still pass
    // them on.
    if (GunID != GLOWING_SHOTGUN || !lamp) return;
    LightIdle = WeaponFx::Attached(*lamp, EffectName::W5_LIGHT_IDLE);
    LightShoot = WeaponFx::Attached(*lamp, EffectName::W5_LIGHT_FIRE);
    // The interval is read once here, and PlayFireAnim asks this timer before it restarts the
    // flash.
    mAnimationTimer.SetTimer(AttackFrequency(), true);
}

void LaserShotGun::GunOn() {
    PelletGun::GunOn();
    PlayIdleAnim();
}

void LaserShotGun::GunOff() {
    PelletGun::GunOff();
    StopGunAnim();
}

void LaserShotGun::PlayIdleAnim() {
    WeaponFx::SetShown(LightShoot, false);
    WeaponFx::SetShown(LightIdle, true);
}

void LaserShotGun::PlayFireAnim() {
    if (mAnimationTimer.Ready2()) WeaponFx::Restart(LightShoot);
}

void LaserShotGun::StopGunAnim() {
    WeaponFx::SetShown(LightShoot, false);
    WeaponFx::SetShown(LightIdle, false);
}

}  // namespace zy
