// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "engine/math/vector.h"
#include "game/enemies/allies/robot.h"
#include "game/frame/game_unit_state.h"

namespace zy {

// Gives methods of Robot bodies that do no game work. Each one makes a single call to Unbuilt and
// passes its own qualified name, so the call tells which method was reached. Methods with a result
// name its type as the template argument and return what Unbuilt gives, while the void ones use
// the plain form. The bodies use no arguments and call no other method of Robot, so no order of
// calls matters among them.
auto Robot::RobotMoveIdleState() -> GameUnitState& { return Unbuilt<GameUnitState&>("Robot::RobotMoveIdleState"); }
auto Robot::RobotMoveCatchState() -> GameUnitState& { return Unbuilt<GameUnitState&>("Robot::RobotMoveCatchState"); }
auto Robot::RobotIdleState() -> GameUnitState& { return Unbuilt<GameUnitState&>("Robot::RobotIdleState"); }
auto Robot::RobotFireState() -> GameUnitState& { return Unbuilt<GameUnitState&>("Robot::RobotFireState"); }
auto Robot::RobotDeadState() -> GameUnitState& { return Unbuilt<GameUnitState&>("Robot::RobotDeadState"); }
auto Robot::RobotInvalidState() -> GameUnitState& { return Unbuilt<GameUnitState&>("Robot::RobotInvalidState"); }
auto Robot::RobotMindState() -> GameUnitState& { return Unbuilt<GameUnitState&>("Robot::RobotMindState"); }
// The parameters have types but no names, here and below, because the bodies don't use them. The
// types must still match the header, since they select the overload being defined.
void Robot::BuildGraph(ConditionStateManager&, ERobotType) { Unbuilt("Robot::BuildGraph"); }
// The Player base and the members with default initializers in the header are set up before this
// body runs.
Robot::Robot(ERobotType) { Unbuilt("Robot::Robot"); }
void Robot::Init() { Unbuilt("Robot::Init"); }
void Robot::Loop(float) { Unbuilt("Robot::Loop"); }
// The const belongs to the signature and has to agree with the header, or the definition matches
// no declared method.
auto Robot::InPlayingState() const -> bool { return Unbuilt<bool>("Robot::InPlayingState"); }
auto Robot::GetCollider() const -> Ref<Collider> { return Unbuilt<Ref<Collider>>("Robot::GetCollider"); }
auto Robot::GetAimType() const -> EAimType { return Unbuilt<EAimType>("Robot::GetAimType"); }
void Robot::UnderAttack(int) { Unbuilt("Robot::UnderAttack"); }
void Robot::OnDead() { Unbuilt("Robot::OnDead"); }
void Robot::UpdateNavMeshInCatching(bool) { Unbuilt("Robot::UpdateNavMeshInCatching"); }
auto Robot::HandleMessage(EConditionMessage) -> bool { return Unbuilt<bool>("Robot::HandleMessage"); }
auto Robot::HandleMindMessage(EConditionMessage) -> bool { return Unbuilt<bool>("Robot::HandleMindMessage"); }
auto Robot::NPCHandleMindMessage(EConditionMessage) -> bool { return Unbuilt<bool>("Robot::NPCHandleMindMessage"); }
// The five SetState overloads pass the same text, so the name alone doesn't tell which of them was
// called.
void Robot::SetState(ConditionState&, Robot::Layer) { Unbuilt("Robot::SetState"); }
void Robot::SetState(ConditionState&) { Unbuilt("Robot::SetState"); }
void Robot::SetState(GameUnitState&, Robot::Layer) { Unbuilt("Robot::SetState"); }
void Robot::SetState(GameUnitState&) { Unbuilt("Robot::SetState"); }
void Robot::SetState(const std::string&) { Unbuilt("Robot::SetState"); }
auto Robot::IsActing(const GameUnitState&) const -> bool { return Unbuilt<bool>("Robot::IsActing"); }
void Robot::Reset() { Unbuilt("Robot::Reset"); }
// The type appears twice, after the arrow and as the template argument, and both have to change if
// the header's return type does.
auto Robot::ChooseNextPoint() -> Vector3 { return Unbuilt<Vector3>("Robot::ChooseNextPoint"); }
void Robot::RandomChangeWeapon(const std::vector<float>&) { Unbuilt("Robot::RandomChangeWeapon"); }
void Robot::UpdateWeaponDamage() { Unbuilt("Robot::UpdateWeaponDamage"); }
void Robot::SetWeaponDamage(float) { Unbuilt("Robot::SetWeaponDamage"); }
void Robot::AddHPBar() { Unbuilt("Robot::AddHPBar"); }
auto Robot::GetCurrentIndexPercent() const -> float { return Unbuilt<float>("Robot::GetCurrentIndexPercent"); }
auto Robot::HandleEscortMessage(EConditionMessage) -> bool { return Unbuilt<bool>("Robot::HandleEscortMessage"); }
auto Robot::HandleDefenderMessage(EConditionMessage) -> bool { return Unbuilt<bool>("Robot::HandleDefenderMessage"); }
auto Robot::HandlePartnerMessage(EConditionMessage) -> bool { return Unbuilt<bool>("Robot::HandlePartnerMessage"); }
void Robot::GiveUniqueName() { Unbuilt("Robot::GiveUniqueName"); }
// Layer is a type nested in Robot, and is written here with its full name.
void Robot::StepLayer(Robot::Layer) { Unbuilt("Robot::StepLayer"); }
void Robot::WalkToNextPathPoint() { Unbuilt("Robot::WalkToNextPathPoint"); }
void Robot::FollowLeader() { Unbuilt("Robot::FollowLeader"); }
void Robot::RunToNextPoint(float) { Unbuilt("Robot::RunToNextPoint"); }
auto Robot::LeaderHitRecently() const -> bool { return Unbuilt<bool>("Robot::LeaderHitRecently"); }
auto Robot::TakeTarget(Ref<GameUnit>) -> bool { return Unbuilt<bool>("Robot::TakeTarget"); }
// The string is plain text that the compiler doesn't check against the method, so a rename has to
// change both.
void Robot::Vanish() { Unbuilt("Robot::Vanish"); }

}  // namespace zy
