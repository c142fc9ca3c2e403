/*
 * Counts levels played, matches, purchases and companion events in the profile's statistics. The
 * two getters for the current counters return references into fixed arrays, chosen from the game
 * mode and the profile's selection, so a caller must fetch the reference again once either
 * changes. Purchases and companion events go through two helpers that drop an index out of range
 * and clamp the sum. Advertisement rewards also send a request to the server while connected.
 */
#include "game/profile/game_analysis_manager.h"

#include "base/log.h"
#include "base/numbers.h"
#include "game/frame/game_app.h"
#include "game/net/profile_requests.h"
#include "game/profile/achievement_measures.h"
#include "game/profile/counting.h"
#include "game/profile/user_state.h"

namespace zy {

namespace {

constexpr int CAMPAIGN_MITHRIL_LIMIT = 5000;
constexpr int MOST_BUNDLES = 32;

// The list grows to the highest index seen: index 5 on an empty list makes six entries, the first
// five 0. The upper bound keeps a bad index from growing it without limit.
void CountAt(std::vector<int>& counts, int index) {
    if (index < 0 || index >= MOST_BUNDLES) return;
    if (index >= Count(counts)) counts.resize(index + 1);
    counts[index] = AddClamped(counts[index], 1);
}

// Kind and level come from the companion service or the save.
void CountCompanion(GameAnalysisManager& analysis, std::array<int, 6> ZyVoidAnalysisInfo::*counters, int kind,
                    int index) {
    // Slots start at 0, so upgrading to or resolving at level 0 arrives here as -1 and is dropped.
    if (!HasIndex(analysis.VoidInfo, kind) || index < 0 || index >= GameAnalysisManager::ZYVOID_MAX_LEVEL) return;
    int& counter = (analysis.VoidInfo[kind].*counters)[index];
    counter = AddClamped(counter, 1);
}

}  // namespace

void PVEStageAnalysisInfo::AddZyVoidMat(int materialId) {
    // Ids 101 to 200 are uncommon and those above 300 rare; everything else, 201 to 300 included,
    // counts as normal.
    if (materialId > 300) {
        ++rareMaterials;
    } else if (materialId > 100 && materialId <= 200) {
        ++uncommonMaterials;
    } else {
        ++normalMaterials;
    }
}

PVEStageAnalysisInfo& GameAnalysisManager::GetCurrentPVEStageInfo() {
    using namespace Global;
    const UserState& profile = GameApp::GetInstance().GetUserState();
    const GameMode& mode = GameApp::GetInstance().GetGameMode();
    const int stage = profile.GetSelectedStageIndexGeneral();
    if (mode.IsMultiPlayer()) {
        if (mode.ModePlay == Mode::Survival) return coopInfo[std::clamp(stage, 0, TOTAL_SURVIVAL_STAGE - 1)];
        if (profile.Boss2Type != EnemyType::NA) return coopInfo.back();
        return coopInfo[TOTAL_SURVIVAL_STAGE + std::clamp(stage, 0, TOTAL_BOSS_STAGE - 1)];
    }
    // The final boss counts with the level that leads to it.
    const int subStage = std::min(profile.GetSelectedSubStageIndex(), BOSS_SUB_STAGE_ID);
    const int difficulty = static_cast<int>(profile.GetSelectedDifficultMode());
    // Each stage takes TOTAL_SUB_STAGE - 1 slots and the heroic levels fill the second half:
    // heroic stage 0, sub-stage 0 lands at TOTAL_STAGE * (TOTAL_SUB_STAGE - 1).
    return At(campaignInfo, (difficulty * TOTAL_STAGE + stage) * (TOTAL_SUB_STAGE - 1) + subStage);
}

PVPAnalysisInfo& GameAnalysisManager::GetCurrentPVPInfo() {
    return At(pvpInfo, VSModeOf(GameApp::GetInstance().GetGameMode().ModePlay).value_or(AchievementVSMode::FFA));
}

void GameAnalysisManager::SetCurrentPlayRecord() {
    const UserState& profile = GameApp::GetInstance().GetUserState();
    if (Count(playRecords) >= PLAY_RECORD_COUNT) playRecords.erase(playRecords.begin());
    PlayRecord& record = playRecords.emplace_back();
    record.mode = static_cast<uint8_t>(GameApp::GetInstance().GetGameMode().ModePlay);
    record.difficulty = static_cast<uint8_t>(profile.GetSelectedDifficultMode());
    record.stage = profile.GetSelectedStageIndexGeneral();
    record.subStage = profile.GetSelectedSubStageIndex();
}

bool GameAnalysisManager::IsMissionMithrilLimited() const {
    // Sums both difficulties, in 64 bits so that adding the int counters cannot overflow. A total
    // of exactly 5000 is still below the limit; 5001 is over it.
    int64_t collected = 0;
    for (const PVEStageAnalysisInfo& level : campaignInfo) collected += level.mithrilCollect;
    return collected > CAMPAIGN_MITHRIL_LIMIT;
}

void GameAnalysisManager::AddADMithrilAnalysis(int amount) {
    mithrilInfo.ADMithril = AddClamped(mithrilInfo.ADMithril, amount);
    if (GameApp::GetInstance().IsConnectedToServer()) Send(SyncMithrilRequest());
}

void GameAnalysisManager::AddADCashAnalysis(int amount) {
    goldInfo.ADGold = AddClamped(goldInfo.ADGold, amount);
    if (GameApp::GetInstance().IsConnectedToServer()) Send(SyncCashRequest());
}

void GameAnalysisManager::AddMithrilBuyNum(int packIndex, const std::string& version) {
    CountAt(mithrilBuyNum[version], packIndex);
}

void GameAnalysisManager::AddGoldBuyNum(int packIndex, const std::string& version) {
    CountAt(goldBuyNum[version], packIndex);
}

void GameAnalysisManager::IncreasePackageBuy(int packageIndex) { CountAt(packageBuy, packageIndex); }

int GameAnalysisManager::GetPackageBuy(int packageIndex) const {
    // The list ends at the highest index counted so far, so a bundle past its end reads as 0.
    return HasIndex(packageBuy, packageIndex) ? packageBuy[packageIndex] : 0;
}

void GameAnalysisManager::ProduceVoid(int kind) {
    Log("Create Void{}", kind);
    CountCompanion(*this, &ZyVoidAnalysisInfo::UpgradeNum, kind, 0);
}

void GameAnalysisManager::VoidUpgrade(int kind, int level) {
    Log("Upgrade Void{} to level{}", kind, level);
    CountCompanion(*this, &ZyVoidAnalysisInfo::UpgradeNum, kind, level - 1);
}

void GameAnalysisManager::ResolveVoid(int kind, int level) {
    Log("Resolve Void{} level{}", kind, level);
    CountCompanion(*this, &ZyVoidAnalysisInfo::ResolveNum, kind, level - 1);
}

void GameAnalysisManager::CancelVoidUpgrade(int kind, int currentLevel) {
    // The level is not reduced by one here: cancelling at level 2 counts in slot 2, the same slot
    // that an upgrade to level 3 uses.
    CountCompanion(*this, &ZyVoidAnalysisInfo::CancelNum, kind, currentLevel);
}

}  // namespace zy
