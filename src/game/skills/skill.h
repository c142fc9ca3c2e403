#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/skills/skills_type.h"

namespace zy {

// One bonus as it is authored: 10 stands for ten per cent.
struct Skill {
    SkillsType skillType = SkillsType::SKILL_NONE;
    float data = 0;

    static bool isPercent(SkillsType type);
    // The text key that labels the type in menus; its name where it has none.
    static std::string GetSkillsTypeString(SkillsType type);
    // The member's name, or the digits of a number that has none.
    static std::string TypeName(SkillsType type);
};

// The sum of each skill type, percentages as fractions.
class SkillTotals {
public:
    static constexpr int SLOT_COUNT = static_cast<int>(SkillsType::SKILL_COUNT);

    float Get(SkillsType type) const;
    bool Has(SkillsType type) const;
    void Add(const Skill& skill);
    void Remove(const Skill& skill);
    float Slot(int index) const { return mSlots.at(index); }

private:
    std::array<float, SLOT_COUNT> mSlots{};
};

}  // namespace zy
