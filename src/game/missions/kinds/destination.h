#pragma once

#include <cstdint>

#include "game/missions/kinds/hold_zone.h"
#include "game/missions/mission.h"

namespace zy {

class MissionDestination;

// One of the points that a destination mission leads through.
class MissionDestinationCheckScript : public HoldZone {
public:
    MissionDestinationCheckScript() : HoldZone(0.1f, 5, 1) {}

    void SetMissionDestination(MissionDestination& mission);
    bool Arrived() const { return mArrived; }

    int Id = 0;  // its place in the order of visit
    Ref<MissionDestinationCheckScript> Next;

private:
    void OnHeld() override;

    bool mArrived = false;
    Ref<MissionDestination> mMissionDestination;
};

// Reach a series of points, in order.
class MissionDestination : public Mission {
public:
    void LoadConfig(int row) override;
    void LevelStart() override;
    EMissionProcess CheckIfComplete() override;
    void ReFreshMissionTarget() override;
    std::string GetProgressText() const override { return SummaryWith(mArrivedNumber, mTotalNumber); }
    float GetProgressPercentage() const override { return Share(mArrivedNumber, mTotalNumber); }

    // The point shows on the radar, with the arrow that points the way to it.
    void AddRadarPoint(const MissionDestinationCheckScript& point);
    void RemoveRadarPoint(const MissionDestinationCheckScript& point);
    void IncreaseArrivedNumber() { ++mArrivedNumber; }
    // The player is to go there next.
    void HeadFor(MissionDestinationCheckScript& point);
    // The point he is to reach now (none before the level starts, or on a level without points).
    const Ref<MissionDestinationCheckScript>& CurrentPoint() const { return mCurrentPointScript; }

private:
    void LinkPoints();
    void CreateGuideArrow();

    std::vector<uint8_t> mIdList;
    int mTotalNumber = 0;
    int mArrivedNumber = 0;
    Ref<MissionDestinationCheckScript> mCurrentPointScript;
    Ref<MissionDestinationCheckScript> mLastPointScript;
    Ref<Object> instructObject;  // the arrow over the player's head in the campaign's first level
};

}  // namespace zy
