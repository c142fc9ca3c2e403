// Whether an enemy's colliders lie within its reach, as the cheap tests of distance take it.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/enemies/enemy.h"

namespace zy {

// Compares each collider's world box with a cube around the enemy's position, one axis at a time.
// With the enemy at x 5 and a reach of 2, a box from 3 to 7 passes and one that ends at 7.1 does
// not. The first box outside ends the check and is named; an enemy without colliders passes.
inline testing::AssertionResult WithinItsReach(const Enemy& enemy) {
    const float reach = enemy.BodyReach();
    const Vector3 at = enemy.GetPosition();
    constexpr float ROUNDING = 0.001f;
    for (const Ref<Collider>& collider : enemy.GetObject()->GetComponentsInChildren<Collider>()) {
        const Bounds box = collider->WorldBounds();
        for (int axis = 0; axis < 3; ++axis) {
            if (box.min[axis] >= at[axis] - reach - ROUNDING && box.max[axis] <= at[axis] + reach + ROUNDING) continue;
            return testing::AssertionFailure() << collider->Owner().Path() << " reaches " << box.min[axis] - at[axis]
                                               << " to " << box.max[axis] - at[axis] << " on axis " << axis
                                               << ", beyond " << reach;
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace zy
