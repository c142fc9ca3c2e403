/*
 * Wires the nodes of the twin-boss fight into a boss's graph. The idle nodes must be made first,
 * because the dash and range nodes take them as their ends: a dash leads to the skill idle, a
 * range attack back to the range idle, and a skill to the ordinary idle. The phases themselves are
 * not in the graph; BossCoop finds and tests these nodes by their tags.
 */
#include "game/bosses/boss_graph.h"

#include "game/bosses/enemy_boss.h"
#include "game/enemies/enemy_state.h"

namespace zy {
namespace {

// The tag is the stem and the number, so "CoopRange" and 2 give "CoopRange2". The node is returned
// so that a caller can add messages to it.
ConditionState& CreateNumberedAttack(ConditionStateManager& graph, EnemyState& attack, const char* stem, int number,
                                     ConditionState& next) {
    ConditionState& node = graph.CreateConditionState(attack, (stem + std::to_string(number)).c_str());
    node.AddCondition(Condition::IsAnimationFinished, next);
    return node;
}

}  // namespace

void CreateClipNodes(ConditionStateManager& graph, std::initializer_list<EnemyState*> states, ConditionState& next) {
    for (EnemyState* state : states)
        graph.CreateConditionState(*state).AddCondition(Condition::IsAnimationFinished, next);
}

CoopIdleNodes CreateCoopIdleNodes(ConditionStateManager& graph) {
    ConditionState& born = graph.CreateConditionState(EnemyBoss::BOSS_RAGE_STATE(), CoopTag::BORN);
    ConditionState& longIdle = graph.CreateConditionState(Enemy::IDLE_STATE(), CoopTag::LONG_IDLE);
    ConditionState& rangeIdle = graph.CreateConditionState(Enemy::IDLE_STATE(), CoopTag::RANGE_IDLE);
    ConditionState& skillIdle = graph.CreateConditionState(Enemy::IDLE_STATE(), CoopTag::SKILL_IDLE);

    // The long idle gets no edge here, so a boss stays in it until code outside these nodes moves
    // it on.
    born.AddCondition(Condition::IsAnimationFinished, longIdle);
    // These two edges name a message instead of a next node, which leaves the choice of the attack
    // to its handler.
    rangeIdle.AddCondition(EConditionMessage::ETryCoopRangeAttack);
    skillIdle.AddCondition(EConditionMessage::EMakeDecisionInSkillIdle);
    skillIdle.AddStartMessage(EConditionMessage::EChangeTargetPositionInCoop);
    skillIdle.AddStartMessage(EConditionMessage::ELookAtTargetPostion);
    return {longIdle, rangeIdle, skillIdle};
}

ConditionState& CreateCoopDashNodes(ConditionStateManager& graph, EnemyState& windUp, EnemyState& run,
                                    const CoopIdleNodes& coop) {
    constexpr float MAX_RUN_SECONDS = 4;
    ConditionState& first = graph.CreateConditionState(windUp, CoopTag::DASH);
    ConditionState& second = graph.CreateConditionState(run, CoopTag::DASH2);
    first.AddCondition(Condition::IsAnimationFinished, second);
    second.AddCondition(Condition::IsReachTargetPosition, coop.skillIdle);
    // The time limit is a second way out. A boss held up on its way would otherwise never reach
    // the skill idle, and BossCoop would go on waiting for it before either could cast.
    second.AddCondition(Condition::IsStatePassTime, MAX_RUN_SECONDS, coop.skillIdle);
    return first;
}

void CreateCoopRangeNodes(ConditionStateManager& graph, std::initializer_list<EnemyState*> attacks,
                          const CoopIdleNodes& coop) {
    int number = 0;
    for (EnemyState* attack : attacks) CreateNumberedAttack(graph, *attack, CoopTag::RANGE, ++number, coop.rangeIdle);
}

void CreateCoopSkillNodes(ConditionStateManager& graph, std::initializer_list<EnemyState*> attacks,
                          ConditionState& idle) {
    int number = 0;
    for (EnemyState* attack : attacks) {
        // The end message asks for a new target position, since the boss has been aiming at a
        // point of the fight and not at a player. A dash cut short reaches no skill's end, so
        // BossCoop::OnGotHitInDash sets the same need itself.
        CreateNumberedAttack(graph, *attack, CoopTag::SKILL, ++number, idle)
            .AddEndMessage(EConditionMessage::ENeedUpdateTargetPosition);
    }
}

}  // namespace zy
