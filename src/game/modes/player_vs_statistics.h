// One player's feats, experience and score in a versus match. Every client keeps one for each player of the room.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/ref.h"

namespace zy {

class AchievementState;
class InfoBoxHUD;
class Player;

class PlayerVSStatistics {
public:
    // The kinds of feats; the value is also the row of the "PVPExp" sheet.
    enum class EExpType {
        KILLS,
        ASSIST,
        GOOD_ASSIST,
        FIRST_BLOOD,
        DOUBLE_KILL,
        MULTI_KILL,
        ONE_SHOT_KILL,
        PAY_BACK,
        LONG_SHOT,
        LEGENDARY,
        OCCUPATION,
        OCCUPATION_ASSIST,
        STOP_HIM,
        UNSTOPABLE,
        PLAYER_BOSS_KILL,
        PLAYER_BOSS_DOUBLE_KILL,
        PLAYER_BOSS_MULTI_KILL,
        PLAYER_BOSS_ONE_SHOT_KILL,
        PLAYER_BOSS_LONG_SHOT,
        PLAYER_BOSS_RAMPAGE,
        PLAYER_BOSS_WIN_SCORE,
        TO_PLAYER_BOSS_ENOUGH_DAMAGE,
        TO_PLAYER_BOSS_EXECUTED,
        TO_PLAYER_BOSS_KILL_CONTRIBUTION,
        DOMINATE,
        REVENGE,
        ASSASSINATE,
        RAMPAGE,
        CAPTURE,
        ACHIEVEMENT,
        WIN,
        LOSE,
        COUNT
    };
    enum class EPvpExpColumn { ID, PERSONAL_MESSAGE, PUBLIC_MESSAGE, EXP };

    // A feat that the server attaches to a kill. The NO_EXP kinds are shown but earn nothing.
    enum class specialInfoType {
        NONE,
        FIRST_BLOOD,
        PAY_BACK,
        DOUBLE_KILL,
        MULTI_KILL,
        LEGENDARY,
        LONG_SHOT,
        STOP_HIM,
        UNSTOPABLE,
        LEGENDARY_NO_EXP,
        UNSTOPABLE_NO_EXP,
        PLAYER_BOSS_RAMPAGE,
        PLAYER_BOSS_RAMPAGE_NO_EXP,
        DOMINATE,
        REVENGE,
        ASSASSINATE,
        RAMPAGE,
        CAPTURE,
        RAMPAGE_NO_EXP
    };
    struct specialInfo {
        specialInfoType type = specialInfoType::NONE;
        int value = 0;  // the kills of a multi-kill
    };

    static constexpr int EXP_TYPE_COUNT = static_cast<int>(EExpType::COUNT);
    static constexpr float COMBO_INTERVAL = 2;  // seconds
    static constexpr int SCORE_PER_KILL = 60;
    static constexpr int SCORE_PER_OCCUPY = 100;
    static constexpr int SCORE_PER_ASSIST = 20;
    static constexpr int SCORE_PER_GOOD_ASSIST = 20;
    static constexpr int SCORE_PER_KILL_IN_FFA = 60;
    static constexpr int SCORE_PER_KILL_IN_TDM = 50;
    static constexpr int SCORE_PER_KILL_IN_CTF_TDM = 50;
    static constexpr int SCORE_PER_FLAGS_IN_CTF_TDM = 100;
    static constexpr int SCORE_PER_ASSIST_FLAGS_IN_CTF_TDM = 16;
    static constexpr int SCORE_PER_KILL_IN_CTF_FFA = 50;
    static constexpr int SCORE_PER_FLAGS_IN_CTF_FFA = 100;
    static constexpr int SCORE_PER_ASSIST_FLAGS_IN_CTF_FFA = 20;

    // Set by the server, for the rest of the run.
    static inline float EXP_RATE = 1;
    // From the "PVPExp" sheet, read on first use and kept for the run.
    static inline std::array<int, EXP_TYPE_COUNT> ExpDataList{};
    static inline std::array<std::string, EXP_TYPE_COUNT> PrivateInfoLocId{}, PublicInfoLocId{};

    PlayerVSStatistics() = default;
    explicit PlayerVSStatistics(Player& owner);

    void ClearAll();

    static int GetExpData(EExpType type);
    // With the server's rate and the owner's experience boost.
    int GetExpDataAfterExpBooth(EExpType type) const;
    // Counts a feat and credits its experience.
    void AddExp(EExpType type);
    void AddExp(EExpType type, int exp);

    // These also count towards the local player's achievements.
    void MakeKill(Player& killed);
    void MakeAssist();
    void MakeFirstBlood();
    void MakeDoubleKill();
    void MakeMultiKill(int killCount);
    void MakeOccupation();
    void MakeOccupationAssist();
    void MakeCapture();

    void MakeGoodAssist() { AddExp(EExpType::GOOD_ASSIST); }
    void MakePayBack() { AddExp(EExpType::PAY_BACK); }
    void MakeLongShot() { AddExp(EExpType::LONG_SHOT); }
    void MakeLegendary() { AddExp(EExpType::LEGENDARY); }
    void MakeStopHim() { AddExp(EExpType::STOP_HIM); }
    void MakeUnStopable() { AddExp(EExpType::UNSTOPABLE); }
    void MakeDominate() { AddExp(EExpType::DOMINATE); }
    void MakeRevenge() { AddExp(EExpType::REVENGE); }
    void MakeAssassinate() { AddExp(EExpType::ASSASSINATE); }
    void MakeRampage() { AddExp(EExpType::RAMPAGE); }
    void MakeLose() { AddExp(EExpType::LOSE); }
    void MakePlayerBossKill() { AddExp(EExpType::PLAYER_BOSS_KILL); }
    void MakePlayerBossDoubleKill() { AddExp(EExpType::PLAYER_BOSS_DOUBLE_KILL); }
    void MakePlayerBossMultiKill() { AddExp(EExpType::PLAYER_BOSS_MULTI_KILL); }
    void MakePlayerBossLongShotKill() { AddExp(EExpType::PLAYER_BOSS_LONG_SHOT); }
    void MakePlayerBossRampage() { AddExp(EExpType::PLAYER_BOSS_RAMPAGE); }
    void MakeEnoughDamageToPlayerBoss() { AddExp(EExpType::TO_PLAYER_BOSS_ENOUGH_DAMAGE); }
    void MakeExecuted() { AddExp(EExpType::TO_PLAYER_BOSS_EXECUTED); }
    void MakeWin(int exp) { AddExp(EExpType::WIN, exp); }
    void MakePlayerBossWin(int exp) { AddExp(EExpType::PLAYER_BOSS_WIN_SCORE, exp); }
    void MakeKillPlayerBossAssist(int exp) { AddExp(EExpType::TO_PLAYER_BOSS_KILL_CONTRIBUTION, exp); }

    // Counts a kill into the combo; the first starts a new combo after a pause.
    void CheckComboInLocal();
    void MakeCombo();

    // Works out Occupy and the score from the feats.
    void UpdataScore();
    // The score that counts in the present mode.
    int Score() const;
    void SetMatchScore(int score) { mScore = score; }
    // The score of the mutant mode, which the server gives.
    int GetScore() const { return playerBossModeScore; }
    void SetScore(int score) { playerBossModeScore = score; }
    int GetTotleDamageToPlayerBoss() const { return totleDamageToPlayerBoss; }
    void SetTotleDamageToPlayerBoss(int damage) { totleDamageToPlayerBoss = damage; }

    int Kills() const { return CountOf(EExpType::KILLS); }
    void SetKills(int count) { SetCount(EExpType::KILLS, count); }
    int Assist() const { return CountOf(EExpType::ASSIST); }
    void SetAssist(int count) { SetCount(EExpType::ASSIST, count); }
    int GoodAssist() const { return CountOf(EExpType::GOOD_ASSIST); }
    void SetGoodAssist(int count) { SetCount(EExpType::GOOD_ASSIST, count); }
    int ControlPoint() const { return CountOf(EExpType::OCCUPATION); }
    void SetControlPoint(int count) { SetCount(EExpType::OCCUPATION, count); }
    int ControlPointAssist() const { return CountOf(EExpType::OCCUPATION_ASSIST); }
    void SetControlPointAssist(int count) { SetCount(EExpType::OCCUPATION_ASSIST, count); }
    int StopHim() const { return CountOf(EExpType::STOP_HIM); }
    void SetStopHim(int count) { SetCount(EExpType::STOP_HIM, count); }
    int PlayerBossKills() const { return CountOf(EExpType::PLAYER_BOSS_KILL); }
    void SetPlayerBossKills(int count) { SetCount(EExpType::PLAYER_BOSS_KILL, count); }
    int Assassinate() const { return CountOf(EExpType::ASSASSINATE); }
    void SetAssassinate(int count) { SetCount(EExpType::ASSASSINATE, count); }
    int Capture() const { return CountOf(EExpType::CAPTURE); }
    void SetCapture(int count) { SetCount(EExpType::CAPTURE, count); }

    static const std::string& GetLocIdOfExpType(EExpType type, bool isPrivate);
    void ShowPrivateInfo(InfoBoxHUD& infoBox, EExpType type) const;
    void ShowPrivateInfo(InfoBoxHUD& infoBox, EExpType type, int number) const;
    void ShowPublicInfo(InfoBoxHUD& infoBox, EExpType type, Ref<Player> first, Ref<Player> second, int number) const;
    void ShowPickUpInfo(InfoBoxHUD& infoBox, int pickUpId) const;

    std::array<int, EXP_TYPE_COUNT> expList{};
    int Death = 0;
    int Occupy = 0;
    int Bonus = 0;
    int Combo = 0;
    int ComboInOneLife = 0;
    int PlayerHit = 0;
    int CashReward = 0;
    int SecureFlags = 0;
    int AssistFlags = 0;
    int FfaScore = 0;

private:
    int CountOf(EExpType type) const { return statisticsCountsList.at(static_cast<int>(type)); }
    void SetCount(EExpType type, int count) {
        statisticsCountsList.at(static_cast<int>(type)) = static_cast<std::int16_t>(count);
    }
    // The profile's achievements when the owner is the local player; otherwise null.
    AchievementState* Achievements() const;

    std::array<std::int16_t, EXP_TYPE_COUNT> statisticsCountsList{};
    int mScore = 0;
    int playerBossModeScore = 0;
    int totleDamageToPlayerBoss = 0;
    float lastKillTime = 0;
    Ref<Player> mPlayer;
};

}  // namespace zy
