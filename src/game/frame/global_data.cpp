#include "game/frame/global_data.h"

#include "engine/core/object.h"
#include "game/player/local_player.h"
#include "game/player/remote_player.h"

namespace zy {

GlobalData::RoomData GlobalData::CreateRoomData;

GlobalData& GlobalData::GetInstance() {
    // Never destroyed: the units that it may hold must not outlive the engine.
    static auto* instance = new GlobalData;
    return *instance;
}

void GlobalData::DropCarriedPlayers() {
    if (mPlayer) Destroy(mPlayer->GetObject());
    for (const auto& player : RemotePlayerList) Destroy(player->GetObject());
    for (const auto& companion : Companions) Destroy(companion->GetObject());
    mPlayer.reset();
    RemotePlayerList.clear();
    Companions.clear();
    ItemArray.reset();
    ItemPlaces.reset();
}

}  // namespace zy
