/*
 * Numbers the Verezarozi's kinds of damage from TOUCH at 0 to MOUTH at 10, so an insertion shifts
 * the later ones, and hands out one shared instance.
 */
#pragma once

#include "game/bosses/boss_parameter.h"

namespace zy {

class VerezaroziParameter : public BossParameter {
public:
    enum EDamageType {
        TOUCH,
        MELEE_ATTACK01,
        MELEE_ATTACK02,
        THREE_HIT_ATTACK,
        THREE_FIRE_BALL,
        BIG_FIRE_BALL,
        BREATHE_IN_ATTACK,
        DASH,
        FIRE_GROUND,
        CYCLONE,
        MOUTH
    };

    static VerezaroziParameter& GetInstance() {
        static VerezaroziParameter me;
        return me;
    }
    static sDashAttack DASH_ATTACK();
};

}  // namespace zy
