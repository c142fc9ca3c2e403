// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/net/room_responses.h"

namespace zy {

void CreateRoomResponse::ProcessLogic() { Unbuilt("CreateRoomResponse::ProcessLogic"); }
void JoinRoomResponse::ProcessLogic() { Unbuilt("JoinRoomResponse::ProcessLogic"); }
void GetRoomListResponse::ProcessLogic() { Unbuilt("GetRoomListResponse::ProcessLogic"); }
void GetRoomDataResponse::ProcessLogic() { Unbuilt("GetRoomDataResponse::ProcessLogic"); }
void StartGameResponse::ProcessLogic() { Unbuilt("StartGameResponse::ProcessLogic"); }
void SetMasterPlayerResponse::ProcessLogic() { Unbuilt("SetMasterPlayerResponse::ProcessLogic"); }

}  // namespace zy
