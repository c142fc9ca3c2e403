#pragma once

#include "engine/core/component.h"
#include "game/frame/timer.h"

namespace zy {

// With the auto-hide option on, fades a stick out once it has been held for a second, and back in on release.
// Both objects carry an alpha tween whose forward direction leads to the shown state.
class JoystickHide : public Component {
public:
    Ref<Object> inner;
    Ref<Object> outer;

    static Ref<JoystickHide> GetInstance();

    // Reads the option again.
    void Fresh();
    void OnPress(bool pressed);

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    void Fade(bool show);

    Timer pressTimer;
    bool enableHide = false;
};

}  // namespace zy
