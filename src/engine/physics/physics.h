// Queries on the colliders of the scene. Rays hit triggers and character controllers too, skip a convex collider
// that holds their origin, and hit meshes from both sides.
#pragma once

#include <optional>
#include <vector>

#include "engine/assets/values.h"
#include "engine/physics/collider.h"

namespace zy {

struct RayHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

namespace Physics {

// Longer than any level is wide.
inline constexpr float LONGEST_RAY = 10'000;

// The nearest hit. The direction may have any length; a zero one hits nothing.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = INFINITE, LayerMask mask = ALL_LAYERS);
// One hit for each collider, nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = INFINITE, LayerMask mask = ALL_LAYERS);
std::optional<RayHit> Linecast(Vector3 from, Vector3 to, LayerMask mask = ALL_LAYERS);
std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask = ALL_LAYERS);
// In an order that is the same on every run.
std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, LayerMask mask = ALL_LAYERS);

// Whether triggers and characters on these layers meet. content/physics/layers.xml says so at the start.
bool LayersMeet(int a, int b);
void SetLayersMeet(int a, int b, bool meet);

}  // namespace Physics
}  // namespace zy
