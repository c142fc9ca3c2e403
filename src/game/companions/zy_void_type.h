// The kinds of companions, and the states that their owners tell each other of.
#pragma once

namespace zy {

enum class EZyVoidType { DEMOMAN, MEDIC, SOLDIER, SCOUT, HEAVY, SPY, COUNT };

enum class EZyVoidStateID {
    NO_STATE,
    IDLE,
    SOLDIER_ATTACK,
    DEMOMAN_EXPLODE,
    MEDIC_HEAL,
    SPY_INVISIBLE,
    SCOUT_DASH,
    SOLDIER_CHANGE_TARGET,
    AUTO_PICKUP,
    HEAVY_SHIELD
};

}  // namespace zy
