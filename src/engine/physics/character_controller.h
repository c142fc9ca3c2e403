// An upright capsule that walks: it slides along walls and climbs steps and slopes. It has no gravity of its own.
// Writing its object's position teleports it.
#pragma once

#include "engine/assets/values.h"
#include "engine/physics/collider.h"

namespace zy {

struct CollisionFlags {
    bool sides = false;
    bool above = false;
    bool below = false;
};

class CharacterController : public CapsuleCollider {
public:
    float StepOffset = 0.4f;
    float SlopeLimit = 50;  // degrees

    void Describe(Fields& f) override;
    Form GetForm() const override { return Form::UPRIGHT_CAPSULE; }

    // Does nothing while it is switched off. Of the layers that it meets, only those of `solid` stop it.
    CollisionFlags Move(Vector3 displacement, LayerMask solid = ALL_LAYERS);
    // These tell of the last move.
    bool IsGrounded() const { return mFlags.below; }
    CollisionFlags Flags() const { return mFlags; }
    Vector3 Velocity() const { return mVelocity; }

private:
    CollisionFlags mFlags;
    Vector3 mVelocity;
};

}  // namespace zy
