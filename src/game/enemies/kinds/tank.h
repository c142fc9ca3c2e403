#pragma once

#include "game/enemies/enemy.h"

namespace zy {

namespace TankParameter {
inline constexpr float Distance1 = 5;   // its reach
inline constexpr float Distance2 = 12;  // from further off it may dash
// Weights: nearly every attack is the slam.
inline constexpr float MeleeAttackChance = 0.85f;
inline constexpr float ShockAttackChance = 110.15f;
inline constexpr float MeleeAttackKnockDownSpeed = 0.08f;
inline constexpr float ShockAttackRadius = 6;
inline constexpr float ShockAttackKnockDownSpeed = 0.1f;
inline constexpr float CatchToDashTime = 25;
inline constexpr float DashInterval = 40;
inline constexpr float DashSpeed = 9;
inline constexpr float DashDuration = 6;
inline constexpr float DashAttackRadius = 4.5f;
inline constexpr float DashAttackKnockDownSpeed = 0.15f;
inline constexpr float DashStartAttackRadiusSqr = 16;
inline constexpr float DashStopRotateDistance = 8;  // from here on it no longer steers
inline constexpr float GotHitStateInterval = 10;
}  // namespace TankParameter

// A behemoth that charges from afar and slams the ground. It seldom flinches and never bursts.
class Tank : public Enemy {
public:
    static EnemyState& TANK_DASH_STATE();
    static EnemyState& TANK_SHOCK_ATTACK_STATE();

    void Init(Object& body) override;
    float GetHitColliderRadius() const override { return 2; }
    void StartEnemyIdleFromDoor() override;
    void StartEnemyIdleFromGrave() override;
    void MakeDecisionInEnemyIdle() override;
    void MakeDecisionInCatching() override;
    void ChangeToHitState() override;
    void SetCriticalAttack(bool) override { Enemy::SetCriticalAttack(false); }
    void StartDead() override;
    void RushCollidesWall() { rushCollidesWall = true; }

    CreatureMeleeAttackSkill ShockAttackSkill;
    CreatureMeleeAttackSkill DashAttackSkill;
    bool rushCollidesWall = false;

private:
    void ChooseAttack();
    void Dash();

    float mLastGotHitStateTime = 0;
    float mLastDashTime = 0;
};

}  // namespace zy
