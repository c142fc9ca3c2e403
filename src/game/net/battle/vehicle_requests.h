// Getting on and off vehicles.
#pragma once

#include "game/net/request.h"
#include "game/vehicles/vehicle_types.h"

namespace zy {

struct GetOnVehicleBody {
    WireCode vehicleType = {};
    int mainRiderId = 0;  // only for a gun seat
    void Fields(Wire& wire);
};

struct PlayerGetOnVehicleRequest : RequestOf<RequestType::PlayerGetOnVehicle, GetOnVehicleBody> {
    explicit PlayerGetOnVehicleRequest(EVehicleType type) : RequestOf(Body{type}) {}
    // Asks for the gun seat of that player's long sword.
    explicit PlayerGetOnVehicleRequest(int driverId) : RequestOf(Body{EVehicleType::LONG_SWORD_CANNON, driverId}) {}
};

struct VehicleGetOffBody {
    bool mChangeState = false;  // false when the vehicle was destroyed under its rider
    void Fields(Wire& wire);
};

struct VehicleGetOffRequest : RequestOf<RequestType::VehicleGetOff, VehicleGetOffBody> {
    explicit VehicleGetOffRequest(bool gotOff);
};

}  // namespace zy
