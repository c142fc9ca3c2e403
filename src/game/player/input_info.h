#pragma once

#include "engine/math/vector.h"

namespace zy {

enum class MoveDirection { Forward, Backward, Left, Right };

// One frame of a player's input, as states and weapons read it.
struct InputInfo {
    bool fire = false;
    bool moving = false;    // a finger is on the move stick
    Vector3 moveDirection;  // in the world, with a downward part that keeps the soldier on the floor
    MoveDirection dir = MoveDirection::Forward;

    bool IsMoving() const { return moveDirection.x != 0 || moveDirection.z != 0; }
};

}  // namespace zy
