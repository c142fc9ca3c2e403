#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/companions/zy_void_analysis_info.h"
#include "game/frame/global.h"

namespace zy {

// What happened in one level against the computer, over all plays.
struct PVEStageAnalysisInfo {
    // Counts a companion material found here, by its rarity.
    void AddZyVoidMat(int materialId);

    int playTime = 0;  // plays, not seconds
    int passTime = 0;
    int goldCollect = 0;
    int mithrilCollect = 0;
    int MithrilUsed = 0;
    int RebirthTime = 0;
    int normalMaterials = 0;
    int uncommonMaterials = 0;
    int rareMaterials = 0;
};

// What happened in one versus mode, over all matches.
struct PVPAnalysisInfo {
    int playTime = 0;
    int winTime = 0;
    int mithrilUsed = 0;
    int rebirthTime = 0;
};

struct GoldAnalysisInfo {
    int DailyBonusGold = 0;
    int DailyTaskGold = 0;
    int ADGold = 0;
    int OfficialGold = 0;
};

struct MithrilAnalysisInfo {
    int DailyBonusMithril = 0;
    int DailyTaskMithril = 0;
    int ADMithril = 0;
    int OfficialMithril = 0;
    int RenameCost = 0;
    int ZyVoidSlotCost = 0;
};

// One entry of the history of recent plays.
struct PlayRecord {
    uint8_t mode = 0;
    uint8_t difficulty = 0;
    uint8_t stage = 0;
    uint8_t subStage = 0;
};

// The profile's play and spending statistics.
class GameAnalysisManager {
public:
    static constexpr int ZYVOID_KIND_COUNT = 6;
    static constexpr int ZYVOID_MAX_LEVEL = 6;
    static constexpr int PLAY_RECORD_COUNT = 10;
    static constexpr int SHOP_ROW_COUNT = 64;
    static constexpr const char* currentAnalysisVersion = "120";

    // Purchases of each bundle, by the statistics version under which they were made.
    using BundleCounts = std::map<std::string, std::vector<int>>;

    // The counters of the level, or of the versus mode, that is selected now.
    PVEStageAnalysisInfo& GetCurrentPVEStageInfo();
    PVPAnalysisInfo& GetCurrentPVPInfo();
    void SetCurrentPlayRecord();
    // True once the campaign has paid out all the mithril it ever will.
    bool IsMissionMithrilLimited() const;

    // Count a reward for watching an advertisement, and tell the game server the new balance.
    void AddADMithrilAnalysis(int amount);
    void AddADCashAnalysis(int amount);

    void AddMithrilBuyNum(int packIndex, const std::string& version);
    void AddGoldBuyNum(int packIndex, const std::string& version);
    void IncreasePackageBuy(int packageIndex);
    int GetPackageBuy(int packageIndex) const;
    std::array<int, SHOP_ROW_COUNT>& GetItemBuyNum() { return itemBuyNum; }

    // A kind or level outside the counters counts nothing.
    void ProduceVoid(int kind);
    void VoidUpgrade(int kind, int level);
    void ResolveVoid(int kind, int level);
    void CancelVoidUpgrade(int kind, int currentLevel);

    static constexpr int CAMPAIGN_LEVEL_COUNT = 2 * Global::TOTAL_STAGE * (Global::TOTAL_SUB_STAGE - 1);
    static constexpr int COOP_LEVEL_COUNT = Global::TOTAL_SURVIVAL_STAGE + Global::TOTAL_BOSS_STAGE + 1;
    static constexpr int VS_MODE_COUNT = 6;

    std::array<PVEStageAnalysisInfo, CAMPAIGN_LEVEL_COUNT> campaignInfo;  // by difficulty, stage and sub-stage
    std::array<PVEStageAnalysisInfo, COOP_LEVEL_COUNT> coopInfo;          // survival, boss, then twin boss
    std::array<PVPAnalysisInfo, VS_MODE_COUNT> pvpInfo;                   // by AchievementVSMode
    GoldAnalysisInfo goldInfo;
    MithrilAnalysisInfo mithrilInfo;
    std::array<ZyVoidAnalysisInfo, ZYVOID_KIND_COUNT> VoidInfo;
    std::array<int, SHOP_ROW_COUNT> itemBuyNum{};
    std::vector<PlayRecord> playRecords;  // oldest first
    std::vector<int> packageBuy;
    BundleCounts mithrilBuyNum;
    BundleCounts goldBuyNum;
};

}  // namespace zy
