// The offer of several levels of a weapon for mithril: up to three plans, each longer and cheaper than the last.
#pragma once

#include <vector>

#include "game/frame/ui/ui_msg_box.h"

namespace zy {

class PushCompareScript;
class Weapon;
class WeaponUpgradePushScript;
namespace gui {
class CenterOnChild;
class DragPanel;
class Grid;
class Label;
class Sprite;
}  // namespace gui

class WeaponUpgradePlanScript : public Component, public UIMsgListener {
public:
    void Describe(Fields& f) override;
    void Update() override { CheckPrice(); }

    // `priceOff` is the share of the regular price that is paid.
    void Init(Weapon& targetWeapon, int oldLevel, int newLevel, float priceOff, WeaponUpgradePushScript& parent);
    void CheckPrice();
    void OnButtonClick();
    void OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) override;

    Ref<gui::Sprite> Bar;  // its page mark

private:
    Ref<Object> BuyButton;
    Ref<gui::Sprite> SaleOffIcon, ReduceLine, WeaponIcon;
    Ref<gui::Label> NormalPrice, Price, CurrentLevel, GoalLevel;
    Ref<PushCompareScript> DamageCompare, FireRateCompare, SpeedCompare;

    Ref<WeaponUpgradePushScript> mParent;
    Ref<Weapon> mTargetWeapon;
    int mMithril = 0;
    int mOldLevel = 1;
    int mNewLevel = 1;
};

class WeaponUpgradePushScript : public Component, public UIMsgListener {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnDestroy() override;

    void Init(Weapon& weapon);
    void DragFinished();
    void OnButtonClick(Ref<Object> button);
    void OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) override;
    void Close();

private:
    Ref<Object> ExitButton, LeftArrow, RightArrow, PlanTemplate, BarTemplate;
    Ref<gui::DragPanel> PlanPanel;
    Ref<gui::Grid> PlanGrid, BarGrid;
    Ref<gui::CenterOnChild> CenterOnChild;
    std::vector<Ref<WeaponUpgradePlanScript>> mPlanList;
};

}  // namespace zy
