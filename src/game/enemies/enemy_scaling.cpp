/*
 * Turns a difficulty level into multipliers for damage, hit points and loot, each computed from
 * the level alone.
 */
#include "game/enemies/enemy_scaling.h"

#include <algorithm>
#include <cmath>

namespace zy::EnemyScaling {
namespace {

// Growth compounds up to this level, and is linear beyond it.
constexpr int LAST_COMPOUND_LEVEL = 21;
constexpr float LOOT_GROWTH = 1.07f;
constexpr float MAX_LOOT_FACTOR = 5;

}  // namespace

float DamageFactor(int level) {
    if (level > LAST_COMPOUND_LEVEL) return 2.0f * level;
    float factor = 1;
    // The step stops growing at i = 15; level 2 gives 1.1 * 1.11 = 1.221.
    for (int i = 0; i < level; ++i) factor *= std::min(1.1f + 0.01f * i, 1.25f);
    return factor;
}

float HpFactor(int level) {
    if (level > LAST_COMPOUND_LEVEL) return level;
    float factor = 1;
    for (int i = 0; i < level; ++i) factor *= std::max(1.25f - 0.01f * i, 1.1f);
    return factor;
}

// 1.07^23 is about 4.74, so the cap takes hold from level 24.
float LootFactor(int level) { return std::min(std::pow(LOOT_GROWTH, static_cast<float>(level)), MAX_LOOT_FACTOR); }

}  // namespace zy::EnemyScaling
