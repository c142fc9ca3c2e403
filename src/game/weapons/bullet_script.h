#pragma once

#include <optional>
#include <vector>

#include "base/ref.h"
#include "engine/core/component.h"
#include "engine/math/shapes.h"
#include "game/weapons/penerate_hit_info.h"

namespace zy {

class Collider;
class GameUnit;
class ObjectPool;
struct DamageProperty;

enum class BulletType { Ray = 0, Projectile = 1 };

// The base of the two hit detectors, which turn what this device's shots touch into damage. One of each serves the
// whole run: ask for it right before each use, since that also says whose shot it is.
class BulletScript : public Component {
public:
    // Ray gives a BulletRay and Projectile a BulletProjectile.
    static Ref<BulletScript> CreateBullet(BulletType bulletType, Ref<GameUnit> owner);

    // Deals one shot to every target among the colliders, summed for each target. The critical chance is fixed and
    // the server rules on damage between players, so criticalRate and pvpDamageRate have no effect.
    void DamageDetect(DamageProperty& damageProperty, const std::vector<Ref<Collider>>& colliders,
                      const std::vector<Vector3>& hitPoints, int criticalRate, Ref<ObjectPool> sparksObjectPool,
                      float range, float damageDeductRate, float pvpDamageRate);
};

// Casts the rays of one shot.
class BulletRay : public BulletScript {
public:
    static Ref<BulletRay> For(Ref<GameUnit> owner);

    // A penetrating ray passes units and floors, up to the first wall, destructible or shield. A ray that starts inside
    // the body of an enemy, or of another player whom it can hurt, hits that body first.
    void ShootDetect(DamageProperty& damageProperty, const std::vector<Ray>& rays, int criticalRate,
                     Ref<ObjectPool> sparksObjectPool, float range, float damageDeductRate, float pvpDamageRate,
                     bool isPenerating);
    // The solid bodies of enemies, and of other players whom his shots can hurt, that hold the point, where a shot
    // starting there hits them.
    static std::vector<Ref<Collider>> BodiesHolding(Vector3 point);
    // How far along the ray, within the length, it first meets such a body from outside.
    static std::optional<float> BodyBefore(const Ray& ray, float length);
};

// Finds what a projectile touched and what its blast reaches.
class BulletProjectile : public BulletScript {
public:
    static constexpr int BLAST_CRITICAL_RATE = 80;

    static Ref<BulletProjectile> For(Ref<GameUnit> owner);

    void ExplosionDetect(DamageProperty& damageProperty, Ref<Collider> touched, bool isPenerating, int criticalRate,
                         PenerateHitSet& penetratingTargets, const Vector3& explosionPosition, float explosionRadius,
                         bool penerateExplode, bool ignoreShield);
    // A single blast with no projectile behind it.
    void Explode(DamageProperty& damageProperty, const Vector3& position, float radius, bool ignoreShield = false);
};

}  // namespace zy
