#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace zy {

// The look of an on-screen stick: a knob that follows the finger inside a ring. InputController reads the touches.
class Joystick : public Component {
public:
    Ref<Object> inner;
    Ref<Object> outer;
    float radius = 60;  // how far the knob may move, in layout units

    void Hide();
    void Show();
    void OnDrag(const Vector2& delta);
    void OnPress(bool pressed);

    void Describe(Fields& f) override;
    void Start() override;

private:
    void SetShown(bool shown);

    Vector2 initInnerPos;
};

}  // namespace zy
