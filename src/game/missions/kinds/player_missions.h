// The missions that measure the player, and need nothing of the level.
#pragma once

#include "game/missions/mission.h"

namespace zy {

class Player;

ZY_ENUM(MissionPlayerStatusType, NO_MISSION, HP, COMBO, PRECISION, MOVE_DISTANCE, TIME, DAMAGE_TO_BOSS,
        PROTECTED_ITEM_HP);

// Fills a slot that has no goal.
class MissionEmpty : public Mission {
public:
    void LoadConfig(int) override {}
    EMissionProcess CheckIfComplete() override { return mProcess; }
};

// Stay alive for a time.
class MissionSurvival : public Mission {
public:
    void LoadConfig(int row) override;
    EMissionProcess CheckIfComplete() override;
    float GetProgressPercentage() const override { return Share(Elapsed(), mSurvivalTime); }

protected:
    int mSurvivalTime = 0;
};

// An endless battle, which only counts the kills.
class MissionInfinite : public Mission {
public:
    EMissionProcess CheckIfComplete() override { return mProcess; }
    std::string GetProgressText() const override { return SummaryWith(std::to_string(GetKilledCount())); }
    int GetKilledCount() const;
};

// Keep, or reach, a figure: health, combo, hit rate, distance, time, damage to the boss or the health of what is
// protected.
class MissionPlayerStatus : public Mission {
public:
    void LoadConfig(int row) override;
    void LevelStart() override;
    EMissionProcess CheckIfComplete() override;
    float GetProgressPercentage() const override;

private:
    // When the figure is looked at.
    enum class Rule {
        Never,
        Reach,  // success as soon as it is met
        Keep,   // failure as soon as it is not, and success at the end
        AtEnd,
    };

    Rule RuleOf() const;
    // None while there is nothing to measure.
    std::optional<float> Measure(const Player& player) const;

    MissionPlayerStatusType mType = MissionPlayerStatusType::NO_MISSION;
    int mTargetAmount = 0;
    bool mNeedLarger = false;  // at least the target; otherwise at most
    bool mNeedAlways = false;
    float mTotalMoveDistance = 0;
};

}  // namespace zy
