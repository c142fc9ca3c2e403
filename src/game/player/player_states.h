#pragma once

#include "game/player/player_state.h"

// The soldier's states on foot and while he gets on or off a vehicle. Player holds the shared object of each.

namespace zy {

// Standing or running with the weapon, which does all the work.
class IdleState : public PlayerState {
public:
    void Start(GameUnit& unit) override;
    void NextState(Player& player, float deltaTime) override;
};

class AttackState : public PlayerState {
public:
    void Start(GameUnit& unit) override;
    void NextState(Player& player, float deltaTime) override;
};

class PlayerDeadState : public PlayerState {
public:
    void NextState(Player& player, float deltaTime) override;
};

class PlayerKnockedState : public PlayerState {
public:
    void NextState(Player& player, float deltaTime) override;
};

class WinState : public PlayerState {
public:
    void NextState(Player& player, float deltaTime) override;
};

class PlayerLoseState : public PlayerState {
public:
    void Start(GameUnit& unit) override;
    void NextState(Player& player, float deltaTime) override;
};

// The window in which a dead player may still buy a rebirth.
class PlayerWaitRebirthState : public PlayerState {
public:
    void NextState(Player& player, float deltaTime) override;
};

// Ended from outside, by the respawn.
class PlayerWaitVSRebirthState : public PlayerState {
public:
    void NextState(Player&, float) override {}
};

// Standing still while a vehicle opens.
class PlayerFreezeState : public PlayerState {
public:
    void Start(GameUnit& unit) override;
    void NextState(Player& player, float deltaTime) override;
};

class PlayerGetOnCarrierState : public PlayerState {
public:
    void NextState(Player& player, float deltaTime) override;
    void End(GameUnit& unit) override;
};

class PlayerGetOffCarrierState : public PlayerState {
public:
    static constexpr float MoveSpeed = 5;

    void NextState(Player& player, float deltaTime) override;
    void End(GameUnit& unit) override;
};

// Hidden while a loadout is chosen; ended from outside, by the respawn.
class PlayerVSInitLoadoutState : public PlayerState {
public:
    void Start(GameUnit& unit) override;
    void NextState(Player&, float) override {}
    void End(GameUnit& unit) override;
};

// Waits out the portal effect, then loads the boss level.
class SwitchToBossState : public PlayerState {
public:
    void NextState(Player& player, float deltaTime) override;
};

class RunState : public PlayerState {
public:
    void NextState(Player&, float) override {}
};

class GetHurtState : public PlayerState {
public:
    void NextState(Player& player, float deltaTime) override;
};

}  // namespace zy
