/*
 * Carries the result of a campaign battle into the profile: what it pays, which levels it opens,
 * which level is chosen next and which package is offered. A win takes two steps: KeepWin opens
 * what follows while the selection stays on the level just won, and RecordWin then counts the play
 * and moves the selection. A loss has the same pair in KeepLoss and RecordLoss. The level is read
 * from the profile's selection, so whatever is asked about the battle just ended must be asked
 * before RecordWin. Rewards are worked out apart from their payment, and each call of a paying
 * function pays again.
 */
#include "game/hud/campaign_progress.h"

#include <optional>

#include "base/numbers.h"
#include "game/frame/game_app.h"
#include "game/missions/mission.h"
#include "game/player/player.h"
#include "game/profile/achievement_state.h"
#include "game/profile/game_analysis_manager.h"
#include "game/profile/user_state.h"
#include "game/skills/player_skill.h"

namespace zy::CampaignProgress {
namespace {

using namespace Global;

constexpr int FIRST_SUB_STAGE = 1;

void CountPlay(UserState& profile, bool completed) {
    // A sub-stage numbered above the boss's is counted as the boss's own.
    const int subStage = std::min(profile.GetSelectedSubStageIndex(), BOSS_SUB_STAGE_ID);
    profile.Achievement->AddMissionPlayed(profile.GetSelectedDifficultMode(), profile.GetSelectedStageIndex(), subStage,
                                          completed);
    PVEStageAnalysisInfo& info = profile.AnalysisManager->GetCurrentPVEStageInfo();
    ++info.playTime;
    // Adds 1 for a win and 0 for a loss.
    info.passTime += completed;
    profile.AnalysisManager->SetCurrentPlayRecord();
}

void UnlockUpTo(UserState& profile, int stage, int subStage) {
    // Pairs compare by stage first and by sub-stage only within the same stage, so progress never
    // goes back: with (2, 1) open, (1, 4) changes nothing and (2, 3) moves it on.
    if (std::pair(stage, subStage) <= std::pair(profile.GetUnlockedStageId(), profile.GetUnlockedSubStageId())) return;
    profile.SetUnlockedStageId(stage);
    profile.SetUnlockedSubStageId(subStage);
}

// Where the win of the selected sub-stage leads: to the next sub-stage, after a stage's boss to the next stage, and
// after the last stage's boss back to the way to it.
struct Next {
    int stage;
    int subStage;
    // The fourth stage's boss, and the last one, lead on at the heroic difficulty, which begins again from the first
    // stage for a player who comes from the normal one.
    bool heroic;
};

Next After(const UserState& profile) {
    int stage = profile.GetSelectedStageIndex();
    int next = profile.GetSelectedSubStageIndex() + 1;
    const bool beatBoss = next >= TOTAL_SUB_STAGE;
    if (beatBoss) {
        const bool lastStage = stage + 1 >= TOTAL_ACTIVATED_STAGE;
        next = lastStage ? BOSS_SUB_STAGE_ID : FIRST_SUB_STAGE;
        if (!lastStage) ++stage;
    }
    // The stage has already moved on here, so this matches a win at IRREGULAR_STAGE_ID itself. The
    // last stage does not move, and so matches with its own number if it is the one right after.
    return {stage, next, beatBoss && stage == IRREGULAR_STAGE_ID + 1};
}

int HeroicStage(const UserState& profile, const Next& next) {
    return profile.GetSelectedDifficultMode() == EDifficultMode::NORMAL ? 0 : next.stage;
}

// The level that the win of the selected sub-stage leaves chosen.
LevelID ChoiceAfter(const UserState& profile, const Next& next) {
    if (next.heroic)
        return {EDifficultMode::HEROIC, static_cast<uint8_t>(HeroicStage(profile, next)),
                static_cast<uint8_t>(FIRST_SUB_STAGE)};
    return {profile.GetSelectedDifficultMode(), static_cast<uint8_t>(next.stage), static_cast<uint8_t>(next.subStage)};
}

// Opens the next level at the selected difficulty and, where the win leads on to the heroic one,
// that difficulty too. The second part runs only while normal is the highest difficulty open, so a
// repeated call cannot throw heroic progress back to its start.
void Open(UserState& profile, const Next& next) {
    UnlockUpTo(profile, next.stage, next.subStage);
    if (!next.heroic || profile.GetUnlockedDifficultMode() != EDifficultMode::NORMAL) return;
    const EDifficultMode selected = profile.GetSelectedDifficultMode();
    // Worked out before the selection changes below: HeroicStage reads the selected difficulty,
    // and once that is heroic it would give next.stage in place of 0.
    const int stage = HeroicStage(profile, next);
    profile.SetUnlockedDifficultMode(EDifficultMode::HEROIC);
    // The profile opens levels of the selected difficulty only.
    profile.SetSelectedDifficultMode(EDifficultMode::HEROIC);
    profile.SetUnlockedStageId(stage);
    profile.SetUnlockedSubStageId(FIRST_SUB_STAGE);
    // Callers still read the selection as the level just won, so the borrowed difficulty is given
    // back.
    profile.SetSelectedDifficultMode(selected);
}

bool IsFrontier(const UserState& profile) {
    return profile.GetSelectedDifficultMode() == profile.GetUnlockedDifficultMode() &&
           profile.GetSelectedStageIndex() == profile.GetUnlockedStageId() &&
           profile.GetSelectedSubStageIndex() >= profile.GetUnlockedSubStageId();
}

// The level whose win was kept last, and whether it was the furthest open one before.
struct KeptWin {
    EDifficultMode difficulty;
    int stage;
    int subStage;
    bool atFrontier;

    bool IsSelectedIn(const UserState& profile) const {
        return difficulty == profile.GetSelectedDifficultMode() && stage == profile.GetSelectedStageIndex() &&
               subStage == profile.GetSelectedSubStageIndex();
    }
};

// Empty until the first win kept in this run of the program, then overwritten by each later one.
// It is held in memory only, apart from the profile.
std::optional<KeptWin>& LastKeptWin() {
    static std::optional<KeptWin> kept;
    return kept;
}

// The package that suits the player's stage and armour, whether or not it was offered before.
Offer SuitableOffer(const UserState& profile) {
    if (profile.GetSelectedDifficultMode() != EDifficultMode::NORMAL) return Offer::None;
    const int stage = profile.GetSelectedStageIndex();
    const int armour = profile.GetBestAvatarIndex();
    // While the rookie package is unbought at these stages the answer is that one or none, and the
    // expert one is not considered. Once it is bought, the same stages go on to the expert test.
    if (stage <= ROOKIE_PACKAGE_PUSH_STAGE && !profile.GetRookiePackBought()) {
        return armour <= ROOKIE_PACKAGE_AVATAR_INDEX ? Offer::Rookie : Offer::None;
    }
    const bool suits = stage <= EXPERT_PACKAGE_PUSH_STAGE && armour <= EXPERT_PACKAGE_AVATAR_INDEX;
    return suits && !profile.GetExpertPackBought() ? Offer::Expert : Offer::None;
}

}  // namespace

Earnings EarningsOf(const Player& soldier) {
    const int pickups = soldier.GetPickupCash() + soldier.GetBonusCash();
    const int earned = soldier.GetBossCash() + soldier.GetMonsterCash() + pickups;
    const float skill = soldier.GetSkills().GetSkill(SkillsType::MONEY_BOOTH);
    // The skill is a share of everything earned, the boss's cash included: 100 from the boss, 250
    // from monsters and 50 picked up, at a skill of 0.5, give a boost of 200.
    return {soldier.GetBossCash(), soldier.GetMonsterCash(), pickups, ToInt(static_cast<float>(earned) * skill)};
}

// Only works the sum out; PayBattle pays it. The boost holds the boss's share in every mode: with
// a boss's 100, 250 for kills, 50 picked up and a boost of 200, the gold is 500, and 600 in
// BOSS_FINAL.
MissionManager::Reward BattleReward(const MissionManager& missions, const Player& soldier) {
    const Mode mode = GameApp::GetInstance().GetGameMode().ModePlay;
    const Earnings earnings = EarningsOf(soldier);
    MissionManager::Reward reward{earnings.kills + earnings.pickups + earnings.boost, 0};
    // Only the final boss's page counts the boss's bounty in, and pays his mithril with it.
    if (mode == Mode::BOSS_FINAL) {
        reward.gold += earnings.boss;
        reward.mithril += soldier.GetBossMithril();
    }
    if (mode != Mode::CamPain) return reward;
    // A campaign level's page pays each side mission done for the first time its gold or, without gold, its mithril.
    const bool mithrilLimited = GameApp::GetInstance().GetUserState().AnalysisManager->IsMissionMithrilLimited();
    const std::vector<int>& first = missions.GetFirstCompleteSubMissionIdList();
    // Row 0 is left out of this sum.
    for (int row = 1; row < MISSION_SIZE; ++row) {
        const Ref<Mission> mission = missions.GetCurrentStageMission(row);
        if (!mission || mission->Type == MissionType::EMPTY || !mission->IsComplete() || !Contains(first, row))
            continue;
        if (mission->GetRewardCash() >= 1) {
            reward.gold += mission->GetRewardCash();
        } else if (!mithrilLimited) {
            // Past the limit a mission that has only mithril to give adds nothing.
            reward.mithril += mission->GetRewardMithril();
        }
    }
    return reward;
}

// Adds to the amounts noted as paid, so several payments sum up. The mithril is not tested against
// the limit here, since BattleReward has already left out what the side missions may not pay.
void PayBattle(UserState& profile, const MissionManager::Reward& reward) {
    profile.BattleRewardPaidGold += reward.gold;
    profile.BattleRewardPaidMithril += reward.mithril;
    PVEStageAnalysisInfo& info = profile.AnalysisManager->GetCurrentPVEStageInfo();
    profile.AddCash(reward.gold);
    profile.Achievement->AddTotalCash(reward.gold);
    info.goldCollect += reward.gold;
    profile.AddMithril(reward.mithril);
    info.mithrilCollect += reward.mithril;
}

void PayFirstClear(UserState& profile, const MissionManager::Reward& reward) {
    // Set, where PayBattle adds: a later call replaces the noted amounts, though its gold is still
    // added to the player's cash.
    profile.MainMissionRewardPaidGold = reward.gold;
    profile.MainMissionRewardPaidMithril = reward.mithril;
    PVEStageAnalysisInfo& info = profile.AnalysisManager->GetCurrentPVEStageInfo();
    profile.AddCash(reward.gold);
    profile.Achievement->AddTotalCash(reward.gold);
    info.goldCollect += reward.gold;
    // Past the limit the chest's mithril is not paid, nor kept for later.
    if (profile.AnalysisManager->IsMissionMithrilLimited()) return;
    profile.AddMithril(reward.mithril);
    info.mithrilCollect += reward.mithril;
}

void KeepWin(UserState& profile) {
    if (profile.GetSelectedStageIndex() >= TOTAL_STAGE) return;
    // Noted before Open moves the furthest level on; afterwards IsFrontier would no longer see
    // this level as the furthest one.
    LastKeptWin() = KeptWin{profile.GetSelectedDifficultMode(), profile.GetSelectedStageIndex(),
                            profile.GetSelectedSubStageIndex(), IsFrontier(profile)};
    const Next next = After(profile);
    Open(profile, next);
    profile.SetSelectionOnLeaving(ChoiceAfter(profile, next));
    // What the win puts on sale is kept with it, as the card after a stage's boss lists it.
    profile.UnlockEquipsByLevel();
}

// After KeepWin the profile alone can no longer tell, so the kept answer is used if it is for the
// selected level. Without a match the profile is judged as it stands.
bool WonAtTheFrontier(const UserState& profile) {
    const std::optional<KeptWin>& kept = LastKeptWin();
    return kept && kept->IsSelectedIn(profile) ? kept->atFrontier : IsFrontier(profile);
}

void RecordWin(UserState& profile) {
    if (profile.GetSelectedStageIndex() >= TOTAL_STAGE) return;
    // The count and the achievements read the selected level, so they come before the selection
    // moves below.
    CountPlay(profile, true);
    if (profile.GetSelectedDifficultMode() == EDifficultMode::NORMAL) {
        profile.Achievement->CheckAchievement_Mission(profile.GetSelectedStageIndex());
    } else {
        profile.Achievement->CheckAchievement_HeroMission(profile.GetSelectedStageIndex());
    }

    // Open since the win; opening it again changes nothing.
    const Next next = After(profile);
    Open(profile, next);
    // Taken whole before the setters run, as it depends on the difficulty and level that they
    // replace.
    const LevelID choice = ChoiceAfter(profile, next);
    profile.SetSelectedDifficultMode(choice.Difficult);
    profile.SetSelectedStageIndex(choice.StageID);
    profile.SetSelectedSubStageIndex(choice.SubStageID);
    profile.SetSelectionOnLeaving(std::nullopt);
    profile.UnlockEquipsByLevel();
}

// Tells which step to the heroic difficulty a normal win makes, if any. It reads the level just
// won, so after RecordWin it would judge the next one.
HeroicTurn TurnOfWin(const UserState& profile) {
    if (profile.GetSelectedStageIndex() >= TOTAL_STAGE) return HeroicTurn::None;
    if (profile.GetSelectedDifficultMode() != EDifficultMode::NORMAL || !After(profile).heroic) return HeroicTurn::None;
    return profile.GetSelectedStageIndex() + 1 >= TOTAL_ACTIVATED_STAGE ? HeroicTurn::Campaign
                                                                        : HeroicTurn::FourthStage;
}

// Only a loss at the final sub-stage sends the player elsewhere, back to the boss's sub-stage;
// after any other loss nothing is set.
void KeepLoss(UserState& profile) {
    if (profile.GetSelectedSubStageIndex() != BOSS_FINAL_SUB_STAGE_ID) return;
    profile.SetSelectionOnLeaving(LevelID{profile.GetSelectedDifficultMode(),
                                          static_cast<uint8_t>(profile.GetSelectedStageIndex()),
                                          static_cast<uint8_t>(BOSS_SUB_STAGE_ID)});
}

void RecordLoss(UserState& profile) {
    if (profile.GetSelectedSubStageIndex() == BOSS_FINAL_SUB_STAGE_ID)
        profile.SetSelectedSubStageIndex(BOSS_SUB_STAGE_ID);
    profile.SetSelectionOnLeaving(std::nullopt);
    // Counted after the step back, so a loss at the final sub-stage goes down as one at the
    // boss's.
    CountPlay(profile, false);
}

// Asking uses the offer up: each package is given once after a win, and its mark is set in the
// same call. It needs the won level still selected.
Offer TakeWinOffer(UserState& profile) {
    if (profile.GetSelectedSubStageIndex() != PACKAGE_PUSH_SUB_STAGE) return Offer::None;
    const Offer offer = SuitableOffer(profile);
    if (offer == Offer::Rookie && !profile.GetIsWinRookiePush()) {
        profile.SetIsWinRookiePush(true);
    } else if (offer == Offer::Expert && !profile.GetIsWinExpertPush()) {
        profile.SetIsWinExpertPush(true);
    } else {
        return Offer::None;
    }
    return offer;
}

// Unlike the offer after a win, this one comes at any sub-stage and may repeat up to a limit: with
// a limit of 2 the counter goes from 0 to 1 to 2, and the third loss offers nothing.
Offer TakeLossOffer(UserState& profile) {
    const Offer offer = SuitableOffer(profile);
    if (offer == Offer::Rookie && profile.GetLoseRookiePushTimes() < ROOKIE_PACKAGE_LOSE_PUSH_TIMES) {
        profile.SetLoseRookiePushTimes(profile.GetLoseRookiePushTimes() + 1);
    } else if (offer == Offer::Expert && profile.GetLoseExpertPushTimes() < EXPERT_PACKAGE_LOSE_PUSH_TIMES) {
        profile.SetLoseExpertPushTimes(profile.GetLoseExpertPushTimes() + 1);
    } else {
        return Offer::None;
    }
    return offer;
}

}  // namespace zy::CampaignProgress
