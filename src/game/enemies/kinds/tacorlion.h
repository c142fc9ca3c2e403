#pragma once

#include "game/enemies/enemy.h"

namespace zy {

namespace TacorlionParameter {
inline constexpr float MeleeAttackChance = 0.5f;
inline constexpr float MeleeAttackDistance = 5;
inline constexpr float RangeAttackDistance = 15;
inline constexpr int MAX_RANGE_TIME = 5;  // it closes in only after more shots than this
}  // namespace TacorlionParameter

// The scorpion: it lobs spines from its tail, and now and then closes in with its pincers.
class Tacorlion : public Enemy {
public:
    static EnemyState& TACORLION_RANGE_ATTACK_STATE();

    // Of the latest one to spawn; given to the shots that the master announces.
    static inline int ShotAttackDamage = 0;

    void Init(Object& body) override;
    bool HandleMessage(EConditionMessage message) override;
    void MakeDecisionInEnemyIdle() override;
    void StartDead() override;
    void DoDead() override { FadeOutAfterDeathAnimation(); }

    int RangeAttackNum = 0;  // shots since its last melee attack
};

}  // namespace zy
