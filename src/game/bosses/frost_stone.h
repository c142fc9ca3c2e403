#pragma once

#include "game/bosses/enemy_boss.h"

namespace zy {

// The boss of ice, who throws snowballs and armours itself.
class FrostStone : public EnemyBoss {
public:
    class Skill : public BossSkill {
    public:
        void Init(Object& model);
    };

    bool HasIceArmor = false;
};

}  // namespace zy
