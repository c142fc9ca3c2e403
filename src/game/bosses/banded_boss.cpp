/*
 * Idling and chasing both end in StartAttackByDistance, which tests the bands from near to far and
 * calls one virtual starter. A starter can hand its candidates to StartOneOf, which sets the state
 * drawn and sends it.
 */
#include "game/bosses/banded_boss.h"

#include "base/numbers.h"
#include "engine/core/time.h"
#include "game/bosses/slasher_parameter.h"
#include "game/frame/game_world.h"

namespace zy {

void BandedBoss::MakeDecisionInEnemyIdle() {
    if (!EnsureTarget() || Time::Now() - StateStartTime <= IdleTime()) return;
    ChooseTargetPlayer(true);
    // A defence that succeeds keeps the step back from being tried, and either one takes the place
    // of an attack.
    if (TryDefendAfterPartnerDeath() || TryStepBack()) {
        SendStateChangeRequest();
    } else {
        StartAttackByDistance();
    }
}

void BandedBoss::MakeDecisionInCatching() {
    if (CouldEnterAttackState() || GetCatchingTimeDuration() > SlasherParameter::MAX_CATCHING_TIME)
        StartAttackByDistance();
}

void BandedBoss::StartAttackByDistance() {
    if (CouldEnterAttackState()) {
        StartMeleeAttack();
    } else if (SqrDistanceFromPlayer() < Square(mMiddleRadius)) {
        StartMiddleAttack();
    } else {
        StartRangeAttack();
    }
}

void BandedBoss::StartOneOf(std::initializer_list<EnemyState*> attacks, std::span<const float> weights) {
    const int choice = GameWorld::GetRandomIndex(weights);
    // A negative index means that nothing was drawn. Leaving here also keeps a message from going
    // out for a state that was not entered.
    if (choice < 0 || !attacks.begin()[choice]) return;
    SetState(*attacks.begin()[choice]);
    SendStateChangeRequest();
}

void SkiddingDashState::Update(Enemy& enemy, float deltaTime) {
    constexpr float ARRIVED = 1;
    BossDashState::Update(enemy, deltaTime);
    EnemyBoss& boss = dynamic_cast<EnemyBoss&>(enemy);
    // The base update has already run, so this sees the phase of the present frame. Only the level
    // distance counts, so a slope does not prolong the hits.
    if (PhaseOf(boss) == HALTING && (boss.DashTarget - boss.GetPosition()).Flat().Length() > ARRIVED)
        boss.CheckHit2(DashSkill(boss));
}

}  // namespace zy
