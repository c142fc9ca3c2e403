/*
 * Carries out the mission actions that change the scene: camera shots, effects, objects that
 * appear or are destroyed, and pickups. LoadConfig reads an action's sheet row, LevelStart finds
 * its marker or prepares its effect, and StartAction uses what those two left behind, so the order
 * matters. A camera shot is split in two: MissionActionCamera holds the settings and passes them
 * to the MissionActionCameraScript on the marker, which then runs the shot frame by frame and ends
 * it by itself.
 */
#include "game/missions/actions/scene_actions.h"

#include "base/log.h"
#include "base/random.h"
#include "engine/animation/animation.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/modes/vs_clock.h"
#include "game/hud/hud_base.h"
#include "game/missions/destructible_object_script.h"
#include "game/missions/mission_context.h"
#include "game/missions/mission_markers.h"
#include "game/missions/sheet_row.h"
#include "game/player/local_player.h"

namespace zy {

using namespace Missions;

namespace {

// Levels run one shot at a time.
Ref<MissionActionCameraScript> gRunningShot;

// Seconds on the level's clock under which a shot would take the picture from the last of them: one that came with
// four seconds left showed the next place for three of them.
constexpr float CLOCK_NEARLY_OUT = 20;

// A missing marker is logged here but still returned as null, so callers have to test for it and
// choose their own fallback.
Ref<Object> RequireMarker(const char* tag, const char* prefix, int number, const char* kind, int actionId) {
    const Ref<Object> marker = FindMarker(tag, prefix, number);
    if (!marker) LogError("[NO TRANSFORM FOUND {}] ActionID = {}, mTransformId = {}", kind, actionId, number);
    return marker;
}

// Made now, so that showing it costs nothing in the middle of a fight.
Ref<Object> PrepareEffect(const std::string& path, Vector3 position, Quaternion rotation) {
    const Ref<Object> holder = Object::Create(path);
    // The holder is switched off before the effect is made under it, so that the effect does not
    // begin to play during loading.
    holder->SetActive(false);
    holder->SetPose(position, rotation);
    Instantiate(path, *holder);
    return holder;
}

}  // namespace

ZY_COMPONENT(MissionActionCameraScript);

void MissionActionCameraScript::Describe(Fields& f) {
    f("Camera", mCameraObject).Required();
    f("AnimationName", AnimationName);
}

// The flag is used instead of a plain false, so that a shot begun before this Start keeps its
// camera.
void MissionActionCameraScript::Start() { mCameraObject->SetActive(mIsActive); }

void MissionActionCameraScript::StartAction() {
    if (ClockNearlyOut()) return Log("A shot with the clock nearly out is left out");
    // The camera object is switched on first, so that the animation is played on an active object.
    SetRunning(true);
    mStartTime = Time::Now();
    const Ref<Animation> animation = mCameraObject->GetComponent<Animation>();
    // Without an animation or a clip of that name the shot still runs, and Update ends it by
    // TotalTime.
    mClip = animation ? animation->State(AnimationName) : nullptr;
    if (!mClip) return;
    // Clamped, the clip holds its last frame and its time can reach the length that Update waits
    // for, instead of starting over.
    mClip->wrap = WrapMode::ClampForever;
    mClip->time = 0;
    animation->Play(AnimationName);
}

Ref<Camera> MissionActionCameraScript::Showing() {
    // gRunningShot still names the last shot after it has ended, so the active flag has to be
    // asked as well.
    return gRunningShot && gRunningShot->mIsActive ? gRunningShot->mCameraObject->GetComponent<Camera>() : nullptr;
}

void MissionActionCameraScript::Update() {
    if (!mIsActive) return;
    // TotalTime counts only when the sheet says there is no animation or no clip was found. A shot
    // begun at 10 seconds with a TotalTime of 3 ends on the first frame after 13.
    const bool over = HasAnimation && mClip ? mClip->time >= mClip->Length() : Time::Now() - mStartTime > TotalTime;
    if (over) SetRunning(false);
}

// The shot's camera is drawn over the battle's, which therefore needs no switching, and the view he comes back to is
// the one he left.
void MissionActionCameraScript::SetRunning(bool running) {
    mIsActive = running;
    mCameraObject->SetActive(running);
    if (running) gRunningShot = *this;
    // The HUD and the soldier's cutscene flag are changed and restored by this one method. A shot
    // ended in another way would leave the HUD hidden and the soldier in his cutscene.
    if (HUDBase::instance) running ? HUDBase::instance->Hide() : HUDBase::instance->Show();
    if (Soldier()) Soldier()->InCutscene = running;
}

bool MissionActionCameraScript::ClockNearlyOut() {
    const VSClock* clock = World() ? World()->MissionClock() : nullptr;
    // A level without a clock, or with a stopped one, does not hold a shot back. With exactly 20
    // seconds left the shot is still shown; with 19.9 it is not.
    return clock && clock->GetClockRunning() && clock->GetTimeLeft() < CLOCK_NEARLY_OUT;
}

void MissionActionCamera::LoadConfig() {
    const auto row = ParameterRow();
    if (!row) return;
    mIsChangeCamera = row->Bool(1);
    mAlterCameraId = row->Int(2);
    mHasAnimation = row->Bool(3);
    mTotalTime = row->Float(4);
    mIsViberate = row->Bool(5);
    // The columns from 6 on describe the shake, and are read only when there is one.
    if (!mIsViberate) return;
    mConfig.TotalTime = row->Float(6);
    mConfig.OutRatio = row->Float(7);
    row->ReadName(8, mConfig.Type, "[INVALID CAMERA VIBRATE TYPE] typeString = ");
    mConfig.TargetOffset = {row->Float(9), row->Float(10), row->Float(11)};
    mConfig.ChangeOffsetTime = row->Float(12);
    mConfig.ChangeOffsetFactor = row->Float(13);
}

void MissionActionCamera::LevelStart() {
    if (!mIsChangeCamera) return;
    Log("cameraName = {}{}", MissionNamePrefix::ACTION_CAMERA, mAlterCameraId);
    const auto marker = FindMarker(TagName::MISSION_ACTION_CAMERA, MissionNamePrefix::ACTION_CAMERA, mAlterCameraId);
    mCameraScript = marker ? marker->GetComponent<MissionActionCameraScript>() : nullptr;
    if (!mCameraScript) {
        const char* fault = marker ? "NO COMPONENT MissionActionCameraScript" : "NO CAMERA FOUND MISSION_ACTION_CAMERA";
        return LogError("[{}] ActionID = {}, mAlterCameraId = {}", fault, ID, mAlterCameraId);
    }
    // The settings are kept by the camera's script, not by the action, so of two actions that name
    // the same camera the last to run LevelStart decides for both.
    mCameraScript->TotalTime = mTotalTime;
    mCameraScript->HasAnimation = mHasAnimation;
}

void MissionActionCamera::StartAction() {
    Log("MissionActionCamera.StartAction");
    if (mCameraScript) mCameraScript->StartAction();
    // The shake does not depend on the shot: it comes even when the shot is left out or its camera
    // was not found.
    if (mIsViberate && Soldier()) Soldier()->mCameraVibrateController->Vibrate(mConfig);
}

void MissionActionVFX::LoadConfig() {
    const auto row = ParameterRow();
    if (!row) return;
    mTransformId = row->Int(1);
    mPrefabPath = row->Text(2);
}

void MissionActionVFX::LevelStart() {
    const Ref<Object> marker = RequireMarker(TagName::MISSION_ACTION_VFX, MissionNamePrefix::ACTION_VFX, mTransformId,
                                             "MISSION ACTION VFX", ID);
    // Without a marker no effect is prepared, and StartAction has nothing to show.
    mSceneObject = marker ? PrepareEffect(mPrefabPath, marker->Position(), marker->Rotation()) : nullptr;
}

void MissionActionVFX::StartAction() {
    Log("{} : {}", Time::Now(), mPrefabPath);
    // The effect is only switched on here, not off, so starting the action again does not replay
    // it.
    if (mSceneObject) mSceneObject->SetActive(true);
}

void MissionActionObject::LoadConfig() {
    const auto row = ParameterRow();
    if (!row) return;
    mTransformId = row->Int(1);
    mPrefabPath = row->Text(2);
    mIsBreakable = row->Bool(3);
    mMaxHp = row->Int(4);
    mIsTwin = row->Bool(5);
    mTwinID = row->Int(6);
}

void MissionActionObject::LevelStart() {
    const Ref<Object> marker = RequireMarker(TagName::MISSION_ACTION_OBJECT, MissionNamePrefix::ACTION_OBJECT,
                                             mTransformId, "MISSION ACTION OBJECT", ID);
    // Unlike an effect, an object whose marker is missing is still made, at the world's origin and
    // unturned.
    mSpawnPosition = marker ? marker->Position() : Vector3::ZERO;
    mSpawnRotation = marker ? marker->Rotation() : Quaternion::IDENTITY;
}

void MissionActionObject::StartAction() {
    Log("{} : {}", Time::Now(), mPrefabPath);
    const Ref<Object> object = Instantiate(mPrefabPath, mSpawnPosition, mSpawnRotation);
    if (!object) return Log("Can't find {}", mPrefabPath);
    // Breakable objects take this path even when they are twins; RegisterBreakable passes the twin
    // id on.
    if (mIsBreakable) return RegisterBreakable(*object);
    if (const Ref<TwinBlockScript> block = object->GetComponent<TwinBlockScript>(); block && mIsTwin) {
        // Init comes after the id, so that the block is set up under the id from the sheet.
        block->ID = mTwinID;
        block->Init();
    }
}

void MissionActionObject::RegisterBreakable(Object& object) const {
    const Ref<DestructibleObjectScript> destructible = object.GetComponent<DestructibleObjectScript>();
    if (!destructible) return;
    // Hit points and twin id have to be in place before AddDestructible is called.
    destructible->MaxHp = mMaxHp;
    // Registering activates it, which files its block under the twin id that it has by then.
    if (mIsTwin) destructible->mTwinID = mTwinID;
    // The count is read before this object is added, and keeps the names apart: with five
    // registered, a "Crate" becomes "Crate5".
    object.SetName(object.Name() + std::to_string(World()->GetDestructibleCount()));
    World()->AddDestructible(object);
}

void MissionActionDestroy::LoadConfig() {
    const auto row = ParameterRow();
    if (!row) return;
    mDestroyID = row->Int(1);
    mDestroyVFX = row->Text(2);
}

// The effect waits at the origin, as its place is not known until StartAction finds what to
// destroy.
void MissionActionDestroy::LevelStart() { VFX = mDestroyVFX.empty() ? nullptr : PrepareEffect(mDestroyVFX, {}, {}); }

void MissionActionDestroy::StartAction() {
    bool found = false;
    // All objects with the id are destroyed, but they share one effect, which ends up where the
    // last of them stood. If none is found, the effect stays off.
    for (const Ref<Object>& object : Scene::FindAllWithTag(TagName::MISSION_DESTRUCTION)) {
        const Ref<MissionIDScript> mark = object->GetComponent<MissionIDScript>();
        if (!mark || mark->id != mDestroyID) continue;
        Log("Destroy {}", object->Name());
        Destroy(object);
        found = true;
        // The position is read after the call to Destroy, so this relies on the object outlasting
        // that call.
        if (VFX) VFX->SetPosition(object->Position());
    }
    if (VFX && found) VFX->SetActive(true);
}

void MissionActionPickup::LoadConfig() {
    const auto row = ParameterRow();
    if (!row) return;
    row->ReadName(1, mLootType, "[INVALID PICKUP TYPE]: lootTypeString = ");
    mTransformId = row->Int(2);
    mRadius = row->Float(3);
    mParameter1 = row->Float(4);
    mParameter2 = row->Float(5);
}

void MissionActionPickup::LevelStart() {
    // A transform id of 0 means no marker: the pickup appears where the soldier stands when the
    // action starts.
    if (mTransformId == 0) return;
    const Ref<Object> marker = RequireMarker(TagName::MISSION_ACTION_PICKUP, MissionNamePrefix::ACTION_PICKUP,
                                             mTransformId, "MISSION_ACTION_PICKUP", ID);
    if (marker) mSpawnPosition = marker->Position();
}

void MissionActionPickup::StartAction() {
    // The position is taken anew at each start, so a repeated action follows the soldier.
    if (mTransformId == 0 && Soldier()) mSpawnPosition = Soldier()->GetPosition();
    const Vector3 point = DropPoint();
    // The point is worked out either way, but the pickup is made only where DecidesForAll holds.
    if (DecidesForAll()) GameWorld::TryCreatePickUp(mLootType, point, mParameter1, mParameter2);
}

Vector3 MissionActionPickup::DropPoint() const {
    constexpr float DEEPEST_FLOOR = 2;
    constexpr float CLEARANCE = 0.1f;  // a ray that starts on the floor would miss it
    // Without a radius the pickup lands on the spot itself, with no search for a floor.
    if (mRadius <= 0) return mSpawnPosition;
    const float angle = Random::Range(0.0f, 360.0f) * DEG_TO_RAD;
    // The point lies on the circle's edge, not somewhere within it: a radius of 3 and an angle of
    // 90 degrees give a point 3 units along z.
    const Vector3 candidate = mSpawnPosition + Vector3{std::cos(angle), 0, std::sin(angle)} * mRadius;
    const Ray down{candidate + Vector3::UP * CLEARANCE, Vector3::DOWN};
    // The ray starts 0.1 above the point and is 2.1 long, so it finds a floor down to 2 below it.
    // With no floor there, as beyond a ledge, the pickup goes to the centre instead.
    return Physics::Raycast(down, DEEPEST_FLOOR + CLEARANCE, MaskOf(PhysicsLayer::FLOOR)) ? candidate : mSpawnPosition;
}

}  // namespace zy
