// The states of the four boss forms. Player holds the shared object of each, and gives it its id.
#pragma once

#include "game/modes/player_boss_state.h"

namespace zy {

// Since one object of the class is shared, Update has to take whatever belongs to a single player
// from the unit it is given. A field added to a state here would be common to the players who are
// in it.
class PlayerBossIdleState : public PlayerBossState {
public:
    // The override makes the compiler reject a signature that no longer matches the virtual
    // inherited through GameUnitState, so a change of parameters there has to be made in each
    // class here too.
    void Update(GameUnit& unit) override;
};

// ID is 0 until Player sets it, and PlayerBossStateRequest copies whatever it holds at that
// moment, so a state must have its id before it is sent.
class PlayerBossJumpState : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

class PlayerBossDeadState : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

class PlayerBossChooseSkillState : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

class PlayerDeadEyeMeleeAttackState : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

// A step within a state can be sent as well: PlayerBossStateInnerStateRequest pairs the state's ID
// with a step code.
class PlayerDeadEyeXLaserState : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

class PlayerDeadEye4LaserState : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

class PlayerDeadEyeShoulderLaserState : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

class PlayerDeadEyeRushAttackState : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

// The two weapon attacks are separate classes, so each has its own object and id, and the id alone
// tells which of them is meant.
class PlayerSlasherWeaponAttackState01 : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

class PlayerSlasherWeaponAttackState02 : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

class PlayerSlasherWeaponRangeState : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

class PlayerSlasherWeaponDashState : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

class PlayerSlasherWeaponWaveState : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

class PlayerSlasherWeaponBladeState : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

// A state like the others, though its name lacks the State ending; a search for that ending misses
// it.
class PlayerFrostStoneMeleeAttack1 : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

class PlayerFrostStoneMeleeAttack2 : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

class PlayerFrostStoneSmallSnowBallState : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

class PlayerFrostStoneBigSnowBallState : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

class PlayerFrostStoneJumpAttack : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

class PlayerFrostStoneDashState : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

class PlayerVerezaroziMeleeAttack1 : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

class PlayerVerezaroziMeleeAttack2 : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

class PlayerVerezarozi3HitAttackState : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

class PlayerVerezarozi3FireBallState : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

class PlayerVerezaroziDashState : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

class PlayerVerezaroziBigFireBallState : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

// ID is a uint8_t, so a state added after this one needs a free number from 0 to 255; 256 would
// wrap to 0.
class PlayerVerezaroziBreathInFireBallState : public PlayerBossState {
public:
    void Update(GameUnit& unit) override;
};

}  // namespace zy
