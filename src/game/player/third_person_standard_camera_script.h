#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "game/player/soldier_gives_way.h"

namespace zy {

class Camera;
class Light;
class Player;

// The battle camera, behind and above the local player. Weapons, states and vehicles choose its view by calling one
// of the Zoom operations every frame. It pulls in at walls, keeps out of the vehicle he drives, has him see-through
// where he would hide the fight, and circles the player once he is out of the fight.
class ThirdPersonStandardCameraScript : public Component {
public:
    // Before the battle's late loop, which aims the weapon at what the camera now looks at.
    static constexpr int UPDATE_ORDER = -2000;

    struct View;

    // The views' fields, in degrees, and the lens's distances from the pivot. Firing narrows the normal view to the
    // aim's and brings the lens nearer.
    static constexpr float CAMERA_NORMAL_FOV = 60;
    static constexpr float CAMERA_AIM_FOV = 22;
    static constexpr float CAMERA_RPG_FOV = 80;
    static constexpr float CAMERA_KNOCKED_FOV = 60;
    static constexpr float CAMERA_VEHICLE_FOV = 60;
    static constexpr float CAMERA_CANNON_ATTACK_FOV = 40;
    static constexpr float CAMERA_LONGSWORD_MAIN_FOV = 45;
    static constexpr float CAMERA_LONGSWORD_SUB_FOV = 60;
    static constexpr float cameraDistanceWhenIdle = 4;
    static constexpr float cameraDistanceWhenAimed = 2;
    static constexpr float cameraDistanceWhenRPG = 6;
    static constexpr float cameraDistanceWhenKnocked = 4;
    static constexpr float cameraDistanceWhenVehicle = 6;
    static constexpr float cameraDistanceWhenCannonAttack = 4;
    static constexpr float cameraDistanceWhenLongSwordMain = 3;
    static constexpr float cameraDistanceWhenLongSwordSub = 2;
    // Where the long sword's two forms are watched from, in the seat's space.
    static constexpr Vector3 pivotPositionLongSwordMain{0, 2.24f, -1};
    static constexpr Vector3 pivotPositionLongSwordSub{0, 0.7f, 1.5f};
    // With smooth moves on, a turn is shown over this many seconds.
    static constexpr float smoothRotationTime = 0.08f;
    static constexpr float vehicleTurnSpeed = 2;  // radians a second, as a ridden vehicle turns to the view

    // Set with the scene; the defaults suit the soldier.
    float cameraSwingSpeed = 1;  // degrees for one unit of input
    float minAngelV = -45;
    float maxAngelV = 75;  // far enough up for the firing view to meet a wasp over his head
    float fixedAngelV = 0;
    bool isAngelVFixed = false;
    float WeaponAngleH = 0;
    Vector3 pivotPositionNormal{0.5f, 1.92f, 0};
    Vector3 pivotPositionRPG{1, 2.15f, 2.4f};
    Vector3 pivotPositionVehicle{0, 3, 0};
    Vector3 pivotPositionCannon{0.5f, 2.8f, 0};
    std::string DirectionalLightName;
    float MaxDirectionalLightAngle = 0;
    float DirectionalLightRotateRate = 0;

    bool Enable = false;
    float AngelH = 0;  // the requested angles, in degrees; up is positive
    float AngelV = 0;
    float TempAngelH = 0;     // the horizontal angle shown, after smoothing
    Vector2 ReticlePosition;  // pixels, y from the top
    Ref<Object> CameraTransform;
    Vector3 pivotPosition;    // in the target's space
    float smoothSpeed = 100;  // how fast the camera follows its goal
    float cannonTurn = 0;     // this frame's raw horizontal input

    // The script on the main camera, if there is one.
    static Ref<ThirdPersonStandardCameraScript> OnMainCamera();
    // Whether the soldier is drawn see-through, so as not to hide the fight from the lens.
    bool IsSoldierSeeThrough() const { return mSoldierGivesWay.IsSeeThrough(); }
    // Whether a wall, a rock or a deck behind him has drawn the lens in nearer him than its view's distance.
    bool IsDrawnInByAWall() const { return mDrawnInByAWall; }

    virtual void Init();
    virtual void ResetAngleV();
    virtual void CreateScreenBlood(float) {}
    virtual void ZoomIn(float deltaTime);
    virtual void ZoomToRPG(float deltaTime);
    virtual void ZoomToSniper(float deltaTime);
    virtual void ZoomToVehicle(float deltaTime);
    virtual void ZoomToLongSwordMain(float deltaTime);
    virtual void ZoomToCannonAttack(float deltaTime);
    virtual void ZoomToLongSwordSub(float deltaTime);
    virtual void ZoomOut(float deltaTime);
    virtual void ZoomToKnockedView(float deltaTime);

    void SetPivotOffset(const Vector3& offset) { pivotOffset = offset; }
    void ChangeTarget(Ref<Object> newTarget);
    // Follows a turret seat, and turns at most maxHorizontalAngle to either side of where it points now.
    void ChangeTarget(Ref<Object> newTarget, float maxHorizontalAngle);
    void ChangeDirectionalLightColor(const Color& newColor);
    // Looks along a heading at once, without smoothing.
    void SetHeading(float yaw);

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    static Vector2 ScreenCenter();
    void ZoomTo(const View& view, const Vector3& pivotGoal, float deltaTime);
    Vector3 SeatPivot(const Vector3& seat) const;
    void InitDirectionalLight();
    void TurnByInput();
    float SeatTurnShare() const;
    float Enlarged() const;
    bool IsAnEnemyAtHisSide() const;
    bool IsABossBesideHimOutOfTheSight() const;
    bool IsTheHeldOneOutOfTheSight() const;
    bool IsABossNearHimScantInTheSight() const;
    bool IsAFarBossOverTheSight() const;
    bool IsNarrowed() const;
    bool IsOneNearHimOutOfTheSightWithNothingHeld() const;
    bool InATurret() const;
    void LimitAngles();
    void SwingLight(float turn);
    Vector3 KeptPivot(const Vector3& forward);
    Vector3 RidersPivot() const;
    void KeepRidersPivot(const Vector3& lens);
    Vector3 LensGoal(const Vector3& forward);
    Vector3 InSightOfHim(const Vector3& head, const Vector3& lens) const;
    Vector3 LensInSightOfHim(const Vector3& lens) const;
    bool DrawnInByWalls(const Vector3& lens) const;
    Vector3 LensOutOfHisBody(const Vector3& lens) const;
    float LongestAbove(const Vector3& pivotPoint, const Vector3& forward) const;
    float AboveTheGround(const Vector3& pivotPoint, const Vector3& forward) const;
    Vector3 Behind(const Vector3& pivotPoint, const Vector3& forward, float distance) const;
    Vector3 MetreBeyond(const Vector3& pivotPoint, const Vector3& forward, float distance) const;
    float DistanceAvoidingWalls(const Vector3& pivotPoint, const Vector3& forward);
    float DistanceClearOfHull(const Vector3& pivotPoint, const Vector3& forward, float distance) const;
    void UpdateLightColor();
    void CirclePlayer();

    Ref<Camera> mCamera;
    Vector2 mScreenCenter;
    Ref<Player> mLocalPlayer;
    Ref<Object> target;
    Ref<Object> pivot;  // an invisible marker
    Vector3 pivotOffset;
    bool enableFly = false;

    float tempAngelV = 0;
    float smoothStartTime = 0;
    float smoothDeltaH = 0;  // degrees a second
    float smoothDeltaV = 0;
    float initMinAngleV = 0;
    float initMaxAngleV = 0;
    float mMaxHorizontalAngle = -1;
    float mInitHorizontalAngle = 0;

    float cameraDistance = 0;
    float mViewDistance = 0;               // the distance that the view glides towards
    float mViewField = CAMERA_NORMAL_FOV;  // and its field, in degrees
    float cameraDistanceCollided = 0;
    bool mIsCameraCollided = false;
    float mPivotShare = 1;  // how far the pivot stands out from his middle towards his shoulder, from 0 to 1
    float mAheadShare = 1;  // how far a pivot ahead of him stands out from his shoulder's towards it, from 0 to 1
    Vector3 mKeptPivot;     // the pivot that the lens keeps to this frame, in the target's space
    float mSeatShare = 1;   // how high a carrier's pivot stands over his middle, of its own height there, from 0 to 1
    Vector3 carrierForward;
    float winTime = -1;
    bool mWasCircling = false;  // the lens circled him last frame
    bool mDrawnInByAWall = false;

    Ref<Light> directionalLight;
    SoldierGivesWay mSoldierGivesWay;
    Vector3 directionalLightTilt;
    float angleDirectionalLight = 0;
    float angleUpdateSign = 1;
    Color lastLightColor;
    Color targetLightColor;
    bool needChangeDirectionalLight = false;
    float DirectionalLightPercent = 0;
};

}  // namespace zy
