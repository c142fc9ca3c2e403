#pragma once

#include "game/missions/mission.h"

namespace zy {

// Kill the enemies that walk a route before one of them reaches its end.
class MissionKillRouteEnemy : public Mission {
public:
    EMissionProcess CheckIfComplete() override;

    void AddKillNum();
    void FailTheMission();
};

}  // namespace zy
