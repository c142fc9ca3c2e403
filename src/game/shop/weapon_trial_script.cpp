/*
 * Runs one pop-up in two forms, chosen by WeaponTrialType: a free trial for the next battle, or a
 * sale with a countdown. Start takes the weapon from the profile and closes the pop-up if there is
 * none. In a trial both ways out lead to the battle, with the weapon or, after a question, without
 * it. In a sale the buy button pays, unlocks and equips the weapon, and the exit button simply
 * closes.
 */
#include "game/shop/weapon_trial_script.h"

#include "engine/core/fields.h"
#include "game/frame/game_app.h"
#include "game/frame/localization_manager.h"
#include "game/fx/audio_name.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/menus/loadout/inter_mission_script.h"
#include "game/menus/loadout/mission_select_ui_script.h"
#include "game/profile/user_state.h"
#include "game/shop/push_compare_script.h"
#include "game/shop/store_support.h"
#include "game/weapons/weapon.h"
#include "gui/gui.h"

namespace zy {
namespace {

using Equipment::Profile;

Ref<Weapon> WeaponOnSale() { return Profile().GetWeaponById(Profile().GetTrialWeaponBuyID()); }
Equipment::Cost CostOf(const Weapon& weapon) { return Equipment::Cost::Of(weapon.Price(), weapon.Mithril()); }

// The weapon that was in hand moves to the first empty slot, if there is one.
void PutInHand(int gunId) {
    // A copy, so slots[0] still holds the old weapon after the profile changes. An ID of 0 marks
    // an empty slot: {7, 3, 0} with new weapon 12 becomes {12, 3, 7}.
    const auto slots = Profile().GetCurrentCustomize().mWeaponIdArray;
    const int empty = IndexOf(slots, 0);
    // Index 0 is the hand itself. If that is empty there is nothing to move.
    if (empty > 0) Profile().SetBattleWeaponID(empty, slots[0]);
    Profile().SetBattleWeaponID(0, gunId);
}

}  // namespace

ZY_COMPONENT(WeaponTrialScript);

void WeaponTrialScript::Describe(Fields& f) {
    f("WeaponTrialType", WeaponTrialType)("TryButton", TryButton)("ExitButton", ExitButton);
    f("WeaponIcon", WeaponIcon)("WeaponIcon_D", WeaponIcon_D)("WeaponName", WeaponName)("WeaponLevel", WeaponLevel);
    f("Currency", Currency)("Price", Price)("SaleCountDown", SaleCountDown)("CompareGrid", CompareGrid);
    f("DPSCompare", DPSCompare)("FireRateCompare", FireRateCompare)("SpeedCompare", SpeedCompare);
}

void WeaponTrialScript::Start() {
    const int weaponID = IsSale() ? Profile().GetTrialWeaponBuyID() : Profile().GetTrialWeaponID();
    // IDs start at 1; anything lower means that there is no offer.
    weaponID < 1 ? Destroy(Owner()) : Init(weaponID);
}

void WeaponTrialScript::Init(int weaponID) {
    for (const auto& icon : {WeaponIcon, WeaponIcon_D}) icon->SetSpriteName("weapons_" + std::to_string(weaponID));
    WeaponName->SetKey(Profile().GetWeaponById(weaponID)->Name);
    // A bought weapon starts at level 1, as BuyWeapon sets it, while a trial lends it at a fixed
    // level.
    WeaponLevel->SetNumber(IsSale() ? 1 : Global::TRIAL_WEAPON_LEVEL);
    for (const auto& bars : {DPSCompare, FireRateCompare, SpeedCompare}) bars->Init(weaponID);
    CompareGrid->Reposition();
    gui::BindClick(*this, &WeaponTrialScript::OnButtonClick, {TryButton, ExitButton});
}

void WeaponTrialScript::Update() {
    if (!IsSale()) return;
    if (Profile().GetTrialWeaponBuySeconds() <= 0) {
        // The profile is told that the sale has run out before the pop-up goes, and the return
        // keeps the price of an ended sale from being drawn.
        Profile().CheckTrialWeaponBuySecondsOver();
        return Destroy(Owner());
    }
    SaleCountDown->SetText(Profile().GetTrialWeaponBuySecondsString());
    CheckPrice();
}

void WeaponTrialScript::CheckPrice() {
    const Ref<Weapon> weapon = WeaponOnSale();
    // The labels belong to the sale, so a layout without them is accepted.
    if (!weapon || !Currency || !Price) return;
    const Equipment::Cost cost = CostOf(*weapon);
    Currency->SetSpriteName(cost.isGold ? "icon_dollar1" : "icon_mithril1");
    Price->SetText(cost.ColoredText());
}

void WeaponTrialScript::OnButtonClick(Ref<Object> button) {
    if (IsSale()) return button == TryButton ? BuyWeapon() : Destroy(Owner());
    if (button == TryButton) {
        // Has to come before the battle starts, so that the battle finds the trial confirmed.
        Profile().ConfirmTrialWeapon();
        return StartLevel();
    }
    UIMsgBox::GetInstance()->ShowMessage(this, Localize("LOC_PROMO_DESC_10"), UIMsgBox::TYPE_QUERY,
                                         UIMsgBox::EVENT_GIVE_UP_TRIAL_WEAPON);
}

void WeaponTrialScript::BuyWeapon() {
    const Ref<Weapon> weapon = WeaponOnSale();
    // A weapon that has left this state, for example because it was just bought, is not sold a
    // second time.
    if (!weapon || weapon->Level() != Global::EQUIP_STATE_UNLOCKED) return;
    const Equipment::Cost cost = CostOf(*weapon);
    // Nothing has changed yet at this point. With too little money the offer stays open while the
    // question is shown.
    if (!Store::CheckAffordable(cost, *this)) return;
    Equipment::PlayMenuSound(AudioName::MENU_BOTTON_BUY);
    const Ref<InterMissionScript> hub = InterMissionScript::GetInstance();
    if (hub) hub->ConfirmEquipAnimation(true);
    cost.Pay();
    // Weapon and cost were fetched earlier because WeaponOnSale() goes by the sale's ID in the
    // profile, which belongs to what is cleared here.
    Profile().ClearTrialWeaponBuyInfo();
    weapon->IrregularSetLevel(1, Global::TRIAL_UNLOCK_VERSION_STRING);
    PutInHand(weapon->GetGunID());
    // Ending the sale saved the payment, but not yet the weapon.
    GameApp::GetInstance().Save();
    // Comes after the weapon is unlocked and in hand, so the screen is redrawn from the final
    // state.
    if (hub) hub->RefreshAfterIap();
    Destroy(Owner());
}

void WeaponTrialScript::StartLevel() {
    // Without the mission screen the pop-up just closes.
    if (MissionSelectUIScript::m_Instance) MissionSelectUIScript::m_Instance->OKClicked();
    Destroy(Owner());
}

void WeaponTrialScript::OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) {
    // The shortage question comes first, since AnswerNotEnough closes it by itself. Of the rest,
    // only the question about giving up the trial is answered here.
    if (Store::AnswerNotEnough(whichMsg, buttonId) || whichMsg.EventId != UIMsgBox::EVENT_GIVE_UP_TRIAL_WEAPON) return;
    UIMsgBox::GetInstance()->CloseMessage();
    // A refusal returns to the offer, which is still open.
    if (buttonId != UIMsg::UIMsgButton::Ok) return;
    Profile().ClearTrialWeapon();
    StartLevel();
}

}  // namespace zy
