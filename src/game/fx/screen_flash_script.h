#pragma once

#include <functional>

#include "engine/core/component.h"
#include "game/frame/timer.h"

namespace zy {

// The full-screen flash that blinds the player. It sits below the main camera.
class ScreenFlashScript : public Component {
public:
    void Flash(float strength);
    // Holds full strength for that long, then calls back and fades.
    void FlashSeconds(float seconds, std::function<void()> onFinish);

    void Update() override;

private:
    static constexpr float RecoveryTime = 5;  // seconds in which a full flash fades

    float startAlpha = 0;
    float flashStartTime = 0;
    Timer mHoldTimer{0, true};
    std::function<void()> OnFinish;
};

}  // namespace zy
