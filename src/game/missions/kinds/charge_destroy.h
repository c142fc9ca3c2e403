#pragma once

#include <cstdint>

#include "game/missions/kinds/hold_zone.h"
#include "game/missions/mission.h"

namespace zy {

class MissionChargeDestroy;

// The charger at which the player's weapons get the power to harm the mission's targets.
class MissionPowerScript : public HoldZone {
public:
    MissionPowerScript() : HoldZone(0.5f, 2, 3) {}

    void SetMission(MissionChargeDestroy& mission);

private:
    void OnHeld() override;
    bool NeedsPanel() const override { return true; }
    bool NeedsPlayingState() const override { return false; }

    Ref<MissionChargeDestroy> mMission;
};

// Destroy objects that only a charged player can harm. Each stage that he breaks costs the charge.
class MissionChargeDestroy : public Mission {
public:
    void LoadConfig(int row) override;
    void LevelStart() override;
    EMissionProcess CheckIfComplete() override { return SucceedIf(mDestroyedCount == mTotalNumber); }
    std::string GetProgressText() const override { return SummaryWith(mDestroyedCount, mTotalNumber); }
    float GetProgressPercentage() const override { return Share(mDestroyedCount, mTotalNumber); }

    // The radar shows the charger while the player is not charged, and the targets left while he is.
    void AddMissionChargerPoint();
    void AddMissionDestructiblePoint();
    void RemoveMissionDestructiblePoint();
    void IncreaseDestroyedNumber() { ++mDestroyedCount; }

    Ref<Object> mPowerCharger;

private:
    void FindCharger();
    void FindTargets();

    uint8_t mPowerId = 0;
    std::vector<uint8_t> mItemIdList;
    int mTotalNumber = 0;
    int mDestroyedCount = 0;
    std::vector<Ref<Object>> mDestructibleItems;
};

// Two kinds that the tables may name, and that ask for nothing yet: they stay open.
class MissionRandomDestruction : public Mission {
public:
    EMissionProcess CheckIfComplete() override { return mProcess; }
};

class MissionItemDestruction : public Mission {
public:
    EMissionProcess CheckIfComplete() override { return mProcess; }
};

}  // namespace zy
