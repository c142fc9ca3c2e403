// The battle HUD, through which game code reaches the crosshair, the buttons and the bars.
#pragma once

#include <vector>

#include "game/hud/game_ui.h"

namespace zy {

namespace gui {
class Label;
class Sprite;
}  // namespace gui

class BossStickManager;
class JoystickManager;
class KillStreakHUDManager;
class SkillHUDManager;
class StateAim;
class StateItem;
class StateWeapon;

class HUDBase : public GameUI {
public:
    enum class HUDType {
        None,
        Battle,
        CoopBattle,
        VSTDMBattle,
        VSKOHBattle,
        VSDominationBattle,
        VSCTFBattle,
        VSFFABattle,
        VSMutant
    };
    enum class HUDState { None, Show, Hide };

    static constexpr const char* BUNDLE_KEY_HUD_TYPE = "HUDType";
    static constexpr float LOW_HP_RATIO = 0.3f;

    // None while no HUD exists.
    static inline Ref<HUDBase> instance;

    void LoadHUD(HUDType type);
    HUDType GetRunningHUDType() const { return mType; }
    void CloseAll() {}
    void Invalidate() { mType = HUDType::None; }

    // The combat controls: skill buttons, sticks, weapon button and crosshair.
    void Show();
    void Hide();
    virtual void HideWhenWaitingRebirth();
    using Component::OnPause;
    virtual void OnPause() {}
    virtual void OnResume() {}

    bool InGameFinishState() const;
    bool InWaitRebirthState() const;
    void UpdatePlayerHP();
    void HideShowVehicleGetOff(bool activeButton);
    void HideShowVehicleGetOn(bool activeButton);
    void ChangeBossControlHUD(const std::vector<int>& bossSkills);
    // Lays out the item bar and the kill-streak bar as one centred row.
    void ItemBarReposition();

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnInit(const GameUIBundle* bundle) override;
    void OnUIUpdate() override;
    void OnShow() override { hudState = HUDState::Show; }
    void OnHide() override { hudState = HUDState::Hide; }

    Ref<SkillHUDManager> m_SkillHUDManager;
    Ref<KillStreakHUDManager> m_KillStreakHUDManager;
    Ref<JoystickManager> m_JoystickManager;
    Ref<BossStickManager> m_BossStickmanager;
    Ref<StateWeapon> m_Weapon;
    Ref<StateAim> m_Aim;
    Ref<StateItem> m_StateItem;
    Ref<Object> PlayerHPObj;
    HUDState hudState = HUDState::None;

protected:
    HUDType mType = HUDType::None;

private:
    void UpdateVehicleControls();
    void PlaceVehicleButton(bool shown, Vector3 position, float scale, float buffDrop);

    Ref<Object> m_StaticPanel;
    Ref<Object> VehicleBarObject;
    Ref<gui::Sprite> VehicleEnergyBar;
    Ref<gui::Sprite> EnergyHighlight;
    Ref<Object> InitHighlightPos;  // where the highlight sits on a full bar
    Ref<Object> getOffVehicle;
    Ref<gui::Sprite> m_PlayerHpSprite;
    Ref<gui::Sprite> m_PlayerHpBackgroundSprite;
    Ref<gui::Sprite> m_PlayerHpEffect;  // follows a loss slowly
    Ref<gui::Label> m_PlayerHpLabel;
    Ref<gui::Label> m_AverageFrameTimeLabel;

    int mVehicleBarMaxWidth = 240;  // the vehicle bar's full width
    float mHpEffectSpeed = 0.3f;    // how fast the trailing health falls, in bars a second
    Vector3 getOffVehiclePosition{37.1f, 0, 0};
    Vector3 getOnVehiclePosition{68.64f, -41.1f, 0};
};

}  // namespace zy
