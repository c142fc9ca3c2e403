#include "drive/panel_strength.h"

#include "game/hud/panel_gives_way.h"
#include "gui/gui.h"

namespace zy {
namespace {

// The alpha that the panels above an object give what it draws.
float PanelsAlpha(const Object& object) {
    float alpha = 1;
    for (Ref<const Object> up = &object; up; up = up->Parent()) {
        const Ref<gui::Panel> panel = up->GetComponent<gui::Panel>();
        if (!panel) continue;
        if (panel.As<gui::Root>()) break;
        alpha *= Clamp01(panel->alpha);
    }
    return alpha;
}

}  // namespace

bool DrawnSolid(const Object& plate) {
    const Ref<PanelGivesWay> gives = plate.GetComponentInParents<PanelGivesWay>();
    if (!gives || gives->Faintness() < 0.5f) return true;
    const Ref<Object> map = plate.FindDescendant("Ground");
    return map && PanelsAlpha(*map) > 0.5f;
}

}  // namespace zy
