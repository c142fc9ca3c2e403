/*
 * Takes a vehicle and its one rider through unfolding, climbing on, riding and folding away. Init
 * comes first: it sets the model, the starting state and the sheet's numbers that the rest relies
 * on. Open then binds the rider, and Loop moves the state on as clips and time run out, except
 * that the end of the climb comes from outside through FinishGetOn. GetOff folds the vehicle and
 * DeadOff wrecks it; both go through Shutdown and ReleaseRider, which undo what getting on did to
 * the rider. He holds the vehicle until Loop finds it folded or hidden.
 */
#include "game/vehicles/vehicle.h"

#include <stdexcept>

#include "base/log.h"
#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/frame/animation_string.h"
#include "game/frame/data_names.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/fx/audio_manager.h"
#include "game/fx/audio_name.h"
#include "game/hud/hud_base.h"
#include "game/hud/state_aim.h"
#include "game/net/battle/vehicle_requests.h"
#include "game/player/player_context.h"
#include "game/player/remote_player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/skills/player_skill.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

using namespace PlayerContext;

namespace {

// Columns of the vehicle sheet. A weapon takes six cells in a row, so the first fills 5 to 10 and
// the second 11 to 16; DEFENSE_RATE counts on to 19.
enum Column {
    LIFE = 1,
    SPEED,
    SPEED_UP,
    SPEED_DOWN,
    FIRST_WEAPON,
    SECOND_WEAPON = 11,
    DEFENSE_ANGLE = 18,
    DEFENSE_RATE
};

constexpr const char* WRECK_EFFECT = "_Old/_Effect/RPG_EXP_87";
constexpr const char* CARRIER_CROSSHAIR = "front star12";
constexpr const char* CANNON_CROSSHAIR = "front star13";

constexpr float FLOOR_REACH = 5;
constexpr float WALL_MARGIN = 0.5f;
constexpr float STANDING_LIFT = 0.1f;
constexpr float OPEN_BLEND_SECONDS = 0.5f;
// Negative, so the opening clip runs backwards, at twice its speed.
constexpr float FOLD_SPEED = -2;
constexpr float CLIMB_MOMENT = 0.6f;  // of the opening
constexpr float SETTLE_SECONDS = 2;
constexpr float SETTLE_TURN_RATE = 3;  // radians a second
constexpr float SETTLE_SPEED = 5;
constexpr float ON_FOOT_OBSTACLE_RADIUS = 1;
constexpr int ALL_ROUND = 360;
constexpr float CARRIER_START_MOVE_TIME = 0.17460318f;
constexpr float CARRIER_OPEN_DISTANCE = 3;
constexpr float GUN_DIP_RATE = 0.45f;

VehicleWeaponConfig ReadWeaponConfig(const GameDataTable& sheet, int row, int firstColumn) {
    const auto cell = [&](int offset) { return sheet.GetFloat(row, firstColumn + offset); };
    // The order is that of the sheet's cells and of the config's members alike, so moving one
    // means moving both.
    return {cell(0), cell(1), cell(2), cell(3), static_cast<PlayerDamageType>(ToInt(cell(4))), cell(5)};
}

std::optional<RayHit> FloorUnder(Vector3 point, float reach) {
    // The ray goes straight down, so the point has to lie above the floor that is sought; without
    // a floor within reach the result is empty.
    return Physics::Raycast({point, Vector3::DOWN}, reach, MaskOf(PhysicsLayer::FLOOR));
}

void SetCrosshair(const std::string& sprite) {
    if (HUDBase::instance && HUDBase::instance->m_Aim) HUDBase::instance->m_Aim->ChangeWeapon(sprite);
}

void FollowWithCamera(Ref<Object> target) {
    if (const auto camera = ThirdPersonStandardCameraScript::OnMainCamera()) camera->ChangeTarget(target);
}

}  // namespace

void Vehicle::Init(Object& model) {
    // Has to come before Part is used below, which searches under the vehicle's object.
    SetObject(model);
    mRotationTransform = model;
    mHitObject = model;
    Name = model.Name();
    animation = Part("root").GetComponent<Animation>();
    mState = EInnerState::Open;
    LoadConfig();
    for (const Ref<Renderer>& renderer : model.GetComponentsInChildren<Renderer>()) {
        // A rider who is already aboard keeps his own layers.
        if (renderer->Owner().IsInside(animation->Owner())) renderer->Owner().SetLayer(PhysicsLayer::VEHICLE);
    }
}

void Vehicle::LoadConfig() {
    const GameDataTable& sheet = GetSheet(DataFileName::EQUIPMENT, DataSheetName::VEHICLE);
    // The type's number is the row, so the order of EVehicleType and that of the sheet must agree.
    const int row = static_cast<int>(vehicleType);
    life = sheet.GetFloat(row, LIFE);
    SetSpeed(sheet.GetFloat(row, SPEED));
    speedUpdate = sheet.GetFloat(row, SPEED_UP);
    speedDownUpdate = sheet.GetFloat(row, SPEED_DOWN);
    // Index 0 serves the aggressive weapons and 1 the passive ones.
    mWeaponConfigs = {ReadWeaponConfig(sheet, row, FIRST_WEAPON), ReadWeaponConfig(sheet, row, SECOND_WEAPON)};
    defenseAngle = sheet.GetInt(row, DEFENSE_ANGLE);
    defenseRate = sheet.GetFloat(row, DEFENSE_RATE);
}

Object& Vehicle::Part(const std::string& path) const {
    const Ref<Object> part = entityObject->Find(path);
    // Throws instead of returning null, so that callers can use the part unchecked.
    if (!part) throw std::runtime_error(entityObject->Name() + " has no part " + path);
    return *part;
}

Vector3 Vehicle::GetForward() const { return entityObject->Forward(); }

void Vehicle::TakeRider(Player& player) {
    // Nobody would step the vehicle that he still holds.
    if (const Ref<Vehicle> old = player.mVehicle; old && old->mState != EInnerState::Close) {
        player.GetOffVehicleImmediately(true);
    } else if (old && old->vehicleType != EVehicleType::LONG_SWORD_CANNON) {
        // It was still folding, and its own Loop would have hidden it only at the end of the clip.
        old->Hide();
    }
    rider = player;
    player.mVehicle = this;
    // Both bonuses build on the present value, so each LoadConfig allows for one call. A life of
    // 30 with a skill of 0.2 becomes 36; taken twice it would be 43.2.
    SetSpeed(Speed() + player.GetSkills().GetSkill(SkillsType::VEHICLE_SPEED));
    life *= 1 + player.GetSkills().GetSkill(SkillsType::VEHICLE_ENERGY);
}

Vector3 Vehicle::OpeningSpot() const {
    const Vector3 feet = rider->GetPosition();
    const Vector3 ahead = rider->GetObject()->Forward();
    const auto floor = FloorUnder(feet + ahead * mBerth.distance + Vector3::UP * mBerth.probeHeight, FLOOR_REACH);
    const LayerMask walls = PhysicsLayer::WALKER_WALLS | MaskOf(PhysicsLayer::TRANSPARENT_WALL);
    // The floor alone is not enough, as it may lie in the next room. The wall ray starts one unit
    // above his feet and goes half a unit past the spot: 3.5 units for a carrier, which opens 3
    // ahead. If either test fails, the vehicle opens where he stands.
    if (floor && !Physics::Raycast({feet + Vector3::UP, ahead}, mBerth.distance + WALL_MARGIN, walls)) {
        return floor->point;
    }
    Log("载具下面没有地面,或者中间有墙。");
    return feet;
}

void Vehicle::Open(Player& player) {
    // First, because OpeningSpot measures from the rider.
    TakeRider(player);
    entityObject->SetPose(OpeningSpot() + Vector3::UP * mBerth.lift, player.GetObject()->Rotation());
    PlayOpening(1, 0);
    if (const auto audio = AudioManager::GetInstance()) audio->PlaySoundSingleAt(GetOpenSoundName(), GetPosition());
    player.SetState(Player::FREEZE_STATE);
}

// Serves both ways: speed 1 from 0 unfolds, FOLD_SPEED from 1 folds.
void Vehicle::PlayOpening(float playSpeed, float from) {
    GameUnit::PlayAnimation(AnimationString::VEHICLE_OPEN, WrapMode::ClampForever, OPEN_BLEND_SECONDS);
    // A pooled model may be playing the clip already.
    SetCurrentAnimationName(AnimationString::VEHICLE_OPEN);
    AnimationState& clip = *FindClip(AnimationString::VEHICLE_OPEN);
    clip.speed = playSpeed;
    clip.SetNormalizedTime(from);
}

void Vehicle::SetRemoteRider(Player& player) {
    TakeRider(player);
    entityObject->SetPose(player.GetPosition(), player.GetObject()->Rotation());
    animation->Play(AnimationString::Idle);
    // Poses the model at once, without waiting for the next animation step.
    animation->Sample();
    if (const Ref<Weapon> gun = player.GetWeapon()) {
        gun->StopFire();
        gun->StopSound();
    }
}

void Vehicle::GetOn() {
    mState = EInnerState::GetOn;
    // The ride's time runs from here, so the climb uses up some of it.
    ResetDeadTime();
    rider->GetObject()->SetLayer(PhysicsLayer::DEFAULT);
    rider->SetState(Player::GET_ON_CARRIER_STATE);
    rider->GetWeapon()->GunOff();
    rider->StopWalkSound();
    // From now on the vehicle carries him; his own controller stays off until ReleaseRider.
    rider->GetCharacterController()->SetEnabled(false);
    if (const Ref<NavObstacle> obstacle = rider->GetNavMeshObstacle()) obstacle->Radius = mRiderObstacleRadius;
    // Emptied before InitWeapons, or getting on again would add a second set to the first.
    mAggressiveWeaponList.clear();
    mPassiveWeaponList.clear();
    InitWeapons();
}

void Vehicle::AddAggressiveWeapon(std::unique_ptr<VehicleWeapon> weapon, const std::vector<std::string>& gunPoints) {
    weapon->Init(*rider, mWeaponConfigs[0]);
    for (const std::string& path : gunPoints) weapon->AddGunPoint(Part(path));
    weapon->CreateGunEffect();
    // The order counts: CoolDown and IsTypeOfLoopShooting ask the first weapon on behalf of all.
    mAggressiveWeaponList.push_back(std::move(weapon));
}

void Vehicle::AddPassiveWeapon(std::unique_ptr<VehicleWeapon> weapon) {
    weapon->Init(*rider, mWeaponConfigs[1]);
    mPassiveWeaponList.push_back(std::move(weapon));
}

void Vehicle::FinishGetOn() {
    // SettleRider counts its two seconds from this moment.
    mFinishGetOnTime = Time::Now();
    mState = EInnerState::FinishGetOn;
    SetHitLayer(rider->IsLocal() ? PhysicsLayer::PLAYER : PhysicsLayer::REMOTE_PLAYER);
    mHitObject->SetTag(TagName::VEHICLE_ROOT);
    // Sent by the rider's own device alone, and only where others play along.
    if (rider->IsLocal() && CurrentMode().IsMultiPlayer()) Send(PlayerGetOnVehicleRequest(vehicleType));
    AttachRider();
    ShowRidingHud();
}

// The vehicle is solid only while it is ridden: unfolding and folding, it would shove its own rider aside.
void Vehicle::SetHitLayer(int layer) {
    mHitObject->SetLayer(layer);
    // DEFAULT doubles as the sign for not solid. The hit object must have a collider, whichever
    // layer is asked for.
    mHitObject->GetComponent<Collider>()->SetEnabled(layer != PhysicsLayer::DEFAULT);
}

Ref<Collider> Vehicle::SolidBody() const {
    if (mState != EInnerState::FinishGetOn || !mHitObject) return nullptr;
    const Ref<Collider> body = mHitObject->GetComponent<Collider>();
    return body && body->Enabled() ? body : nullptr;
}

auto Vehicle::KeepsCreaturesOff(const GameUnit& unit) -> std::optional<KeptOff> {
    const auto* player = dynamic_cast<const Player*>(&unit);
    if (!player || !player->mVehicle) return std::nullopt;
    const Ref<NavObstacle> obstacle = player->GetNavMeshObstacle();
    // Having a vehicle does not prove that he rides, since he holds it through opening and folding
    // too. The radius does: GetOn sets it to the vehicle's, and ReleaseRider puts it back to 1.
    if (!obstacle || !obstacle->Enabled() || obstacle->Radius <= ON_FOOT_OBSTACLE_RADIUS) return std::nullopt;
    // The last value is what the vehicle adds to a man on foot: a radius of 3 gives 2.
    return KeptOff{obstacle->Owner().Position(), obstacle->Radius, obstacle->Radius - ON_FOOT_OBSTACLE_RADIUS};
}

void Vehicle::AttachRider() {
    // The vehicle goes to the rider before he becomes its child; the other way round, this move
    // would drag him along.
    entityObject->SetPose(rider->GetPosition(), rider->GetObject()->Rotation());
    rider->GetObject()->SetParent(entityObject);
}

void Vehicle::ShowRidingHud() {
    if (!rider->IsLocal() || !HUDBase::instance) return;
    HUDBase::instance->HideShowVehicleGetOff(true);
    SetCrosshair(rider->mVehicleState == EPlayerVehicleState::CARRIER ? CARRIER_CROSSHAIR : CANNON_CROSSHAIR);
}

void Vehicle::RestoreCrosshair() {
    if (rider->IsLocal()) SetCrosshair(rider->GetWeapon()->AimSpriteString);
}

void Vehicle::Loop() {
    switch (mState) {
        case EInnerState::Open:
            // At 0.6 of the clip he may climb on already. Should he not be in a playing state just
            // then, the test is made again at each step.
            if (AnimationPlayed(AnimationString::VEHICLE_OPEN, CLIMB_MOMENT) && rider->InPlayingState()) GetOn();
            break;
        case EInnerState::GetOn: break;  // the rider's climb ends it
        case EInnerState::FinishGetOn:
            SettleRider();
            if (Time::Now() <= deadTime) {
                RunWeapons();
            } else if (rider->IsLocal()) {
                GetOff();  // a remote rider leaves when his own device says so
            }
            break;
        case EInnerState::Close:
            // Waits for the folding to end. After DeadOff the object is hidden already, so there
            // is nothing to wait for.
            if (entityObject->ActiveSelf() && !IsAnimationFinish()) break;
            Hide();
            // Cleared only now, so that the rider holds his vehicle, and can be told from one
            // without, as long as it folds.
            rider->mVehicle = nullptr;
            RestoreCrosshair();
            break;
    }
}

void Vehicle::SettleRider() {
    const float seated = Time::Now() - mFinishGetOnTime;
    if (seated >= SETTLE_SECONDS) return;
    Object& body = *rider->GetObject();
    // At three radians a second a half turn takes a little over one second, well within the two
    // that are allowed.
    body.SetForward(RotateTowards(body.Forward(), GetForward(), SETTLE_TURN_RATE * Time::Delta(), 0));
    body.SetLocalPosition(MoveTowards(body.LocalPosition(), AttachedLocalPosition, SETTLE_SPEED * Time::Delta()));
    // The head fades over the first second: 0.75 of it is left after a quarter, nothing at the
    // end.
    if (rider->IsLocal()) HideHead(Lerp(1.0f, 0.0f, seated));
}

void Vehicle::RunWeapons() {
    // Passive weapons fire by themselves, but only on the rider's own device; the aggressive ones
    // wait for his fire state.
    if (rider->IsLocal()) {
        for (const auto& weapon : mPassiveWeaponList) weapon->Attack();
    }
    for (const auto& weapon : mAggressiveWeaponList) weapon->AutoDestroyGunEffect();
    for (const auto& weapon : mPassiveWeaponList) weapon->AutoDestroyGunEffect();
}

void Vehicle::GetOff() {
    // A second call while it folds would start the clip over and report him off again.
    if (mState == EInnerState::Close) return;
    const bool stillOpening = mState == EInnerState::Open;
    // Caught half open, it folds back from there: at 0.4 of the opening the clip runs from 0.4
    // down, not from the end.
    PlayOpening(FOLD_SPEED, stillOpening ? FindClip(AnimationString::VEHICLE_OPEN)->NormalizedTime() : 1);
    Shutdown();
    rider->SetState(Player::GET_OFF_CARRIER_STATE);
    ReleaseRider(FLOOR_REACH);
    SetHitLayer(PhysicsLayer::DEFAULT);
    ReportGetOff(true);
}

void Vehicle::DeadOff() {
    // Placed before the vehicle is hidden. There is no folding here, so the next Loop lets the
    // rider's hold on it go.
    Instantiate(WRECK_EFFECT, GetPosition());
    Shutdown();
    ReleaseRider(FLOOR_REACH);
    SetHitLayer(PhysicsLayer::DEFAULT);
    Hide();
    ReportGetOff(false);
}

void Vehicle::Shutdown() {
    mState = EInnerState::Close;
    // This stops the riding states at once, as they act only for a player with a seat.
    rider->mVehicleState = EPlayerVehicleState::NONE;
    StopAllSound();
    StopGunEffect();
}

void Vehicle::ReleaseRider(float floorReach) {
    Object& body = *rider->GetObject();
    // Taken off the vehicle first, so that the scale and position set below are his own and no
    // longer relative to it.
    body.SetParent(nullptr);
    body.SetLocalScale(Vector3::ONE);  // a turret may have been unfolding still when he sat down
    body.SetLayer(rider->IsLocal() ? PhysicsLayer::PLAYER : PhysicsLayer::REMOTE_PLAYER);
    rider->GetCharacterController()->SetEnabled(true);
    if (const Ref<NavObstacle> obstacle = rider->GetNavMeshObstacle()) obstacle->Radius = ON_FOOT_OBSTACLE_RADIUS;
    // The interpolation has to start from where he stands now, rather than from a place noted
    // before the ride.
    if (const auto remote = rider.As<RemotePlayer>()) remote->GetInterpolation().SetTransform(body);
    if (!rider->IsLocal()) return;

    // Probed from one unit above him, so that a floor slightly over his feet is found too. With
    // none in reach he stays at the height he had.
    if (const auto floor = FloorUnder(body.Position() + Vector3::UP, floorReach)) {
        body.SetPosition(floor->point + Vector3::UP * STANDING_LIFT);
    }
    if (HUDBase::instance) HUDBase::instance->HideShowVehicleGetOff(false);
    // Getting on had turned the camera to the vehicle or its turret.
    FollowWithCamera(body);
    RestoreCrosshair();
    ShowHead();
}

void Vehicle::ReportGetOff(bool gotOff) const {
    if (rider->IsLocal() && CurrentMode().IsMultiPlayer()) Send(VehicleGetOffRequest(gotOff));
}

// Life is in seconds: at 100 with a life of 30 the ride ends at 130.
void Vehicle::ResetDeadTime() { deadTime = Time::Now() + life; }

// Halfway through it gives 0.5. It is not clamped, and turns negative for a remote rider who stays
// past the end.
float Vehicle::GetRemainTimePercentage() const { return (deadTime - Time::Now()) / life; }

void Vehicle::ReduceDuringTime(float seconds) {
    deadTime -= seconds;
    rider->ShowDefent();
}

bool Vehicle::AbsorbDamage(int damage, const Vector3& attackerPosition) {
    // Protection on all sides takes every hit and costs no ride time, unlike the arc below.
    if (defenseAngle == ALL_ROUND) return true;
    const int halfArc = defenseAngle / 2;
    const float angle = Angle(attackerPosition - rider->GetPosition(), rider->GetObject()->Forward());
    // The arc is centred on where he faces: 90 covers 45 to either side. The test for zero keeps
    // an attacker dead ahead, at angle 0, from being blocked by no shield at all.
    if (defenseAngle <= 0 || angle > static_cast<float>(halfArc)) return false;
    // The hit is paid in seconds of riding. A damage of 50 against 200 full health is 25 percent,
    // and at a rate of 10 costs 2.5 seconds.
    deadTime -= static_cast<float>(damage) / static_cast<float>(rider->MaxHp()) * 100 / defenseRate;
    return true;
}

bool Vehicle::CoolDown() const { return !mAggressiveWeaponList.empty() && mAggressiveWeaponList.front()->CoolDown(); }

bool Vehicle::IsTypeOfLoopShooting() const {
    return !mAggressiveWeaponList.empty() && mAggressiveWeaponList.front()->IsTypeOfLoopShooting();
}

void Vehicle::Attack() {
    for (const auto& weapon : mAggressiveWeaponList) weapon->Attack();
}

void Vehicle::CreateTrajectory() {
    for (const auto& weapon : mAggressiveWeaponList) weapon->CreateTrajectory();
}

void Vehicle::StartLoopingSound() {
    for (const auto& weapon : mAggressiveWeaponList) weapon->StartLoopingSound();
}

void Vehicle::EndLoopingSound() {
    for (const auto& weapon : mAggressiveWeaponList) weapon->EndLoopingSound();
}

void Vehicle::StopGunEffect() {
    for (const auto& weapon : mAggressiveWeaponList) weapon->StopGunEffect();
    for (const auto& weapon : mPassiveWeaponList) weapon->StopGunEffect();
}

void Vehicle::StopAllSound() {
    EndLoopingSound();
    for (const std::string& engine : {GetIdleSoundName(), GetMoveSoundName()}) {
        // A kind without an engine gives empty names, which are passed over.
        if (!engine.empty()) WeaponFx::Stop(engine, rider->GetObject());
    }
}

Carrier::Carrier(EVehicleType type) : Vehicle(type) {
    StartMoveTime = CARRIER_START_MOVE_TIME;
    mBerth.distance = CARRIER_OPEN_DISTANCE;
}

std::string Carrier::GetOpenSoundName() const { return AudioName::ATV_MINI_OPEN; }

std::string Carrier::GetMoveSoundName() const { return AudioName::ATV_MINI_MOVE; }

std::string Carrier::GetIdleSoundName() const { return AudioName::ATV_MINI_IDLE; }

void Carrier::GetOn() {
    Vehicle::GetOn();
    // Set after the base has run, and before FinishGetOn, whose crosshair depends on it.
    rider->mVehicleState = EPlayerVehicleState::CARRIER;
    if (rider->IsLocal()) FollowWithCamera(entityObject);
}

// The speed counts twice, here and in the base; the sheet is tuned to that.
void Carrier::Move(const Vector3& motion) {
    // Called at every step, since the speed moves only a part of the way each time.
    CalculateSpeed(motion);
    Vehicle::Move(dirSpeed * Speed());
}

void Carrier::CalculateSpeed(const Vector3& motion) {
    // Equal length counts as slowing down, so a turn at full speed uses that rate. With a rate of
    // 2 and a step time of 0.05, a tenth of the gap closes: from rest towards 1 it goes 0.1, then
    // 0.19.
    const float step = (motion.Length() <= dirSpeed.Length() ? speedDownUpdate : speedUpdate) * Time::Delta();
    dirSpeed = dirSpeed * (1 - step) + motion * step;
}

void Cannon::GetOn() {
    Vehicle::GetOn();
    rider->mVehicleState = EPlayerVehicleState::CANNON;
    // Follows the turning part and not the whole model, so the view swings with the gun.
    if (rider->IsLocal()) FollowWithCamera(mRotationTransform);
}

// Called again at each step of settling with a smaller alpha; ShowHead undoes it all when he
// leaves.
void Cannon::HideHead(float alpha) { mRiderFade.Hide(*rider, RiderFade::Extent::UpperBody, alpha); }

void Cannon::ShowHead() { mRiderFade.Show(); }

// Downward angles are negative and shortened: -20 gives -9, while 20 stays 20.
float Cannon::GunElevation() const { return rider->AngleV * (rider->AngleV < 0 ? GUN_DIP_RATE : 1); }

}  // namespace zy
