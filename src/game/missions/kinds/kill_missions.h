// The missions that are won by killing: in areas, or one kind of enemy.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "game/enemies/enemy_type.h"
#include "game/frame/timer.h"
#include "game/missions/kinds/ally_settings.h"
#include "game/missions/mission.h"

namespace zy {

// A circle inside which the player's kills count for the area. As one counts, the mission panel reads its rows at once:
// on its own beat, once a second, the count came up to a second after the kill, and a new player took his kills in
// the ring for lost and walked out of it.
class MissionEnemiesAreaScript : public Component {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    int Distance = 10;  // the radius

private:
    void CheckPresence() const;

    Timer mCheckTimer;
    int mKills = -1;  // his kills in areas at the last frame
};

// The look of an area that says whether the soldier's kills count there now: its Held part shows while the area holds
// him, as the area's own check has it, and goes out once he has stepped past its line. From behind him, standing on
// the line, in and out look alike, and backing off from a biter he walked out unaware.
// Counted, where the area has it, flashes as a kill of his counts for the area: the mission panel's count follows only
// at its next refresh, up to a second later, and a new player took his kills there for lost and walked out. Left blinks
// for a moment once he has stepped out.
class MissionEnemiesAreaLook : public Component {
public:
    void Describe(Fields& f) override;
    void OnDisable() override;
    void Update() override;

    Ref<Object> Held;
    Ref<Object> Counted;
    Ref<Object> Left;

private:
    int mKills = -1;  // his kills in areas at the last frame; -1 before the first frame of this area
    bool mHeld = false;
    float mCountedAt = -1e9f;
    float mLetGoAt = -1e9f;
};

// Kill a number of enemies, anywhere or in one area after another. A defender may join in, and must then survive.
class MissionKillEnemiesArea : public Mission {
public:
    void LoadConfig(int row) override;
    void LevelStart() override;
    EMissionProcess CheckIfComplete() override;
    std::string GetProgressText() const override;
    float GetProgressPercentage() const override;

    int GetKilledCount() const;
    // Whether the level marks areas in which alone the kills count, or they count anywhere.
    bool MarksAreas() const { return !mAreaList.empty(); }

private:
    int KillsHere() const { return GetKilledCount() - mRecentKillTotalAmount; }
    int TargetHere() const { return mTargetAmount.empty() ? 0 : mTargetAmount[mArrived]; }
    int CountedKills() const;
    void FindAreas();
    void SwitchArea(bool on);
    void MoveToNextArea();
    void CreateDefender(Object& area);

    bool mHasArea = false;
    bool mHasNPC = false;
    std::vector<uint8_t> mAreaId;
    std::vector<int> mTargetAmount;  // for each area; one entry when there are none
    int TotalAmount = 0;
    int mActionNum = 0;  // the steps into which TotalAmount is divided
    AllySettings mAlly;

    OrderedMap<int, Ref<Object>> mAreaList;
    int mArrived = 0;                // the index of the present area
    int mRecentKillTotalAmount = 0;  // the kills made before it
    int mFinishedTarget = 0;         // the count of the area just finished, while the line still shows it
    Ref<Robot> NPC;
};

// Kill a number of enemies of one type, either elite or ordinary ones.
class MissionKillSpecialEnemy : public Mission {
public:
    void LoadConfig(int row) override;
    void LevelStart() override;
    EMissionProcess CheckIfComplete() override;
    // The goal line counts the kills as its bar fills: with the bar alone, one who had felled two of six read nothing.
    std::string GetProgressText() const override { return SummaryWith(mCurrentNum, mSuccessNum); }
    float GetProgressPercentage() const override { return Share(mCurrentNum, mSuccessNum); }

private:
    EnemyType mType = EnemyType::DRONE;
    bool isElite = false;
    int mSuccessNum = 0;
    int mIntervalNum = 0;  // the steps into which the time limit is divided
    int mCurrentNum = 0;
};

}  // namespace zy
