/*
 * Runs a condition graph for one unit per frame. A node updates its wrapped state, then walks its
 * edges; the first edge whose tests pass and whose target accepts ends the walk. A target is
 * either another node, entered through the robot or enemy, or a message handed to the unit. The
 * AddCondition overloads all reduce to one edge built from a list of tests, and the lookups at the
 * end find nodes by state, tag or ID.
 */
#include "game/enemies/graphs/condition_graph.h"

#include "base/log.h"
#include "base/numbers.h"
#include "game/enemies/allies/robot.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_unit_state.h"

namespace zy {
namespace {

// Copies each test to the heap in argument order, which is also the order they are evaluated in.
template <class... Tests>
Condition Edge(NextNode next, Tests... tests) {
    Condition edge(std::move(next));
    (edge.AddBaseCondition(std::make_unique<Tests>(tests)), ...);
    return edge;
}

using Test = VoidCompareCondition;

}  // namespace

void Condition::AddBaseCondition(std::unique_ptr<BaseCompareCondition> test) {
    mBaseConditionList.push_back(std::move(test));
}

// Tests have side effects, so those after a failing one must not run.
bool Condition::IsTriggered(GameUnit& unit) {
    // An edge without tests passes at once, so edges added after it are reached only if its target
    // refuses.
    for (const auto& test : mBaseConditionList) {
        if (!test->IsTriggered(unit)) return false;
    }
    return true;
}

bool Condition::ActivateNextState(GameUnit& unit) {
    if (mNextNode.mMessage) {
        // Set before the call because the handler reads it from there. A message without data
        // stores null, which clears the previous message's data.
        MessageData = mNextNode.mMessage->mData.get();
        return unit.HandleMessage(mNextNode.mMessage->mMessage);
    }
    // A target built from a null message has neither node nor message; the edge then counts as not
    // taken.
    if (!mNextNode.mState) return false;

    if (auto* robot = dynamic_cast<Robot*>(&unit)) {
        robot->SetState(*mNextNode.mState);
        return true;
    }
    if (auto* enemy = dynamic_cast<Enemy*>(&unit)) {
        enemy->EnterNode(*mNextNode.mState);
        // Sends the node's ID, which FindByID can turn back into a node of the same graph.
        enemy->ReportState(mNextNode.mState->ID);
        return true;
    }
    LogError("{} is neither an enemy nor an ally, and has no graph", unit.Name);
    return false;
}

void ConditionState::AddCondition(Condition edge) { mConditionList.push_back(std::move(edge)); }

void ConditionState::AddCondition(NextNode next) { AddCondition(Edge(std::move(next))); }

void ConditionState::AddCondition(ConditionDelegate test, NextNode next) {
    AddCondition(Edge(std::move(next), Test(test)));
}

void ConditionState::AddCondition(ConditionDelegate test1, ConditionDelegate test2, NextNode next) {
    AddCondition(Edge(std::move(next), Test(test1), Test(test2)));
}

void ConditionState::AddCondition(ConditionDelegate test1, ConditionDelegate test2, ConditionDelegate test3,
                                  NextNode next) {
    AddCondition(Edge(std::move(next), Test(test1), Test(test2), Test(test3)));
}

void ConditionState::AddCondition(FloatConditionDelegate test, float value, NextNode next) {
    AddCondition(Edge(std::move(next), FloatCompareCondition(test, value)));
}

void ConditionState::AddCondition(Float2ConditionDelegate test, float value1, float value2, NextNode next) {
    AddCondition(Edge(std::move(next), Float2CompareCondition(test, value1, value2)));
}

void ConditionState::AddConditonStateFinish(NextNode next) {
    // Binds to the state wrapped at this moment. A later SetState does not redirect the test, so
    // call that first.
    AddCondition(Edge(std::move(next), StateFinishCondition(*mState)));
}

void ConditionState::AddConditonStateFinish(ConditionDelegate test, NextNode next) {
    AddCondition(Edge(std::move(next), StateFinishCondition(*mState), Test(test)));
}

void ConditionState::AddStartMessage(EConditionMessage message) { mStartMessageList.push_back(message); }

void ConditionState::AddEndMessage(EConditionMessage message) { mEndMessageList.push_back(message); }

void ConditionState::Update(GameUnit& creature) {
    mState->Update(creature);
    // The state above has already run, so other machines still animate the enemy but do not choose
    // its next node.
    if (creature.GameUnitType == EGameUnitType::ENEMY && !GameUnit::IsMasterPlayer()) return;
    for (Condition& edge : mConditionList) {
        // A refused message lets the walk go on, though the tests of that edge have already spent
        // their cool-downs.
        if (edge.IsTriggered(creature) && edge.ActivateNextState(creature)) return;
    }
}

// Finds only nodes registered in mStateDic; tagged nodes are not entered there.
ConditionState* CreatureConditionInfo::FindByState(const GameUnitState& state) const {
    const auto found = mStateDic.find(&state);
    return found == mStateDic.end() ? nullptr : found->second;
}

ConditionState* CreatureConditionInfo::FindByTag(const std::string& tag) const {
    const auto found = mStateTag.find(tag);
    return found == mStateTag.end() ? nullptr : found->second;
}

ConditionState* CreatureConditionInfo::FindByID(int id) const {
    // IDs start at 1, so ID 1 is index 0, and ID 0 gives index -1 and null.
    return HasIndex(mAllConditionState, id - 1) ? mAllConditionState[id - 1].get() : nullptr;
}

}  // namespace zy
