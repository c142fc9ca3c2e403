// The pop-up that celebrates a weapon's upgrade. It changes nothing, and destroys itself when confirmed.
#pragma once

#include "game/menus/loadout/menu_widgets.h"

namespace zy {

class Weapon;

class WeaponLevelUpWindow : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "UI/Menu/LevelUpWindow/Prefab/WeaponLevelUp";

    // Makes the window, and fills it.
    static void Open(Weapon& weapon, int oldLevel, int newLevel);

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    // Without a weapon the window is destroyed at once.
    void Init(Ref<Weapon> weapon, int oldLevel, int newLevel);
    void OnButtonClick(Ref<Object> button);

private:
    enum class State { Waiting, MovingLevels, GrowingDamage, Done };

    void EnterState();

    Ref<gui::Sprite> WeaponIcon, DamageBaseSprite, DamageUpSprite, FireRateBaseSprite, SpeedBaseSprite;
    Ref<gui::Label> OldLevelLabel, NewLevelLabel, DamageBaseLabel, DamageUpLabel, FireRateBaseLabel, SpeedBaseLabel;
    Ref<gui::Tween> LevelLabelMove, LevelUpBlinking;
    Ref<Object> InnerRound, ConfirmButton;
    float m_StateTime_1 = 1.5f;
    float m_StateTime_2 = 0.2f;
    float m_StateTime_3 = 1;
    float m_TotalIncreaseTime = 0.25f;

    State mState = State::Waiting;
    bool mStateEntered = false;
    float m_Time = 0;  // real seconds in the state
    float mNewDamageFill = 0;
    bool mNeedUpdate = false;
};

}  // namespace zy
