/*
 * Ties a collider's settings to the physics body that stands for it while it is enabled. The
 * setters store a value and then refresh that body if there is one, so they work just as well on a
 * disabled collider. World bounds and the single raycast go through a shape made from the collider
 * at the time of the call and need no body.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <optional>

#include "engine/core/fields.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_body.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace zy {

ZY_COMPONENT(BoxCollider);
ZY_COMPONENT(SphereCollider);
ZY_COMPONENT(CapsuleCollider);
ZY_COMPONENT(MeshCollider);

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& f) {
    f("IsTrigger", mIsTrigger);
    f("Seeks", mSeeks);
    f("Center", mCenter);
}

void Collider::OnEnable() { mBody = std::make_unique<PhysicsBody>(*this); }
void Collider::OnDisable() { mBody.reset(); }

void Collider::ShapeChanged() {
    if (mBody) mBody->Refresh();
}

// Needs no refresh, since the flag is no part of the shape.
void Collider::SetTrigger(bool trigger) { mIsTrigger = trigger; }

void Collider::SetCenter(Vector3 center) {
    mCenter = center;
    ShapeChanged();
}

Bounds Collider::WorldBounds() const { return WorldShape(*this).GetBounds(); }

bool Collider::Raycast(const Ray& ray, float maxDistance, float& distance) const {
    const float length = std::min(maxDistance, Physics::LONGEST_RAY);
    // The direction may have any length, as it is normalized first. The impact's fraction is a
    // share of the capped length: 0.25 of a cast of 40 gives a distance of 10. On a miss
    // `distance` keeps its old value.
    const auto impact = WorldShape(*this).Cast(ray.origin, ray.direction.Normalized() * length);
    if (impact) distance = impact->fraction * length;
    return impact.has_value();
}

void BoxCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("Size", mSize);
}

Bounds BoxCollider::LocalBounds() const { return Bounds::FromCenter(mCenter, mSize); }

void BoxCollider::SetSize(Vector3 size) {
    mSize = size;
    ShapeChanged();
}

void SphereCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("Radius", mRadius);
}

Bounds SphereCollider::LocalBounds() const { return Bounds::FromCenter(mCenter, Vector3::ONE * (2 * mRadius)); }

void SphereCollider::SetRadius(float radius) {
    mRadius = radius;
    ShapeChanged();
}

void CapsuleCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("Radius", mRadius);
    f("Height", mHeight);
    f("Axis", mAxis);
}

Bounds CapsuleCollider::LocalBounds() const {
    Vector3 size = Vector3::ONE * (2 * mRadius);
    // The height counts from tip to tip and cannot be less than the two round ends: radius 0.5
    // with height 0.6 gives 1 along the axis. Axis() clamps, so the index is valid whatever number
    // was stored.
    size[Axis()] = std::max(mHeight, 2 * mRadius);
    return Bounds::FromCenter(mCenter, size);
}

void CapsuleCollider::SetRadius(float radius) {
    mRadius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    mHeight = height;
    ShapeChanged();
}

void CapsuleCollider::SetAxis(int axis) {
    mAxis = axis;
    ShapeChanged();
}

void MeshCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("Mesh", mMesh);
    f("MoreMeshes", mMore);
}

// A mesh set on the collider wins over the drawn one. The renderer is asked on each call, and the
// result is null when neither has a mesh.
std::shared_ptr<Mesh> MeshCollider::GetMesh() const {
    if (mMesh) return mMesh;
    const Ref<MeshRenderer> renderer = Owner().GetComponent<MeshRenderer>();
    return renderer ? renderer->mesh : nullptr;
}

std::vector<std::shared_ptr<Mesh>> MeshCollider::GetMeshes() const {
    std::vector<std::shared_ptr<Mesh>> meshes;
    if (std::shared_ptr<Mesh> mesh = GetMesh()) meshes.push_back(std::move(mesh));
    meshes.insert(meshes.end(), mMore.begin(), mMore.end());
    return meshes;
}

Bounds MeshCollider::LocalBounds() const {
    std::optional<Bounds> bounds;
    for (const std::shared_ptr<Mesh>& mesh : GetMeshes()) {
        // An empty mesh has no extent of its own and must not stretch the box. The optional lets
        // the union start from the first filled mesh instead of from a default box.
        if (mesh->vertices.empty()) continue;
        if (bounds) {
            bounds->Include(mesh->GetBounds());
        } else {
            bounds = mesh->GetBounds();
        }
    }
    if (bounds) return *bounds;
    // Reached when no mesh has vertices: the first one's own bounds serve, or default bounds
    // without any mesh.
    const std::shared_ptr<Mesh> mesh = GetMesh();
    return mesh ? mesh->GetBounds() : Bounds();
}

void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) { SetMeshes({std::move(mesh)}); }

void MeshCollider::SetMeshes(std::vector<std::shared_ptr<Mesh>> meshes) {
    // Nulls go first, so that the front is a real mesh: A, null, B leaves A as the main mesh and B
    // after it. If nothing remains, the main mesh is null and GetMesh turns to the renderer.
    std::erase(meshes, nullptr);
    mMesh = meshes.empty() ? nullptr : meshes.front();
    // The min keeps the start at the end of an empty list, where one step further would be out of
    // range.
    mMore.assign(meshes.begin() + std::min<size_t>(meshes.size(), 1), meshes.end());
    ShapeChanged();
}

}  // namespace zy
