/*
 * Moves a ball under gravity and stops it at the nearest solid collider in its path. Each update
 * changes the velocity first, then sweeps the ball along that frame's motion and places it at the
 * impact. What is left of the motion after an impact is dropped, and the changed velocity acts
 * from the next update on.
 */
#include "engine/physics/falling_body.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/physics/physics_body.h"

namespace zy {
namespace {

// The share of its speed along a surface that the body keeps at each touch.
constexpr float SLIDE_KEPT = 0.8f;

std::optional<geometry::Impact> FirstImpact(const Object& object, const geometry::Capsule& ball, Vector3 motion) {
    std::optional<geometry::Impact> first;
    for (const PhysicsBody* body : PhysicsBody::Near(SweptBounds(ball, motion), LayersMetBy(object.Layer()))) {
        if (body->GetCollider().IsTrigger() || body->GetCollider().Owner().IsInside(object)) continue;
        const auto impact = body->Shape().Sweep(ball, motion);
        if (impact && (!first || impact->fraction < first->fraction)) first = impact;
    }
    return first;
}

}  // namespace

ZY_COMPONENT(FallingBody);

void FallingBody::Describe(Fields& f) {
    f("Velocity", Velocity);
    f("Mass", Mass);
    f("Radius", Radius);
    f("Bounciness", Bounciness);
    f("UseGravity", UseGravity);
}

void FallingBody::Update() {
    if (UseGravity) Velocity.y += GRAVITY * Time::Delta();
    const Vector3 position = Owner().Position(), motion = Velocity * Time::Delta();
    const auto impact = FirstImpact(Owner(), {position, position, Radius}, motion);
    Owner().SetPosition(position + motion * (impact ? impact->fraction : 1));
    if (!impact) return;
    // Only the part of the velocity along the normal bounces. On a floor, (3, -4, 0) has inward
    // (0, -4, 0) and becomes (2.4, 1.2, 0) with a Bounciness of 0.3.
    const Vector3 inward = Project(Velocity, impact->normal);
    Velocity = (Velocity - inward) * SLIDE_KEPT - inward * Bounciness;
}

}  // namespace zy
