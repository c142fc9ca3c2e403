// Loadouts travel in the layout that the save file gives them.
#pragma once

#include <vector>

#include "game/net/wire.h"
#include "game/profile/online_customize_data.h"

namespace zy {

void LoadoutFields(Wire& wire, OnlineCustomizeData& loadout);
// A count byte and that many loadouts.
void LoadoutsFields(Wire& wire, std::vector<OnlineCustomizeData>& loadouts);

}  // namespace zy
