#pragma once

#include "engine/core/component.h"
#include "game/enemies/enemy.h"

namespace zy {

// The four points of a level along which a scripted boss rushes in and leaves.
class EnemySpecialPositionScript : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Object> BornStart;
    Ref<Object> BornEnd;
    Ref<Object> LeaveStart;
    Ref<Object> LeaveEnd;
};

// A boss-like enemy that a mission brings in for a while.
class EnemySpecial : public Enemy {
public:
    static EnemyState& ENEMY_SPECIAL_BORN_START_STATE();

    Ref<EnemySpecialPositionScript> PositionScript;
};

}  // namespace zy
