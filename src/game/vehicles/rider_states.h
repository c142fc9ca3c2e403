// The states of a player who sits in a vehicle. Player holds the shared object of each.
#pragma once

#include "game/player/player_state.h"

namespace zy {

class VehicleIdleState : public PlayerState {
public:
    void NextState(Player& player, float deltaTime) override;
};

class VehicleAttackState : public PlayerState {
public:
    void Start(GameUnit& unit) override;
    void NextState(Player& player, float deltaTime) override;
};

}  // namespace zy
