// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/enemies/graphs/compare_conditions.h"
#include "game/enemies/graphs/condition_graph.h"
#include "game/enemies/graphs/condition_state_manager.h"

namespace zy {

// The template argument repeats the function's return type, which lets the call stand as the
// return expression, so a changed signature needs both altered together. The string is plain text
// that the compiler does not check against the function's name, so a rename has to be made there
// by hand as well.
auto StateFinishCondition::IsTriggered(GameUnit&) -> bool { return Unbuilt<bool>("StateFinishCondition::IsTriggered"); }
auto CDCompareCondition::IsTriggered(GameUnit&) -> bool { return Unbuilt<bool>("CDCompareCondition::IsTriggered"); }
// Functions that return nothing use the plain call with no template argument.
void CDCompareCondition::SetTimerInterval(float) { Unbuilt("CDCompareCondition::SetTimerInterval"); }
auto CDCompareCondition::GetLastTime(GameUnit&) -> float { return Unbuilt<float>("CDCompareCondition::GetLastTime"); }
void CDCompareCondition::SetLastTime(GameUnit&, float) { Unbuilt("CDCompareCondition::SetLastTime"); }
auto CDCompareCondition::TimerAllows() -> bool { return Unbuilt<bool>("CDCompareCondition::TimerAllows"); }
auto DynamicCDFloat2CompareCondition::IsTriggered(GameUnit&) -> bool { return Unbuilt<bool>("DynamicCDFloat2CompareCondition::IsTriggered"); }
auto PerKillCompareCondition::IsTriggered(GameUnit&) -> bool { return Unbuilt<bool>("PerKillCompareCondition::IsTriggered"); }
// The pointer is taken by value, so the caller gives up ownership with the call. The parameter is
// unnamed and stored nowhere, so the condition is destroyed along with it.
void Condition::AddBaseCondition(std::unique_ptr<BaseCompareCondition>) { Unbuilt("Condition::AddBaseCondition"); }
auto Condition::IsTriggered(GameUnit&) -> bool { return Unbuilt<bool>("Condition::IsTriggered"); }
auto Condition::ActivateNextState(GameUnit&) -> bool { return Unbuilt<bool>("Condition::ActivateNextState"); }
auto Condition::IsStatePassTime(GameUnit&, float) -> bool { return Unbuilt<bool>("Condition::IsStatePassTime"); }
auto Condition::IsReachTargetPosition(GameUnit&) -> bool { return Unbuilt<bool>("Condition::IsReachTargetPosition"); }
auto Condition::IsHaveTarget(GameUnit&) -> bool { return Unbuilt<bool>("Condition::IsHaveTarget"); }
auto Condition::IsNoTarget(GameUnit&) -> bool { return Unbuilt<bool>("Condition::IsNoTarget"); }
auto Condition::IsHitTarget(GameUnit&) -> bool { return Unbuilt<bool>("Condition::IsHitTarget"); }
auto Condition::IsGameStart(GameUnit&) -> bool { return Unbuilt<bool>("Condition::IsGameStart"); }
auto Condition::IsHpBelow(GameUnit&, float) -> bool { return Unbuilt<bool>("Condition::IsHpBelow"); }
auto Condition::IsTargetInRangeSqrHorizontal(GameUnit&, float) -> bool { return Unbuilt<bool>("Condition::IsTargetInRangeSqrHorizontal"); }
auto Condition::IsAnimationFinished(GameUnit&) -> bool { return Unbuilt<bool>("Condition::IsAnimationFinished"); }
auto Condition::IsAnimationPlayed(GameUnit&, float) -> bool { return Unbuilt<bool>("Condition::IsAnimationPlayed"); }
auto Condition::IsHardMode(GameUnit&) -> bool { return Unbuilt<bool>("Condition::IsHardMode"); }
auto Condition::IsInMeleeAttackRange(GameUnit&) -> bool { return Unbuilt<bool>("Condition::IsInMeleeAttackRange"); }
auto Condition::IsInRangeAttackRange(GameUnit&) -> bool { return Unbuilt<bool>("Condition::IsInRangeAttackRange"); }
auto Condition::NoIceArmor(GameUnit&) -> bool { return Unbuilt<bool>("Condition::NoIceArmor"); }
auto Condition::IsDemsterRotateFinish(GameUnit&) -> bool { return Unbuilt<bool>("Condition::IsDemsterRotateFinish"); }
auto Condition::IsMoveIdleFinish(GameUnit&) -> bool { return Unbuilt<bool>("Condition::IsMoveIdleFinish"); }
auto Condition::IsNPCIdleFinish(GameUnit&) -> bool { return Unbuilt<bool>("Condition::IsNPCIdleFinish"); }
auto Condition::IsAttackIdleFinish(GameUnit&) -> bool { return Unbuilt<bool>("Condition::IsAttackIdleFinish"); }
auto Condition::IsAttackFinish(GameUnit&) -> bool { return Unbuilt<bool>("Condition::IsAttackFinish"); }
auto Condition::IsAttackKilled(GameUnit&) -> bool { return Unbuilt<bool>("Condition::IsAttackKilled"); }
auto Condition::IsMoveStatePassTime(GameUnit&, float) -> bool { return Unbuilt<bool>("Condition::IsMoveStatePassTime"); }
auto Condition::IsJustReturnedToGame(GameUnit&) -> bool { return Unbuilt<bool>("Condition::IsJustReturnedToGame"); }
auto Condition::HasKilledEnemy(GameUnit&, float) -> bool { return Unbuilt<bool>("Condition::HasKilledEnemy"); }
auto Condition::PerKilledEnemy(GameUnit&, int, int) -> bool { return Unbuilt<bool>("Condition::PerKilledEnemy"); }
auto Condition::IsPlayerHpBelow(GameUnit&, float) -> bool { return Unbuilt<bool>("Condition::IsPlayerHpBelow"); }
auto Condition::IsSurroundedByEnemies(GameUnit&, float, float) -> bool { return Unbuilt<bool>("Condition::IsSurroundedByEnemies"); }
auto Condition::IsEliteEnemyClose(GameUnit&, float) -> bool { return Unbuilt<bool>("Condition::IsEliteEnemyClose"); }
auto Condition::IsPlayerNotHitTargetIn(GameUnit&, float) -> bool { return Unbuilt<bool>("Condition::IsPlayerNotHitTargetIn"); }
auto Condition::IsEnemyBehindPlayer(GameUnit&, float, float) -> bool { return Unbuilt<bool>("Condition::IsEnemyBehindPlayer"); }
// The AddCondition overloads all pass the same text, so the name alone does not tell which of them
// was called. They differ in the number and kind of tests before the NextNode, and in the numbers
// that go with those tests.
void ConditionState::AddCondition(Condition) { Unbuilt("ConditionState::AddCondition"); }
void ConditionState::AddCondition(NextNode) { Unbuilt("ConditionState::AddCondition"); }
void ConditionState::AddCondition(ConditionDelegate, NextNode) { Unbuilt("ConditionState::AddCondition"); }
void ConditionState::AddCondition(ConditionDelegate, ConditionDelegate, NextNode) { Unbuilt("ConditionState::AddCondition"); }
void ConditionState::AddCondition(ConditionDelegate, ConditionDelegate, ConditionDelegate, NextNode) { Unbuilt("ConditionState::AddCondition"); }
// The number follows its test and precedes the node, the order in which edges are written:
// IsStatePassTime, 6, idle.
void ConditionState::AddCondition(FloatConditionDelegate, float, NextNode) { Unbuilt("ConditionState::AddCondition"); }
void ConditionState::AddCondition(Float2ConditionDelegate, float, float, NextNode) { Unbuilt("ConditionState::AddCondition"); }
// The spelling of this name is part of the class's interface: definition, declaration and callers
// must agree on it letter for letter.
void ConditionState::AddConditonStateFinish(NextNode) { Unbuilt("ConditionState::AddConditonStateFinish"); }
void ConditionState::AddConditonStateFinish(ConditionDelegate, NextNode) { Unbuilt("ConditionState::AddConditonStateFinish"); }
void ConditionState::AddStartMessage(EConditionMessage) { Unbuilt("ConditionState::AddStartMessage"); }
void ConditionState::AddEndMessage(EConditionMessage) { Unbuilt("ConditionState::AddEndMessage"); }
void ConditionState::Update(GameUnit&) { Unbuilt("ConditionState::Update"); }
// The three lookups are const but hand out a pointer to a node that can be modified, so a const
// graph does not make its nodes read-only for whoever searches it.
auto CreatureConditionInfo::FindByState(const GameUnitState&) const -> ConditionState* { return Unbuilt<ConditionState*>("CreatureConditionInfo::FindByState"); }
auto CreatureConditionInfo::FindByTag(const std::string&) const -> ConditionState* { return Unbuilt<ConditionState*>("CreatureConditionInfo::FindByTag"); }
auto CreatureConditionInfo::FindByID(int) const -> ConditionState* { return Unbuilt<ConditionState*>("CreatureConditionInfo::FindByID"); }
// Here the template argument is itself a reference type, so Unbuilt has to be usable with T& as
// well as with plain values. The same goes for the other functions below that return a reference.
auto ConditionStateManager::GetInstance() -> ConditionStateManager& { return Unbuilt<ConditionStateManager&>("ConditionStateManager::GetInstance"); }
void ConditionStateManager::InitConditionState(GameUnit&) { Unbuilt("ConditionStateManager::InitConditionState"); }
auto ConditionStateManager::CreateConditionState(GameUnitState&, bool) -> ConditionState& { return Unbuilt<ConditionState&>("ConditionStateManager::CreateConditionState"); }
auto ConditionStateManager::CreateConditionState(GameUnitState&, const char*) -> ConditionState& { return Unbuilt<ConditionState&>("ConditionStateManager::CreateConditionState"); }
// CommonEnemyNodes consists of references and so has no default value: Unbuilt cannot produce one
// by writing T{}.
auto ConditionStateManager::CreateCommonEnemyNodes() -> CommonEnemyNodes { return Unbuilt<CommonEnemyNodes>("ConditionStateManager::CreateCommonEnemyNodes"); }
auto ConditionStateManager::CurrentGraph() -> CreatureConditionInfo& { return Unbuilt<CreatureConditionInfo&>("ConditionStateManager::CurrentGraph"); }
// A unique_ptr can be moved but not copied, which Unbuilt's return type has to allow for.
// Ownership of the result goes to the caller.
auto ConditionStateManager::CreateTriggerCompareCondition(int) -> std::unique_ptr<BaseCompareCondition> { return Unbuilt<std::unique_ptr<BaseCompareCondition>>("ConditionStateManager::CreateTriggerCompareCondition"); }
auto ConditionStateManager::CreateTriggerConditionMessage(int, const std::string&, const std::string&) -> std::unique_ptr<ConditionMessage> { return Unbuilt<std::unique_ptr<ConditionMessage>>("ConditionStateManager::CreateTriggerConditionMessage"); }
auto ConditionStateManager::GraphFor(GameUnit&, int) -> const CreatureConditionInfo& { return Unbuilt<const CreatureConditionInfo&>("ConditionStateManager::GraphFor"); }
void ConditionStateManager::InitState(GameUnit&) { Unbuilt("ConditionStateManager::InitState"); }

}  // namespace zy
