#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace zy {

class Joystick;

// Places the two sticks on the sides the player chose, and measures them on the screen for the input controller.
// Its object has the anchors "Anchor-BottomLeft" (move stick) and "Anchor-BottomRight" (shoot stick) as children.
class JoystickManager : public Component {
public:
    Ref<Joystick> m_MoveJoystick;
    Ref<Joystick> m_ShootJoystick;

    static Ref<JoystickManager> GetInstance();

    void Hide();
    void Show();
    void ChangeSide();
    Vector2 GetMoveJoystickCenter() const;
    Vector2 GetShootJoystickCenter() const;
    float GetMoveJoystickRadius() const;
    float GetShootJoystickRadius() const;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;

private:
    Vector2 ScreenCenter(const Joystick& stick) const;
    bool Measure();

    bool mInit = false;
    bool mChangeSide = false;
};

}  // namespace zy
