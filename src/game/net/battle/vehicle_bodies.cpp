/*
 * Lays out the vehicle messages; the order of the Wire calls is the order of the fields.
 */
#include "game/net/battle/vehicle_requests.h"

namespace zy {

void GetOnVehicleBody::Fields(Wire& wire) {
    wire.Byte(vehicleType);
    // The type goes first because it decides whether a rider id follows at all.
    if (vehicleType.value == static_cast<int>(EVehicleType::LONG_SWORD_CANNON)) wire.Int(mainRiderId);
}

void VehicleGetOffBody::Fields(Wire& wire) { wire.Bool(mChangeState); }

}  // namespace zy
