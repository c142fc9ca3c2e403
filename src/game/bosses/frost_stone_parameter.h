/*
 * Holds the Frost Stone's damage indexes and armour factor, and hands out its single shared
 * instance.
 */
#pragma once

#include "game/bosses/boss_parameter.h"

namespace zy {

class FrostStoneParameter : public BossParameter {
public:
    // Used as indexes into the damage values, so order matters: ICE_SPIKE2 is 6.
    enum EDamageType {
        TOUCH,
        MELEE_ATTACK01,
        MELEE_ATTACK02,
        SMALL_SNOW_BALL,
        BIG_SNOW_BALL,
        ICE_SPIKE,
        ICE_SPIKE2,
        DASH,
        ICE_GROUND,
        JUMP_ATTACK
    };

    static constexpr float ICE_ARMOR_DECREASE_DAMAGE = 0.5f;

    static FrostStoneParameter& GetInstance() {
        static FrostStoneParameter me;
        return me;
    }
    static sDashAttack DASH_ATTACK();
};

}  // namespace zy
