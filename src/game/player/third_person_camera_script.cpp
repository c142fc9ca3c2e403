/*
 * Turns the mouse's movement into a heading and a pitch, and holds the camera at an offset in the
 * player's own space. Init finds the player and places the camera; until then LateUpdate returns
 * at once. Each LateUpdate then turns the camera, turns the player to the same heading, and moves
 * the camera towards the offset.
 */
#include "game/player/third_person_camera_script.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/player/local_player.h"
#include "game/player/player_context.h"

namespace zy {

ZY_COMPONENT(ThirdPersonCameraScript);

namespace {

constexpr float CAMERA_NORMAL_FOV = 38;
constexpr float CULL_DISTANCE = 100;
constexpr float MOUSE_TURN_RATE = 30 * 0.03f;
constexpr float FOLLOW_RATE = 100;

}  // namespace

void ThirdPersonCameraScript::Describe(Fields& f) {
    f("cameraDistanceFromPlayerWhenIdle", cameraDistanceFromPlayerWhenIdle);
    f("cameraSwingSpeed", cameraSwingSpeed);
    f("minAngelV", minAngelV);
    f("maxAngelV", maxAngelV);
    f("fixedAngelV", fixedAngelV);
    f("isAngelVFixed", isAngelVFixed);
    f("drx", drx);
    f("dry", dry);
}

void ThirdPersonCameraScript::Init() {
    target = PlayerContext::World()->GetLocalPlayer()->GetObject();
    Owner().SetPose(target->TransformPoint(cameraDistanceFromPlayerWhenIdle), Quaternion::Euler(-angelV, angelH, 0));
    ReticlePosition = Vector2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())} / 2;
    if (!Input::IsTouchPlatform()) {
        cameraSwingSpeed *= 20;
    } else if (Screen::Width() == 960) {
        cameraSwingSpeed *= 0.4f;
    }
    const Ref<Camera> camera = Owner().GetComponent<Camera>();
    camera->layerCullDistances.fill(CULL_DISTANCE);
    camera->fieldOfView = CAMERA_NORMAL_FOV;
}

void ThirdPersonCameraScript::LateUpdate() {
    if (!target) return;
    if (!Input::IsTouchPlatform()) {
        // With the swing speed raised from 1 to 20 by Init, an axis value of 1 turns 18 degrees a
        // second.
        const float rate = MOUSE_TURN_RATE * Time::Delta() * cameraSwingSpeed;
        angelH += Input::Axis("Mouse X") * rate;
        angelV += Input::Axis("Mouse Y") * rate;
    }
    // The fixed pitch is clamped too: 60 gives 45 under the default limits.
    angelV = Clamp(isAngelVFixed ? fixedAngelV : angelV, minAngelV, maxAngelV);
    Owner().SetEulerAngles({-(angelV + drx), angelH + dry, 0});
    // Must precede the move below, whose offset turns with the player.
    target->SetEulerAngles({0, angelH, 0});
    Owner().SetPosition(Lerp(Owner().Position(), target->TransformPoint(cameraDistanceFromPlayerWhenIdle),
                             FOLLOW_RATE * Time::Delta()));
}

}  // namespace zy
