#pragma once

#include "game/bosses/enemy_boss.h"

namespace zy {

// The two-headed boss of fire and wind.
class Verezarozi : public EnemyBoss {
public:
    class Skill : public BossSkill {
    public:
        void Init(Object& model);
    };
};

}  // namespace zy
