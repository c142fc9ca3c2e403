#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace zy {

class Camera;

namespace gui {
class Widget;
}

// The marker that flies from a new goal in the world to its place on the radar, once the player has faced it.
class RadarTargetEffect : public Component {
public:
    // The interface camera in whose space the marker is placed; unset, the camera of the page it is drawn on.
    Ref<Camera> TargetCamera;
    // The marker's picture, a child that hangs from its point so that at the screen's edge it is seen whole.
    Ref<gui::Widget> Icon;
    // A pointer of the picture's own, pointing down, that shows while the marker waits at a side edge: it stands
    // between the picture and that edge and points out of the screen towards the goal. None, and the picture waits
    // there alone.
    Ref<gui::Widget> Pointer;

    void Describe(Fields& f) override;
    // `goal`, where it is given, is the thing it marks, followed as it moves: a crawler under escort walks on from where
    // it stood as its marker came up.
    void Init(const std::string& key, Vector3 position, Ref<Object> goal = nullptr);
    const std::string& Key() const { return mKey; }
    // The point in the world that it marks, where the thing it marks stands now.
    Vector3 Target() const { return mTargetPositionInScene; }
    // Between the way the player faces and the way to the target.
    float RelativeAngle() const;
    bool IsTimeToMove() const;
    // Once it has begun its flight to the radar.
    bool IsMoving() const { return mIsMoving; }
    // The side edge at which it waits for a goal that he does not face and the picture does not show: -1 the left,
    // 1 the right, 0 neither.
    int EdgeSide() const { return mEdgeSide; }
    void MoveToRadar();
    void SelfDestroy();

    void Update() override;

private:
    std::string mKey;
    Vector3 mTargetPositionInScene;
    Ref<Object> mGoal;                    // what stands at that point, followed; none for a fixed point
    Ref<Object> mTargetTransformOnRadar;  // the icon it flies to
    bool mIsMoving = false;
    float mStartTime = 0;
    float mStartMoveTime = 1;  // seconds the goal is faced before the flight
    Vector3 mFlightHang;       // where the picture hung from the point as the flight began
    float mFlightStart = 0;
    float mFaint = 0;  // how far it has given way to the crosshair, 0 to 1
    int mEdgeSide = 0;
    int mBehindSide = 0;  // the side edge it waits at while the goal lies behind the lens, -1 left, 1 right, 0 none

    void PointOut(int side);
};

}  // namespace zy
