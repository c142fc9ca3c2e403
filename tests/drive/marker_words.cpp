// Where the goals' markers and arrows are drawn on the screen, and what of the HUD they lie over.
#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text.h"
#include "drive/battle_picture.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "game/hud/indication_effect.h"
#include "game/hud/panel_gives_way.h"
#include "game/hud/radar_target_effect.h"
#include "game/hud/state_aim.h"
#include "game/hud/target_markers.h"
#include "game/hud/ui_radar.h"
#include "gui/gui.h"

namespace zy {
namespace {

// Where a marker's picture is drawn on the screen, or none while it is not shown.
std::optional<Rect> ShownAt(const gui::Widget& picture) {
    if (!picture.Enabled() || !picture.Owner().ActiveInHierarchy()) return std::nullopt;
    return DrawnAt(picture);
}

std::optional<Rect> Crosshair() {
    if (!StateAim::mInstance) return std::nullopt;
    const Ref<Object> reticle = StateAim::mInstance->Owner().FindDescendant("Reticle");
    return reticle && reticle->ActiveInHierarchy() ? PanelGivesWay::ScreenRect(*reticle) : std::nullopt;
}

std::optional<Rect> RadarFrame() {
    const Ref<Object> radar = UIRadar::mInstance ? UIRadar::mInstance->Owner().FindDescendant("Radar") : nullptr;
    return radar && radar->ActiveInHierarchy() ? PanelGivesWay::ScreenRect(*radar) : std::nullopt;
}

std::string Described(const char* kind, const std::string& key, const gui::Widget& picture, bool flying) {
    const std::optional<Rect> at = ShownAt(picture);
    if (!at) return {};
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    std::string text = fmt::format("{}:{}@{},{}-{},{} {}px", kind, key, FloatText(at->x / w, 2),
                                   FloatText(at->y / h, 2), FloatText(at->Right() / w, 2), FloatText(at->Top() / h, 2),
                                   static_cast<int>(std::lround(std::max(at->width, at->height))));
    if (picture.Alpha() < 0.995f) text += " alpha " + FloatText(picture.Alpha(), 2);
    if (flying) text += " flying";
    const std::optional<Rect> cross = Crosshair(), radar = RadarFrame();
    if (cross && at->Overlaps(*cross)) text += picture.Alpha() >= 0.5f ? " oncross" : " givenway";
    if (radar && at->Overlaps(*radar)) text += " onradar";
    return text;
}

// Each goal's marker and arrow drawn now, as `marker:KEY@LEFT,BOTTOM-RIGHT,TOP SIZEpx` (shares of the screen from its
// bottom left; the larger side in pixels), then `alpha A` while drawn faded, `flying` for a marker on its way to the
// radar, `oncross` while it lies over the crosshair drawn at half strength or more (`givenway` fainter) and `onradar`
// over the radar's frame (`none`).
std::string GoalMarks() {
    std::vector<std::string> marks;
    for (const Ref<RadarTargetEffect>& marker : Scene::FindComponents<RadarTargetEffect>()) {
        if (marker->Icon) marks.push_back(Described("marker", marker->Key(), *marker->Icon, marker->IsMoving()));
    }
    for (const Ref<IndicationEffect>& arrow : Scene::FindComponents<IndicationEffect>()) {
        if (arrow->Icon) marks.push_back(Described("arrow", arrow->Key(), *arrow->Icon, false));
    }
    std::erase(marks, std::string());
    return marks.empty() ? "none" : Join(marks, " | ");
}
ZY_SCRIPT_KEY("goalmarks", GoalMarks);

// Of the goals' markers waiting on the screen whose goal lies in the picture of the battle on the screen, clear of its
// outer tenth, how far the one farthest from its goal lies from it: the screen's share between the marker's point and
// where the picture shows the goal (-1 while none is).
std::string GoalMarkGap() {
    const Ref<Camera> shown = ShowingTheBattle();
    if (!shown) return "-1";
    float farthest = -1;
    for (const Ref<RadarTargetEffect>& marker : Scene::FindComponents<RadarTargetEffect>()) {
        const Ref<gui::Root> root = gui::Root::Of(marker->Owner());
        if (!root || marker->IsMoving() || !marker->Owner().ActiveInHierarchy()) continue;
        const Vector3 goal = shown->WorldToViewportPoint(marker->Target());
        const auto within = [](float share) { return share > 0.1f && share < 0.9f; };
        if (goal.z <= 0 || !within(goal.x) || !within(goal.y)) continue;
        const Vector2 at = root->WorldToScreen(marker->Owner().Position());
        const Vector2 w{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        const Vector2 gap{at.x / w.x - goal.x, at.y / w.y - goal.y};
        farthest = std::max(farthest, gap.Length());
    }
    return FloatText(farthest, 2);
}
ZY_SCRIPT_KEY("goalmarkgap", GoalMarkGap);

}  // namespace
}  // namespace zy
