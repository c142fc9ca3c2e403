#pragma once

#include <initializer_list>
#include <span>

#include "game/bosses/boss_dash_state.h"
#include "game/bosses/enemy_boss.h"

namespace zy {

// A boss that draws its next attack by weight from one of three bands of distance: melee, middle and range.
class BandedBoss : public EnemyBoss {
public:
    void MakeDecisionInEnemyIdle() override;
    void MakeDecisionInCatching() override;

protected:
    virtual float IdleTime() const = 0;
    virtual void StartMeleeAttack() = 0;
    virtual void StartMiddleAttack() = 0;
    virtual void StartRangeAttack() = 0;

    // Enters the state drawn and tells the other clients. A null entry is an attack that is not to be had just now:
    // drawing it does nothing, and the next frame draws again.
    void StartOneOf(std::initializer_list<EnemyState*> attacks, std::span<const float> weights);

    float mMiddleRadius = 0;  // the melee band ends at attackRange

private:
    void StartAttackByDistance();
};

// A dash that begins to brake long before it reaches its target, and so hits until it has slid to a halt.
class SkiddingDashState : public BossDashState {
public:
    using BossDashState::BossDashState;

    void Update(Enemy& enemy, float deltaTime) override;
};

}  // namespace zy
