#pragma once

#include "engine/core/component.h"

namespace zy {

// Tells the player when a game controller is plugged in or out, once its routine has been started.
class JoyStickController : public Component {
public:
    static inline bool IsControllerConnected = false;
    static inline Ref<JoyStickController> instance;

    Task CheckForControllers();

    void OnCreate() override { instance = this; }
};

}  // namespace zy
