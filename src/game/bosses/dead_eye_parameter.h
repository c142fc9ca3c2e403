/*
 * Numbers the Dead Eye's kinds of damage and hands out one shared parameter object, built on the
 * first call; the dash settings come by value from a static function.
 */
#pragma once

#include "game/bosses/boss_parameter.h"

namespace zy {

class DeadEyeParameter : public BossParameter {
public:
    enum EDamageType {
        TOUCH,
        MELEE_ATTACK01,
        MELEE_ATTACK02,
        X_RAY,
        _4_RAY,
        SHOULDER_RAY,
        ROCK_ATTACK,
        DASH,
        LEAP_ATTACK,
        ROOF_X_RAY,
        ROOF_4_RAY,
        CONTINUE_RAY,
        NET_RAY,
        DOWN_ATTACK
    };

    static DeadEyeParameter& GetInstance() {
        static DeadEyeParameter me;
        return me;
    }
    static sDashAttack DASH_ATTACK();
};

}  // namespace zy
