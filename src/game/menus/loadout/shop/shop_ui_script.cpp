/*
 * Runs the shop's tabs, filters and carousel buttons. A tab or an armour filter leads to ShowPage,
 * which stores the page in CurrentEquipTag, has the carousel list it and marks the buttons; a
 * weapon filter keeps the page and changes only mShowWeaponType. Both fields must be set before
 * the carousel is asked to list. Start picks the first page from two static flags that other code
 * can raise, and Update draws the line that runs to a filter row.
 */
#include "game/menus/loadout/shop/shop_ui_script.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/frame/localization_manager.h"
#include "game/fx/audio_name.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/menus/loadout/inter_mission_script.h"
#include "game/menus/loadout/shop/scroll_equips_script.h"
#include "game/menus/loadout/shop/shop_description_script.h"
#include "game/menus/loadout/suit_state_script.h"
#include "game/profile/user_state.h"
#include "gui/gui.h"

namespace zy {
namespace {

using Equipment::Profile;

constexpr int ARMOR_LINE = 0;
constexpr int WEAPON_LINE = 1;
constexpr int NO_LINE = -1;
// At 1.5 an empty line is full after two thirds of a second.
constexpr float LINE_SPEED = 1.5f;  // lengths a second
constexpr int EXPERIENCE_GOODS_ROW = 11;

// The icons of the filters, by armour part and by PlayerDamageType.
constexpr std::array ARMOR_FILTER_ICONS{"sheiled_btn01", "sheiled_btn02", "sheiled_btn03", "sheiled_btn04"};
// A position here is a filter's index, and MarkButtons marks every position, so the row of filters
// needs at least as many buttons as there are icons. Mark adds the ending: "weapon_btn04" becomes
// "weapon_btn04_u" when selected and "weapon_btn04_n" otherwise.
constexpr std::array WEAPON_FILTER_ICONS{"weapon_btn04", "weapon_btn01", "weapon_btn02", "weapon_btn03",
                                         "weapon_btn05"};

void MarkPageButton(const Object& button, bool open) {
    button.GetComponent<gui::Sprite>()->SetSpriteName(open ? "btn01_u" : "btn01_n");
}

}  // namespace

ZY_COMPONENT(ItemFiltersScript);
ZY_COMPONENT(ShopUIScript);

void ItemFiltersScript::Describe(Fields& f) { f("Filters", Filters); }

void ItemFiltersScript::Mark(int index, const std::string& spriteStem, bool selected) {
    const Object& filter = *At(Filters, index);
    filter.Find<gui::Sprite>("Icon")->SetSpriteName(spriteStem + (selected ? "_u" : "_n"));
    filter.Find("Highlight")->SetActive(selected);
}

void ShopUIScript::Describe(Fields& f) {
    f("Slide", Slide).Required();
    f("ItemList", ItemList).Required();
    f("Description", Description).Required();
    f("SuitState", SuitState).Required();
    f("ArmorFilter", ArmorFilter).Required();
    f("WeaponFilter", WeaponFilter).Required();
    f("ArmorPage", ArmorPage).Required();
    f("WeaponPage", WeaponPage).Required();
    f("BagPage", BagPage).Required();
    f("ItemPage", ItemPage).Required();
    f("BuyEquip_Button", BuyEquip_Button).Required();
    f("BuyEquip_Label", BuyEquip_Label).Required();
    f("PreviousButton", PreviousButton);
    f("NextButton", NextButton);
    f("m_Effect", m_Effect).Required();
    f("RefreshPageEffect", RefreshPageEffect).Required();
    f("ChangePageEffectLines", ChangePageEffectLines);
    f("RankIcon", RankIcon).Required();
    f.Method("ReturnToShopPreview", [this] { ReturnToShopPreview(); });
}

void ShopUIScript::Start() {
    // Comes before the first page is listed, so the cells are filled after the offer has been
    // checked.
    Profile().CheckTrialWeaponBuySecondsOver();
    gui::BindClick(*this, &ShopUIScript::OnButtonClick,
                   {BuyEquip_Button, ArmorPage, WeaponPage, BagPage, ItemPage, PreviousButton, NextButton});
    for (int part = 0; const Ref<Object>& filter : ArmorFilter->Filters) {
        // The number is captured by value, so each button keeps its own: the third filter opens
        // page 2. The order of the filters must therefore follow CustomizeItemType.
        gui::BindClick(*this, [this, part] { ChangePage(part); }, {filter});
        part++;
    }
    for (int type = 0; const Ref<Object>& filter : WeaponFilter->Filters) {
        gui::BindClick(*this, [this, type] { FilterWeapons(static_cast<PlayerDamageType>(type)); }, {filter});
        type++;
    }

    // Reading a flag also clears it, so it steers one opening only. If both are raised, the
    // experience goods win and the armour flag waits for the next shop.
    if (std::exchange(IsGoingToExpItemPage, false)) {
        ShowExpItems();
    } else if (std::exchange(IsGoingToArmorPage, false)) {
        ShowPage(CustomizeItemType::Head);
        StartPageEffectLine(ARMOR_LINE);
    } else {
        ShowPage(CustomizeItemType::Weapon);
        StartPageEffectLine(WEAPON_LINE);
    }
    RankIcon->SetSpriteName(Rank::GetRankIconName(Profile().GetRank().rankID));
    // Set last, so GetInstance does not give this shop yet while the first page is being listed.
    me = *this;
}

void ShopUIScript::Update() {
    // NO_LINE is no index of the list, so an idle shop leaves here.
    if (!HasIndex(ChangePageEffectLines, PageEffectLineIndex)) return;
    gui::Sprite& line = *ChangePageEffectLines[PageEffectLineIndex];
    line.SetFillAmount(line.FillAmount() + LINE_SPEED * Time::RealDelta());
    if (line.FillAmount() < 1) return;
    const ItemFiltersScript& filters = PageEffectLineIndex == WEAPON_LINE ? *WeaponFilter : *ArmorFilter;
    // The first filter of the row bounces once the line is full, and the index is then reset so
    // that this happens once a run.
    filters.Filters.front()->GetComponent<gui::TweenScale>()->Replay();
    PageEffectLineIndex = NO_LINE;
}

void ShopUIScript::StartPageEffectLine(int index) {
    // All lines are emptied, so passing NO_LINE also wipes one that was half drawn.
    for (const Ref<gui::Sprite>& line : ChangePageEffectLines) line->SetFillAmount(0);
    PageEffectLineIndex = index;
}

void ShopUIScript::ChangePage(int equipTag) {
    if (equipTag != CurrentEquipTag) ShowPage(static_cast<CustomizeItemType>(equipTag));
}

void ShopUIScript::ShowPage(CustomizeItemType type) {
    Equipment::PlayMenuSound(AudioName::MENU_BOTTON_SELECT);
    // Set before the calls below, since MarkButtons works from CurrentType.
    CurrentEquipTag = static_cast<int>(type);
    ItemList->ShowEquips(CurrentEquipTag);
    MarkButtons();
    SuitState->Owner().SetActive(IsSuitPart(type));
    SuitState->SetHighlight(CurrentEquipTag);
    if (const auto hub = InterMissionScript::GetInstance()) hub->ShowAvatarBag(type == CustomizeItemType::Bag);
    RefreshPageEffect->Replay();
}

void ShopUIScript::MarkButtons() {
    const CustomizeItemType type = CurrentType();
    MarkPageButton(*ArmorPage, IsSuitPart(type));
    MarkPageButton(*BagPage, type == CustomizeItemType::Bag);
    MarkPageButton(*WeaponPage, type == CustomizeItemType::Weapon);
    MarkPageButton(*ItemPage, type == CustomizeItemType::Item);

    ArmorFilter->Owner().SetActive(IsSuitPart(type));
    for (int part = 0; part < Count(ARMOR_FILTER_ICONS); part++) {
        // The page's tag serves as the filter's index here, as the armour parts have the tags 0 to
        // 3.
        ArmorFilter->Mark(part, ARMOR_FILTER_ICONS[part], part == CurrentEquipTag);
    }
    WeaponFilter->Owner().SetActive(type == CustomizeItemType::Weapon);
    for (int filter = 0; filter < Count(WEAPON_FILTER_ICONS); filter++) {
        WeaponFilter->Mark(filter, WEAPON_FILTER_ICONS[filter], filter == static_cast<int>(mShowWeaponType));
    }
}

void ShopUIScript::FilterWeapons(PlayerDamageType type) {
    mShowWeaponType = type;
    // ShowEquips is given the page but not the damage type, so mShowWeaponType has to be set by
    // now.
    RefreshLockIcon();
    MarkButtons();
    RefreshPageEffect->Replay();
}

Task ShopUIScript::ChangeToExpItemPage() {
    // The caller goes on first; the page turns a frame later.
    co_await NextFrame();
    ShowExpItems();
}

void ShopUIScript::ShowExpItems() {
    ChangePage(static_cast<int>(CustomizeItemType::Item));
    // Needed even after ChangePage, which lists without a row, and does nothing at all if the
    // consumables are already open.
    ItemList->ShowEquips(CurrentEquipTag, EXPERIENCE_GOODS_ROW);
    StartPageEffectLine(NO_LINE);
}

void ShopUIScript::RefreshLockIcon() { ItemList->ShowEquips(CurrentEquipTag); }

void ShopUIScript::ReturnToShopPreview() { ItemList->RefreshAvatar(); }

void ShopUIScript::OnButtonClick(Ref<Object> button) {
    if (button == BuyEquip_Button) {
        m_Effect->SetActive(true);
        for (const Ref<gui::Tween>& tween : m_Effect->GetComponents<gui::Tween>()) tween->Replay();
        PurchaseEquip();
    } else if (button == PreviousButton || button == NextButton) {
        ItemList->Step(button == NextButton ? 1 : -1);
    } else if (button == WeaponPage) {
        // Goes to ShowPage directly, so pressing the tab on the weapon page itself still clears
        // the filter; ChangePage would ignore it.
        mShowWeaponType = PlayerDamageType::NORMAL;
        ShowPage(CustomizeItemType::Weapon);
        StartPageEffectLine(WEAPON_LINE);
    } else {
        // The other tabs turn the page themselves.
        StartPageEffectLine(button == ArmorPage ? ARMOR_LINE : NO_LINE);
    }
}

}  // namespace zy
