#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "game/modes/team_name.h"

namespace zy {

// A control point, which a team takes by standing in it.
class PointScript : public Component {
public:
    static constexpr float PointControlNeedValue = 10;
    static constexpr uint8_t NO_TEAM = 2;

    TeamName GetController() const { return mController; }
    uint8_t GetAttackNetualTeam() const { return attackNeutralTeam; }
    // A TeamName, or NO_TEAM.
    uint8_t GetCapturingTeam() const;

    bool isNeutral = true;
    float mBalance = 0;  // progress of a capture, up to PointControlNeedValue
    TeamName mController = TeamName::Blue;
    uint8_t attackNeutralTeam = NO_TEAM;
};

}  // namespace zy
