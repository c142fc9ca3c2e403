#include "game/menus/loadout/shop/shop_description_script.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include "base/log.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/frame/localization_manager.h"
#include "game/frame/ui/last_word.h"
#include "game/frame/words_for_input.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/menus/loadout/shop/shop_ui_script.h"
#include "game/menus/loadout/suit_state_script.h"
#include "game/menus/loadout/weapon_armor_status_script.h"
#include "game/profile/user_state.h"
#include "game/shop/shop_item_manager.h"
#include "game/shop/store_support.h"
#include "game/skills/armor.h"
#include "game/skills/armor_set.h"
#include "game/skills/item.h"
#include "game/skills/temp_player_skill.h"
#include "game/weapons/weapon.h"
#include "gui/gui.h"

namespace zy {
namespace {

using Equipment::Profile;

constexpr float LINE_SPEED = 1.5f;               // lengths a second
constexpr float NAME_TYPING_SPEED = 10;          // characters a second
constexpr Color LOCKED_CAPTION_COLOR = Color::FromHex(0x8fb4c9);  // the skin's dim text
constexpr float DESCRIPTION_TYPING_SPEED = 160;  // characters a second

struct WholeSuit {
    std::string name;  // its name key
    float health = 0;
};

// The soldier in all four pieces of that suit, with the pack he wears: the suit's name and his health in it. None
// when a part has no piece of that suit.
std::optional<WholeSuit> WholeSuitOf(int suitId) {
    const std::optional<Outfit> whole = Equipment::InWholeSuit(suitId);
    if (!whole) return std::nullopt;
    ArmorSet::Pieces elements{}, suitIds{};
    for (int part = 0; part < SUIT_PART_COUNT; ++part) {
        elements[part] = ToByte(Profile().GetArmor(part, At(*whole, part))->SetElement);
        suitIds[part] = ToByte(suitId);
    }
    return WholeSuit{Profile().mCurrentArmorSet->GetName(elements, suitIds), Equipment::HealthIn(*whole)};
}

}  // namespace

ZY_COMPONENT(ShopDescriptionScript);

void ShopDescriptionScript::Describe(Fields& f) {
    f("ShopUI", ShopUI).Required();
    f("EquipName", EquipName).Required();
    f("EquipDescription", EquipDescription).Required();
    f("EquipDescOBJ", EquipDescOBJ).Required();
    f("ItemDescription", ItemDescription).Required();
    f("ItemDescOBJ", ItemDescOBJ).Required();
    f("ItemFlaskWarning", ItemFlaskWarning).Required();
    f("ItemSlotHint", ItemSlotHint).Required();
    f("ItemCount", ItemCount).Required();
    f("SuitHint", SuitHint).Required();
    f("ItemReviveNote", ItemReviveNote);
    f("EffectLine", EffectLine).Required();
    f("WeaponDamageTypeIcon", WeaponDamageTypeIcon).Required();
    f("Status", Status).Required();
    f("PowerName", PowerName);
    f("StatusIconObjs", StatusIconObjs);
    f("StatusIconDefaultPosition", StatusIconDefaultPosition);
    f("StatusIconEnglishPosition", StatusIconEnglishPosition);
}

void ShopDescriptionScript::Update() {
    if (!needUpdateEffectLine) return;
    EffectLine->SetFillAmount(EffectLine->FillAmount() + LINE_SPEED * Time::RealDelta());
    needUpdateEffectLine = EffectLine->FillAmount() < 1;
}

void ShopDescriptionScript::ClearEffectLine() { EffectLine->SetFillAmount(0); }

void ShopDescriptionScript::UpdateDescription() {
    const CustomizeItemType type = ShopUI->CurrentType();
    Status->ClearStatus();
    // A long description was scrolled: the next one is read from its start.
    if (const Ref<Object> text = EquipDescription->Owner().Parent()) {
        if (const Ref<gui::DragPanel> scroll = text->GetComponent<gui::DragPanel>()) scroll->ResetPosition();
    }
    WeaponDamageTypeIcon->SetSpriteName("");
    if (StatusIconObjs && StatusIconDefaultPosition && StatusIconEnglishPosition) {
        const bool isEnglish = LocalizationManager::GetInstance().currentLanguage() == EUserLanguage::ENGLISH;
        StatusIconObjs->SetLocalPosition(
            (isEnglish ? StatusIconEnglishPosition : StatusIconDefaultPosition)->LocalPosition());
    }
    if (PowerName) PowerName->SetKey(type == CustomizeItemType::Weapon ? "LOC_HUB_GUN_POWER" : "LOC_HUB_POWER");
    EquipDescOBJ->SetActive(type != CustomizeItemType::Item);
    ItemDescOBJ->SetActive(type == CustomizeItemType::Item);
    if (IsArmorPart(type)) DescribeArmor();
    if (type == CustomizeItemType::Weapon) DescribeWeapon();
    if (type == CustomizeItemType::Item) DescribeItem();
    TellBrokenSuit(type);
}

// On a suit's page the set panel shows the set that the pieces tried on form, and the figures compare them with the
// worn goods, so a piece that breaks the whole suit he wears lowers them by that suit's bonus: the panel says so. A
// piece of another suit may read lower alone and still be the way to more: the panel then also tells what its whole
// suit would give him. Pieces that change the bonus of the mixed set he wears move his figures by more than their
// own: that is told too. The other pages hide the set panel, and their goods, bought, leave his suit as he wears it:
// there a piece only tried on is not spoken of.
void ShopDescriptionScript::TellBrokenSuit(CustomizeItemType type) {
    const bool showsTheSet = IsSuitPart(type);
    const std::string suit = showsTheSet ? ShopUI->SuitState->BrokenSuitName() : "";
    // A mixed set's name is that of its mix, which no piece bears: the line tells the bonus it comes to instead.
    const auto [wornBonus, triedBonus] =
        !showsTheSet || !suit.empty() ? std::pair<std::string, std::string>() : ShopUI->SuitState->ChangedSetBonuses();
    // A skill comes only with its set: worn so, his skill button would be gone from the battle, unsaid.
    const bool losesSkill = showsTheSet && ShopUI->SuitState->LosesSkillButton();
    SuitHint->Owner().SetActive(!suit.empty() || !wornBonus.empty() || losesSkill);
    const LocalizationManager& texts = LocalizationManager::GetInstance();
    const std::string skillLost = losesSkill ? " " + Localize("LOC_HUB_SKILL_LOST") : "";
    if (!wornBonus.empty()) {
        return SuitHint->SetText(texts.GetString("LOC_HUB_SET_CHANGES", Localize(wornBonus), Localize(triedBonus)) +
                                 skillLost);
    }
    if (suit.empty()) return SuitHint->SetText(Localize("LOC_HUB_SKILL_LOST"));
    const Ref<Armor> piece = Profile().GetArmor(ShopUI->CurrentEquipTag, ShopUI->CurrentEquipID);
    const ArmorSet& worn = *Profile().mCurrentArmorSet;
    const bool ofAnotherSuit = piece && piece->SuitId != 0 && piece->SuitId != At(worn.GetSuitIds(), 0);
    const std::string withSkill = losesSkill ? "_SKILL" : "";
    if (const std::optional<WholeSuit> whole = ofAnotherSuit ? WholeSuitOf(piece->SuitId) : std::nullopt) {
        return SuitHint->SetText(texts.GetString("LOC_HUB_SUIT_BROKEN_FOR" + withSkill,
                                                 ToInt(std::round(whole->health)), 0, 0, Localize(suit),
                                                 Localize(whole->name)));
    }
    SuitHint->SetText(texts.GetString("LOC_HUB_SUIT_BROKEN" + withSkill, Localize(suit)));
}

void ShopDescriptionScript::DescribeArmor() {
    const int part = ShopUI->CurrentEquipTag;
    const int wornId = At(Profile().GetAvatar(), part);
    const Armor& piece = *Profile().GetArmor(part, ShopUI->CurrentEquipID);
    Write(piece.Name(), *EquipDescription, Localize(piece.Description));
    SetCaption(piece.IsOwned(), piece.GetArmorID() == wornId, piece.Level() == Global::EQUIP_STATE_LOCKED);
    Status->CompareArmor(ShopUI->CurrentType(), wornId, piece.GetArmorID(), true);
    if (IsSuitPart(ShopUI->CurrentType())) ShopUI->SuitState->Refresh(part, piece.SetElement, piece.SuitId);
}

void ShopDescriptionScript::DescribeWeapon() {
    const Weapon& weapon = *Profile().GetWeaponById(ShopUI->CurrentEquipID);
    Write(weapon.Info(), *EquipDescription, Localize(ForInput(weapon.Description)));
    SetCaption(Equipment::IsOwned(weapon.Level()), Contains(Profile().GetBattleWeaponIDs(), weapon.GetGunID()),
               weapon.Level() == Global::EQUIP_STATE_LOCKED);
    Status->CompareWeapons(Equipment::WornOutfit()[OUTFIT_WEAPON], weapon.GetGunID(), true);
    if (const PlayerDamageType type = weapon.GetDamageType(); type != PlayerDamageType::NORMAL) {
        WeaponDamageTypeIcon->SetSpriteName("small_" + std::to_string(static_cast<int>(type)));
    }
}

void ShopDescriptionScript::DescribeItem() {
    SetCaption(false, false, false);
    const std::vector<ShopItem>& packs = ShopItemManager::GetInstance().GetShopItemList();
    if (!HasIndex(packs, ShopUI->CurrentEquipID)) {
        LogError("Error: Shop ItemID = " + std::to_string(ShopUI->CurrentEquipID));
        return Write("", *ItemDescription, "");
    }
    const ShopItem& pack = packs[ShopUI->CurrentEquipID];
    const Item& item = *Profile().GetItemById(pack.mItemID);
    const bool isFlask = item.GetItemType() == Item::ItemType::Flask;
    Write(Localize(pack.mName), *ItemDescription, pack.GetDescription());
    ItemCount->SetText("x" + std::to_string(item.GetCount()));
    ItemFlaskWarning->SetActive(isFlask);
    ItemSlotHint->SetActive(!isFlask);
    // A potion that sits in an item slot goes into the next battle: it needs no putting there.
    const int slot = IndexOf(Profile().GetBattleItemIDs(), item.GetItemID());
    gui::Label& slotHint = *ItemSlotHint->GetComponent<gui::Label>();
    if (slot >= 0 && item.GetCount() > 0) {
        slotHint.SetText(LocalizationManager::GetInstance().GetString("LOC_HUB_POTION_IN_SLOT", slot + 1));
    } else if (slotHint.Key() != "LOC_HUB_POTION_HINT") {
        slotHint.SetKey("LOC_HUB_POTION_HINT");
    }
    if (!ItemReviveNote) return;
    const bool buys = item.GetCount() + pack.mCount < Global::ITEM_MAX_COUNT;
    const std::string note = buys ? Store::ReviveShortfallNote(Equipment::Cost::Of(pack.mGold, pack.mMithril)) : "";
    ItemReviveNote->Owner().SetActive(!note.empty());
    ItemReviveNote->SetText(note);
}

// The same goods, after a purchase, are not typed again.
void ShopDescriptionScript::Write(const std::string& name, gui::Label& descriptionLabel,
                                  const std::string& description) {
    if (name == EquipName->Text() && description == descriptionLabel.Text()) return;
    EquipName->SetText(name);
    descriptionLabel.SetText(description);
    int& width = &descriptionLabel == &*EquipDescription ? mEquipDescriptionWidth : mItemDescriptionWidth;
    if (width == 0) width = descriptionLabel.Width();
    KeepTheLastWordInCompany(descriptionLabel, width);
    gui::Typewriter::Begin(*EquipName, NAME_TYPING_SPEED);
    gui::Typewriter::Begin(descriptionLabel, DESCRIPTION_TYPING_SPEED);
}

// Locked goods read "Buy" as well, and a press on it says what unlocks them; it is drawn as the map's locked Deploy is,
// dim and still, for played by hand its bright "Buy" under goods that the campaign had not yet opened promised a sale.
void ShopDescriptionScript::SetCaption(bool owned, bool worn, bool locked) {
    gui::Label& caption = *ShopUI->BuyEquip_Label;
    caption.SetKey(!owned ? "LOC_BUTTON_BUY" : worn ? "LOC_BUTTON_EQUIPED" : "LOC_BUTTON_EQUIP");
    gui::Button& button = *caption.Owner().Parent()->GetComponent<gui::Button>();
    button.SetSelected(owned && worn);
    button.SetSprites(locked ? "button_disabled" : "button_primary");
    button.SetLightsUp(!locked);
    caption.color = locked ? LOCKED_CAPTION_COLOR : Color::WHITE;
}

}  // namespace zy
