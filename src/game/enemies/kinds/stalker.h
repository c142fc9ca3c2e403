#pragma once

#include "game/enemies/enemy.h"

namespace zy {

namespace StalkerParameter {
inline constexpr float MELEE_ATTACK_DISTANCE = 2;
inline constexpr float JUMP_ATTACK_DISTANCE = 8;
inline constexpr float JUMP_ATTACK_DURATION = 1.267f;  // the length of the leap's clip
// Shares of that clip.
inline constexpr float JUMP_ATTACK_STOP_AUTO_TARGET_TIME = 0.55f;
inline constexpr float JUMP_ATTACK_STOP_MOVE_TIME = 0.7f;
inline constexpr float JUMP_ATTACK_OFFSET = 0;  // how far short of the target it lands
inline constexpr float JUMP_ATTACK_RADIUS = 3;
// The weights of chasing on, leaping and hopping aside.
inline constexpr float ATTACK_CHANCE1 = 0.4f;
inline constexpr float ATTACK_CHANCE2 = 0.3f;
inline constexpr float ATTACK_CHANCE3 = 0.1f;
}  // namespace StalkerParameter

// A fast hunter that leaps on its target, or hops aside before it strikes.
class Stalker : public Enemy {
public:
    static EnemyState& JUMP_ATTACK_STATE();
    static EnemyState& JUMP_CATCH_STATE();

    void Init(Object& body) override;
    bool HandleMessage(EConditionMessage message) override;
    void StartDead() override;
    void DoDead() override { FadeOutAfterDeathAnimation(); }
    // Its leap lifts the whole of it two metres by its root bone, off the capsule round its body that stays on the
    // ground: the middle of it rises as its feet leave the ground, so that the crosshair's lock and the shots through
    // it go at its body in the air and not at the ground under it.
    Vector3 GetColliderCenterPosition() const override;

    CreatureMeleeAttackSkill JumpAttackSkill;

private:
    Ref<Object> mFeet[2];
};

}  // namespace zy
