/*
 * Works out the skill totals a player would have in other armour, starting from a copy of the real
 * ones. SetSkillFromUserState takes that copy, and ChangeEquipment then applies just the
 * difference between two outfits. The outfit given as current must be the one the copied totals
 * include, or values are taken out that were never in. Set bonuses are exchanged separately from
 * the pieces that earn them.
 */
#include "game/skills/temp_player_skill.h"

#include "base/log.h"
#include "base/text.h"
#include "game/profile/user_state.h"
#include "game/skills/advanced_skill.h"
#include "game/skills/armor.h"
#include "game/skills/armor_set.h"
#include "game/skills/player_skill.h"

namespace zy {

namespace {

// Parts 0 to 3 make up a set; later parts have skills of their own but do not affect the set
// bonus.
constexpr int SET_PIECES = 4;

std::vector<Skill> StaticValues(const SkillGroup& group) {
    std::vector<Skill> values;
    for (const auto& skill : group.GetAdvancedSkills()) {
        // The same filter serves for taking out and for putting in, so a skill it rejects does not
        // disturb the totals in either direction.
        if (!skill->IsStaticForTempSkillUI()) continue;
        values.insert(values.end(), skill->GetSkills().begin(), skill->GetSkills().end());
    }
    return values;
}

}  // namespace

void TempPlayerSkill::CreateSkills() { skills = equipedSkills = {}; }

void TempPlayerSkill::SetSkillFromUserState(const UserState& userState) {
    skills = equipedSkills = userState.playerSkill->GetTotals();
}

void TempPlayerSkill::ChangeEquipment(const Status& currentStatus, const Status& newStatus,
                                      const UserState& userState) {
    CopySkillList();
    bool setChanged = false;
    for (int part = 0; part < std::min(Count(currentStatus), Global::AVATAR_PART_NUM); ++part) {
        if (currentStatus[part] == At(newStatus, part)) continue;
        ChangeEquipment(static_cast<BodyType>(part), currentStatus[part], newStatus[part], userState);
        // A change of part 2 sets the flag, one of part 4 does not. However many pieces change,
        // the bonus is exchanged once, after the loop.
        setChanged |= part < SET_PIECES;
    }
    if (setChanged) ChangeArmorSet(currentStatus, newStatus, userState);
}

void TempPlayerSkill::ChangeEquipment(BodyType part, int oldId, int newId, const UserState& userState) {
    // An id for which no armour is found contributes nothing, so putting a piece on an empty part
    // or taking one off needs no case of its own.
    if (const Ref<Armor> armor = userState.GetArmor(part, oldId)) RemoveSkills(StaticValues(armor->GetSkillGroup()));
    if (const Ref<Armor> armor = userState.GetArmor(part, newId)) AddSkills(StaticValues(armor->GetSkillGroup()));
}

void TempPlayerSkill::ChangeArmorSet(const Status& currentStatus, const Status& newStatus, const UserState& userState) {
    const auto bonusOf = [&](const Status& status) {
        // The id alone is not enough: it is an armour id for a suit and a calculated one
        // otherwise, and the flag tells the lookup which of the two it gets.
        return StaticValues(
            userState.mCurrentArmorSet->GetSkillGropById(ArmorSetId(status, userState), isSuitSet(status)));
    };
    RemoveSkills(bonusOf(currentStatus));
    AddSkills(bonusOf(newStatus));
}

int TempPlayerSkill::ArmorSetId(const Status& status, const UserState& userState) {
    // Four equal ids such as 7, 7, 7, 7 give set 7 directly. With 7, 7, 7, 8 the set follows from
    // the elements of the pieces, where a piece that is not found leaves its element at the
    // initial value.
    if (isSuitSet(status)) return status[0];
    ArmorSet::Pieces elements{};
    for (int part = 0; part < SET_PIECES; ++part) {
        if (const Ref<Armor> armor = userState.GetArmor(part, At(status, part))) elements[part] = armor->SetElement;
    }
    return ArmorSet::CalculateSetId(elements);
}

bool TempPlayerSkill::isSuitSet(const Status& status) {
    for (int part = 1; part < SET_PIECES; ++part) {
        if (At(status, part) != status[0]) return false;
    }
    return true;
}

void TempPlayerSkill::AddSkills(const std::vector<Skill>& list) {
    for (const Skill& skill : list) AddSkill(skill);
}

void TempPlayerSkill::RemoveSkills(const std::vector<Skill>& list) {
    for (const Skill& skill : list) RemoveSkill(skill);
}

void TempPlayerSkill::DebugLog() const {
    for (int slot = 0; slot < SkillTotals::SLOT_COUNT; ++slot) {
        // Types without a total are left out. Percentages appear as fractions, so a MONEY_BOOTH
        // bonus of 10 is logged as about 0.1.
        if (skills.Slot(slot) == 0) continue;
        Log("{} : {}", Skill::TypeName(static_cast<SkillsType>(slot)), FloatText(skills.Slot(slot)));
    }
}

}  // namespace zy
