/*
 * Looks up the figures of two items, the one in use and the one being considered, and writes the
 * new one's figures into a row of labels, coloured where they differ. CompareArmor and
 * CompareWeapons fetch the figures and pass them on, one status at a time, through SetStatus or
 * SetPercentStatus to Show. Show picks the label by its status, builds the text, and then shows or
 * hides the cell around it.
 */
#include "game/menus/loadout/weapon_armor_status_script.h"

#include "base/text.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/profile/user_state.h"
#include "game/ui2d/ui_constant.h"
#include "gui/gui.h"

namespace zy {
namespace {

// An empty slot has no interval, and fires nothing.
float RateOf(float interval) { return interval == 0 ? 0 : 1 / interval; }

}  // namespace

ZY_COMPONENT(WeaponArmorStatusScript);

void WeaponArmorStatusScript::Describe(Fields& f) { f("Status", Status); }

void WeaponArmorStatusScript::CompareArmor(CustomizeItemType part, int currentId, int newId, bool isInShop) {
    const Equipment::ArmorFigures current = Equipment::FiguresOfArmor(part, currentId);
    const Equipment::ArmorFigures next = Equipment::FiguresOfArmor(part, newId);
    SetStatus(PlayerStatus::HP, current.hp, next.hp, isInShop);
    SetStatus(PlayerStatus::Speed, current.speed, next.speed, isInShop);
    SetPercentStatus(PlayerStatus::Power, current.powerPercent, next.powerPercent, isInShop);
    // Two zeros mark a figure that armour does not have, and replace what a weapon compared
    // earlier may have left in this cell.
    SetStatus(PlayerStatus::FireRate, 0, 0, isInShop);
}

void WeaponArmorStatusScript::CompareWeapons(int currentId, int newId, bool isInShop) {
    const Equipment::WeaponFigures current = Equipment::FiguresOfWeapon(currentId);
    const Equipment::WeaponFigures next = Equipment::FiguresOfWeapon(newId);
    SetStatus(PlayerStatus::Power, current.power, next.power, isInShop);
    SetStatus(PlayerStatus::FireRate, current.interval, next.interval, isInShop);
    SetStatus(PlayerStatus::Speed, current.speed, next.speed, isInShop);
    SetStatus(PlayerStatus::HP, 0, 0, isInShop);
}

void WeaponArmorStatusScript::SetStatus(PlayerStatus status, float currentValue, float newValue, bool isInShop) {
    Show(status, currentValue, newValue, isInShop, "");
}

void WeaponArmorStatusScript::SetPercentStatus(PlayerStatus status, float currentValue, float newValue, bool isInShop) {
    // The sign depends on the new value alone, so a change from 5 percent to none prints the zero
    // without a sign.
    Show(status, currentValue, newValue, isInShop, newValue != 0 ? "%" : "");
}

void WeaponArmorStatusScript::Show(PlayerStatus status, float currentValue, float newValue, bool isInShop,
                                   const std::string& unit) {
    // A status without a label is passed over, and nothing on the grid moves.
    if (!HasIndex(Status, static_cast<int>(status)) || !At(Status, status)) return;
    gui::Label& label = *At(Status, status);
    const bool isRate = status == PlayerStatus::FireRate;
    // Intervals become shots a second before they are compared, so that more is better here too:
    // 0.5 against 0.25 seconds is compared as 2 against 4, and coloured as good.
    const float current = isRate ? RateOf(currentValue) : currentValue;
    const float next = isRate ? RateOf(newValue) : newValue;
    const bool applies = current != 0 || next != 0;
    label.SetText(applies ? GetCompareString(current, next, isRate, unit) : "-");
    ShowCell(label, applies || isInShop);
}

void WeaponArmorStatusScript::ShowCell(const gui::Label& label, bool shown) {
    label.Owner().Parent()->SetActive(shown);
    // Switching a cell on or off changes which cells there are to place, so the grid is laid out
    // again.
    Owner().GetComponent<gui::Grid>()->Reposition();
}

std::string WeaponArmorStatusScript::GetCompareString(float currentValue, float newValue, bool needKeepDemical,
                                                      const std::string& unit) {
    const std::string text = (needKeepDemical ? FloatText(newValue, 2) : GroupedFloatText(newValue)) + unit;
    // The values are compared unrounded: rates of 2.001 and 2.002 get a colour though both print
    // the same two decimals.
    if (newValue == currentValue) return text;
    const char* color =
        newValue > currentValue ? UIConstant::EQUIP_COMPARE_GOOD_PREFIX : UIConstant::EQUIP_COMPARE_BAD_PREFIX;
    return color + text + UIConstant::COLOR_POSTFIX;
}

// This resets texts only. A cell that Show has hidden stays hidden until a later Show brings it
// back.
void WeaponArmorStatusScript::ClearStatus() {
    for (const Ref<gui::Label>& label : Status) {
        if (label) label->SetText("-");
    }
}

}  // namespace zy
