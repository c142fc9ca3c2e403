#pragma once

#include "engine/core/component.h"

namespace zy {

// On the object "__MissionTest": says how a scene is played when it is opened without the menus.
class MissionTest : public Component {
public:
    void Describe(Fields& f) override;

    int Stage = 0;
    int SubStage = 0;
    // The start in a versus level, which has no spawn groups.
    bool IsTeam = false;
    int SpawnPoint = 0;
};

}  // namespace zy
