#pragma once

#include <array>
#include <string>

#include "game/frame/global.h"
#include "game/profile/difficult_mode.h"

namespace zy {

// The campaign progress of one difficulty: which missions are done and how far the levels are unlocked.
// An index outside the grid throws.
class MissionState {
public:
    explicit MissionState(EDifficultMode mode);

    EDifficultMode GetDifficultMode() const { return mMode; }

    bool GetMissionStatus(int stage, int subStage, int mission) const;
    // Completing a mission also records the reward version under which it was completed.
    void SetMissionStatus(int stage, int subStage, int mission, bool completed);
    const std::string& GetMissionVersionStatus(int stage, int subStage, int mission) const;
    void SetMissionVersionStatus(int stage, int subStage, int mission, const std::string& version);

    int GetUnlockedStageId() const { return mUnlockedStageId; }
    void SetUnlockedStageId(int stage) { mUnlockedStageId = stage; }
    int GetUnlockedSubStageId() const { return mUnlockedSubStageId; }
    void SetUnlockedSubStageId(int subStage) { mUnlockedSubStageId = subStage; }

private:
    struct Entry {
        bool completed = false;
        std::string version;
    };

    EDifficultMode mMode;
    int mUnlockedStageId = 0;
    int mUnlockedSubStageId = 0;
    std::array<std::array<std::array<Entry, Global::MISSION_SIZE>, Global::TOTAL_SUB_STAGE>, Global::TOTAL_STAGE>
        mMissions;
};

}  // namespace zy
