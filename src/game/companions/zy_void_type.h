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

// The columns of the active-skill sheet. What the six values mean is up to each kind.
enum class EZyVoidActiveSkillColumn {
    ID,
    NAME,
    SKILL_TYPE,
    VALUE1,
    VALUE2,
    VALUE3,
    VALUE4,
    VALUE5,
    VALUE6,
    CD,
    ICON_NAME,
    DESC
};

}  // namespace zy
