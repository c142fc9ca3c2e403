#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "base/ref.h"
#include "game/frame/game_mode.h"
#include "game/frame/global.h"
#include "game/profile/achievement_type.h"
#include "game/profile/difficult_mode.h"
#include "game/weapons/weapon_type.h"

namespace zy {

class Enemy;
class UserState;

// One row of the achievement sheet with the player's progress towards it.
struct AchievementInfo {
    int ID = 0;
    std::string Name;  // text key
    bool Available = false;
    bool Visible = false;
    std::string Series;
    std::string Type;
    int Num = 0;                     // the target
    std::string DisplayDescription;  // text key
    int TitleId = 0;                 // 0: earns no title
    int CurrentNum = 0;
    bool complete = false;
};

// The lifetime counters that achievements and the statistics page are made from.
struct AchievementCounters {
    static constexpr int ENEMY_KINDS = 9;
    static constexpr int POTION_KINDS = 22;
    static constexpr int FLASK_KINDS = 4;
    static constexpr int PICKUP_KINDS = 17;

    using PerLevel = std::array<int, Global::TOTAL_STAGE * Global::TOTAL_SUB_STAGE>;
    using PerStage = std::array<int, Global::TOTAL_STAGE>;
    using PerBoss = std::array<int, Global::TOTAL_BOSS_STAGE>;
    using PerEnemy = std::array<int, ENEMY_KINDS>;
    using PerWeapon = std::array<int, Global::TOTAL_WEAPON_NUM>;
    using PerWeaponType = std::array<int, 8>;
    using PerVSMode = std::array<int, 6>;

    // By difficulty.
    std::array<PerLevel, 2> missionPlayed{}, missionCompleted{}, allStars{};
    std::array<PerStage, 2> infiniteKills{};
    // 0 against the computer, 1 versus.
    std::array<PerWeapon, 2> weaponUsed{};
    std::array<PerWeaponType, 2> weaponTypeWins{};

    PerEnemy normalKills{}, eliteKills{};
    PerBoss bossKills{}, heroBossKills{};
    PerBoss bestBossSeconds{};  // 0: never beaten
    PerVSMode vsPlayed{}, vsWins{};
    std::array<int, POTION_KINDS> itemUsed{};
    std::array<int, FLASK_KINDS> flaskUsed{};
    std::array<int, PICKUP_KINDS> pickups{};

    int totalCash = 0, voidMaterials = 0, voidUpgradeCancels = 0;
    int attacks = 0, hits = 0, maxDamage = 0, pveMaxCombo = 0, pveDeaths = 0, pvpDeaths = 0;
    int playerKills = 0, assists = 0, firstBloods = 0, doubleKills = 0, tripleKills = 0, maxComboKills = 0;
    int sawKills = 0, swordKills = 0, flagerKills = 0, killsWithFlag = 0;
    int flags = 0, occupations = 0, defences = 0, vipCount = 0, comboWins = 0, maxComboWins = 0;
    int perkSlots = 0, bestRank = 0;
};

// The player's achievements. Battle and menu code report what happens; each achievement watches one counter, named
// in its row, or is completed directly by a check.
class AchievementState : public Referable {
public:
    static constexpr int ACHIEVEMENT_COUNT = 154;

    // Only a profile's own state earns achievements; another player's just holds counters and flags.
    void SetOwner(UserState& owner);
    // Takes over the saved part of another state.
    void CopyProgress(const AchievementState& other);
    // Reads the achievement sheet and brings all progress up to date with the profile.
    void LateInit();

    void CheckAchievement(EAchivementType type);

    // Fighting the computer.
    void AddAttackCount();
    void AddHitEnemyCount();
    void SetPVEMaxCombo(int combo);
    void CheckMaxDamage(int damage);
    void AddEnemyKills(const Enemy& enemy);
    void AddDeathNum(bool isVSMode);
    void AddItemUsed(int itemId);
    void CheckAchievement_PickUp(int pickupId);
    void CheckAchievement_NeedForSpeed();
    void CheckAchievement_DodgeSlaserWave();
    void CheckAchievement_RoofKill();
    void CheckAchievement_50Spikes();
    void CheckAchievement_NoFireDamage();

    // The end of a battle. Those without a level count for the selected one.
    void AddTotalCash(int amount);
    void AddAllStar();
    void AddMissionPlayed(EDifficultMode difficulty, int stage, int subStage, bool completed);
    void CheckAchievement_Mission(int stage);
    void CheckAchievement_HeroMission(int stage);
    void AddWeaponUsed();
    void AddWeaponWinWith();
    void SetInfiniteKillRecord();
    void AddVSWinNum(Mode mode, bool isWinning);
    void CheckComboWins(bool won);
    void ReportToLeaderBoard() {}

    // Versus matches.
    void ResetPVPState();
    void AddCombatKills();
    void AddAssistKills();
    void AddFBNum();
    void AddDoubleKill();
    void AddTripleKill();
    void CheckMaxCombo(int kills);
    void AddOccupationNum();
    void AddDefenceNum();
    void AddCaptureFlag();
    void AddRelayNum();
    void ResetRelayNum();
    void AddFlagerKills();
    void AddKillWithFlagNum();
    void AddSawKill();
    void AddSwordKill();
    void AddKillStat(int killerChannelId);
    void AddPickupIDList(int pickupId);
    void ResetPickupIDList();
    void CheckAchievement_4Pickup();
    void CheckAchievement_6InPoint();
    void CheckAchievement_250WithFlag(float distance);
    void CheckAchievement_AllWeaponKill(WeaponType victimWeapon);
    void CheckAchievement_KillAll(int killedChannelId);
    void CheckAchievement_NoKillStreak();
    void CheckAchievement_RadarExpert();
    void CheckAchievement_EnemyPointCanon();
    void CheckAchievement_VSLevel();

    // Equipment, companions and the account.
    void CheckAchievement_WeaponMaxLevel();
    void CheckAchievement_GoodEquipment();
    void CheckAchievement_FullyArmored();
    void CheckAchievement_5Perk(int perkSlots);
    void CheckAchievement_Register();
    void CheckAchievement_OneVoid();
    void CheckAchievement_VoidLevel5();
    void CheckAchievement_GOODLUCK();
    void AddVoidUpgradeCancels();
    void AddVoidMat(int count);

    const std::vector<AchievementInfo>& GetAchievements() const { return achievements; }
    const std::vector<int>& GetTitleList() const { return titles; }
    const auto& GetWeaponUsed(int versus) const { return counters.weaponUsed.at(versus); }
    const auto& GetWeaponTypeWins(int versus) const { return counters.weaponTypeWins.at(versus); }
    const auto& GetMissionPlayed() const { return counters.missionPlayed[0]; }
    const auto& GetHeroMissionPlayed() const { return counters.missionPlayed[1]; }
    const auto& GetMissionCompleted() const { return counters.missionCompleted[0]; }
    const auto& GetHeroMissionCompleted() const { return counters.missionCompleted[1]; }
    const auto& GetInfiniteKills() const { return counters.infiniteKills[0]; }
    const auto& GetHeroInfiniteKills() const { return counters.infiniteKills[1]; }
    const auto& GetVSModePlayed() const { return counters.vsPlayed; }
    const auto& GetVSModeWins() const { return counters.vsWins; }
    const auto& GetNormalEnemyKills() const { return counters.normalKills; }
    const auto& GetEliteEnemyKills() const { return counters.eliteKills; }
    const auto& GetBossKills() const { return counters.bossKills; }
    const auto& GetItemUsed() const { return counters.itemUsed; }
    const auto& GetFlaskUsed() const { return counters.flaskUsed; }
    int GetTotalCash() const { return counters.totalCash; }
    int GetVoidMat() const { return counters.voidMaterials; }
    int GetMaxDamage() const { return counters.maxDamage; }
    int GetPVEDeath() const { return counters.pveDeaths; }
    int GetPVPDeath() const { return counters.pvpDeaths; }
    int GetPlayerKills() const { return counters.playerKills; }
    int GetFlagNum() const { return counters.flags; }
    int GetOccupationNum() const { return counters.occupations; }
    int GetFBNum() const { return counters.firstBloods; }
    int GetComboKillNum() const { return counters.maxComboKills; }
    int GetAttackCount() const { return counters.attacks; }
    int GetHitEnemyCount() const { return counters.hits; }
    int GetVipCount() const { return counters.vipCount; }
    int GetPVEMaxCombo() const { return counters.pveMaxCombo; }
    int GetDoubleKill() const { return counters.doubleKills; }
    int GetTripleKill() const { return counters.tripleKills; }
    int GetMaxComboWins() const { return counters.maxComboWins; }

    std::vector<AchievementInfo> achievements = std::vector<AchievementInfo>(ACHIEVEMENT_COUNT);
    std::vector<int> HideAchivement;  // indexes that are listed only once they are complete
    std::vector<int> titles;          // ids of the titles earned, oldest first
    AchievementCounters counters;

    // Of the running match.
    bool C3PWinBack = false;  // the other team has led a domination match by 500
    float missleLaunchTime = 0;
    int missle1count = 0;
    int missle2count = 0;
    int missle3count = 0;
    int CanonCount = 0;

private:
    // The counter that an achievement watches.
    struct Rule {
        int measure = -1;  // none for an achievement that a check completes
        int argument = 0;
    };
    struct Match {
        int relays = 0;
        int kills = 0;
        int ownKills = 0;
        bool earnedKillStreak = false;
        std::set<int> victims;
        std::set<AchievementWeaponType> victimWeapons;
        std::set<int> pickupIds;
    };

    void LoadDefinitions();
    void Tally(int& counter, int amount = 1);
    void KeepBest(int& record, int value);
    void UpdateProgress();
    void Complete(AchievementInfo& achievement);
    void CheckWonMatch(Mode mode);

    Ref<UserState> mOwner;
    std::vector<Rule> mRules;  // empty until LateInit
    Match mMatch;
};

}  // namespace zy
