/*
 * Decides in idle between a lobbed shot and a melee attack, and starts it at once if the target is
 * near enough or else begins a chase meant for that attack. The graph turns each chase into its
 * attack when the range is right. Leaving an attack state sends a message that changes the shot
 * counter, and the next idle decision reads that counter.
 */
#include "game/enemies/kinds/tacorlion.h"

#include "base/random.h"
#include "game/enemies/enemy_factory.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/graphs/condition_state_manager.h"

namespace zy {
namespace {

using namespace TacorlionParameter;

// Both chase nodes run the same state, so these names are all that tells them apart in the graph
// and in the idle decision.
constexpr const char* MELEE_CHASE = "MeleeAttackCatch";
constexpr const char* RANGE_CHASE = "RangeAttackCatch";
constexpr float MAX_MELEE_CHASE_SECONDS = 5;

class TacorlionRangeAttackState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        enemy.PlayAnimation("attack_sp", WrapMode::ClampForever);
        enemy.StartEnemyAttack();
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        constexpr float RELEASE = 0.3414634f;  // share of the clip
        // The flag limits each attack to one shot, as the clip stays past the release point for
        // many frames. It is set on each client, though only the master launches the shot.
        if (enemy.attacked || enemy.CurrentAnimTime < RELEASE) return;
        enemy.attacked = true;
        if (GameUnit::IsMasterPlayer()) enemy.LobShotAtTarget(enemy.GetPosition());
    }
};

void BuildGraph(ConditionStateManager& graph) {
    graph.CreateConditionState(Enemy::GRAVEBORN_STATE());
    ConditionState& idle = graph.CreateConditionState(Enemy::IDLE_STATE());
    ConditionState& melee = graph.CreateConditionState(Enemy::ATTACK_STATE());
    graph.CreateConditionState(Enemy::GOTHIT_STATE());
    graph.CreateConditionState(Enemy::DEAD_STATE());
    graph.CreateConditionState(Enemy::FADE_OUT_STATE());
    ConditionState& meleeChase = graph.CreateConditionState(Enemy::CONDITON_CATCH_STATE(), MELEE_CHASE);
    ConditionState& rangeChase = graph.CreateConditionState(Enemy::CONDITON_CATCH_STATE(), RANGE_CHASE);
    ConditionState& shoot = graph.CreateConditionState(Tacorlion::TACORLION_RANGE_ATTACK_STATE());
    graph.CreateConditionState(Enemy::BLACK_HOLE_STATE());
    graph.CreateConditionState(Enemy::STUN_STATE());
    graph.CreateConditionState(Enemy::ROUTE_STATE());

    meleeChase.AddCondition(Condition::IsInMeleeAttackRange, melee);
    // A melee chase that has lasted 5 seconds turns into a ranged one. The counter is not reset on
    // this path, so melee stays possible at the next decision.
    meleeChase.AddCondition(Condition::IsStatePassTime, MAX_MELEE_CHASE_SECONDS, rangeChase);
    rangeChase.AddCondition(Condition::IsInRangeAttackRange, shoot);
    shoot.AddCondition(Condition::IsAnimationFinished, idle);
    // Sent on leaving the state, so an attack that is interrupted changes the counter too.
    melee.AddEndMessage(EConditionMessage::EResetNum);
    shoot.AddEndMessage(EConditionMessage::EIncreaseNum);
}

}  // namespace

ZY_ENEMY_KIND(Tacorlion, EnemyType::SCORPION, BuildGraph);

EnemyState& Tacorlion::TACORLION_RANGE_ATTACK_STATE() { return SharedState<TacorlionRangeAttackState>(); }

void Tacorlion::Init(Object& body) {
    Enemy::Init(body);
    SetShoutTimer("_Old/_Audio/enemy/xeiweichong", 5);
    ConditionStateManager::GetInstance().InitConditionState(*this);
    MakeFrontalMeleeAttack(3);
    attackRange = MeleeAttackDistance;
    ShotAttackDamage = attackDamage;
}

bool Tacorlion::HandleMessage(EConditionMessage message) {
    if (message == EConditionMessage::EResetNum) RangeAttackNum = 0;
    if (message == EConditionMessage::EIncreaseNum) ++RangeAttackNum;
    return Enemy::HandleMessage(message);
}

void Tacorlion::MakeDecisionInEnemyIdle() {
    if (!CouldMakeNextAttack()) return;
    // With the counter at 5 the first test still fails and it shoots again. From 6 on, each
    // decision has an even chance of melee, and no random number is drawn before that.
    const bool melee = RangeAttackNum > MAX_RANGE_TIME && Random::Value() <= MeleeAttackChance;
    // The limit depends on the attack just chosen. A target 10 m away is shot at, since 100 is
    // within 225, but for melee 100 exceeds 25 and the chase begins.
    if (GetSqrDistanceFromTarget() <= Square(melee ? MeleeAttackDistance : RangeAttackDistance)) {
        SetState(melee ? ATTACK_STATE() : TACORLION_RANGE_ATTACK_STATE());
    } else {
        SetState(melee ? MELEE_CHASE : RANGE_CHASE);
    }
    SendStateChangeRequest();
}

void Tacorlion::StartDead() {
    Enemy::StartDead();
    PlayDeathAnimation("death1", "death2");
}

}  // namespace zy
