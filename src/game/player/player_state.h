#pragma once

#include "game/frame/game_unit_state.h"

namespace zy {

class Player;

// A state of the soldier. One object of each class serves all players, so per-player data lives on the player.
class PlayerState : public GameUnitState {
public:
    virtual void NextState(Player& player, float deltaTime) = 0;
};

}  // namespace zy
