#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "game/skills/body_type.h"
#include "game/skills/skill_group.h"

namespace zy {

struct ArmorSetSkillInfo {
    std::string name;  // text keys
    std::string des;
    SkillGroup mSkillGroup;
};

// The bonus of the four pieces worn together: that of their suit when they are all of one, otherwise that of the
// combination of their elements.
class ArmorSet {
public:
    using Pieces = std::array<uint8_t, 4>;  // head, body, arm, foot

    // Sets all four pieces and binds nothing.
    void SetElementSets(const Pieces& setElements, const Pieces& suitIds);
    void InitArmorSet(PlayerSkill& playerSkill);
    // One piece has changed: swaps the bound bonus when the set does.
    void SetArmorElement(BodyType bodyType, int newElement, int newSuitId, PlayerSkill& playerSkill);

    static int CalculateSetId(const Pieces& setElements);
    static bool hasSuitBonus(const Pieces& suitIds);
    bool hasSuitBonus() const { return hasSuitBonus(mSuitIds); }
    bool hasSuitBonus(BodyType bodyType, int newSuitId) const;
    bool NotInitFinish() const;
    const Pieces& GetElementSets() const { return mSetElements; }
    const Pieces& GetSuitIds() const { return mSuitIds; }

    // Text keys and the list of bonuses, of the worn set or of the one described.
    std::string GetName() const;
    std::string GetDescription() const;
    std::string GetAttributeForUI() const;
    std::string GetName(const Pieces& elements, const Pieces& suitIds);
    std::string GetDescription(const Pieces& elements, const Pieces& suitIds);
    std::string GetAttributeForUI(const Pieces& elements, const Pieces& suitIds);
    SkillGroup& GetSkillGropById(int id, bool isSuitSet) { return Entry(id, isSuitSet).mSkillGroup; }

private:
    ArmorSetSkillInfo& Entry(int setId, bool isSuit);
    ArmorSetSkillInfo& Entry(const Pieces& elements, const Pieces& suitIds);
    const ArmorSetSkillInfo* WornEntry() const;
    void InitSkillGroupToList(int setId, bool isSuit);

    Pieces mSetElements{};
    Pieces mSuitIds{};
    int mSetId = 0;
    std::map<int, ArmorSetSkillInfo> mSkillGroupList;
};

}  // namespace zy
