#pragma once

#include "game/bosses/enemy_boss.h"

namespace zy {

// The boss that fires lasers. Once wounded it takes turns on the ground and hanging from the arena's ceiling, where
// its position is on the ceiling and its clips turn the body over.
class DeadEye : public EnemyBoss {
public:
    class Skill : public BossSkill {
    public:
        void Init(Object& model);

        CreatureMeleeAttackSkill MeleeAttackSkill;
        CreatureMeleeAttackSkill MeleeAttackSkill1;
        CreatureMeleeAttackSkill LeapAttackSkill;
        CreatureMeleeAttackSkill DashAttackSkill;
        CreatureMeleeAttackSkill DownAttackSkill;
    };

    static EnemyState& DEAD_EYE_BORN_STATE();
    static EnemyState& DEAD_EYE_MELEE_ATTACK01_STATE();
    static EnemyState& DEAD_EYE_MELEE_ATTACK02_STATE();
    static EnemyState& DEAD_EYE_X_RAY_STATE();
    static EnemyState& DEAD_EYE_4_RAY_STATE();
    static EnemyState& DEAD_EYE_SHOULDER_RAY_STATE();
    static EnemyState& DEAD_EYE_LEAP_ATTACK_STATE();
    static EnemyState& DEAD_EYE_DASH01_ATTACK_STATE();
    static EnemyState& DEAD_EYE_DASH02_ATTACK_STATE();
    static EnemyState& DEAD_EYE_DASH03_ATTACK_STATE();
    static EnemyState& DEAD_EYE_ROCK_ATTACK_STATE();
    static EnemyState& DEAD_EYE_DASH_UP_STATE();
    static EnemyState& DEAD_EYE_DASH_MOVE_STATE();

    static EnemyState& DEAD_EYE_UP_STATE();
    static EnemyState& DEAD_EYE_ROOF_ROCK_ATTACK_STATE();
    static EnemyState& DEAD_EYE_ROOF_IDLE_STATE();
    static EnemyState& DEAD_EYE_ROOF_X_RAY_STATE();
    static EnemyState& DEAD_EYE_ROOF_4_RAY_STATE();
    static EnemyState& DEAD_EYE_ROOF_CONTINUE_RAY_STATE();
    static EnemyState& DEAD_EYE_ROOF_NET_RAY_STATE();
    static EnemyState& DEAD_EYE_ROOF_CATCH_STATE();
    static EnemyState& DEAD_EYE_ROOF_MOVE_BACK_STATE();
    static EnemyState& DEAD_EYE_ROOF_DOWN_STATE();
    static EnemyState& DEAD_EYE_ROOF_FALL_STATE();
    static EnemyState& DEAD_EYE_FALL_RECOVER_STATE();
    static EnemyState& DEAD_EYE_ROOF_DEAD_STATE();

    static DeadEye& Of(GameUnit& unit) { return dynamic_cast<DeadEye&>(unit); }

    DeadEye();

    EnemyState& BirthState() const override { return DEAD_EYE_BORN_STATE(); }
    void Init(Object& body) override;
    void DoLogic(float deltaTime) override;
    bool InPlayingState() const override;
    bool StandsOnLegsRoundHim() const override { return true; }
    bool HandleMessage(EConditionMessage message) override;
    void OnHitTarget(GameUnit& target, const CreatureSkill& skill, int count) override;
    void CreateNavMeshAgent() override;
    void UpdateNavMeshInCatching(bool force) override;
    void ChangeToHitState() override;
    void ChangeToDeadState() override;
    void MakeDecisionInCatching() override;
    void MakeDecisionInEnemyIdle() override;
    void CoopCastSkill() override;
    bool CanTurn() const override;
    Vector3 GetColliderCenterPosition() const override;
    bool UnitCanBeHitByRay(const Vector3& origin, float distance) const override;

    // True on the way up and down as well.
    bool IsOnRoof() const;
    // On the ground its body is eased back out of the walls as it moves; up on the ceiling, from its rise until it is
    // down again, it hangs below its feet, where the ceiling's own paths keep it clear of them.
    void HangsFromTheCeiling(bool hanging);

    Skill mSkill;
    float GroundRoofStartTime = 0;  // when it last started up or climbed down
    float ShadowLocalY = 0;
    float ShadowScale = 1;

private:
    // These enter a state, and leave it to the caller to send it.
    void StartMeleeAttack();
    void StartMiddleAttack();
    void StartRangeAttack();
    void StartAttackByDistance(float sqrDistance);

    bool TryRoofAttack(bool moveBack);
    bool TryLaserAfterRun();
    bool TryCoopLongIdleDecision();
    bool TryCoopRangeAttack();
    int DrawGroundLaser() const;
    bool HasIdledEnough() const;
    bool WantsRoof() const;
    float SecondsSinceGroundRoofChange() const;
};

}  // namespace zy
