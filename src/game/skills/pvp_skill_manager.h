#pragma once

#include <memory>
#include <vector>

#include "game/skills/pvp_skill.h"

namespace zy {

// A profile's catalogue of versus skills. Lists are in sheet order; a lookup without a match gives none.
class PvpSkillManager {
public:
    Ref<PvpSkill> GetPerkById(int id) const;
    Ref<PvpSkill> GetKillStreakById(int id) const;
    Ref<PvpSkill> GetKillStreakByExternalId(int id) const;
    Ref<MutantSkill> GetMutantSkillById(int id) const;
    Ref<PrestigeSkill> GetPrestigeSkillById(int prestige) const;

    std::vector<Ref<PvpSkill>> GetAllPerk() const;
    std::vector<Ref<PvpSkill>> GetPerkByType(Perk::EPerkType type) const;
    std::vector<Ref<PvpSkill>> GetAllKillStreak() const;
    std::vector<Ref<MutantSkill>> GetAllMutantSkill() const;
    std::vector<Ref<PrestigeSkill>> GetAllPrestigeSkill() const;

private:
    struct Catalogue {
        std::vector<std::unique_ptr<Perk>> perks;
        std::vector<std::unique_ptr<KillStreak>> killStreaks;
        std::vector<std::unique_ptr<MutantSkill>> mutantSkills;
        std::vector<std::unique_ptr<PrestigeSkill>> prestigeSkills;
    };

    // Read on first use: most profiles never ask.
    const Catalogue& Skills() const;

    mutable std::unique_ptr<Catalogue> mCatalogue;
};

}  // namespace zy
