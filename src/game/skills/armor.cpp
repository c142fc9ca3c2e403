/*
 * Fills a piece of armour from its row of the equipment sheet, builds the path of its model and
 * keeps its level. RowOf gives the row for a type and id, and LoadConfig then reads that row,
 * putting its bonuses into skillGroup, which is what gets bound to a player when the piece is put
 * on.
 */
#include "game/skills/armor.h"

#include <fmt/core.h>

#include "engine/core/object.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/global.h"
#include "game/frame/localization_manager.h"
#include "game/skills/skill_sheet.h"

namespace zy {

namespace {

// Positions in the sheet. The eight VALUES start at FIRST_VALUE, which is 3, and fill columns 3 to
// 10, right up to SUIT_ID; a ninth would run into it.
enum Column {
    NAME,
    UNIQUE_ID,
    PART,
    FIRST_VALUE,
    SUIT_ID = 11,
    SET_ELEMENT,
    SKILL_ID,
    UNLOCK_RANK,
    UNLOCK_DIFFICULTY,
    UNLOCK_STAGE,
    UNLOCK_SUB_STAGE,
    DESCRIPTION,
    PRICE,
    MITHRIL,
};

using enum SkillsType;
constexpr SkillsType VALUES[] = {HP_BOOTH,  ALL_DAMAGE, SPEED_BOOTH, MONEY_BOOTH,
                                 EXP_BOOTH, FLY,        SHARE_RATE,  SHOOT_PUNISH_REDUCE};

constexpr const char* PART_NAMES[] = {"Head", "Body", "Arm", "Foot", "Bag"};
// Bags have no entry, so GetModelPath must deal with them first. RowOf also takes the number of
// pieces in a suit from this length.
constexpr const char* MODEL_NAMES[] = {Global::HEAD_NAME, Global::BODY_NAME, Global::HAND_NAME, Global::FOOT_NAME};

}  // namespace

Armor::Armor(BodyType type, int id) : armorType(type), armorID(id), skillGroup(At(PART_NAMES, type)) {}

int Armor::RowOf(BodyType type, int id) {
    // The four pieces of each suit lie together, and the bags behind the last suit.
    constexpr int PIECES = Count(MODEL_NAMES);
    // Ids count from 1, rows from 0. Type value 2 of suit 3 is in row 4 * 2 + 2 = 10, and bag 1 is
    // in the first row after the suits.
    if (type == BodyType::Bag) return PIECES * Global::TOTAL_ARMOR_NUM_IN_EXCEL + id - 1;
    return PIECES * (id - 1) + static_cast<int>(type);
}

void Armor::LoadConfig(int row) {
    const GameDataTable& sheet = GetSheet(DataFileName::EQUIPMENT, DataSheetName::EQUIPMENT);
    if (sheet.Count() == 0) return;
    const auto byte = [&](Column column) { return static_cast<uint8_t>(IntOrZero(sheet, row, column)); };
    name = sheet.GetString(row, NAME);
    Description = sheet.GetString(row, DESCRIPTION);
    mUniqueID = byte(UNIQUE_ID);
    SuitId = byte(SUIT_ID);
    // A bag keeps element 0.
    if (armorType != BodyType::Bag) SetElement = byte(SET_ELEMENT);
    UnlockPVPLevel = byte(UNLOCK_RANK);
    UnlockLevel = {static_cast<EDifficultMode>(byte(UNLOCK_DIFFICULTY)), byte(UNLOCK_STAGE), byte(UNLOCK_SUB_STAGE)};
    Price = sheet.GetInt(row, PRICE);
    Mithril = sheet.GetInt(row, MITHRIL);

    skillGroup.AddStaticSkills(sheet, row, FIRST_VALUE, VALUES);
    // A skill id of 0 means that the piece has no skill beyond its plain values.
    if (const int skillId = IntOrZero(sheet, row, SKILL_ID)) skillGroup.InitSkillInfo(skillId);
}

std::string Armor::GetModelPath() const {
    using namespace Global;
    if (armorType == BodyType::Bag) return fmt::format("{}/{}/{}{:02}", BAG_PATH, QUALITY_LEVEL_1, BAG_PREFIX, armorID);
    return fmt::format("{}/{}/{:02}/{}", AVATAR_PATH, QUALITY_LEVEL_1, armorID, At(MODEL_NAMES, armorType));
}

void Armor::CreateArmor() { Equipment = Instantiate(GetModelPath()); }

void Armor::AddSkill(SkillsType type, float val) {
    if (val != 0) skillGroup.AddStaticSkill(type, val);
}

bool Armor::IsOwned() const { return level != Global::EQUIP_STATE_LOCKED && level != Global::EQUIP_STATE_UNLOCKED; }

void Armor::AssignLevel(int value) {
    level = value;
    // Other levels leave the recorded version as it was.
    if (value == 1) BuyVer = ArmorPriceVersion;
}

void Armor::IrregularSetLevel(int value, const std::string& version) {
    level = value;
    BuyVer = version;
}

std::string Armor::Name() const { return Localize(name); }

}  // namespace zy
