// The full-screen flash that blinds the player. It sits below the main camera.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "game/frame/timer.h"

namespace zy {

class ScreenFlashScript : public Component {
public:
    void Flash(float strength);
    // Holds full strength for that long, then calls back and fades. A second call replaces the callback.
    void FlashSeconds(float seconds, std::function<void()> onFinish);

    void Describe(Fields& f) override;
    void Update() override;

    float RecoveryTime = 5;  // for a flash of strength 1
    std::string alphaPropertyName = "_Alpha";

private:
    float flashStartTime = 0;
    float startAlpha = 0;
    Timer constantFlashTimer{0, true};
    std::function<void()> OnFinish;
};

}  // namespace zy
