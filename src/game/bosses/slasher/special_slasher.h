/*
 * Declares an enemy that lives as a run of phases: two for arriving, two for leaving and three
 * attacks, each driven through overridden Start, Do and, for some, End hooks of EnemySpecial. The
 * attack work is shared through a SlasherMoves object bound to this enemy, while the private
 * helpers cover leaving, choosing an attack and rushing at a goal.
 */
#pragma once

#include "game/bosses/enemy_boss.h"
#include "game/bosses/enemy_special.h"
#include "game/bosses/slasher/slasher_moves.h"

namespace zy {

// The Slasher's first appearances: it breaks into a level, fights for a while, and breaks out again.
class SpecialSlasher : public EnemySpecial {
public:
    static EnemyState& SPECIAL_SLASHER_STEPBACK_STATE();

    void Init(Object& body) override;
    void loadParameters() override;
    void DoLogic(float deltaTime) override;
    void OnHit(DamageProperty& dp) override;
    DamageProperty CreateDamageProperty(int damageIndex) override;
    void MakeDecisionInEnemyIdle() override;
    void MakeDecisionInCatching() override;
    void PlayGotHitSound() override;
    void PlayTauntSound() override;
    void StartDead() override;

    // BornEnd and the three attacks override an End step; BornStart, LeaveStart and LeaveEnd
    // override Start and Do alone, so their ending stays with the base class.
    void StartEnemySpecialBornStart() override;
    void DoEnemySpecialBornStart() override;
    void StartEnemySpecialBornEnd() override;
    void DoEnemySpecialBornEnd() override;
    void EndEnemySpecialBornEnd() override;
    void StartEnemySpecialLeaveStart() override;
    void DoEnemySpecialLeaveStart() override;
    void StartEnemySpecialLeaveEnd() override;
    void DoEnemySpecialLeaveEnd() override;
    void StartEnemySpecialAttack1() override;
    void DoEnemySpecialAttack1() override;
    void EndEnemySpecialAttack1() override;
    void StartEnemySpecialAttack2() override;
    void DoEnemySpecialAttack2() override;
    void EndEnemySpecialAttack2() override;
    void StartEnemySpecialAttack3() override;
    void DoEnemySpecialAttack3() override;
    void EndEnemySpecialAttack3() override;

    // Built after the EnemySpecial base but before mBossTouch, so the SlasherMoves constructor may
    // keep the reference but must not reach mBossTouch through it.
    SlasherMoves mMoves{*this};

private:
    bool IsLeaving() const;
    bool TryLeave();
    void ChooseAttack();
    void StartRush(const Object& goal);
    bool Rush(const Object& goal, float rushSpeed, float arrivalDistance);

    BossTouch mBossTouch;
};

}  // namespace zy
