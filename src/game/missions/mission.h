#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/ref.h"
#include "game/frame/global.h"
#include "game/missions/mission_action.h"
#include "game/missions/mission_type.h"

namespace zy {

class SheetRow;
enum class EnemyType;

// One goal of a sub-stage. The main mission decides whether the sub-stage is won; side missions are saved only if it
// is.
class Mission : public Referable {
public:
    // The actions of a mission by trigger id, each list in the order of the table.
    using Actions = OrderedMap<int, std::vector<std::shared_ptr<MissionAction>>>;

    static constexpr int ACTION_NUMBER = 8;  // the steps into which a goal is divided, with a trigger for each
    static constexpr int SUCCESS_ACTION_ID = 98;
    static constexpr int FAIL_ACTION_ID = 99;

    virtual void LoadConfig(int row);
    virtual void LevelStart();
    virtual EMissionProcess CheckIfComplete() = 0;
    virtual void ReFreshMissionTarget();
    virtual std::string GetProgressText() const { return SummaryText; }
    virtual float GetProgressPercentage() const { return 0; }

    // Without a difficulty: at the selected one.
    int GetRewardCash() const;
    virtual int GetRewardCash(EDifficultMode mode) const;
    int GetRewardMithril() const;
    virtual int GetRewardMithril(EDifficultMode mode) const;

    EMissionProcess Process() const { return mProcess; }
    void SetComplete() { mStatus = EMissionStatus::COMPLETED; }
    void SetHalfComplete() { mStatus = EMissionStatus::HALF_COMPLETED; }
    void SetUnComplete() { mStatus = EMissionStatus::UMCOMPLETED; }
    bool IsComplete() const { return mStatus == EMissionStatus::COMPLETED; }
    bool IsHalfComplete() const { return mStatus == EMissionStatus::HALF_COMPLETED; }
    bool IsAtLeastHalfComplete() const { return mStatus != EMissionStatus::UMCOMPLETED; }

    void AddMissionActions(Actions actions);
    // Fires the next numbered trigger.
    void TriggerAction();
    void TriggerSuccessAction();
    void TriggerFailAction();
    int ActionCounter() const { return mActionCounter; }
    std::vector<EnemyType> GetBossTypeList() const;

    const GameDataTable& GetDataTable() const;
    const GameDataTable& GetRobotTable() const;

    int ID = 0;  // (stage + 1) * 100 + sub-stage * 10 + index + 1
    EDifficultMode DifficultMode{};
    MissionType Type = MissionType::NONE;
    bool IsMainMission = false;
    int TimeLimitation = 0;  // seconds; 0 is none
    std::string SummaryText;
    EMissionStatus mStatus = EMissionStatus::UMCOMPLETED;
    int mGoldReward = 0;
    int mMithrilReward = 0;
    int mGoldReward_Heroic = 0;
    int mMithrilReward_Heroic = 0;
    float mMissionRefreshInterval = Global::REFRESH_MISSION_INTERVAL;
    bool mIsBossAppeared = false;

protected:
    // The kind's row of its parameter sheet.
    std::optional<SheetRow> ParameterRow() const;
    bool IsOpen() const { return mProcess == EMissionProcess::NORMAL; }
    // Settles an open mission when the goal is met. Gives the process either way.
    EMissionProcess SucceedIf(bool met);
    // The measure at which the next trigger is due, when `total` is divided into that many steps.
    int NextTriggerAt(int total, int steps = ACTION_NUMBER) const;
    // The player is reminded of his target when it has taken more than its share of the time limit.
    void ShareTimeAmong(int targets);
    float Elapsed() const;  // since the level started
    // The summary with a highlighted tally after it.
    std::string SummaryWith(const std::string& tally) const;
    std::string SummaryWith(int count, int target) const;
    static float Share(float part, int whole) { return whole == 0 ? 0 : part / whole; }

    EMissionProcess mProcess = EMissionProcess::NORMAL;
    int mActionCounter = 0;
    Actions mActionDictionary;

private:
    const GameDataTable& Sheet(const std::string& name) const;
    void StartActions(int trigger);

    float mStartTime = 0;
};

// The missions of one sub-stage. A slot may be empty.
struct MissionGroup {
    std::array<std::unique_ptr<Mission>, Global::MISSION_SIZE> MissionArray;
};

}  // namespace zy
