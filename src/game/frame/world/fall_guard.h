// Nothing falls out of a level for ever. Far below its lowest floor a soldier is put back where he last stood on
// the ground, with the carrier he drives, and an enemy counts as killed, so that the battle can still be decided.
#pragma once

#include <optional>
#include <string>

#include "engine/math/vector.h"

namespace zy {

class GameWorld;

class FallGuard {
public:
    // How far below the lowest floor a thing counts as lost.
    static constexpr float DEPTH = 30;

    void Step(GameWorld& world);
    // None in a scene without floors.
    std::optional<float> KillHeight();

private:
    void GuardSoldier(GameWorld& world, float killHeight);
    void GuardEnemies(GameWorld& world, float killHeight) const;

    std::string mScene;
    std::optional<float> mKillHeight;
    std::optional<Vector3> mLastGround;
};

}  // namespace zy
