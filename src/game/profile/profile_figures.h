// What a player's profile page shows of another player: a room's member or a friend.
#pragma once

#include "base/date_time.h"

namespace zy {

// The collection counts on a player's card, as the server reports them: missions completed, and weapons, armour
// pieces and companions collected.
class CardCounts {
public:
    int GetMissionNum() const { return mMissionNum; }
    void SetMissionNum(int value) { mMissionNum = value; }
    int GetWeaponNum() const { return mWeaponNum; }
    void SetWeaponNum(int value) { mWeaponNum = value; }
    int GetEquipNum() const { return mEquipNum; }
    void SetEquipNum(int value) { mEquipNum = value; }
    int GetZyVoidNum() const { return mZyVoidNum; }
    void SetZyVoidNum(int value) { mZyVoidNum = value; }

protected:
    int mMissionNum = 0;
    int mWeaponNum = 0;
    int mEquipNum = 0;
    int mZyVoidNum = 0;
};

class ProfileFigures : public CardCounts {
public:
    int GetTotalPlayTime() const { return mTotalPlayTime; }
    void SetTotalPlayTime(int value) { mTotalPlayTime = value; }
    DateTime GetLastLoginTime() const { return mLastLoginTime; }
    void SetLastLoginTime(DateTime value) { mLastLoginTime = value; }
    int GetPrestige() const { return mPrestige; }
    void SetPrestige(int value) { mPrestige = value; }
    int GetTitleId() const { return mTitleId; }
    void SetTitleId(int value) { mTitleId = value; }
    int GetFrameType() const { return mFrameType; }
    void SetFrameType(int value) { mFrameType = value; }

protected:
    int mTotalPlayTime = 0;  // seconds
    DateTime mLastLoginTime;
    int mPrestige = 0;
    int mTitleId = 0;
    int mFrameType = 0;  // of the portrait
};

}  // namespace zy
