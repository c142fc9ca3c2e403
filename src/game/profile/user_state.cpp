// The profile's life, its currencies and its options.
#include "game/profile/user_state.h"

#include "base/log.h"
#include "base/numbers.h"
#include "game/frame/game_app.h"
#include "game/fx/audio_manager.h"
#include "game/fx/tutorial_manager.h"
#include "game/profile/counting.h"
#include "game/profile/record_data.h"
#include "game/skills/armor_set.h"
#include "game/skills/player_skill.h"
#include "game/skills/pvp_skill_manager.h"
#include "game/weapons/weapon_upgrade.h"

namespace zy {

namespace {

// Sets up a new player's profile and applies changes to its currencies, options and tutorial
// flags. Init clears the online state directly, then feeds a starter record through Restore, so
// the rest of the profile is filled by the same call that takes any other record. Currency changes
// are clamped rather than refused, and mithril is also guarded by a lock. The sound setters store
// the option first and then pass it to the audio manager if there is one.
constexpr int STARTING_CASH = 1000;
// Enough for one revive, so that a new player's first fall is not the end of his first mission.
constexpr int STARTING_MITHRIL = 15;

// A new player owns the first weapon and the first piece of each body part.
std::unique_ptr<RecordData> NewPlayerRecord() {
    auto data = std::make_unique<RecordData>();
    static_cast<ProfileOptions&>(*data) = {};
    static_cast<OfferRecord&>(*data) = {};
    data->mCash = STARTING_CASH;
    data->mMithril = STARTING_MITHRIL;
    data->mSensitivity = Global::NORMAL_SENSITIVITY_LEVEL;
    // Level 1 in the first place marks that piece as owned. front() is undefined on an empty list,
    // so all six must already have a place once the record is constructed.
    for (auto* levels : {&data->mOwnedWeapons, &data->mOwnedArmorsHeads, &data->mOwnedArmorsBodies,
                         &data->mOwnedArmorsArms, &data->mOwnedArmorsFeet, &data->mOwnedArmorsBags}) {
        levels->front() = 1;
    }

    GraphicQuality& quality = data->mGraphicQuality;
    quality.mCapbility = DeviceCaps::Detect();
    // Both effects start on only for a High device; Low and Middle start without them.
    quality.mSwitchBloom = quality.mSwitchColorCorrection = quality.mCapbility == DeviceCaps::Capbility::High;
    return data;
}

}  // namespace

// Leaves cash and mithril at 0 and bInit false; the starting amounts come with Init.
UserState::UserState()
    : playerSkill(std::make_unique<PlayerSkill>()),
      mCurrentArmorSet(std::make_unique<ArmorSet>()),
      mPvpSkillManager(std::make_unique<PvpSkillManager>()),
      Achievement(std::make_unique<AchievementState>()),
      AnalysisManager(std::make_unique<GameAnalysisManager>()),
      OperInfo(std::make_unique<OperatingInfo>()),
      mWeaponUpgrade(std::make_unique<WeaponUpgrade>()) {
    Achievement->SetOwner(*this);
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
UserState::~UserState() = default;

void UserState::Init() {
    mAccount = {};
    mOnlinePlayer = {};
    mFriends.Clear();
    mFriendRequests.clear();
    ClearAllZyVoidData();
    Restore(*NewPlayerRecord());
    // Has to follow Restore, since it goes by the campaign progress just put in place.
    UnlockEquipsByLevel();
    bInit = true;
    TutorialManager::GetInstance().Init();
}

void UserState::CheckSaveIdentity() {
    // Filled in only once: an identity already present is kept, even if the device now reports
    // another address.
    if (mFacts.mSaveIdentity.empty()) mFacts.mSaveIdentity = GameApp::GetInstance().MacAddress;
}

void UserState::AddPlayTime(int seconds) { mFacts.mTotalPlayTime = AddClamped(mFacts.mTotalPlayTime, seconds); }

void UserState::SetCash(int amount) { mCash = std::clamp(amount, 0, Global::MAX_CASH); }

void UserState::AddCash(int amount) { mCash = AddClamped(mCash, amount, Global::MAX_CASH); }

// A price above the balance is not refused: with 300 cash, a price of 500 leaves 0. Check that the
// player can afford it before calling. Widening to 64 bits keeps the negation from overflowing for
// the lowest int.
void UserState::Buy(int price) { mCash = AddClamped(mCash, -int64_t{price}, Global::MAX_CASH); }

int UserState::GetMithril() const {
    const std::lock_guard lock(mMithrilLock);
    return mMithril;
}

void UserState::SetMithril(int amount) {
    const std::lock_guard lock(mMithrilLock);
    mMithril = std::clamp(amount, 0, Global::MAX_MITHRIL);
}

void UserState::AddMithril(int amount) {
    // The lock spans both the read and the write, so two threads adding at once cannot lose an
    // amount. Don't call GetMithril or SetMithril in here: the mutex is not recursive.
    const std::lock_guard lock(mMithrilLock);
    mMithril = AddClamped(mMithril, amount, Global::MAX_MITHRIL);
}

void UserState::BuyWithMithril(int price) {
    const std::lock_guard lock(mMithrilLock);
    mMithril = AddClamped(mMithril, -int64_t{price}, Global::MAX_MITHRIL);
}

void UserState::SetPlaySound(bool on) {
    mOptions.mPlaySound = on;
    if (const Ref<AudioManager> audio = AudioManager::GetInstance()) audio->SetSoundMute(!on);
}

void UserState::SetPlayMusic(bool on) {
    mOptions.mPlayMusic = on;
    if (const Ref<AudioManager> audio = AudioManager::GetInstance()) audio->SetMusicMute(!on);
}

void UserState::SetSoundVolume(float volume) {
    // The audio manager gets the clamped value, so 1.4 is both stored and played as 1.0.
    mOptions.mSoundVolume = std::clamp(volume, 0.0f, 1.0f);
    if (const Ref<AudioManager> audio = AudioManager::GetInstance()) audio->SetSoundVolume(mOptions.mSoundVolume);
}

void UserState::SetMusicVolume(float volume) {
    mOptions.mMusicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (const Ref<AudioManager> audio = AudioManager::GetInstance()) audio->SetMusicVolume(mOptions.mMusicVolume);
}

void UserState::SetGraphicQuality(const GraphicQuality& quality) {
    // A level cast from an out-of-range number ends as Low or High; the two switches are taken as
    // given.
    const auto level = std::clamp(quality.mCapbility, DeviceCaps::Capbility::Low, DeviceCaps::Capbility::High);
    mGraphicQuality.mSwitchBloom = quality.mSwitchBloom;
    mGraphicQuality.mSwitchColorCorrection = quality.mSwitchColorCorrection;
    mGraphicQuality.SetCapbility(static_cast<int>(level));
}

bool UserState::IsLowQuality() const { return mGraphicQuality.mCapbility < DeviceCaps::Capbility::Middle; }

bool UserState::GetTutorialWatched(int index) const {
    if (HasIndex(mFacts.mTutorials, index)) return mFacts.mTutorials[index];
    Log("Out of Index!");
    // An unknown index counts as watched, while setting one changes nothing.
    return true;
}

void UserState::SetTutorialWatched(bool watched, int index) {
    if (!HasIndex(mFacts.mTutorials, index)) return Log("Out of Index!");
    mFacts.mTutorials[index] = watched;
}

}  // namespace zy
