/*
 * Steps a seated player through idling and firing. In each step the camera and the carrier move
 * first, then rider and vehicle are posed together, and the fire input decides whether the state
 * changes. Idle starts the looping sound when it hands over to firing, and firing ends it on the
 * way back, so the two calls stay paired. The states keep no data, since one object of each is
 * shared: everything is read from the player, his input and his vehicle.
 */
#include "game/vehicles/rider_states.h"

#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "game/frame/animation_string.h"
#include "game/player/input_controller.h"
#include "game/player/remote_player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/vehicles/vehicle_kinds.h"
#include "game/vehicles/vehicle_long_sword.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

namespace {

constexpr float BLEND_SECONDS = 0.5f;
constexpr int LEAN_LAYER = 10;
// Ends in an underscore so that an action can follow directly; an empty prefix in its place gives
// the plain driving or idling action.
const std::string SHOOTING = std::string(AnimationString::VEHICLE_SHOOT) + "_";

const InputInfo& InputOf(const Player& player) { return player.inputController->inputInfo; }

std::string DirectionName(MoveDirection direction) {
    return AnimationString::GetDirectionString(static_cast<int>(direction));
}

// "idle", or the way in which his carrier goes.
std::string Travel(Player& driver) {
    if (!InputOf(driver).IsMoving()) return AnimationString::Idle;
    auto* remote = dynamic_cast<RemotePlayer*>(&driver);
    // Whether he moves is read from the input for everybody, but the direction of a remote player
    // comes from his interpolation.
    return DirectionName(remote ? remote->GetInterpolation().moveDirection : InputOf(driver).dir);
}

// "idle", or the way in which his turret turns.
std::string Traverse(Player& gunner) {
    auto* remote = dynamic_cast<RemotePlayer*>(&gunner);
    // For the local gunner the turn is kept by the camera, so a main camera has to exist here.
    const float turn =
        remote ? remote->GetInterpolation().cannonTurn : ThirdPersonStandardCameraScript::OnMainCamera()->cannonTurn;
    if (turn == 0) return AnimationString::Idle;
    return turn > 0 ? AnimationString::DIRECTION_RIGHT : AnimationString::DIRECTION_LEFT;
}

std::string RiderClip(const Player& rider, const std::string& action) {
    return rider.mVehicle->GetNamePrefex() + "_" + action;
}

// Both get the same wrap mode and blend time, so that the rider's pose and the vehicle's stay in
// step.
void Play(Player& rider, const std::string& riderAction, const std::string& vehicleClip, WrapMode mode) {
    rider.PlayAnimation(RiderClip(rider, riderAction), mode, BLEND_SECONDS);
    rider.mVehicle->PlayAnimation(vehicleClip, mode, BLEND_SECONDS);
}

// The gunner leans with his guns, by as much as the seat is turned.
void LeanWithSeat(Player& gunner, WrapMode mode) {
    const float yaw = gunner.mVehicle->GetRotationTransform()->LocalEulerAngles().y;
    // A yaw of 180 is straight ahead. Turned past it by half the limit, lean is 0.5: the right
    // clip gets weight 0.5, and the left one, at -0.5, is set to 0 and not played.
    const float lean = (yaw - 180) / VehicleLongSwordCannon::mHorizontalLimitAngle;
    for (const auto& [side, weight] :
         {std::pair{AnimationString::DIRECTION_LEFT, -lean}, std::pair{AnimationString::DIRECTION_RIGHT, lean}}) {
        // Both clips must exist on the gunner, even the one for the side he does not lean to.
        AnimationState& clip = *gunner.FindClip(RiderClip(gunner, SHOOTING + side));
        // Written for the idle side too, or the weight of an earlier lean would stay on it.
        clip.weight = std::max(weight, 0.0f);
        clip.layer = LEAN_LAYER;
        if (weight > 0) gunner.PlayAnimation(clip.Name(), mode, BLEND_SECONDS);
    }
}

void RunEngine(Player& driver) {
    const Vehicle& carrier = *driver.mVehicle;
    const bool moving = InputOf(driver).IsMoving();
    // The sound of the other condition is stopped before this one loops. Both run on the rider's
    // object, where Vehicle::StopAllSound looks for them.
    WeaponFx::Stop(moving ? carrier.GetIdleSoundName() : carrier.GetMoveSoundName(), driver.GetObject());
    WeaponFx::LoopOn(moving ? carrier.GetMoveSoundName() : carrier.GetIdleSoundName(), driver.GetObject());
}

// Poses rider and vehicle. The prefix is SHOOTING or empty.
void Animate(Player& rider, const std::string& prefix, WrapMode mode) {
    const std::string standing = prefix + AnimationString::Idle;
    if (const auto seat = rider.mVehicle.As<VehicleLongSwordCannon>()) {
        // His body follows the way the main rider drives, and idles when there is none; his own
        // aim shows in the lean laid over it.
        Play(rider, seat->GetMainRider() ? Travel(*seat->GetMainRider()) : AnimationString::Idle, standing, mode);
        LeanWithSeat(rider, mode);
    } else if (rider.mVehicleState == EPlayerVehicleState::CANNON) {
        Play(rider, prefix + Traverse(rider), standing, mode);
    } else {
        // A carrier plays the same action as its driver, where the two gunner cases leave the
        // vehicle in its standing clip.
        const std::string action = prefix + Travel(rider);
        Play(rider, action, action, mode);
        RunEngine(rider);
    }
}

void ZoomAndDrive(Player& rider, float deltaTime) {
    if (!rider.IsLocal()) return;
    ThirdPersonStandardCameraScript& camera = *ThirdPersonStandardCameraScript::OnMainCamera();
    switch (rider.mVehicle->VehicleType()) {
        case EVehicleType::ATV_MINI:
        case EVehicleType::ATV_LASER: camera.ZoomToVehicle(deltaTime); break;
        case EVehicleType::LONG_SWORD: camera.ZoomToLongSwordMain(deltaTime); break;
        case EVehicleType::LONG_SWORD_CANNON: camera.ZoomToLongSwordSub(deltaTime); break;
        default: camera.ZoomToCannonAttack(deltaTime); break;
    }
    // Called even when he gives no direction: Carrier::Move changes its speed bit by bit, and
    // slowing down needs the steps as well.
    if (rider.mVehicleState == EPlayerVehicleState::CARRIER) rider.mVehicle->Move(InputOf(rider).moveDirection);
}

// Both are needed: Vehicle::Shutdown clears the state as soon as folding begins, while mVehicle
// stays set until the folding is over.
bool IsSeated(const Player& player) { return player.mVehicle && player.mVehicleState != EPlayerVehicleState::NONE; }

// Whether the recoil of a single shot is still playing.
bool IsRecoiling(const Player& rider) {
    const auto plays = [&](const std::string& action) {
        return rider.IsPlayingAnimationNotFinished(RiderClip(rider, SHOOTING + action));
    };
    return plays(AnimationString::Idle) || (InputOf(rider).IsMoving() && plays(DirectionName(InputOf(rider).dir)));
}

}  // namespace

void VehicleIdleState::NextState(Player& player, float deltaTime) {
    if (!IsSeated(player)) return;
    player.GetWeapon()->StopGunAnim();
    player.mVehicle->StopGunEffect();
    ZoomAndDrive(player, deltaTime);
    Animate(player, "", WrapMode::Loop);
    if (!InputOf(player).fire) return;
    player.SetState(Player::VEHICLE_ATTACK_STATE);
    player.mVehicle->StartLoopingSound();
}

void VehicleAttackState::Start(GameUnit& unit) {
    const Player& player = dynamic_cast<Player&>(unit);
    if (player.mVehicleState != EPlayerVehicleState::CARRIER || !player.mVehicle) return;
    // The speed stays on the player's clips after the ride, so any other carrier has to put it
    // back to 1.
    const float speed = player.mVehicle->VehicleType() == EVehicleType::ATV_LASER ? VehicleATVLaser::RECOIL_SPEED : 1;
    for (const Ref<AnimationState>& clip : player.GetAnimation()->States()) {
        if (clip->Name().starts_with("ATV_mini_shoot_")) clip->speed = speed;
    }
}

void VehicleAttackState::NextState(Player& player, float deltaTime) {
    if (!IsSeated(player)) return;
    Vehicle& vehicle = *player.mVehicle;
    player.GetWeapon()->StopGunAnim();
    ZoomAndDrive(player, deltaTime);

    const bool loops = vehicle.IsTypeOfLoopShooting();
    // A single shot holds its last frame until the next one, instead of starting over by itself.
    const WrapMode mode = loops ? WrapMode::Loop : WrapMode::ClampForever;
    if (vehicle.CoolDown()) {
        // A remote player's shot is only drawn; Attack is left to the device of the one who fires.
        player.IsLocal() ? vehicle.Attack() : vehicle.CreateTrajectory();
        if (!IsSeated(player)) return;  // that shot won the battle
        Animate(player, SHOOTING, mode);
    } else if (vehicle.VehicleType() == EVehicleType::LONG_SWORD_CANNON) {
        // Posed between shots too, so that the lean goes on following the seat as it turns.
        Animate(player, SHOOTING, mode);
    } else if (!loops && player.mVehicleState == EPlayerVehicleState::CARRIER) {
        // Between single shots a carrier returns to its driving pose. A looping weapon, or a
        // cannon other than the long sword's, keeps the pose of its last shot.
        Animate(player, "", WrapMode::Loop);
    }

    // Letting go of fire ends a looping weapon at once, but a single shot plays its recoil to the
    // end first.
    if (InputOf(player).fire || (!loops && IsRecoiling(player))) return;
    player.SetState(Player::VEHICLE_IDLE_STATE);
    vehicle.EndLoopingSound();
}

}  // namespace zy
