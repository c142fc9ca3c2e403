/*
 * Start() looks up the main camera's object, and Update() passes it to the virtual Face() at most
 * once per INTERVAL. The derived component extends Start() and Face() and inherits this throttled
 * loop.
 */
#include "game/fx/look_at_camera_script.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace zy {
namespace {

constexpr float INTERVAL = 0.02f;

Ref<Object> MainCameraObject() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? &camera->Owner() : nullptr;
}

}  // namespace

ZY_COMPONENT(LookAtCameraScript);
ZY_COMPONENT(FaceToPlayerScript);

void LookAtCameraScript::Start() { cameraTransform = MainCameraObject(); }

void LookAtCameraScript::Update() {
    if (Time::Now() - lastUpdateTime < INTERVAL) return;
    lastUpdateTime = Time::Now();
    if (cameraTransform) {
        Face(*cameraTransform);
    } else {
        // A pass without a camera only looks for one; turning waits for a later pass.
        cameraTransform = MainCameraObject();
    }
}

void LookAtCameraScript::Face(const Object& camera) { Owner().LookAt(camera.Position()); }

void FaceToPlayerScript::Describe(Fields& f) { f("Radius", Radius); }

void FaceToPlayerScript::Start() {
    LookAtCameraScript::Start();
    // Taken once, because Face() moves the object itself and the direction must not be measured
    // from a point that it shifts.
    Position = Owner().Position();
}

void FaceToPlayerScript::Face(const Object& camera) {
    LookAtCameraScript::Face(camera);
    Owner().SetLocalPosition((camera.Position() - Position).Normalized() * Radius);
}

}  // namespace zy
