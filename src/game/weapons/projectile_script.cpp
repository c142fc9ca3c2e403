/*
 * Carries a projectile from launch to its end. Launch readies a pooled object, Update moves it
 * along dir after any homing, and a trigger contact makes it bounce, burst, vanish or fly on.
 * OnTriggerEnter settles that fate first and deals damage second, so the blast is centred on the
 * position that Explode may have corrected. The damage record comes from whichever of weapon,
 * vehicle weapon or mine fired the shot. Flags and targets must be set after Launch, because
 * OnEnable clears them.
 */
#include "game/weapons/projectile_script.h"

#include "base/log.h"
#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "game/companions/shield_script.h"
#include "game/enemies/enemy.h"
#include "game/frame/damage_property.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/fx/auto_destroy_script.h"
#include "game/modes/vs_math.h"
#include "game/player/local_player.h"
#include "game/player/remote_player.h"
#include "game/skills/player_skill.h"
#include "game/vehicles/vehicle_weapon.h"
#include "game/weapons/bullet_script.h"
#include "game/weapons/fire_line_script.h"
#include "game/weapons/rocket_launchers.h"
#include "game/weapons/targets.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

ZY_COMPONENT(ProjectileScript);

namespace {

// Equals 54 degrees a second, so at 30 frames a second dir turns at most 1.8 degrees a frame.
constexpr float TURN_RADIANS_PER_SECOND = 0.9424779f;
constexpr float LARGE_BLAST = 8;
constexpr float MEDIUM_BLAST = 6;
constexpr int MINE_WEAPON_ID = 23;

// A surface further ahead than this is not found by ReflectBack, and the projectile then shatters.
constexpr float BOUNCE_PROBE = 2;
// Measured between the flight and the surface normal: 180 is straight into the wall, 90 is along
// it. Anything within 25 degrees of straight on does not bounce.
constexpr float HEAD_ON_ANGLE = 155;
constexpr int BOUNCE_SOUNDS = 4;
constexpr float CLEARANCE = 0.05f;  // between a blast and the wall that set it off

// The vehicle's rocket gets the same boost through IsVehicleRocket, since its GunType is NoGun and
// cannot be listed here.
constexpr WeaponType FASTER_IN_VERSUS[] = {WeaponType::RPG,      WeaponType::TwinRPG, WeaponType::TrackingRPG,
                                           WeaponType::BowSword, WeaponType::Fist,    WeaponType::QuadrupleFist};

template <class T>
void SwitchOff(Object& object) {
    if (const Ref<T> component = object.GetComponent<T>()) component->SetEnabled(false);
}

// Both limits are exclusive: a radius of 8 gives W3_ROCKET_BOOM_7, and a radius of 6 gives
// W3_ROCKET_BOOM_5.
EffectPoolType RocketBlast(float radius) {
    if (radius > LARGE_BLAST) return EffectPoolType::W3_ROCKET_BOOM_9;
    return radius > MEDIUM_BLAST ? EffectPoolType::W3_ROCKET_BOOM_7 : EffectPoolType::W3_ROCKET_BOOM_5;
}

}  // namespace

Ref<ProjectileScript> ProjectileScript::Launch(EffectPoolType pool, const Vector3& position, const Vector3& direction) {
    // The pools outlive the menus, whose previews leave their objects as half-sized tracers.
    const Ref<Object> object = WeaponFx::Show(pool, position, direction);
    object->SetLocalScale(Vector3::ONE);
    SwitchOff<FireLineScript>(*object);
    SwitchOff<AutoDestroyScript>(*object);

    Ref<ProjectileScript> projectile = object->GetComponent<ProjectileScript>();
    // Has to precede the lines below and whatever the caller sets, because OnEnable clears the
    // shooter, the targets and the flight's flags.
    projectile->SetEnabled(true);
    // OnEnable leaves the two type fields alone. Without these resets a reused object could take
    // the speed, blast effect or damage rules of the weapon that used it last.
    projectile->GunType = WeaponType::NoGun;
    projectile->VehicleWeaponType = {};
    projectile->dir = direction;
    projectile->previousPosition = position;
    return projectile;
}

void ProjectileScript::OnEnable() {
    isLocal = true;
    weapon = nullptr;
    vehicleWeapon = nullptr;
    trackingEnemy = nullptr;
    trackingPlayer = nullptr;
    isMine = isUseGravity = isPenerating = isReflecting = isSpliting = isSplited = false;
    destroyed = false;
    downSpeed = 0;
    // Records from the last flight would make its targets count as already hit by this one.
    penetratingTargets.clear();
    previousPosition = Owner().Position();
    createdTime = trackingLastUpdatetargetPosTime = Time::Now();
    trackingUpdateTargetPosTimer.SetTimer(trackingUpdateTargetPosInterval, true);
    enableColliderTimer.SetTimer(enableColliderTime, false);
}

// Runs for an object's first flight only.
void ProjectileScript::Start() {
    if (Targets::Rules().IsVSMode() && (Contains(FASTER_IN_VERSUS, GunType) || IsVehicleRocket())) {
        flySpeed *= VSMath::RPG_FLY_BOOTH;
    }
    if (const auto collider = Owner().GetComponent<Collider>()) collider->SetEnabled(true);
    Owner().SetLocalScale(Vector3::ONE);
}

// Goes by the type fields and not by vehicleWeapon, so it stays true when that reference is null.
// DealContactDamage needs this to recognise a rocket whose vehicle is gone.
bool ProjectileScript::IsVehicleRocket() const {
    return GunType == WeaponType::NoGun && VehicleWeaponType == EVehicleWeaponType::ATV_MINI_RPG;
}

void ProjectileScript::Update() {
    const float deltaTime = Time::Delta();
    // Taken before the move, so that the line checked by BackOutOfScenery covers the whole last
    // step.
    previousPosition = Owner().Position();
    Home();
    if (isTrackingPos) dir = RotateTowards(dir, targetPos - previousPosition, TURN_RADIANS_PER_SECOND * deltaTime, 0);
    // Falling speed is kept apart from dir, so gravity bends the path without changing the heading
    // or flySpeed. With a gravity of 10, half a second adds 5 downwards.
    if (isUseGravity) downSpeed += gravity * deltaTime;
    Owner().Translate((dir * flySpeed + Vector3::DOWN * downSpeed) * deltaTime, Space::World);
}

// Speeds up while a target is set, even after trackingDuration, when only the steering stops. At
// the default 3 a second, the 5.1 seconds of steering add 15.3. Once the target is dropped as dead
// or out of play, the projectile flies on straight at the speed it has reached.
void ProjectileScript::Home() {
    if (!trackingEnemy && !trackingPlayer) return;
    flySpeed += trackingFlyAcceleration * Time::Delta();
    if (trackingEnemy && trackingEnemy->IsIn(Enemy::DEAD_STATE())) trackingEnemy = nullptr;
    if (trackingPlayer && !trackingPlayer->InPlayingState()) trackingPlayer = nullptr;
    if (Time::Now() - createdTime >= trackingDuration) return;

    if (trackingEnemy && trackingEnemy->GetObject())
        SteerTowards(trackingEnemy->GetColliderCenterPosition());
    else if (trackingPlayer)
        SteerTowards(trackingPlayer->GetPosition() + Vector3::UP);
}

// The target is only looked at now and then, so a quick one can still dodge.
void ProjectileScript::SteerTowards(const Vector3& target) {
    if (trackingUpdateTargetPosTimer.Ready2()) {
        trackingPos = target;
        trackingLastUpdatetargetPosTime = Time::Now();
    }
    const Quaternion wanted = Quaternion::LookRotation(trackingPos - Owner().Position());
    // Grows from 0 after each look at the target. With a look every 0.5 seconds and a rotate time
    // of 2, it reaches about a quarter before it starts again. It applies to the current rotation,
    // so the turns of successive frames add up.
    const float share = (Time::Now() - trackingLastUpdatetargetPosTime) / trackingAngelRotateTime;
    Owner().SetRotation(Lerp(Owner().Rotation(), wanted, share));
    // Update moves along dir, so turning the object alone would not change its path.
    dir = Owner().Forward();
}

// Null for a mine's shot, which has neither weapon; Detect then uses the local player.
Ref<Player> ProjectileScript::Shooter() const {
    if (weapon) return weapon->player;
    return vehicleWeapon ? vehicleWeapon->GetPlayer() : nullptr;
}

bool ProjectileScript::Ignores(const Collider& other) const {
    // Further contacts can arrive after the shot has ended. A small rocket starts where its parent
    // burst, so without the delay it could go off at once on the same surface.
    if (destroyed || (isSplited && !enableColliderTimer.Ready())) return true;
    return isLocal && !isMine && other.Owner().Layer() == PhysicsLayer::PLAYER;
}

void ProjectileScript::OnTriggerEnter(Collider& other) {
    if (Ignores(other)) return;
    const bool isScenery = Targets::IsScenery(other.Owner().Layer());
    const bool isShield = other.Owner().Layer() == PhysicsLayer::VOID_SHIELD;
    const Ref<ShieldScript> shield = isShield ? Targets::ShieldOf(other) : nullptr;
    // With no player to ask about, the shield counts as protecting, so the shot is not stopped by
    // it.
    const auto shieldProtects = [&](Ref<Player> player) {
        return !player || (shield && Targets::Protects(*shield, *player));
    };

    bool shattered = false;
    if (isReflecting && (isScenery || isShield)) {
        // A bounce ends the handling here, so it deals no damage. Only scenery and shields are
        // bounced off; on anything else a reflecting shot is treated like the others.
        if (ReflectBack()) return;
        Instantiate("_Old/_Effect/update_effect/effect_explosion_004", Owner().Position());
        Remove();
        shattered = true;
    } else if (isPenerating) {
        if (isScenery || (isShield && !shieldProtects(Targets::Local()))) Remove();
    } else if (!isShield || !shieldProtects(Shooter())) {
        Explode();
    }
    if (isLocal) DealContactDamage(other, shattered);
}

void ProjectileScript::OnTriggerStay(Collider& other) {
    // With no blast, only a penetrating projectile has anything to repeat.
    if (!isLocal || !isPenerating || Ignores(other)) return;
    if (std::optional<DamageProperty> record = CreateRecord(other)) Detect(*record, other, 0, false);
}

// Ends the flight without the blast effect. OnTriggerEnter still reads the owner's position
// afterwards, so the object has to outlast this call.
void ProjectileScript::Remove() {
    destroyed = true;
    Destroy(Owner());
}

// The position is corrected first because the effect, the small rockets and the later damage all
// start from it. The object is only deactivated here, not destroyed.
void ProjectileScript::Explode() {
    BackOutOfScenery();
    WeaponFx::Show(ExplosionEffect(), Owner().Position());
    destroyed = true;
    Owner().SetActive(false);
    if (isSpliting) Split();
}

// One step can carry a fast shot into or through a wall, where the blast would reach the wrong side.
void ProjectileScript::BackOutOfScenery() {
    const Vector3 step = Owner().Position() - previousPosition;
    if (const auto hit = Physics::Linecast(previousPosition, Owner().Position(), PhysicsLayer::SCENERY_MASK)) {
        // A step from 0 to 3 through a wall at 2 puts the blast at 1.95, on the side the shot came
        // from.
        Owner().SetPosition(hit->point - step.Normalized() * CLEARANCE);
    }
}

EffectPoolType ProjectileScript::ExplosionEffect() const {
    using enum WeaponType;
    // A mine's shot and a vehicle's rocket both keep GunType at NoGun, so they must be told apart
    // before the switch, which would give them no effect.
    if (isMine) return RocketBlast(explodeRadius);
    if (IsVehicleRocket()) return EffectPoolType::W8_FIST_BOOM;
    switch (GunType) {
        case RPG:
        case TwinRPG:
        case TrackingRPG:
        case SplitRPG: return RocketBlast(explodeRadius);
        case BowSword:
        case Fist: return EffectPoolType::W8_FIST_BOOM;
        case QuadrupleFist: return EffectPoolType::W8_FIST_BOOM_EXP;
        case Myth370Fist:
        case ChargeDoublePistol: return EffectPoolType::W31_ROCKET_BOOM;
        default: return EffectPoolType::NONE;
    }
}

std::optional<DamageProperty> ProjectileScript::CreateRecord(Collider& other) const {
    if (weapon) {
        DamageProperty record = weapon->CreateDamageProperty();
        // Each small rocket does half the launcher's damage: 100 becomes 50.
        if (GunType == WeaponType::SplitRPG && isSplited) {
            record.damage /= 2;
            record.damageFactor = 1;
        }
        const Object& body = other.Owner();
        if (Targets::Rules().IsVSMode() && body.Layer() == PhysicsLayer::REMOTE_PLAYER &&
            body.Tag() == TagName::PLAYER_ROOT &&
            Targets::Local()->GetSkills().HasSkill(SkillsType::RPG_DIRECT_HIT_DAMAGE_INCREASE)) {
            record.directHitUnit = Targets::RemotePlayerOf(body);
        }
        return record;
    }
    if (vehicleWeapon) return vehicleWeapon->CreateDamageProperty();
    if (isMine) {
        DamageProperty record(Targets::Local(), damage);
        record.weaponid = MINE_WEAPON_ID;
        record.mAttackerType = AttackerType::PLAYER_SPECIAL_SKILL;
        record.isLocal = true;
        return record;
    }
    // Callers treat the empty result as no damage at all.
    LogError("{} was fired by no weapon", Owner().Name());
    return std::nullopt;
}

void ProjectileScript::DealContactDamage(Collider& other, bool blastThoughPenetrating) {
    // A shot can outlive the battle it was fired in, and the vehicle that fired it.
    if (!Targets::Local() || (weapon && !weapon->player) || (IsVehicleRocket() && !vehicleWeapon)) return;
    std::optional<DamageProperty> record = CreateRecord(other);
    if (!record) return;
    Detect(*record, other, explodeRadius, blastThoughPenetrating);
    // A mine's shot has neither weapon, so no sound is played for it here.
    if (weapon)
        WeaponFx::PlayAt(weapon->ExplodeSoundName, Owner().Position());
    else if (vehicleWeapon)
        WeaponFx::PlayAt(vehicleWeapon->ExplodeSoundName, Owner().Position());
}

// Hands penetratingTargets to the detector, so that contact and repeated hits share one set of
// last hit times. A radius of 0 means no blast. Nothing is dealt when the owner has no detector.
void ProjectileScript::Detect(DamageProperty& record, Collider& other, float radius, bool blastThoughPenetrating) {
    const Ref<Player> owner = Shooter() ? Shooter() : Ref<Player>(Targets::Local());
    if (const auto detector = BulletProjectile::For(owner)) {
        detector->ExplosionDetect(record, other, isPenerating, BulletProjectile::BLAST_CRITICAL_RATE,
                                  penetratingTargets, Owner().Position(), radius, blastThoughPenetrating, false);
    }
}

bool ProjectileScript::ReflectBack() {
    const auto hit = Physics::Raycast({Owner().Position(), dir}, BOUNCE_PROBE, PhysicsLayer::SCENERY_MASK);
    if (!hit || Angle(dir, hit->normal) >= HEAD_ON_ANGLE) return false;
    // dir is multiplied by flySpeed in Update, so it must keep length one or the bounce would
    // change the speed.
    dir = Reflect(dir, hit->normal).Normalized();
    Owner().SetForward(dir);
    const int variant = Random::Range(1, BOUNCE_SOUNDS + 1);
    // The 0 before the digit is fixed, so BOUNCE_SOUNDS must stay below 10.
    WeaponFx::PlayAt("_Old/_Audio/diablo/black_disk_bounce0" + std::to_string(variant), Owner().Position());
    return true;
}

// Only the local player's launcher splits. It announces the small rockets itself, so a rocket of
// anyone else starts none here.
void ProjectileScript::Split() {
    const Ref<SplitRPG> launcher = weapon.As<SplitRPG>();
    if (launcher && launcher->player && launcher->player->IsLocal())
        launcher->Split(Owner().Position(), Owner().Forward());
}

}  // namespace zy
