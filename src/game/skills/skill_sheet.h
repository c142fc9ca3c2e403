#pragma once

#include <vector>

#include "game/skills/skill.h"

// Reading the sheets of skills, armour and items.
namespace zy {

class GameDataTable;

namespace ESkillInfoColumn {
enum : int {
    ID,
    EXTERNAL_ID,
    NAME,
    ICON_NAME,
    BUFF_DESC,
    BUFF_STATE,
    ON_TRIGGER_TYPE,
    ON_TRIGGER_VALUE1,
    ON_TRIGGER_VALUE2,
    OFF_TRIGGER_TYPE,
    OFF_TRIGGER_VALUE1,
    OFF_TRIGGER_VALUE2,
    SPECIAL_SKILL,
    SPECIAL_VALUE,
    FIRST_VALUE,
    END = 79,
};
}  // namespace ESkillInfoColumn

// The last row of these sheets is a dummy.
int RowsInUse(const GameDataTable& sheet);

// For cells that may be left empty.
int IntOrZero(const GameDataTable& sheet, int row, int column);
float FloatOrZero(const GameDataTable& sheet, int row, int column);

// The values of a row of the skill sheet. A plain number belongs to its column's type; since most rows have only one
// or two, a cell may also name its type, as in "ALL_RES=20", and the row may end early.
std::vector<Skill> ReadSkillValues(const GameDataTable& sheet, int row);

}  // namespace zy
