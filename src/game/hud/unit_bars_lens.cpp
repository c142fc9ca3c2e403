#include "game/hud/unit_bars_lens.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/object.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "game/frame/physics_layer.h"
#include "gui/gui.h"

namespace zy {
namespace {

// The gap left between a bar and the panel it keeps off, in design pixels.
constexpr float KEEP_OFF_GAP = 4;

std::vector<UnitBarsKeepOff*>& KeptOff() {
    static std::vector<UnitBarsKeepOff*> panels;
    return panels;
}

Rect Moved(Rect rect, Vector2 by) { return {rect.x + by.x, rect.y + by.y, rect.width, rect.height}; }

}  // namespace

ZY_COMPONENT(UnitBarsLens);
ZY_COMPONENT(UnitBarsKeepOff);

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


void UnitBarsKeepOff::OnEnable() { KeptOff().push_back(this); }

void UnitBarsKeepOff::OnDisable() { std::erase(KeptOff(), this); }

std::vector<Rect> UnitBarsKeepOff::ScreenRects() {
    std::vector<Rect> rects;
    for (const UnitBarsKeepOff* panel : KeptOff()) {
        const Ref<gui::Widget> widget = panel->Owner().GetComponent<gui::Widget>();
        const Ref<gui::Root> root = gui::Root::Of(panel->Owner());
        if (!widget || !root || !root->IsShown()) continue;
        const Rect local = widget->LocalRect();
        const float gap = KEEP_OFF_GAP * gui::Root::PixelScale();
        Vector2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
        for (const Vector2 corner : {Vector2{local.x, local.y}, Vector2{local.Right(), local.Top()}}) {
            const Vector2 screen = root->WorldToScreen(panel->Owner().TransformPoint(ToVector3(corner)));
            low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
            high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
        }
        rects.push_back({low.x - gap, low.y - gap, high.x - low.x + 2 * gap, high.y - low.y + 2 * gap});
    }
    return rects;
}

// Off each panel it lies on, by the shortest of the four ways that keeps it on the screen; a panel that it comes to
// lie on by that is then left by the way it came, so that it does not go back and forth.
Vector2 UnitBarsKeepOff::WayClear(Rect bar) {
    const std::vector<Rect> panels = ScreenRects();
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const auto onScreen = [&screen](const Rect& r) {
        return r.x >= screen.x && r.Right() <= screen.Right() && r.y >= screen.y && r.Top() <= screen.Top();
    };
    Vector2 moved;
    Vector2 way;  // the way taken so far; none yet
    for (int pass = 0; pass < Count(panels) + 1; ++pass) {
        const Rect now = Moved(bar, moved);
        const auto on = std::ranges::find_if(panels, [&now](const Rect& panel) { return panel.Overlaps(now); });
        if (on == panels.end()) return moved;
        const std::array<Vector2, 4> ways{Vector2{0, on->y - now.Top()}, Vector2{0, on->Top() - now.y},
                                          Vector2{on->x - now.Right(), 0}, Vector2{on->Right() - now.x, 0}};
        Vector2 best{INFINITY, INFINITY};
        for (const Vector2 step : ways) {
            const bool sameWay = way == Vector2{} || Dot(step, way) > 0;
            if (sameWay && onScreen(Moved(now, step)) && step.Length() < best.Length()) best = step;
        }
        if (best.x == INFINITY) return moved;  // no way clear that the screen holds: it stays where it is
        moved += best;
        way = best;
    }
    return moved;
}

}  // namespace zy
