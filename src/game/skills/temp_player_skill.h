#pragma once

#include <cstdint>
#include <vector>

#include "game/skills/body_type.h"
#include "game/skills/skill.h"

namespace zy {

class SkillGroup;
class UserState;

// The totals that the player would have in other armour, for menus to compare with the real ones.
class TempPlayerSkill {
public:
    // Five armour ids by body part; menus add a weapon id behind them.
    using Status = std::vector<int16_t>;

    void CreateSkills();
    void SetSkillFromUserState(const UserState& userState);
    void CopySkillList() { skills = equipedSkills; }
    // Every preview starts again from the equipped totals.
    void ChangeEquipment(const Status& currentStatus, const Status& newStatus, const UserState& userState);
    void ChangeEquipment(BodyType part, int oldId, int newId, const UserState& userState);
    void ChangeArmorSet(const Status& currentStatus, const Status& newStatus, const UserState& userState);
    static int ArmorSetId(const Status& status, const UserState& userState);
    static bool isSuitSet(const Status& status);

    float GetSkill(SkillsType type) const { return skills.Get(type); }
    bool HasSkill(SkillsType type) const { return skills.Has(type); }
    void AddSkill(const Skill& skill) { skills.Add(skill); }
    void RemoveSkill(const Skill& skill) { skills.Remove(skill); }
    void AddSkills(const std::vector<Skill>& list);
    void RemoveSkills(const std::vector<Skill>& list);
    void DebugLog() const;

private:
    SkillTotals skills;
    SkillTotals equipedSkills;
};

}  // namespace zy
