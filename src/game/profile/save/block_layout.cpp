// The block of a save record, in all its versions.
#include <stdexcept>

#include "base/numbers.h"
#include "game/profile/record_data.h"
#include "game/profile/save/block_codec.h"
#include "game/profile/save/layouts.h"

namespace zy::Layout {

namespace {

using namespace Global;

// More would not fit the block; the game has fewer weapons, and allows fewer friends.
constexpr int MOST_LIST_ENTRIES = 255;

// Byte casts the stored number to the enum without a check, so the range is tested here before
// another function can use the value. The test also runs when writing, after the byte has been
// added.
void Difficulty(BlockCodec& io, EDifficultMode& mode) {
    io.Byte(mode);
    if (mode > EDifficultMode::HEROIC) throw std::out_of_range("a stored difficulty is out of range");
}

void Levels(BlockCodec& io, std::vector<uint8_t>& levels) {
    io.Fixed(levels, [&](uint8_t& level) { io.Byte(level); });
}

// The sizes of a grid of missions, then `each` for every mission in it.
struct MissionGrid {
    // When writing, the sizes are the member defaults below. When reading, the stored sizes
    // replace them, so ForEach walks the grid that the record was written with. Constructing the
    // grid consumes three bytes, so it must happen exactly where the sizes lie in the layout.
    explicit MissionGrid(BlockCodec& io) {
        io.Byte(stages);
        io.Byte(subStages);
        io.Byte(missions);
    }

    // The innermost loop runs over the missions, and this order is part of the stored layout. For
    // sizes 2, 3 and 4 it makes 24 calls, and the fifth call is for stage 0, sub-stage 1, mission
    // 0.
    void ForEach(const std::function<void(int, int, int)>& each) const {
        for (int stage = 0; stage < stages; ++stage) {
            for (int subStage = 0; subStage < subStages; ++subStage) {
                for (int mission = 0; mission < missions; ++mission) each(stage, subStage, mission);
            }
        }
    }

    int stages = TOTAL_STAGE;
    int subStages = TOTAL_SUB_STAGE;
    int missions = MISSION_SIZE;
};

// The two counts come first and apply to the whole weapon table; each armour list then has a count
// of its own. The inner weapon lists must already hold MAX_LEVEL_WEAPONW entries, because they are
// indexed directly; Block resizes them before it calls this.
void PriceVersions(BlockCodec& io, RecordData& data) {
    const int weapons = io.Size(TOTAL_WEAPON_NUM);
    const int levels = io.Size(MAX_LEVEL_WEAPONW);
    for (int weapon = 0; weapon < weapons; ++weapon) {
        for (int level = 0; level < levels; ++level) io.VersionNumber(data.mWeaponBuyVer[weapon][level]);
    }
    for (auto* part : {&data.mHeadBuyVer, &data.mBodyBuyVer, &data.mHandBuyVer, &data.mFootBuyVer, &data.mBagBuyVer}) {
        io.Fixed(*part, [&](std::string& version) { io.VersionNumber(version); });
    }
}

void MissionVersions(BlockCodec& io, RecordData& data) {
    // The sizes are stored once and serve both difficulties, normal first.
    const MissionGrid grid(io);
    for (MissionState* state : {&data.mNormalMissionState, &data.mHeroicMissionState}) {
        grid.ForEach([&](int stage, int subStage, int mission) {
            // The state offers a getter and a setter but no reference, so a local copy goes
            // through the codec. When writing, the codec leaves the copy unchanged and the setter
            // puts the same version back.
            std::string version = state->GetMissionVersionStatus(stage, subStage, mission);
            io.VersionNumber(version);
            state->SetMissionVersionStatus(stage, subStage, mission, version);
        });
    }
}

void PackageOffers(BlockCodec& io, OfferRecord& offers) {
    io.Date(offers.mPackagePushResetTime);
    io.Byte(offers.mLoseRookiePushTimes);
    io.Bool(offers.mIsWinRookiePush);
    io.Byte(offers.mLoseExpertPushTimes);
    io.Bool(offers.mIsWinExpertPush);
}

void WeaponOffers(BlockCodec& io, OfferRecord& offers) {
    io.Int(offers.mTrialWeaponBuyID);
    io.Date(offers.mTrialWeaponTimeLimit);
    io.Date(offers.mTrialWeaponPushResetTime);
    io.Int(offers.mTrialWeaponPushedTimes);
    io.Bool(offers.mTodayCanTrial);
    io.Bool(offers.mTodayTrialed);

    std::vector<int16_t>& places = offers.mPushedWeaponOrderList;
    int count = std::min(Count(places), MOST_LIST_ENTRIES);
    io.Int(count);
    // Reading appends to the list, so it must be empty beforehand: two stored places added to a
    // list of one would give three. When writing, places beyond the first 255 are left out, in
    // agreement with the count just stored.
    for (int i = 0; i < count; ++i) io.Short(io.IsReading() ? places.emplace_back() : places[i]);

    io.Date(offers.mWeaponUpgradePushResetTime);
    io.Bool(offers.mTodayCanPushUpgrade);
    io.Bool(offers.mTodayUpgradeHasPushed);
    io.Int(offers.mUpgradePushIntervalHours);
}

// A field behind a version test, here or in Options, needs an entry for the same version in
// FillInNewerFields. Without one, loading an older record would give the profile the staging
// copy's default instead of keeping the present value. The order of the calls is the stored order,
// so a new field must not disturb the sequence that older versions read.
void Miscellaneous(BlockCodec& io, RecordData& data, int version) {
    io.Bool(data.mFollowTwitter);
    io.Bool(data.mFollowFacebook);
    if (version >= 101) io.Bool(data.mFirstIapSuccess);
    io.Date(data.mSyncRecordTime);
    if (version >= 111) io.Date(data.mRemindSyncRecordTime);
    io.Byte(data.mSelectedStageIndex);
    io.Byte(data.mSelectedSubStageIndex);
    Difficulty(io, data.mSelectedDifficultMode);
    io.Bool(data.mHasGetFirstBossVoidMaterials);
    io.Int(data.mPlayTimesAfterIgnoreRating);
    io.Int(data.mLastAnnouncementId);
    if (version >= 104) {
        io.Bool(data.isV100To104MithrilHandled);
        io.Bool(data.isUnlockPackBought);
    }
    if (version >= 110) PackageOffers(io, data);
    if (version >= 111) WeaponOffers(io, data);
}

void Options(BlockCodec& io, RecordData& data, int version) {
    io.Bool(data.mPlaySound);
    io.Bool(data.mPlayMusic);
    io.Volume(data.mSoundVolume);
    io.Volume(data.mMusicVolume);
    io.Byte(data.mSensitivity);
    io.Byte(data.mLanguage);
    io.Bool(data.mGravity);
    io.Bool(data.mEnableHide);
    io.Bool(data.mSkipDialog);
    io.Bool(data.mAutoHide);
    io.Bool(data.mChangeSide);
    io.Bool(data.mSkipTutorial);
    if (version >= 104) {
        io.Bool(data.mPVEAutoAim);
        io.Bool(data.mPVPAutoAim);
        io.Bool(data.mSteadyModeOn);
    }
    if (version >= 112) io.Bool(data.mSmoothMoveOn);
    if (version >= 113) {
        io.Bool(data.mLeftRevert);
        io.Bool(data.mRightRevert);
    }
    io.Byte(data.mGraphicQuality.mCapbility);
    io.Bool(data.mGraphicQuality.mSwitchBloom);
    io.Bool(data.mGraphicQuality.mSwitchColorCorrection);
    // Comes after the three quality fields, so that on loading it sees them together. When
    // writing, their bytes are already in the buffer and the call cannot change them.
    data.mGraphicQuality.Check();
}

void PartnerUses(BlockCodec& io, std::map<int, int>& uses) {
    // The map is sorted by key, so with 300 entries the 255 lowest keys are written and the others
    // are dropped.
    int count = std::min(Count(uses), MOST_LIST_ENTRIES);
    io.Int(count);
    auto next = uses.begin();
    for (int i = 0; i < count; ++i) {
        std::pair<int, int> entry;
        // The iterator is used for writing alone; when reading, the entry starts at zero and is
        // filled by the next two calls.
        if (!io.IsReading()) entry = *next++;
        io.Int(entry.first);
        io.Byte(entry.second);
        // insert reports false for a key that is already present. That covers a repeated key in
        // the bytes, but also one that was in the map before, so reading must start with an empty
        // map.
        if (io.IsReading() && !uses.insert(entry).second) throw std::invalid_argument("a friend is stored twice");
    }
}

}  // namespace

// The first three sections lie directly in the block; what follows is in sub-blocks with lengths
// of their own. The sequence is the format, so a new part has to stand behind a version test, as
// the last one does. Fixed never lengthens a list, so `data` must arrive with its fixed lists at
// full length, even for reading.
void Block(BlockCodec& io, RecordData& data, int version) {
    GlobalSection(io, data, version);
    MissionSection(io, data);
    EquipmentSection(io, data);
    io.SubBlock([&](BlockCodec& sub) { Operating(sub, data.mOperatingInfo); });
    io.SubBlock([&](BlockCodec& sub) { Achievements(sub, data.mAchievement); });
    io.SubBlock([&](BlockCodec& sub) { Analysis(sub, data.mAnalysis, version); });
    io.SubBlock([&](BlockCodec& sub) { sub.Fixed(data.mTutorials, [&](bool& watched) { sub.Bool(watched); }); });
    if (version >= 104) {
        // PriceVersions indexes every weapon's list up to MAX_LEVEL_WEAPONW in both directions, so
        // shorter lists are padded with empty texts first.
        for (auto& levels : data.mWeaponBuyVer) levels.resize(MAX_LEVEL_WEAPONW);
        io.SubBlock([&](BlockCodec& sub) { PriceVersions(sub, data); });
        io.SubBlock([&](BlockCodec& sub) { MissionVersions(sub, data); });
    }
    io.SubBlock([&](BlockCodec& sub) { Miscellaneous(sub, data, version); });
    io.SubBlock([&](BlockCodec& sub) { Options(sub, data, version); });
    io.SubBlock([&](BlockCodec& sub) { PartnerUses(sub, data.mFriendRemainDictionary); });
    if (version >= 120) io.SubBlock([&](BlockCodec& sub) { Levels(sub, data.mCustomizeColorData); });
}

void GlobalSection(BlockCodec& io, RecordData& data, int version) {
    io.Int(data.mSaveNum);
    // This text does not choose the layout. The `version` argument does, so the caller must know
    // the version before it opens the block.
    io.VersionText();
    if (version >= 120) io.Text(data.mSaveIdentity);
    io.Int(data.mMithril);
    io.Int(data.mCash);
    io.Bool(data.mMultiColorBought);
    io.Bool(data.mRookiePackBought);
    io.Bool(data.mExpertPackBought);
    io.Byte(data.mFriendType);
    io.Text(data.mTwitterName);
    io.Long(data.mFacebookId);
    io.Long(data.mGameCenterId);
    io.Int(data.mTotalPlayTime);
    io.Bool(data.mNeedResetFriendTime);
    io.Byte(data.mTitleId);
    io.Byte(data.mTitleFrameId);
}

void MissionSection(BlockCodec& io, RecordData& data) {
    Difficulty(io, data.mUnlockedDifficultMode);
    Missions(io, data.mNormalMissionState);
    Missions(io, data.mHeroicMissionState);
}

void EquipmentSection(BlockCodec& io, RecordData& data) {
    for (auto* levels : {&data.mOwnedWeapons, &data.mOwnedArmorsHeads, &data.mOwnedArmorsBodies, &data.mOwnedArmorsArms,
                         &data.mOwnedArmorsFeet, &data.mOwnedArmorsBags, &data.mOwnedItems}) {
        Levels(io, *levels);
    }
    // The state EQUIP_STATE_UNLOCKED shares the byte with the real levels and is therefore let
    // through beside them. Armour and item levels are not tested here.
    for (const int level : data.mOwnedWeapons) {
        if (level > MAX_LEVEL_WEAPONW && level != EQUIP_STATE_UNLOCKED)
            throw std::out_of_range("a stored weapon level is out of range");
    }
    Loadout(io, data.mCustomizeData);
}

void Missions(BlockCodec& io, MissionState& state) {
    MissionGrid(io).ForEach([&](int stage, int subStage, int mission) {
        // The version is fetched first and put back last, so that setting the status cannot alter
        // it.
        const std::string version = state.GetMissionVersionStatus(stage, subStage, mission);
        bool completed = state.GetMissionStatus(stage, subStage, mission);
        io.Bool(completed);
        state.SetMissionStatus(stage, subStage, mission, completed);
        state.SetMissionVersionStatus(stage, subStage, mission, version);
    });
    int stage = state.GetUnlockedStageId();
    int subStage = state.GetUnlockedSubStageId();
    io.Byte(stage);
    io.Byte(subStage);
    state.SetUnlockedStageId(stage);
    state.SetUnlockedSubStageId(subStage);
}

void Loadout(BlockCodec& io, OnlineCustomizeData& loadout) {
    const auto id = [&](int16_t& value) { io.Short(value); };
    io.Fixed(loadout.mAvatarIdArray, id);
    io.Int(loadout.mZyVoidId);
    io.Fixed(loadout.mWeaponIdArray, id);
    io.Fixed(loadout.mItemIdArray, id);
    // Sized replaces the whole list, so three stored skills give a list of three. The Fixed lists
    // around it keep their length, whatever count is stored.
    io.Sized(loadout.mPvpSkillIdArray, id);
    io.Sized(loadout.mAwardSkillIdArray, id);
    io.Fixed(loadout.mAvatarColorArray, [&](AvatarColorData& colour) {
        io.Byte(colour.mMode);
        io.Byte(colour.mSliderValue);
        // A channel has 8 bits in memory but takes 16 in the block. Reading keeps the low 8 bits,
        // so a stored 300 would become 44.
        for (uint8_t& channel : colour.mColor) io.Short(channel);
    });
}

// Must run after the block has been read and while `present` still holds the old profile, because
// it overwrites fields of `data`. For version 110 the groups for 111, 112, 113 and 120 are copied,
// while those for 101, 104 and 110 keep what was read.
void FillInNewerFields(RecordData& data, const RecordData& present, int version) {
    const auto keepBefore = [&](int firstVersion, auto... fields) {
        // The fields arrive as member pointers, and the fold assigns them one after the other,
        // whatever their types.
        if (version < firstVersion) ((data.*fields = present.*fields), ...);
    };
    using R = RecordData;
    keepBefore(101, &R::mFirstIapSuccess);
    keepBefore(104, &R::isV100To104MithrilHandled, &R::isUnlockPackBought, &R::mPVEAutoAim, &R::mPVPAutoAim,
               &R::mSteadyModeOn);
    keepBefore(110, &R::mPackagePushResetTime, &R::mLoseRookiePushTimes, &R::mIsWinRookiePush, &R::mLoseExpertPushTimes,
               &R::mIsWinExpertPush);
    keepBefore(111, &R::mRemindSyncRecordTime, &R::mTrialWeaponBuyID, &R::mTrialWeaponTimeLimit,
               &R::mTrialWeaponPushResetTime, &R::mTrialWeaponPushedTimes, &R::mTodayCanTrial, &R::mTodayTrialed,
               &R::mPushedWeaponOrderList, &R::mWeaponUpgradePushResetTime, &R::mTodayCanPushUpgrade,
               &R::mTodayUpgradeHasPushed, &R::mUpgradePushIntervalHours);
    keepBefore(112, &R::mSmoothMoveOn);
    keepBefore(113, &R::mLeftRevert, &R::mRightRevert);
    keepBefore(120, &R::mSaveIdentity);
    // Older colours count as chosen for the armour that is worn.
    for (int part = 0; version < 120 && part < Count(data.mCustomizeColorData); ++part) {
        // Uses the loadout that was just read, part by part, and narrows the id from 16 bits to 8.
        // mAvatarIdArray must have at least as many entries as the colour list.
        data.mCustomizeColorData[part] = data.mCustomizeData.mAvatarIdArray[part];
    }
}

}  // namespace zy::Layout
