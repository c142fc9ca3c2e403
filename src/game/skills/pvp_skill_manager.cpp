/*
 * Loads the versus-skill sheets into one catalogue when something is first asked of it, and
 * answers every lookup and list from memory after that. The public methods reach the catalogue
 * through Skills(), so none of them needs a loading call beforehand. The catalogue owns the skills
 * through unique pointers, while callers get Refs to the same objects, which therefore must not
 * outlive the manager's catalogue.
 */
#include "game/skills/pvp_skill_manager.h"

#include "base/log.h"
#include "base/numbers.h"
#include "game/frame/game_data_manager.h"
#include "game/skills/skill_sheet.h"

namespace zy {

namespace {

template <class Kind>
using Owned = std::vector<std::unique_ptr<Kind>>;

// Without a name for the id, rows need none.
template <class Kind>
Owned<Kind> LoadSheet(const char* sheetName, const char* idName = nullptr) {
    Owned<Kind> skills;
    const GameDataTable& sheet = GetSheet(DataFileName::PVP_SKILL, sheetName);
    for (int row = 0; row < RowsInUse(sheet); ++row) {
        // A skipped row leaves no gap in the list, so after one the index of a skill no longer
        // equals its row. Lists loaded with an id name must be searched by id, not indexed.
        if (idName && sheet.GetInt(row, 0) == 0) {
            LogError("{} is 0, row = {}", idName, row);
            continue;
        }
        skills.emplace_back(std::make_unique<Kind>())->LoadConfig(row);
    }
    return skills;
}

// A linear search in sheet order: if two rows share an id, the earlier one is found and the later
// one can be reached only through the lists.
template <class Kind>
Ref<Kind> FindById(const Owned<Kind>& skills, int id) {
    for (const auto& skill : skills) {
        if (skill->GetId() == id) return skill.get();
    }
    return nullptr;
}

template <class Listed, class Kind>
std::vector<Ref<Listed>> ListAll(const Owned<Kind>& skills) {
    std::vector<Ref<Listed>> list;
    for (const auto& skill : skills) list.emplace_back(skill.get());
    return list;
}

}  // namespace

const PvpSkillManager::Catalogue& PvpSkillManager::Skills() const {
    // The four lists are read before the pointer is set, so mCatalogue is either empty or
    // complete.
    if (!mCatalogue) {
        mCatalogue = std::make_unique<Catalogue>(Catalogue{
            LoadSheet<Perk>(DataSheetName::PVP_SKILL_PERK, "PerkId"),
            LoadSheet<KillStreak>(DataSheetName::PVP_SKILL_KILL_STREAK, "KillStreakId"),
            LoadSheet<MutantSkill>(DataSheetName::PVP_SKILL_MUTANT_SKILL, "MutantSkillId"),
            LoadSheet<PrestigeSkill>(DataSheetName::PVP_SKILL_PRESTIGE_SKILL),
        });
    }
    return *mCatalogue;
}

Ref<PvpSkill> PvpSkillManager::GetPerkById(int id) const { return FindById(Skills().perks, id); }

Ref<PvpSkill> PvpSkillManager::GetKillStreakById(int id) const { return FindById(Skills().killStreaks, id); }

// Compares the external id, a different number from the one FindById looks at, hence the loop of
// its own.
Ref<PvpSkill> PvpSkillManager::GetKillStreakByExternalId(int id) const {
    for (const auto& killStreak : Skills().killStreaks) {
        if (killStreak->GetExternalID() == id) return killStreak.get();
    }
    return nullptr;
}

Ref<MutantSkill> PvpSkillManager::GetMutantSkillById(int id) const { return FindById(Skills().mutantSkills, id); }

// The prestige is a position in the list, so prestige 0 is the skill of the sheet's first row.
// This holds because LoadSheet gets no id name for this sheet and keeps every row in use; skipping
// rows there would shift all later prestiges.
Ref<PrestigeSkill> PvpSkillManager::GetPrestigeSkillById(int prestige) const {
    const auto& skills = Skills().prestigeSkills;
    return HasIndex(skills, prestige) ? skills[prestige].get() : nullptr;
}

std::vector<Ref<PvpSkill>> PvpSkillManager::GetAllPerk() const { return ListAll<PvpSkill>(Skills().perks); }

std::vector<Ref<PvpSkill>> PvpSkillManager::GetPerkByType(Perk::EPerkType type) const {
    std::vector<Ref<PvpSkill>> list;
    for (const auto& perk : Skills().perks) {
        if (perk->GetPerkType() == type) list.emplace_back(perk.get());
    }
    return list;
}

std::vector<Ref<PvpSkill>> PvpSkillManager::GetAllKillStreak() const { return ListAll<PvpSkill>(Skills().killStreaks); }

std::vector<Ref<MutantSkill>> PvpSkillManager::GetAllMutantSkill() const {
    return ListAll<MutantSkill>(Skills().mutantSkills);
}

std::vector<Ref<PrestigeSkill>> PvpSkillManager::GetAllPrestigeSkill() const {
    return ListAll<PrestigeSkill>(Skills().prestigeSkills);
}

}  // namespace zy
