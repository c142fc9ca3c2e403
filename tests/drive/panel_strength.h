// How strongly a panel of the HUD is drawn over the picture, for the words that tell what it hides.
#pragma once

#include "engine/core/object.h"

namespace zy {

// Whether the panel of that plate is drawn over the picture at more than half its strength: its plate not given way,
// or, for the radar, its map, which fills the window.
bool DrawnSolid(const Object& plate);

}  // namespace zy
