#include "game/net/request.h"

#include "game/frame/game_app.h"
#include "game/net/network_manager.h"

namespace zy {

void SendToServer(std::unique_ptr<Request> request) {
    if (auto network = GameApp::GetInstance().GetNetworkManager()) network->SendRequest(std::move(request));
}

}  // namespace zy
