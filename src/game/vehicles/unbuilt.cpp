// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "engine/math/vector.h"
#include "game/frame/damage_property.h"
#include "game/vehicles/rider_states.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_long_sword.h"
#include "game/vehicles/vehicle_weapon.h"

namespace zy {

void VehicleIdleState::NextState(Player&, float) { Unbuilt("VehicleIdleState::NextState"); }
// Start of the same class has no line here; its body is in rider_states.cpp.
void VehicleAttackState::NextState(Player&, float) { Unbuilt("VehicleAttackState::NextState"); }
auto Vehicle::Create(EVehicleType) -> std::shared_ptr<Vehicle> { return Unbuilt<std::shared_ptr<Vehicle>>("Vehicle::Create"); }
auto Vehicle::GetForward() const -> Vector3 { return Unbuilt<Vector3>("Vehicle::GetForward"); }
void Vehicle::Init(Object&) { Unbuilt("Vehicle::Init"); }
void Vehicle::Open(Player&) { Unbuilt("Vehicle::Open"); }
void Vehicle::SetRemoteRider(Player&) { Unbuilt("Vehicle::SetRemoteRider"); }
void Vehicle::GetOn() { Unbuilt("Vehicle::GetOn"); }
void Vehicle::FinishGetOn() { Unbuilt("Vehicle::FinishGetOn"); }
void Vehicle::GetOff() { Unbuilt("Vehicle::GetOff"); }
void Vehicle::StopAllSound() { Unbuilt("Vehicle::StopAllSound"); }
void Vehicle::DeadOff() { Unbuilt("Vehicle::DeadOff"); }
void Vehicle::Loop() { Unbuilt("Vehicle::Loop"); }
void Vehicle::ResetDeadTime() { Unbuilt("Vehicle::ResetDeadTime"); }
auto Vehicle::GetRemainTimePercentage() const -> float { return Unbuilt<float>("Vehicle::GetRemainTimePercentage"); }
void Vehicle::ReduceDuringTime(float) { Unbuilt("Vehicle::ReduceDuringTime"); }
// The answer tells the caller whether the vehicle took the hit.
auto Vehicle::AbsorbDamage(int, const Vector3&) -> bool { return Unbuilt<bool>("Vehicle::AbsorbDamage"); }
auto VehicleLongSword::CanGetOn() const -> bool { return Unbuilt<bool>("VehicleLongSword::CanGetOn"); }
auto VehicleLongSword::GetSubRider() const -> Ref<Player> { return Unbuilt<Ref<Player>>("VehicleLongSword::GetSubRider"); }
void VehicleLongSword::SetSubRider(Ref<Player>) { Unbuilt("VehicleLongSword::SetSubRider"); }
// Takes the weapon's numbers one by one, in the order in which ReadWeaponConfig fills them in:
// four numbers, the damage type, one more number. Vehicle itself calls the form that takes a whole
// config. The four numbers share a type, so the compiler does not notice two of them swapped.
void VehicleWeapon::Init(Player&, float, float, float, float, PlayerDamageType, float) { Unbuilt("VehicleWeapon::Init"); }
void VehicleWeapon::AddGunPoint(Ref<Object>) { Unbuilt("VehicleWeapon::AddGunPoint"); }
// True means that a shot may go now: VehicleAttackState fires on it, by way of Vehicle::CoolDown.
auto VehicleWeapon::CoolDown() const -> bool { return Unbuilt<bool>("VehicleWeapon::CoolDown"); }
void VehicleWeapon::CreateTrajectory() { Unbuilt("VehicleWeapon::CreateTrajectory"); }
// Returned by value, so the complete type has to be known here; a forward declaration would not
// do, hence the include of damage_property.h.
auto VehicleWeapon::CreateDamageProperty() const -> DamageProperty { return Unbuilt<DamageProperty>("VehicleWeapon::CreateDamageProperty"); }

}  // namespace zy
