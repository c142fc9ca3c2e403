// A friend of the player, as the profile keeps it: enough to show the friend, and to take them along as a partner.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/date_time.h"
#include "game/companions/zy_void_savedata.h"
#include "game/profile/achievement_state.h"
#include "game/profile/online_customize_data.h"
#include "game/profile/profile_figures.h"
#include "game/services/social_player.h"

namespace zy {

class BytesBuffer;
class PlayerSkill;

// One friend as the service sends it.
struct OnlineFriendResponseData {
    // The short form of a pending request, which is also the head of the full form.
    void ReadRequestData(BytesBuffer& reply);
    void ReadData(BytesBuffer& reply);

    int mUserId = 0;
    std::string mName;
    int mExp = 0;
    int mPrestige = 0;
    FriendType mPortraitType = FriendType::NA;
    std::int64_t mPortraitId = 0;
    std::string mTwitterName;
    int mTitleId = 0, mTitleFrameId = 0;
    int mMaxCount = 0;
    int mMissionNum = 0, mWeaponNum = 0, mEquipNum = 0, mZyVoidNum = 0, mTotalPlayTime = 0;
    DateTime mLastLoginTime;
    OnlineCustomizeData mCustomize;
    ZyVoidResponseData mZyVoid;
    std::shared_ptr<AchievementState> mAchievement = std::make_shared<AchievementState>();
};

class OnlineFriend : public ProfileFigures {
public:
    OnlineFriend() = default;
    explicit OnlineFriend(const OnlineFriendResponseData& data);

    // The totals of the friend's loadout. Pieces that this game does not know are left out.
    std::shared_ptr<PlayerSkill> GetFriendSkill() const;

    int GetUserId() const { return mUserId; }
    void SetUserId(int value) { mUserId = value; }
    const std::string& GetName() const { return mName; }
    void SetName(const std::string& value) { mName = value; }
    int GetExp() const { return mExp; }
    void SetExp(int value) { mExp = value; }
    FriendType GetPortraitType() const { return mPortraitType; }
    void SetProtraitType(FriendType value) { mPortraitType = value; }
    std::int64_t GetPortraitId() const { return mPortraitId; }
    void SetPortraitId(std::int64_t value) { mPortraitId = value; }
    const std::string& GetTwitterName() const { return mTwitterName; }
    void SetTwitterName(const std::string& value) { mTwitterName = value; }
    int GetMaxCount() const { return mMaxCount; }
    void SetMaxCount(int value) { mMaxCount = value; }

    const OnlineCustomizeData& GetCustomize() const { return mCustomize; }
    void SetCustomize(const OnlineCustomizeData& loadout) { mCustomize = loadout; }
    const std::shared_ptr<ZyVoidSavedata>& GetZyVoidData() const { return mZyVoidData; }
    void SetZyVoidData(std::shared_ptr<ZyVoidSavedata> companion) { mZyVoidData = std::move(companion); }
    const std::shared_ptr<AchievementState>& GetAchievement() const { return mAchievement; }
    void SetAchievement(std::shared_ptr<AchievementState> state) { mAchievement = std::move(state); }

    Ref<zy::SocialPlayer> SocialPlayer;

private:
    int mUserId = 0;
    std::string mName;
    int mExp = 0;
    FriendType mPortraitType = FriendType::NA;
    std::int64_t mPortraitId = 0;
    std::string mTwitterName;
    int mMaxCount = 0;  // how often the friend may be taken along
    OnlineCustomizeData mCustomize;
    std::shared_ptr<ZyVoidSavedata> mZyVoidData = std::make_shared<ZyVoidSavedata>();
    std::shared_ptr<AchievementState> mAchievement = std::make_shared<AchievementState>();
};

}  // namespace zy
