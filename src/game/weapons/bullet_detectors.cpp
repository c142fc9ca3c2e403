// Finds the colliders that rays and blasts reach.
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "game/companions/shield_script.h"
#include "game/enemies/enemy.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/missions/destructible_object_script.h"
#include "game/player/local_player.h"
#include "game/player/remote_player.h"
#include "game/weapons/bullet_script.h"
#include "game/weapons/targets.h"

namespace zy {

ZY_COMPONENT(BulletRay);
ZY_COMPONENT(BulletProjectile);

namespace {

using namespace PhysicsLayer;

constexpr float LONGEST_SHOT = 1000;
constexpr float REPEATED_HIT_SECONDS = 0.3f;
// The bodies that a shot strikes when it starts inside them.
constexpr LayerMask BODY_MASK = MaskOf(ENEMY, REMOTE_PLAYER);
constexpr int FUNNEL_KEY = 0;
constexpr int NO_KEY = -1;

int LayerOf(const RayHit& hit) { return hit.collider->Owner().Layer(); }

// A body that a shot strikes: an enemy's solid body or a boss's hit volume, or another player's whom it can hurt.
bool IsStruckBody(Collider& body) {
    const bool hitVolume = body.IsTrigger() && body.Owner().Layer() == ENEMY;
    return (!body.IsTrigger() || hitVolume) && !Targets::Spares(body);
}

struct Reached {
    void Add(Ref<Collider> collider, const Vector3& point) {
        colliders.push_back(collider);
        points.push_back(point);
    }

    std::vector<Ref<Collider>> colliders;
    std::vector<Vector3> points;
};

// A ray with no direction goes nowhere, and starts in nothing.
std::vector<Ref<Collider>> BodiesHoldingTheStart(const Ray& ray) {
    if (ray.direction == Vector3::ZERO) return {};
    return BulletRay::BodiesHolding(ray.origin);
}

// A ray that passes through several of the shapes one body is hit by (a Tank's back spikes and its body, fired at
// from above) meets that body once.
void Pierce(const Ray& ray, DamageProperty& record, Reached& reached) {
    std::vector<Ref<Object>> bodiesMet;
    const auto meetsAgain = [&](Collider& collider) {
        const Ref<Object> body = Enemy::BodyOfHitShape(collider);
        if (!body) return false;
        if (Contains(bodiesMet, body)) return true;
        bodiesMet.push_back(body);
        return false;
    };
    const std::vector<Ref<Collider>> holders = BodiesHoldingTheStart(ray);
    for (const Ref<Collider>& body : holders) {
        if (!meetsAgain(*body)) reached.Add(body, ray.origin);
    }
    for (const RayHit& hit : Physics::RaycastAll(ray, LONGEST_SHOT, SHOT_MASK)) {
        if (Contains(holders, hit.collider) || meetsAgain(*hit.collider)) continue;
        reached.Add(hit.collider, hit.point);
        const int layer = LayerOf(hit);
        if (layer == WALL_AGAINST_BULLET || layer == DESTRUCTIBLE || layer == VOID_SHIELD) {
            record.hitpoint = hit.point;
            return;
        }
    }
}

// True, and noted, for a target's first hit and for each that comes long enough after the last.
bool MayHit(PenerateHitSet& records, int key) {
    for (PenerateHitInfo& record : records) {
        if (record.enemyID == key) return record.CouldHit();
    }
    records.push_back({key, Time::Now()});
    return true;
}

// Something that a blast damages once, however many of its colliders it reaches.
struct BlastTarget {
    Ref<Object> object;
    int key = NO_KEY;
};

BlastTarget PlayerTarget(Ref<Player> player) {
    if (!player || !Targets::Rules().IsVSMode()) return {};
    return {player->GetObject(), player->channelID};
}

BlastTarget TargetOf(Collider& collider) {
    switch (collider.Owner().Layer()) {
        case ENEMY: {
            const Ref<GameUnit> unit = Targets::UnitOnEnemyLayer(collider);
            if (const auto enemy = unit.As<Enemy>()) return {enemy->GetObject(), enemy->EnemyID};
            return PlayerTarget(unit.As<Player>());
        }
        case REMOTE_PLAYER: return PlayerTarget(Targets::RemotePlayerOf(collider.Owner()));
        case DESTRUCTIBLE: {
            const Ref<Object> object = Targets::BreakableOf(collider.Owner());
            if (!object) return {};
            if (object->Tag() == TagName::FUNNEL) return {object, FUNNEL_KEY};
            const auto destructible = Targets::World()->GetDestructibleByName(*object);
            return destructible ? BlastTarget{object, destructible->ID()} : BlastTarget{};
        }
        default: return {};
    }
}

// Gathers what one contact of a projectile, or one blast, damages.
class Blast {
public:
    explicit Blast(PenerateHitSet& coolDowns) : penetratingTargets(coolDowns) {}

    void Touch(Collider& touched, const DamageProperty& record) {
        if (touched.Owner().Layer() == VOID_SHIELD) {
            const Ref<ShieldScript> shield = Targets::ShieldOf(touched);
            if (shield && !Targets::Protects(*shield, *Targets::Local())) shield->PlayerHitShield(record);
            return;
        }
        const BlastTarget target = TargetOf(touched);
        if (!target.object) return;
        taken.push_back(target.object);
        if (target.key != NO_KEY && MayHit(penetratingTargets, target.key))
            reached.Add(touched, touched.Owner().Position());
    }

    void ReachBodies(const Vector3& centre, float radius) {
        for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, radius, MaskOf(ENEMY, DESTRUCTIBLE))) {
            const BlastTarget target = TargetOf(*collider);
            if (!target.object || Contains(taken, target.object)) continue;
            // Only a wall gives cover; another body in between does not, nor does it hide a wall behind it.
            const Vector3 position = collider->Owner().Position();
            if (Physics::Linecast(centre, position, MaskOf(WALL_AGAINST_BULLET))) continue;
            taken.push_back(target.object);
            reached.Add(collider, position);
        }
    }

    void ReachPlayers(const Vector3& centre, float radius, bool ignoreShield) {
        const LayerMask bodies = ignoreShield ? MaskOf(REMOTE_PLAYER) : MaskOf(REMOTE_PLAYER, VOID_SHIELD);
        for (const Ref<RemotePlayer>& player : Targets::World()->GetRemotePlayers()) {
            if (player->IsBoss || !player->InPlayingState() || !MayHit(penetratingTargets, player->channelID)) continue;
            if (Targets::Rules().IsTeamMode() && player->Team == Targets::Local()->Team) continue;
            const Vector3 chest = player->GetPosition() + Vector3::UP;
            if (SqrDistance(centre, chest) >= Square(radius)) continue;

            const auto hit = Physics::Linecast(centre, chest, SCENERY_MASK | bodies);
            if (!hit)
                reached.Add(player->GetCollider(), chest);
            else if (!Targets::IsScenery(LayerOf(*hit)))
                reached.Add(hit->collider, hit->point);
        }
    }

    Reached reached;

private:
    PenerateHitSet& penetratingTargets;
    std::vector<Ref<Object>> taken;
};

}  // namespace

bool PenerateHitInfo::CouldHit() {
    if (Time::Now() - lastHitTime <= REPEATED_HIT_SECONDS) return false;
    lastHitTime = Time::Now();
    return true;
}

Ref<BulletRay> BulletRay::For(Ref<GameUnit> owner) { return CreateBullet(BulletType::Ray, owner).As<BulletRay>(); }

void BulletRay::ShootDetect(DamageProperty& damageProperty, const std::vector<Ray>& rays, int criticalRate,
                            Ref<ObjectPool> sparksObjectPool, float range, float damageDeductRate, float pvpDamageRate,
                            bool isPenerating) {
    Reached reached;
    for (const Ray& ray : rays) {
        if (isPenerating) {
            Pierce(ray, damageProperty, reached);
        } else if (const std::vector<Ref<Collider>> holders = BodiesHoldingTheStart(ray); !holders.empty()) {
            reached.Add(holders.front(), ray.origin);
            damageProperty.hitpoint = ray.origin;
        } else if (const auto hit = Physics::Raycast(ray, LONGEST_SHOT, SHOT_MASK)) {
            reached.Add(hit->collider, hit->point);
            damageProperty.hitpoint = hit->point;
        }
    }
    DamageDetect(damageProperty, reached.colliders, reached.points, criticalRate, sparksObjectPool, range,
                 damageDeductRate, pvpDamageRate);
}

// A ray passes out of a solid that holds its start without meeting it. A shot does not: one fired from inside the body
// of an enemy pressed against the soldier's back, between him and the lens, strikes that body. So does one fired from
// inside a boss's hit volume, which lets shots into it and only tells what they meet: a boss standing over him holds
// the lens inside it, and every shot at the body that fills the picture would leave it unmet, for the sky. A mesh
// is left to the ray, which meets it from inside too. A partner or a team-mate standing there, whom the shot would not
// hurt, lets it fly on: he is behind the soldier, unseen.
std::vector<Ref<Collider>> BulletRay::BodiesHolding(Vector3 point) {
    std::vector<Ref<Collider>> bodies = Physics::OverlapSphere(point, 0, BODY_MASK);
    std::erase_if(bodies, [](const Ref<Collider>& body) {
        return !IsStruckBody(*body) || body->GetForm() == Collider::Form::MESH;
    });
    return bodies;
}

std::optional<float> BulletRay::BodyBefore(const Ray& ray, float length) {
    if (ray.direction == Vector3::ZERO || length <= 0) return std::nullopt;
    for (const RayHit& hit : Physics::RaycastAll(ray, length, BODY_MASK)) {
        if (IsStruckBody(*hit.collider)) return hit.distance;
    }
    return std::nullopt;
}

Ref<BulletProjectile> BulletProjectile::For(Ref<GameUnit> owner) {
    return CreateBullet(BulletType::Projectile, owner).As<BulletProjectile>();
}

void BulletProjectile::ExplosionDetect(DamageProperty& damageProperty, Ref<Collider> touched, bool isPenerating,
                                       int criticalRate, PenerateHitSet& penetratingTargets,
                                       const Vector3& explosionPosition, float explosionRadius, bool penerateExplode,
                                       bool ignoreShield) {
    if (!Targets::Local()) return;
    Blast blast(penetratingTargets);
    const bool fliesOn = isPenerating && touched;
    if (fliesOn) blast.Touch(*touched, damageProperty);
    if (explosionRadius > 0 && (!fliesOn || penerateExplode)) {
        blast.ReachBodies(explosionPosition, explosionRadius);
        if (Targets::Rules().IsVSMode()) blast.ReachPlayers(explosionPosition, explosionRadius, ignoreShield);
    }
    DamageDetect(damageProperty, blast.reached.colliders, blast.reached.points, criticalRate, nullptr, LONGEST_SHOT, 0,
                 1);
}

void BulletProjectile::Explode(DamageProperty& damageProperty, const Vector3& position, float radius,
                               bool ignoreShield) {
    PenerateHitSet noEarlierHits;
    ExplosionDetect(damageProperty, nullptr, false, BLAST_CRITICAL_RATE, noEarlierHits, position, radius, false,
                    ignoreShield);
}

}  // namespace zy
