#pragma once

#include "game/bosses/enemy_boss.h"
#include "game/bosses/slasher/slasher_moves.h"

namespace zy {

class ConditionStateManager;
class SlasherStickScript;

// The first boss. It fights with the two scythes of its head until it is hurt; from then on it fetches the sticks that
// stand in its arena, one at a time, fights with each for a while and hurls it.
class Slasher : public EnemyBoss {
public:
    class Skill : public BossSkill {
    public:
        // A player in this form (not `isEnemy`) has a stick from the start.
        void Init(Object& model, bool isEnemy);
        void PlayEyeEffect();

        CreatureMeleeAttackSkill WeaponMeleeAttackSkill1;
        CreatureMeleeAttackSkill WeaponMeleeAttackSkill2;
        CreatureMeleeAttackSkill WeaponDashSkill;
        Ref<Object> Stick;
        Ref<Animation> mEyeAnimation;
    };

    static EnemyState& SLASHER_ATTACK01_STATE();
    static EnemyState& SLASHER_ATTACK02_STATE();
    static EnemyState& SLASHER_ATTACK03_STATE();
    static EnemyState& SLASHER_DASH01_STATE();
    static EnemyState& SLASHER_DASH02_STATE();
    static EnemyState& SLASHER_DASH03_STATE();
    static EnemyState& SLASHER_RANGE01_STATE();
    static EnemyState& SLASHER_RANGE02_STATE();
    static EnemyState& SLASHER_WEAPON_GET_DASH01_STATE();
    static EnemyState& SLASHER_WEAPON_GET_DASH02_STATE();
    static EnemyState& SLASHER_WEAPON_GET_DASH03_STATE();
    static EnemyState& SLASHER_WEAPON_GET_STATE();
    static EnemyState& SLASHER_WEAPON_IDLE_STATE();
    static EnemyState& SLASHER_WEAPON_RUN_STATE();
    static EnemyState& SLASHER_WEAPON_ATTACK01_STATE();
    static EnemyState& SLASHER_WEAPON_ATTACK02_STATE();
    static EnemyState& SLASHER_WEAPON_DASH01_STATE();
    static EnemyState& SLASHER_WEAPON_DASH02_STATE();
    static EnemyState& SLASHER_WEAPON_DASH03_STATE();
    static EnemyState& SLASHER_WEAPON_RANGE01_STATE();
    static EnemyState& SLASHER_WEAPON_ATTACKED_STATE();
    static EnemyState& SLASHER_WEAPON_DROP_STATE();
    static EnemyState& SLASHER_WEAPON_WAVE_STATE();
    static EnemyState& SLASHER_WEAPON_BLADE_STATE();
    static EnemyState& SLASHER_STEPBACK_STATE();
    static EnemyState& SLASHER_WEAPON_STEPBACK_STATE();
    static EnemyState& SLASHER_DASH_MOVE_STATE1();
    static EnemyState& SLASHER_DASH_MOVE_STATE2();

    static void BuildGraph(ConditionStateManager& graph);

    void Init(Object& body) override;
    void loadParameters() override;
    bool HandleMessage(EConditionMessage message) override;
    bool StrikesFromOverHim() const override { return true; }
    void StartBossInit() override;
    void DoBossInit() override;
    void EndBossInit() override;
    void StartEnemyIdle() override;
    void DoEnemyIdle() override;
    void ChangeToHitState() override;
    void DoGotHit() override;
    void EndGotHit() override;
    void CoopCastSkill() override;

    // Decisions, which only the master takes.
    void MakeDecisionInEnemyIdle() override;
    void MakeDecisionInCatching() override;
    void MakeDecisionInWeaponIdle();
    void MakeDecisionInWeaponRun();
    bool CheckTargetInWeaponRun();
    // The stick whose approach it is best lined up with, if any.
    Ref<SlasherStickScript> FindWeapon() const;
    void FindWeaponByID(int stickId);

    // The idle of its present phase.
    EnemyState& PhaseIdleState() const;
    void CountStrike();
    // Commits the dash under way to a point beyond the target.
    void SetNavMeshAgentForDash(float dashSpeed);
    void TakeStick();
    void ThrowStick();

    SlasherMoves mMoves{*this};
    Skill mSkill;
    Ref<Object> mWeaponTransform;
    Ref<Collider> mLeftArmCollider;
    Ref<Collider> mRightArmCollider;
    Ref<SlasherStickScript> mTargetStick;  // being fetched, or held
    bool mHasWeapon = false;
    float mStartWeaponOnTime = 0;
    float mStartWeaponOffTime = 0;
    bool mIsTargetLock = false;
    bool mIsTraceEffect = false;
    int mMeleeAttackCount = 0;
    int mMaxMeleeAttackCount = 0;  // strikes before a step back
    int BladeWindNumber = 0;

private:
    bool IsReadyToDecide();
    bool MayFetchStick() const;
    void AttackFromIdle(bool armed);
    void AttackFromChase(bool armed);
    void Enter(EnemyState& state, Ref<GameUnit> nextTarget);
    EnemyState& ChooseNearAttack() const;
    EnemyState& ChooseMiddleAttack() const;
    EnemyState& ChooseFarAttack() const;
    EnemyState& ChooseNearWeaponAttack() const;
    EnemyState& ChooseMiddleWeaponAttack();
    EnemyState& ChooseFarWeaponAttack() const;

    const char* mIdleAnimationName = "idle";
};

}  // namespace zy
