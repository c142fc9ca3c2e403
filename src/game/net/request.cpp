/*
 * Routes each request to the tap, when one is set, and then to the application's connection.
 */
#include "game/net/request.h"

#include "game/frame/game_app.h"
#include "game/net/network_manager.h"
#include "game/net/request_tap.h"

namespace zy {

namespace {
std::function<void(const Request&)> gTap;
}  // namespace

RequestTap::RequestTap(std::function<void(const Request&)> handler) { gTap = std::move(handler); }

RequestTap::~RequestTap() { gTap = nullptr; }

void SendToServer(std::unique_ptr<Request> request) {
    // The tap must run first, since the move below gives the request away.
    if (gTap) gTap(*request);
    if (auto network = GameApp::GetInstance().GetNetworkManager()) network->SendRequest(std::move(request));
}

}  // namespace zy
