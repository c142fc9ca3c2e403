#pragma once

#include <cstdint>

#include "game/frame/game_unit_state.h"

namespace zy {

// The base of the states of a player who plays a boss. Each has an id, by which the wire names it.
class PlayerBossState : public GameUnitState {
public:
    // Null for an id that no state has.
    static PlayerBossState* Find(int id);

    uint8_t ID = 0;
};

}  // namespace zy
