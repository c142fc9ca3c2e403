// Placing the soldier, his rebirth, the signs over his head and the teleport to a boss level.
#include <algorithm>

#include "base/log.h"
#include "engine/animation/animation.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/companions/zy_void.h"
#include "game/frame/bone_name.h"
#include "game/frame/global.h"
#include "game/frame/in_game_ui_script.h"
#include "game/frame/mission_test.h"
#include "game/frame/object_pool.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/fx/fade_animation_script.h"
#include "game/player/local_player.h"
#include "game/player/player_context.h"
#include "game/player/remote_player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/profile/level_config.h"
#include "game/profile/user_state.h"
#include "game/skills/battle_pickup.h"
#include "game/ui2d/ui_constant.h"
#include "game/weapons/weapon.h"
#include "gui/label.h"

namespace zy {

using namespace PlayerContext;

namespace {

// Serves both as the last part of the prefab path and as the name of the child object, by which
// the tag is found again to be shown, hidden or replaced.
constexpr const char* NAME_TAG = "PlayerSign";
constexpr const char* FLAG_MARKER = "teamsign";
// Heights above the player's own origin. On a carrier the marker sits 1.4 higher.
constexpr float FLAG_HEIGHT = 2.06f;
constexpr float FLAG_HEIGHT_ON_CARRIER = 3.46f;

constexpr const char* TELEPORT_CLIP = "Take 001";
// The two times add up: the screen starts to fade 0.5 s after the soldier vanishes, and
// TeleportAnimationEnds reports the end after 1.5 s.
constexpr float TELEPORT_FADE_DELAY = 0.5f;
constexpr float TELEPORT_FADE_SECONDS = 1;

// Seats and respawn indexes come from the network, so they are wrapped into the list.
template <class List>
const auto& Wrapped(const List& list, int index) {
    // The second addition and modulo bring negative indexes into range: with 4 entries, 5 becomes
    // 1, and -1 becomes -1 + 4 = 3. The list must not be empty, as a modulo by zero is undefined;
    // callers with a list that can be empty test it first.
    const int count = Count(list);
    return list[(index % count + count) % count];
}

// In coop and VS the level comes from the device profile, so all players on this device get the
// same id whatever profile is passed in. The passed profile counts only in the other modes.
// Without a level config the id is 0.
int SpawnPointId(const UserState& profile) {
    const UserState& device = DeviceProfile();
    const LevelConfig* level = nullptr;
    if (CurrentMode().IsCoopMode()) {
        level = device.GetLevelConfig(device.GetSelectedNetIndex(), 0);
    } else if (CurrentMode().IsVSMode()) {
        level = device.GetVSLevelConfig(0, device.GetSelectedNetIndex());
    } else {
        level = profile.GetCurrentLevelConfig();
    }
    return level ? level->spawnPointId : 0;
}

// The order of the tests matters: coop ignores Team, and free-for-all colours by seat. In the
// remaining modes any team other than Red is shown as blue.
Color NameTagColor(const Player& player) {
    if (CurrentMode().IsCoopMode()) return UIConstant::COLOR_BLUE_TEAM;
    if (CurrentMode().ModePlay == Mode::VS_FFA) return Wrapped(UIConstant::FFA_SEAT_COLOR, player.seatID);
    return player.Team == TeamName::Red ? UIConstant::COLOR_RED_TEAM : UIConstant::COLOR_BLUE_TEAM;
}

// The boss height wins over the local one, whereas the scale asks for local first: a remote boss
// keeps 0.03125, and only the local boss gets 0.015.
void PlaceNameTag(Object& tag, const Player& player) {
    const bool local = player.IsLocal();
    const float height = player.IsBoss ? 8 : local ? 2.12f : 2.6f;
    const float scale = !local ? 0.03125f : player.IsBoss ? 0.015f : 0.007f;
    tag.SetLocalPosition({local ? -0.1f : 0, height, 0});
    tag.SetLocalScale(Vector3::ONE * scale);
}

// Without teams the seat colour is darkened to half, and its own alpha is put back afterwards so
// that the marker does not turn more transparent. A seat colour of (1, 0.6, 0.2) with alpha 1
// becomes (0.5, 0.3, 0.1) with alpha 1.
Color FlagColor(const Player& player) {
    if (CurrentMode().IsTeamMode()) return At(UIConstant::COLOR_TEAM_PLAYER_ICONS, player.Team);
    const Color seat = Wrapped(UIConstant::COLOR_PLAYER_ICONS, player.seatID);
    return (seat * 0.5f).WithAlpha(seat.a);
}

const char* TeamText(TeamName team) { return team == TeamName::Red ? "Red" : "Blue"; }

}  // namespace

// Fills mSpawnPointList from the tagged group whose name ends in the level's id, with the group's
// children in seat order. If no group matches, the mission test object may supply a single point,
// which then serves every seat. The list is cleared first, so a failed search leaves it empty and
// PlaceAt keeps the player where he is.
void Player::FindSpawnPoints() {
    const int id = SpawnPointId(*userState);
    const std::string groupName = "Player_Spawn_Points_" + std::to_string(id);
    mSpawnPointList.clear();
    for (const Ref<Object>& group : Scene::FindAllWithTag(TagName::PLAYER_SPAWN_POINT)) {
        if (group->Name() != groupName) continue;
        mSpawnPointList = group->Children();
        return;
    }
    const Ref<Object> testObject = Scene::Find("__MissionTest");
    if (const Ref<MissionTest> test = testObject ? testObject->GetComponent<MissionTest>() : nullptr) {
        const char* prefix = test->IsTeam ? ObjectNamePrefix::TEAM_SPAWN_POINT_FULL_NAME
                                          : ObjectNamePrefix::PLAYER_SPAWN_POINT_FULL_PATH;
        if (const Ref<Object> point = Scene::Find(prefix + std::to_string(test->SpawnPoint))) mSpawnPointList = {point};
        return;
    }
    Log("[NO PLAYER SPAWN POINT FOUND] SpawnPointID = {}", id);
}

// The empty test keeps Wrapped from dividing by zero. With 4 points, seat 5 shares the point at
// index 1.
Ref<Object> Player::SeatSpawnPoint() const {
    return mSpawnPointList.empty() ? nullptr : Wrapped(mSpawnPointList, seatID);
}

// Places the player at his seat's point. The avatar is handled before the placing, and everything
// that reads the position, such as the interpolation, the respawn effect and the companion, comes
// after it.
void Player::DropAtSpawnPosition() {
    if (IsLocal()) {
        // The player who came through the portal to the boss keeps his model and his buffs.
        const bool rebuild = CurrentMode().ModePlay != Mode::BOSS_FINAL;
        InitPlayerAvatar(rebuild);
        if (rebuild) {
            mBattlePickupManager->ReinitEffect();
            CreateDefent();
            CreateShield();
        }
    }
    PlaceAt(SeatSpawnPoint());
    if (IsLocal()) {
        // Taken after PlaceAt, so that mLastPosition holds the spawn position and not the place he
        // came from.
        mTotalMoveDistance = 0;
        mLastPosition = GetPosition();
    } else if (auto* remote = dynamic_cast<RemotePlayer*>(this)) {
        remote->GetInterpolation().SetTransform(entityObject);
    }
    ShowRespawnEffect();
    OnSpawned();
    MoveCompanionNear();
}

// Looks the point up by the exact seat number, without wrapping. If there is none, his own object
// stands in for the point, so he keeps his position and heading but still goes through all the
// other spawn steps.
void Player::DropAtSpawnPositionVS() {
    Ref<Object> point = Scene::Find(ObjectNamePrefix::PLAYER_SPAWN_POINT_FULL_PATH + std::to_string(seatID));
    if (!point) {
        Log("No spawn point for seat {}", seatID);
        point = entityObject;
    }
    DropAtSpawnPositionVS(point->Position(), point->EulerAngles().y);
}

// Only the yaw is replaced; pitch and roll stay as they were. OnSpawned comes before
// MoveCompanionNear so that a companion made there is moved too, and the camera turns after
// SetPose because it copies the new yaw. A boss stops before the pickup effects and the team
// change.
void Player::DropAtSpawnPositionVS(const Vector3& position, float rotationY) {
    OnSpawned();
    entityObject->SetPose(position, Quaternion::Euler(entityObject->EulerAngles().WithY(rotationY)));
    MoveCompanionNear();
    TurnCameraWithPlayer();
    ShowRespawnEffect();
    if (IsBoss) return;
    mBattlePickupManager->ReinitEffect();
    if (CurrentMode().IsBossVSPlayer()) Team = TeamName::Blue;
}

// While a loadout is being chosen the player's object is inactive, so the companion is held back.
// The respawn calls this again once the state has changed.
void Player::OnSpawned() {
    if (State != VS_INIT_LOADOUT_STATE) spawnMyZyVoid();
}

// Does no placing: the player gets up where he fell.
void Player::ReSpawnPVE() {
    Revive();
    if (IsLocal()) ResumeBattle();
    ShowRespawnEffect();
    OnSpawned();
}

// Revive must run before OnSpawned: it moves the player to IDLE_STATE, and in
// VS_INIT_LOADOUT_STATE OnSpawned would skip the companion. The avatar is rebuilt before the
// placing, and the name, layer, interpolation and camera target are set only after both.
void Player::ReSpawnAtPointVS(int index) {
    if (IsBoss) return;
    const std::vector<Ref<Object>> points = Scene::FindAllWithTag(TagName::RESPAWN);
    InitPlayerAvatar(true);
    CreateDefent();
    CreateShield();
    PlaceAt(points.empty() ? nullptr : Wrapped(points, index));
    Revive();
    OnSpawned();
    MoveCompanionNear();
    ShowRespawnEffect();
    mBattlePickupManager->ReinitEffect();

    if (auto* remote = dynamic_cast<RemotePlayer*>(this)) {
        entityObject->SetName(std::to_string(channelID));
        entityObject->SetLayer(PhysicsLayer::REMOTE_PLAYER);
        remote->GetInterpolation().SetTransform(entityObject);
        remote->GetInterpolation().Clear();
    } else if (IsLocal()) {
        if (const auto camera = ThirdPersonStandardCameraScript::OnMainCamera()) camera->ChangeTarget(entityObject);
        ResumeBattle();
    }
    if (CurrentMode().IsBossVSPlayer()) Team = TeamName::Blue;
}

// A point gives its full rotation, not only its yaw. A null point is allowed and leaves the pose
// unchanged; the camera is lined up with the player in either case.
void Player::PlaceAt(Ref<Object> point) {
    if (point) {
        entityObject->SetPose(point->Position(), point->Rotation());
    } else {
        Log("No spawn point for player {}: it stays where it is", channelID);
    }
    TurnCameraWithPlayer();
}

void Player::TurnCameraWithPlayer() {
    const auto camera = ThirdPersonStandardCameraScript::OnMainCamera();
    if (IsLocal() && camera) camera->SetHeading(entityObject->EulerAngles().y);
}

// Brings a player back to idle with full health, for both kinds of respawn. Both request flags are
// reset so that neither is carried over into his next death.
void Player::Revive() {
    mRespawnTime = Time::Now();
    IsJustRespawn = true;
    StopAnimation();
    SetState(IDLE_STATE);
    SetHp(MaxHp());
    SendingRebirthRequest = false;
    SendingWaitVSRebirthRequest = false;
}

// The overlay and the game state belong to this device's screen and world, so callers run this for
// the local player only.
void Player::ResumeBattle() {
    SetDeathOverlay(false);
    World()->SetGameState(GameState::Playing);
}

// Call it after the player has been placed, since the new position is worked out from his object.
void Player::MoveCompanionNear() {
    if (mZyVoid && mZyVoid->GetObject()) mZyVoid->SetPosition(mZyVoid->GetSafePositionAroundLocalPlayer(*entityObject));
}

// Remote players, and everyone in the other modes, get the effect at once; for the local player in
// single or coop mode only a flag is set.
void Player::ShowRespawnEffect() {
    if (IsLocal() && (CurrentMode().IsSingle() || CurrentMode().IsCoopMode())) {
        needToShowRespawnEffect = true;  // it would be spent behind the loading screen
    } else {
        SpawnRespawnEffect();
    }
}

void Player::SpawnRespawnEffect() {
    const Ref<ObjectPool> pool = GameWorld::GetEffectPool(EffectPoolType::RESPAWN_2);
    if (const Ref<Object> effect = pool->CreateObject(GetPosition(), entityObject->Forward()))
        effect->SetParent(entityObject);
}

// PlayerDeadState asks this for the local player outside VS: true leads to WAIT_REBIRTH_STATE,
// false to the failed mission.
bool Player::StartWaitRebirth() { return true; }

// The timer starts even when the game UI is not in the scene; only the screen's countdown depends
// on it.
void Player::OnWaitVSRebirth(int maxWaitTime) {
    vsRebirthTimer = Timer(static_cast<float>(maxWaitTime));
    const Ref<Object> gameUI = Scene::Find("GameUI");
    if (const auto screen = gameUI ? gameUI->GetComponent<InGameUIScript>() : nullptr) screen->WaitVSRebirthStart();
}

bool Player::DoWaitVSRebirth() const { return vsRebirthTimer.Ready(); }

// The floor of 0 covers the time after the wait has run out: of 10 s, 4 s passed leaves 6, and 12
// s passed would give -2 but returns 0.
int Player::GetVSRebirthRemainingTime() const {
    return std::max(0, ToInt(vsRebirthTimer.GetInterval() - vsRebirthTimer.GetTimeSpan()));
}

// The old tag is destroyed at once, so a repeated call leaves one tag under the player and later
// searches by name cannot meet the old one. The label search includes inactive objects because the
// text must be set even if the prefab starts hidden.
void Player::CreatePlayerSign() {
    DestroyNow(entityObject->Find(NAME_TAG));
    const Ref<Object> tag = Instantiate(std::string(Global::AVATAR_PATH) + "/" + NAME_TAG, *entityObject);
    if (!tag) return;
    tag->SetName(NAME_TAG);
    PlaceNameTag(*tag, *this);
    const auto label = tag->GetComponentInChildren<gui::Label>(Search::IncludeInactive);
    label->SetText(Name);
    label->color = NameTagColor(*this);

    // An opponent's name shows only under the crosshair.
    const Ref<LocalPlayer> local = World()->GetLocalPlayer();
    if (CurrentMode().IsVSMode() && !IsLocal() && !IsSameTeam(*local)) {
        tag->SetActive(false);
        Log("{}  is Team-{}   LocalPlayer is Team{}", channelID, TeamText(Team), TeamText(local->Team));
    }
}

void Player::ShowPlayerSignObject() {
    if (const Ref<Object> tag = entityObject->Find(NAME_TAG)) tag->SetActive(true);
}

void Player::HidePlayerSignObject() {
    if (const Ref<Object> tag = entityObject->Find(NAME_TAG)) tag->SetActive(false);
}

// The old marker is removed before the carrier is checked, so calling this for a player who has
// just lost the flag simply takes the sign away.
void Player::CreatePlayerFlag() {
    DestroyNow(entityObject->Find(FLAG_MARKER));
    if (World()->FlagInPlayerID != channelID) return;
    flagSignTrans = Instantiate("Pickup/NewFlagOnPlayer", GetPosition() + Vector3{0, FLAG_HEIGHT, 0});
    if (!flagSignTrans) return;
    flagSignTrans->SetName(FLAG_MARKER);
    flagSignTrans->SetParent(entityObject);
    if (const auto renderer = flagSignTrans->GetComponent<Renderer>())
        renderer->GetMaterial()->SetColor("_TintColor", FlagColor(*this));
    flagSignTimer = Timer(1);
}

// Sets the height again once the timer is ready, because the player may get on or off a carrier
// while he holds the flag.
void Player::UpdateFlagSign() {
    if (!flagSignTrans || !flagSignTimer.Ready()) return;
    const bool onCarrier = mVehicleState == EPlayerVehicleState::CARRIER;
    flagSignTrans->SetLocalPosition({0, onCarrier ? FLAG_HEIGHT_ON_CARRIER : FLAG_HEIGHT, 0});
}

void Player::CreateTeleportEffect() {
    chuangsongObj = Instantiate("_Old/_Effect/Level/chuangsong", GetPosition() + Vector3::UP);
    if (chuangsongObj) chuangsongObj->SetParent(entityObject);
    EnableTeleportEffect(false);
}

void Player::EnableTeleportEffect(bool bEnable) {
    if (chuangsongObj) chuangsongObj->SetActiveInSubtree(bEnable);
}

// The bag may have a renderer of its own or consist of separate pieces; the pieces are switched
// only when the bag itself has none.
void Player::ActivatePlayer(bool bEnable) {
    SetPartsVisible(bEnable);
    if (!mBagObj) return;
    if (const auto renderer = mBagObj->GetComponent<Renderer>()) {
        renderer->SetEnabled(bEnable);
        return;
    }
    for (const Ref<Object>& piece : mBagObj->Children()) piece->SetActiveInSubtree(bEnable);
}

// CreateTeleportEffect must have run first, since chuangsongObj is used directly. ClampForever
// holds the last pose, as the effect stays visible after the clip has run through.
void Player::PlayTeleportAnimation() {
    const Ref<Animation> effect = chuangsongObj->GetComponent<Animation>();
    effect->Stop();
    EnableTeleportEffect(true);
    effect->State(TELEPORT_CLIP)->wrap = WrapMode::ClampForever;
    effect->Play(TELEPORT_CLIP);
}

// Polled until it returns true. With the soldier hidden at time 20, the fade begins just after
// 20.5 and the result turns true just after 21.5. A negative teleportStartFadeTime means he has
// not been hidden yet; once it is set, the first block is not entered again.
bool Player::TeleportAnimationEnds() {
    if (World()->State != GameState::SwitchBossLevel) return false;
    const auto clip = chuangsongObj->GetComponent<Animation>()->State(TELEPORT_CLIP);
    if (teleportStartFadeTime < 0 && clip->NormalizedTime() >= 0.5f) {
        ActivatePlayer(false);
        // Switched on again after ActivatePlayer, so that the portal outlasts the soldier.
        EnableTeleportEffect(true);
        teleportStartFadeTime = Time::Now();
    }
    if (teleportStartFadeTime <= 0) return false;

    const float hiddenFor = Time::Now() - teleportStartFadeTime;
    if (!bStartFade && hiddenFor > TELEPORT_FADE_DELAY) {
        if (const auto fade = FadeAnimationScript::GetInstance())
            fade->StartFade(Color::WHITE.WithAlpha(0), Color::WHITE, TELEPORT_FADE_SECONDS);
        // Set even when there is no fade script, so the attempt is made once and the wait still
        // ends on time.
        bStartFade = true;
    }
    return hiddenFor > TELEPORT_FADE_DELAY + TELEPORT_FADE_SECONDS;
}

}  // namespace zy
