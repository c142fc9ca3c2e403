// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/net/network_manager.h"
#include "game/net/request.h"

namespace zy {

void NetworkManager::StartNetwork(const std::string&, int) { Unbuilt("NetworkManager::StartNetwork"); }
void NetworkManager::SendRequest(std::unique_ptr<Request>) { Unbuilt("NetworkManager::SendRequest"); }
void NetworkManager::ProcessReceivedPackets() { Unbuilt("NetworkManager::ProcessReceivedPackets"); }
auto NetworkManager::IsConnected() const -> bool { return Unbuilt<bool>("NetworkManager::IsConnected"); }
void NetworkManager::CloseConnection() { Unbuilt("NetworkManager::CloseConnection"); }
auto NetworkManager::GetExceptionMessage() const -> std::string { return Unbuilt<std::string>("NetworkManager::GetExceptionMessage"); }
void NetworkManager::StartNetworkRobot(UIRobot&, const std::string&, int) { Unbuilt("NetworkManager::StartNetworkRobot"); }
void NetworkManager::SendData() { Unbuilt("NetworkManager::SendData"); }
void NetworkManager::ProcessRobotReceivedPackets(UIRobot&) { Unbuilt("NetworkManager::ProcessRobotReceivedPackets"); }
void NetworkManager::CloseRobotConnection() { Unbuilt("NetworkManager::CloseRobotConnection"); }

}  // namespace zy
