/*
 * Carries out the buy button for the entry in the middle, by a path chosen from the current page.
 * Locked armour and weapons lead to a question about unlocking, owned ones are only put on, and
 * the rest must get through TryPay before anything is granted. The goods are looked up by
 * CurrentEquipTag and CurrentEquipID, so these must match the carousel's middle entry. Questions
 * put to the player come back through OnMsgButtonClick, which opens the store page that fits.
 */
#include "game/menus/loadout/shop/shop_ui_script.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "game/frame/game_app.h"
#include "game/frame/localization_manager.h"
#include "game/fx/audio_name.h"
#include "game/menus/loadout/customize_ui_script.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/menus/loadout/inter_mission_script.h"
#include "game/menus/loadout/lobby_script.h"
#include "game/menus/loadout/shop/scroll_equips_script.h"
#include "game/menus/loadout/shop/shop_description_script.h"
#include "game/net/profile_requests.h"
#include "game/profile/achievement_state.h"
#include "game/profile/game_analysis_manager.h"
#include "game/profile/user_state.h"
#include "game/shop/iap_script.h"
#include "game/shop/pvp_exp_iap_ui.h"
#include "game/shop/shop_item_manager.h"
#include "game/shop/store_support.h"
#include "game/skills/armor.h"
#include "game/skills/item.h"
#include "game/weapons/weapon.h"
#include "gui/gui.h"

namespace zy {
namespace {

using Equipment::Cost;
using Equipment::PlayMenuSound;
using Equipment::Profile;

// It also dresses the soldier again, with the weapon of the first slot.
void RefreshCustomPage() {
    const Ref<CustomizeUIScript> page = CustomizeUIScript::mInstance;
    if (!page) return;
    page->SetTargetWeaponID(0);
    page->Refresh();
}

// In the online lobby, for goods that the player's rank does not let him take into a versus match.
void OfferExperience(int neededRank) {
    const Ref<LobbyScript> lobby = LobbyScript::mInstance;
    // Reaching the needed rank is enough: rank 7 gets no offer for goods that need 7.
    if (!lobby || Profile().GetRank().rankID >= neededRank) return;
    lobby->pvpExpIap->Owner().SetActive(true);
    lobby->pvpExpIap->InitInfo("LOC_PVP_IAP_HINT1");
}

// The weapon that was there moves to `freedSlot`, or without one leaves the loadout.
void PutInFirstSlot(int gunId, int freedSlot) {
    // Runs before slot 0 is overwritten, as it still reads the old first weapon. With guns 5, 8, 0
    // and gun 9 going in with freedSlot 2, the result is 9, 8, 5. A freedSlot of 0 means the gun
    // is first already, and a negative one that no slot is free.
    if (freedSlot > 0) Profile().SetBattleWeaponID(freedSlot, Profile().GetBattleWeaponIDs().front());
    Profile().SetBattleWeaponID(0, gunId);
}

// A potion bought that no item slot holds goes into the first slot that holds nothing, or else into the first whose
// item has run out: bought for the next battle, it is taken there. A flask needs no slot, and full slots stay as they are.
void PutInAnEmptyItemSlot(const Item& item) {
    const std::vector<int16_t>& slots = Profile().GetBattleItemIDs();
    if (item.GetItemType() != Item::ItemType::Potion || Contains(slots, item.GetItemID())) return;
    const auto usedUp = [](int id) {
        const Ref<Item> held = Profile().GetItemById(id);
        return !held || held->GetCount() == 0;
    };
    // An id of 0 marks an empty slot. With slots 4 and 7 and none of item 7 left, the search below
    // gives slot 1. If nothing has run out it gives the slot count, and the last test then leaves
    // the slots alone.
    int slot = IndexOf(slots, 0);
    if (slot < 0) slot = static_cast<int>(std::ranges::find_if(slots, usedUp) - slots.begin());
    if (slot < Count(slots)) Profile().SetBattleItemID(slot, item.GetItemID());
}

}  // namespace

void ShopUIScript::PurchaseEquip() {
    if (!ItemList->HasCenter()) return;
    if (IsArmorPart(CurrentType())) PurchaseArmor();
    if (CurrentType() == CustomizeItemType::Weapon) PurchaseWeapon();
    if (CurrentType() == CustomizeItemType::Item) PurchaseItem();
    // Also runs after a refused payment or a mere equip.
    Description->UpdateDescription();
    Profile().Achievement->CheckAchievement_GoodEquipment();
}

void ShopUIScript::PurchaseArmor() {
    Armor& piece = *Profile().GetArmor(CurrentEquipTag, CurrentEquipID);
    if (piece.Level() == Global::EQUIP_STATE_LOCKED) return LockMsg(piece.UnlockLevel);
    if (piece.IsOwned()) {
        PlayMenuSound(AudioName::MENU_BOTTON_EQUIPPED);
    } else {
        // Leaving here keeps the level, the avatar and the rank offer untouched when the payment
        // fails.
        if (!TryPay(Cost::Of(piece.Price, piece.Mithril))) return;
        piece.AssignLevel(1);
        ItemList->BuyOver();
        OfferExperience(piece.UnlockPVPLevel);
    }
    Profile().SetAvatar(piece.GetArmorType(), CurrentEquipID);
    RefreshCustomPage();
    ShowOff();
}

void ShopUIScript::PurchaseWeapon() {
    Weapon& weapon = *Profile().GetWeaponById(CurrentEquipID);
    if (weapon.Level() == Global::EQUIP_STATE_LOCKED) return LockMsg(weapon.UnlockLevel);
    if (Equipment::IsOwned(weapon.Level())) {
        PlayMenuSound(AudioName::MENU_BOTTON_EQUIPPED);
        // An owned gun that is already carried trades places with the first one; one that is not
        // carried pushes the first one out.
        PutInFirstSlot(CurrentEquipID, IndexOf(Profile().GetBattleWeaponIDs(), CurrentEquipID));
    } else {
        if (!TryPay(Cost::Of(weapon.Price(), weapon.Mithril()))) return;
        TakeBoughtWeapon(weapon);
    }
    RefreshCustomPage();
    ShowOff();
}

void ShopUIScript::TakeBoughtWeapon(Weapon& weapon) {
    // Kept in a variable because the offer is cleared before the second test of it below.
    const bool isOnOffer = weapon.GetGunID() == Profile().GetTrialWeaponBuyID();
    if (isOnOffer) {
        Profile().ClearTrialWeaponBuyInfo();
        weapon.IrregularSetLevel(1, Global::TRIAL_UNLOCK_VERSION_STRING);
    } else {
        weapon.AssignLevel(1);
    }
    PutInFirstSlot(weapon.GetGunID(), IndexOf(Profile().GetBattleWeaponIDs(), 0));
    // Ending the offer has saved the payment, but not yet the weapon.
    if (isOnOffer) GameApp::GetInstance().Save();
    ItemList->BuyOver();
    OfferExperience(weapon.UnlockPVPLevel);
}

void ShopUIScript::PurchaseItem() {
    // For consumables CurrentEquipID is a row of the shop's list; the item's own id comes from the
    // pack.
    const ShopItem& pack = At(ShopItemManager::GetInstance().GetShopItemList(), CurrentEquipID);
    Item& item = *Profile().GetItemById(pack.mItemID);
    const Cost cost = Cost::Of(pack.mGold, pack.mMithril);
    // The count is tested first, so nothing is paid for a pack that does not fit. The total must
    // stay below the maximum: if that were 100, 94 + 5 would pass and 95 + 5 would not.
    if (item.GetCount() + pack.mCount >= Global::ITEM_MAX_COUNT || !TryPay(cost)) return;

    At(Profile().AnalysisManager->GetItemBuyNum(), CurrentEquipID)++;
    if (GameApp::GetInstance().IsConnectedToServer()) {
        cost.isGold ? Send(SyncCashRequest()) : Send(SyncMithrilRequest());
    }
    item.AddCount(pack.mCount);
    PutInAnEmptyItemSlot(item);
    ShowOff();
}

// Takes the payment itself, so a caller that gets true must hand over the goods. The carousel is
// refreshed after paying, as the money left may no longer cover other prices.
bool ShopUIScript::TryPay(const Cost& cost) {
    if (!cost.IsAffordable()) {
        UIMsgBox& box = *UIMsgBox::GetInstance();
        cost.isGold ? box.ShowMoneyNotEnoughMessage(this) : box.ShowMithrilNotEnoughMessage(this);
        return false;
    }
    PlayMenuSound(AudioName::MENU_BOTTON_BUY);
    cost.Pay();
    ItemList->RefreshAllGoods();
    return true;
}

void ShopUIScript::ShowOff() {
    const Ref<InterMissionScript> hub = InterMissionScript::GetInstance();
    if (hub) hub->ConfirmEquipAnimation(CurrentType() == CustomizeItemType::Weapon);
}

// Only asks. The event id given here is what OnMsgButtonClick later recognises as the wish to
// unlock.
void ShopUIScript::LockMsg(const LevelID& unlockLevel) {
    const std::string text = Equipment::UnlockText("LOC_ICON_27", unlockLevel) + "\n" + Store::UnlockAllQuestion();
    UIMsgBox::GetInstance()->ShowMessage(this, text, UIMsgBox::TYPE_QUERY, UIMsgBox::EVENT_BUY_UNLOCK_IAP);
}

void ShopUIScript::OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) {
    // Read before the box is closed, so the choice below does not depend on what closing does to
    // the message.
    const int event = whichMsg.EventId;
    UIMsgBox::GetInstance()->CloseMessage();
    const Ref<IapScript> store = IapScript::mInstance;
    if (buttonId != UIMsg::UIMsgButton::Ok || !store) return;
    if (event == UIMsgBox::EVENT_MITHRIL_NOT_ENOUGH) {
        store->OpenPage(IapType::Mithril);
    } else if (event == UIMsgBox::EVENT_GOLD_NOT_ENOUGH) {
        store->OpenPage(IapType::Gold);
    } else if (event == UIMsgBox::EVENT_BUY_UNLOCK_IAP) {
        store->OpenPage(IapType::Nothing);
        // Stands before the package page is opened, so it is already set when that page comes up.
        store->IsGotoUnlockIAP = true;
        store->OpenPage(IapType::Package);
    }
}

}  // namespace zy
