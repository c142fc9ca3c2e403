// The actions that change the level's scene.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "game/frame/loot_type.h"
#include "game/missions/mission_action.h"
#include "game/player/camera_vibrate_controller.h"

namespace zy {

class AnimationState;
class Camera;

// On a cut-scene marker: shows the level through its camera for a while, with the HUD hidden.
class MissionActionCameraScript : public Component {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;
    void StartAction();
    // The camera of the shot that has the screen now, none between shots.
    static Ref<Camera> Showing();

    bool HasAnimation = false;  // the shot ends with its clip, and not after TotalTime
    float TotalTime = 0;

private:
    void SetRunning(bool running);
    static bool ClockNearlyOut();

    Ref<Object> mCameraObject;
    std::string AnimationName;
    bool mIsActive = false;
    float mStartTime = 0;
    Ref<AnimationState> mClip;
};

// A cut-scene shot, a shake of the player's camera, or both.
class MissionActionCamera : public MissionAction {
public:
    void LoadConfig() override;
    void LevelStart() override;
    void StartAction() override;

private:
    bool mIsChangeCamera = false;
    int mAlterCameraId = 0;
    bool mHasAnimation = false;
    float mTotalTime = 0;
    bool mIsViberate = false;
    CameraVibrateConfig mConfig;
    Ref<MissionActionCameraScript> mCameraScript;
};

// Shows an effect at a marker.
class MissionActionVFX : public MissionAction {
public:
    void LoadConfig() override;
    void LevelStart() override;
    void StartAction() override;

private:
    int mTransformId = 0;
    std::string mPrefabPath;
    Ref<Object> mSceneObject;
};

// Places an object at a marker. It may be breakable, and may be one block of a barrier.
class MissionActionObject : public MissionAction {
public:
    void LoadConfig() override;
    void LevelStart() override;
    void StartAction() override;

private:
    void RegisterBreakable(Object& object) const;

    int mTransformId = 0;
    std::string mPrefabPath;
    bool mIsBreakable = false;
    int mMaxHp = 0;
    bool mIsTwin = false;
    int mTwinID = 0;
    Vector3 mSpawnPosition;
    Quaternion mSpawnRotation;
};

// Removes the scenery that carries a number, with an effect.
class MissionActionDestroy : public MissionAction {
public:
    void LoadConfig() override;
    void LevelStart() override;
    void StartAction() override;

private:
    int mDestroyID = 0;
    std::string mDestroyVFX;
    Ref<Object> VFX;
};

// Drops a pickup at a marker, or near the player.
class MissionActionPickup : public MissionAction {
public:
    void LoadConfig() override;
    void LevelStart() override;
    void StartAction() override;

private:
    Vector3 DropPoint() const;

    LootType mLootType = LootType::NONE;
    int mTransformId = 0;  // 0 is the player
    float mRadius = 0;
    float mParameter1 = 0;
    float mParameter2 = 0;
    Vector3 mSpawnPosition;
};

}  // namespace zy
