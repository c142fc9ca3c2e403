/*
 * Collects the skills of one source and attaches them to a player's skills or detaches them as a
 * unit. Binding hands over the skills that are in the list at that moment, so a skill created
 * afterwards stays unattached until the group is bound again. The skills are held by shared
 * pointers, and the group remembers which PlayerSkill it was last bound to.
 */
#include "game/skills/skill_group.h"

#include "base/numbers.h"
#include "game/frame/game_data_manager.h"
#include "game/skills/advanced_skill.h"
#include "game/skills/player_skill.h"
#include "game/skills/skill_sheet.h"

namespace zy {

SkillGroup::SkillGroup(std::string sourceName) : source(std::move(sourceName)) {}

void SkillGroup::InitSkillInfo(int externalId) {
    const GameDataTable& sheet = GetSheet(DataFileName::SKILL, DataSheetName::SKILL_ALL);
    // The loop does not stop at the first match, since several rows may share an external id. An
    // id without rows adds nothing, and a second call with the same id adds its skills again.
    for (int row = 0; row < RowsInUse(sheet); ++row) {
        if (sheet.GetInt(row, ESkillInfoColumn::EXTERNAL_ID) != externalId) continue;
        auto skill = std::make_shared<AdvancedSkill>();
        skill->source = source;
        skill->LoadConfig(sheet, row);
        advancedSkills.push_back(std::move(skill));
    }
}

void SkillGroup::AddStaticSkill(SkillsType type, float val) {
    std::shared_ptr<AdvancedSkill> holder;
    // Without a break, the last skill that is always on takes the value, even one that came from
    // the sheet. A new skill is made only if there is none, so static values share a holder where
    // they can.
    for (const auto& skill : advancedSkills) {
        if (skill->IsAlwaysOn()) holder = skill;
    }
    if (!holder) {
        holder = advancedSkills.emplace_back(std::make_shared<AdvancedSkill>());
        holder->source = source;
    }
    holder->AddSkill(type, val);
}

void SkillGroup::AddStaticSkills(const GameDataTable& table, int row, int firstColumn,
                                 std::span<const SkillsType> types) {
    for (int i = 0; i < Count(types); ++i) {
        // Types and columns run in step: with firstColumn 5, types[2] is read from column 7. Empty
        // cells and zeros are passed over alike, so a row without values creates no holder.
        const float value = FloatOrZero(table, row, firstColumn + i);
        if (value != 0) AddStaticSkill(types[i], value);
    }
}

void SkillGroup::InitToPlayerSkill(PlayerSkill& playerSkill) {
    mPlayerSkill = playerSkill;
    for (const auto& skill : advancedSkills) skill->InitToPlayerSkill(playerSkill);
}

void SkillGroup::UninitFromPlayerSkill() {
    mPlayerSkill = nullptr;
    for (const auto& skill : advancedSkills) skill->UninitFromPlayerSkill();
}

bool SkillGroup::IsBound() const {
    if (!mPlayerSkill) return false;
    // A rebuild drops skills without telling their groups.
    return advancedSkills.empty() || Contains(mPlayerSkill->GetAdvancedSkills(), advancedSkills.front());
}

void SkillGroup::ActivateAll() {
    for (const auto& skill : advancedSkills) skill->Active();
}

Ref<AdvancedSkill> SkillGroup::GetFirstAdvancedSkill() const {
    return advancedSkills.empty() ? nullptr : advancedSkills.front().get();
}

std::vector<Skill> SkillGroup::GetSkills() const {
    return advancedSkills.empty() ? std::vector<Skill>() : advancedSkills.front()->GetSkills();
}

}  // namespace zy
