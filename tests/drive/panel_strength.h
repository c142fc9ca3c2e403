// How strongly a panel of the HUD is drawn over the picture, for the words that tell what it hides.
#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace zy {

// The HUD's plate at that path: its first name found anywhere in the HUD, the rest below it; "Radar" is the radar's
// own window. None while no battle HUD stands.
Ref<Object> HudPlate(std::string_view path);

// Whether the panel of that plate is drawn over the picture at more than half its strength: its plate not given way,
// or, for the radar, its map, which fills the window.
bool DrawnSolid(const Object& plate);

}  // namespace zy
