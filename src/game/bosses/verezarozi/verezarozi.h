/*
 * Declares the boss as a BandedBoss that supplies one method for each distance band and an idle
 * time, while its base decides when to call them. Skill keeps the attacks, bones and effects that
 * its Init fills from the model. The static state accessors name the nodes of the boss's graph,
 * and Of lets code that holds a plain GameUnit get back to the boss and its mSkill.
 */
#pragma once

#include "game/bosses/banded_boss.h"

namespace zy {

// The two-headed boss: its right head spits fire, and its left draws the player in or blows him away.
class Verezarozi : public BandedBoss {
public:
    class Skill : public BossSkill {
    public:
        void Init(Object& model);

        CreatureMeleeAttackSkill MeleeAttackSkill1;
        CreatureMeleeAttackSkill MeleeAttackSkill2;
        // Its size has to agree with THREE_ATTACK_RADIUS, which is read with the same index.
        std::array<CreatureMeleeAttackSkill, 3> ThreeHitAttacks;
        CreatureMeleeAttackSkill BreathInAttack;
        CreatureMeleeAttackSkill DashAttackSkill;
        CreatureMeleeAttackSkill MouthAttackSkill1;
        CreatureMeleeAttackSkill MouthAttackSkill2;
        Ref<Object> FirePosition;
        Ref<Object> LeftHeadTransform;
        Ref<Object> PreFireVfx;
        Ref<Object> PreWindVfx;
        Ref<Object> BreatheInVfx;
        Ref<Object> BreatheOutVfx;
    };

    static EnemyState& VEREZAROZI_INIT_STATE();
    static EnemyState& VEREZAROZI_MELEE_ATTACK_STATEO1();
    static EnemyState& VEREZAROZI_MELEE_ATTACK_STATEO2();
    static EnemyState& VEREZAROZI_THREE_ATTACK_PRE();
    static EnemyState& VEREZAROZI_THREE_ATTACK1();
    static EnemyState& VEREZAROZI_THREE_ATTACK2();
    static EnemyState& VEREZAROZI_THREE_ATTACK3();
    static EnemyState& VEREZAROZI_THREE_FIRE_BALL();
    static EnemyState& VEREZAROZI_BIG_FIRE_BALL();
    static EnemyState& VEREZAROZI_BREATHE_IN_STATE();
    static EnemyState& VEREZAROZI_DASH_ATTACK();
    static EnemyState& VEREZAROZI_PUSH_STATE();
    static EnemyState& VEREZAROZI_BREATHE_FIRE_BALL_STATE();
    static EnemyState& VEREZAROZI_CYCLONE_STATE();

    // The cast is to a reference, so a unit of another kind throws std::bad_cast instead of giving
    // a null.
    static Verezarozi& Of(GameUnit& unit) { return dynamic_cast<Verezarozi&>(unit); }
    static float GetBreathInSpeed();
    static float GetPushSpeed();

    Verezarozi();

    void Init(Object& body) override;
    EnemyState& BirthState() const override { return VEREZAROZI_INIT_STATE(); }
    void OnHitTarget(GameUnit& target, const CreatureSkill& skill, int count) override;

    Skill mSkill;

private:
    // Private here, yet still reached through the virtual calls of the base, so these are hooks
    // and not methods for outside callers.
    float IdleTime() const override;
    void StartMeleeAttack() override;
    void StartMiddleAttack() override;
    void StartRangeAttack() override;
};

}  // namespace zy
