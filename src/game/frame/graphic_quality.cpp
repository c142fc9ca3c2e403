/*
 * Rates the device and turns a rating into render settings. Detect only returns a level; nothing
 * changes until SetCapbility is called with one.
 */
#include "game/frame/graphic_quality.h"

#include "engine/math/scalar.h"
#include "engine/render/display.h"
#include "engine/render/render_settings.h"
#include "game/services/android_plugin_script.h"

namespace zy {

namespace {

constexpr int FULL_SHADER_DETAIL = 1000;
constexpr int LOW_SHADER_DETAIL = 200;

DeviceCaps::Capbility CapbilityOf(int level) {
    // Out-of-range levels go to the nearest end, so -1 becomes Low and 7 becomes High.
    return static_cast<DeviceCaps::Capbility>(Clamp(level, 0, static_cast<int>(DeviceCaps::Capbility::High)));
}

}  // namespace

DeviceCaps::Capbility DeviceCaps::Detect() {
    // Shadow maps and image effects double the work of a frame, which only a graphics card can spare.
    if (Display::IsSoftwareWindow()) return Capbility::General;
    if (AndroidPluginScript::IsPC()) return Capbility::High;
    return CapbilityOf(AndroidPluginScript::CheckDevice());
}

void GraphicQuality::SetCapbility(int level) {
    mCapbility = CapbilityOf(level);
    const bool capable = mCapbility >= DeviceCaps::Capbility::Middle;
    QualitySettings& quality = QualitySettings::Current();
    quality.level = capable ? 1 : 0;
    // Only Low gets the reduced detail; General keeps full shaders although its quality level is
    // 0.
    quality.maximumShaderLod = mCapbility == DeviceCaps::Capbility::Low ? LOW_SHADER_DETAIL : FULL_SHADER_DETAIL;
    if (capable) return;
    // Dropping below Middle clears both switches, and a later rise does not turn them on again.
    mSwitchBloom = false;
    mSwitchColorCorrection = false;
}

}  // namespace zy
