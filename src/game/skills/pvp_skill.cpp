/*
 * Fills the skills of versus play from the sheets of one data file, each object from one row.
 * LoadConfig reads the row's fields, and for perks, kill streaks and prestige levels it also fills
 * a skill group with triggered skills, static values or both. TakeOn then hands that group to a
 * player. Mutant skills leave their group empty; their skill ids are read straight from the sheet
 * by static look-ups. The column enums and value arrays must agree with the layout of the sheets.
 */
#include "game/skills/pvp_skill.h"

#include "game/frame/game_data_manager.h"
#include "game/frame/localization_manager.h"
#include "game/skills/advanced_skill.h"
#include "game/skills/skill_sheet.h"

namespace zy {

namespace {

namespace EPerkColumn {
// FIRST_VALUE is column 5 and ICON column 31, which leaves columns 5 to 30 for the 26 entries of
// PERK_VALUES. Adding a value means moving ICON as well.
enum : int { ID, TYPE, UNLOCK, NAME, SKILL_INFO_ID, FIRST_VALUE, ICON = 31, DESCRIPTION };
}
namespace EKillStreakColumn {
enum : int { ID, UNLOCK, NAME, TYPE, KILL_AMOUNT, SKILL_INFO_ID, ICON_NAME, DESCRIPTION, MESSAGE };
}
namespace EPrestigeColumn {
enum : int { PRESTIGE, FIRST_VALUE };
}
namespace EMutantColumn {
// CD is set to 5 explicitly, so column 4 is not read. The names after it count on from there,
// which puts SKILL_INFO_ID at 11.
enum : int { ID, BOSS, ORDER, NAME, CD = 5, SCORE, ICON_NAME, DESCRIPTION, KIND, SKILL_ID, SKILL_INFO_ID };
}

using enum SkillsType;

// The order is that of the sheet's columns: ASSAULT_BOOTH belongs to column 5 and RADAR_INVISIBLE
// to column 30. Reordering the entries would give values to the wrong skills.
constexpr SkillsType PERK_VALUES[] = {ASSAULT_BOOTH,
                                      SHOTGUN_BOOTH,
                                      RPG_BOOTH,
                                      SWORD_BOOTH,
                                      SNIPER_BOOTH,
                                      PISTOL_BOOTH,
                                      ASSAULT_ACC,
                                      SHOTGUN_ACC,
                                      RPG_ACC,
                                      SWORD_ACC,
                                      SNIPER_ACC,
                                      PISTOL_ACC,
                                      ASSAULT_DEFENCE,
                                      SHOTGUN_DEFENCE,
                                      RPG_DEFENCE,
                                      SWORD_DEFENCE,
                                      SNIPER_DEFENCE,
                                      PISTOL_DEFENCE,
                                      REBIRTH_COOLDOWN_DECREASE,
                                      ASS_ATTACK,
                                      RECOVERY_BOOTH,
                                      HP_RECOVERY_WHEN_MAKE_KILL,
                                      KILL_STREAK_DECREASE,
                                      KILL_STREAK_ASSIST,
                                      RADAR_RANGE_ENLARGE,
                                      RADAR_INVISIBLE};
constexpr SkillsType PRESTIGE_VALUES[] = {FINAL_RES, FINAL_DAMAGE, SPEED_BOOTH, FINAL_PVP_HP_RATE};

const GameDataTable& Sheet(const char* name) { return GetSheet(DataFileName::PVP_SKILL, name); }

const GameDataTable& MutantSheet() { return Sheet(DataSheetName::PVP_SKILL_MUTANT_SKILL); }

}  // namespace

std::string PvpSkill::GetName() const { return Localize(mName); }

std::string PvpSkill::GetDescription() const { return Localize(mDescription); }

void PvpSkill::TakeOn(PlayerSkill& playerSkill) {
    mSkillGroup.InitToPlayerSkill(playerSkill);
    // The triggered skills have no icon from this row until now, so each one is given the icon of
    // the perk or streak that grants it.
    for (const auto& skill : mSkillGroup.GetAdvancedSkills()) skill->SetIconName(mIconName);
}

// An id of 0 means that the row has no triggered skill, and the group is left as it is. The id is
// also kept as the external id, by which EnableKillStreak finds the matching skills of a player.
void PvpSkill::LoadTriggeredSkills(const GameDataTable& table, int row, int column) {
    mExternalId = IntOrZero(table, row, column);
    if (mExternalId != 0) mSkillGroup.InitSkillInfo(mExternalId);
}

void Perk::LoadConfig(int row) {
    using namespace EPerkColumn;
    const GameDataTable& sheet = Sheet(DataSheetName::PVP_SKILL_PERK);
    mId = sheet.GetInt(row, ID);
    // The label is set before any skill is loaded into the group, here and in the other loaders
    // that fill one.
    mSkillGroup.source = "Perk " + std::to_string(mId);
    // The sheet counts types from 1 and the enum from 0, so 1 becomes ATTACK and 3 becomes
    // GENERAL.
    mPerkType = static_cast<EPerkType>(sheet.GetInt(row, TYPE) - 1);
    mUnlockLevel = sheet.GetInt(row, UNLOCK);
    mName = sheet.GetString(row, NAME);
    mIconName = sheet.GetString(row, ICON);
    mDescription = sheet.GetString(row, DESCRIPTION);
    LoadTriggeredSkills(sheet, row, SKILL_INFO_ID);
    mSkillGroup.AddStaticSkills(sheet, row, FIRST_VALUE, PERK_VALUES);
}

void KillStreak::LoadConfig(int row) {
    using namespace EKillStreakColumn;
    const GameDataTable& sheet = Sheet(DataSheetName::PVP_SKILL_KILL_STREAK);
    mId = sheet.GetInt(row, ID);
    mSkillGroup.source = "Kill Streak " + std::to_string(mId);
    mUnlockLevel = sheet.GetInt(row, UNLOCK);
    mName = sheet.GetString(row, NAME);
    // Unlike the perk type, this number is used as it stands: 0 is COMBO and 1 is ACCUMULATE.
    mKillStreakType = static_cast<EKillStreakType>(sheet.GetInt(row, TYPE));
    mKillAmountTarget = sheet.GetInt(row, KILL_AMOUNT);
    mIconName = sheet.GetString(row, ICON_NAME);
    mDescription = sheet.GetString(row, DESCRIPTION);
    mMessage = sheet.GetString(row, MESSAGE);
    LoadTriggeredSkills(sheet, row, SKILL_INFO_ID);
}

// Appends a second localized text to the row's own description. The type picks the text, and the
// kill target is passed to it as an argument.
std::string KillStreak::GetDescription() const {
    const char* tip = mKillStreakType == EKillStreakType::COMBO ? "LOC_KILLSTREAK_TIPS_2" : "LOC_KILLSTREAK_TIPS_3";
    return PvpSkill::GetDescription() + " " + LocalizationManager::GetInstance().GetString(tip, mKillAmountTarget);
}

// Has no id, name or icon of its own: the row number serves only as the label and to find the
// values.
void PrestigeSkill::LoadConfig(int row) {
    mSkillGroup.source = "Prestige " + std::to_string(row);
    mSkillGroup.AddStaticSkills(Sheet(DataSheetName::PVP_SKILL_PRESTIGE_SKILL), row, EPrestigeColumn::FIRST_VALUE,
                                PRESTIGE_VALUES);
    // Depends on the group being filled first; it stays false for a row that yields no skills.
    hasSkill = !mSkillGroup.GetAdvancedSkills().empty();
}

// Loads no skills into the group, so the skill ids of the row have to be asked for through
// GetSkillId and GetSkillInfoId.
void MutantSkill::LoadConfig(int row) {
    using namespace EMutantColumn;
    const GameDataTable& sheet = MutantSheet();
    mId = sheet.GetInt(row, ID);
    mBossIndex = sheet.GetInt(row, BOSS);
    mOrder = sheet.GetInt(row, ORDER);
    mName = sheet.GetString(row, NAME);
    mCD = sheet.GetFloat(row, CD);
    mScore = sheet.GetInt(row, SCORE);
    mIconName = sheet.GetString(row, ICON_NAME);
    mDescription = sheet.GetString(row, DESCRIPTION);
}

// Ids start at 1 and rows at 0, so id 4 reads row 3. This holds only while the sheet lists its ids
// in order and without gaps. A kind of "0" marks an active buff.
bool MutantSkill::isActiveBuff(int id) {
    return id != 0 && MutantSheet().GetString(id - 1, EMutantColumn::KIND) == "0";
}

// Id 0 is answered before the look-up, which would otherwise ask for row -1; the two methods below
// do the same.
float MutantSkill::GetCdOfActiveBuff(int id) { return id == 0 ? 0 : MutantSheet().GetFloat(id - 1, EMutantColumn::CD); }

int MutantSkill::GetSkillId(int id) { return id == 0 ? 0 : MutantSheet().GetInt(id - 1, EMutantColumn::SKILL_ID); }

int MutantSkill::GetSkillInfoId(int id) {
    return id == 0 ? 0 : MutantSheet().GetInt(id - 1, EMutantColumn::SKILL_INFO_ID);
}

}  // namespace zy
