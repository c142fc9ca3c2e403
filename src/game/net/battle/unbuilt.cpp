// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/net/battle/enemy_responses.h"
#include "game/net/battle/player_responses.h"

namespace zy {

// Each override in this group does nothing but pass its own qualified name to Unbuilt.
void SendTransformStateResponse::ProcessLogic() { Unbuilt("SendTransformStateResponse::ProcessLogic"); }
// Connection::RunReceiver calls ReadData on the receiver thread before the response is queued, so
// an exception that leaves it ends the receive loop and marks the manager disconnected.
void GetSceneStateResponse::ReadData(const std::vector<std::uint8_t>&) { Unbuilt("GetSceneStateResponse::ReadData"); }
void GetSceneStateResponse::ProcessLogic() { Unbuilt("GetSceneStateResponse::ProcessLogic"); }
void EnemySpawnResponse::ProcessLogic() { Unbuilt("EnemySpawnResponse::ProcessLogic"); }
void EnemyChangeTargetResponse::ProcessLogic() { Unbuilt("EnemyChangeTargetResponse::ProcessLogic"); }
void EnemyStateResponse::ProcessLogic() { Unbuilt("EnemyStateResponse::ProcessLogic"); }
void EnemyOnHitResponse::ProcessLogic() { Unbuilt("EnemyOnHitResponse::ProcessLogic"); }

}  // namespace zy
