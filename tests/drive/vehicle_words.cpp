// Script words for vehicles.
#include "drive/script.h"
#include "engine/core/object.h"
#include "game/frame/game_world.h"
#include "game/player/local_player.h"
#include "game/player/player_context.h"
#include "game/vehicles/vehicle.h"

namespace zy {

namespace {

constexpr float PICKUP_DISTANCE = 4;

Player& Soldier() {
    if (!PlayerContext::World()) throw ScriptFailure("no battle is running");
    return *PlayerContext::World()->GetLocalPlayer();
}

// vehicle TYPE: puts the pickup of that vehicle a few steps ahead of the soldier.
void PlaceVehicle(const ScriptLine& line) {
    const Vector3 ahead = Soldier().GetObject()->TransformPoint(Vector3::FORWARD * PICKUP_DISTANCE);
    GameWorld::TryCreatePickUp(LootType::VEHICLE, ahead, line.Number(0), 0);
}
ZY_SCRIPT_WORD("vehicle", PlaceVehicle);

// The type of the vehicle in which he is seated, or -1.
std::string Riding() {
    const Ref<Vehicle> vehicle = PlayerContext::World() ? Soldier().mVehicle : nullptr;
    const bool seated = vehicle && vehicle->InnerState() == Vehicle::EInnerState::FinishGetOn;
    return std::to_string(static_cast<int>(seated ? vehicle->VehicleType() : EVehicleType::NA));
}
ZY_SCRIPT_KEY("riding", Riding);

}  // namespace

}  // namespace zy
