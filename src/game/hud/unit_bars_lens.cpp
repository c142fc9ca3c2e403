#include "game/hud/unit_bars_lens.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/host/screen.h"
#include "game/frame/physics_layer.h"
#include "game/hud/hud_base.h"
#include "game/hud/ui_radar.h"
#include "gui/panel.h"
#include "gui/widget.h"

namespace zy {
namespace {

constexpr float CLEARANCE = 6;  // design pixels between a bar and the radar

// A widget's rectangle on the screen; none when it is not shown.
std::optional<Rect> OnScreen(const Ref<Object>& object) {
    const Ref<gui::Widget> widget = object ? object->GetComponent<gui::Widget>() : nullptr;
    const Ref<gui::Root> root = widget ? gui::Root::Of(*object) : nullptr;
    if (!widget || !object->ActiveInHierarchy() || !root || !root->IsShown()) return std::nullopt;
    const Rect local = widget->LocalRect();
    const Vector2 corner = root->WorldToScreen(object->TransformPoint({local.x, local.y, 0}));
    const Vector2 across = root->WorldToScreen(object->TransformPoint({local.Right(), local.Top(), 0}));
    return Rect{std::min(corner.x, across.x), std::min(corner.y, across.y), std::abs(across.x - corner.x),
                std::abs(across.y - corner.y)};
}

}  // namespace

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

std::vector<Rect> UnitBarsLens::KeptClear() {
    std::vector<Rect> rects;
    const float clearance = CLEARANCE * gui::Root::PixelScale();
    const auto keep = [&](const Ref<Object>& object) {
        if (const std::optional<Rect> rect = OnScreen(object)) {
            rects.push_back({rect->x - clearance, rect->y - clearance, rect->width + clearance * 2,
                             rect->height + clearance * 2});
        }
    };
    if (UIRadar::mInstance) keep(UIRadar::mInstance->Owner().FindDescendant("Radar"));
    if (HUDBase::instance) keep(HUDBase::instance->Owner().FindDescendant("Clock"));
    return rects;
}

Vector2 UnitBarsLens::WayClear(const Rect& rect) {
    const std::vector<Rect> kept = KeptClear();
    const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const auto isClear = [&](const Rect& moved) {
        return std::ranges::none_of(kept, [&](const Rect& k) { return k.Overlaps(moved); });
    };
    if (isClear(rect)) return Vector2::ZERO;
    // Every way out runs to an edge of one of the rectangles; the nearest that leaves it clear of all and on the screen.
    std::optional<Vector2> best;
    for (const Rect& k : kept) {
        for (const Vector2 way : {Vector2{0, k.y - rect.Top()}, Vector2{0, k.Top() - rect.y},
                                  Vector2{k.x - rect.Right(), 0}, Vector2{k.Right() - rect.x, 0}}) {
            const Rect moved{rect.x + way.x, rect.y + way.y, rect.width, rect.height};
            const bool onScreen = moved.x >= 0 && moved.y >= 0 && moved.Right() <= screen.x && moved.Top() <= screen.y;
            if (onScreen && isClear(moved) && (!best || way.Length() < best->Length())) best = way;
        }
    }
    return best.value_or(Vector2::ZERO);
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
