#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace zy {

class Object;

// Turns a shoulder and an elbow so that the hand reaches the target, or points at it when it is too far.
// The elbow bends towards `bendTowards` (a world point), or else stays on the side it is on.
void SolveTwoBoneIk(Object& shoulder, Object& elbow, Object& hand, Vector3 target,
                    std::optional<Vector3> bendTowards = std::nullopt);

}  // namespace zy
