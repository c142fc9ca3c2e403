#include "engine/physics/collider.h"

namespace zy {

class PhysicsBody {};

Collider::Collider() = default;
Collider::~Collider() = default;

}  // namespace zy
