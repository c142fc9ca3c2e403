// ZyVoidDataManager's look-ups in the sheets of the file "Void".
#include "base/log.h"
#include "base/random.h"
#include "game/companions/zy_void_data_manager.h"
#include "game/frame/data_names.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/localization_manager.h"
#include "game/profile/user_state.h"
#include "game/skills/player_skill.h"
#include "game/weapons/weapon.h"

namespace zy {

using namespace DataSheetName;

namespace {

using MaterialColumn = ZyVoidDataManager::EZyVoidMaterialColumn;
using RecipeColumn = ZyVoidDataManager::EZyVoidComposeTableColumn;
using PassiveColumn = ZyVoidDataManager::EZyVoidPassiveSkillColumn;
using UpgradeColumn = ZyVoidDataManager::EZyVoidUpgradeAttributeColumn;
using TrashColumn = ZyVoidDataManager::EZyVoidMaterialDropTrashColumn;
using StaticRow = ZyVoidDataManager::EZyVoidStaticRow;
using EZyVoidSlotPriceColumn = ZyVoidDataManager::EZyVoidSlotPriceColumn;
using EZyVoidStaticColumn = ZyVoidDataManager::EZyVoidStaticColumn;
// Column of the attribute sheet that holds the localization key of an attribute's name.
constexpr int ATTRIBUTE_NAME = 1;

// A material id is group * 100 + colour + 1, so group 0 starts at id 1 and group 2 at id 201.
constexpr int GROUP_STRIDE = 100;
constexpr int RECIPE_SLOTS = 4;
// Passive skills 1 to 8 have a SkillsType; any other id gives SKILL_NONE.
constexpr int PASSIVES_WITH_A_TYPE = 8;

// The chest kind that reads the first row of CHEST_AMOUNTS; kinds 5 and 6 read the next two.
constexpr int COPPER_CHEST = 4;
// One row for each chest, one column for each material group. An empty text is also what
// GetIapAmount returns for an index outside the table.
constexpr const char* CHEST_AMOUNTS[][ZyVoidDataManager::ZYVOID_MATERIAL_GROUP_SIZE] = {
    {"120 - 180", "", "120 - 180", ""},
    {"16 - 24", "128 - 192", "16 - 24", ""},
    {"96 - 180", "180 - 312", "96 - 180", "8 - 30"}};

const GameDataTable& Sheet(const char* name) { return GetSheet(DataFileName::ZYVOID_LIST, name); }

// Empty for an unknown material.
std::string MaterialCell(int materialId, MaterialColumn column) {
    // The row is searched for by id, not computed as in GetMaterialRowIndexById, so a gap in the
    // ids does no harm here.
    const int row = Sheet(ZYVOID_MATERIAL).FindRow(materialId);
    return row < 0 ? "" : Sheet(ZYVOID_MATERIAL).GetString(row, static_cast<int>(column));
}

// An empty key stays empty and never reaches Localize, so a missing row shows as no text.
std::string LocalizeIfAny(const std::string& key) { return key.empty() ? key : Localize(key); }

// Levels count from 1. Kind 0 at level 0 gives row -1, which reads as an empty cell.
std::string RecipeCell(int kind, int level, RecipeColumn column) {
    const int row = ZyVoidDataManager::GetZyVoidRowByTypeAndLevel(kind, level);
    return row < 0 ? "" : Sheet(ZYVOID_COMPOSE_TABLE).GetString(row, static_cast<int>(column));
}

// Ids and amounts alternate in the sheet, hence the step of two: the slots are read from first,
// first + 2, first + 4 and first + 6. The same loop therefore serves both, depending on the column
// it starts from.
std::array<int16_t, RECIPE_SLOTS> RecipeSlots(int kind, int level, RecipeColumn first) {
    const int row = ZyVoidDataManager::GetZyVoidRowByTypeAndLevel(kind, level);
    std::array<int16_t, RECIPE_SLOTS> slots{};
    for (int i = 0; i < RECIPE_SLOTS; ++i) {
        slots[i] = Sheet(ZYVOID_COMPOSE_TABLE).GetShort(row, static_cast<int>(first) + 2 * i);
    }
    return slots;
}

// Both attribute ids and levels count from 1, with ZYVOID_MAX_LEVEL rows to an attribute:
// attribute 1 at level 1 is row 0, and attribute 2 at level 1 is row ZYVOID_MAX_LEVEL.
int UpgradeCell(int attributeId, int level, UpgradeColumn column) {
    const int row = (attributeId - 1) * ZyVoidDataManager::ZYVOID_MAX_LEVEL + level - 1;
    return Sheet(ZYVOID_UPGRADE_ATTRIBUTE).GetInt(row, static_cast<int>(column));
}

// Relies on the enumerators of SkillsType being consecutive; inserting one in the middle of a run
// shifts every skill after it.
SkillsType SkillAfter(SkillsType first, int steps) { return static_cast<SkillsType>(static_cast<int>(first) + steps); }

// The three numbers of a companion's description at one level, and those of them that it announces for the next.
struct Figures {
    // In the order in which the description's text takes them; a figure that a kind lacks stays 0.
    std::array<int, 3> shown{};
    // May hold fewer than three and in another order than shown; GetDescriptionOfZyVoid pads the
    // texts made from it.
    std::vector<int> announced;
};

// Only the sheet's values depend on the level; health and gun damage come from the profile as it
// is now. Calling it with level + 1 thus shows what the level alone would change.
Figures FiguresOf(int kind, int level, const UserState& profile) {
    using enum EZyVoidActiveSkillColumn;
    const auto whole = [&](auto column) { return ZyVoidDataManager::GetZyVoidParameterInt(kind, level, column); };
    const auto real = [&](auto column) { return ZyVoidDataManager::GetZyVoidParameterFloat(kind, level, column); };
    const PlayerSkill& skills = *profile.playerSkill;
    // The rate is a fraction on top of the whole: 1000 health with a rate of 0.25 makes 1250.
    const float hp = skills.GetSkill(SkillsType::HP_BOOTH) * (1 + skills.GetSkill(SkillsType::HP_UP_RATE));
    const std::vector<Ref<Weapon>> guns = profile.GetBattleWeapons();
    // A flat part plus a share of the first battle weapon's Dps: 50 with a share of 0.5 of 200
    // makes 150. Without a weapon only the flat part is left.
    const auto damage = [&] { return whole(VALUE2) + ToInt(real(VALUE3) * (guns.empty() ? 0 : guns[0]->Dps())); };

    switch (static_cast<EZyVoidType>(kind)) {
        case EZyVoidType::MEDIC: {
            // VALUE3 is a percentage here, but VALUE2 below is a fraction: with 1200 health, a
            // VALUE3 of 25 heals 300, and a VALUE2 of 0.25 adds 300 to VALUE1.
            const int heal = ToInt(real(VALUE3) * hp / 100);
            const int perSecond = whole(VALUE1) + ToInt(real(VALUE2) * hp);
            return {{whole(CD), heal, perSecond}, {heal, perSecond}};
        }
        // The announced figures start with VALUE4 and the shown ones with the cooldown, so the
        // text's placeholders for the next level follow another order than those for this one.
        case EZyVoidType::SCOUT: return {{whole(CD), whole(VALUE4), damage()}, {whole(VALUE4), whole(CD), damage()}};
        case EZyVoidType::HEAVY: {
            const int dome = ToInt(real(VALUE2) * hp / 100);
            const int blast = ToInt(real(VALUE6) * hp / 100);
            return {{whole(CD), dome, blast}, {dome, blast}};
        }
        // Kinds without a case show only cooldown and damage, and announce only the damage.
        default: return {{whole(CD), damage(), 0}, {damage()}};
    }
}

}  // namespace

// The 1 taken off first keeps id 100 in group 0; id 205 gives 204 / 100 = 2. Ids beyond the last
// group are clamped into it.
int ZyVoidDataManager::GetMaterialGroup(int materialId) {
    return Clamp((materialId - 1) / GROUP_STRIDE, 0, ZYVOID_MATERIAL_GROUP_SIZE - 1);
}

// Counts from 0, as colours do: id 205 gives 4.
int ZyVoidDataManager::GetMaterialIdInGroup(int materialId) { return materialId % GROUP_STRIDE - 1; }

// Needs the sheet sorted by group and then colour, with MaterialGroupLen rows to a group: id 205
// is row 2 * MaterialGroupLen + 4.
int ZyVoidDataManager::GetMaterialRowIndexById(int materialId) {
    return GetMaterialGroup(materialId) * MaterialGroupLen + GetMaterialIdInGroup(materialId);
}

// The inverse of GetMaterialGroup and GetMaterialIdInGroup: group 2 and colour 4 give 205.
int ZyVoidDataManager::GetMaterialIdByGroupAndColor(int group, int color) { return group * GROUP_STRIDE + color + 1; }

std::vector<int> ZyVoidDataManager::GetMaterialIdsInGroup(int group) {
    std::vector<int> ids;
    for (int color = 0; color < ZYVOID_MATERIAL_COLOR_SIZE; ++color)
        ids.push_back(GetMaterialIdByGroupAndColor(group, color));
    return ids;
}

std::string ZyVoidDataManager::GetMaterialIconName(int materialId) {
    return MaterialCell(materialId, MaterialColumn::ICON);
}

std::string ZyVoidDataManager::GetMaterialRarityName(int materialId) {
    const std::string rarity = MaterialCell(materialId, MaterialColumn::RARITY);
    // The prefix is added only to a rarity that was found, so an unknown material gives no
    // half-made name.
    return rarity.empty() ? rarity : "item_" + rarity;
}

std::string ZyVoidDataManager::GetMaterialName(int materialId) {
    return LocalizeIfAny(MaterialCell(materialId, MaterialColumn::NAME));
}

std::string ZyVoidDataManager::GetMaterialDes(int materialId) {
    return LocalizeIfAny(MaterialCell(materialId, MaterialColumn::DES));
}

std::vector<int16_t> ZyVoidDataManager::GetMaterialDrops(EDifficultMode mode, int stage, int subStage) {
    const GameDataTable& sheet = Sheet(ZYVOID_MATERIAL_DROP_TRASH);
    // The key packs three numbers: mode 1, stage 12 and sub-stage 3 give 1123. The sub-stage must
    // stay below 10 and the stage below 100, or keys would collide.
    const int row = sheet.FindRow(static_cast<int>(mode) * 1000 + stage * 10 + subStage);
    // The sheet's last row counts as not found; CostOfBuyNewSlot leaves out the last row of its
    // sheet too.
    if (row < 0 || row == sheet.Count() - 1) return {};
    std::vector<int16_t> ids;
    for (int i = 0; i < RECIPE_SLOTS; ++i)
        ids.push_back(sheet.GetShort(row, static_cast<int>(TrashColumn::MATERIAL1) + i));
    // A 0 marks an unused column, so the result holds from none to four ids, in the sheet's order.
    std::erase(ids, 0);
    return ids;
}

// Each id is repeated as often as its count says: id 3 twice and id 7 once give 3, 3, 7.
std::vector<int16_t> ZyVoidDataManager::GetFirstBossStaticMaterial() {
    const GameDataTable& sheet = Sheet(ZYVOID_STATIC);
    std::vector<int16_t> ids;
    const int value = static_cast<int>(EZyVoidStaticColumn::VALUE);
    for (const auto& [id, count] :
         {std::pair{StaticRow::FirstBossStaticMaterialId1, StaticRow::FirstBossStaticMaterialNum1},
          std::pair{StaticRow::FirstBossStaticMaterialId2, StaticRow::FirstBossStaticMaterialNum2}}) {
        // Growing the list by the count fills the new places with the id; a count of 0 adds
        // nothing.
        ids.resize(ids.size() + sheet.GetInt(static_cast<int>(count), value),
                   sheet.GetShort(static_cast<int>(id), value));
    }
    return ids;
}

std::string ZyVoidDataManager::GetIapAmount(int chestKind, int group) {
    const int chest = chestKind - COPPER_CHEST;
    // The chest is checked first, since the second check already indexes the table with it. Kind 5
    // and group 1 give "128 - 192".
    return HasIndex(CHEST_AMOUNTS, chest) && HasIndex(CHEST_AMOUNTS[chest], group) ? CHEST_AMOUNTS[chest][group] : "";
}

// Kinds count from 0 but levels from 1: kind 2 at level 3 is row 2 * ZYVOID_MAX_LEVEL + 2. The
// recipe and active-skill sheets share this layout.
int ZyVoidDataManager::GetZyVoidRowByTypeAndLevel(int kind, int level) { return kind * ZYVOID_MAX_LEVEL + level - 1; }

std::array<int16_t, 4> ZyVoidDataManager::GetMaterialNeedId(int kind, int level) {
    return RecipeSlots(kind, level, RecipeColumn::MATERIAL_1);
}

// Entry i is the amount of the material at entry i of GetMaterialNeedId.
std::array<int16_t, 4> ZyVoidDataManager::GetMaterialNeedNum(int kind, int level) {
    return RecipeSlots(kind, level, RecipeColumn::MATERIAL_1_NUM);
}

bool ZyVoidDataManager::GetAvailable(int kind, int level) {
    // Compared as text, so a missing row or an empty cell means not available.
    return RecipeCell(kind, level, RecipeColumn::AVAILABLE) == "1";
}

std::string ZyVoidDataManager::GetOriginNameFromIndex(int kind, int level) {
    return RecipeCell(kind, level, RecipeColumn::NAME);
}

std::string ZyVoidDataManager::GetFinalNameFromIndex(int kind, int level) {
    return LocalizeIfAny(GetOriginNameFromIndex(kind, level)) + " LV" + std::to_string(level);
}

std::string ZyVoidDataManager::GetIconNameOfZyVoid(int kind, int level) {
    return RecipeCell(kind, level, RecipeColumn::ICON_NAME);
}

std::string ZyVoidDataManager::GetDescriptionOfZyVoid(int kind, int level, const UserState& profile, bool noNextLevel) {
    // SPY and whatever follows it have no description.
    if (kind < 0 || kind >= static_cast<int>(EZyVoidType::SPY)) return {};
    const LocalizationManager& texts = LocalizationManager::GetInstance();
    std::vector<std::string> next;
    // At the current top level nothing is announced, and no row above it is read.
    if (!noNextLevel && level < ZYVOID_CURRENT_MAX_LEVEL) {
        for (const int figure : FiguresOf(kind, level + 1, profile).announced) {
            next.push_back(texts.GetString("LOC_VOID_NEXT_LEVEL", figure));
        }
    }
    const auto shown = FiguresOf(kind, level, profile).shown;
    // Fills up with empty texts, so that next[0] to next[2] exist even when a kind announces one
    // figure or none.
    next.resize(shown.size());
    return texts.GetString(RecipeCell(kind, level, RecipeColumn::DESCRIPTION), shown[0], shown[1], shown[2], next[0],
                           next[1], next[2]);
}

int ZyVoidDataManager::GetZyVoidParameterInt(int kind, int level, EZyVoidActiveSkillColumn column) {
    return Sheet(ZYVOID_ACTIVE_SKILL).GetInt(GetZyVoidRowByTypeAndLevel(kind, level), static_cast<int>(column));
}

float ZyVoidDataManager::GetZyVoidParameterFloat(int kind, int level, EZyVoidActiveSkillColumn column) {
    return Sheet(ZYVOID_ACTIVE_SKILL).GetFloat(GetZyVoidRowByTypeAndLevel(kind, level), static_cast<int>(column));
}

std::string ZyVoidDataManager::GetZyVoidParameterString(int kind, int level, EZyVoidActiveSkillColumn column) {
    return Sheet(ZYVOID_ACTIVE_SKILL).GetString(GetZyVoidRowByTypeAndLevel(kind, level), static_cast<int>(column));
}

int ZyVoidDataManager::CostOfBuyNewSlot(int slotCount) {
    const GameDataTable& sheet = Sheet(ZYVOID_SLOT_PRICE);
    // Starts at the last row but one and goes up, so of two rows with the same count the lower one
    // wins. A count that isn't listed costs 0.
    for (int row = sheet.Count() - 2; row >= 0; --row) {
        if (sheet.GetInt(row, static_cast<int>(EZyVoidSlotPriceColumn::COUNT)) != slotCount) continue;
        return sheet.GetInt(row, static_cast<int>(EZyVoidSlotPriceColumn::PRICE));
    }
    return 0;
}

int ZyVoidDataManager::GetMaxSlot() {
    return Sheet(ZYVOID_STATIC)
        .GetInt(static_cast<int>(StaticRow::MaxSlot), static_cast<int>(EZyVoidStaticColumn::VALUE));
}

std::string ZyVoidDataManager::GetAttributeNameFromId(int attributeId) {
    // The id itself is the row here, while passive skills use id - 1.
    return LocalizeIfAny(Sheet(ZYVOID_ATTRIBUTE).GetString(attributeId, ATTRIBUTE_NAME));
}

int ZyVoidDataManager::GetRandomInAttributeUpgrade(int attributeId, int level) {
    // The 1 is added because Range leaves out its upper end: limits of 5 and 8 roll 5, 6, 7 or 8.
    return Random::Range(UpgradeCell(attributeId, level, UpgradeColumn::UPGRADE_MIN),
                         UpgradeCell(attributeId, level, UpgradeColumn::UPGRADE_MAX) + 1);
}

bool ZyVoidDataManager::IsAttributeMax(int attributeId, int level, int value) {
    // Only the exact upper limit of this level counts; the value must have been rolled for the
    // same level.
    return value == UpgradeCell(attributeId, level, UpgradeColumn::UPGRADE_MAX);
}

std::string ZyVoidDataManager::GetDescriptionOfAttribueUpgrade(int attributeId, int level) {
    return fmt::format("{} + ( {} - {} )%", GetAttributeNameFromId(attributeId),
                       UpgradeCell(attributeId, level, UpgradeColumn::UPGRADE_MIN),
                       UpgradeCell(attributeId, level, UpgradeColumn::UPGRADE_MAX));
}

SkillsType ZyVoidDataManager::GetSkillTypeFromAttributeId(int attributeId) {
    using enum EZyVoidAttribute;
    // Both ends are excluded. The attributes must stand in the same order as the skills from
    // BULLET_DAMAGE on, since only the distance from it is carried over.
    if (attributeId > static_cast<int>(NONE) && attributeId < static_cast<int>(COUNT_INCLUDE_NONE))
        return SkillAfter(SkillsType::BULLET_DAMAGE, attributeId - static_cast<int>(BULLET_DAMAGE));
    Log("The attribute is not defined in skill type");
    return SkillsType::SKILL_NONE;
}

SkillsType ZyVoidDataManager::GetSkillTypeFromPassiveSkillId(int passiveSkillId) {
    if (passiveSkillId < 1 || passiveSkillId > PASSIVES_WITH_A_TYPE) return SkillsType::SKILL_NONE;
    // Id 1 is VEHICLE_SPEED itself, and id 8 the skill seven places after it.
    return SkillAfter(SkillsType::VEHICLE_SPEED, passiveSkillId - 1);
}

std::string ZyVoidDataManager::GetNameOfPassiveSkill(int passiveSkillId) {
    // Passive ids count from 1 and rows from 0. The cell is returned as it stands, without
    // localization.
    return Sheet(ZYVOID_PASSIVE_SKILL)
        .GetString(passiveSkillId - 1, static_cast<int>(PassiveColumn::PASSIVE_SKILL_NAME));
}

std::string ZyVoidDataManager::GetIconNameOfPassiveSkill(int passiveSkillId) {
    return Sheet(ZYVOID_PASSIVE_SKILL).GetString(passiveSkillId - 1, static_cast<int>(PassiveColumn::ICON_NAME));
}

std::string ZyVoidDataManager::GetDescriptionOfPassiveSkill(int passiveSkillId) {
    return Sheet(ZYVOID_PASSIVE_SKILL).GetString(passiveSkillId - 1, static_cast<int>(PassiveColumn::DESCRIPTION));
}

int ZyVoidDataManager::GetPassiveSkillIdInfoId(int passiveSkillId) {
    return Sheet(ZYVOID_PASSIVE_SKILL).GetInt(passiveSkillId - 1, static_cast<int>(PassiveColumn::SKILL_INFO_ID));
}

const std::array<std::vector<int16_t>, ZyVoidDataManager::ZYVOID_PASSIVE_SKILLS>&
ZyVoidDataManager::SortPassiveSkill() {
    // Built on the first call and kept for the rest of the run, so the sheet must be loaded by
    // then and later changes to it don't show.
    static const auto sortedPassiveSkill = [] {
        std::array<std::vector<int16_t>, ZYVOID_PASSIVE_SKILLS> groups;
        const GameDataTable& sheet = Sheet(ZYVOID_PASSIVE_SKILL);
        for (int row = 0; row < sheet.Count(); ++row) {
            const std::string& type = sheet.GetString(row, static_cast<int>(PassiveColumn::TYPE));
            // Type "1" goes to the first list and any other type to the second; rows without a
            // type are left out.
            if (!type.empty())
                groups[type == "1" ? 0 : 1].push_back(sheet.GetShort(row, static_cast<int>(PassiveColumn::ID)));
        }
        return groups;
    }();
    return sortedPassiveSkill;
}

}  // namespace zy
