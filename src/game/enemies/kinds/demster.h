#pragma once

#include "game/bosses/boss_defend.h"
#include "game/enemies/enemy.h"

namespace zy {

// An armoured crawler that curls into a spiked wheel and rolls after its target, shielded, until it has hit someone.
class Demster : public Enemy {
public:
    static constexpr float DashSpeed = 6;
    static constexpr float DashDuration = 4.5f;  // counted from the start of the wind-up
    static constexpr float EliteDashDuration = 10;
    static constexpr float RotateChance = 0.65f;

    static EnemyState& DEMSTER_ROTATE_ATTACK_STATE();
    static EnemyState& DEMSTER_ROTATE_ATTACK_FINISH_STATE();

    void Init(Object& body) override;
    void Destroy() override;
    void MakeDecisionInEnemyIdle() override;
    void OnHit(DamageProperty& dp) override;
    void OnHitResponse(int newHp, int killerID, bool criticalAttack, WeaponType weaponType) override;
    void ChangeToHitState() override;
    bool NeedShowDefent() const override { return IsIn(DEMSTER_ROTATE_ATTACK_STATE()); }
    bool inShield() const override { return NeedShowDefent(); }
    void StartDead() override;
    void DoDead() override { FadeOutAfterDeathAnimation(); }

    CreatureMeleeAttackSkill DashAttackSkill;
    BossDefend mBossDefend;

private:
    void AttachEffects();
};

}  // namespace zy
