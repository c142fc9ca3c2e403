// The only dynamics there is: a ball that falls, bounces and comes to rest, for grenades and debris.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace zy {

class FallingBody : public Component {
public:
    Vector3 Velocity;
    float Mass = 1;
    float Radius = 0.15f;
    float Bounciness = 0.3f;
    bool UseGravity = true;

    void Describe(Fields& f) override;
    void Update() override;
    void AddImpulse(Vector3 impulse) { Velocity += impulse / Mass; }
};

}  // namespace zy
