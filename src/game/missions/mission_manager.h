#pragma once

#include <memory>
#include <vector>

#include "base/ref.h"
#include "game/frame/timer.h"
#include "game/missions/mission_type.h"
#include "game/missions/mission_weapon_type.h"

namespace zy {

class Mission;
class MissionAction;
class Object;
struct DamageProperty;
struct MissionGroup;
enum class EDifficultMode;
enum class EVehicleType;
enum class EVehicleWeaponType;
enum class EnemyType;

// Builds the campaign's missions from the tables, and runs those of the sub-stage being played. It rests in the
// versus modes.
class MissionManager {
public:
    struct SubStageId {
        int stage;
        int subStage;
        EDifficultMode mode;
    };

    static MissionManager& GetInstance();
    // The one that the profile has selected, or that the co-operative mode implies.
    static SubStageId CurrentSubStage();

    void Init();
    bool IsInited() const { return mIsInited; }
    // The next Init builds everything again, with the texts of the new language.
    void OnLanguageChanged() { mIsInited = false; }
    // Takes the statuses from the profile.
    void UpdateMissionState();

    void AddMission(int stage, int subStage, int index, std::unique_ptr<Mission> mission, EDifficultMode mode);
    Ref<Mission> GetMission(int stage, int subStage, int index, EDifficultMode mode) const;
    Ref<Mission> GetCurrentStageMission(int index) const;
    bool IsCurrentMissionKillingEnemy() const;

    // Called by the battle world.
    void LevelInit();
    void Update();

    void LevelStart();
    void CheckMissionComplete();
    void OnMainMissionComplete(bool success);
    void OnSpecialBossLeave() { mSpecialBossLeave = true; }
    void AddAction(MissionAction& action);
    void UpdateAction();
    const std::vector<int>& GetFirstCompleteSubMissionIdList() const { return mFirstCompleteSubMissionIdList; }

    struct Reward {
        int gold = 0;
        int mithril = 0;
    };
    // What the level's first clear brings on top of the battle's own earnings, once it is won: the main mission's gold
    // when it is done for the first time, and its mithril when the win makes every mission of the level done (the
    // chest of a campaign level; the boss's own first win on the other pages).
    Reward FirstClearReward() const;
    // Pays what the battle decided has brought beyond what was paid of it so far; false when nothing more came in.
    bool PayTheBattleSoFar();
    // A battle fought alone that the game is closed in before it is decided is left as giving it up leaves it: what it
    // has brought so far is paid. One that is decided has been paid already.
    void PayTheBattleLeftUndecided();

    int TimeLimitation() const { return mTimeLimitation; }
    bool MainMissionFinished() const { return mMainMissionFinished; }
    // Whether the battle was lost because the level's clock ran out, rather than by his fall or its mission's failure.
    bool LostOnTheClock() const { return mLostOnTheClock; }
    bool IsProtection() const { return mIsProtection; }

    // Count a kill towards the missions that ask for such.
    void CheckWeaponKillEnemy(const DamageProperty& hit);
    void CheckSpecialEnemy(EnemyType type, bool elite);

    // Switches a mission's marker, with its children and its first script.
    static void SetMissionSceneObjectState(Object& object, bool active);

    // For developers; -1 means all.
    void SetAllMainMissionStatus(int stage, int subStage, int index, EMissionStatus status);
    void SetMissionStatusForStage(int stage, int subStage, int index, EMissionStatus status);
    void SetMissionStatusForSubStage(int stage, int subStage, int index, EMissionStatus status);
    void SetLastRefreshTime();

    float LastRefreshTime = 0;

    // The counters of the level.
    int SpecialEnemyKills = 0;
    EnemyType SpecialEnemyType{};
    bool IsSpecialEnemyElite = false;
    MissionWeaponType WeaponKillEnemyType = MissionWeaponType::NO_MISSION;
    int WeaponKillEnemyID = 0;
    int WeaponKillEnemyAmount = 0;
    EVehicleType VehicleKillEnemyType{};
    int VehicleKillEnemyAmount = 0;
    EVehicleWeaponType VehicleWeaponKillEnemyType{};
    int VehicleWeaponKillEnemyAmount = 0;
    int ExplosionKillEnemyAmount = 0;
    int DamageToSpecialEnemy = 0;
    float ProtectedItemHpPercentage = 100;  // the lowest that any protected thing has reached

private:
    struct Slot {
        SubStageId place;
        int index;
        Mission& mission;
    };

    MissionManager();
    ~MissionManager();

    std::vector<Slot> AllSlots(EDifficultMode mode) const;
    std::vector<Slot> SlotsOf(const SubStageId& place) const;
    void ResetCounters();
    EMissionProcess CheckMissions();
    EMissionProcess CheckMainMission(const Slot& slot);
    void CompleteForTheFirstTime(const Slot& slot);
    void Win();
    void KeepTheLoss();
    bool IsOutOfTime() const;

    // The group of a sub-stage at a difficulty, or none outside the campaign.
    const MissionGroup* GroupOf(int stage, int subStage, EDifficultMode mode) const;

    // By stage and then sub-stage.
    std::vector<MissionGroup> mNormalMissionArray;
    std::vector<MissionGroup> mHeroicMissionArray;
    std::vector<Ref<MissionAction>> mActionList;
    Timer mCheckTimer{1};
    bool mIsInited = false;
    bool mIsLevelStarted = false;
    bool mIsSurvival = false;
    int mTimeLimitation = 0;
    bool mMainMissionFinished = false;
    bool mLostOnTheClock = false;
    // A battle fought alone has been won or lost: what it still brings in is paid, and kept, as it comes.
    bool mDecided = false;
    bool mIsProtection = false;
    bool mSpecialBossLeave = false;
    std::vector<int> mFirstCompleteSubMissionIdList;
};

}  // namespace zy
