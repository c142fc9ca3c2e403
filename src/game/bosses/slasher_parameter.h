#pragma once

#include "game/bosses/boss_parameter.h"

namespace zy {

class SlasherParameter : public BossParameter {
public:
    enum EDamageType {
        TOUCH,
        MELEE_ATTACK01,
        MELEE_ATTACK02,
        WEAPON_ATTACK01,
        WEAPON_ATTACK02,
        DASH,
        WEAPON_DASH,
        RAIN_EXPLODE,
        LEAP,
        WAVE_ROUND,
        WAVE_DIRECT,
        WEAPON_WAVE_DIRECT,
        WEAPON_BLADE,
        WEAPON_DROP,
        BACK,
        WEAPON_BACK
    };

    static SlasherParameter& GetInstance() {
        static SlasherParameter me;
        return me;
    }
};

}  // namespace zy
