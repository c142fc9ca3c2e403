// The radar of versus battles and the minimap of the others.
#pragma once

#include "game/hud/game_ui.h"

namespace zy {

class UIRadar : public GameUI {
public:
    // Centres on the local player's present body.
    void Reset();
};

}  // namespace zy
