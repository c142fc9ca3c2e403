/*
 * Carries the menu camera round a closed loop of way points, which are the children of this
 * object. Start gathers the points and places the camera on the first, and Update moves it on at a
 * steady speed. With lookRotate set, it also turns between the angles of the last point and the
 * next.
 */
#include "game/player/camera_animation_script.h"

#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace zy {

ZY_COMPONENT(CameraAnimationScript);

namespace {

constexpr float ARRIVAL_DISTANCE = 0.1f;

}  // namespace

void CameraAnimationScript::Describe(Fields& f) {
    f("speed", speed);
    f("lookRotate", lookRotate);
}

void CameraAnimationScript::Start() {
    trackTrans = Owner().Children();
    if (lookRotate) {
        // Each point faces the one after it, and the last faces the first. Update blends between
        // these angles, so they must be set beforehand.
        for (int i = 0; i < Count(trackTrans); ++i)
            trackTrans[i]->LookAt(trackTrans[(i + 1) % Count(trackTrans)]->Position());
    }
    lastTarget = At(trackTrans, 0);
    mCamera = Scene::Find("MenuCamera");
    mCamera->SetPose(lastTarget->Position(), Scene::Find("StartMenuScene/CameraTransform")->Rotation());
}

void CameraAnimationScript::Update() {
    if (!mCamera) return;
    const Vector3 wayPoint = trackTrans[currentTarget]->Position();
    mCamera->SetPosition(MoveTowards(mCamera->Position(), wayPoint, speed * Time::Delta()));
    if (Distance(mCamera->Position(), wayPoint) < ARRIVAL_DISTANCE) {
        lastTarget = trackTrans[currentTarget];
        currentTarget = (currentTarget + 1) % Count(trackTrans);
    }
    if (!lookRotate) return;

    const Object& next = *trackTrans[currentTarget];
    const Vector3 start = lastTarget->Position();
    // The turn follows distance, not time: 4 units into a 10-unit leg gives 0.4.
    const float progress = InverseLerp(0, Distance(start, next.Position()), Distance(start, mCamera->Position()));
    const Vector3 from = lastTarget->EulerAngles();
    const Vector3 to = next.EulerAngles();
    mCamera->SetEulerAngles(
        {LerpAngle(from.x, to.x, progress), LerpAngle(from.y, to.y, progress), LerpAngle(from.z, to.z, progress)});
}

}  // namespace zy
