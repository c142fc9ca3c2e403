// The soldier's set-up, frame, states, speed and weapons.
#include "game/player/player.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "game/companions/zy_void.h"
#include "game/frame/global.h"
#include "game/fx/audio_manager.h"
#include "game/fx/audio_name.h"
#include "game/fx/graphics_config.h"
#include "game/hud/hud_base.h"
#include "game/hud/player_pve_statistics.h"
#include "game/hud/state_aim.h"
#include "game/menus/front/loading_ui_script.h"
#include "game/modes/player_vs_statistics.h"
#include "game/player/camera_vibrate_controller.h"
#include "game/player/input_controller.h"
#include "game/player/player_context.h"
#include "game/profile/achievement_state.h"
#include "game/profile/user_state.h"
#include "game/skills/battle_item.h"
#include "game/skills/battle_pickup.h"
#include "game/skills/player_skill.h"
#include "game/vehicles/vehicle.h"
#include "game/weapons/weapon.h"

namespace zy {

using namespace PlayerContext;

namespace {

constexpr float BASE_SPEED = 6;
constexpr float FLAG_SPEED_FACTOR = 0.6f;
constexpr float SHOOTING_SPEED_FACTOR = 0.7f;
constexpr float COMBO_SECONDS = 3;
constexpr float BLOOD_EFFECT_INTERVAL = 0.3f;
constexpr float JUST_RESPAWNED_SECONDS = 0.1f;
constexpr const char* HOVER_SOUND = "_Old/_Audio/float_idle";
constexpr const char* FLIGHT_SOUND = "_Old/_Audio/float_move";

}  // namespace

Player::Player() { speed = BASE_SPEED; }

// Defined here because the header only forward-declares the classes held by unique_ptr, and
// deleting them needs their full definitions.
Player::~Player() = default;

// Needs a profile already in place: GetSkills reads it below unless InitSkills has set
// playerSkill.
void Player::Init() {
    VSStatistics = std::make_unique<PlayerVSStatistics>(*this);
    PVEStatistics = std::make_unique<PlayerPVEStatistics>();
    if (!IsRobot() && !CurrentMode().IsVSMode()) {
        FindSpawnPoints();
        mTotalMoveDistance = 0;
    }
    InitPlayerAvatar(true);
    CreateDefent();
    CreateShield();

    // Hit points come later, from the armour's skills or from the server.
    SetMaxHp(0);
    SetHp(MaxHp());
    SetMaxItemShield(0);
    SetItemShield(MaxItemShield());

    inputController = std::make_unique<InputController>();
    mCameraVibrateController = std::make_unique<CameraVibrateController>();
    if (IsLocal() && CurrentMode().IsUsePvpCustomizeMode()) {
        SetState(VS_INIT_LOADOUT_STATE);
    } else if (!IsRobot()) {
        // Assigned directly, so neither the old state's End nor the idle state's Start runs; the
        // loadout state above goes through SetState and does get its Start.
        State = IDLE_STATE;
    }

    mBattleItemManager = std::make_unique<BattleItemManager>();
    mBattleItemManager->Init(*this);
    mBattlePickupManager = std::make_unique<BattlePickupManager>();
    mBattlePickupManager->Init(GetSkills());
    ResetBattleCounters();
}

// Attack, hit and combo counts, killsByAllPlayers and the energy totals are not touched here and
// carry over.
void Player::ResetBattleCounters() {
    monsterCash = bonusCash = pickupCash = bossCash = bossMithril = 0;
    pickupNum = {};
    Kills = KillsInArea = 0;
    comboTimer.SetTimer(COMBO_SECONDS, false);
    lastBloodEffectTimer.SetTimer(BLOOD_EFFECT_INTERVAL, false);
    JustMakeAShoot = StayInEnemiesArea = InCutscene = false;
    SendingRebirthRequest = SendingWaitVSRebirthRequest = false;
    mIsInvincible = mHasLeavedGame = false;
    SetIsCapturingFlag(false);
}

void Player::InitInBossStage() {
    FindSpawnPoints();
    if (animation) StopAnimation();
    SetState(IDLE_STATE);
    for (const Ref<Weapon>& carried : weaponList) carried->InitInBossStage();
    spawnMyZyVoid();
    // Looked up before the hide step, which does nothing while Shadow is empty.
    if (!Shadow) Shadow = entityObject->Find("Shadow");
    HideShadowInBossLevel();
}

// Applies the boss level rule to a shadow made later too, not just to the one found by
// InitInBossStage.
void Player::CreateShadow(float size) {
    GameUnit::CreateShadow(size);
    HideShadowInBossLevel();
}

// Boss levels project a real shadow, unless the quality is low.
void Player::HideShadowInBossLevel() {
    if (Shadow && GraphicsConfig::IsBossLevel() && !DeviceProfile().IsLowQuality()) Shadow->SetActive(false);
}

// The profile keeps ownership of the skills; playerSkill only refers to them, so userState has to
// be set first and outlive this use.
void Player::InitSkills() {
    playerSkill = userState->playerSkill.get();
    playerSkill->SetPlayer(*this);
}

void Player::CreateOwnProfile() {
    mOwnProfile = std::make_unique<UserState>();
    userState = mOwnProfile.get();
}

// A profile that is already set is reused, so each CreateUserState overload can be called again on
// the same player.
void Player::InitEmptyProfile() {
    using Levels = UserState::Levels;
    if (!userState) CreateOwnProfile();
    userState->InitArmors(Levels(Global::TOTAL_ARMOR_HEAD_NUM), Levels(Global::TOTAL_ARMOR_BODY_NUM),
                          Levels(Global::TOTAL_ARMOR_ARM_NUM), Levels(Global::TOTAL_ARMOR_FOOT_NUM),
                          Levels(Global::TOTAL_ARMOR_BAG_NUM));
    userState->InitWeapons(Levels(Global::TOTAL_WEAPON_NUM));
}

void Player::CreateUserState(const std::vector<uint8_t>& weaponIDs, const std::vector<uint8_t>& /*armorIDs*/) {
    InitEmptyProfile();
    userState->SetBattleWeaponID(weaponIDs);
}

void Player::CreateUserState(const OnlineCustomizeData& coopCustomize) {
    InitEmptyProfile();
    userState->SetOnlineCustomizeUserStateInfo(coopCustomize);
    userState->SetCoopCustomize(coopCustomize);
}

void Player::CreateUserState(const std::vector<OnlineCustomizeData>& pvpCustomizes, uint8_t currentID) {
    InitEmptyProfile();
    for (const OnlineCustomizeData& loadout : pvpCustomizes) userState->SetOnlineCustomizeUserStateInfo(loadout);
    userState->GetOnlinePlayer().SetOnlineCustomizeArray(pvpCustomizes);
    // Comes last because it selects currentID among the loadouts, which the lines above have to
    // hand over first.
    userState->LoadCurrentCustomize(false, currentID);
}

// Id 0 means no companion. An id missing from the list leaves the earlier save data in place, so
// that companion is spawned again; with no save data at all, an existing companion is destroyed.
void Player::spawnMyZyVoid() {
    const int id = userState->ZyVoidIdInUsing();
    if (id == 0) {
        mZyVoidSavedata = nullptr;
    } else if (const auto* owned = userState->zyVoidList.Find(id)) {
        mZyVoidSavedata = *owned;
    }
    if (mZyVoidSavedata) {
        World()->SpawnZyVoid(*this, mZyVoidSavedata);
    } else if (mZyVoid) {
        mZyVoid->Destroy();
    }
}

void Player::Loop(float deltaTime) {
    // Once the timer runs out the combo is lost, and Do starts the next period.
    if (comboTimer.Ready()) {
        combo = 0;
        comboTimer.Do();
    }
    UpdateAnimationTime();
    if (!IsBoss) {
        if (mVehicle) mVehicle->Loop();
        const Ref<GameWorld> world = World();
        // The companion is held still unless the world is in its Playing state, while the vehicle
        // above runs regardless.
        if (mZyVoid && world && world->State == GameState::Playing) mZyVoid->Loop(deltaTime);
    }
    GetSkills().Loop();
    if (Time::Now() - mRespawnTime > JUST_RESPAWNED_SECONDS) IsJustRespawn = false;
    if (mBattleItemManager) mBattleItemManager->Loop();
    if (mBattlePickupManager) mBattlePickupManager->Loop();
    if (IsBoss && mSecondAnim) mSecondAnim->Update();

    const Ref<LoadingUIScript> loadingScreen = LoadingUIScript::mInstance;
    // The request stays pending until a loading screen instance exists and has finished, so the
    // effect isn't spent behind it.
    if (needToShowRespawnEffect && loadingScreen && !loadingScreen->IsLoading()) {
        SpawnRespawnEffect();
        needToShowRespawnEffect = false;
    }
    UpdateFlagSign();
    if (weapon && !IsBoss) weapon->DoLogic();
}

// End runs while State still holds the old state, and Start runs with the new state and its start
// time already in place. The boss slot is emptied without calling its End. Passing null leaves the
// player with no state.
void Player::SetState(PlayerState* state) {
    if (State) State->End(*this);
    State = state;
    mBossState = nullptr;
    StateStartTime = Time::Now();
    if (state) state->Start(*this);
}

// Fills only the boss slot and leaves State as it is, so both can be set at once. The static type
// of the pointer decides which overload runs.
void Player::SetState(GameUnitState* state) {
    if (mBossState) mBossState->End(*this);
    mBossState = state;
    if (state) state->Start(*this);
    StateStartTime = Time::Now();
}

void Player::ChangeToIdleState() { SetState(IDLE_STATE); }

bool Player::IsDeadOrWaiting() const {
    return State == DEAD_STATE || State == WAIT_REBIRTH_STATE || State == WAIT_VS_REBIRTH_STATE;
}

// Being knocked down, frozen or in a vehicle still counts as playing; a player without a model
// does not.
bool Player::InPlayingState() const {
    if (IsDeadOrWaiting() || mBossState == BOSS_DEAD_STATE) return false;
    if (State == WIN_STATE || State == LOSE_STATE) return false;
    return State != SWITCH_TO_BOSS_STATE && State != VS_INIT_LOADOUT_STATE && entityObject;
}

bool Player::IsInVehicleOnOffState() const {
    return State == GET_ON_CARRIER_STATE || State == FREEZE_STATE || State == GET_OFF_CARRIER_STATE;
}

bool Player::IsInVehicleState() const {
    return IsInVehicleOnOffState() || State == VEHICLE_IDLE_STATE || State == VEHICLE_ATTACK_STATE;
}

// Unlike InPlayingState, this requires hit points and ignores the boss slot and the model.
bool Player::CanSpawnVehicle() const {
    return Hp() > 0 && !IsDeadOrWaiting() && State != WIN_STATE && State != LOSE_STATE &&
           State != VS_INIT_LOADOUT_STATE;
}

bool Player::IsInChooseBossSkillState() const { return IsBoss && mBossState == BOSS_CHOOSE_SKILL_STATE; }

bool Player::CanJump() const { return mBossState == BOSS_IDLE_STATE; }

bool Player::hasBeenDestroyed() const {
    // Identity separates a player who never had a model, for whom the answer is false, from one
    // whose model is gone. A model stripped of its children also counts as destroyed.
    const bool hadModel = entityObject.Identity() != nullptr;
    return hadModel && (!entityObject || entityObject->ChildCount() == 0);
}

bool Player::IsSameTeam(const Player& player) const { return CurrentMode().IsTeamMode() && Team == player.Team; }

// In team modes the player counts as his own friend, since the teams match; in co-op everyone but
// himself does. In other modes nobody is a friend.
bool Player::IsFriendForce(const Player& player) const {
    if (CurrentMode().IsTeamMode()) return Team == player.Team;
    return CurrentMode().IsCoopMode() && &player != this;
}

void Player::SetIsRegisted(bool value) {
    mIsRegisted = value;
    // Players other than the local one mirror the flag into their profile, so userState must be
    // set for them.
    if (!IsLocal()) userState->SetOnlineRegisted(value);
}

const std::string& Player::GetName() const { return Name; }

void Player::SetName(const std::string& name) {
    Name = name;
    userState->SetOnlineNickname(name);
}

UserState& Player::GetUserState() const { return *userState; }

// Until InitSkills has run, the skills are read straight from the profile, which must then exist.
PlayerSkill& Player::GetSkills() const { return playerSkill ? *playerSkill : *userState->playerSkill; }

bool Player::CanFly() const { return GetSkills().GetSkill(SkillsType::FLY) > 0; }

float Player::Speed() const {
    const PlayerSkill& skills = GetSkills();
    // The weapon's drag is added, so a negative value slows the player. With speed 6, drag -1 and
    // a skill bonus of 0.5, base is 5.5.
    const float base = speed + (weapon ? weapon->GetSpeedDrag() : 0) + skills.GetSkill(SkillsType::SPEED_BOOTH);
    float factor = mIsCapturingFlag ? FLAG_SPEED_FACTOR : 1;
    if (isAttacking() && !skills.HasSkill(SkillsType::SHOOT_PUNISH_REDUCE)) factor *= SHOOTING_SPEED_FACTOR;
    // The floor of 1 applies before the factors. A base of 5.5 while carrying the flag and
    // shooting gives 5.5 * 0.6 * 0.7 = 2.31, and the lowest result is 0.42.
    return factor * std::max(1.0f, base);
}

Ref<Collider> Player::GetCollider() const { return cc; }

void Player::PlayMoveSound(bool moving) {
    const Ref<AudioManager> audio = AudioManager::GetInstance();
    if (!audio) return;
    if (CanFly()) {
        // The two flight sounds replace each other, so the opposite one is stopped first. A flying
        // player is heard even when not moving.
        audio->StopSound(moving ? HOVER_SOUND : FLIGHT_SOUND);
        audio->PlaySoundSingleAt(moving ? FLIGHT_SOUND : HOVER_SOUND, GetPosition());
    } else if (moving) {
        audio->PlaySoundSingleLoop(AudioName::PLAYER_FOOTSTEP, entityObject, entityObject);
    } else {
        StopWalkSound();
    }
}

void Player::StopWalkSound() {
    if (const Ref<AudioManager> audio = AudioManager::GetInstance())
        audio->StopSound(AudioName::PLAYER_FOOTSTEP, entityObject);
}

Ref<Weapon> Player::GetWeapon(int id) const {
    for (const Ref<Weapon>& carried : weaponList) {
        if (carried->GetGunID() == id) return carried;
    }
    return nullptr;
}

std::string Player::GetWeaponAnimationSuffix() const { return weapon->GetAnimationSuffix(); }

std::string Player::GetWeaponAnimationSuffixAlter() const { return weapon->GetAnimationSuffixAlter(); }

void Player::ChangeWeaponInBag(int /*bagIndex*/) {}

void Player::ChangeWeapon(Weapon& newWeapon) {
    if (weapon) {
        weapon->GunOff();
        // Has to run before weapon is replaced, as it reads the old weapon's last attack and
        // interval.
        ModifyFirstCoolDownWhenChangeWeapon(*weapon, newWeapon);
    }
    weapon = newWeapon;
    weapon->GunOn();
    // Other players and robots change weapons through here too, but only the local player's choice
    // may alter the crosshair.
    if (GameUnitType == EGameUnitType::LOCAL_PLAYER && HUDBase::instance && HUDBase::instance->m_Aim) {
        HUDBase::instance->m_Aim->ChangeWeapon(weapon->AimSpriteString);
    }
}

// Changing weapons is no way round a cool-down: a faster weapon is ready when the old one would have been.
void Player::ModifyFirstCoolDownWhenChangeWeapon(Weapon& oldWeapon, Weapon& newWeapon) {
    const float now = Time::Now();
    const float interval = newWeapon.AttackFrequency();
    float lastAttack = oldWeapon.GetLastAttackTime();
    // Example: the old weapon fired at 10.0 with interval 1.0, and the new interval is 0.4. The
    // last attack becomes 10.6, so the new weapon is ready at 11.0. A slower weapon keeps 10.0 and
    // waits its own full interval from there. A time already in the future, which this method can
    // itself produce, is not shifted.
    if (interval <= oldWeapon.AttackFrequency() && lastAttack < now) {
        lastAttack = lastAttack + oldWeapon.AttackFrequency() - interval;
    }
    const float speedUp = GetSkills().GetSkill(SkillsType::CHANGE_GUN_SPEED_UP);
    const float wait = lastAttack + interval - now;
    // The skill value is the share of the remaining wait that is removed. In the example above, at
    // 10.2 the wait is 0.8; a value of 0.5 moves the last attack to 10.2 and readiness to 10.6.
    if (speedUp > 0 && wait > 0) lastAttack -= wait * speedUp;
    newWeapon.SetLastAttackTime(lastAttack);
}

// Requires a weapon in hand. The shot is counted before the weapon fires, and the skills react
// after it.
void Player::Attack() {
    JustMakeAShoot = true;
    ++attackCount;
    userState->Achievement->AddAttackCount();
    weapon->Attack(Time::Delta());
    GetSkills().PlayerAttack(*weapon);
}

void Player::StopWeapon() {
    weapon->StopFire();
    weapon->StopSound();
    weapon->PlayIdleAnim();
}

void Player::ResetAllWeaponAttackFrenquency() {
    for (const Ref<Weapon>& carried : weaponList) {
        // Starts from the initial interval, not the current one, so repeated calls don't compound
        // the buff: 0.6 seconds with a buff of 0.5 gives 0.4.
        carried->SetAttackFrequency(carried->AttackFrenquencyInit / (1 + carried->GetAccBuff()));
    }
    if (weapon) weapon->SetWeaponShootSpeed();
}

void Player::CreateWeaponDamageBooth() {
    for (const Ref<Weapon>& carried : weaponList) carried->DamageBoothByArmor();
}

float Player::GetCurrentDps() const {
    // With empty hands, the first weapon in the bag stands in; with no weapon at all the result is
    // 0. A damage of 20 every 0.5 seconds gives 40.
    const Ref<Weapon> held = weapon || weaponList.empty() ? weapon : weaponList.front();
    return held ? held->damage / held->AttackFrequency() : 0;
}

// Only the idle and attack states read the weapon, so both require one in hand; every other state
// shows no aim.
EAimType Player::GetAimType() const {
    if (State == IDLE_STATE) return weapon->GetIdleAimType();
    if (State == ATTACK_STATE) return weapon->GetAttackAimType();
    return EAimType::NONE;
}

}  // namespace zy
