// The graphs of the three kinds of ally.
#include "game/enemies/allies/robot.h"
#include "game/enemies/graphs/condition_state_manager.h"
#include "game/frame/game_data_manager.h"

namespace zy {
namespace {

using enum EConditionMessage;

// A follower that cannot reach its point gives up after this long.
constexpr float MAX_RUN_SECONDS = 5;

// Builds the graph of an ally that walks its mission's path. The legs start in wait and the gun in
// idle. No edge runs from wait to walk or from idle to fire: those two steps are sent as messages,
// so the robot's message handler has to choose the next node. The node references are used after
// later CreateConditionState calls, and two addresses are stored, so nodes must stay where they
// were created.
void BuildEscort(ConditionStateManager& graph) {
    ConditionState& idle = graph.CreateConditionState(Robot::RobotIdleState(), "NPCIdle");
    ConditionState& fire = graph.CreateConditionState(Robot::RobotFireState(), "NPCFire");
    ConditionState& walk = graph.CreateConditionState(Robot::RobotMoveCatchState(), "NPCMoveCatch");
    ConditionState& wait = graph.CreateConditionState(Robot::RobotMoveIdleState(), "NPCMoveIdle");
    graph.CurrentGraph().mInitState = &idle;
    graph.CurrentGraph().mMoveState = &wait;

    wait.AddCondition(Condition::IsNPCIdleFinish, ENPCMoveNext);
    walk.AddCondition(Condition::IsReachTargetPosition, wait);
    idle.AddCondition(Condition::IsAttackIdleFinish, EDefenseAttack);
    // A kill asks for another target by message, while the end of the burst goes straight back to
    // idle.
    fire.AddCondition(Condition::IsAttackKilled, EFindNextTarget);
    fire.AddCondition(Condition::IsAttackFinish, idle);
}

// Builds the graph shared by the partner and the defender. Its nodes get no tag, unlike the
// escort's.
void BuildFollower(ConditionStateManager& graph, ERobotType type) {
    ConditionState& wait = graph.CreateConditionState(Robot::RobotMoveIdleState());
    ConditionState& run = graph.CreateConditionState(Robot::RobotMoveCatchState());
    ConditionState& idle = graph.CreateConditionState(Robot::RobotIdleState());
    ConditionState& fire = graph.CreateConditionState(Robot::RobotFireState());
    graph.CurrentGraph().mInitState = &idle;
    graph.CurrentGraph().mMoveState = &wait;

    wait.AddCondition(Condition::IsMoveIdleFinish, EMoveToNextPoint);
    // Arrival lets the message handler pick between another run and a rest, but a run that passes
    // 5 seconds drops directly into wait.
    run.AddCondition(Condition::IsReachTargetPosition, EDecideMoveOrIdle);
    run.AddCondition(Condition::IsMoveStatePassTime, MAX_RUN_SECONDS, wait);
    idle.AddCondition(Condition::IsAttackIdleFinish, ETryAttack);
    // A partner gets no rule for a kill, so in this graph its burst ends only through
    // IsAttackFinish.
    if (type == ERobotType::DEFENDER) fire.AddCondition(Condition::IsAttackKilled, EFindNextTarget);
    fire.AddCondition(Condition::IsAttackFinish, idle);
}

// Turns each row of the sheet into one rule on the mind node. The enum's order is the sheet's
// column order, so the two must change together.
void AddMindRules(ConditionState& mind) {
    enum Column { TRIGGER, MESSAGE, VALUE1, VALUE2 };
    const GameDataTable& rules = GetSheet(DataFileName::ROBOT, DataSheetName::ROBOT_CORRESPONDENCE);
    for (int row = 0; row < rules.Count(); ++row) {
        Condition rule(ConditionStateManager::CreateTriggerConditionMessage(
            rules.GetInt(row, MESSAGE), rules.GetString(row, VALUE1), rules.GetString(row, VALUE2)));
        // The trigger has to be attached before the rule is moved into the node.
        rule.AddBaseCondition(ConditionStateManager::CreateTriggerCompareCondition(rules.GetInt(row, TRIGGER)));
        mind.AddCondition(std::move(rule));
    }
}

}  // namespace

void Robot::BuildGraph(ConditionStateManager& graph, ERobotType type) {
    if (type == ERobotType::PROTECTED_NPC) {
        BuildEscort(graph);
    } else {
        BuildFollower(graph, type);
    }
    // The dead and invalid nodes get no conditions here, so an ally leaves them only when code
    // sets another state, as RobotInvalidState does in ComeBack.
    graph.CreateConditionState(RobotDeadState());
    graph.CreateConditionState(RobotInvalidState());
    ConditionState& mind = graph.CreateConditionState(RobotMindState(), false);
    graph.CurrentGraph().mMindState = &mind;
    AddMindRules(mind);
}

}  // namespace zy
