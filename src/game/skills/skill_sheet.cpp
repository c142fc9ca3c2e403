/*
 * Turns rows of the data sheets into skill types and amounts. ReadSkillValues walks the value
 * columns of one row and lets ReadValue interpret each cell, either by the column's place in
 * VALUE_COLUMNS or by the type that the cell names itself. The amounts stay as authored;
 * SkillTotals converts percentages when they are added. The small helpers deal with empty cells
 * and with the row at the end of a sheet.
 */
#include "game/skills/skill_sheet.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "game/frame/game_data_table.h"

namespace zy {

namespace {

using enum SkillsType;

// Position decides the meaning: entry i belongs to column FIRST_VALUE + i. FIRST_VALUE is 14, so
// HP_BOOTH is column 14 and ALL_RES, at index 12, is column 26. The order must match the sheet's
// columns, not the order of SkillsType.
constexpr SkillsType VALUE_COLUMNS[] = {HP_BOOTH,
                                        SPEED_BOOTH,
                                        BULLET_DAMAGE,
                                        ENERGY_DAMAGE,
                                        EXPLOSION_DAMAGE,
                                        MELEE_DAMAGE,
                                        ALL_DAMAGE,
                                        COOL_DOWN_SPEEDUP,
                                        BULLET_RES,
                                        ENERGY_RES,
                                        EXPLOSION_RES,
                                        MELEE_RES,
                                        ALL_RES,
                                        HP_UP_RATE,
                                        HP_AUTO_RECOVERY,
                                        HP_AUTO_PERCENT_RECOVERY,
                                        MONEY_BOOTH,
                                        EXP_BOOTH,
                                        SHOOT_SPEED,
                                        ASSAULT_BOOTH,
                                        SHOTGUN_BOOTH,
                                        RPG_BOOTH,
                                        SWORD_BOOTH,
                                        SNIPER_BOOTH,
                                        PISTOL_BOOTH,
                                        ASSAULT_DEFENCE,
                                        SHOTGUN_DEFENCE,
                                        RPG_DEFENCE,
                                        SWORD_DEFENCE,
                                        SNIPER_DEFENCE,
                                        PISTOL_DEFENCE,
                                        RECOVERY_BOOTH,
                                        VEHICLE_SPEED,
                                        VEHICLE_ENERGY,
                                        HEALTH_STEAL,
                                        DAMAGE_RETURN,
                                        CHANGE_GUN_SPEED_UP,
                                        MONSTER_HUNTER,
                                        BOSS_HUNTER,
                                        BE_HIT_DAMAGE_LIMITED,
                                        BLOCK_AT_A_RATE,
                                        RPG_RADIUS_INCREASE,
                                        SWORD_RADIUS_INCREASE,
                                        REBIRTH_COOLDOWN_DECREASE,
                                        ASS_ATTACK,
                                        HP_RECOVERY_WHEN_MAKE_KILL,
                                        HP_RECOVERY_WHEN_KILL_BUGS,
                                        RADAR_FOCUS,
                                        RADAR_ENHANCE,
                                        RADAR_DISTURB,
                                        JOYSTICK_REVERT,
                                        FINAL_DAMAGE,
                                        ROCKET_SPLIT,
                                        FINAL_BULLET_DEFENCE,
                                        FINAL_ENERGY_DEFENCE,
                                        FINAL_EXPLOSION_DEFENCE,
                                        FINAL_MELEE_DEFENCE,
                                        PERCENT_EXTRA_DAMAGE,
                                        RPG_RADIUS_PERCENT_INCREASE,
                                        RPG_DIRECT_HIT_DAMAGE_INCREASE,
                                        SILENCE,
                                        SKILL_DAMAGE_DEFENCE,
                                        DEBUFF_DURING_INCREASE,
                                        PICKUP_DURING_INCREASE,
                                        CHOOSE_SPAWN_POINT};
// Here 14 + 65 = 79. This catches an entry added or dropped without moving END, but not two
// entries that have swapped places, which would silently give values the wrong type.
static_assert(ESkillInfoColumn::FIRST_VALUE + Count(VALUE_COLUMNS) == ESkillInfoColumn::END);

// The column must lie from FIRST_VALUE up to but not including END, or the index into
// VALUE_COLUMNS leaves the array. A plain 20 in column 26 becomes ALL_RES 20, and "ALL_RES=20"
// gives the same from whichever value column it stands in.
Skill ReadValue(const GameDataTable& sheet, int row, int column) {
    const std::vector<std::string> parts = Split(sheet.GetString(row, column), '=');
    if (parts.size() == 1) {
        return {VALUE_COLUMNS[column - ESkillInfoColumn::FIRST_VALUE], FloatOrZero(sheet, row, column)};
    }
    const std::optional<SkillsType> type = ParseEnum<SkillsType>(parts[0]);
    const std::optional<float> value = ParseFloat(parts[1]);
    // Both halves must parse. Otherwise the cell is logged and yields SKILL_NONE with 0, which
    // ReadSkillValues drops, so one bad cell does not cost the row its other values.
    if (type && value) return {*type, *value};
    LogError("invalid skill value: TableName = {}, row = {}, column = {}", sheet.Name(), row, column);
    return {};
}

}  // namespace

// A sheet that counts 20 rows has rows 0 to 18 in use. An empty one gives -1, which still ends a
// loop of the form row < RowsInUse before its first turn.
int RowsInUse(const GameDataTable& sheet) { return sheet.Count() - 1; }

// The text is looked at first, so that GetInt is not asked to read an empty cell.
int IntOrZero(const GameDataTable& sheet, int row, int column) {
    return sheet.GetString(row, column).empty() ? 0 : sheet.GetInt(row, column);
}

float FloatOrZero(const GameDataTable& sheet, int row, int column) {
    return sheet.GetString(row, column).empty() ? 0 : sheet.GetFloat(row, column);
}

std::vector<Skill> ReadSkillValues(const GameDataTable& sheet, int row) {
    std::vector<Skill> values;
    // A row of 20 cells is read from column 14 to 19, and one of 14 cells or fewer gives no
    // values. Cells from END onwards are ignored, which also keeps ReadValue inside its table.
    const int end = std::min<int>(sheet.GetRow(row).Count(), ESkillInfoColumn::END);
    for (int column = ESkillInfoColumn::FIRST_VALUE; column < end; ++column) {
        const Skill value = ReadValue(sheet, row, column);
        // Zeros, whether written, left empty or the result of a bad cell, are left out; negative
        // amounts stay. A type that occurs twice in a row gives two entries, which are not merged
        // here.
        if (value.data != 0) values.push_back(value);
    }
    return values;
}

}  // namespace zy
