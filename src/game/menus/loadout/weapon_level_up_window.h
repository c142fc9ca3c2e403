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

    // The steps of the window's show: a pause, the levels roll, the damage bar grows, the ring fades.
    static constexpr int STATE_1 = 0;
    static constexpr int STATE_2 = 1;
    static constexpr int STATE_3 = 2;
    static constexpr int STATE_4 = 3;

private:
    // True on the step's first frame.
    bool Enters(int state);
    void GrowDamageBar(float delta);

    Ref<gui::Sprite> WeaponIcon, DamageBaseSprite, DamageUpSprite, FireRateBaseSprite, SpeedBaseSprite;
    Ref<gui::Label> OldLevelLabel, NewLevelLabel, DamageBaseLabel, DamageUpLabel, FireRateBaseLabel, SpeedBaseLabel;
    Ref<gui::Tween> LevelLabelMove, LevelUpBlinking;
    Ref<Object> InnerRound, ConfirmButton;
    float m_StateTime_1 = 1.5f;
    float m_StateTime_2 = 0.2f;
    float m_StateTime_3 = 1;
    float m_TotalIncreaseTime = 0.25f;

    int mState = STATE_1;
    bool mState1_Entered = false;
    bool mState2_Entered = false;
    bool mState3_Entered = false;
    bool mState4_Entered = false;
    float m_Time = 0;          // real seconds in the step
    float m_InceaseTime = 0;   // of the damage bar's growth
    float mDeltaDamageFill = 0.1f;  // a second
    float mMaxDamage = 0;      // fills the damage bar
    float mMaxFireRate = 12;   // and this the fire-rate bar
    float mMaxSpeed = 2;
    float mMinSpeed = -2;
    Ref<Weapon> mTargetWeapon;
    int mOldLevel = 1;
    int mNewLevel = 1;
    bool mNeedUpdate = false;
};

}  // namespace zy
