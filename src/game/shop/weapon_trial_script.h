// The offer of a weapon for one battle, and afterwards of the same weapon at a discount.
#pragma once

#include "base/enum_names.h"
#include "game/frame/ui/ui_msg_box.h"

namespace zy {

class PushCompareScript;
namespace gui {
class Grid;
class Label;
class Sprite;
}  // namespace gui

ZY_ENUM(TrialType, TrialUse, TrialBuy);

class WeaponTrialScript : public Component, public UIMsgListener {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    void Init(int weaponID);
    void CheckPrice();
    void OnButtonClick(Ref<Object> button);
    void OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) override;

private:
    bool IsSale() const { return WeaponTrialType == TrialType::TrialBuy; }
    void BuyWeapon();
    void StartLevel();

    TrialType WeaponTrialType = TrialType::TrialUse;
    Ref<Object> TryButton, ExitButton;
    Ref<gui::Sprite> WeaponIcon, WeaponIcon_D, Currency;
    Ref<gui::Label> WeaponName, WeaponLevel, Price, SaleCountDown;
    Ref<gui::Grid> CompareGrid;
    Ref<PushCompareScript> DPSCompare, FireRateCompare, SpeedCompare;
};

}  // namespace zy
