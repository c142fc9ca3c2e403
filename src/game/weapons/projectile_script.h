#pragma once

#include <optional>

#include "base/ref.h"
#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "game/frame/effect_pool_type.h"
#include "game/frame/global.h"
#include "game/frame/timer.h"
#include "game/vehicles/vehicle_types.h"
#include "game/weapons/penerate_hit_info.h"
#include "game/weapons/weapon_type.h"

namespace zy {

class Collider;
class Enemy;
class Player;
class VehicleWeapon;
class Weapon;
struct DamageProperty;

// Flies a rocket, an arrow, a fist's shot or a mine's shot, and explodes it on contact. Only the device that fired it
// deals its damage.
class ProjectileScript : public Component {
public:
    static constexpr float enableColliderTime = 0.3f;

    // Takes a projectile from its pool, readies it for battle and sends it along the direction, with every other
    // field of a flight at its initial value. The caller then sets speed, radius and who fired it.
    static Ref<ProjectileScript> Launch(EffectPoolType pool, const Vector3& position, const Vector3& direction);

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    // Bounces off the wall or floor just ahead. False when there is none or it is met head on.
    bool ReflectBack();
    void Split();

    bool isLocal = true;
    Ref<Weapon> weapon;
    Ref<VehicleWeapon> vehicleWeapon;
    WeaponType GunType = WeaponType::NoGun;
    EVehicleWeaponType VehicleWeaponType{};
    int damage = 0;  // of a mine's shot; the others ask their weapon on contact
    float explodeRadius = 0;

    Vector3 dir;
    float flySpeed = 0;
    bool isUseGravity = false;
    float gravity = Global::PROJECTILE_GRAVITY;
    bool isTrackingPos = false;  // turns towards targetPos
    Vector3 targetPos;

    Ref<Enemy> trackingEnemy;
    Ref<Player> trackingPlayer;
    float trackingUpdateTargetPosInterval = 0.5f;
    float trackingAngelRotateTime = 2;
    float trackingFlyAcceleration = 3;
    float trackingDuration = 5.1f;

    bool isPenerating = false;
    bool isReflecting = false;
    bool isSpliting = false;  // bursts into small rockets
    bool isSplited = false;   // is one of those
    bool isMine = false;

private:
    bool IsVehicleRocket() const;
    Ref<Player> Shooter() const;
    void Home();
    void SteerTowards(const Vector3& target);
    bool Ignores(const Collider& other) const;
    void Remove();
    void Explode();
    void BackOutOfScenery();
    EffectPoolType ExplosionEffect() const;
    std::optional<DamageProperty> CreateRecord(Collider& other) const;
    void DealContactDamage(Collider& other, bool blastThoughPenetrating);
    void Detect(DamageProperty& record, Collider& other, float radius, bool blastThoughPenetrating);

    PenerateHitSet penetratingTargets;
    Vector3 previousPosition;
    Vector3 trackingPos;
    float trackingLastUpdatetargetPosTime = 0;
    Timer trackingUpdateTargetPosTimer;
    Timer enableColliderTimer;
    float createdTime = 0;
    float downSpeed = 0;
    bool destroyed = false;
};

}  // namespace zy
