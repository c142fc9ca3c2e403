#pragma once

#include <vector>

namespace zy {

// When one target was last hit by a projectile that flies on, or by a repeated blast.
struct PenerateHitInfo {
    // True when the target may be hit again; the hit is then noted.
    bool CouldHit();

    int enemyID = 0;  // an enemy's or destructible's id, a player's channel id, or 0 for any funnel
    float lastHitTime = 0;
};

// At most one record for each id.
using PenerateHitSet = std::vector<PenerateHitInfo>;

}  // namespace zy
