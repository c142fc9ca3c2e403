/*
 * Fills one cell of the equipment list from the profile, and one colour preset of the paint panel.
 * Init picks the part that suits the item type, works out the rank lock, and finally compares the
 * piece with what the edited slot holds. It reads the slot through CustomizeUIScript, so that page
 * must exist with a button selected.
 */
#include "game/menus/loadout/select_item_button.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "game/frame/localization_manager.h"
#include "game/menus/loadout/customize_ui_script.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/menus/loadout/weapon_armor_status_script.h"
#include "game/profile/user_state.h"
#include "game/skills/armor.h"
#include "game/skills/item.h"
#include "game/weapons/weapon.h"
#include "gui/gui.h"

namespace zy {

using Equipment::Profile;

ZY_COMPONENT(SelectItemButton);
ZY_COMPONENT(FloatColorButton);

void SelectItemButton::Describe(Fields& f) {
    f("Icon", Icon).Required();
    f("Name", Name).Required();
    f("Status", Status).Required();
    f("LockObj", LockObj).Required();
    f("LockWarning", LockWarning).Required();
    // These five are not marked Required, yet the Show methods use them unchecked: a template must
    // wire those that its own item type needs.
    f("SuitStateSprite", SuitStateSprite);
    f("SuitStateSpriteBackground", SuitStateSpriteBackground);
    f("ItemCount", ItemCount);
    f("WeaponLevel", WeaponLevel);
    f("ItemDescription", ItemDescription);
}

void SelectItemButton::Init(CustomizeItemType itemType, int itemID, bool checkLock) {
    mItemType = itemType;
    mItemID = itemID;
    mCheckLock = checkLock;
    Icon->SetSpriteName(Equipment::IconName(itemType, itemID));
    if (IsArmorPart(itemType)) ShowArmor();
    if (itemType == CustomizeItemType::Weapon) ShowWeapon();
    if (itemType == CustomizeItemType::Item) ShowItem();
    SetStatus(itemType);
}

void SelectItemButton::ShowArmor() {
    // The id has to be one the profile knows, since the result is dereferenced unchecked; the same
    // goes for weapons and items.
    const Armor& piece = *Profile().GetArmor(static_cast<int>(mItemType), mItemID);
    Name->SetText(piece.Name());
    SuitStateSprite->SetSpriteName(Equipment::SetMarkName(piece.SetElement));
    SuitStateSprite->Owner().SetActive(IsSuitPart(mItemType));
    SuitStateSpriteBackground->SetActive(IsSuitPart(mItemType));
    CheckLock(piece.UnlockPVPLevel);
}

void SelectItemButton::ShowWeapon() {
    const Weapon& weapon = *Profile().GetWeaponById(mItemID);
    Name->SetText(weapon.Info());
    CheckLock(weapon.UnlockPVPLevel);
    WeaponLevel->SetText("LV " + std::to_string(weapon.Level()));
    // Reads mUnlockLevel, so it must stay after CheckLock: a locked weapon hides its level.
    WeaponLevel->Owner().SetActive(mUnlockLevel == 0);
}

void SelectItemButton::ShowItem() {
    const Item& item = *Profile().GetItemById(mItemID);
    // Replaces the icon that Init has just set.
    Icon->SetSpriteName(item.GetIconName());
    Name->SetText(item.GetItemName());
    ItemDescription->SetText(item.GetItemDescription());
    ItemCount->SetText("x" + std::to_string(item.GetCount()));
}

void SelectItemButton::CheckLock(int unlockLevel) {
    // Reaching the rank is enough: for a piece of level 7, rank 7 leaves it open, while rank 5
    // locks it and puts 7 in the warning.
    if (!mCheckLock || Profile().GetRank().rankID >= unlockLevel) return;
    mUnlockLevel = unlockLevel;
    LockObj->SetActive(true);
    LockWarning->SetText(LocalizationManager::GetInstance().GetString("LOC_ICON_26", unlockLevel));
}

// Against what the slot holds now.
void SelectItemButton::SetStatus(CustomizeItemType itemType) {
    // Read anew on each call, so Refresh also brings the comparison up to date after an upgrade.
    const int currentId = CustomizeUIScript::mInstance->GetSelectedButton()->mItemID;
    Status->Owner().SetActive(itemType != CustomizeItemType::Item);
    if (IsArmorPart(itemType)) Status->CompareArmor(itemType, currentId, mItemID, false);
    if (itemType == CustomizeItemType::Weapon) Status->CompareWeapons(currentId, mItemID, false);
}

void FloatColorButton::Describe(Fields& f) {
    f("ColorIcon", ColorIcon).Required();
    f("Highlight", Highlight).Required();
}

void FloatColorButton::SetHighlight(bool on) { Highlight->SetActive(on); }

// Runs every frame for the presets while the paint panel is open.
void FloatColorButton::SetColor(Color color) { ColorIcon->color = color; }

}  // namespace zy
