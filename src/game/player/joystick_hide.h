#pragma once

#include "engine/core/component.h"
#include "game/frame/timer.h"
#include "gui/event_listener.h"

namespace zy {

// With the auto-hide option on, fades a stick out once it has been held for a second, and back in on release.
// Both objects carry an alpha tween whose forward direction leads to the shown state.
class JoystickHide : public Component, public gui::PointerHandler {
public:
    Ref<Object> inner;
    Ref<Object> outer;

    static Ref<JoystickHide> GetInstance();

    // Reads the option again.
    void Fresh();
    void OnPress(bool pressed) override;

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
