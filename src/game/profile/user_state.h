#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/ref.h"
#include "game/enemies/enemy_type.h"
#include "game/frame/graphic_quality.h"
#include "game/frame/user_language.h"
#include "game/profile/level_id.h"
#include "game/profile/mission_state.h"
#include "game/profile/online_player.h"
#include "game/profile/profile_figures.h"
#include "game/profile/profile_records.h"
#include "game/profile/rank.h"
#include "game/services/friend_type.h"
#include "game/skills/body_type.h"

namespace zy {

class AchievementState;
class Armor;
class ArmorSet;
class ByteReader;
class ByteWriter;
class GameAnalysisManager;
class Item;
class OnlineFriend;
class PlayerSkill;
class PvpSkillManager;
class Weapon;
class WeaponUpgrade;
class ZyVoidSavedata;
struct LevelConfig;
struct OperatingInfo;
struct RecordData;

// A player's profile: what is owned and worn, campaign progress, options, account and statistics. The application
// owns the device's own; remote players and AI allies each get an empty one that holds just their loadout. The card
// counts are those the server reports for a remote player's card; the save does not keep them.
class UserState : public Referable, public CardCounts {
public:
    using Levels = std::vector<uint8_t>;
    using Versions = std::vector<std::string>;
    using MaterialCounts = OrderedMap<int, int>;
    using FriendTable = OrderedMap<int, std::shared_ptr<OnlineFriend>>;
    using FriendList = std::vector<std::shared_ptr<OnlineFriend>>;

    UserState();
    ~UserState();
    UserState(const UserState&) = delete;
    UserState& operator=(const UserState&) = delete;

    // Makes this the profile of a new player.
    void Init();
    void CheckSaveIdentity();
    // Reads the version text, which is kept in `version` even when the rest fails, and the record behind it.
    // False for a version that no release wrote; throws when the record is damaged.
    bool LoadData(ByteReader& reader, std::string& version);
    void SaveData(ByteWriter& writer);
    // Brings a profile read from a record of `readVersion` up to date.
    void UpgradeFromOldVersion();
    void v100To104MithrilHandler();
    void SmoothMoveHandler() {}
    // The profile as the block of a save record holds it, and back.
    std::unique_ptr<RecordData> Capture() const;
    void Restore(const RecordData& data);
    int GetSaveNum() const { return mFacts.mSaveNum; }
    void SetSaveNum(int value) { mFacts.mSaveNum = value; }
    const std::string& GetSaveIdentity() const { return mFacts.mSaveIdentity; }
    void SetSaveIdentity(const std::string& value) { mFacts.mSaveIdentity = value; }
    int GetTotalPlayTime() const { return mFacts.mTotalPlayTime; }
    void SetTotalPlayTime(int value) { mFacts.mTotalPlayTime = value; }
    DateTime GetSyncRecordTime() const { return mFacts.mSyncRecordTime; }
    void SetSyncRecordTime(DateTime value) { mFacts.mSyncRecordTime = value; }
    DateTime GetRemindSyncRecordTime() const { return mFacts.mRemindSyncRecordTime; }
    void SetRemindSyncRecordTime(DateTime value) { mFacts.mRemindSyncRecordTime = value; }
    void AddPlayTime(int seconds);

    // Currencies, kept between 0 and their limits. Mithril may be touched from any thread.
    int GetCash() const { return mCash; }
    void SetCash(int amount);
    void AddCash(int amount);
    void Buy(int price);
    int GetMithril() const;
    void SetMithril(int amount);
    void AddMithril(int amount);
    void BuyWithMithril(int price);
    void UseEnegy(int) {}

    // Weapons, by gun id.
    void InitWeapons(const Levels& levels, const std::vector<Versions>& buyVersions = {});
    const std::map<int, std::shared_ptr<Weapon>>& GetWeapons() const { return weaponList; }
    Ref<Weapon> GetWeaponById(int gunId) const;
    WeaponUpgrade& GetWeaponUpgrade() { return *mWeaponUpgrade; }
    bool HaveWeaponToUpgrade() const;
    // The least gold that upgrades one of his weapons a level; none when each is at its last.
    std::optional<int> CheapestWeaponUpgrade() const;
    std::vector<Ref<Weapon>> GetWeaponListForUnLock() const { return {}; }
    void SetLastestBuyWeaponID(int gunId) { mLastestBuyWeaponID = gunId; }

    // Armour, by body part.
    void InitArmors(const Levels& heads, const Levels& bodies, const Levels& arms, const Levels& feet,
                    const Levels& bags, const Versions& headVersions = {}, const Versions& bodyVersions = {},
                    const Versions& armVersions = {}, const Versions& footVersions = {},
                    const Versions& bagVersions = {});
    const std::vector<std::vector<std::shared_ptr<Armor>>>& GetArmor() const { return armorList; }
    Ref<Armor> GetArmor(BodyType part, int armorId) const;
    Ref<Armor> GetArmor(int part, int armorId) const;
    Ref<Armor> GetArmorByUniqueID(int uniqueId) const;
    // The highest place, from 0, of an owned head, body, arm or foot piece in its list.
    int GetBestAvatarIndex() const;

    // Items, by item id.
    void InitItems(const Levels& counts);
    const std::map<int, std::shared_ptr<Item>>& GetItems() const { return mItems; }
    Ref<Item> GetItemById(int itemId) const;
    Ref<Item> GetItemBySkill(int skillId) const;
    // Drinks one of each owned flask that is of use in the coming battle.
    void UseFlaskItems(bool isCoop);
    const std::vector<Ref<Item>>& GetFlaskItemList() const { return mFlasks; }

    // Puts on sale everything that the campaign progress has earned.
    void UnlockEquipsByLevel();
    void UnlockAllLevel_Weapons_Equips();

    // The current loadout is a working copy of the co-op one, which the campaign uses too, or of a versus one.
    OnlineCustomizeData& GetCurrentCustomize() { return mCurrentCustomize; }
    const OnlineCustomizeData& GetCurrentCustomize() const { return mCurrentCustomize; }
    const OnlineCustomizeData& GetCoopCustomize() const { return mCoopCustomize; }
    int GetCurrentCustomizeDataID() const;
    void InitCurrentCustomize(const OnlineCustomizeData& loadout);
    void SetCoopCustomize(const OnlineCustomizeData& loadout);
    void LoadCurrentCustomize(bool isCoop, int versusId);
    void SaveCurrentCustomize(bool isCoop, int versusId);
    // Keeps the companion that came with another player's loadout.
    void SetOnlineCustomizeUserStateInfo(const OnlineCustomizeData& loadout);
    void EquippedWeaponUnlockPatch();

    const std::vector<int16_t>& GetAvatar() const { return mCurrentCustomize.mAvatarIdArray; }
    void SetAvatar(BodyType part, int armorId);
    void SetAvatar(const std::vector<int16_t>& armorIds);
    void ChangeAvatar(BodyType part, int armorId);

    // While a weapon is on trial it is the only battle weapon.
    std::vector<Ref<Weapon>> GetBattleWeapons() const;
    std::vector<int16_t> GetBattleWeaponIDs() const;
    Ref<Weapon> GetWeaponInBag(int bagIndex) const;
    int GetWeaponBagIndex(const Weapon& weapon) const;
    void SetBattleWeaponID(int slot, int gunId);
    void SetBattleWeaponID(const std::vector<uint8_t>& gunIds);

    std::vector<int16_t>& GetBattleItemIDs() { return mCurrentCustomize.mItemIdArray; }
    void SetBattleItemID(int slot, int itemId);
    bool IsThereNullItem() const { return GetNullItemNum() > 0; }
    int GetNullItemNum() const;

    PvpSkillManager& GetPvpSkillManager() { return *mPvpSkillManager; }
    void ChangePerk(int oldId, int newId);
    void ChangeKillStreak(int oldId, int newId);
    int GetLowestPrestigeForPerk(int slot) const;

    // Companions and their materials.
    int ZyVoidIdInUsing() const { return mCurrentCustomize.mZyVoidId; }
    void SetZyVoidIdInUsing(int id) { mCurrentCustomize.mZyVoidId = id; }
    Ref<ZyVoidSavedata> GetZyVoidById(int id) const;
    void ChangeEquipedZyVoid(int id);
    void AddNewZyVoid(int id, std::shared_ptr<ZyVoidSavedata> companion);
    void ResolveZyVoid(int id);
    void ClearAllZyVoidData();
    int GetMaterialNumber(int materialId) const;
    void SetMaterialNumber(int materialId, int count);
    bool GetMaterialIsNew(int materialId) const;
    void SetMaterialIsNew(int materialId, bool isNew);
    bool GetMaterialWish(int materialId) const;
    void SetMaterialWish(int materialId, bool wished);
    bool GetHasGetFirstBossVoidMaterials() const { return hasGetFirstBossVoidMaterials; }
    void SetHasGetFirstBossVoidMaterials(bool on) { hasGetFirstBossVoidMaterials = on; }

    // The level chosen for the next battle. In multiplayer the room's difficulty and stage take over.
    int GetSelectedStageIndex() const { return mFacts.mSelectedStageIndex; }
    void SetSelectedStageIndex(int value) { mFacts.mSelectedStageIndex = value; }
    int GetSelectedSubStageIndex() const { return mFacts.mSelectedSubStageIndex; }
    void SetSelectedSubStageIndex(int value) { mFacts.mSelectedSubStageIndex = value; }
    int GetSelectedNetIndex() const { return mSelectedNetIndex; }
    void SetSelectedNetIndex(int value) { mSelectedNetIndex = value; }
    int GetSelectedStageIndexGeneral() const;
    int GetSelectedSubStageIndexGeneral() const { return GetSelectedSubStageIndex(); }
    EDifficultMode GetSelectedDifficultMode() const;
    void SetSelectedDifficultMode(EDifficultMode mode) { mFacts.mSelectedDifficultMode = mode; }
    // The level that leaving the page of a won battle will choose. The page goes by the level won until it is left,
    // and a save meanwhile keeps this choice, so that a game closed on the page opens the hangar on what comes next.
    void SetSelectionOnLeaving(std::optional<LevelID> next) { mSelectionOnLeaving = next; }
    void SetNetDifficultMode(EDifficultMode mode) { mNetDifficultMode = mode; }
    int GetBoss1ByteType() const;
    int GetBoss2ByteType() const;

    // Reads the level configurations from the sheets. They are shared by all profiles; none for a level that does not
    // exist.
    void InitLevelName();
    const LevelConfig* GetLevelConfig(int stage, int subStage) const;
    const LevelConfig* GetVSLevelConfig(int stage, int mapId) const;
    const LevelConfig* GetCurrentLevelConfig() const;

    // Campaign progress. Without a difficulty, that of the selected one.
    MissionState& GetNormalMissionState() { return mNormalMissionState; }
    MissionState& GetHeroicMissionState() { return mHeroicMissionState; }
    void SetNormalMissionState(const MissionState& state) { mNormalMissionState = state; }
    void SetHeroicMissionState(const MissionState& state) { mHeroicMissionState = state; }
    bool GetMissionStatus(int stage, int subStage, int mission, EDifficultMode mode) const;
    void SetMissionStatus(int stage, int subStage, int mission, bool completed);
    int GetUnlockedStageId() const;
    int GetUnlockedStageId(EDifficultMode mode) const;
    int GetUnlockedSubStageId() const;
    int GetUnlockedSubStageId(EDifficultMode mode) const;
    // Ignored once the unlock pack has opened everything.
    void SetUnlockedStageId(int stage);
    void SetUnlockedSubStageId(int subStage);
    EDifficultMode GetUnlockedDifficultMode() const { return mFacts.mUnlockedDifficultMode; }
    void SetUnlockedDifficultMode(EDifficultMode value) { mFacts.mUnlockedDifficultMode = value; }

    // Purchases.
    bool GetFirstIapSuccess() const { return mFacts.mFirstIapSuccess; }
    void SetFirstIapSuccess(bool on) { mFacts.mFirstIapSuccess = on; }
    bool GetRookiePackBought() const { return mFacts.mRookiePackBought; }
    void SetRookiePackBought(bool on) { mFacts.mRookiePackBought = on; }
    bool GetExpertPackBought() const { return mFacts.mExpertPackBought; }
    void SetExpertPackBought(bool on) { mFacts.mExpertPackBought = on; }
    bool GetUnlockPackBought() const { return mFacts.isUnlockPackBought; }
    void SetUnlockPackBought(bool on) { mFacts.isUnlockPackBought = on; }
    bool GetMultiColorUnlocked() const { return mFacts.mMultiColorBought; }
    void SetMultiColorUnlocked(bool on) { mFacts.mMultiColorBought = on; }

    // Package offers, counted per day.
    void CheckPackagePushData();
    DateTime GetPackagePushResetTime() const { return mOffers.mPackagePushResetTime; }
    void SetPackagePushResetTime(DateTime value) { mOffers.mPackagePushResetTime = value; }
    int GetLoseRookiePushTimes() const { return mOffers.mLoseRookiePushTimes; }
    void SetLoseRookiePushTimes(int value) { mOffers.mLoseRookiePushTimes = value; }
    int GetLoseExpertPushTimes() const { return mOffers.mLoseExpertPushTimes; }
    void SetLoseExpertPushTimes(int value) { mOffers.mLoseExpertPushTimes = value; }
    bool GetIsWinRookiePush() const { return mOffers.mIsWinRookiePush; }
    void SetIsWinRookiePush(bool on) { mOffers.mIsWinRookiePush = on; }
    bool GetIsWinExpertPush() const { return mOffers.mIsWinExpertPush; }
    void SetIsWinExpertPush(bool on) { mOffers.mIsWinExpertPush = on; }

    // The weapon trial: one battle with a weapon that is not owned, then a day to buy it at a discount.
    // Asks the account service for the date, whose answer opens the day's trial and upgrade offers.
    void GetServerTime();
    void CheckTrialPushDate(DateTime serverTime);
    void GenerateTrialWeaponID(EDifficultMode mode, int stage, int subStage);
    int GetTrialWeaponID() const { return mTrialWeaponID; }
    void ConfirmTrialWeapon();
    void ClearTrialWeapon();
    int GetTrialWeaponBuyID() const { return mOffers.mTrialWeaponBuyID; }
    void SetTrialWeaponBuyID(int value) { mOffers.mTrialWeaponBuyID = value; }
    float GetTrialWeaponBuySeconds() const { return mTrialWeaponBuySeconds; }
    void SetTrialWeaponBuySeconds(DateTime deadline);
    void CountDownTrialWeaponBuySeconds(float elapsed);
    std::string GetTrialWeaponBuySecondsString() const;
    void CheckTrialWeaponBuySecondsOver();
    void ClearTrialWeaponBuyInfo();
    DateTime GetTrialWeaponTimeLimit() const { return mOffers.mTrialWeaponTimeLimit; }
    void SetTrialWeaponTimeLimit(DateTime value) { mOffers.mTrialWeaponTimeLimit = value; }
    DateTime GetTrialWeaponPushResetTime() const { return mOffers.mTrialWeaponPushResetTime; }
    void SetTrialWeaponPushResetTime(DateTime value) { mOffers.mTrialWeaponPushResetTime = value; }
    int GetTrialWeaponPushedTimes() const { return mOffers.mTrialWeaponPushedTimes; }
    void SetTrialWeaponPushedTimes(int value) { mOffers.mTrialWeaponPushedTimes = value; }
    bool GetTodayCanTrail() const { return mOffers.mTodayCanTrial; }
    void SetTodayCanTrail(bool on) { mOffers.mTodayCanTrial = on; }
    bool GetTodayTrailed() const { return mOffers.mTodayTrialed; }
    void SetTodayTrailed(bool on) { mOffers.mTodayTrialed = on; }
    const std::vector<int16_t>& GetPushedWeaponOrderList() const { return mOffers.mPushedWeaponOrderList; }
    void SetPushedWeaponOrderList(const std::vector<int16_t>& places) { mOffers.mPushedWeaponOrderList = places; }

    // The upgrade, item and rating offers.
    bool CheckWeaponUpgradePushDate(DateTime serverTime);
    void GeneratePushUpgradeWeaponID();
    int GetWeaponUpgradePushID() const { return mWeaponUpgradePushID; }
    void ClearWeaponUpgradeID() { mWeaponUpgradePushID = -1; }
    DateTime GetWeaponUpgradePushResetTime() const { return mOffers.mWeaponUpgradePushResetTime; }
    void SetWeaponUpgradePushResetTime(DateTime value) { mOffers.mWeaponUpgradePushResetTime = value; }
    bool GetTodayCanPushUpgrade() const { return mOffers.mTodayCanPushUpgrade; }
    void SetTodayCanPushUpgrade(bool on) { mOffers.mTodayCanPushUpgrade = on; }
    bool GetTodayUpgradeHasPushed() const { return mOffers.mTodayUpgradeHasPushed; }
    void SetTodayUpgradeHasPushed(bool on) { mOffers.mTodayUpgradeHasPushed = on; }
    int GetUpgradePushInervalHours() const { return mOffers.mUpgradePushIntervalHours; }
    void SetUpgradePushInervalHours(int value) { mOffers.mUpgradePushIntervalHours = value; }
    bool CanPushItem() const;
    void SetPushItemTime(DateTime time) { mLastPushItemTime = time; }
    void SetPushItemInterval(int minutes) { mPushItemIntervalMinutes = minutes; }
    int GetPlayTimesAfterIgnoreRating() const { return mFacts.mPlayTimesAfterIgnoreRating; }
    void AddPlayTimesAfterIgnoreRating();
    void ResetPlayTimesAfterIgnoreRating(bool askAgain) { mFacts.mPlayTimesAfterIgnoreRating = askAgain ? 0 : -1; }

    // The online account.
    const OnlineAccount& GetAccount() const { return mAccount; }
    void SetAccount(const OnlineAccount& account);
    bool HasLoginOnline() const { return mAccount.registered || mAccount.guest; }
    bool DontMindIfRegisted() const { return true; }
    bool GetOnlineRegisted() const { return mAccount.registered; }
    void SetOnlineRegisted(bool on) { mAccount.registered = on; }
    bool GetGuestRegisted() const { return mAccount.guest; }
    void SetGuestRegisted(bool on) { mAccount.guest = on; }
    const std::string& GetOnlineEmail() const { return mAccount.email; }
    void SetOnlineEmail(const std::string& value) { mAccount.email = value; }
    const std::string& GetOnlineNickname() const { return mAccount.nickname; }
    void SetOnlineNickname(const std::string& value) { mAccount.nickname = value; }
    const std::string& GetOnlinePassword() const { return mAccount.password; }
    void SetOnlinePassword(const std::string& value) { mAccount.password = value; }
    int GetOnlineUserId() const { return mAccount.userId; }
    void SetOnlineUserId(int value) { mAccount.userId = value; }
    const std::string& GetServerAddress() const { return mAccount.serverAddress; }
    void SetServerAddress(const std::string& value) { mAccount.serverAddress = value; }
    int GetVoidServerPort() const { return mAccount.voidServerPort; }
    void SetVoidServerPort(int value) { mAccount.voidServerPort = value; }
    int GetFriendServerPort() const { return mAccount.friendServerPort; }
    void SetFriendServerPort(int value) { mAccount.friendServerPort = value; }
    int64_t GetLastLoginTicks() const { return mAccount.lastLoginTicks; }
    void SetLastLoginTicks(int64_t value) { mAccount.lastLoginTicks = value; }
    int64_t GetNextLoginInterval() const { return mAccount.nextLoginInterval; }
    void SetNextLoginInterval(int64_t value) { mAccount.nextLoginInterval = value; }

    // Grants of the server, held until the lobby shows them.
    int GetBonusMithril() const { return mAccount.bonusMithril; }
    int GetCompensateMithril() const { return mAccount.compensateMithril; }
    int GetBonusGold() const { return mAccount.bonusGold; }
    int GetCompensateGold() const { return mAccount.compensateGold; }
    int GetCompensateExp() const { return mAccount.compensateExp; }
    void SetBonusMithril(int amount);
    void SetCompensateMithril(int amount);
    void SetBonusGold(int amount);
    void SetCompensateGold(int amount);
    void SetCompensateExp(int amount);
    bool NeedShowExtraGoldAndMithril() const;
    void ApplyExtraGoldAndMithril();
    bool GetCompensateMaterial() const { return mCompensateMaterial; }
    void SetCompensateMaterial(bool on) { mCompensateMaterial = on; }
    const std::optional<MaterialCounts>& GetCompensateMaterialList() const { return mCompensateMaterialList; }
    void SetCompensateMaterialList(std::optional<MaterialCounts> materials);

    // Friends, by user id, and the player's own social identity.
    const FriendTable& GetFriendDictionary() const { return mFriends; }
    void SetFriendDictionary(FriendTable friends);
    // Throws when a user id occurs twice.
    void SetFriendDictionary(const FriendList& friends);
    void AddFriend(std::shared_ptr<OnlineFriend> newFriend);
    void RemoveFriendByUserId(int userId);
    const FriendList& GetRequestList() const { return mFriendRequests; }
    void SetRequestList(FriendList requests);
    void RemoveRequest(const OnlineFriend& request);
    void RemoveRequestByUserId(int userId);
    std::map<int, int>& GetFriendRemainDictionary() { return mFacts.mFriendRemainDictionary; }
    void SetFriendRemainDictionary(const std::map<int, int>& uses) { mFacts.mFriendRemainDictionary = uses; }
    bool GetNeedResetFriendTime() const { return mFacts.mNeedResetFriendTime; }
    void SetNeedResetFriendTime(bool on) { mFacts.mNeedResetFriendTime = on; }
    void CheckNeedResetFriendTime(bool need) { mFacts.mNeedResetFriendTime |= need; }
    FriendType GetFriendType() const { return static_cast<FriendType>(mFacts.mFriendType); }
    void SetFriendType(FriendType type) { mFacts.mFriendType = static_cast<int>(type); }
    int64_t GetFacebookId() const { return mFacts.mFacebookId; }
    void SetFacebookId(int64_t value) { mFacts.mFacebookId = value; }
    int64_t GetGameCenterId() const { return mFacts.mGameCenterId; }
    void SetGameCenterId(int64_t value) { mFacts.mGameCenterId = value; }
    const std::string& GetTwitterName() const { return mFacts.mTwitterName; }
    void SetTwitterName(const std::string& value) { mFacts.mTwitterName = value; }
    bool GetFollowFacebook() const { return mFacts.mFollowFacebook; }
    void SetFollowFacebook(bool on) { mFacts.mFollowFacebook = on; }
    bool GetFollowTwitter() const { return mFacts.mFollowTwitter; }
    void SetFollowTwitter(bool on) { mFacts.mFollowTwitter = on; }

    // Versus experience, rank and title.
    OnlinePlayer& GetOnlinePlayer() { return mOnlinePlayer; }
    void SetOnlinePlayer(const OnlinePlayer& player) { mOnlinePlayer = player; }
    int GetExp() const { return mOnlinePlayer.GetExp(); }
    void SetExp(int exp) { mOnlinePlayer.SetExp(exp); }
    void AddExp(int exp);
    void SetPrestige(int prestige) { mOnlinePlayer.SetPrestige(prestige); }
    void InitRank();
    static const std::vector<Rank>& GetRankList();
    static const Rank& GetRank(int exp);
    const Rank& GetRank() const { return GetRank(GetExp()); }
    // Text keys by title id.
    static const std::map<int, std::string>& TitleDictionary();
    // The text key of the current title; empty when its id is unknown.
    std::string GetPlayerTitle() const;
    int GetCurrentTitleID() const { return mFacts.mTitleId; }
    void SetCurrentTitleId(int value) { mFacts.mTitleId = value; }
    int GetCurrentTilteFrameID() const { return mFacts.mTitleFrameId; }
    void SetCurrentTitleFrameId(int value) { mFacts.mTitleFrameId = value; }

    // Options. The sound setters also tell the audio manager.
    bool GetPlaySound() const { return mOptions.mPlaySound; }
    bool GetPlayMusic() const { return mOptions.mPlayMusic; }
    float GetSoundVolume() const { return mOptions.mSoundVolume; }
    float GetMusicVolume() const { return mOptions.mMusicVolume; }
    void SetPlaySound(bool on);
    void SetPlayMusic(bool on);
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);
    EUserLanguage GetUserLanguage() const { return static_cast<EUserLanguage>(mOptions.mLanguage); }
    void SetUserLanguage(EUserLanguage language) { mOptions.mLanguage = static_cast<int>(language); }
    bool GetGravity() const { return mOptions.mGravity; }
    void SetGravity(bool on) { mOptions.mGravity = on; }
    bool GetSkipDialog() const { return mOptions.mSkipDialog; }
    void SetSkipDialog(bool on) { mOptions.mSkipDialog = on; }
    bool GetAutoHide() const { return mOptions.mAutoHide; }
    void SetAutoHide(bool on) { mOptions.mAutoHide = on; }
    bool GetChangeSide() const { return mOptions.mChangeSide; }
    void SetChangeSide(bool on) { mOptions.mChangeSide = on; }
    bool GetSkipTutorial() const { return mOptions.mSkipTutorial; }
    void SetSkipTutorial(bool on) { mOptions.mSkipTutorial = on; }
    bool GetPVEAutoAim() const { return mOptions.mPVEAutoAim; }
    void SetPVEAutoAim(bool on) { mOptions.mPVEAutoAim = on; }
    bool GetPVPAutoAim() const { return mOptions.mPVPAutoAim; }
    void SetPVPAutoAim(bool on) { mOptions.mPVPAutoAim = on; }
    bool GetSteadyModeOn() const { return mOptions.mSteadyModeOn; }
    void SetSteadyModeOn(bool on) { mOptions.mSteadyModeOn = on; }
    bool GetSmoothMoveOn() const { return mOptions.mSmoothMoveOn; }
    void SetSmoothMoveOn(bool on) { mOptions.mSmoothMoveOn = on; }
    bool GetItemHide() const { return mOptions.mEnableHide; }
    void SetItemHide(bool on) { mOptions.mEnableHide = on; }
    bool GetHorizontalJoyStickRevert() const { return mOptions.mLeftRevert; }
    void SetHorizontalJoyStickRevert(bool on) { mOptions.mLeftRevert = on; }
    bool GetVerticalJoyStickRevert() const { return mOptions.mRightRevert; }
    void SetVerticalJoyStickRevert(bool on) { mOptions.mRightRevert = on; }
    void SetGraphicQuality(const GraphicQuality& quality);
    bool IsLowQuality() const;
    bool UsingBloom() const { return mGraphicQuality.mSwitchBloom; }
    bool UsingColorCorrection() const { return mGraphicQuality.mSwitchColorCorrection; }
    bool UsingImageEffects() const { return UsingBloom() || UsingColorCorrection(); }
    bool GetTutorialWatched(int index) const;
    void SetTutorialWatched(bool watched, int index);

    bool bInit = false;
    std::string readVersion;  // of the record last read
    int lastAnnouncementId = 0;
    bool isV100To104MithrilHandled = false;
    int TouchInputSensitivity = Global::NORMAL_SENSITIVITY_LEVEL;
    GraphicQuality mGraphicQuality;

    // These live as long as the profile and are never empty.
    const std::unique_ptr<PlayerSkill> playerSkill;
    const std::unique_ptr<ArmorSet> mCurrentArmorSet;
    const std::unique_ptr<PvpSkillManager> mPvpSkillManager;
    const std::unique_ptr<AchievementState> Achievement;
    const std::unique_ptr<GameAnalysisManager> AnalysisManager;
    const std::unique_ptr<OperatingInfo> OperInfo;

    std::map<int, std::shared_ptr<Weapon>> weaponList;
    std::vector<std::vector<std::shared_ptr<Armor>>> armorList;

    OrderedMap<int, std::shared_ptr<ZyVoidSavedata>> zyVoidList;
    MaterialCounts zyVoidMaterialList;
    std::map<int, bool> zyVoidMaterialIsNewList;
    std::map<int, bool> zyVoidMaterialWishList;
    int zyvoidCountLimit = 0;
    bool hasGetFirstBossVoidMaterials = false;

    // Handed from one screen to the next; not saved.
    EnemyType Boss1Type = EnemyType::NA;
    EnemyType Boss2Type = EnemyType::NA;
    EnemyType CoopBossType = EnemyType::NA;
    int MainMissionRewardGold = 0;
    int MainMissionRewardMithril = 0;
    // How much of those the win paid as it was won; the rest is paid when the result page is left.
    int MainMissionRewardPaidGold = 0;
    int MainMissionRewardPaidMithril = 0;
    int UnpaidMainMissionGold() const { return std::max(0, MainMissionRewardGold - MainMissionRewardPaidGold); }
    int UnpaidMainMissionMithril() const {
        return std::max(0, MainMissionRewardMithril - MainMissionRewardPaidMithril);
    }
    // What the win paid of the battle's own earnings before the result page counted them up. The page pays only what it
    // counts beyond that, and shows the purse without it until it has counted it.
    int BattleRewardPaidGold = 0;
    int BattleRewardPaidMithril = 0;
    // How much of that mithril is still to be paid, taking what the win paid of it as counted.
    int TakeUnpaidBattleMithril(int mithril) {
        const int paid = std::clamp(BattleRewardPaidMithril, 0, std::max(0, mithril));
        BattleRewardPaidMithril -= paid;
        return mithril - paid;
    }
    bool mReadyToShowRate = false;
    bool showRewardMsg = false;
    int rewardNumber = 0;
    std::string rewardAdsName;

private:
    const MissionState* FindMissionState(EDifficultMode mode) const;
    MissionState& SelectedMissionState();
    void RepairCampaignProgress();
    void CaptureEquipment(RecordData& data) const;
    void RestoreEquipment(const RecordData& data);
    void RepairLoadout(OnlineCustomizeData& loadout) const;
    Ref<Weapon> TrialWeapon() const;

    ProfileFacts mFacts;
    ProfileOptions mOptions;
    OfferRecord mOffers;
    OnlineAccount mAccount;

    int mCash = 0;
    int mMithril = 0;
    mutable std::mutex mMithrilLock;

    const std::unique_ptr<WeaponUpgrade> mWeaponUpgrade;
    std::map<int, std::shared_ptr<Item>> mItems;
    std::vector<Ref<Item>> mFlasks;

    OnlineCustomizeData mCurrentCustomize;
    OnlineCustomizeData mCoopCustomize;
    int mCurrentCustomizeId = 0;
    OnlinePlayer mOnlinePlayer;

    MissionState mNormalMissionState{EDifficultMode::NORMAL};
    MissionState mHeroicMissionState{EDifficultMode::HEROIC};
    int mSelectedNetIndex = 0;
    EDifficultMode mNetDifficultMode = EDifficultMode::NORMAL;
    std::optional<LevelID> mSelectionOnLeaving;

    int mTrialWeaponID = -1;
    float mTrialWeaponBuySeconds = 0;
    int mLastestBuyWeaponID = -1;
    int mWeaponUpgradePushID = -1;
    DateTime mLastPushItemTime;
    int mPushItemIntervalMinutes = 10;

    FriendTable mFriends;
    FriendList mFriendRequests;
    bool mCompensateMaterial = false;
    std::optional<MaterialCounts> mCompensateMaterialList;
};

}  // namespace zy
