// The two missions of a boss fight: the approach, and the fight itself.
#pragma once

#include <algorithm>

#include "game/missions/mission.h"

namespace zy {

class EnemyBoss;
class LocalPlayer;

ZY_ENUM(EMissionBossType, NONE = -1, SLASHER, DEADEYE, FROSTSTONE, VEREZAROZI, CRIMSONQUEEN);

// Kill the level's boss, or online the pair of bosses chosen for the room.
class MissionBoss : public Mission {
public:
    void LoadConfig(int row) override;
    void LevelStart() override;
    EMissionProcess CheckIfComplete() override;
    // The health that the first and the second boss have left.
    float GetProgressPercentage() const override { return HealthOf(0); }
    float GetBoss2ProgressPercentage() const { return HealthOf(1); }

    // Dead ones stay in it for the result pages.
    const std::vector<Ref<EnemyBoss>>& GetBossList() const { return mBossList; }

private:
    void SpawnPair();
    void SpawnCampaignBoss();
    void AddBoss(EnemyBoss& boss);
    void CheckAchievements(const LocalPlayer& soldier) const;
    float HealthOf(int index) const;

    EMissionBossType mBossType = EMissionBossType::NONE;
    std::vector<Ref<EnemyBoss>> mBossList;
};

// Kill enough enemies to be taken to the boss. It is never won or lost by itself.
class MissionPreBoss : public Mission {
public:
    void LoadConfig(int row) override;
    EMissionProcess CheckIfComplete() override;
    // The tally stops at its goal: the kills made before the check that opens the way to the boss still count, but
    // "41 / 40" is no figure to show.
    std::string GetProgressText() const override { return SummaryWith(ShownCount(), mTargetAmount); }
    float GetProgressPercentage() const override { return Share(ShownCount(), mTargetAmount); }

    int GetKilledCount() const;
    int TargetAmount() const { return mTargetAmount; }

private:
    int ShownCount() const { return std::min(GetKilledCount(), mTargetAmount); }

    int mTargetAmount = 0;
};

}  // namespace zy
