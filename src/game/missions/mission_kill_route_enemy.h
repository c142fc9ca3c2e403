#pragma once

#include "game/missions/mission.h"

namespace zy {

class Enemy;
class Object;

// Kill the enemies that walk a route before one of them reaches its end.
class MissionKillRouteEnemy : public Mission {
public:
    void LoadConfig(int row) override;
    void LevelStart() override;
    EMissionProcess CheckIfComplete() override;
    std::string GetProgressText() const override;
    float GetProgressPercentage() const override;

    // Mark the newest route enemy and his exit.
    void SetFlag(Enemy& enemy);
    void SetDestination(Object& point);
    void AddKillNum();
    void FailTheMission();

private:
    int mTotalNumber = 0;
    int mCurrentNumber = 0;
    Ref<Object> Flag;
    Ref<Object> Portal;
};

}  // namespace zy
