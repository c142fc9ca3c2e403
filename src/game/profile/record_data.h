#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/graphic_quality.h"
#include "game/profile/achievement_state.h"
#include "game/profile/game_analysis_manager.h"
#include "game/profile/mission_state.h"
#include "game/profile/online_customize_data.h"
#include "game/profile/operating_info.h"
#include "game/profile/profile_records.h"

namespace zy {

// A copy of everything that a save record's block holds, apart from any profile. It reads no table, so it can be
// filled on the network thread.
struct RecordData : ProfileFacts, OfferRecord, ProfileOptions {
    RecordData();

    int mMithril = 0;
    int mCash = 0;
    MissionState mNormalMissionState{EDifficultMode::NORMAL};
    MissionState mHeroicMissionState{EDifficultMode::HEROIC};
    OnlineCustomizeData mCustomizeData;
    std::vector<uint8_t> mCustomizeColorData;  // the armour id that each of the loadout's colours was chosen for

    // Levels and counts by row.
    std::vector<uint8_t> mOwnedWeapons;
    std::vector<uint8_t> mOwnedArmorsHeads;
    std::vector<uint8_t> mOwnedArmorsBodies;
    std::vector<uint8_t> mOwnedArmorsArms;
    std::vector<uint8_t> mOwnedArmorsFeet;
    std::vector<uint8_t> mOwnedArmorsBags;
    std::vector<uint8_t> mOwnedItems;

    // The price version under which each level was obtained; empty when unknown.
    std::vector<std::vector<std::string>> mWeaponBuyVer;
    std::vector<std::string> mHeadBuyVer;
    std::vector<std::string> mBodyBuyVer;
    std::vector<std::string> mHandBuyVer;
    std::vector<std::string> mFootBuyVer;
    std::vector<std::string> mBagBuyVer;

    OperatingInfo mOperatingInfo;
    AchievementState mAchievement;
    GameAnalysisManager mAnalysis;
    bool mHasGetFirstBossVoidMaterials = false;
    int mLastAnnouncementId = 0;
    bool isV100To104MithrilHandled = false;
    int mSensitivity = 0;
    GraphicQuality mGraphicQuality;
};

}  // namespace zy
