// Between the profile and its save record.
#include "game/profile/user_state.h"

#include "base/byte_stream.h"
#include "base/log.h"
#include "base/text.h"
#include "game/frame/localization_manager.h"
#include "game/menus/front/main_menu_2d_script.h"
#include "game/missions/mission_manager.h"
#include "game/profile/record_data.h"
#include "game/profile/recordset.h"
#include "game/skills/armor.h"
#include "game/skills/item.h"
#include "game/weapons/weapon.h"

namespace zy {

namespace {

// UpgradeFromOldVersion compares these with the number read from the save; a save of exactly this
// version is no longer changed.
constexpr int FIRST_VERSION_WITH_PRESENT_PRICES = 104;
constexpr int FIRST_VERSION_WITH_SMOOTH_MOVE_DEFAULT = 114;
// What the players of the first releases get back for the prices that were lowered after them.
constexpr int PRICE_CHANGE_REFUND = 50;
// Larger counts are cut when the profile is captured: 300 of an item are saved as 255.
constexpr int LARGEST_STORED_COUNT = 255;

}  // namespace

// The lists get their full size here because CaptureEquipment writes into them by index and does
// not append.
RecordData::RecordData()
    : mOwnedWeapons(Global::TOTAL_WEAPON_NUM),
      mOwnedArmorsHeads(Global::TOTAL_ARMOR_HEAD_NUM),
      mOwnedArmorsBodies(Global::TOTAL_ARMOR_BODY_NUM),
      mOwnedArmorsArms(Global::TOTAL_ARMOR_ARM_NUM),
      mOwnedArmorsFeet(Global::TOTAL_ARMOR_FOOT_NUM),
      mOwnedArmorsBags(Global::TOTAL_ARMOR_BAG_NUM),
      mOwnedItems(Global::TOTAL_ITEM_NUM),
      mWeaponBuyVer(Global::TOTAL_WEAPON_NUM),
      mHeadBuyVer(Global::TOTAL_ARMOR_HEAD_NUM),
      mBodyBuyVer(Global::TOTAL_ARMOR_BODY_NUM),
      mHandBuyVer(Global::TOTAL_ARMOR_ARM_NUM),
      mFootBuyVer(Global::TOTAL_ARMOR_FOOT_NUM),
      mBagBuyVer(Global::TOTAL_ARMOR_BAG_NUM) {
    // One colour for each entry of the avatar's colour array, so the loops in CaptureEquipment and
    // RestoreEquipment can use one index for both.
    mCustomizeColorData.resize(mCustomizeData.mAvatarColorArray.size());
    // What an empty sub-block stands for differs from the defaults of a new player.
    mSkipDialog = mAutoHide = mChangeSide = mSkipTutorial = true;
    // Nothing on sale, just like -1, since the offer code tests for an id above 0.
    mTrialWeaponBuyID = 0;
}

// Builds a record from the live profile without changing it. Restore is the way back, so a field
// added to one usually needs its counterpart in the other.
std::unique_ptr<RecordData> UserState::Capture() const {
    auto data = std::make_unique<RecordData>();
    // The cast assigns just this base part of the record. It must come before the selection below,
    // which would otherwise be overwritten.
    static_cast<ProfileFacts&>(*data) = mFacts;
    // If a selection was noted on leaving, it is saved in place of the current one; mFacts itself
    // stays untouched.
    if (mSelectionOnLeaving) {
        data->mSelectedDifficultMode = mSelectionOnLeaving->Difficult;
        data->mSelectedStageIndex = mSelectionOnLeaving->StageID;
        data->mSelectedSubStageIndex = mSelectionOnLeaving->SubStageID;
    }
    static_cast<OfferRecord&>(*data) = mOffers;
    static_cast<ProfileOptions&>(*data) = mOptions;
    data->mMithril = GetMithril();
    data->mCash = mCash;
    data->mNormalMissionState = mNormalMissionState;
    data->mHeroicMissionState = mHeroicMissionState;
    CaptureEquipment(*data);
    data->mOperatingInfo = *OperInfo;
    data->mAchievement.CopyProgress(*Achievement);
    data->mAnalysis = *AnalysisManager;
    data->mHasGetFirstBossVoidMaterials = hasGetFirstBossVoidMaterials;
    data->mLastAnnouncementId = lastAnnouncementId;
    data->isV100To104MithrilHandled = isV100To104MithrilHandled;
    data->mSensitivity = TouchInputSensitivity;
    data->mGraphicQuality = mGraphicQuality;
    return data;
}

void UserState::CaptureEquipment(RecordData& data) const {
    for (const auto& [id, weapon] : weaponList) {
        // The slot is the weapon's row, not its gun id. Locked weapons are written too, with the
        // level they have.
        At(data.mOwnedWeapons, weapon->RowID) = weapon->Level();
        At(data.mWeaponBuyVer, weapon->RowID) = weapon->GetBuyVer();
    }

    // Both arrays must follow the order of the parts in armorList. Swapping two entries would save
    // the levels of one part under another.
    const std::array levels = {&data.mOwnedArmorsHeads, &data.mOwnedArmorsBodies, &data.mOwnedArmorsArms,
                               &data.mOwnedArmorsFeet, &data.mOwnedArmorsBags};
    const std::array versions = {&data.mHeadBuyVer, &data.mBodyBuyVer, &data.mHandBuyVer, &data.mFootBuyVer,
                                 &data.mBagBuyVer};
    for (int part = 0; part < Count(armorList); ++part) {
        for (const auto& armor : armorList[part]) {
            // Armor ids start at 1, so id 1 goes to slot 0.
            At(*levels[part], armor->GetArmorID() - 1) = armor->Level();
            At(*versions[part], armor->GetArmorID() - 1) = armor->GetBuyVer();
        }
    }

    // Item ids rise with the rows of their sheet.
    int row = 0;
    for (const auto& [id, item] : mItems)
        At(data.mOwnedItems, row++) = std::clamp(item->GetCount(), 0, LARGEST_STORED_COUNT);

    // A PvP loadout is not saved; while one is worn, the co-op loadout is written instead.
    data.mCustomizeData = mCurrentCustomize.IsPvp ? mCoopCustomize : mCurrentCustomize;
    for (int part = 0; part < Count(data.mCustomizeColorData); ++part) {
        data.mCustomizeColorData[part] = At(data.mCustomizeData.mAvatarColorArray, part).mCurrentEquipID;
    }
}

// The order matters: campaign progress is repaired before the missions are updated from it, and
// equipment is restored before UnlockEquipsByLevel and the achievements work on it.
void UserState::Restore(const RecordData& data) {
    mFacts = data;
    // A selection left from before the load would otherwise replace the loaded one in the next
    // Capture.
    mSelectionOnLeaving.reset();
    mOffers = data;
    mOptions = data;
    SetMithril(data.mMithril);
    SetCash(data.mCash);
    hasGetFirstBossVoidMaterials = data.mHasGetFirstBossVoidMaterials;
    lastAnnouncementId = data.mLastAnnouncementId;
    isV100To104MithrilHandled = data.isV100To104MithrilHandled;
    *OperInfo = data.mOperatingInfo;
    *AnalysisManager = data.mAnalysis;

    mNormalMissionState = data.mNormalMissionState;
    mHeroicMissionState = data.mHeroicMissionState;
    RepairCampaignProgress();
    MissionManager::GetInstance().UpdateMissionState();
    // The final boss is reached only through the level before it.
    mFacts.mSelectedStageIndex = std::min(mFacts.mSelectedStageIndex, Global::TOTAL_STAGE - 1);
    mFacts.mSelectedSubStageIndex = std::min(mFacts.mSelectedSubStageIndex, Global::BOSS_SUB_STAGE_ID);

    // Offers that were still open are dropped. A weapon on sale after its trial survives, as its
    // id and deadline came in with mOffers.
    mTrialWeaponID = mLastestBuyWeaponID = mWeaponUpgradePushID = -1;
    // Worked out from the saved deadline, so time that passed while the game was closed counts.
    SetTrialWeaponBuySeconds(mOffers.mTrialWeaponTimeLimit);
    RestoreEquipment(data);
    // What the campaign has passed is on sale, though the save held it back: a game closed on the page of the win
    // that opened it once kept the level and not the goods.
    UnlockEquipsByLevel();
    Achievement->CopyProgress(data.mAchievement);
    Achievement->LateInit();

    SetPlaySound(data.mPlaySound);
    SetPlayMusic(data.mPlayMusic);
    SetSoundVolume(data.mSoundVolume);
    SetMusicVolume(data.mMusicVolume);
    // RUSSIAN is taken as the last valid language; a larger value falls back to the default.
    if (GetUserLanguage() > EUserLanguage::RUSSIAN) SetUserLanguage(EUserLanguage::DEFAULT);
    TouchInputSensitivity = data.mSensitivity;
    SetGraphicQuality(data.mGraphicQuality);
}

void UserState::RestoreEquipment(const RecordData& data) {
    InitWeapons(data.mOwnedWeapons, data.mWeaponBuyVer);
    InitArmors(data.mOwnedArmorsHeads, data.mOwnedArmorsBodies, data.mOwnedArmorsArms, data.mOwnedArmorsFeet,
               data.mOwnedArmorsBags, data.mHeadBuyVer, data.mBodyBuyVer, data.mHandBuyVer, data.mFootBuyVer,
               data.mBagBuyVer);
    InitItems(data.mOwnedItems);

    OnlineCustomizeData loadout = data.mCustomizeData;
    // Works on a copy, since the record is const. The colours go in after the repair, so the saved
    // ids are applied as they stand.
    RepairLoadout(loadout);
    for (int part = 0; part < Count(data.mCustomizeColorData); ++part) {
        At(loadout.mAvatarColorArray, part).mCurrentEquipID = data.mCustomizeColorData[part];
    }
    InitCurrentCustomize(loadout);
}

// The version comes first in the stream and picks the record class that reads the rest. For a
// version the factory does not know, this returns false before any profile data is read, with the
// version strings already set and bInit untouched.
bool UserState::LoadData(ByteReader& reader, std::string& version) {
    Log("Load");
    version = readVersion = reader.ReadString();
    const std::unique_ptr<IRecordset> record = RecordFactory::CreateRecord(version, *this);
    if (!record) return false;
    record->LoadData(reader);
    bInit = true;
    return true;
}

// Writes the current version whatever was loaded, so an old save is converted the first time it is
// saved again.
void UserState::SaveData(ByteWriter& writer) {
    writer.WriteString(RecordFactory::CURRENT_VERSION);
    RecordFactory::CreateRecord(RecordFactory::CURRENT_VERSION, *this)->SaveData(writer);
}

void UserState::UpgradeFromOldVersion() {
    // A version that is missing or not a number becomes 0 and skips the upgrade. The steps add up:
    // a save of version 100 gets the refund and the smooth move change, 110 gets the second alone,
    // and an older save from 114 on just has its equipment unlocked again.
    const int version = ParseInt(readVersion).value_or(0);
    if (version == 0 || readVersion == RecordFactory::CURRENT_VERSION) return;
    if (version < FIRST_VERSION_WITH_PRESENT_PRICES) v100To104MithrilHandler();
    if (version < FIRST_VERSION_WITH_SMOOTH_MOVE_DEFAULT) SmoothMoveHandler();
    UnlockEquipsByLevel();
    if (GetUnlockPackBought()) UnlockAllLevel_Weapons_Equips();
}

void UserState::v100To104MithrilHandler() {
    // The flag is part of the save, so the refund is paid once per profile. The message needs the
    // title screen, but the refund is paid without it.
    if (std::exchange(isV100To104MithrilHandled, true)) return;
    AddMithril(PRICE_CHANGE_REFUND);
    if (const Ref<MainMenu2DScript> title = MainMenu2DScript::mInstance) {
        title->SetMithrilHandleMessage(
            LocalizationManager::GetInstance().GetString("LOC_MITHRIL_REFUND", PRICE_CHANGE_REFUND));
    }
}

}  // namespace zy
