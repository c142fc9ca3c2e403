/*
 * Shows the flash at a given strength and fades it from flashStartTime, switching the renderer off
 * at zero. FlashSeconds moves that start to the end of the hold and keeps Update waiting on
 * constantFlashTimer until then.
 */
#include "game/fx/screen_flash_script.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "game/fx/fx_support.h"

namespace zy {

ZY_COMPONENT(ScreenFlashScript);

void ScreenFlashScript::Describe(Fields& f) { f("alphaPropertyName", alphaPropertyName); }

void ScreenFlashScript::Flash(float strength) {
    startAlpha = strength;
    flashStartTime = Time::Now();
    RendererOf(*this).SetEnabled(true);
    OwnMaterial(*this).SetFloat(alphaPropertyName, strength);
}

void ScreenFlashScript::FlashSeconds(float seconds, std::function<void()> onFinish) {
    Flash(1);
    flashStartTime += seconds;
    constantFlashTimer.SetTimer(seconds, false);
    OnFinish = std::move(onFinish);
}

void ScreenFlashScript::Update() {
    if (!constantFlashTimer.Ready()) return;
    // Emptied before the call, so the callback runs once and one set from inside it is kept.
    if (OnFinish) std::exchange(OnFinish, nullptr)();
    const float recovered = (Time::Now() - flashStartTime) / RecoveryTime;
    // The cube makes the fade start slowly: strength 1 is still 0.875 at half of RecoveryTime.
    const float alpha = startAlpha - recovered * recovered * recovered;
    if (alpha <= 0) return RendererOf(*this).SetEnabled(false);
    OwnMaterial(*this).SetFloat(alphaPropertyName, alpha);
}

}  // namespace zy
