// Words for the graphics quality and what it costs.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "game/frame/game_app.h"
#include "game/fx/screen_flash_script.h"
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

// paint MODE [R G B] [HUE]: every part of the loadout takes that paint, as if chosen for the part it wears. Mode 0 is
// none, 1 the colour (green unless given, bytes), 2 to 10 the animated pairs; the hue is in hundredths.
void Paint(const ScriptLine& line) {
    UserState& profile = GameApp::GetInstance().GetUserState();
    if (!profile.bInit) GameApp::GetInstance().LoadGameDataIllegalWay();
    auto& loadout = profile.GetCurrentCustomize();
    const auto byte = [&](int index, int fallback) {
        return static_cast<uint8_t>(std::clamp(index < line.Count() ? line.Integer(index) : fallback, 0, 255));
    };
    for (size_t part = 0; part < loadout.mAvatarColorArray.size(); ++part) {
        AvatarColorData& paint = loadout.mAvatarColorArray[part];
        paint.mMode = byte(0, 0);
        paint.mColor = {byte(1, 40), byte(2, 220), byte(3, 90), 255};
        paint.mSliderValue = byte(4, 0);
        if (part < loadout.mAvatarIdArray.size()) paint.mCurrentEquipID = static_cast<uint8_t>(loadout.mAvatarIdArray[part]);
    }
    profile.SaveCurrentCustomize(true, 0);  // the campaign's own loadout, which the hub takes up again
}

// flash STRENGTH: the screen flash of a flash bomb, 1 when it went off in front of the soldier.
void Flash(const ScriptLine& line) {
    const Ref<Camera> camera = Camera::Main();
    const Ref<ScreenFlashScript> flash =
        camera ? camera->Owner().GetComponentInChildren<ScreenFlashScript>(Search::IncludeInactive) : nullptr;
    if (!flash) throw std::runtime_error("this scene has no screen flash");
    flash->Flash(line.Number(0));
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
ZY_SCRIPT_WORD("paint", Paint);
ZY_SCRIPT_WORD("flash", Flash);

}  // namespace zy
