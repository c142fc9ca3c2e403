// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "engine/assets/values.h"
#include "engine/math/shapes.h"
#include "engine/math/vector.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/falling_body.h"
#include "engine/physics/physics.h"

namespace zy {

// Each definition here hands Unbuilt its own qualified name and does nothing with its arguments,
// so the parameters stay nameless. They give callers of the declared members something to link to.
// A member may have one definition in the program: when its working body is written elsewhere, its
// line here has to go in the same change, or the linker finds two.
void Collider::Describe(Fields&) { Unbuilt("Collider::Describe"); }
void Collider::OnEnable() { Unbuilt("Collider::OnEnable"); }
void Collider::OnDisable() { Unbuilt("Collider::OnDisable"); }
void Collider::SetTrigger(bool) { Unbuilt("Collider::SetTrigger"); }
void Collider::SetCenter(Vector3) { Unbuilt("Collider::SetCenter"); }
// Where a value is due, its type is given to Unbuilt in angle brackets, since it cannot be deduced
// from the name passed in. It must be the type after the arrow or convert to it.
auto Collider::WorldBounds() const -> Bounds { return Unbuilt<Bounds>("Collider::WorldBounds"); }
// The float reference is not passed on, so nothing is written to it: a caller that reads it
// afterwards must have given it a value first.
auto Collider::Raycast(const Ray&, float, float&) const -> bool { return Unbuilt<bool>("Collider::Raycast"); }
void Collider::ShapeChanged() { Unbuilt("Collider::ShapeChanged"); }
void BoxCollider::Describe(Fields&) { Unbuilt("BoxCollider::Describe"); }
auto BoxCollider::LocalBounds() const -> Bounds { return Unbuilt<Bounds>("BoxCollider::LocalBounds"); }
void BoxCollider::SetSize(Vector3) { Unbuilt("BoxCollider::SetSize"); }
void SphereCollider::Describe(Fields&) { Unbuilt("SphereCollider::Describe"); }
auto SphereCollider::LocalBounds() const -> Bounds { return Unbuilt<Bounds>("SphereCollider::LocalBounds"); }
void SphereCollider::SetRadius(float) { Unbuilt("SphereCollider::SetRadius"); }
void CapsuleCollider::Describe(Fields&) { Unbuilt("CapsuleCollider::Describe"); }
auto CapsuleCollider::LocalBounds() const -> Bounds { return Unbuilt<Bounds>("CapsuleCollider::LocalBounds"); }
void CapsuleCollider::SetRadius(float) { Unbuilt("CapsuleCollider::SetRadius"); }
void CapsuleCollider::SetHeight(float) { Unbuilt("CapsuleCollider::SetHeight"); }
void CapsuleCollider::SetAxis(int) { Unbuilt("CapsuleCollider::SetAxis"); }
void MeshCollider::Describe(Fields&) { Unbuilt("MeshCollider::Describe"); }
auto MeshCollider::LocalBounds() const -> Bounds { return Unbuilt<Bounds>("MeshCollider::LocalBounds"); }
auto MeshCollider::GetMesh() const -> std::shared_ptr<Mesh> { return Unbuilt<std::shared_ptr<Mesh>>("MeshCollider::GetMesh"); }
void MeshCollider::SetMesh(std::shared_ptr<Mesh>) { Unbuilt("MeshCollider::SetMesh"); }
void CharacterController::Describe(Fields&) { Unbuilt("CharacterController::Describe"); }
// A return type after the parameters is looked up in the class's scope too, so one nested in the
// class needs no prefix.
auto CharacterController::Move(Vector3) -> CollisionFlags { return Unbuilt<CollisionFlags>("CharacterController::Move"); }
void FallingBody::Describe(Fields&) { Unbuilt("FallingBody::Describe"); }
void FallingBody::Update() { Unbuilt("FallingBody::Update"); }
// The optional leaves room for no hit at all; RaycastAll and OverlapSphere return vectors, which
// can be empty instead.
auto Physics::Raycast(const Ray&, float, LayerMask) -> std::optional<RayHit> { return Unbuilt<std::optional<RayHit>>("Physics::Raycast"); }
auto Physics::RaycastAll(const Ray&, float, LayerMask) -> std::vector<RayHit> { return Unbuilt<std::vector<RayHit>>("Physics::RaycastAll"); }
auto Physics::Linecast(Vector3, Vector3, LayerMask) -> std::optional<RayHit> { return Unbuilt<std::optional<RayHit>>("Physics::Linecast"); }
auto Physics::SphereCast(const Ray&, float, float, LayerMask) -> std::optional<RayHit> { return Unbuilt<std::optional<RayHit>>("Physics::SphereCast"); }
auto Physics::OverlapSphere(Vector3, float, LayerMask) -> std::vector<Ref<Collider>> { return Unbuilt<std::vector<Ref<Collider>>>("Physics::OverlapSphere"); }
// Takes two layer numbers, where the queries above take a LayerMask.
auto Physics::LayersMeet(int, int) -> bool { return Unbuilt<bool>("Physics::LayersMeet"); }
void Physics::SetLayersMeet(int, int, bool) { Unbuilt("Physics::SetLayersMeet"); }

}  // namespace zy
