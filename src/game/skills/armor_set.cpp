/*
 * Finds the bonus that the four worn pieces earn together and binds its skill group to the player.
 * Four equal suit ids earn the suit's bonus; otherwise the four elements make up the id of a set.
 * SetElementSets must come before InitArmorSet, which binds the first bonus, and SetArmorElement
 * then swaps bonuses as single pieces change. Bonuses are read from the sheet when first needed
 * and kept in mSkillGroupList.
 */
#include "game/skills/armor_set.h"

#include "base/numbers.h"
#include "base/text.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/localization_manager.h"
#include "game/skills/advanced_skill.h"
#include "game/skills/skill_sheet.h"

namespace zy {

namespace {

// The sixteen VALUES fill columns 4 to 19, which is why ICON_NAME is at 20.
enum ESetListAndSuitColumn { ID, SET_ID, NAME, SKILL_INFO_ID, FIRST_VALUE, ICON_NAME = 20, DES };

using enum SkillsType;
constexpr SkillsType VALUES[] = {BULLET_DAMAGE,    ENERGY_DAMAGE,     EXPLOSION_DAMAGE, MELEE_DAMAGE,
                                 ALL_DAMAGE,       COOL_DOWN_SPEEDUP, BULLET_RES,       ENERGY_RES,
                                 EXPLOSION_RES,    MELEE_RES,         ALL_RES,          HP_UP_RATE,
                                 HP_AUTO_RECOVERY, SPEED_BOOTH,       MONEY_BOOTH,      EXP_BOOTH};

std::string ListBonuses(const SkillGroup& group) {
    std::string text;
    for (const auto& skill : group.GetAdvancedSkills()) {
        if (skill->GetOnTriggerType() != EOnTriggerType::ALWAYS) continue;
        for (const Skill& value : skill->GetSkills()) {
            text += Localize(Skill::GetSkillsTypeString(value.skillType));
            // Only a positive value needs its sign written here; a negative one brings its own
            // minus.
            text += (value.data > 0 ? " : +" : " : ") + FloatText(value.data) + "\n";
        }
    }
    return text;
}

}  // namespace

int ArmorSet::CalculateSetId(const Pieces& setElements) {
    // Each element is one decimal digit, in the order of the pieces: 1, 2, 3, 4 give 1234. Ids
    // stay distinct only while elements are below 10, as 1, 2, 3, 10 would give 1240, the same as
    // 1, 2, 4, 0.
    return static_cast<int16_t>(setElements[0] * 1000 + setElements[1] * 100 + setElements[2] * 10 + setElements[3]);
}

bool ArmorSet::hasSuitBonus(const Pieces& suitIds) {
    const uint8_t suit = suitIds[0];
    // Suit id 0 means no suit, so four zeros earn nothing.
    return suit != 0 && suitIds == Pieces{suit, suit, suit, suit};
}

bool ArmorSet::hasSuitBonus(BodyType bodyType, int newSuitId) const {
    // Tried on a copy, so the worn pieces stay untouched.
    Pieces suitIds = mSuitIds;
    At(suitIds, bodyType) = newSuitId;
    return hasSuitBonus(suitIds);
}

// A 0 in either list marks a piece not yet set, and no bonus is bound until all four are there.
bool ArmorSet::NotInitFinish() const { return Contains(mSetElements, 0) || Contains(mSuitIds, 0); }

void ArmorSet::SetElementSets(const Pieces& setElements, const Pieces& suitIds) {
    mSetElements = setElements;
    mSuitIds = suitIds;
    mSetId = hasSuitBonus() ? mSuitIds[0] : CalculateSetId(mSetElements);
}

void ArmorSet::InitArmorSet(PlayerSkill& playerSkill) {
    if (!NotInitFinish()) Entry(mSetId, hasSuitBonus()).mSkillGroup.InitToPlayerSkill(playerSkill);
}

void ArmorSet::SetArmorElement(BodyType bodyType, int newElement, int newSuitId, PlayerSkill& playerSkill) {
    if (bodyType == BodyType::Bag) return;
    const bool suitChanged = newSuitId != At(mSuitIds, bodyType);
    // With suits 3, 3, 3, 3 a piece of suit 5 breaks the suit; with 3, 3, 3, 5 a 3 in the last
    // place completes it.
    const bool breaksSuit = suitChanged && hasSuitBonus();
    const bool completesSuit = suitChanged && !breaksSuit && hasSuitBonus(bodyType, newSuitId);
    const bool setChanges = breaksSuit || completesSuit || newElement != At(mSetElements, bodyType);

    // The old group must be unbound before mSetId changes, because that id is the only way to find
    // it.
    if (setChanges && WornEntry()) mSkillGroupList.at(mSetId).mSkillGroup.UninitFromPlayerSkill();
    At(mSetElements, bodyType) = newElement;
    At(mSuitIds, bodyType) = newSuitId;
    if (!setChanges) return;
    mSetId = completesSuit ? mSuitIds[0] : CalculateSetId(mSetElements);
    if (!NotInitFinish()) Entry(mSetId, completesSuit).mSkillGroup.InitToPlayerSkill(playerSkill);
}

std::string ArmorSet::GetName() const { return WornEntry() ? WornEntry()->name : ""; }

std::string ArmorSet::GetDescription() const { return WornEntry() ? WornEntry()->des : ""; }

std::string ArmorSet::GetAttributeForUI() const { return WornEntry() ? ListBonuses(WornEntry()->mSkillGroup) : ""; }

std::string ArmorSet::GetName(const Pieces& elements, const Pieces& suitIds) { return Entry(elements, suitIds).name; }

std::string ArmorSet::GetDescription(const Pieces& elements, const Pieces& suitIds) {
    return Entry(elements, suitIds).des;
}

std::string ArmorSet::GetAttributeForUI(const Pieces& elements, const Pieces& suitIds) {
    return ListBonuses(Entry(elements, suitIds).mSkillGroup);
}

// Unlike Entry this never loads anything, so the texts for the worn set are empty until its bonus
// has been loaded.
const ArmorSetSkillInfo* ArmorSet::WornEntry() const {
    const auto entry = mSkillGroupList.find(mSetId);
    return entry == mSkillGroupList.end() ? nullptr : &entry->second;
}

ArmorSetSkillInfo& ArmorSet::Entry(const Pieces& elements, const Pieces& suitIds) {
    return hasSuitBonus(suitIds) ? Entry(suitIds[0], true) : Entry(CalculateSetId(elements), false);
}

ArmorSetSkillInfo& ArmorSet::Entry(int setId, bool isSuit) {
    // Suits and sets share one map under their bare ids. Set ids made of digits 1 to 9 start at
    // 1111, above any suit id that fits in a byte.
    if (!mSkillGroupList.contains(setId)) InitSkillGroupToList(setId, isSuit);
    return mSkillGroupList.at(setId);
}

void ArmorSet::InitSkillGroupToList(int setId, bool isSuit) {
    ArmorSetSkillInfo info{"", "", SkillGroup("Armor Set " + std::to_string(setId))};
    const GameDataTable& sheet =
        GetSheet(DataFileName::EQUIPMENT, isSuit ? DataSheetName::SUIT : DataSheetName::ARMOR_SET_LIST);
    // The search goes on after a match: further rows with the same id add their bonuses, and the
    // last one gives the name and description.
    for (int row = 0; row < RowsInUse(sheet); ++row) {
        if (sheet.GetInt(row, SET_ID) != setId) continue;
        info.name = sheet.GetString(row, NAME);
        info.des = sheet.GetString(row, DES);
        if (const int skillId = IntOrZero(sheet, row, SKILL_INFO_ID)) info.mSkillGroup.InitSkillInfo(skillId);
        info.mSkillGroup.AddStaticSkills(sheet, row, FIRST_VALUE, VALUES);
    }
    // Stored even when no row matched, so that Entry finds something to return and does not search
    // the sheet again for that id.
    mSkillGroupList.emplace(setId, std::move(info));
}

}  // namespace zy
