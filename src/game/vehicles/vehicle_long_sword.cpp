/*
 * Seats two players on one model: the driver's carrier and the gunner's cannon are separate
 * vehicles whose Init methods pick different parts of the same object tree. The carrier remembers
 * its gunner and the cannon its driver, but the cannon looks the carrier up anew at each use,
 * through whatever the driver is riding at that moment. If the driver dies, the carrier unseats
 * the gunner first; if the carrier is gone for another reason, the cannon's Loop notices and
 * releases the seat. The gunner's ways out meet in Vacate, which undoes what boarding changed and
 * frees the seat on the carrier.
 */
#include "game/vehicles/vehicle_long_sword.h"

#include "base/text.h"
#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/frame/animation_string.h"
#include "game/frame/tag_name.h"
#include "game/fx/audio_name.h"
#include "game/player/player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/weapons/weapon.h"

namespace zy {

namespace {

constexpr float DECK_HEIGHT = 0.6f;
constexpr float OBSTACLE_RADIUS = 3;
constexpr float LOCAL_GUN_PITCH = -20;  // raises the front guns into their driver's view
constexpr float GUNNER_FLOOR_REACH = 2;
constexpr const char* GUN_CLIP = "shoot_idle02";
constexpr int GUN_CLIP_LAYER = 1;

const std::string DRIVER_SEAT = "root/Root/man01";
const std::string GUNNER_SEAT = "root/Root/man02";
const std::string FRONT_MOUNT = "root/Root/Bone02/Bone03/Point04/Bone04/Point15/Bone06";
const std::string REAR_MOUNT = "root/Root/Bone02/Point06/Bone01";
constexpr const char* NEAR_FADE = "_NearFade";
constexpr const char* FADE_BEFORE_FOCUS = "_FadeBeforeFocus";

}  // namespace

VehicleLongSword::VehicleLongSword() : Carrier(EVehicleType::LONG_SWORD) {
    mBerth = {.distance = 3, .probeHeight = 3, .lift = 0.5f};
    mRiderObstacleRadius = OBSTACLE_RADIUS;
}

float VehicleLongSword::GetDeltaHeight() const { return DECK_HEIGHT; }

void VehicleLongSword::Init(Object& model) {
    Vehicle::Init(model);
    AttachedLocalPosition = Part(DRIVER_SEAT).LocalPosition();
    // The muzzles named in InitWeapons are children of these two parts, so pitching the parts
    // after the animation also turns the direction in which the guns fire.
    mUpDownTransformList = {Part(FRONT_MOUNT + "/Point_Gun_F_R"), Part(FRONT_MOUNT + "/Point_Gun_F_L")};
    mLeftHand = Part(FRONT_MOUNT + "/PointHandleL01");
    mRightHand = Part(FRONT_MOUNT + "/PointHandleR01");
}

void VehicleLongSword::InitWeapons() {
    AddAggressiveWeapon(std::make_unique<ATVMiniAssaultRifle>(), {FRONT_MOUNT + "/Point_Gun_F_R/Bone19/Point_flame02",
                                                                  FRONT_MOUNT + "/Point_Gun_F_L/Bone20/Point_flame01"});
}

// Null empties the seat. Otherwise the gunner's own weapon is silenced first, since from here on
// he fires the mounted gun and nothing would end a burst he had begun on foot.
void VehicleLongSword::SetSubRider(Ref<Player> gunner) {
    if (const Ref<Weapon> gun = gunner ? gunner->GetWeapon() : nullptr) {
        gun->StopFire();
        gun->StopSound();
    }
    mSubRider = gunner;
}

// The cast yields null for a gunner who has already moved to another vehicle or to none, and he is
// then left alone. ForceGetOff is used rather than GetOff, so no get-off is reported for him from
// here.
void VehicleLongSword::DeadOff() {
    // The gunner goes first, or he would vanish with the model.
    if (const auto seat = mSubRider ? mSubRider->mVehicle.As<VehicleLongSwordCannon>() : nullptr) seat->ForceGetOff();
    Vehicle::DeadOff();
}

void VehicleLongSword::AdjustAnimationAfterFrame(float /*deltaTime*/) {
    if (mState == EInnerState::Close) return;
    // A local driver with AngleV 10 gets -20 - 10 = -30, a remote one 0 - 10 = -10: the extra
    // raise serves only the view of the player who is driving.
    const float pitch = (rider->IsLocal() ? LOCAL_GUN_PITCH : 0) - rider->AngleV;
    for (const Ref<Object>& gun : mUpDownTransformList) {
        // The first rotation is the guns' rest pose within their mount. The pitch is multiplied on
        // the right, so it turns each gun about its own axis; swapped, it would tilt them about
        // the mount's.
        gun->SetLocalRotation(Quaternion::Euler(-90, 0, 90) * Quaternion::Euler(pitch, 0, 0));
    }
    // Pinned again after each frame's animation, because the seat moves with the clip. While he is
    // still boarding, his position is left alone.
    if (mState == EInnerState::FinishGetOn) rider->SetPosition(Part(DRIVER_SEAT).Position());
}

VehicleLongSwordCannon::VehicleLongSwordCannon() : Cannon(EVehicleType::LONG_SWORD_CANNON) {
    mBerth = {.distance = 3, .probeHeight = 3, .lift = 1.1f};
    mRiderObstacleRadius = OBSTACLE_RADIUS;
}

std::string VehicleLongSwordCannon::GetOpenSoundName() const { return AudioName::ATV_MINI_OPEN; }

std::string VehicleLongSwordCannon::GetMoveSoundName() const { return AudioName::ATV_MINI_MOVE; }

std::string VehicleLongSwordCannon::GetIdleSoundName() const { return AudioName::ATV_MINI_IDLE; }

float VehicleLongSwordCannon::GetDeltaHeight() const { return DECK_HEIGHT; }

// Both tests are needed. The driver may have left his vehicle or taken another kind, which makes
// the cast null, or he may be driving a long sword with a different model, which the comparison
// with entityObject rules out. Callers must expect null.
Ref<VehicleLongSword> VehicleLongSwordCannon::LongSword() const {
    const Ref<VehicleLongSword> driven = mMainRider ? mMainRider->mVehicle.As<VehicleLongSword>() : nullptr;
    return driven && driven->GetObject() == entityObject ? driven : nullptr;
}

// Straight back from the carrier, however far the seat has swung to either side. Without a
// carrier, the seat's own direction stands in.
Vector3 VehicleLongSwordCannon::GetForward() const {
    return LongSword() ? -LongSword()->GetForward() : mRotationTransform->Forward();
}

void VehicleLongSwordCannon::Init(Object& model) {
    Vehicle::Init(model);
    AttachedLocalPosition = Part(GUNNER_SEAT).LocalPosition();
    mRotationTransform = Part("root/man02_rotation");
    mUpDownTransformList = {Part(REAR_MOUNT + "/Point_Gun_B_L"), Part(REAR_MOUNT + "/Point_Gun_B_R")};
    mLeftHand = Part(REAR_MOUNT + "/Point_Gun_B_L/PointHandleL02");
    mRightHand = Part(REAR_MOUNT + "/Point_Gun_B_R/PointHandleR02");

    // The recoil gets a layer of its own and a mask that holds only the rear mount, so it moves
    // the gun's bones while the rest of the model goes on with the clip chosen for the driver. The
    // clip must exist in the model.
    AnimationState& recoil = *FindClip(GUN_CLIP);
    recoil.layer = GUN_CLIP_LAYER;
    recoil.ClearMasks();
    recoil.AddMask(Part(REAR_MOUNT));
}

void VehicleLongSwordCannon::InitWeapons() {
    AddAggressiveWeapon(std::make_unique<LongSwordMachineGun>(), {REAR_MOUNT + "/Point_Gun_B_L/Bone14/Point_flame04",
                                                                  REAR_MOUNT + "/Point_Gun_B_R/Bone17/Point_flame03"});
}

// Must come before GetOn, which reads the rider and finds the carrier through the driver. Setting
// mVehicle also lets the mounted gun reach this seat's turning part through its player. Only a
// local gunner is frozen.
void VehicleLongSwordCannon::SetMainRider(Player& driver, Player& gunner) {
    mMainRider = driver;
    rider = gunner;
    gunner.mVehicle = this;
    if (gunner.IsLocal()) gunner.SetState(Player::FREEZE_STATE);
}

void VehicleLongSwordCannon::GetOn() {
    Cannon::GetOn();
    // Taken from the carrier, so that both seats run out at the same moment.
    if (LongSword()) deadTime = LongSword()->GetDeadTime();
    // Turns the seat to face the tail. It has to precede the camera code, which reads the
    // resulting world yaw: with the parent at yaw 30, the view starts at 210.
    mRotationTransform->SetLocalEulerAngles({0, 180, 0});
    if (const auto camera = ThirdPersonStandardCameraScript::OnMainCamera(); camera && rider->IsLocal()) {
        camera->ChangeTarget(mRotationTransform, mHorizontalLimitAngle);
        // He looks along the guns: a view kept from before would be held at one end of their swing.
        camera->SetHeading(mRotationTransform->EulerAngles().y);
    }
    AttachRider();
    if (rider->IsLocal()) KeepWholeBeforeTheLens();
}

void VehicleLongSwordCannon::KeepWholeBeforeTheLens() {
    // A second run before the fades are given back would record the zeros written below as the
    // original values, and the fade would be lost for good.
    if (!mKeptFades.empty() || !entityObject) return;
    for (const Ref<Renderer>& model : entityObject->GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        for (const std::shared_ptr<Material>& paint : model->GetMaterials()) {
            if (!paint || !paint->HasProperty(NEAR_FADE)) continue;
            mKeptFades.push_back({paint, paint->GetFloat(NEAR_FADE), paint->GetFloat(FADE_BEFORE_FOCUS)});
            paint->SetFloat(NEAR_FADE, 0);
            paint->SetFloat(FADE_BEFORE_FOCUS, 0);
        }
    }
}

// Does nothing for a remote gunner, whose list was never filled. Clearing the list lets the next
// boarding record the values afresh.
void VehicleLongSwordCannon::FadeBeforeTheLensAgain() {
    for (const KeptFade& kept : mKeptFades) {
        kept.paint->SetFloat(NEAR_FADE, kept.nearFade);
        kept.paint->SetFloat(FADE_BEFORE_FOCUS, kept.beforeFocus);
    }
    mKeptFades.clear();
}

// The parent is the whole model, not the seat bone; AdjustAnimationAfterFrame therefore has to
// carry him along with the seat.
void VehicleLongSwordCannon::AttachRider() { rider->GetObject()->SetParent(entityObject); }

void VehicleLongSwordCannon::FinishGetOn() {
    mFinishGetOnTime = Time::Now();
    mState = EInnerState::FinishGetOn;
    rider->GetObject()->SetTag(TagName::VEHICLE_ROOT);
    ShowRidingHud();
}

// The order of the tests matters. A closed seat must return before the search for the carrier, or
// it would be released again on every pass, and the carrier must be found before the weapons run.
void VehicleLongSwordCannon::Loop() {
    if (mState == EInnerState::Open) return Vehicle::Loop();
    if (mState == EInnerState::Close) return RestoreCrosshair();
    if (!LongSword()) return Release();
    if (mState == EInnerState::FinishGetOn) {
        SettleRider();
        RunWeapons();
    }
}

// The long sword has folded away under the gunner.
void VehicleLongSwordCannon::Release() {
    if (rider->IsLocal()) {
        GetOff();
        if (const auto camera = ThirdPersonStandardCameraScript::OnMainCamera()) camera->Enable = true;
    } else {
        ForceGetOff();
    }
    // Hidden last: until he is released, the gunner is a child of this model and would disappear
    // with it.
    Hide();
}

// The test for Close keeps a seat that is already empty from being vacated and reported twice.
void VehicleLongSwordCannon::GetOff() {
    if (mState == EInnerState::Close) return;
    ForceGetOff();
    ReportGetOff(true);
}

void VehicleLongSwordCannon::ForceGetOff() {
    Vacate(GUNNER_FLOOR_REACH);
    rider->SetState(Player::GET_OFF_CARRIER_STATE);
}

// Unlike ForceGetOff, this leaves the rider's state as it is, looks for no floor to set him on,
// and reports with false where GetOff reports with true.
void VehicleLongSwordCannon::DeadOff() {
    Vacate(0);
    ReportGetOff(false);
}

// Undoes boarding: the paints fade again, the recoil stops and the rider gets back the tag that
// FinishGetOn replaced. The carrier may be gone already, hence the test before its seat is marked
// free.
void VehicleLongSwordCannon::Vacate(float floorReach) {
    FadeBeforeTheLensAgain();
    Shutdown();
    StopAnimation(GUN_CLIP);
    ReleaseRider(floorReach);
    rider->GetObject()->SetTag(TagName::PLAYER_ROOT);
    if (LongSword()) LongSword()->SubRiderGetOff();
}

// A name that contains the shoot text starts the rear gun's recoil; any other name only stops it,
// and the clip it asks for is not played.
void VehicleLongSwordCannon::PlayAnimation(const std::string& name, WrapMode mode, float blendTime) {
    if (HasText(name, AnimationString::VEHICLE_SHOOT)) {
        Vehicle::PlayAnimation(GUN_CLIP, mode, blendTime);
    } else {
        StopAnimation(GUN_CLIP);
    }
}

void VehicleLongSwordCannon::AdjustAnimationAfterFrame(float /*deltaTime*/) {
    if (mState == EInnerState::Close) return;
    // World rotation, unlike the driver's guns: the base is the seat's own rotation, so the guns
    // swing with the seat, and both then get the same elevation.
    const Quaternion level = mRotationTransform->Rotation() * Quaternion::Euler(-90, -90, -90);
    for (const Ref<Object>& gun : mUpDownTransformList) {
        gun->SetRotation(level * Quaternion::Euler(GunElevation(), 0, 0));
    }
    if (mState == EInnerState::FinishGetOn) rider->SetPosition(Part(GUNNER_SEAT).Position());
}

// Both riders sit on the one model, so both fade, each through a RiderFade of his own that
// ShowHead can undo. The driver is skipped if none has been set.
void VehicleLongSwordCannon::HideHead(float alpha) {
    mRiderFade.Hide(*rider, RiderFade::Extent::WholeBody, alpha);
    if (mMainRider) mMainRiderFade.Hide(*mMainRider, RiderFade::Extent::WholeBody, alpha);
}

void VehicleLongSwordCannon::ShowHead() {
    mRiderFade.Show();
    mMainRiderFade.Show();
}

}  // namespace zy
