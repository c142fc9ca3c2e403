// Script words for vehicles and companions.
#include "drive/script.h"
#include "engine/core/object.h"
#include "game/companions/zy_void_savedata.h"
#include "game/frame/game_world.h"
#include "game/profile/user_state.h"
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

// companion KIND LEVEL: gives the soldier a companion (0 demoman ... 5 spy). It shows itself after 5 seconds.
void GiveCompanion(const ScriptLine& line) {
    UserState& profile = PlayerContext::DeviceProfile();
    ZyVoidResponseData companion;
    companion.id = profile.zyVoidList.Count() + 1;
    companion.type = ToByte(line.Integer(0));
    companion.level = ToByte(line.Integer(1));
    profile.AddNewZyVoid(companion.id, std::make_shared<ZyVoidSavedata>(companion));
    profile.ChangeEquipedZyVoid(companion.id);
    Soldier().spawnMyZyVoid();
}
ZY_SCRIPT_WORD("companion", GiveCompanion);

}  // namespace

}  // namespace zy
