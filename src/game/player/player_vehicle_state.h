#pragma once

namespace zy {

// What kind of seat a player occupies: none, a fixed cannon, or a vehicle that drives.
enum class EPlayerVehicleState { NONE, CANNON, CARRIER };

}  // namespace zy
