#include "game/hud/unit_bars_lens.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/physics/collider.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/player/local_player.h"
#include "game/vehicles/vehicle.h"
#include "gui/gui.h"

namespace zy {
namespace {

// The soldier, as what is drawn over him keeps clear of him: from his feet to over his helmet, metres across his middle.
constexpr float SOLDIER_TALL = 1.95f;
constexpr float SOLDIER_HALF_WIDTH = 0.45f;
// His head and shoulders: from under his shoulders up, metres across his middle.
constexpr float SOLDIER_SHOULDERS = 1.4f;
constexpr float SOLDIER_HALF_SHOULDERS = 0.3f;

// The gap left between a bar and the panel it keeps off, in design pixels: wide enough that a bar set under his health
// reads as a thing of its own, not as a part of the panel.
constexpr float KEEP_OFF_GAP = 12;
// The margin a bar keeps from the picture's edges, in design pixels. Flush with the edge, the dark end of a crawler's bar
// that had lost hit points ran into the edge, and the bar read as cut by it.
constexpr float EDGE_GAP = 8;

std::vector<UnitBarsKeepOff*>& KeptOff() {
    static std::vector<UnitBarsKeepOff*> panels;
    return panels;
}

Rect Moved(Rect rect, Vector2 by) { return {rect.x + by.x, rect.y + by.y, rect.width, rect.height}; }

// Where a rectangle of an object's own space lies on the screen, in pixels from the bottom left.
Rect OnScreen(const gui::Root& root, const Object& object, const Rect& local) {
    Vector2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (const Vector2 corner : {Vector2{local.x, local.y}, Vector2{local.Right(), local.Top()}}) {
        const Vector2 screen = root.WorldToScreen(object.TransformPoint(ToVector3(corner)));
        low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
        high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// What the two have in common; none where they do not meet.
std::optional<Rect> Within(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.Right(), b.Right()), top = std::min(a.Top(), b.Top());
    if (right <= left || top <= bottom) return std::nullopt;
    return Rect{left, bottom, right - left, top - bottom};
}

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
        // A line with nothing written on it says nothing to keep off.
        if (const Ref<gui::Label> label = widget.As<gui::Label>(); label && label->Text().empty()) continue;
        std::optional<Rect> seen = OnScreen(*root, panel->Owner(), widget->LocalRect());
        // Of a line that scrolls through a window, as a done side goal's name does, only what the window shows.
        for (Ref<Object> above = panel->Owner().Parent(); seen && above && above != &root->Owner();
             above = above->Parent()) {
            const Ref<gui::Panel> window = above->GetComponent<gui::Panel>();
            if (window && window->Enabled() && window->Clips())
                seen = Within(*seen, OnScreen(*root, *above, window->ClipRect()));
        }
        if (!seen) continue;
        const float gap = KEEP_OFF_GAP * gui::Root::PixelScale();
        rects.push_back({seen->x - gap, seen->y - gap, seen->width + 2 * gap, seen->height + 2 * gap});
    }
    return rects;
}

// Off every panel it lies on at once, by the shortest way that keeps it whole on the screen. Where it lies clear of
// them its edges meet a panel's or the screen's, or stay as they are: those few places are all that need trying. One
// squeezed between two panels, as between the mission's line and the radar, goes under them rather than onto either.
Vector2 UnitBarsKeepOff::WayClear(Rect bar) {
    return WayClear(bar, {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
}

Vector2 UnitBarsKeepOff::WayClear(Rect bar, const Rect& screen) {
    const std::vector<Rect> panels = ScreenRects();
    const auto clear = [&panels](const Rect& r) {
        return std::ranges::none_of(panels, [&r](const Rect& panel) { return panel.Overlaps(r); });
    };
    if (clear(bar)) return {};
    std::vector<float> across{0, screen.x - bar.x, screen.Right() - bar.Right()};
    std::vector<float> up{0, screen.y - bar.y, screen.Top() - bar.Top()};
    for (const Rect& panel : panels) {
        // Half a pixel past the edge, so that rounding never leaves it touching the panel.
        across.insert(across.end(), {panel.x - bar.Right() - 0.5f, panel.Right() - bar.x + 0.5f});
        up.insert(up.end(), {panel.y - bar.Top() - 0.5f, panel.Top() - bar.y + 0.5f});
    }
    const auto onScreen = [&screen](const Rect& r) {
        return r.x >= screen.x && r.Right() <= screen.Right() && r.y >= screen.y && r.Top() <= screen.Top();
    };
    Vector2 best{INFINITY, INFINITY};
    for (const float x : across) {
        for (const float y : up) {
            const Vector2 step{x, y};
            if (step.Length() >= best.Length()) continue;
            const Rect moved = Moved(bar, step);
            if (onScreen(moved) && clear(moved)) best = step;
        }
    }
    return best.x == INFINITY ? Vector2{} : best;  // no place clear that the screen holds: it stays where it is
}

Rect UnitBarsKeepOff::HeldScreen() {
    const float gap = EDGE_GAP * gui::Root::PixelScale();
    return {gap, gap, static_cast<float>(Screen::Width()) - 2 * gap, static_cast<float>(Screen::Height()) - 2 * gap};
}

namespace {

Ref<LocalPlayer> TheSoldier() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    return world ? world->GetLocalPlayer() : nullptr;
}

// The screen's box round those points, in pixels from the bottom left; none while one stands beside or behind the lens.
std::optional<Rect> BoxOnScreen(const Camera& camera, const std::vector<Vector3>& corners) {
    Vector2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (const Vector3 corner : corners) {
        const Vector3 screen = camera.WorldToScreenPoint(corner);
        if (screen.z <= 0) return std::nullopt;
        low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
        high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

std::optional<Rect> SoldiersHeadOnScreen(const Camera& camera) {
    const Ref<LocalPlayer> soldier = TheSoldier();
    if (!soldier) return std::nullopt;
    const Vector3 feet = soldier->GetPosition(), across = camera.Owner().Right() * SOLDIER_HALF_SHOULDERS;
    const Vector3 low = feet + Vector3::UP * SOLDIER_SHOULDERS, high = feet + Vector3::UP * SOLDIER_TALL;
    return BoxOnScreen(camera, {low - across, low + across, high - across, high + across});
}

std::optional<Rect> SoldierOnScreen(const Camera& camera, bool withRide) {
    const Ref<LocalPlayer> soldier = TheSoldier();
    if (!soldier) return std::nullopt;
    const Vector3 feet = soldier->GetPosition(), head = feet + Vector3::UP * SOLDIER_TALL;
    const Vector3 across = camera.Owner().Right() * SOLDIER_HALF_WIDTH;
    std::vector<Vector3> corners{feet - across, feet + across, head - across, head + across};
    // What he rides stands where its body stops the units about it: the box of its model is wider, and the spin of a
    // saw about it reaches under the floor.
    const Ref<Collider> ride = withRide && soldier->mVehicle ? soldier->mVehicle->SolidBody() : nullptr;
    if (ride) {
        const Bounds box = ride->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            corners.push_back(box.Corner(corner));
        }
    }
    return BoxOnScreen(camera, corners);
}

}  // namespace zy
