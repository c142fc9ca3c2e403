// The full-screen flash that blinds the player. It sits below the main camera.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace zy {

class ScreenFlashScript : public Component {
public:
    void Flash(float startAlpha);
    // Holds full strength for that long, then calls back and fades.
    void FlashSeconds(float seconds, std::function<void()> onFinish);
};

}  // namespace zy
