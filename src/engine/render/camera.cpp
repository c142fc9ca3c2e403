/*
 * Turns a camera's pose, lens settings and picture size into matrices, rays and point conversions,
 * and keeps the list of running cameras. Points go from world to viewport, where the picture spans
 * 0 to 1, and on to screen pixels, or back the same way, with z as the distance ahead throughout.
 * The forward sums live in Lens, a snapshot that LensNow takes, and the backward ones use
 * HalfSizeAt; the two must agree for a round trip to return to its start. OnEnable and OnDisable
 * maintain the list that Main and All read.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/host/screen.h"
#include "engine/render/texture.h"

namespace zy {
namespace {

// In the order of enabling. The pointers are bare, so a camera has to leave through OnDisable
// before it is freed.
std::vector<Camera*>& RunningCameras() {
    static auto& cameras = *new std::vector<Camera*>;  // outlives the scene at exit
    return cameras;
}

// Half the size of the picture at a distance, in world units.
Vector2 HalfSizeAt(const Camera& camera, float distance) {
    // With a field of view of 60 at distance 10 the half height is tan(30°) * 10, about 5.77; an
    // orthographic picture keeps its size at any distance.
    const float height =
        camera.orthographic ? camera.orthographicSize : std::tan(camera.fieldOfView * DEG_TO_RAD / 2) * distance;
    return {height * camera.Aspect(), height};
}

}  // namespace

ZY_COMPONENT(Camera);

// Goes by the order of enabling, not by depth: of two tagged cameras the one enabled earlier wins.
Ref<Camera> Camera::Main() {
    for (Camera* camera : RunningCameras()) {
        if (camera->Owner().Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    // Sorts a copy, because Main depends on the order of the list itself. The stable sort keeps
    // cameras of equal depth in the order of enabling.
    std::vector<Camera*> sorted = RunningCameras();
    std::stable_sort(sorted.begin(), sorted.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return {sorted.begin(), sorted.end()};
}

int Camera::PixelWidth() const { return targetTexture ? targetTexture->Width() : Screen::Width(); }

int Camera::PixelHeight() const { return targetTexture ? targetTexture->Height() : Screen::Height(); }

// The cast comes before the division: 1920 by 1080 in whole numbers would give 1, not 1.78.
float Camera::Aspect() const { return fixedAspect.value_or(static_cast<float>(PixelWidth()) / PixelHeight()); }

// Climbs from the object itself, and the nearest stage decides. The camera's own stage is tested
// before the tag, as it may carry the tag too. An object in a tagged stage nested in this camera's
// is not seen, since the inner one is met first. With no stage met, only a camera without one sees
// the object.
bool Camera::SharesStageWith(Object& object) const {
    for (const Object* above = &object; above; above = above->Parent().Get()) {
        if (stage == above) return true;
        if (above->Tag() == std::string_view(STAGE_TAG)) return false;
    }
    return !stage;
}

Matrix4 Camera::ProjectionMatrix() const {
    if (!orthographic) return Matrix4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
    const Vector2 half = HalfSizeAt(*this, 0);
    return Matrix4::Orthographic(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Matrix4 Camera::WorldToCameraMatrix() const {
    return Matrix4::Compose(Owner().Position(), Owner().Rotation()).Inverse();
}

Camera::Lens Camera::LensNow() const {
    return {.position = Owner().Position(),
            .toLocal = Owner().Rotation().Inverse(),
            .orthographic = orthographic,
            .halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * DEG_TO_RAD / 2),
            .aspect = Aspect(),
            .pixelWidth = PixelWidth(),
            .pixelHeight = PixelHeight()};
}

// The same sums as HalfSizeAt's and ViewportToScreenPoint's, so that a point lies where the camera's own functions put
// it to the last bit.
Vector3 Camera::Lens::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = toLocal * (world - position);
    // Behind a perspective camera z is negative, and so is the height, which mirrors the point;
    // callers must check z before they use x and y.
    const float height = orthographic ? halfHeight : halfHeight * local.z;
    const Vector2 half{height * aspect, height};
    // A point level with a perspective camera would divide by zero, so it is put in the middle.
    if (half.y == 0) return {0.5f, 0.5f, local.z};
    // With a half height of 1 and an aspect of 1, local (1, 0, 2) has a half size of 2 and lands
    // at x = 0.5 + 1 / 2 / 2 = 0.75.
    return {0.5f + local.x / half.x / 2, 0.5f + local.y / half.y / 2, local.z};
}

Vector3 Camera::Lens::WorldToScreenPoint(Vector3 world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * pixelWidth, viewport.y * pixelHeight, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return LensNow().WorldToViewportPoint(world); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector2 half = HalfSizeAt(*this, viewport.z);
    // Undoes the sum in Lens: x = 0.75 at z = 2 with a half size of 2 gives (1.5 - 1) * 2 = 1. In
    // perspective, z = 0 brings every point to the camera's own position.
    const Vector3 local{(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, viewport.z};
    return Owner().Position() + Owner().TransformDirection(local);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / PixelWidth(), screen.y / PixelHeight(), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * PixelWidth(), viewport.y * PixelHeight(), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // The half size one unit ahead is how far the ray leans per unit of depth. Orthographic rays
    // do not lean, so they run parallel and differ in origin alone.
    const Vector2 slope = orthographic ? Vector2::ZERO : HalfSizeAt(*this, 1);
    const Vector3 direction{(viewport.x * 2 - 1) * slope.x, (viewport.y * 2 - 1) * slope.y, 1};
    // The z passed in is replaced, so it has no effect on the ray.
    return {ViewportToWorldPoint(viewport.WithZ(nearClipPlane)), Owner().TransformDirection(direction.Normalized())};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::Describe(Fields& f) {
    f("depth", depth);
    f("clearFlags", clearFlags);
    f("backgroundColor", backgroundColor);
    f("cullingMask", cullingMask);
    f("fieldOfView", fieldOfView);
    f("orthographic", orthographic);
    f("orthographicSize", orthographicSize);
    f("nearClipPlane", nearClipPlane);
    f("farClipPlane", farClipPlane);
    f("targetTexture", targetTexture);
    f("stage", stage);
}

void Camera::OnEnable() { RunningCameras().push_back(this); }

void Camera::OnDisable() { std::erase(RunningCameras(), this); }

}  // namespace zy
