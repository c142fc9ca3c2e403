/*
 * Steps the game world twice a frame, in Update and LateUpdate, once Init has made it.
 */
#include "game/frame/main_script.h"

#include "engine/core/time.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/net/network_manager.h"
#include "game/net/time_manager.h"

namespace zy {

ZY_COMPONENT(MainScript);

void MainScript::Init() {
    GameApp& app = GameApp::GetInstance();
    // Stays null outside multiplayer, which is how Update knows to skip the network.
    if (app.GetGameMode().IsMultiPlayer()) mNetwork = app.GetNetworkManager();
    app.CreateGameWorld();
    mInited = true;
}

void MainScript::Update() {
    if (!mInited) return;
    if (mNetwork) {
        TimeManager::GetInstance().Loop();
        // Packets come before the world's step, so that it works with what has just arrived.
        mNetwork->ProcessReceivedPackets();
    }
    if (const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld()) world->Loop(Time::Delta());
}

void MainScript::LateUpdate() {
    if (!mInited) return;
    if (const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld()) world->LateLoop(Time::Delta());
}

}  // namespace zy
