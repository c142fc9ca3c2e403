#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/ref.h"
#include "game/skills/skill.h"

namespace zy {

class AdvancedSkill;
class GameDataTable;
class PlayerSkill;

// The skills that one source grants: a piece of armour, an item, a perk. Fill it once, then bind and unbind it as
// often as the source is put on and taken off.
class SkillGroup {
public:
    explicit SkillGroup(std::string source = {});
    SkillGroup(SkillGroup&&) = default;
    SkillGroup& operator=(SkillGroup&&) = default;

    // Adds one skill for each row of the skill sheet with that id.
    void InitSkillInfo(int externalId);
    // Adds a value that is always on.
    void AddStaticSkill(SkillsType type, float val);
    // The same for every cell that holds a value in a run of columns, one type a column.
    void AddStaticSkills(const GameDataTable& table, int row, int firstColumn, std::span<const SkillsType> types);

    void InitToPlayerSkill(PlayerSkill& playerSkill);
    void UninitFromPlayerSkill();
    bool IsBound() const;
    void ActivateAll();

    const std::vector<std::shared_ptr<AdvancedSkill>>& GetAdvancedSkills() const { return advancedSkills; }
    Ref<AdvancedSkill> GetFirstAdvancedSkill() const;
    // The values of the first skill.
    std::vector<Skill> GetSkills() const;

    std::string source;  // names the owner in log lines

private:
    std::vector<std::shared_ptr<AdvancedSkill>> advancedSkills;
    Ref<PlayerSkill> mPlayerSkill;
};

}  // namespace zy
