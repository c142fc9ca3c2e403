/*
 * Helpers that read the player's profile and the equipment sheets to work out what the loadout
 * pages show. An outfit here is a list of ids with the armour parts first and the weapon last;
 * WornOutfit builds it, and the health and whole-suit previews start from it. The profile is
 * fetched anew on each call, so no copy of it is kept here to go stale. Cost picks the currency by
 * its flag for the check, the payment and the text alike. SlideIn and SlideOut work as a pair on
 * the same tween and also switch the page's input.
 */
#include "game/menus/loadout/equipment_support.h"

#include <algorithm>

#include "base/text.h"
#include "game/frame/data_names.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/localization_manager.h"
#include "game/fx/audio_manager.h"
#include "game/profile/level_id.h"
#include "game/profile/user_state.h"
#include "game/skills/armor.h"
#include "game/skills/temp_player_skill.h"
#include "game/ui2d/ui_constant.h"
#include "game/weapons/weapon.h"
#include "gui/gui.h"

namespace zy {
namespace Equipment {
namespace {

// Column numbers as the sheets' getters take them, so they must move together with the layout of
// the data.
enum ArmorColumn { ARMOR_PART = 2, ARMOR_HP = 3, ARMOR_POWER = 4, ARMOR_SPEED = 5, ARMOR_ID = 11 };
enum WeaponColumn { WEAPON_ID = 1, WEAPON_INTERVAL = 3, WEAPON_SPEED = 11 };

// A page that stands under no root is left as it is.
void SetTakesInput(const Object& page, bool takesInput) {
    if (const Ref<gui::Root> root = gui::Root::Of(page)) root->takesInput = takesInput;
}

}  // namespace

UserState& Profile() { return GameApp::GetInstance().GetUserState(); }

void PlayMenuSound(const char* name) {
    if (const Ref<AudioManager> audio = AudioManager::GetInstance()) audio->PlaySound(name);
}

Outfit WornOutfit(int weaponId) {
    Outfit outfit = Profile().GetAvatar();
    const std::vector<Ref<Weapon>> weapons = Profile().GetBattleWeapons();
    // The weapon entry is added in every case: with id 0 and no battle weapon, 0 itself goes in,
    // so the list keeps its length.
    outfit.push_back(ToShort(weaponId == 0 && !weapons.empty() ? weapons.front()->GetGunID() : weaponId));
    return outfit;
}

float HealthIn(const Outfit& outfit) {
    const UserState& profile = Profile();
    // The change of outfit is played through on a scratch object, so a preview leaves the profile
    // as it was.
    TempPlayerSkill preview;
    preview.SetSkillFromUserState(profile);
    preview.ChangeEquipment(WornOutfit(), outfit, profile);
    // The rate is a fraction added to 1: a base of 500 with a rate of 0.2 gives 600.
    return preview.GetSkill(SkillsType::HP_BOOTH) * (preview.GetSkill(SkillsType::HP_UP_RATE) + 1);
}

std::optional<Outfit> InWholeSuit(int suitId) {
    Outfit whole = WornOutfit();
    // Takes the first piece of the suit found for each part, owned or not. The entries after the
    // suit parts, the weapon among them, stay as worn.
    for (int part = 0; part < SUIT_PART_COUNT; ++part) {
        const auto& pieces = At(Profile().GetArmor(), part);
        const auto piece = std::ranges::find_if(pieces, [&](const auto& armor) { return armor->SuitId == suitId; });
        if (piece == pieces.end()) return std::nullopt;
        whole[part] = ToShort((*piece)->GetArmorID());
    }
    return whole;
}

// Locked and unlocked are states kept in the same number as the level, so both must be ruled out
// before it is compared as a level.
bool IsOwned(int level) { return level != Global::EQUIP_STATE_LOCKED && level != Global::EQUIP_STATE_UNLOCKED; }

bool CanUpgrade(const Weapon& weapon) { return IsOwned(weapon.Level()) && weapon.Level() < Global::MAX_LEVEL_WEAPONW; }

std::string IconName(CustomizeItemType type, int id) {
    return At(UIConstant::EQUIPS_ICON_STRING_PREFIX, type) + std::to_string(id);
}

std::string SetMarkName(int setElement) { return "suits_" + std::to_string(setElement); }

std::string UnlockText(const char* key, const LevelID& level) {
    // Any other difficulty gives an empty name.
    const std::string mode = level.Difficult == EDifficultMode::NORMAL   ? Localize("LOC_BUTTON_MODE_1")
                             : level.Difficult == EDifficultMode::HEROIC ? Localize("LOC_BUTTON_MODE_2")
                                                                         : "";
    // Stages count from 0, so StageID 2 is shown as 3.
    return LocalizationManager::GetInstance().GetString(key, level.StageID + 1, mode);
}

ArmorFigures FiguresOfArmor(CustomizeItemType part, int armorId) {
    const GameDataTable& sheet = GetSheet(DataFileName::EQUIPMENT, DataSheetName::EQUIPMENT);
    for (int row = 0; row < sheet.Count() - 1; row++) {
        // Part and id must both match, and the first such row wins.
        if (sheet.GetInt(row, ARMOR_PART) != static_cast<int>(part) || sheet.GetInt(row, ARMOR_ID) != armorId) continue;
        return {sheet.GetFloat(row, ARMOR_HP), sheet.GetFloat(row, ARMOR_POWER), sheet.GetFloat(row, ARMOR_SPEED)};
    }
    return {};
}

WeaponFigures FiguresOfWeapon(int gunId) {
    const GameDataTable& sheet = GetSheet(DataFileName::EQUIPMENT, DataSheetName::WEAPON);
    for (int row = 0; row < sheet.Count() - 1; row++) {
        if (sheet.GetInt(row, WEAPON_ID) != gunId) continue;
        const Ref<Weapon> weapon = Profile().GetWeaponById(gunId);
        // Damage is rounded up, so 41.2 reads 42. A weapon the profile does not return has power 0
        // but keeps its interval and speed from the sheet.
        return {weapon ? std::ceil(weapon->SimpleDamage()) : 0, sheet.GetFloat(row, WEAPON_INTERVAL),
                sheet.GetFloat(row, WEAPON_SPEED)};
    }
    return {};
}

bool Cost::IsAffordable() const { return (isGold ? Profile().GetCash() : Profile().GetMithril()) >= amount; }

// Compares no balance itself; that is the part of IsAffordable.
void Cost::Pay() const {
    if (isGold) {
        Profile().Buy(amount);
    } else {
        Profile().BuyWithMithril(amount);
    }
}

std::string Cost::ColoredText() const {
    const char* color = !IsAffordable() ? UIConstant::CURRENCY_COLOR_NOT_ENOUGH_PREFIX
                        : isGold        ? UIConstant::CURRENCY_COLOR_GOLD_PREFIX
                                        : UIConstant::CURRENCY_COLOR_MITHRIL_PREFIX;
    return color + GroupedText(amount) + UIConstant::COLOR_POSTFIX;  // grouped as the gold in the top bar
}

void SlideIn(gui::TweenPosition& slide) {
    slide.SetFactor(slide.Factor());  // in its place before it is first drawn
    slide.Owner().SetActive(true);
    slide.PlayForward();
    SetTakesInput(slide.Owner(), true);
}

void SlideOut(gui::TweenPosition& slide) {
    // The handler stays on the tween after the page returns, so it checks the direction: a slide
    // that ends going forward must leave the page on.
    slide.onFinished.Set(slide, [&slide] {
        if (slide.Direction() < 0) slide.Owner().SetActive(false);
    });
    slide.PlayReverse();
    // Input stops at once, while the page is still moving out.
    SetTakesInput(slide.Owner(), false);
}

}  // namespace Equipment

}  // namespace zy
