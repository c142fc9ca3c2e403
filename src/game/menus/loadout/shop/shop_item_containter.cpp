/*
 * Fills and redraws one cell of the shop's carousel: icon, price, lock, owned mark and sale clock.
 * For armour and weapons the level first sets the owned and locked marks, and then the cost is
 * stored, which also redraws the cell as one at the side. Centring reads those marks back from the
 * objects' active state, not from fields of its own. The stored cost colours the price label, and
 * is read again when a sale runs out while its clock is on show.
 */
#include "game/menus/loadout/shop/shop_item_containter.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "game/frame/game_app.h"
#include "game/frame/localization_manager.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/profile/user_state.h"
#include "game/shop/shop_item_manager.h"
#include "game/skills/armor.h"
#include "game/ui2d/widgets/ui_widget_set.h"
#include "game/weapons/weapon.h"
#include "gui/gui.h"

namespace zy {
namespace {

using Equipment::Cost;
using Equipment::Profile;

constexpr float SIDE_ALPHA = 0.5f;
constexpr float LOCKED_ALPHA = 0.5f;
constexpr int SIDE_DEPTH = 0;
constexpr int CENTER_DEPTH = 2;

}  // namespace

ZY_COMPONENT(ShopItemContainter);

void ShopItemContainter::Describe(Fields& f) {
    f("Background", Background).Required();
    f("EquipIcon", EquipIcon).Required();
    f("PriceObj", PriceObj).Required();
    f("CurrencyIcon", CurrencyIcon).Required();
    f("PriceLabel", PriceLabel).Required();
    f("LockObj", LockObj).Required();
    f("UnlockTip", UnlockTip).Required();
    f("OwnedTag", OwnedTag).Required();
    // From here on the fields are optional: the code below tests each before using it, so a layout
    // may leave them out.
    f("PVPUnlockTip", PVPUnlockTip);
    f("SuitStateSprite", SuitStateSprite);
    f("SuitStateSpriteBackground", SuitStateSpriteBackground);
    f("ItemCount", ItemCount);
    f("SaleTimeObj", SaleTimeObj);
    f("SaleCountDown", SaleCountDown);
}

void ShopItemContainter::Update() {
    if (!SaleTimeObj || !SaleCountDown || !SaleTimeObj->ActiveSelf()) return;
    if (Profile().GetTrialWeaponBuySeconds() > 0) {
        SaleCountDown->SetText(Profile().GetTrialWeaponBuySecondsString());
        return;
    }
    // Reached when the countdown is at zero. Hiding the clock makes the first test above return on
    // later frames, so the weapon's price is read again only once, after the offer has been
    // checked as over.
    Profile().CheckTrialWeaponBuySecondsOver();
    SaleTimeObj->SetActive(false);
    const Weapon& weapon = *Profile().GetWeaponById(EquipID);
    mCost = Cost::Of(weapon.Price(), weapon.Mithril());
    CheckMoneyOrMithrilEnough();
}

void ShopItemContainter::SetIcon(const std::string& sprite) { EquipIcon->SetSpriteName(sprite); }

void ShopItemContainter::SetPrice(const Weapon& weapon) {
    // Has to come before SetCost, whose SetCentered(false) reads the lock and owned marks set
    // here.
    SetEquipState(weapon.Level(), weapon.UnlockLevel, weapon.UnlockPVPLevel);
    SetCost(Cost::Of(weapon.Price(), weapon.Mithril()));
    if (SaleTimeObj) SaleTimeObj->SetActive(weapon.GetGunID() == Profile().GetTrialWeaponBuyID());
}

void ShopItemContainter::SetPrice(const Armor& armor) {
    SetEquipState(armor.Level(), armor.UnlockLevel, armor.UnlockPVPLevel);
    SetCost(Cost::Of(armor.Price, armor.Mithril));
    SetSuitStateSprite(armor);
}

void ShopItemContainter::SetPrice(const ShopItem& item) {
    SetCost(Cost::Of(item.mGold, item.mMithril));
    if (ItemCount) ItemCount->SetText("x" + std::to_string(item.mCount));
}

void ShopItemContainter::SetCost(const Cost& cost) {
    mCost = cost;
    CurrencyIcon->SetSpriteName(cost.isGold ? "icon_dollar1" : "icon_mithril1");
    SetCentered(false);
}

void ShopItemContainter::SetEquipState(int level, const LevelID& unlockLevel, int unlockRank) {
    OwnedTag->SetActive(Equipment::IsOwned(level));
    LockObj->SetActive(level == Global::EQUIP_STATE_LOCKED);
    UnlockTip->SetText(Equipment::UnlockText("LOC_ICON_25", unlockLevel));
    // The text doubles as a flag, since NeedShowPVPUnlockTip takes a tip with text as one to show.
    // With an unlockRank of 5, a player of rank 4 gets the text and one of rank 5 does not.
    if (PVPUnlockTip && Profile().GetRank().rankID < unlockRank) {
        PVPUnlockTip->SetText(LocalizationManager::GetInstance().GetString("LOC_ICON_26", unlockRank));
    }
}

void ShopItemContainter::SetSuitStateSprite(const Armor& armor) {
    if (!SuitStateSprite || !SuitStateSpriteBackground) return;
    const bool inSet = armor.GetArmorType() != BodyType::Bag;
    SuitStateSprite->Owner().SetActive(inSet);
    SuitStateSpriteBackground->SetActive(inSet);
    SuitStateSprite->SetSpriteName(Equipment::SetMarkName(armor.SetElement));
}

void ShopItemContainter::CheckMoneyOrMithrilEnough() { PriceLabel->SetText(mCost.ColoredText()); }

void ShopItemContainter::SetOwned() {
    OwnedTag->SetActive(true);
    PriceObj->SetActive(false);
    LockObj->SetActive(false);
    if (SaleTimeObj) SaleTimeObj->SetActive(false);
}

void ShopItemContainter::SetCentered(bool centered) {
    const bool locked = LockObj->ActiveSelf();
    Owner().GetComponent<UIWidgetSet>()->SetAlpha(centered ? 1 : SIDE_ALPHA);
    // Set after the alpha of the whole cell, so that a locked icon stays dim in the middle too.
    if (locked) EquipIcon->SetAlpha(LOCKED_ALPHA);
    Background->depth = centered ? CENTER_DEPTH : SIDE_DEPTH;
    Background->SetSpriteName(centered ? "cell_selected" : "cell");

    CheckMoneyOrMithrilEnough();
    // Depends on ownership alone, so locked goods in the middle show their price together with the
    // unlock tip.
    PriceObj->SetActive(centered && !OwnedTag->ActiveSelf());
    UnlockTip->Owner().SetActive(centered && locked);
    if (PVPUnlockTip) PVPUnlockTip->Owner().SetActive(centered && NeedShowPVPUnlockTip());
}

bool ShopItemContainter::NeedShowPVPUnlockTip() const {
    // A level lock rules this tip out, so at most one of the two tips is shown.
    return GameApp::GetInstance().GetGameMode().IsMultiPlayer() && PVPUnlockTip && !PVPUnlockTip->Text().empty() &&
           !LockObj->ActiveSelf();
}

}  // namespace zy
