// When the player is offered a package, a weapon on trial, an upgrade or items.
#include "game/profile/user_state.h"

#include <fmt/core.h>

#include "base/random.h"
#include "game/frame/game_app.h"
#include "game/missions/mission_manager.h"
#include "game/missions/mission_weapon_kill_enemy.h"
#include "game/profile/counting.h"
#include "game/services/notice_requests.h"
#include "game/weapons/weapon.h"

namespace zy {

namespace {

// Counted in mTrialWeaponPushedTimes, which CheckTrialPushDate sets back to zero on a new server
// date.
constexpr int TRIAL_OFFERS_A_DAY = 3;
// An upgrade offer raises a weapon by at least this many levels.
constexpr int SMALLEST_UPGRADE_OFFER = Global::WEAPON_UPGRADE_PUSH_UP_LEVELS[0];

// A trial must not hand the player the weapon that the level's weapon mission asks for.
bool IsAskedForByMission(const Weapon& weapon, EDifficultMode mode, int stage, int subStage) {
    for (int index = 0; index < Global::MISSION_SIZE; ++index) {
        const Ref<Mission> mission = MissionManager::GetInstance().GetMission(stage, subStage, index, mode);
        const Ref<MissionWeaponKillEnemy> weaponMission = mission.As<MissionWeaponKillEnemy>();
        // The cast gives null for other kinds of mission, which say nothing about weapons.
        if (!weaponMission) continue;
        const MissionWeaponType wanted = weaponMission->GetMissionWeaponType();
        // SPECIAL_GUN names one gun by its id; the other kinds are compared by the weapon's type.
        if (wanted == MissionWeaponType::SPECIAL_GUN) return weapon.GunID == weaponMission->GetSpecialGunID();
        return Weapon::GetMissionWeaponType(weapon.GetWeaponType()) == wanted;
    }
    return false;
}

bool HasRoomForUpgradeOffer(const Weapon& weapon) {
    return IsOwnedLevel(weapon.Level()) && weapon.Level() < Global::MAX_LEVEL_WEAPONW - SMALLEST_UPGRADE_OFFER;
}

}  // namespace

// The stored time is cut back to the start of its day, so the counters clear at the first call on
// a new calendar day, not 24 hours after the last reset. Reset on Monday at 15:00, they clear
// again on Tuesday at 00:10. This goes by the device's clock, while the trial and upgrade checks
// are handed the server's time.
void UserState::CheckPackagePushData() {
    const DateTime now = DateTime::Now();
    if ((now - mOffers.mPackagePushResetTime).Days() < 1) return;
    mOffers.mPackagePushResetTime = now.Date();
    mOffers.mLoseRookiePushTimes = mOffers.mLoseExpertPushTimes = 0;
    mOffers.mIsWinRookiePush = mOffers.mIsWinExpertPush = false;
}

void UserState::GetServerTime() { SendToService(std::make_shared<ZyGetServerTimeRequest>()); }

// Any other date starts a new day, an earlier one too. mPushedWeaponOrderList is kept, so a weapon
// offered yesterday is not offered again today.
void UserState::CheckTrialPushDate(DateTime serverTime) {
    if (serverTime.Date() == mOffers.mTrialWeaponPushResetTime) return;
    mOffers.mTrialWeaponPushResetTime = serverTime.Date();
    mOffers.mTrialWeaponPushedTimes = 0;
    mOffers.mTodayCanTrial = true;
    mOffers.mTodayTrialed = false;
}

// Offers the weakest weapon that beats everything the player carries and has not been offered before.
void UserState::GenerateTrialWeaponID(EDifficultMode mode, int stage, int subStage) {
    // The previous offer is withdrawn before the guards, so mTrialWeaponID stays -1 whenever no
    // new offer is made.
    ClearTrialWeapon();
    if (!mOffers.mTodayCanTrial || mOffers.mTodayTrialed || mOffers.mTrialWeaponBuyID > 0) return;
    if (mOffers.mTrialWeaponPushedTimes >= TRIAL_OFFERS_A_DAY) return;

    // With no battle weapons this stays 0, and a weapon with any positive Dps can qualify.
    float carried = 0;
    for (const Ref<Weapon>& weapon : GetBattleWeapons()) carried = std::max(carried, weapon->Dps());
    Ref<Weapon> choice;
    for (const auto& [id, weapon] : weaponList) {
        if (IsOwnedLevel(weapon->Level()) || Contains(mOffers.mPushedWeaponOrderList, weapon->DisplayOrder)) continue;
        if (weapon->Dps() <= carried || IsAskedForByMission(*weapon, mode, stage, subStage)) continue;
        // Keeps the smallest Dps above the carried best: with 100 carried and 90, 150 and 120 on
        // the list, 120 wins. On a tie the first one found stays.
        if (!choice || weapon->Dps() < choice->Dps()) choice = weapon.get();
    }
    if (!choice) return;
    choice->ChangeToTrialWeapon();
    mTrialWeaponID = choice->GunID;
    // Recorded when the offer is made, whether or not the player accepts it.
    mOffers.mPushedWeaponOrderList.push_back(choice->DisplayOrder);
    ++mOffers.mTrialWeaponPushedTimes;
}

// None while a trial is only on offer.
Ref<Weapon> UserState::TrialWeapon() const {
    return mTrialWeaponID == mOffers.mTrialWeaponBuyID ? GetWeaponById(mTrialWeaponID) : nullptr;
}

// Needs the id set by GenerateTrialWeaponID, so it must run before ClearTrialWeapon wipes it. The
// deadline is kept as a point in time in mOffers, which goes into the save, and Restore works out
// the seconds left from it.
void UserState::ConfirmTrialWeapon() {
    mOffers.mTrialWeaponBuyID = mTrialWeaponID;
    mOffers.mTrialWeaponTimeLimit = DateTime::Now() + TimeSpan::FromSeconds(Global::TRIAL_WEAPON_BUY_SECONDS_MAX);
    SetTrialWeaponBuySeconds(mOffers.mTrialWeaponTimeLimit);
    mOffers.mTodayCanTrial = false;
    mOffers.mTodayTrialed = true;
}

void UserState::ClearTrialWeapon() {
    // A weapon the player has bought in the meantime is left as it is.
    if (const Ref<Weapon> weapon = GetWeaponById(mTrialWeaponID); weapon && !IsOwnedLevel(weapon->Level())) {
        // A weapon that was tried stays on sale; one that was turned down goes back to its lock.
        weapon->ReturnFromTrialWeapon();
        if (!TrialWeapon()) weapon->ReturnFromTrialBuyWeapon();
        UnlockEquipsByLevel();
    }
    // Must come after the TrialWeapon() test above, which compares this id with the one on sale.
    mTrialWeaponID = -1;
}

// Rounds up, so 0.2 seconds left still counts as 1. A deadline that has passed gives zero or less.
void UserState::SetTrialWeaponBuySeconds(DateTime deadline) {
    mTrialWeaponBuySeconds = std::ceil((deadline - DateTime::Now()).TotalSeconds());
}

void UserState::CountDownTrialWeaponBuySeconds(float) {
    // From the deadline: a float that holds a day's seconds is too coarse to subtract a frame from.
    if (mTrialWeaponBuySeconds <= 0) return;
    const float secondsLeft = std::ceil((mOffers.mTrialWeaponTimeLimit - DateTime::Now()).TotalSeconds());
    // The time shown can only fall. With 500 seconds left, a clock set back by an hour would give
    // 4100, and 500 is kept.
    mTrialWeaponBuySeconds = std::min(mTrialWeaponBuySeconds, secondsLeft);
}

// 3661 seconds give "01:01:01" and exactly 0 gives "00:00:00"; the dashes are for a negative time.
std::string UserState::GetTrialWeaponBuySecondsString() const {
    if (mTrialWeaponBuySeconds < 0) return "--:--:--";
    const int seconds = CeilToInt(mTrialWeaponBuySeconds);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// A sale and its remaining time must exist together. A sale without time, time without a sale, or
// more time than a trial grants (after the clock was set back, for example) ends the sale. The
// cleared state passes this test, so the save inside is not repeated on every call.
void UserState::CheckTrialWeaponBuySecondsOver() {
    const bool onSale = mOffers.mTrialWeaponBuyID > 0;
    const bool hasTime = mTrialWeaponBuySeconds > 0;
    if (onSale != hasTime || mTrialWeaponBuySeconds > Global::TRIAL_WEAPON_BUY_SECONDS_MAX) ClearTrialWeaponBuyInfo();
}

void UserState::ClearTrialWeaponBuyInfo() {
    ClearTrialWeapon();
    // Looks the weapon up while mTrialWeaponBuyID still holds its id, which is wiped below.
    if (const Ref<Weapon> weapon = GetWeaponById(mOffers.mTrialWeaponBuyID)) weapon->ReturnFromTrialBuyWeapon();
    UnlockEquipsByLevel();
    mTrialWeaponBuySeconds = 0;
    mOffers.mTrialWeaponTimeLimit = DateTime::Now();
    mOffers.mTrialWeaponBuyID = -1;
    GameApp::GetInstance().Save();
}

bool UserState::CheckWeaponUpgradePushDate(DateTime serverTime) {
    // Pairs compare by stage first and then by sub-stage: (1, 0) gets no offer yet, (1, 1) does.
    const std::pair open(mNormalMissionState.GetUnlockedStageId(), mNormalMissionState.GetUnlockedSubStageId());
    // A started hour counts as a whole one, so 23.1 hours satisfy an interval of 24.
    const double hours = std::ceil((serverTime - mOffers.mWeaponUpgradePushResetTime).TotalHours());
    if (open <= std::pair(1, 0) || hours < mOffers.mUpgradePushIntervalHours) return false;
    mOffers.mUpgradePushIntervalHours =
        Random::Range(Global::WEAPON_UPGRADE_PUSH_INTERVAL_HOUR_MIN, Global::WEAPON_UPGRADE_PUSH_INTERVAL_HOUR_MAX + 1);
    mOffers.mWeaponUpgradePushResetTime = serverTime;
    mOffers.mTodayCanPushUpgrade = true;
    mOffers.mTodayUpgradeHasPushed = false;
    return true;
}

void UserState::GeneratePushUpgradeWeaponID() {
    mWeaponUpgradePushID = -1;
    // The weapon bought last goes first and does not use up the day's offer. The exchange clears
    // its id, so one purchase leads to one offer at most.
    if (const Ref<Weapon> latest = GetWeaponById(mLastestBuyWeaponID); latest && HasRoomForUpgradeOffer(*latest)) {
        mWeaponUpgradePushID = std::exchange(mLastestBuyWeaponID, -1);
        return;
    }
    if (!mOffers.mTodayCanPushUpgrade || mOffers.mTodayUpgradeHasPushed) return;
    // Spent even if no weapon turns out to have room.
    mOffers.mTodayCanPushUpgrade = false;
    std::vector<int> candidates;
    for (const auto& [id, weapon] : weaponList) {
        if (HasRoomForUpgradeOffer(*weapon)) candidates.push_back(id);
    }
    if (!candidates.empty()) mWeaponUpgradePushID = candidates[Random::Range(0, Count(candidates))];
}

bool UserState::CanPushItem() const {
    return (DateTime::Now() - mLastPushItemTime).TotalMinutes() > mPushItemIntervalMinutes;
}

void UserState::AddPlayTimesAfterIgnoreRating() {
    int& plays = mFacts.mPlayTimesAfterIgnoreRating;
    // A negative count means that plays are not being counted, and it stays that way.
    if (plays >= 0) plays = AddClamped(plays, 1);
}

}  // namespace zy
