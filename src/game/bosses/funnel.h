#pragma once

#include "game/frame/damage_property.h"
#include "game/frame/game_unit.h"

namespace zy {

class Player;

// One of the Crimson Queen's drones. Players can shoot it down, but it is not in the world's enemy table.
class Funnel : public GameUnit {
public:
    bool InPlayingState() const override;
    void OnGeneralHit(Player& attacker, DamageProperty& dp);
};

}  // namespace zy
