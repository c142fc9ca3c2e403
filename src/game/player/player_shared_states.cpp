// The one object of each state, which all players share.
#include <array>

#include "game/modes/player_boss_states.h"
#include "game/player/player.h"
#include "game/player/player_states.h"
#include "game/vehicles/rider_states.h"

namespace zy {
namespace {

// Valid ids run from 0 to 27. A new boss state needs this raised together with its registration
// below: SharedWithId stores through at(), which throws for an id of 28, and during static
// initialisation nothing can catch that, so the program would end before main.
constexpr int BOSS_STATE_COUNT = 28;
// The table does not own the states; it points at the statics inside Shared. It must stay above
// the SharedWithId initialisers, because within one source file such initialisers run from top to
// bottom and these write into it. A slot whose id is not registered stays null.
std::array<PlayerBossState*, BOSS_STATE_COUNT> bossStatesById{};

// The function-local static gives one object per class, built on the first call and alive until
// the program exits. Two calls with the same class return the same address, which is why states
// can be compared by pointer, as Player::OnSpawned does.
template <class SomeState>
SomeState* Shared() {
    static SomeState state;
    return &state;
}

// The id is what the boss-state message carries.
template <class SomeState>
SomeState* SharedWithId(uint8_t id) {
    // SomeState must derive from PlayerBossState, or the store into the table does not compile.
    // Each class may be registered once only: a second call would overwrite ID in the same object.
    // A repeated id would silently replace the earlier entry.
    SomeState* state = Shared<SomeState>();
    state->ID = id;
    bossStatesById.at(id) = state;
    return state;
}

}  // namespace

// These pointers are filled while statics are initialised, so a static initialiser in another
// source file may still read them as null.
PlayerState* const Player::IDLE_STATE = Shared<IdleState>();
PlayerState* const Player::ATTACK_STATE = Shared<AttackState>();
PlayerState* const Player::DEAD_STATE = Shared<PlayerDeadState>();
PlayerState* const Player::KNOCKED_STATE = Shared<PlayerKnockedState>();
PlayerState* const Player::WIN_STATE = Shared<WinState>();
PlayerState* const Player::LOSE_STATE = Shared<PlayerLoseState>();
PlayerState* const Player::WAIT_REBIRTH_STATE = Shared<PlayerWaitRebirthState>();
PlayerState* const Player::WAIT_VS_REBIRTH_STATE = Shared<PlayerWaitVSRebirthState>();
PlayerState* const Player::VEHICLE_IDLE_STATE = Shared<VehicleIdleState>();
PlayerState* const Player::VEHICLE_ATTACK_STATE = Shared<VehicleAttackState>();
PlayerState* const Player::FREEZE_STATE = Shared<PlayerFreezeState>();
PlayerState* const Player::GET_ON_CARRIER_STATE = Shared<PlayerGetOnCarrierState>();
PlayerState* const Player::GET_OFF_CARRIER_STATE = Shared<PlayerGetOffCarrierState>();
PlayerState* const Player::VS_INIT_LOADOUT_STATE = Shared<PlayerVSInitLoadoutState>();
PlayerState* const Player::SWITCH_TO_BOSS_STATE = Shared<SwitchToBossState>();

// Both sides of a message must agree on these numbers, so add new states at the end rather than
// renumbering.
GameUnitState* const Player::BOSS_IDLE_STATE = SharedWithId<PlayerBossIdleState>(0);
GameUnitState* const Player::BOSS_JUMP_STATE = SharedWithId<PlayerBossJumpState>(1);
GameUnitState* const Player::BOSS_DEAD_STATE = SharedWithId<PlayerBossDeadState>(2);
GameUnitState* const Player::BOSS_CHOOSE_SKILL_STATE = SharedWithId<PlayerBossChooseSkillState>(3);
GameUnitState* const Player::DEADEYE_MELEE_ATTACK_STATE = SharedWithId<PlayerDeadEyeMeleeAttackState>(4);
GameUnitState* const Player::DEADEYE_X_LASER_STATE = SharedWithId<PlayerDeadEyeXLaserState>(5);
GameUnitState* const Player::DEADEYE_4_LASER_STATE = SharedWithId<PlayerDeadEye4LaserState>(6);
GameUnitState* const Player::DEADEYE_SHOULDER_LASER_STATE = SharedWithId<PlayerDeadEyeShoulderLaserState>(7);
GameUnitState* const Player::DEADEYE_RUSH_ATTACK_STATE = SharedWithId<PlayerDeadEyeRushAttackState>(8);
GameUnitState* const Player::SLASHER_WEAPON_ATTACK_STATE01 = SharedWithId<PlayerSlasherWeaponAttackState01>(9);
GameUnitState* const Player::SLASHER_WEAPON_ATTACK_STATE02 = SharedWithId<PlayerSlasherWeaponAttackState02>(10);
GameUnitState* const Player::SLASHER_WEAPON_RANGE_STATE = SharedWithId<PlayerSlasherWeaponRangeState>(11);
GameUnitState* const Player::SLASHER_WEAPON_DASH_STATE = SharedWithId<PlayerSlasherWeaponDashState>(12);
GameUnitState* const Player::SLASHER_WEAPON_WAVE_STATE = SharedWithId<PlayerSlasherWeaponWaveState>(13);
GameUnitState* const Player::SLASHER_WEAPON_BLADE_STATE = SharedWithId<PlayerSlasherWeaponBladeState>(14);
GameUnitState* const Player::FROSTSTONE_MELEE_ATTACK_STATE1 = SharedWithId<PlayerFrostStoneMeleeAttack1>(15);
GameUnitState* const Player::FROSTSTONE_MELEE_ATTACK_STATE2 = SharedWithId<PlayerFrostStoneMeleeAttack2>(16);
GameUnitState* const Player::FROSTSTONE_SMALL_SNOW_BALL_STATE = SharedWithId<PlayerFrostStoneSmallSnowBallState>(17);
GameUnitState* const Player::FROSTSTONE_BIG_SNOW_BALL_STATE = SharedWithId<PlayerFrostStoneBigSnowBallState>(18);
GameUnitState* const Player::FROSTSTONE_JUMP_ATTACK_STATE = SharedWithId<PlayerFrostStoneJumpAttack>(19);
GameUnitState* const Player::FROSTSTONE_DASH_ATTACK_STATE = SharedWithId<PlayerFrostStoneDashState>(20);
GameUnitState* const Player::VEREZAROZI_MELEE_ATTACK_STATE1 = SharedWithId<PlayerVerezaroziMeleeAttack1>(21);
GameUnitState* const Player::VEREZAROZI_MELEE_ATTACK_STATE2 = SharedWithId<PlayerVerezaroziMeleeAttack2>(22);
GameUnitState* const Player::VEREZAROZI_THREE_HIT_ATTACK_STATE = SharedWithId<PlayerVerezarozi3HitAttackState>(23);
GameUnitState* const Player::VEREZAROZI_THREE_FIRE_BALL_STATE = SharedWithId<PlayerVerezarozi3FireBallState>(24);
GameUnitState* const Player::VEREZAROZI_DASH_ATTACK_STATE = SharedWithId<PlayerVerezaroziDashState>(25);
GameUnitState* const Player::VEREZAROZI_BIG_FIRE_BALL_STATE = SharedWithId<PlayerVerezaroziBigFireBallState>(26);
GameUnitState* const Player::VEREZAROZI_BREATHE_IN_FIRE_BALL_STATE =
    SharedWithId<PlayerVerezaroziBreathInFireBallState>(27);

// The range check has to come first, since operator[] does none. Id 27 gives the last state and 28
// gives null, so a caller must handle null before using the result.
PlayerBossState* PlayerBossState::Find(int id) { return HasIndex(bossStatesById, id) ? bossStatesById[id] : nullptr; }

}  // namespace zy
