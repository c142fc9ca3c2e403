// Words for the graphics quality and what it costs.
#include <fmt/core.h>

#include <chrono>
#include <ctime>

#include "drive/script.h"
#include "engine/render/display.h"
#include "game/frame/game_app.h"
#include "game/profile/user_state.h"

namespace zy {
namespace {

// quality 0..3, as the options' slider sets it. A level reads it when it starts.
void Quality(const ScriptLine& line) {
    // Before the title has run, the save would be read later and take the quality back.
    if (!GameApp::GetInstance().GetUserState().bInit) GameApp::GetInstance().LoadGameDataIllegalWay();
    GraphicQuality& quality = GameApp::GetInstance().GetUserState().mGraphicQuality;
    quality.SetCapbility(line.Integer(0));
    quality.mSwitchBloom = quality.mSwitchColorCorrection = quality.mCapbility == DeviceCaps::Capbility::High;
}

// redraw COUNT: draws the present frame that often, and prints what one took.
void Redraw(const ScriptLine& line) {
    const int count = std::max(line.Integer(0), 1);
    Display::Draw();  // compiles the shaders
    Display::Present();
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processorStart = std::clock();
    for (int frame = 0; frame < count; ++frame) {
        Display::Draw();
        Display::Present();
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    fmt::print("{:.1f} ms a frame ({:.1f} ms of processor time), {} draws, {} triangles\n", took.count() / count,
               1000.0 * (std::clock() - processorStart) / CLOCKS_PER_SEC / count, Display::LastFrame().draws,
               Display::LastFrame().triangles);
}

}  // namespace

ZY_SCRIPT_WORD("quality", Quality);
ZY_SCRIPT_WORD("redraw", Redraw);

}  // namespace zy
