// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "engine/math/vector.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"

namespace zy {

// Every body hands its own qualified name to Unbuilt, and the compiler does not check that string,
// so a rename has to change both. A definition added in another source file replaces the line
// here, since two definitions of one non-inline function fail to link.
void NavAgent::Describe(Fields&) { Unbuilt("NavAgent::Describe"); }
void NavAgent::OnEnable() { Unbuilt("NavAgent::OnEnable"); }
void NavAgent::OnDisable() { Unbuilt("NavAgent::OnDisable"); }
// The result type is named in angle brackets because the string argument gives the compiler
// nothing to deduce it from.
auto NavAgent::SetDestination(Vector3) -> bool { return Unbuilt<bool>("NavAgent::SetDestination"); }
auto NavAgent::Destination() const -> Vector3 { return Unbuilt<Vector3>("NavAgent::Destination"); }
auto NavAgent::HasPath() const -> bool { return Unbuilt<bool>("NavAgent::HasPath"); }
auto NavAgent::RemainingDistance() const -> float { return Unbuilt<float>("NavAgent::RemainingDistance"); }
auto NavAgent::SteeringTarget() const -> Vector3 { return Unbuilt<Vector3>("NavAgent::SteeringTarget"); }
void NavAgent::ResetPath() { Unbuilt("NavAgent::ResetPath"); }
void NavAgent::Stop() { Unbuilt("NavAgent::Stop"); }
void NavAgent::Resume() { Unbuilt("NavAgent::Resume"); }
auto NavAgent::Velocity() const -> Vector3 { return Unbuilt<Vector3>("NavAgent::Velocity"); }
void NavAgent::SetVelocity(Vector3) { Unbuilt("NavAgent::SetVelocity"); }
auto NavAgent::IsOnMesh() const -> bool { return Unbuilt<bool>("NavAgent::IsOnMesh"); }
auto NavAgent::Warp(Vector3) -> bool { return Unbuilt<bool>("NavAgent::Warp"); }
void NavAgent::Move(Vector3) { Unbuilt("NavAgent::Move"); }
// The second parameter is unnamed and not passed on, so this body writes nothing to the caller's
// variable.
auto NavAgent::Raycast(Vector3, Vector3&) const -> bool { return Unbuilt<bool>("NavAgent::Raycast"); }
void NavObstacle::Describe(Fields&) { Unbuilt("NavObstacle::Describe"); }
void NavObstacle::OnEnable() { Unbuilt("NavObstacle::OnEnable"); }
void NavObstacle::OnDisable() { Unbuilt("NavObstacle::OnDisable"); }
// Navigation is a namespace, so the qualified name must match a declaration in its header: a
// changed parameter list is an error here, not a new overload. The default area mask stays in the
// header, as it may be given only once.
auto Navigation::SamplePosition(Vector3, float, int) -> std::optional<Vector3> { return Unbuilt<std::optional<Vector3>>("Navigation::SamplePosition"); }
auto Navigation::FindPath(Vector3, Vector3, int) -> std::vector<Vector3> { return Unbuilt<std::vector<Vector3>>("Navigation::FindPath"); }
auto Navigation::Raycast(Vector3, Vector3, Vector3&, int) -> bool { return Unbuilt<bool>("Navigation::Raycast"); }

}  // namespace zy
