/*
 * Answers ray, sphere and overlap queries in two stages. The trees of PhysicsBody first give the
 * bodies whose bounds may be met, then each body's exact shape decides. Shapes report impacts as
 * fractions of the motion, which become distances here. The table of meeting layers is loaded at
 * its first use and lives on for the whole run, so changes made to it stay in force.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <array>

#include "engine/assets/resources.h"
#include "engine/physics/physics_body.h"

namespace zy {
namespace {

using LayerTable = std::array<LayerMask, 32>;

// Writes both halves of the table, since a lookup reads the row of one layer only and must get the
// same answer from either side.
void SetMeeting(LayerTable& table, int a, int b, bool meet) {
    At(table, a) = meet ? At(table, a) | MaskOf(b) : At(table, a) & ~MaskOf(b);
    At(table, b) = meet ? At(table, b) | MaskOf(a) : At(table, b) & ~MaskOf(a);
}

// Every pair meets until a row says otherwise; a later row overrules an earlier one.
std::shared_ptr<LayerTable> BuildLayerTable(const Node& definition) {
    auto table = std::make_shared<LayerTable>();
    table->fill(ALL_LAYERS);
    for (const Node& row : definition.children) {
        row.AllowOnly({"layers", "meet"});
        const auto layers = row.Get<LayerMask>("layers"), met = row.Get<LayerMask>("meet");
        for (int a = 0; a < 32; ++a) {
            // A row settles its layers against all 32, not just those it names. A row for layer 3
            // that meets 0 and 5 therefore parts layer 3 from the rest, itself included.
            for (int b = 0; b < 32 && layers.Has(a); ++b) SetMeeting(*table, a, b, met.Has(b));
        }
    }
    return table;
}

LayerTable& Layers() {
    static LayerTable table = [] {
        // The authored table is copied, so SetLayersMeet changes this copy and not the loaded
        // asset. Without an asset, an empty definition lets all layers meet.
        const std::shared_ptr<LayerTable> authored = Resources::Load<LayerTable>("Physics/Layers");
        return authored ? *authored : *BuildLayerTable(Node());
    }();
    return table;
}

template <class Test>
std::vector<RayHit> NearestFirst(const std::vector<PhysicsBody*>& bodies, float length, Test test) {
    std::vector<RayHit> hits;
    for (const PhysicsBody* body : bodies) {
        if (const std::optional<geometry::Impact> impact = test(body->Shape())) {
            hits.push_back({body->GetCollider(), impact->point, impact->normal, impact->fraction * length});
        }
    }
    // Bodies come in ascending number, and a stable sort keeps that order among equal distances,
    // so ties fall the same way each time.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

// What NearestFirst would put first, without keeping the others.
template <class Test>
std::optional<RayHit> Nearest(const std::vector<PhysicsBody*>& bodies, float length, Test test) {
    std::optional<RayHit> nearest;
    for (const PhysicsBody* body : bodies) {
        if (const std::optional<geometry::Impact> impact = test(body->Shape())) {
            const float distance = impact->fraction * length;
            // The strict comparison keeps the first of equally distant bodies, which matches the
            // stable sort in NearestFirst.
            if (!nearest || distance < nearest->distance)
                nearest = RayHit{body->GetCollider(), impact->point, impact->normal, distance};
        }
    }
    return nearest;
}

}  // namespace

ZY_ASSET(LayerTable, LayerTable, BuildLayerTable);

LayerMask LayersMetBy(int layer) { return At(Layers(), layer); }

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    // The default distance is infinite, and infinity times a zero component of the direction would
    // be NaN. A negative distance becomes 0 and hits nothing.
    const float length = Clamp(maxDistance, 0.0f, LONGEST_RAY);
    const Vector3 motion = ray.direction.Normalized() * length;
    return NearestFirst(PhysicsBody::AlongSegment(ray.origin, ray.origin + motion, mask), length,
                        [&](const WorldShape& shape) { return shape.Cast(ray.origin, motion); });
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    const float length = Clamp(maxDistance, 0.0f, LONGEST_RAY);
    const Vector3 motion = ray.direction.Normalized() * length;
    return Nearest(PhysicsBody::AlongSegment(ray.origin, ray.origin + motion, mask), length,
                   [&](const WorldShape& shape) { return shape.Cast(ray.origin, motion); });
}

std::optional<RayHit> Physics::Linecast(Vector3 from, Vector3 to, LayerMask mask) {
    return Raycast({from, to - from}, Distance(from, to), mask);
}

std::optional<RayHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask) {
    const float length = Clamp(maxDistance, 0.0f, LONGEST_RAY);
    const Vector3 motion = ray.direction.Normalized() * length;
    const geometry::Capsule sphere{ray.origin, ray.origin, radius};
    // The candidates come from the box around the whole sweep, because the sphere can touch bodies
    // that its centre line misses. Unlike a ray, a sphere that starts in contact and moves further
    // in hits at distance 0.
    return Nearest(PhysicsBody::Near(SweptBounds(sphere, motion), mask), length,
                   [&](const WorldShape& shape) { return shape.Sweep(sphere, motion); });
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 center, float radius, LayerMask mask) {
    const geometry::Capsule sphere{center, center, radius};
    std::vector<Ref<Collider>> colliders;
    for (const PhysicsBody* body : PhysicsBody::Near(geometry::BoundsOf(sphere), mask)) {
        if (body->Shape().Overlaps(sphere)) colliders.emplace_back(body->GetCollider());
    }
    return colliders;
}

bool Physics::LayersMeet(int a, int b) { return LayersMetBy(a).Has(b); }
// Takes effect with the next lookup, including the one that a FallingBody makes in its update.
void Physics::SetLayersMeet(int a, int b, bool meet) { SetMeeting(Layers(), a, b, meet); }

}  // namespace zy
