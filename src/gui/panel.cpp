/*
 * Keeps the list of enabled panels, and fits each root and its camera to the screen. Outermost
 * picks from that list the panels that start a page of their own. Root::Update scales the root so
 * that the height of ViewSize() fills the camera's view, and the conversions between screen,
 * design and world points rest on that scale and on PixelScale().
 */
#include "gui/panel.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"

namespace zy::gui {
namespace {

// A page is two world units high, and this deep to either side.
constexpr float HALF_HEIGHT = 1;
constexpr float HALF_DEPTH = 10;

std::vector<Ref<Panel>>& RunningPanels() {
    static std::vector<Ref<Panel>> panels;
    return panels;
}

bool HasPanelAbove(const Object& object) {
    for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
        // A disabled panel does not count, but the search goes on above it.
        if (const Ref<Panel> panel = above->GetComponent<Panel>(); panel && panel->Enabled()) return true;
    }
    return false;
}

Vector2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

}  // namespace

ZY_COMPONENT(Panel);
ZY_COMPONENT(Root);

void Panel::Describe(Fields& f) {
    f("depth", depth);
    f("alpha", alpha);
    f("clipRange", clipRange);
    f("clipSoftness", clipSoftness);
}

void Panel::OnEnable() { RunningPanels().emplace_back(this); }

void Panel::OnDisable() {
    std::erase_if(RunningPanels(), [this](const Ref<Panel>& panel) { return !panel || panel == this; });
}

Rect Panel::ClipRect() const {
    // A centre of (0, 10) and a size of (200, 100) give a corner at (-100, -40).
    return {clipRange.x - clipRange.z / 2, clipRange.y - clipRange.w / 2, clipRange.z, clipRange.w};
}

bool Panel::Shows(Vector3 worldPoint) const {
    return !Clips() || ClipRect().Contains(Owner().InverseTransformPoint(worldPoint).XY());
}

std::vector<Ref<Panel>> Panel::Outermost() {
    std::vector<Ref<Panel>> panels;
    for (const Ref<Panel>& panel : RunningPanels()) {
        // A root counts even below another panel; Layers leaves nested roots out to match.
        if (panel && (panel.As<Root>() || !HasPanelAbove(panel->Owner()))) panels.push_back(panel);
    }
    return panels;
}

void Root::Describe(Fields& f) {
    Panel::Describe(f);
    f("takesInput", takesInput);
}

void Root::OnCreate() {
    Owner().SetLayer(LAYER);
    mCamera = Owner().GetOrAddComponent<Camera>();
    mCamera->clearFlags = ClearFlags::Depth;
    mCamera->orthographic = true;
    mCamera->orthographicSize = HALF_HEIGHT;
    // Negative, so that the view reaches to both sides of the page's plane.
    mCamera->nearClipPlane = -HALF_DEPTH;
    mCamera->farClipPlane = HALF_DEPTH;
    mCamera->stage = Owner();
    Owner().SetTag(Camera::STAGE_TAG);
    // The level's fog stays out of the page.
    mCamera->ownSettings.emplace();
    // Sets depth and scale at once, so that they hold before the first regular update.
    Update();
}

void Root::Update() {
    mCamera->depth = static_cast<float>(depth);
    const Ref<Object> parent = Owner().Parent();
    // At 960 by 640 this is 2 / 640 = 0.003125; a parent scaled by 2 halves it, so the size in the
    // world stays the same.
    const float scale = 2 * HALF_HEIGHT / ViewSize().y / (parent ? parent->WorldScale().y : 1);
    if (Owner().LocalScale().y != scale) Owner().SetLocalScale(Vector3::ONE * scale);
}

Ref<Root> Root::Of(const Object& object) { return object.GetComponentInParents<Root>(); }

std::vector<Ref<Root>> Root::Shown() {
    std::vector<Ref<Root>> roots;
    for (const Ref<Camera>& camera : Camera::All()) {
        const Ref<Root> root = camera->Owner().GetComponent<Root>();
        if (root && root->IsRunning()) roots.push_back(root);
    }
    std::reverse(roots.begin(), roots.end());
    return roots;
}

// The smaller ratio keeps the whole design in view: 1920 by 1080 gives min(2, 1.6875), and a view
// of about 1138 by 640.
float Root::PixelScale() { return std::min(ScreenSize().x / DESIGN_SIZE.x, ScreenSize().y / DESIGN_SIZE.y); }

Vector2 Root::ViewSize() { return ScreenSize() / PixelScale(); }

bool Root::IsShown() const { return IsRunning() && mCamera && mCamera->IsRunning(); }

Vector3 Root::ScreenToWorld(Vector2 screen) const { return Owner().TransformPoint(ToVector3(ScreenToDesign(screen))); }

Vector2 Root::WorldToScreen(Vector3 world) const { return DesignToScreen(Owner().InverseTransformPoint(world).XY()); }

Vector2 Root::ScreenToDesign(Vector2 screen) { return (screen - ScreenSize() / 2) / PixelScale(); }

Vector2 Root::DesignToScreen(Vector2 design) { return design * PixelScale() + ScreenSize() / 2; }

}  // namespace zy::gui
