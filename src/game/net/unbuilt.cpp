// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/net/network_manager.h"
#include "game/net/session_responses.h"

namespace zy {

void NetworkManager::StartNetworkRobot(UIRobot&, const std::string&, int) { Unbuilt("NetworkManager::StartNetworkRobot"); }
void NetworkManager::SendData() { Unbuilt("NetworkManager::SendData"); }
void NetworkManager::ProcessRobotReceivedPackets(UIRobot&) { Unbuilt("NetworkManager::ProcessRobotReceivedPackets"); }
void NetworkManager::CloseRobotConnection() { Unbuilt("NetworkManager::CloseRobotConnection"); }
void RoleLoginResponse::ProcessRobotLogic(UIRobot&) { Unbuilt("RoleLoginResponse::ProcessRobotLogic"); }
void TimeSynchronizeResponse::ProcessRobotLogic(UIRobot&) { Unbuilt("TimeSynchronizeResponse::ProcessRobotLogic"); }

}  // namespace zy
