// Where the goals' markers and arrows are drawn on the screen, and what of the HUD they lie over.
#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/host/screen.h"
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

}  // namespace
}  // namespace zy
