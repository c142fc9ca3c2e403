#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "game/frame/global.h"
#include "game/profile/difficult_mode.h"

// The groups of plain values that the profile and its save record have in common.
namespace zy {

// Who the player is, what was bought and where the campaign stands.
struct ProfileFacts {
    int mSaveNum = 0;
    std::string mSaveIdentity;
    bool mMultiColorBought = false;
    bool mRookiePackBought = false;
    bool mExpertPackBought = false;
    bool isUnlockPackBought = false;
    bool mFirstIapSuccess = false;
    int mFriendType = 0;
    std::string mTwitterName;
    int64_t mFacebookId = 0;
    int64_t mGameCenterId = 0;
    bool mFollowTwitter = false;
    bool mFollowFacebook = false;
    int mTotalPlayTime = 0;  // seconds
    bool mNeedResetFriendTime = false;
    std::map<int, int> mFriendRemainDictionary;  // partner uses left, by user id
    int mTitleId = 0;
    int mTitleFrameId = 0;
    DateTime mSyncRecordTime = DateTime::Now();
    DateTime mRemindSyncRecordTime = DateTime::Now();
    EDifficultMode mUnlockedDifficultMode = EDifficultMode::NORMAL;
    EDifficultMode mSelectedDifficultMode = EDifficultMode::NORMAL;
    int mSelectedStageIndex = 0;
    int mSelectedSubStageIndex = 1;
    int mPlayTimesAfterIgnoreRating = 0;  // -1: never ask again
    std::array<bool, Global::TUTORIAL_NUMBER> mTutorials{};
};

// What keeps the sales offers from coming too often.
struct OfferRecord {
    DateTime mPackagePushResetTime = DateTime::Now();
    int mLoseRookiePushTimes = 0;
    bool mIsWinRookiePush = false;
    int mLoseExpertPushTimes = 0;
    bool mIsWinExpertPush = false;

    int mTrialWeaponBuyID = -1;
    DateTime mTrialWeaponTimeLimit = DateTime::Now();
    DateTime mTrialWeaponPushResetTime = DateTime::Now();
    int mTrialWeaponPushedTimes = 0;
    bool mTodayCanTrial = false;
    bool mTodayTrialed = false;
    std::vector<int16_t> mPushedWeaponOrderList;  // display places of the weapons offered so far

    DateTime mWeaponUpgradePushResetTime = DateTime::Now();
    bool mTodayCanPushUpgrade = false;
    bool mTodayUpgradeHasPushed = false;
    int mUpgradePushIntervalHours = 0;
};

struct ProfileOptions {
    bool mPlaySound = true;
    bool mPlayMusic = true;
    float mSoundVolume = 1;
    float mMusicVolume = 1;
    int mLanguage = 0;
    bool mGravity = true;
    bool mEnableHide = true;
    bool mSkipDialog = false;
    bool mAutoHide = false;
    bool mChangeSide = false;
    bool mSkipTutorial = false;
    bool mPVEAutoAim = true;
    bool mPVPAutoAim = true;
    bool mSteadyModeOn = false;
    bool mSmoothMoveOn = false;
    bool mLeftRevert = false;
    bool mRightRevert = false;
};

// The online account and what its server has granted but the player has not collected yet.
struct OnlineAccount {
    int bonusMithril = 0;
    int compensateMithril = 0;
    int bonusGold = 0;
    int compensateGold = 0;
    int compensateExp = 0;
    int64_t lastLoginTicks = 0;
    int64_t nextLoginInterval = 0;
    bool guest = false;
    bool registered = false;
    std::string email;
    std::string nickname;
    std::string password;
    int userId = 0;
    std::string serverAddress;
    int voidServerPort = 0;
    int friendServerPort = 0;
};

}  // namespace zy
