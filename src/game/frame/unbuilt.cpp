// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/frame/game_app.h"

namespace zy {

auto GameApp::Load() -> uint8_t { return Unbuilt<uint8_t>("GameApp::Load"); }
auto GameApp::Save() -> bool { return Unbuilt<bool>("GameApp::Save"); }

}  // namespace zy
