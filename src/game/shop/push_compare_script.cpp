/*
 * Draws one comparison bar, for the figure that its type selects: what the player has now, and
 * what an offer would add. The two Init methods measure the present and the offered equipment with
 * Measure and pass through Compare, which hides bars that show no gain. InitForWeaponUpgradePush
 * goes its own way and compares two levels of the same weapon. For packages and trial weapons the
 * caller sets the base fill beforehand; for upgrades it is computed here.
 */
#include "game/shop/push_compare_script.h"

#include <cmath>

#include "base/text.h"
#include "engine/core/fields.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/profile/user_state.h"
#include "game/skills/player_skill.h"
#include "game/skills/temp_player_skill.h"
#include "game/weapons/weapon.h"
#include "gui/gui.h"

namespace zy {
namespace {

using Equipment::Profile;

constexpr float BASE_SPEED = 6;
// A weapon firing 7 times a second fills half the bar.
constexpr float FULL_BAR_FIRE_RATE = 14;

// A template, so that the player's real skills and a preview of them go through the same formulas.
// HP of 1000 with a rate of 0.2 gives 1200. With an interval of 0.2 and two bonuses of 0.1, the
// fire rate is 1.2 / 0.2 = 6. Whatever is left multiplies damage by that rate.
template <class Skills>
float Measure(ECompareType type, const Weapon& weapon, const Skills& skills) {
    if (type == ECompareType::HP)
        return skills.GetSkill(SkillsType::HP_BOOTH) * (1 + skills.GetSkill(SkillsType::HP_UP_RATE));
    if (type == ECompareType::Speed) return skills.GetSkill(SkillsType::SPEED_BOOTH) + BASE_SPEED;
    const float rate = (1 + skills.GetSkill(SkillsType::SHOOT_SPEED) + skills.GetSkill(weapon.AccType())) /
                       weapon.AttackFrenquencyInit;
    return type == ECompareType::FireRate ? rate : weapon.GetFinalDamageInUI(skills) * rate;
}

std::string ValueText(ECompareType type, float value) {
    if (type == ECompareType::FireRate) return FloatText(value, 2);
    return type == ECompareType::Speed ? FloatText(value, 1) : GroupedText(ToInt(value));
}

// The player's skills in that armour.
TempPlayerSkill PreviewOf(TempPlayerSkill::Status armor) {
    TempPlayerSkill::Status worn = Profile().GetAvatar();
    // A status ends with a weapon, which adds no skills.
    worn.push_back(0);
    armor.push_back(0);
    TempPlayerSkill preview;
    // The preview starts from the player's present skills, and ChangeEquipment then exchanges the
    // worn set for the other, so the copy must come first.
    preview.SetSkillFromUserState(Profile());
    preview.ChangeEquipment(worn, armor, Profile());
    return preview;
}

}  // namespace

ZY_COMPONENT(PushCompareScript);

void PushCompareScript::Describe(Fields& f) {
    f("type", type)("BaseSprite", BaseSprite)("UpSprite", UpSprite);
    f("BaseValueLabel", BaseValueLabel)("UpValueLabel", UpValueLabel);
}

void PushCompareScript::Init(IapPackageType packageType) {
    // A package is compared by these two figures; a bar of another type is left untouched.
    if (type != ECompareType::HP && type != ECompareType::DPS) return;
    const IapPackageData pack = IapPackageData::FromRow(static_cast<int>(packageType));
    TempPlayerSkill::Status armor;
    for (const int uniqueId : {pack.HeadID, pack.ChestID, pack.HandID, pack.FootID, pack.BagID1}) {
        // The last digit of the unique id is dropped, so 1234 becomes 123.
        armor.push_back(static_cast<int16_t>(uniqueId / 10));
    }
    // The bag comes last in both lists. If the pack has none, the one worn now is kept, or the
    // preview would lose its skills.
    if (armor.back() == 0) armor.back() = Profile().GetAvatar().back();
    Compare(*Profile().GetBattleWeapons().at(0), *Profile().GetWeaponById(pack.GunID1), PreviewOf(armor), true);
}

// Compares the weapon in the first slot with the one on trial. The armor is the same on both
// sides, so a difference comes from the weapon.
void PushCompareScript::Init(int trialWeaponID) {
    if (type == ECompareType::Damage) return;
    const Ref<Weapon> present = Profile().GetWeaponById(Profile().GetCurrentCustomize().mWeaponIdArray[0]);
    if (!present) return Owner().SetActive(false);
    Compare(*present, *Profile().GetWeaponById(trialWeaponID), PreviewOf(Profile().GetAvatar()), false);
}

void PushCompareScript::Compare(const Weapon& presentWeapon, const Weapon& offeredWeapon,
                                const TempPlayerSkill& preview, bool showsEqual) {
    const float present = Measure(type, presentWeapon, *Profile().playerSkill);
    const float offered = Measure(type, offeredWeapon, preview);
    // A package bar stays for an equal value and then reads "+0", while a trial weapon has to be
    // better to be shown.
    if (showsEqual ? offered < present : offered <= present) return Owner().SetActive(false);
    UpSprite->SetFillAmount(BaseSprite->FillAmount() * offered / present);
    BaseValueLabel->SetText(ValueText(type, present));
    UpValueLabel->SetText("+" + ValueText(type, offered - present));
}

void PushCompareScript::InitForWeaponUpgradePush(const Weapon& weapon, int oldLevel, int newLevel) {
    if (type == ECompareType::Damage) {
        const float present = weapon.ShownDamageByLevel(oldLevel);
        const float offered = weapon.ShownDamageByLevel(newLevel);
        const float best = weapon.ShownDamageByLevel(Global::MAX_LEVEL_WEAPONW);
        // Both bars are measured against the highest level: 50 now, 60 next and 200 at best fill
        // 0.25 and 0.3.
        BaseSprite->SetFillAmount(present / best);
        UpSprite->SetFillAmount(offered / best);
        BaseValueLabel->SetText(ValueText(type, std::ceil(present)));
        // The gain between the two rounded figures, so that they add up to what the weapon will read.
        UpValueLabel->SetText("+" + ValueText(type, std::ceil(offered) - std::ceil(present)));
    } else if (type == ECompareType::FireRate || type == ECompareType::Speed) {
        // Levels change neither.
        const Equipment::WeaponFigures figures = Equipment::FiguresOfWeapon(weapon.GetGunID());
        // An interval of 0 would divide by zero, so the rate falls back to 1.
        const float rate = figures.interval > 0 ? 1 / figures.interval : 1;
        const bool isRate = type == ECompareType::FireRate;
        // Speed is shifted so that -2 is an empty bar, 0 half and 2 a full one.
        BaseSprite->SetFillAmount(isRate ? rate / FULL_BAR_FIRE_RATE : (figures.speed + 2) / 4);
        BaseValueLabel->SetText(ValueText(type, isRate ? rate : figures.speed));
        // The gain is cleared explicitly, so nothing from the scene or an earlier offer remains
        // visible.
        UpSprite->SetFillAmount(0);
        UpValueLabel->SetText("");
    }
}

}  // namespace zy
