// The HUD's weapon switch button.
#pragma once

#include "engine/core/component.h"

namespace zy {

class StateWeapon : public Component {
public:
    // Reads the player's weapons again.
    void Refresh();
    void OnPress(bool isPressed);
    void ChangeWeaponByJoystick();
    void ChangeWeapon();
    void Show();
    void Hide();
};

}  // namespace zy
