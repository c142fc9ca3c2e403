// Shorthands for the tests of enemies and allies.
#pragma once

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/enemies/enemy_state.h"
#include "support/battle.h"

namespace zy {

// A battle whose soldier is past the protection that he spawns with.
struct OpenBattle : Battle {
    OpenBattle() { Time::Advance(5); }
};

inline void Strike(Battle& battle, Enemy& enemy, int damage, bool critical = false) {
    DamageProperty dp(battle.Soldier(), damage);
    dp.isLocal = true;
    dp.criticalAttack = critical;
    enemy.HitEnemy(battle.Soldier(), dp);
}

inline void MakeTough(GameUnit& unit) {
    constexpr int PLENTY = 10000000;
    unit.SetMaxHp(PLENTY);
    unit.SetHp(PLENTY);
}

inline bool IsHurt(const GameUnit& unit) { return unit.Hp() < unit.MaxHp(); }

[[nodiscard]] inline bool Enters(Battle& battle, const Enemy& enemy, const EnemyState& state, float seconds = 20) {
    return battle.StepUntil([&] { return enemy.IsIn(state); }, seconds);
}

}  // namespace zy
