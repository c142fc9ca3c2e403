/*
 * Lists what the player owns for the slot or body part being edited, and handles previewing,
 * equipping, taking off and upgrading it. OpenPage fills one of two lists from the profile, and
 * clicks come in through SelectItemButtonClicked, which hands them on. m_equipSel is the outfit
 * with the preview in it, m_baseEquipSel the one that its status is compared with, and
 * ConfirmSelection makes the two equal. The list methods only add cells, so ClearSelectButtons has
 * to run before a page is filled again.
 */
#include "game/menus/loadout/select_item_page_script.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/frame/game_app.h"
#include "game/fx/audio_name.h"
#include "game/menus/loadout/customize_ui_script.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/menus/loadout/inter_mission_script.h"
#include "game/menus/loadout/loadout_ui_script.h"
#include "game/menus/loadout/select_item_button.h"
#include "game/menus/loadout/shop/scroll_equips_script.h"
#include "game/menus/loadout/suit_state_script.h"
#include "game/menus/loadout/weapon_level_up_window.h"
#include "game/profile/achievement_state.h"
#include "game/profile/user_state.h"
#include "game/shop/iap_script.h"
#include "game/shop/pvp_exp_iap_ui.h"
#include "game/skills/armor.h"
#include "game/skills/item.h"
#include "game/weapons/weapon.h"
#include "gui/gui.h"

namespace zy {
namespace {

using Equipment::PlayMenuSound;
using Equipment::Profile;

constexpr float UNAVAILABLE_ALPHA = 0.4f;
constexpr int WEAPON_SLOT_COUNT = 3;
// By CustomizeItemType.
constexpr std::array TITLE_KEYS{"LOC_HUB_HEAD",  "LOC_HUB_BODY",     "LOC_HUB_ARM",  "LOC_HUB_FOOT",
                                "LOC_STORE_BAG", "LOC_STORE_WEAPON", "LOC_HUB_ITEMS"};

CustomizeUIScript& CustomPage() { return *CustomizeUIScript::mInstance; }

Object& CellsOf(const gui::DragPanel& list) {
    // Inactive objects are searched too, because OpenPage switches one of the two lists off and
    // ClearSelectButtons still has to empty both.
    return list.Owner().GetComponentInChildren<gui::Grid>(Search::IncludeInactive)->Owner();
}

// Ranks only limit the versus loadouts.
bool ChecksRank() { return CustomPage().IsInLoadout() && !LoadoutUIScript::Instance->LoadoutPage->IsCoopTabSelected(); }

void ShowHighlight(const Object& entry, bool shown) {
    // Every cell template needs a child of this name, as the result is used unchecked.
    Object& highlight = *entry.Find("Selected");
    highlight.SetActive(shown);
    for (const Ref<gui::Tween>& tween : highlight.GetComponents<gui::Tween>()) tween->Replay();
}

void ShowPulse(gui::Tween& pulse, bool shown) {
    pulse.Owner().SetActive(shown);
    pulse.Replay();
}

void AskForShow() {
    if (const Ref<InterMissionScript> hub = InterMissionScript::GetInstance()) hub->ConfirmEquipAnimation(true);
}

}  // namespace

ZY_COMPONENT(SelectItemPageScript);

void SelectItemPageScript::Describe(Fields& f) {
    f("Title", Title).Required();
    f("Weapon_Item_List", Weapon_Item_List).Required();
    f("Equips_List", Equips_List).Required();
    f("Weapon_Item_Template", Weapon_Item_Template).Required();
    f("Equips_Template", Equips_Template).Required();
    f("TakeOffWeapon_ItemTemplate", TakeOffWeapon_ItemTemplate).Required();
    f("EmptyHint", EmptyHint).Required();
    f("Buttons", Buttons).Required();
    f("EquipButton", EquipButton).Required();
    f("EquipLabel", EquipLabel).Required();
    f("EquipTween", EquipTween).Required();
    f("UpgradeButton", UpgradeButton).Required();
    f("UpgradeTween", UpgradeTween).Required();
    f("UpgradePrice", UpgradePrice).Required();
    f("UpgradePriceObj", UpgradePriceObj).Required();
    f("MaxLevelObj", MaxLevelObj).Required();
    f("ChangeColorButton", ChangeColorButton).Required();
    f("PaintObj", PaintObj).Required();
    f("PreviewColorCurrent", PreviewColorCurrent).Required();
    f("ResetColorButton", ResetColorButton);
    f("CancelColorButton", CancelColorButton);
    f("ConfirmColorButton", ConfirmColorButton);
    f("CloseColorButton", CloseColorButton);
    f("AllSuitCheckObj", AllSuitCheckObj);
    f("CheckIcon", CheckIcon).Required();
    f("FloatColors", FloatColors);
    f("ColorMin", ColorMin);
    f("ColorMax", ColorMax);
    // Both methods check the tick themselves and act in opposite cases, so for one state of the
    // tick just one of them previews.
    f.Method("ChangeCurrentColor", [this] { ChangeCurrentColor(); });
    f.Method("ChangeAllColor", [this] { ChangeAllColor(); });
}

void SelectItemPageScript::OnCreate() {
    mInstance = *this;
    // All fixed buttons share one handler with the list cells, which tells them apart by object.
    gui::BindClick(*this, &SelectItemPageScript::SelectItemButtonClicked,
                   {EquipButton, UpgradeButton, ChangeColorButton, ResetColorButton, CancelColorButton,
                    ConfirmColorButton, CloseColorButton, AllSuitCheckObj});
    SetUpPaint();
    InitEquipSel();
}

void SelectItemPageScript::Update() {
    // The blend runs to and fro between 0 and 1: at time 1.25 it is 0.75, on its way back to 0.
    if (mIsPainting) UpdateColor(PingPong(Time::Now(), 1));
}

void SelectItemPageScript::InitEquipSel() { ResetAvatar(Equipment::WornOutfit()); }

CustomizeItemButton& SelectItemPageScript::EditedSlot() { return *CustomPage().GetSelectedButton(); }

void SelectItemPageScript::OpenPage(CustomizeItemType itemType) {
    // Set before anything is listed, since UpdateAvatar and RefreshButtons go by mItemType. The
    // old type is kept for the suit details at the end.
    const CustomizeItemType oldType = std::exchange(mItemType, itemType);
    const bool isArmor = IsArmorPart(itemType);
    Title->SetKey(At(TITLE_KEYS, itemType));
    Equips_List->Owner().Parent()->SetActive(isArmor);
    Weapon_Item_List->Owner().Parent()->SetActive(!isArmor);
    ChangeColorButton->SetActive(IsSuitPart(itemType));
    UpgradeButton->SetActive(itemType == CustomizeItemType::Weapon);

    if (isArmor) ListArmor(itemType);
    if (itemType == CustomizeItemType::Weapon) ListWeapons();
    if (itemType == CustomizeItemType::Item) ListItems();

    gui::DragPanel& list = isArmor ? *Equips_List : *Weapon_Item_List;
    // The grid places its new cells before the list is scrolled back to its start.
    CellsOf(list).GetComponent<gui::Grid>()->Reposition();
    list.ResetPosition();
    // The take-off cell counts as well: with it and one potion there are 2 cells and the hint
    // shows, with a second potion there are 3 and it does not.
    EmptyHint->SetActive(CellsOf(list).ChildCount() < 3);
    // Flasks bought in the shop take no slot, so the list of items never shows them: the hint says where they went.
    EmptyHint->GetComponent<gui::Label>()->SetKey(itemType == CustomizeItemType::Item ? "LOC_HUB_ITEMS_IN_SHOP"
                                                                                      : "LOC_HUB_MORE_IN_SHOP");
    // Comes after the listing, which decides the highlighted cell and whether there is anything to
    // pick.
    RefreshButtons();
    CustomPage().SuitState->AutoShowDetail(oldType, itemType);
}

void SelectItemPageScript::ListArmor(CustomizeItemType part) {
    for (const std::shared_ptr<Armor>& piece : At(Profile().GetArmor(), part)) {
        if (piece->IsOwned()) AddEntry(*Equips_List, *Equips_Template, part, piece->GetArmorID());
    }
    CustomPage().SuitState->SetHighlight(static_cast<int>(part));
    // The highlighted piece is the one that Equip takes, whatever was tried on before.
    if (At(m_equipSel, part) != EditedSlot().mItemID) UpdateAvatar(EditedSlot().mItemID);
}

// Adds the owned weapons in the shop's order. With an empty slot the outfit is left alone, so the
// model keeps the weapon it shows.
void SelectItemPageScript::ListWeapons() {
    const int held = EditedSlot().mItemID;
    // The last weapon stays.
    if (held != 0 && Count(Profile().GetBattleWeapons()) > 1) AddTakeOffEntry();
    for (const Ref<Weapon>& weapon : ScrollEquipsScript::WeaponsInDisplayOrder()) {
        if (!Equipment::IsOwned(weapon->Level())) continue;
        AddEntry(*Weapon_Item_List, *Weapon_Item_Template, CustomizeItemType::Weapon, weapon->GetGunID());
    }
    if (held == 0) return;
    // Preview and base both take the weapon of the edited slot, which may differ from the one
    // shown so far; the status below therefore starts without a difference.
    m_baseEquipSel[OUTFIT_WEAPON] = m_equipSel[OUTFIT_WEAPON] = ToShort(held);
    CustomPage().ShowOnModel(m_equipSel, true);
    CustomPage().ShowStatus(m_baseEquipSel, m_baseEquipSel);
}

void SelectItemPageScript::ListItems() {
    if (EditedSlot().mItemID != 0) AddTakeOffEntry();
    for (const auto& [id, item] : Profile().GetItems()) {
        // Potions that have run out are left out, as are items of other types.
        if (item->GetItemType() != Item::ItemType::Potion || item->GetCount() <= 0) continue;
        AddEntry(*Weapon_Item_List, *Weapon_Item_Template, CustomizeItemType::Item, id);
    }
}

void SelectItemPageScript::AddEntry(gui::DragPanel& list, const Object& sample, CustomizeItemType type, int id) {
    const Ref<Object> entry = gui::AddCell(sample, CellsOf(list));
    entry->SetName("Owned_" + Equipment::IconName(type, id));
    // Items are not checked against the rank, whichever page is open.
    entry->GetComponent<SelectItemButton>()->Init(type, id, type != CustomizeItemType::Item && ChecksRank());
    gui::BindClick(*this, &SelectItemPageScript::SelectItemButtonClicked, {entry});
    // The piece already in the slot starts out highlighted, so the first press on it counts as the
    // second one and equips it again.
    if (id == EditedSlot().mItemID) SetSelect(entry);
}

// This cell is known by its object, not by an item id: SelectedEntry is expected to be null while
// it is highlighted, and RefreshButtons reads that as taking off.
void SelectItemPageScript::AddTakeOffEntry() {
    TakeOffWeapon_Item = gui::AddCell(*TakeOffWeapon_ItemTemplate, CellsOf(*Weapon_Item_List));
    TakeOffWeapon_Item->SetName("TakeOff");
    gui::BindClick(*this, &SelectItemPageScript::SelectItemButtonClicked, {TakeOffWeapon_Item});
}

void SelectItemPageScript::ClearSelectButtons() {
    // Goes first, while mItemType and the model still belong to the piece whose preview has to be
    // undone.
    HidePaintObj();
    gui::DestroyChildren(CellsOf(*Equips_List));
    gui::DestroyChildren(CellsOf(*Weapon_Item_List));
    // The cells are gone, and SetSelect would otherwise switch off the highlight of a destroyed
    // one.
    mSelectedItem = TakeOffWeapon_Item = nullptr;
}

void SelectItemPageScript::SetSelect(Ref<Object> entry) {
    if (mSelectedItem) ShowHighlight(*mSelectedItem, false);
    mSelectedItem = entry;
    ShowHighlight(*entry, true);
}

// Null both when nothing is highlighted and when the take-off cell is; mSelectedItem tells the two
// apart.
Ref<SelectItemButton> SelectItemPageScript::SelectedEntry() const {
    return mSelectedItem ? mSelectedItem->GetComponent<SelectItemButton>() : nullptr;
}

Ref<Weapon> SelectItemPageScript::SelectedWeapon() const {
    const Ref<SelectItemButton> entry = SelectedEntry();
    return entry && mItemType == CustomizeItemType::Weapon ? Profile().GetWeaponById(entry->ItemID()) : nullptr;
}

// Has to run after each change of the highlight, the slot or the weapon's level. The equip label
// has four cases: the piece in the slot, another piece, the take-off cell, or nothing highlighted.
void SelectItemPageScript::RefreshButtons() {
    const Ref<SelectItemButton> entry = SelectedEntry();
    const bool isHeld = entry && entry->ItemID() == EditedSlot().mItemID;
    EquipLabel->SetKey(isHeld          ? "LOC_BUTTON_EQUIPED"
                       : entry         ? "LOC_BUTTON_EQUIP"
                       : mSelectedItem ? "LOC_HUB_TAKE_OFF"
                                       : "LOC_BUTTON_SELECT");
    // True for another piece and for the take-off cell, the two cases in which pressing Equip
    // alters the slot.
    const bool changesSlot = mSelectedItem && !isHeld;
    EquipButton->GetComponent<gui::Button>()->SetSelected(!changesSlot);
    ShowPulse(*EquipTween, changesSlot);
    // An empty list has nothing to pick: a new player who had bought no potion yet pressed "Pick from the list" and
    // nothing came. The button is then greyed, under the hint that says where items come from.
    const gui::DragPanel& list = IsArmorPart(mItemType) ? *Equips_List : *Weapon_Item_List;
    EquipButton->GetComponent<gui::Button>()->SetInteractable(mSelectedItem || CellsOf(list).ChildCount() > 0);

    const Ref<Weapon> weapon = SelectedWeapon();
    const bool canUpgrade = weapon && Equipment::CanUpgrade(*weapon);
    UpgradeButton->GetComponent<gui::Sprite>()->SetAlpha(canUpgrade ? 1 : UNAVAILABLE_ALPHA);
    // Pulses just for the weapon in the slot; another one that can be upgraded gets the full alpha
    // without the pulse.
    ShowPulse(*UpgradeTween, canUpgrade && isHeld);
    MaxLevelObj->SetActive(weapon && !canUpgrade);
    // With no weapon highlighted the price stays visible as dashes; a weapon that cannot be
    // upgraded shows the maximum mark in its place.
    UpgradePriceObj->SetActive(!weapon || canUpgrade);
    UpgradePrice->SetText(canUpgrade ? Equipment::Cost{weapon->GetDamageUpgradePrice()}.ColoredText() : "---");
}

void SelectItemPageScript::SelectItemButtonClicked(Ref<Object> button) {
    if (button == EquipButton) {
        OnClickEquip();
    } else if (button == UpgradeButton) {
        OnClickUpgrade();
    } else if (button == TakeOffWeapon_Item) {
        // Works like the other cells: the first press highlights, the second takes off.
        if (mSelectedItem == button) return TakeOff();
        SetSelect(button);
        RefreshButtons();
    } else if (const Ref<SelectItemButton> entry = button->GetComponent<SelectItemButton>()) {
        OnClickEntry(*entry);
    } else {
        // Whatever is neither a page button nor a cell belongs to the paint panel.
        OnClickPaintButton(button);
    }
}

void SelectItemPageScript::OnClickEquip() {
    if (const Ref<SelectItemButton> entry = SelectedEntry()) {
        if (mItemType == CustomizeItemType::Weapon) AskForShow();
        Equip(entry->ItemID());
    } else if (mSelectedItem) {
        TakeOff();
    }
    // Stands after equipping, so that a weapon just put in a slot is counted.
    if (Count(Profile().GetBattleWeapons()) == WEAPON_SLOT_COUNT && Profile().ZyVoidIdInUsing() != 0) {
        Profile().Achievement->CheckAchievement_FullyArmored();
    }
}

void SelectItemPageScript::OnClickUpgrade() {
    const Ref<Weapon> weapon = SelectedWeapon();
    if (!weapon || !Equipment::CanUpgrade(*weapon)) return PlayMenuSound(AudioName::MENU_BOTTON_CANCEL);
    // The price is fixed before Upgrade, as it belongs to the present level. The old level is
    // likewise read beforehand, for the window at the end.
    const Equipment::Cost cost{weapon->GetDamageUpgradePrice()};
    // An accepted offer leads to the shop through OnMsgButtonClick; nothing has been paid or
    // changed yet.
    if (!cost.IsAffordable()) return UIMsgBox::GetInstance()->ShowMoneyNotEnoughMessage(this);

    PlayMenuSound(AudioName::MENU_BOTTON_BUY);
    const int oldLevel = weapon->Level();
    cost.Pay();
    weapon->Upgrade();
    // Saved once payment and upgrade are both done, so the two are stored together.
    GameApp::GetInstance().Save();

    // The others are compared with it, when it is the one in the slot.
    for (const Ref<SelectItemButton>& entry : CellsOf(*Weapon_Item_List).GetComponentsInChildren<SelectItemButton>()) {
        entry->Refresh();
    }
    // The weapon may stand in another slot than the one being edited.
    CustomPage().RefreshWeaponSlots();
    RefreshButtons();
    CustomPage().ShowStatus(m_baseEquipSel, m_equipSel);
    WeaponLevelUpWindow::Open(*weapon, oldLevel, weapon->Level());
}

// The first press previews, and the second equips.
void SelectItemPageScript::OnClickEntry(SelectItemButton& entry) {
    // A locked piece is neither previewed nor highlighted; a press just brings up the offer, or
    // does nothing when the page has none.
    if (entry.GetUnlockLevel() > 0) {
        const Ref<PvpExpIapUI> offer = CustomPage().pvpExpIap;
        if (!offer) return;
        offer->Owner().SetActive(true);
        offer->InitInfo("LOC_PVP_IAP_HINT1");
    } else if (SelectedEntry() == &entry) {
        AskForShow();
        Equip(entry.ItemID());
    } else {
        PlayMenuSound(AudioName::MENU_BOTTON_SELECT);
        // Must precede SetSelect and UpdateAvatar, so that the colour is reset on the piece being
        // painted and not on the new one.
        if (mIsPainting) HidePaintObj();
        SetSelect(entry.Owner());
        // Items are not worn and have no place in m_equipSel.
        if (mItemType != CustomizeItemType::Item) UpdateAvatar(entry.ItemID());
        RefreshButtons();
    }
}

void SelectItemPageScript::Equip(int id) {
    PlayMenuSound(AudioName::MENU_BOTTON_EQUIPPED);
    // Armour fills no battle slot: its id already stands in m_equipSel, and ConfirmSelection hands
    // it on.
    if (!IsArmorPart(mItemType)) PutInSlot(id);
    ConfirmSelection();
}

void SelectItemPageScript::TakeOff() {
    PlayMenuSound(AudioName::MENU_BOTTON_CANCEL);
    // An id of 0 stands for an empty slot.
    PutInSlot(0);
    ConfirmSelection();
}

// What another slot holds changes places with what this one held.
void SelectItemPageScript::PutInSlot(int id) {
    UserState& profile = Profile();
    const bool isWeapon = mItemType == CustomizeItemType::Weapon;
    const auto fill = [&](int slot, int content) {
        isWeapon ? profile.SetBattleWeaponID(slot, content) : profile.SetBattleItemID(slot, content);
    };
    const int other = IndexOf(isWeapon ? profile.GetBattleWeaponIDs() : profile.GetBattleItemIDs(), id);
    // With slots 4, 7, 0, putting 7 in the first one finds it at index 1, writes 4 there and then
    // 7 in the first: 7, 4, 0. A weapon 9 that no slot holds gives 9, 7, 0. An id of 0 is kept
    // out, or emptying a slot could move its content into another empty one.
    if (id != 0 && other >= 0) fill(other, EditedSlot().mItemID);
    fill(EditedSlot().ButtonId, id);
}

// Changes the preview but not m_baseEquipSel, so the status shows the difference from the
// confirmed outfit. Not for items.
void SelectItemPageScript::UpdateAvatar(int id) {
    At(m_equipSel, mItemType) = ToShort(id);
    CustomPage().ShowOnModel(m_equipSel, mItemType == CustomizeItemType::Weapon);
    CustomPage().RefreshTempSuitState(id);
    CustomPage().ShowStatus(m_baseEquipSel, m_equipSel);
}

void SelectItemPageScript::ConfirmSelection() {
    // The weapon on the model may be in no slot any more, after a take-off or when it was just
    // previewed. If 7 was shown and the slots now hold 4, 0, 0, the worn outfit's weapon takes its
    // place.
    if (!Contains(Profile().GetBattleWeaponIDs(), m_equipSel[OUTFIT_WEAPON])) {
        m_equipSel[OUTFIT_WEAPON] = Equipment::WornOutfit()[OUTFIT_WEAPON];
    }
    // From here on the status is compared with this outfit, and the weapon goes over separately
    // from the body parts.
    m_baseEquipSel = m_equipSel;
    CustomPage().SetTargetWeaponID(m_equipSel[OUTFIT_WEAPON]);
    CustomPage().ConfirmEquips({m_equipSel.begin(), m_equipSel.begin() + Global::AVATAR_PART_NUM});
}

void SelectItemPageScript::OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) {
    const int event = whichMsg.EventId;
    // Messages with other events are left alone, and stay open.
    if (event != UIMsgBox::EVENT_GOLD_NOT_ENOUGH && event != UIMsgBox::EVENT_MULTICOLOR_LOCKED) return;
    UIMsgBox::GetInstance()->CloseMessage();
    const Ref<IapScript> store = IapScript::mInstance;
    // Either button closes the message, but just Ok goes on to the shop, and only if there is one.
    if (buttonId != UIMsg::UIMsgButton::Ok || !store) return;
    if (event == UIMsgBox::EVENT_GOLD_NOT_ENOUGH) return store->OpenPage(IapType::Gold);
    store->OpenPage(IapType::Nothing);
    // Raised before the package page opens, for that opening to find it set.
    store->IsGotoColorPack = true;
    store->OpenPage(IapType::Package);
}

}  // namespace zy
