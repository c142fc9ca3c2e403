/*
 * Gives the Crimson Queen's code one shared tuning object, built on first use, and the numbers by
 * which her attacks name their kind of damage.
 */
#pragma once

#include "game/bosses/boss_parameter.h"

namespace zy {

class CrimsonQueenParameter : public BossParameter {
public:
    enum EDamageType {
        TOUCH,
        MELEE_ATTACK01,
        MELEE_ATTACK02,
        TAIL_LASER,
        FUNNEL_LASER,
        TRACKING_RPG,
        EXPLOSION_SPAWN,
        DASH,
        FUNNEL_LASER_ATTACK
    };

    static CrimsonQueenParameter& GetInstance() {
        static CrimsonQueenParameter me;
        return me;
    }
    static sDashAttack DASH_ATTACK();
};

}  // namespace zy
