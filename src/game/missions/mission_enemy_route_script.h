#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace zy {

// A route in a level, with a speed and a wait for each of its points.
class MissionEnemyRouteScript : public Component {
public:
    Vector3 GetNextPointPosition() const;
    float GetWaitTime() const;
    float GetSpeed() const;
    bool isTheLastPoint() const;

    std::vector<Ref<Object>> PathPoints;
    std::vector<float> SpeedValues;
    std::vector<float> WaitTime;
    int currentIndex = 0;
};

}  // namespace zy
