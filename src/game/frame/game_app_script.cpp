/*
 * Runs the application loop on every update and, at most once every three seconds of real time,
 * polls the joystick names to keep a shared connected flag current.
 */
#include "game/frame/game_app_script.h"

#include "base/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/frame/game_app.h"

namespace zy {

namespace {

constexpr float CONTROLLER_CHECK_INTERVAL = 3;

}

ZY_COMPONENT(GameAppScript);

void GameAppScript::Update() {
    GameApp::GetInstance().Loop(Time::Delta());
    if (Time::RealNow() < mNextControllerCheck) return;
    mNextControllerCheck = Time::RealNow() + CONTROLLER_CHECK_INTERVAL;
    CheckController();
}

void GameAppScript::CheckController() {
    const std::vector<std::string> names = Input::JoystickNames();
    // Only a change between none and some gets past here, so a second pad joining the first is not
    // logged.
    if (IsControllerConnected == !names.empty()) return;
    IsControllerConnected = !names.empty();
    for (const std::string& name : names) Log("{} Connected!", name);
    if (names.empty()) Log("Disconnected");
}

}  // namespace zy
