#pragma once

// How the figures of the enemy table grow with the difficulty level. All three are 1 at level 0.
namespace zy::EnemyScaling {

float DamageFactor(int level);
float HpFactor(int level);
float LootFactor(int level);

}  // namespace zy::EnemyScaling
