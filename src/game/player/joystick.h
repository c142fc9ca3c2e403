#pragma once

#include "engine/core/component.h"
#include "gui/event_listener.h"

namespace zy {

// The look of an on-screen stick: a knob that follows the finger inside a ring. InputController reads the touches.
class Joystick : public Component, public gui::PointerHandler {
public:
    Ref<Object> inner;
    Ref<Object> outer;
    float radius = 60;  // how far the knob may move, in layout units

    void Hide();
    void Show();
    void OnDrag(Vector2 screenDelta) override;
    void OnPress(bool pressed) override;

    void Describe(Fields& f) override;
    void Start() override;

private:
    void SetShown(bool shown);

    Vector2 initInnerPos;
};

}  // namespace zy
