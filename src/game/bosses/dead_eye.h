#pragma once

#include "game/bosses/enemy_boss.h"

namespace zy {

// The boss that fires lasers, from the ground and from the ceiling.
class DeadEye : public EnemyBoss {
public:
    class Skill : public BossSkill {
    public:
        void Init(Object& model);
    };
};

}  // namespace zy
