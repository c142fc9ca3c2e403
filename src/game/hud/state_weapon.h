// The HUD's weapon switch button, with the rail gun's charge bar and the mark that his gun keeps firing by itself.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "gui/event_listener.h"

namespace zy {

class Weapon;

namespace gui {
class Sprite;
}

class StateWeapon : public Component, public gui::PointerHandler {
public:
    // Reads the player's weapons again.
    void Refresh();
    void OnPress(bool isPressed) override;
    void ChangeWeaponByJoystick();
    // Equips the weapon that the button has come to.
    void ChangeWeapon();
    void Show();
    void Hide();

    void Describe(Fields& f) override;
    void OnCreate() override { Refresh(); }
    void Update() override;

private:
    void Equip();

    Ref<gui::Sprite> m_Weapon;
    Ref<gui::Sprite> m_Background;
    Ref<Object> ChangeWeaponIcon;
    Ref<Object> ChargeBarObject;
    Ref<gui::Sprite> ChargeBarSprite;
    Ref<gui::Sprite> ChargeHighlight;
    Ref<Object> InitHighlightPos;  // where the highlight sits at full charge
    Ref<gui::Sprite> FullChargeEffect;
    Ref<Object> KeepFiringMark;  // shown while the fire key's switch keeps him firing
    std::vector<Ref<Weapon>> mBagWeaponList;
    int mCurrentIndex = 0;
};

}  // namespace zy
