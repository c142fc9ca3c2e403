/*
 * Finds HUD plates by path and judges how solidly they are drawn, multiplying panel alphas up the
 * parent chain only for a plate that has given way.
 */
#include "drive/panel_strength.h"

#include "game/hud/hud_base.h"
#include "game/hud/panel_gives_way.h"
#include "game/hud/ui_radar.h"
#include "gui/gui.h"

namespace zy {

float PanelsAlpha(const Object& object) {
    float alpha = 1;
    for (Ref<const Object> up = &object; up; up = up->Parent()) {
        const Ref<gui::Panel> panel = up->GetComponent<gui::Panel>();
        if (!panel) continue;
        // The root's own alpha is left out; nested panels at 0.5 and 0.5 give 0.25.
        if (panel.As<gui::Root>()) break;
        alpha *= Clamp01(panel->alpha);
    }
    return alpha;
}

Ref<Object> HudPlate(std::string_view path) {
    if (path == "Radar") {
        const Ref<UIRadar> radar = UIRadar::mInstance;
        return radar ? radar->Owner().FindDescendant("Radar") : nullptr;
    }
    if (!HUDBase::instance) return nullptr;
    const size_t slash = path.find('/');
    const Ref<Object> first = HUDBase::instance->Owner().FindDescendant(path.substr(0, slash));
    // "Skill1/Dimmed/Socket" finds Skill1 at any depth, then "Dimmed/Socket" from it; without a
    // slash the first find is the answer.
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

bool DrawnSolid(const Object& plate) {
    const Ref<PanelGivesWay> gives = plate.GetComponentInParents<PanelGivesWay>();
    if (!gives || gives->Faintness() < 0.5f) return true;
    const Ref<Object> map = plate.FindDescendant("Ground");
    // A faint plate with no "Ground" below it counts as not solid.
    return map && PanelsAlpha(*map) > 0.5f;
}

}  // namespace zy
