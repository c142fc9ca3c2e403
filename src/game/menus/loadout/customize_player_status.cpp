#include "game/menus/loadout/customize_player_status.h"

#include "base/text.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "game/frame/localization_manager.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/profile/user_state.h"
#include "game/skills/armor.h"
#include "game/skills/player_skill.h"
#include "game/ui2d/ui_constant.h"
#include "game/weapons/weapon.h"
#include "gui/gui.h"

namespace zy {
namespace {

using PlayerStatus = CustomizePlayerStatus::PlayerStatus;

constexpr float BASE_SPEED = 6;
constexpr float FULL_FIRE_RATE = 12;
constexpr float FULL_SPEED = 14;
// Hit points span a wide range, so their bar shows a root of them.
constexpr float HP_EXPONENT = 0.55f;
constexpr float FULL_HP = 430;
// The power at each quarter of its bar.
constexpr std::array<float, 5> POWER_QUARTERS{0, 100, 350, 1500, 5100};
constexpr const char* UNCHANGED_PREFIX = "[01fdfe]";
constexpr size_t MOST_NAMES_TRIED_ON = 2;

// By PlayerStatus.
template <class Skills>
std::array<float, 4> ValuesOf(const Weapon& weapon, const Skills& skills) {
    const float haste = skills.GetSkill(SkillsType::SHOOT_SPEED) + 1 + skills.GetSkill(weapon.AccType());
    return {weapon.GetFinalDamageInUI(skills), 1 / (weapon.AttackFrenquencyInit / haste),
            skills.GetSkill(SkillsType::HP_BOOTH) * (skills.GetSkill(SkillsType::HP_UP_RATE) + 1),
            skills.GetSkill(SkillsType::SPEED_BOOTH) + BASE_SPEED};
}

float PowerFill(float power) {
    int quarter = 0;
    while (quarter < 3 && power > POWER_QUARTERS[quarter + 1]) quarter++;
    const float start = POWER_QUARTERS[quarter];
    return (static_cast<float>(quarter) + (power - start) / (POWER_QUARTERS[quarter + 1] - start)) / 4;
}

// The names of the goods shown that he does not wear, the gun last.
std::vector<std::string> TriedOnNames(const Outfit& worn, const Outfit& shown) {
    const UserState& profile = Equipment::Profile();
    std::vector<std::string> names;
    for (int part = 0; part < OUTFIT_SIZE; part++) {
        const int id = At(shown, part);
        if (id == At(worn, part)) continue;
        if (part == OUTFIT_WEAPON) {
            if (const Ref<Weapon> gun = profile.GetWeaponById(id)) names.push_back(gun->Info());
        } else if (const Ref<Armor> piece = profile.GetArmor(part, id)) {
            names.push_back(piece->Name());
        }
    }
    return names;
}

}  // namespace

ZY_COMPONENT(CustomizePlayerStatus);

void CustomizePlayerStatus::Describe(Fields& f) {
    f("NormalSprites", NormalSprites);
    f("IncreaceSprites", IncreaceSprites);
    f("DecreaseSprites", DecreaseSprites);
    f("PreviewValues", PreviewValues);
    f("WornHeading", WornHeading);
    f("PreviewHeading", PreviewHeading);
    f("PreviewWords", PreviewWords);
}

void CustomizePlayerStatus::SetStatus(const Outfit& current, const Outfit& next) {
    const UserState& profile = Equipment::Profile();
    if (&current == &next) {
        tempPlayerSkill.SetSkillFromUserState(profile);
    } else {
        tempPlayerSkill.ChangeEquipment(current, next, profile);
    }
    const auto before = ValuesOf(*profile.GetWeaponById(At(current, OUTFIT_WEAPON)), *profile.playerSkill);
    const auto after = ValuesOf(*profile.GetWeaponById(At(next, OUTFIT_WEAPON)), tempPlayerSkill);
    for (int status = 0; status < Count(before); status++) {
        RefreshStatus(static_cast<PlayerStatus>(status), before[status], after[status]);
    }
    // Goods tried on stay on him from page to page, so the panel says whether it shows them or what he wears, and
    // which they are: on the items' page the gun and the helmet looked at before are still on him.
    const std::vector<std::string> triedOn = TriedOnNames(current, next);
    if (WornHeading) WornHeading->SetActive(triedOn.empty());
    if (PreviewHeading) PreviewHeading->SetActive(!triedOn.empty());
    if (PreviewWords && !triedOn.empty()) {
        // Two names fit the heading's two lines in every language; past that the first stands for the rest.
        const LocalizationManager& texts = LocalizationManager::GetInstance();
        PreviewWords->SetText(triedOn.size() <= MOST_NAMES_TRIED_ON
                                  ? texts.GetString("LOC_HUB_TRYING_ON", Join(triedOn, ", "))
                                  : texts.GetString("LOC_HUB_TRYING_ON_MORE", Count(triedOn) - 1, triedOn.front()));
    }
}

void CustomizePlayerStatus::RefreshStatus(PlayerStatus status, float current, float next) {
    At(NormalSprites, status)->SetFillAmount(GetStatusFillAmount(status, std::min(current, next)));
    At(IncreaceSprites, status)->SetFillAmount(GetStatusFillAmount(status, next));
    At(DecreaseSprites, status)->SetFillAmount(GetStatusFillAmount(status, current));
    const char* color = next > current   ? UIConstant::EQUIP_COMPARE_GOOD_PREFIX
                        : next < current ? UIConstant::EQUIP_COMPARE_BAD_PREFIX
                                         : UNCHANGED_PREFIX;
    // Grouped as the health in battle and the gold in the top bar read.
    const std::string value = status == PlayerStatus::FireRate ? FloatText(next, 2) : GroupedFloatText(next);
    At(PreviewValues, status)->SetText(color + value + UIConstant::COLOR_POSTFIX);
}

float CustomizePlayerStatus::GetStatusFillAmount(PlayerStatus status, float value) {
    switch (status) {
        case PlayerStatus::Power: return PowerFill(value);
        case PlayerStatus::FireRate: return value / FULL_FIRE_RATE;
        case PlayerStatus::HP: return std::pow(value, HP_EXPONENT) / FULL_HP;
        default: return value / FULL_SPEED;
    }
}

}  // namespace zy
