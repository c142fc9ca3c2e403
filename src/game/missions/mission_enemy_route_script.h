#pragma once

#include "engine/math/vector.h"
#include "game/missions/mission_markers.h"

namespace zy {

// The route of an enemy that makes for an exit, and how far along it he is.
class MissionEnemyRouteScript : public MarkedPath {
public:
    Vector3 GetNextPointPosition() const;
    float GetWaitTime() const;
    float GetSpeed() const;
    bool isTheLastPoint() const;

    int currentIndex = 0;
};

}  // namespace zy
