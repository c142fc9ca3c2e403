#include "game/hud/unit_bars_lens.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "game/frame/physics_layer.h"

namespace zy {

ZY_COMPONENT(UnitBarsLens);

void UnitBarsLens::OnCreate() {
    mCamera = Owner().GetOrAddComponent<Camera>();
    mCamera->beforeRender = [this] { StandIn(); };
}

Ref<Camera> UnitBarsLens::ShownUnder() const {
    Ref<Camera> under;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera == mCamera || camera->depth >= mCamera->depth) break;
        // A page's camera sees its own stage only; a picture drawn into a texture is not on the screen.
        if (!camera->stage && !camera->targetTexture && !camera->Owner().GetComponent<UnitBarsLens>()) under = camera;
    }
    return under;
}

void UnitBarsLens::StandIn() {
    const Ref<Camera> shown = ShownUnder();
    mCamera->cullingMask = shown ? MaskOf(PhysicsLayer::UNIT_BARS) : LayerMask();
    if (!shown) return;
    Owner().SetPose(shown->Owner().Position(), shown->Owner().Rotation());
    mCamera->fixedAspect = shown->fixedAspect;
    mCamera->fieldOfView = shown->fieldOfView;
    mCamera->orthographic = shown->orthographic;
    mCamera->orthographicSize = shown->orthographicSize;
    mCamera->nearClipPlane = shown->nearClipPlane;
    mCamera->farClipPlane = shown->farClipPlane;
    mCamera->focusDistance = shown->focusDistance;
}

}  // namespace zy
