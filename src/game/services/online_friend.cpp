/*
 * Decodes a friend from the service's reply and turns the result into the object that the profile
 * keeps. ReadRequestData reads the short form, and ReadData continues from there in the same
 * buffer. Fields have no tags, so the order of the reads is the format.
 */
#include "game/services/online_friend.h"

#include "game/net/bytes_buffer.h"
#include "game/net/time_manager.h"
#include "game/profile/recordset.h"
#include "game/profile/sub_records.h"
#include "game/services/social_manager.h"
#include "game/skills/player_skill.h"

namespace zy {

void OnlineFriendResponseData::ReadRequestData(BytesBuffer& reply) {
    mUserId = reply.ReadInt();
    mName = reply.ReadStringShortLength();
    mExp = reply.ReadInt();
    mPrestige = reply.ReadByte();
    mPortraitType = static_cast<FriendType>(reply.ReadByte());
    mPortraitId = reply.ReadLong();
    mTwitterName = reply.ReadStringShortLength();
    mTitleId = reply.ReadByte();
    mTitleFrameId = reply.ReadByte();
}

void OnlineFriendResponseData::ReadData(BytesBuffer& reply) {
    ReadRequestData(reply);
    mMaxCount = reply.ReadByte();
    // The five totals arrive in exactly this order.
    for (int* count : {&mMissionNum, &mWeaponNum, &mEquipNum, &mZyVoidNum, &mTotalPlayTime}) *count = reply.ReadInt();
    mLastLoginTime = TimeUtil::ConvertServerTicksToLocalTime(reply.ReadLong());
    OnlineCustomizeRec100(mCustomize).ReadData(reply);
    // The companion's data follows only when the loadout just read names one. Reading it
    // regardless would shift all later fields.
    if (mCustomize.mZyVoidId != 0) mZyVoid.ReadData(reply);

    // The block carries its own length and is read from a separate buffer, so its contents cannot
    // run into the reply. At length zero the default achievements stay.
    BytesBuffer achievements(reply.ReadBytes(reply.ReadInt()));
    if (achievements.GetRemaining() == 0) return;
    const auto record = RecordFactory::CreateAchievementRecord(achievements.ReadString(), *mAchievement);
    if (!record) throw std::runtime_error("the achievements are of an unknown version");
    record->LoadData(achievements);
}

// Looking up the portrait also registers the identity with SocialManager if it is new. The
// achievements are shared with the data through the pointer, not copied.
OnlineFriend::OnlineFriend(const OnlineFriendResponseData& data)
    : SocialPlayer(
          SocialManager::GetInstance().GetSocialPlayer(data.mPortraitType, data.mPortraitId, data.mTwitterName)),
      mUserId(data.mUserId),
      mName(data.mName),
      mExp(data.mExp),
      mPortraitType(data.mPortraitType),
      mPortraitId(data.mPortraitId),
      mTwitterName(data.mTwitterName),
      mMaxCount(data.mMaxCount),
      mCustomize(data.mCustomize),
      mAchievement(data.mAchievement) {
    mPrestige = data.mPrestige;
    mTitleId = data.mTitleId;
    mFrameType = data.mTitleFrameId;
    mMissionNum = data.mMissionNum;
    mWeaponNum = data.mWeaponNum;
    mEquipNum = data.mEquipNum;
    mZyVoidNum = data.mZyVoidNum;
    mTotalPlayTime = data.mTotalPlayTime;
    mLastLoginTime = data.mLastLoginTime;
    // Without a companion the default-made object from the member's initializer stays, so the
    // pointer is not null.
    if (mCustomize.mZyVoidId != 0) mZyVoidData = std::make_shared<ZyVoidSavedata>(data.mZyVoid);
}

std::shared_ptr<PlayerSkill> OnlineFriend::GetFriendSkill() const { return PlayerSkill::ForForeignLoadout(mCustomize); }

}  // namespace zy
