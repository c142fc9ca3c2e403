/*
 * Steps the soldier through fighting, dying, the end of a battle and getting on or off a vehicle.
 * Start and End set up and undo what a state needs, while NextState does one step and, where the
 * state can end itself, calls SetState on the player. Progress such as the landing point or the
 * latch for the portal effect is kept on the Player passed in. Remote players run through the same
 * states, but the camera, the input, the battle result and the loading of a level are left to the
 * local player. Idle and attack hand most of their work to the weapon.
 */
#include "game/player/player_states.h"

#include "base/log.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/frame/animation_string.h"
#include "game/frame/global_data.h"
#include "game/frame/localization_manager.h"
#include "game/frame/object_pool.h"
#include "game/frame/physics_layer.h"
#include "game/fx/audio_name.h"
#include "game/hud/mission_details_hud.h"
#include "game/menus/front/loading_ui_script.h"
#include "game/player/input_controller.h"
#include "game/player/local_player.h"
#include "game/player/player_context.h"
#include "game/player/remote_player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/vehicles/vehicle.h"
#include "game/weapons/weapon.h"

namespace zy {

using namespace PlayerContext;

namespace {

constexpr Vector3 FLYING_PIVOT_OFFSET{0, 0.25f, 0};
// The climbing speed is the squared distance to the seat, held between these limits: 1 unit away
// gives 1, raised to 5; 3 units give 9; 12 units give 144, cut to 100. The lower limit matters
// most, since without it the approach would slow down to almost nothing near the seat.
constexpr float MIN_CLIMB_SPEED = 5;
constexpr float MAX_CLIMB_SPEED = 100;
constexpr float GUN_SEAT_SETBACK = 0.5f;
constexpr float LANDING_DISTANCE = 2.5f;
// The longest a player may spend getting off, in case the clip does not report its end.
constexpr float MAX_GET_OFF_SECONDS = 5;

// The cast to a reference throws std::bad_cast when the unit is not a Player, so these states may
// be given to players only.
Player& AsPlayer(GameUnit& unit) { return dynamic_cast<Player&>(unit); }

// The battle camera, for the one player whom it follows.
Ref<ThirdPersonStandardCameraScript> CameraOf(const Player& player) {
    // Null for remote players as well as when there is no camera, so every caller tests the
    // result, and that one test also keeps others' actions from moving this screen's view.
    return player.IsLocal() ? ThirdPersonStandardCameraScript::OnMainCamera() : nullptr;
}

// WinState and PlayerLoseState do not switch to another state themselves, so this may run on more
// than one step and has to bear repetition.
void EndBattle(GameState result, const char* music) {
    if (MissionDetailsHUD::mInstance) MissionDetailsHUD::mInstance->ClearMessage();
    World()->SetGameState(result);
    KeepMusicPlaying(music);
}

// PortalEndPlayed is the latch that PlayerLoseState tests, so the effects are created and the
// player hidden only once.
void LeaveByPortal(Player& player) {
    for (EffectPoolType effect : {EffectPoolType::RESPAWN_1, EffectPoolType::PORTAL_OFF}) {
        GameWorld::GetEffectPool(effect)->CreateObject(player.GetPosition(), player.GetObject()->Forward());
    }
    player.PlayerInvisible();
    player.PortalEndPlayed = true;
}

// Each vehicle has its own rider clips, named by its prefix, an underscore and the action.
std::string RiderClip(const Vehicle& vehicle, const char* action) { return vehicle.GetNamePrefex() + "_" + action; }

// The seat lies above the vehicle's origin by its delta height; on the cannon the rider also sits
// half a unit behind that point.
Vector3 SeatPoint(const Vehicle& vehicle) {
    const Vector3 seat = vehicle.GetPosition() + Vector3::UP * vehicle.GetDeltaHeight();
    if (vehicle.VehicleType() != EVehicleType::LONG_SWORD_CANNON) return seat;
    return seat - vehicle.GetObject()->Forward() * GUN_SEAT_SETBACK;
}

// Looks for floor 2.5 units ahead of the cannon, in the direction the player faces. The ray starts
// 2.5 above and is 8 long, so with the cannon at height 10 it covers 12.5 down to 4.5. If it finds
// no floor, the cannon's own position is used; the extra 0.1 keeps the player from starting inside
// the ground.
Vector3 LandingPoint(const Player& player, const Vehicle& cannon) {
    const Vector3 ahead = cannon.GetPosition() + player.GetObject()->Forward() * LANDING_DISTANCE;
    const auto floor = Physics::Raycast({ahead + Vector3::UP * 2.5f, Vector3::DOWN}, 8, MaskOf(PhysicsLayer::FLOOR));
    return (floor ? floor->point : cannon.GetPosition()) + Vector3::UP * 0.1f;
}

// Each is true once the rider is off.
bool GetOffCarrier(Player& player, Vehicle& carrier, float step) {
    // The carrier itself rolls forward while the rider gets off, except for LONG_SWORD, which
    // stays put.
    player.PlayAnimation(RiderClip(carrier, AnimationString::GetOffCarrier), WrapMode::ClampForever);
    if (carrier.VehicleType() != EVehicleType::LONG_SWORD) carrier.GetObject()->Translate(Vector3::FORWARD * step);
    return player.IsAnimationFinish();
}

bool GetOffGunSeat(Player& player, const Vehicle& cannon, float step) {
    // Worked out on the first step and then kept, so the target does not shift while the player
    // moves and turns. End clears it for the next time.
    if (!player.getOffLandingPoint) player.getOffLandingPoint = LandingPoint(player, cannon);
    player.PlayAnimationAllLayers(RiderClip(cannon, AnimationString::GetOffCarrier), WrapMode::ClampForever);
    // Off while the position is set directly, so that collisions do not hold the player back;
    // NextState turns it on again when he is off.
    player.GetCharacterController()->SetEnabled(false);
    if (const auto camera = CameraOf(player)) camera->ZoomToLongSwordMain(Time::Delta());
    player.SetPosition(MoveTowards(player.GetPosition(), *player.getOffLandingPoint, step));
    if (auto* remote = dynamic_cast<RemotePlayer*>(&player))
        remote->GetInterpolation().SetTransform(player.GetObject());
    return player.IsAnimationFinish();
}

}  // namespace

void IdleState::Start(GameUnit& unit) {
    if (const Ref<Weapon> weapon = AsPlayer(unit).GetWeapon()) weapon->StartIdleState();
}

void IdleState::NextState(Player& player, float deltaTime) { player.GetWeapon()->UpdateIdleState(deltaTime); }

void AttackState::Start(GameUnit& unit) {
    if (const Ref<Weapon> weapon = AsPlayer(unit).GetWeapon()) weapon->StartAttackState();
}

void AttackState::NextState(Player& player, float deltaTime) {
    Weapon& weapon = *player.GetWeapon();
    // Only the local player is moved by input here. The weapon calls below run for remote players
    // too, so their shots are seen and heard.
    if (player.IsLocal()) {
        const InputInfo& input = player.inputController->inputInfo;
        if (const auto camera = CameraOf(player); camera && player.CanFly())
            camera->SetPivotOffset(FLYING_PIVOT_OFFSET);
        weapon.AttackZoom(deltaTime);
        player.Move(input.moveDirection);
        player.PlayMoveSound(input.IsMoving());
    }
    weapon.PlaySound();
    weapon.Loop(deltaTime);
    weapon.AutoDestructEffect();
    weapon.UpdateAttackState(deltaTime);
    weapon.PlayFireAnim();
}

// Nothing happens until the death animation is complete. In VS every dead player's object is then
// switched off, but only the local one sends a request. Outside VS a remote player just stays in
// this state until a respawn takes him out.
void PlayerDeadState::NextState(Player& player, float /*deltaTime*/) {
    if (!player.DeadAnimationCompleted()) return;
    if (CurrentMode().IsVSMode()) {
        if (auto* local = dynamic_cast<LocalPlayer*>(&player)) local->SendWaitVSRebirthRequest();
        player.GetObject()->SetActive(false);
    } else if (player.IsLocal()) {
        if (player.StartWaitRebirth()) {
            player.SetState(Player::WAIT_REBIRTH_STATE);
        } else {
            player.OnMissionFail();
        }
    }
}

void PlayerKnockedState::NextState(Player& player, float deltaTime) {
    player.GetKnocked();
    if (const auto camera = CameraOf(player)) camera->ZoomToKnockedView(deltaTime);
}

void WinState::NextState(Player& player, float /*deltaTime*/) {
    // DoWin comes first in the test so that it also runs for remote players; only the local one
    // ends the battle.
    if (player.DoWin() && player.IsLocal()) EndBattle(GameState::GameOverUIWin, AudioName::BGM_WIN);
}

void PlayerLoseState::Start(GameUnit& unit) {
    if (const Ref<Weapon> weapon = AsPlayer(unit).GetWeapon()) weapon->StopFire();
}

void PlayerLoseState::NextState(Player& player, float /*deltaTime*/) {
    if (!player.DoVSLose() || !player.IsLocal()) return;
    // The portal exit is for a single-player soldier who did not lose by dying.
    if (CurrentMode().IsSingle() && !player.IsFromDead && !player.PortalEndPlayed) LeaveByPortal(player);
    EndBattle(GameState::GameOverUILose, AudioName::BGM_LOSE);
}

void PlayerWaitRebirthState::NextState(Player& player, float /*deltaTime*/) {
    if (player.IsLocal() && player.CheckLose() && !CurrentMode().IsVSMode()) player.OnMissionFail();
}

// The object stays inactive until End, so this state must be left through SetState for the player
// to appear again.
void PlayerVSInitLoadoutState::Start(GameUnit& unit) { unit.GetObject()->SetActive(false); }

void PlayerVSInitLoadoutState::End(GameUnit& unit) { unit.GetObject()->SetActive(true); }

void PlayerFreezeState::Start(GameUnit& unit) {
    Weapon& weapon = *AsPlayer(unit).GetWeapon();
    weapon.StopFire();
    weapon.StopSound();
}

void PlayerFreezeState::NextState(Player& player, float /*deltaTime*/) {
    player.PlayWeaponIdle();
    player.PlayMoveSound(false);
    // Cleared on every step, so that the view does not turn while the player is held.
    if (player.IsLocal()) player.inputController->CameraRotation = {};
}

// The player waits in place until the clip reaches the vehicle's StartMoveTime, then glides to the
// seat. When the clip ends he is put exactly on the seat, as the glide may not have arrived, and
// FinishGetOn runs before the riding state begins. The vehicle's own clip is checked separately,
// since it may end at another moment.
void PlayerGetOnCarrierState::NextState(Player& player, float deltaTime) {
    Vehicle& vehicle = *player.mVehicle;
    player.PlayAnimationAllLayers(RiderClip(vehicle, AnimationString::GetOnCarrier), WrapMode::ClampForever);
    const Vector3 seat = SeatPoint(vehicle);
    if (player.IsAnimationPlayed(vehicle.StartMoveTime)) {
        const float speed = Clamp(SqrDistance(player.GetPosition(), seat), MIN_CLIMB_SPEED, MAX_CLIMB_SPEED);
        player.SetPosition(MoveTowards(player.GetPosition(), seat, speed * deltaTime));
        player.GetObject()->SetForward(vehicle.GetForward());
    }
    if (player.IsLocal()) player.inputController->CameraRotation = {};
    if (const auto camera = CameraOf(player)) camera->Enable = false;
    if (player.IsAnimationFinish()) {
        player.SetPosition(seat);
        vehicle.FinishGetOn();
        player.SetState(Player::VEHICLE_IDLE_STATE);
    }
    if (vehicle.IsAnimationFinish()) vehicle.PlayAnimation(AnimationString::Idle, WrapMode::Loop, 0.5f);
}

// Undoes the camera lock that NextState sets on each step; without it the view would stay frozen
// once he is riding.
void PlayerGetOnCarrierState::End(GameUnit& unit) {
    if (const auto camera = CameraOf(AsPlayer(unit))) camera->Enable = true;
}

// With no vehicle, or one of a type not listed, off stays true and the player is idle after the
// first step. The local Ref keeps the vehicle at hand even after mVehicle is cleared.
void PlayerGetOffCarrierState::NextState(Player& player, float deltaTime) {
    const Ref<Vehicle> vehicle = player.mVehicle;
    const EVehicleType type = vehicle ? vehicle->VehicleType() : EVehicleType::NA;
    bool off = true;
    if (type == EVehicleType::ATV_LASER || type == EVehicleType::ATV_MINI || type == EVehicleType::LONG_SWORD) {
        off = GetOffCarrier(player, *vehicle, MoveSpeed * deltaTime);
    } else if (type == EVehicleType::LONG_SWORD_CANNON) {
        off = GetOffGunSeat(player, *vehicle, MoveSpeed * deltaTime);
    }
    // Goes on when the rider is off or after 5 seconds, whichever comes first, so a clip that
    // never finishes cannot trap him here.
    if (!off && Time::Now() - player.StateStartTime <= MAX_GET_OFF_SECONDS) return;

    // Runs after a timeout as well, so the character controller is never left off. Only the cannon
    // is let go here; for the other types mVehicle is left untouched.
    if (type == EVehicleType::LONG_SWORD_CANNON) {
        player.GetCharacterController()->SetEnabled(true);
        player.mVehicle = nullptr;
    }
    player.SetState(Player::IDLE_STATE);
}

// Runs however the state is left, so the stored landing point cannot be reused at the next cannon
// and the gun is back in use.
void PlayerGetOffCarrierState::End(GameUnit& unit) {
    Player& player = AsPlayer(unit);
    player.getOffLandingPoint.reset();
    player.StopAnimation();
    player.GetWeapon()->GunOn();
}

void SwitchToBossState::NextState(Player& player, float /*deltaTime*/) {
    // DoSwitchToBoss runs for each player in this state, but only the local one goes on to load
    // the level.
    if (!player.DoSwitchToBoss() || !player.IsLocal()) return;
    const std::string& level = GlobalData::GetInstance().BossLevelName;
    Log("levelName = {}", level);
    // The loading screen is optional; the level is loaded with or without it.
    if (const Ref<LoadingUIScript> loadingScreen = LoadingUIScript::mInstance) {
        loadingScreen->StartLoading(Localize("LOC_MESSEGE_32"), Localize(loadingScreen->GetRandomTip()));
    }
    GameWorld::LoadLevel(level, ELevelType::GAME);
}

void GetHurtState::NextState(Player& player, float /*deltaTime*/) {
    // Returns to idle once the hurt clip has been played through.
    if (player.AnimationPlayed(AnimationString::Hurt, 1)) player.SetState(Player::IDLE_STATE);
}

}  // namespace zy
