#include "game/hud/campaign_progress.h"

#include "game/profile/achievement_state.h"
#include "game/profile/game_analysis_manager.h"
#include "game/profile/user_state.h"

namespace zy::CampaignProgress {
namespace {

using namespace Global;

constexpr int FIRST_SUB_STAGE = 1;

void CountPlay(UserState& profile, bool completed) {
    const int subStage = std::min(profile.GetSelectedSubStageIndex(), BOSS_SUB_STAGE_ID);
    profile.Achievement->AddMissionPlayed(profile.GetSelectedDifficultMode(), profile.GetSelectedStageIndex(), subStage,
                                          completed);
    PVEStageAnalysisInfo& info = profile.AnalysisManager->GetCurrentPVEStageInfo();
    ++info.playTime;
    info.passTime += completed;
    profile.AnalysisManager->SetCurrentPlayRecord();
}

void UnlockUpTo(UserState& profile, int stage, int subStage) {
    if (std::pair(stage, subStage) <= std::pair(profile.GetUnlockedStageId(), profile.GetUnlockedSubStageId())) return;
    profile.SetUnlockedStageId(stage);
    profile.SetUnlockedSubStageId(subStage);
}

// The package that suits the player's stage and armour, whether or not it was offered before.
Offer SuitableOffer(const UserState& profile) {
    if (profile.GetSelectedDifficultMode() != EDifficultMode::NORMAL) return Offer::None;
    const int stage = profile.GetSelectedStageIndex();
    const int armour = profile.GetBestAvatarIndex();
    if (stage <= ROOKIE_PACKAGE_PUSH_STAGE && !profile.GetRookiePackBought()) {
        return armour <= ROOKIE_PACKAGE_AVATAR_INDEX ? Offer::Rookie : Offer::None;
    }
    const bool suits = stage <= EXPERT_PACKAGE_PUSH_STAGE && armour <= EXPERT_PACKAGE_AVATAR_INDEX;
    return suits && !profile.GetExpertPackBought() ? Offer::Expert : Offer::None;
}

}  // namespace

void RecordWin(UserState& profile) {
    int stage = profile.GetSelectedStageIndex();
    if (stage >= TOTAL_STAGE) return;
    const bool normal = profile.GetSelectedDifficultMode() == EDifficultMode::NORMAL;
    CountPlay(profile, true);
    if (normal) {
        profile.Achievement->CheckAchievement_Mission(stage);
    } else {
        profile.Achievement->CheckAchievement_HeroMission(stage);
    }

    int next = profile.GetSelectedSubStageIndex() + 1;
    const bool beatBoss = next >= TOTAL_SUB_STAGE;
    if (beatBoss) {
        const bool lastStage = stage + 1 >= TOTAL_ACTIVATED_STAGE;
        next = lastStage ? BOSS_SUB_STAGE_ID : FIRST_SUB_STAGE;
        if (!lastStage) ++stage;
    }
    UnlockUpTo(profile, stage, next);

    // The last stage is played at the heroic difficulty, which begins again from the first.
    if (beatBoss && stage == IRREGULAR_STAGE_ID + 1) {
        if (normal) stage = 0;
        next = FIRST_SUB_STAGE;
        profile.SetSelectedDifficultMode(EDifficultMode::HEROIC);
        if (profile.GetUnlockedDifficultMode() == EDifficultMode::NORMAL) {
            profile.SetUnlockedDifficultMode(EDifficultMode::HEROIC);
            profile.SetUnlockedStageId(stage);
            profile.SetUnlockedSubStageId(next);
        }
    }
    profile.SetSelectedStageIndex(stage);
    profile.SetSelectedSubStageIndex(next);
    profile.UnlockEquipsByLevel();
}

void RecordLoss(UserState& profile) {
    if (profile.GetSelectedSubStageIndex() == BOSS_FINAL_SUB_STAGE_ID)
        profile.SetSelectedSubStageIndex(BOSS_SUB_STAGE_ID);
    CountPlay(profile, false);
}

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
