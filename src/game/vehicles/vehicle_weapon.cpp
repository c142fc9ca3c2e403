/*
 * Fires the weapons mounted on vehicles. For a local rider, Attack lets a shot through when the
 * cool-down has passed and calls the weapon's Fire; for a remote one, CreateTrajectory only shows
 * flashes and tracers. Init has to run first, since it binds the rider and derives the damage from
 * his gun, and the gun points must be added before CreateGunEffect hangs flashes on them. The ray
 * guns test for hits from near the camera and then draw a tracer from the muzzle to the point that
 * was met, so what is hit and what is seen agree.
 */
#include "game/vehicles/vehicle_weapon.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/enemies/enemy.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/fx/audio_name.h"
#include "game/net/battle/player_requests.h"
#include "game/net/battle/weapon_requests.h"
#include "game/player/player_context.h"
#include "game/player/remote_player.h"
#include "game/player/reticle.h"
#include "game/skills/player_skill.h"
#include "game/vehicles/vehicle.h"
#include "game/weapons/bullet_script.h"
#include "game/weapons/damage_skills.h"
#include "game/weapons/fire_line_script.h"
#include "game/weapons/projectile_script.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

using namespace PlayerContext;

namespace {

constexpr float RAY_START = 1.8f;  // ahead of the camera
// How far out a shot that meets nothing is taken to end, which gives its tracer a direction. The
// rays themselves reach as far as RANGE.
constexpr float FAR_POINT = 80;
constexpr float RANGE = 1000;
constexpr int CRITICAL_RATE = 40;
constexpr float MAX_TURN_ANGLE = 30;  // a carrier's guns follow the reticle this far from its nose
constexpr LayerMask ROCKET_AIM_MASK =
    PhysicsLayer::SCENERY_MASK | MaskOf(PhysicsLayer::ENEMY, PhysicsLayer::REMOTE_PLAYER);

// Both directions are flattened, so looking steeply up or down does not count as looking away.
// With the nose at yaw 0, a view at 25 or exactly 30 degrees still leads the guns; at 40 they fire
// where they point.
bool LooksAway(const Vehicle& carrier) {
    const Vector3 view = Camera::Main()->Owner().Forward();
    return Angle(view.Flat(), carrier.GetForward().Flat()) > MAX_TURN_ANGLE;
}

// A carrier turns more slowly than the camera. Until it has caught up, its guns fire where they point, level with
// the far point, which then moves there.
Ray CarrierShot(const Vehicle& carrier, const Object& gunPoint, Vector3& farPoint) {
    const Vector3 muzzle = gunPoint.Position();
    if (!LooksAway(carrier)) return ShotAlongTheCrosshair();
    // Only the height of the old far point is kept. A muzzle at (0, 1, 0) facing +z with a far
    // point at height 5 aims at (0, 5, 80), a rise of 4 over 80. The caller passes the same point
    // on to the next gun, which again reads only its height.
    farPoint = (muzzle + gunPoint.Forward() * FAR_POINT).WithY(farPoint.y);
    return {muzzle, (farPoint - muzzle).Normalized()};
}

Vector3 FarPoint() {
    const Ray sight = ReticleRay();
    return sight.origin + sight.direction * FAR_POINT;
}

// Where the shot met something, or the far point out along it when it met nothing.
Vector3 CastShot(const VehicleWeapon& weapon, const Ray& ray, Ref<ObjectPool> sparks) {
    DamageProperty record = weapon.CreateDamageProperty();
    // Set before the cast, so that it stands if nothing is met: from (0, 2, 0) along +z the result
    // is (0, 2, 80).
    record.hitpoint = ray.origin + ray.direction * FAR_POINT;
    BulletRay::For(weapon.GetPlayer())->ShootDetect(record, {ray}, CRITICAL_RATE, sparks, RANGE, 0, 1, false);
    return record.hitpoint;
}

// The heading gives the direction and the rider's AngleV the slope. It is negated because a
// negative pitch raises the aim.
Vector3 RemoteAim(const Object& heading, const Player& rider) {
    return heading.Rotation() * Quaternion::Euler(-rider.AngleV, 0, 0) * Vector3::FORWARD;
}

}  // namespace

// Starting ahead of the lens keeps whatever stands nearer than RAY_START, between the camera and
// that point, from stopping the shot.
Ray ShotAlongTheCrosshair() {
    const Ray sight = ReticleRay();
    return {sight.origin + sight.direction * RAY_START, sight.direction};
}

void VehicleWeapon::Init(Player& player, const VehicleWeaponConfig& config) {
    mPlayer = player;
    mConfig = config;
    const Weapon& gun = *player.GetWeapon();
    // The gun's damage per second, scaled by the ratio and spread over this weapon's interval. A
    // gun of 20 damage every 0.1 s, a ratio of 0.5, an interval of 0.2 s and a base of 5 give 20 *
    // 0.5 * 0.2 / 0.1 + 5 = 25. It is worked out once, so the rider must already hold a gun, and a
    // later change of gun does not count until Init runs again.
    mDamage = gun.damage * config.damageRatio * config.attackFrequency / gun.AttackFrequency() + config.baseDamage;
    // Backdated by one interval, so the first shot need not wait for a full one.
    mLastAttackTime = Time::Now() - config.attackFrequency;
}

void VehicleWeapon::AddGunPoint(Object& gunPoint) { mGunPointTransformList.emplace_back(gunPoint); }

bool VehicleWeapon::CoolDown() const { return Time::Now() - mLastAttackTime > mConfig.attackFrequency; }

// Missed time is not made up: with an interval of 0.1 s, a call after 0.35 s fires once, and the
// next interval counts from now.
void VehicleWeapon::Attack() {
    if (!CoolDown()) return;
    mLastAttackTime = Time::Now();
    Fire();
}

// Does not test the cool-down: a shot is shown for each call.
void VehicleWeapon::CreateTrajectory() {
    mLastAttackTime = Time::Now();
    ShowRemoteShot();
}

DamageProperty VehicleWeapon::CreateDamageProperty() const {
    DamageProperty record(mPlayer, ToInt(mDamage), mConfig.damageType);
    // The vehicle is read only while he rides. A volley makes a new record for each muzzle, and an
    // earlier ray may have ended the ride; the later records then carry NA.
    const bool riding = mPlayer->mVehicleState != EPlayerVehicleState::NONE;
    record.isLocal = mPlayer->IsLocal();
    record.wType = WeaponType::NoGun;
    record.isVehicle = true;
    record.vehicleWeaponType = mWeaponType;
    record.weaponid = static_cast<int>(mWeaponType);
    record.vehicleType = riding ? mPlayer->mVehicle->VehicleType() : EVehicleType::NA;
    record.mAttackerType = AttackerType::VEHICLE;
    record.buff = AddDamageSkills(0, mPlayer->GetSkills(), mConfig.damageType);
    return record;
}

void VehicleWeapon::StopGunEffect() {
    for (const Ref<Object>& flash : mGunFireObjectList) WeaponFx::SetShown(flash, false);
}

// The loop is tied to the player's object, not the vehicle's, so starting and stopping must both
// name him.
void VehicleGun::StartLoopingSound() { WeaponFx::LoopOn(mLoopSound, mPlayer->GetObject()); }

void VehicleGun::EndLoopingSound() { WeaponFx::Stop(mLoopSound, mPlayer->GetObject()); }

// Call it once, after the gun points are added: it appends, so a second call would give each
// muzzle another flash. The flashes are made ahead of time and hidden until a shot restarts them.
void VehicleGun::CreateGunEffect() {
    for (const Ref<Object>& gunPoint : mGunPointTransformList) {
        mGunFireObjectList.push_back(WeaponFx::Attached(*gunPoint, EffectName::V1_SPARK));
    }
    StopGunEffect();
}

void VehicleGun::ShowFlashes() {
    for (const Ref<Object>& flash : mGunFireObjectList) WeaponFx::Restart(flash);
}

ATVMiniAssaultRifle::ATVMiniAssaultRifle()
    : VehicleGun(EVehicleWeaponType::ATV_MINI_ASSAULT_RIFLE, AudioName::ATV_MINI_SHOOT) {}

void ATVMiniAssaultRifle::Fire() {
    // The first ray may end the mission, and with it the ride.
    const Ref<Vehicle> carrier = mPlayer->mVehicle;
    ShowFlashes();
    Vector3 farPoint = FarPoint();
    for (const Ref<Object>& gunPoint : mGunPointTransformList) {
        // The guns stand below the lens: a tracer flown at the far point would pass under what the shot meets nearer.
        const Vector3 muzzle = gunPoint->Position();
        const Vector3 met = CastShot(*this, CarrierShot(*carrier, *gunPoint, farPoint), nullptr);
        FireLineScript::Fire(EffectPoolType::V1_TRAJECTORY, muzzle, (met - muzzle).Normalized());
    }
}

// No ray is cast and no damage dealt. The tracers fly parallel, since there is no met point for
// them to converge on.
void ATVMiniAssaultRifle::ShowRemoteShot() {
    ShowFlashes();
    const Vector3 aim = RemoteAim(*mPlayer->GetObject(), *mPlayer);
    for (const Ref<Object>& gunPoint : mGunPointTransformList) {
        FireLineScript::Fire(EffectPoolType::V1_TRAJECTORY, gunPoint->Position(), aim);
    }
}

ATVMiniRPG::ATVMiniRPG() : VehicleGun(EVehicleWeaponType::ATV_MINI_RPG, AudioName::ATV_MINI_SHOOT) {
    ExplodeSoundName = AudioName::GUN_03_RPG_BOOM;
}

void ATVMiniRPG::Fire() {
    ShowFlashes();
    const Ray sight = ReticleRay();
    Vector3 farPoint = FarPoint();
    for (const Ref<Object>& gunPoint : mGunPointTransformList) {
        // The ray only chooses the target; the rocket then flies from the muzzle towards it. If
        // nothing is met, the target lies RANGE out along the reticle's ray.
        const auto hit =
            Physics::Raycast(CarrierShot(*mPlayer->mVehicle, *gunPoint, farPoint), RANGE, ROCKET_AIM_MASK);
        // The next muzzle's shot takes its height from this point while the camera looks away from
        // the nose.
        if (hit) farPoint = hit->point;
        const Vector3 target = hit ? hit->point : sight.origin + sight.direction * RANGE;
        const Vector3 muzzle = gunPoint->Position();
        const Vector3 direction = (target - muzzle).Normalized();

        ProjectileScript& rocket = *ProjectileScript::Launch(EffectPoolType::W8_FIST, muzzle, direction);
        rocket.flySpeed = mConfig.bulletSpeed;
        rocket.explodeRadius = mConfig.damageRadius;
        rocket.VehicleWeaponType = mWeaponType;
        rocket.targetPos = target;
        rocket.vehicleWeapon = this;
        // Sent once per rocket, because a remote rider's weapon shows only flashes and relies on
        // these messages for the rockets themselves.
        if (CurrentMode().IsMultiPlayer()) {
            Send(PlayerFireRocketRequest::FromVehicle(mWeaponType, muzzle, direction, mConfig.bulletSpeed));
        }
    }
}

// Each cut counts as critical, whether it meets an enemy or a player, since both loops in Fire
// take their records from here.
DamageProperty ATVMiniSaw::CreateDamageProperty() const {
    DamageProperty record = VehicleWeapon::CreateDamageProperty();
    record.criticalAttack = true;
    record.damageFactor = 1;
    return record;
}

// Measured from the rider, height included, and compared as squares to spare the root. With a
// radius of 3, a unit offset by (2, 0, 2) is reached, as 8 < 9; one at exactly 3 is not.
bool ATVMiniSaw::Reaches(const GameUnit& unit) const {
    return unit.InPlayingState() &&
           SqrDistance(unit.GetPosition(), mPlayer->GetPosition()) < Square(mConfig.damageRadius);
}

// Cuts everything in reach at once, with a fresh record for each target. Enemies take the hit
// here, while a hit on another player is only requested over the network. A shield cancels both
// the request and the hit mark.
void ATVMiniSaw::Fire() {
    for (const Ref<Enemy>& enemy : World()->GetEnemies()) {
        if (!Reaches(*enemy)) continue;
        DamageProperty record = CreateDamageProperty();
        record.hitpoint = enemy->GetPosition() + Vector3::UP;  // where the blood of its cut shows
        enemy->HitEnemy(*mPlayer, record);
    }
    for (const Ref<RemotePlayer>& other : World()->GetRemotePlayers()) {
        if (mPlayer->IsFriendForce(*other) || !Reaches(*other)) continue;
        DamageProperty record = CreateDamageProperty();
        if (other->IsInAnyShields(record)) continue;
        mPlayer->HitTargetShowCrossHit(false);
        Send(PlayerHitPlayerRequest(record, other->GetChannelID(), 0));
    }
}

ZaveTurretMachineGun::ZaveTurretMachineGun()
    : VehicleGun(EVehicleWeaponType::ZAVE_TURRET_MACHINE_GUN, AudioName::ZAVE_TURRET_SHOOT) {}

// One flash, in the middle of the muzzles.
void ZaveTurretMachineGun::CreateGunEffect() {
    // Without muzzles there is no middle to find and nothing to hang the flash on.
    if (mGunPointTransformList.empty()) return;
    Vector3 sum;
    for (const Ref<Object>& gunPoint : mGunPointTransformList) sum += gunPoint->Position();
    const Ref<Object> flash = WeaponFx::Attached(*mGunPointTransformList.front(), EffectName::V2_SPARK);
    // The flash hangs on the first muzzle and moves with it, but is placed at the average: muzzles
    // at x = -1 and x = 1 put it at x = 0.
    flash->SetPosition(sum / static_cast<float>(mGunPointTransformList.size()));
    mGunFireObjectList = {flash};
    StopGunEffect();
}

// With two muzzles the index runs 0, 1, 0, 1. Local and remote shots both step it, and it needs at
// least one gun point, or the remainder would divide by zero.
Vector3 ZaveTurretMachineGun::NextMuzzle() {
    const Vector3 muzzle = At(mGunPointTransformList, mCurrentGunPoint)->Position();
    mCurrentGunPoint = (mCurrentGunPoint + 1) % Count(mGunPointTransformList);
    return muzzle;
}

void ZaveTurretMachineGun::Fire() {
    ShowFlashes();
    // The barrels stand below the lens: a bolt flown at the far point would pass under what the shot meets nearer.
    const Vector3 muzzle = NextMuzzle();
    // The hit is tested along the crosshair whichever way the barrels point; the muzzle matters
    // only for the tracer.
    const Vector3 met = CastShot(*this, ShotAlongTheCrosshair(), GameWorld::GetEffectPool(EffectPoolType::V2_SHOOT_MARK));
    FireLineScript::Fire(EffectPoolType::V2_TRAJECTORY, muzzle, (met - muzzle).Normalized());
}

void ZaveTurretMachineGun::ShowRemoteShot() {
    ShowFlashes();
    FireLineScript::Fire(EffectPoolType::V2_TRAJECTORY, NextMuzzle(), RemoteAim(Heading(), *mPlayer));
}

// A turret's gunner stands on the part that turns, so his own object already faces where the guns
// do.
const Object& ZaveTurretMachineGun::Heading() const { return *mPlayer->GetObject(); }

// This gunner is parented to the whole model, so his own rotation would miss the swing of the
// seat. He must be in his vehicle when a shot is shown.
const Object& LongSwordMachineGun::Heading() const { return *mPlayer->mVehicle->GetRotationTransform(); }

}  // namespace zy
