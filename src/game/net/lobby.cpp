/*
 * Returns a lobby to having no room, and creates the player's own on first use.
 */
#include "game/net/lobby.h"

namespace zy {

Lobby& Lobby::GetInstance() {
    static Lobby instance;
    return instance;
}

void Lobby::LeaveRoom() {
    IsMasterPlayer = false;
    currentRoomID = NO_ROOM;
}

}  // namespace zy
