#pragma once

#include "base/ref.h"

namespace zy {

class Player;

// A zone on the ground that pulls players towards its centre, or pushes them away, for a while.
struct BlackHole {
    float x = 0;
    float z = 0;
    float radius = 0;
    float speed = 0;                // units a second
    float BlackHoleStartTime = 0;   // game time on this device
    float BlackHoleDuringTime = 0;  // seconds
    Ref<Player> owner;
    bool isAttract = true;
};

}  // namespace zy
