// Script keys for what skills leave in the field.
#include <algorithm>

#include <fmt/core.h>

#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/weapons/mine.h"

namespace zy {

namespace {

// Each mine in the field, in the order found: "laid" while it sinks or rises, "armed" while it lies in wait.
std::string Mines() {
    std::string list;
    for (const Ref<Mine>& mine : Scene::FindComponents<Mine>()) {
        if (!mine->Owner().ActiveInHierarchy() || !mine->owner) continue;
        if (!list.empty()) list += ",";
        list += mine->IsReadyForExp ? "armed" : "laid";
    }
    return list.empty() ? "none" : list;
}
ZY_SCRIPT_KEY("mines", Mines);

// How far the highest mine stands above the ground it was laid on.
std::string MineHeight() {
    float height = 0;
    for (const Ref<Mine>& mine : Scene::FindComponents<Mine>()) {
        if (mine->Owner().ActiveInHierarchy() && mine->owner) height = std::max(height, mine->Owner().Position().y);
    }
    return fmt::format("{:.2f}", height);
}
ZY_SCRIPT_KEY("mineheight", MineHeight);

}  // namespace

}  // namespace zy
