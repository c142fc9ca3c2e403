/*
 * Sorts skill types into percentages and plain amounts, labels them, and keeps a running sum for
 * each type. Add and Remove pass a bonus through the same conversion, so taking one out subtracts
 * exactly the amount that putting it in added. Authored values come in and converted totals go
 * out, so a total must not be fed back in as a Skill.
 */
#include "game/skills/skill.h"

#include <cmath>
#include <map>

#include "base/numbers.h"

namespace zy {

namespace {

// What rounding may leave of a total whose parts have all been taken out again.
constexpr double LEFTOVER = 0.00001;

// MONEY_BOOTH with 10 counts as 0.1, while a type outside the percentage runs keeps its number.
float Converted(const Skill& skill) { return Skill::isPercent(skill.skillType) ? skill.data / 100 : skill.data; }

}  // namespace

bool Skill::isPercent(SkillsType type) {
    using enum SkillsType;
    // Each pair is a run of neighbouring enum values with both ends included. The test goes by
    // numeric order, so a type inserted into SkillsType between two ends becomes a percentage
    // without any change here, and moving an end changes what its run covers.
    constexpr std::pair<SkillsType, SkillsType> RUNS[] = {
        {MONEY_BOOTH, RECOVERY_BOOTH},
        {HP_RECOVERY_WHEN_MAKE_KILL, BLOCK_AT_A_RATE},
        {ASSAULT_BOOTH, RPG_BOOTH},
        {SWORD_BOOTH, SWORD_BOOTH},
        {SNIPER_BOOTH, RPG_DEFENCE},
        {SWORD_DEFENCE, SNIPER_DEFENCE},
        {HEALTH_STEAL, HEALTH_STEAL},
        {BULLET_DAMAGE, HP_UP_RATE},
        {VEHICLE_ENERGY, VEHICLE_ENERGY},
        {MONSTER_HUNTER, PISTOL_ACC},
        {FINAL_DAMAGE, RPG_RADIUS_PERCENT_INCREASE},
        {SKILL_DAMAGE_DEFENCE, PICKUP_DURING_INCREASE},
    };
    for (const auto& [first, last] : RUNS) {
        if (type >= first && type <= last) return true;
    }
    return false;
}

std::string Skill::GetSkillsTypeString(SkillsType type) {
    using enum SkillsType;
    static const std::map<SkillsType, const char*> LABELS = {
        {SPEED_BOOTH, "LOC_ATT_MOVE_SPEED"},
        {MONEY_BOOTH, "LOC_ATT_GOLD_BONUS"},
        {EXP_BOOTH, "LOC_ATT_EXP_BONUS"},
        {HP_AUTO_RECOVERY, "LOC_ATT_LIFE_PERSEC"},
        {HP_BOOTH, "LOC_ATT_HP"},
        {BULLET_DAMAGE, "LOC_ATT_D_BULLET"},
        {ENERGY_DAMAGE, "LOC_ATT_D_ENERGY"},
        {EXPLOSION_DAMAGE, "LOC_ATT_D_EXPLOSIVE"},
        {MELEE_DAMAGE, "LOC_ATT_D_MELEE"},
        {ALL_DAMAGE, "LOC_ATT_D_ALL"},
        {COOL_DOWN_SPEEDUP, "LOC_ATT_REDUCECD"},
        {BULLET_RES, "LOC_ATT_R_BULLET"},
        {ENERGY_RES, "LOC_ATT_R_ENERGY"},
        {EXPLOSION_RES, "LOC_ATT_R_EXPLOSIVE"},
        {MELEE_RES, "LOC_ATT_R_MELEE"},
        {ALL_RES, "LOC_ATT_R_ALL"},
        {HP_UP_RATE, "LOC_ATT_LIFE_BONUS"},
    };
    const auto label = LABELS.find(type);
    return label != LABELS.end() ? label->second : TypeName(type);
}

std::string Skill::TypeName(SkillsType type) { return EnumName(type); }

// SKILL_COUNT is the size of the array and has no slot. Amounts added under SKILL_NONE do gather
// in a slot, but read as 0 here.
float SkillTotals::Get(SkillsType type) const {
    return type == SkillsType::SKILL_NONE || type == SkillsType::SKILL_COUNT ? 0 : At(mSlots, type);
}

bool SkillTotals::Has(SkillsType type) const { return At(mSlots, type) != 0; }

void SkillTotals::Add(const Skill& skill) {
    if (skill.skillType != SkillsType::SKILL_COUNT) At(mSlots, skill.skillType) += Converted(skill);
}

void SkillTotals::Remove(const Skill& skill) {
    if (skill.skillType == SkillsType::SKILL_COUNT) return;
    float& total = At(mSlots, skill.skillType);
    total -= Converted(skill);
    // Float sums seldom return to exactly 0, and Has() compares with exactly 0, so a tiny
    // remainder would make a removed bonus look present. The snap works on both sides of zero and
    // also swallows a genuine total smaller than LEFTOVER.
    if (std::abs(static_cast<double>(total)) < LEFTOVER) total = 0;
}

}  // namespace zy
