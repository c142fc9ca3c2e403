#pragma once

#include "game/bosses/enemy_boss.h"

namespace zy {

// The first boss, who fights with bare claws and with a stick that it picks up.
class Slasher : public EnemyBoss {
public:
    class Skill : public BossSkill {
    public:
        void Init(Object& model, bool isEnemy);
    };
};

}  // namespace zy
