/*
 * Fills each boss's damage tables from two parallel sheets, where a row is a boss and a column is
 * a damage index. The same cell position gives the amount in one sheet and its type in the other,
 * so both sheets must keep the same layout.
 */
#include "game/frame/game_data_manager.h"

#include "base/log.h"
#include "base/numbers.h"
#include "game/bosses/crimson_queen/crimson_queen_parameter.h"
#include "game/bosses/dead_eye/dead_eye_parameter.h"
#include "game/bosses/frost_stone/frost_stone_parameter.h"
#include "game/bosses/slasher_parameter.h"
#include "game/bosses/verezarozi/verezarozi_parameter.h"

namespace zy {

void GameDataManager::InitBossDamage() {
    const GameDataTable* damages = FindGameDataTable(DataFileName::ENEMY_LIST, DataSheetName::BOSS_DAMAGE);
    const GameDataTable* types = FindGameDataTable(DataFileName::ENEMY_LIST, DataSheetName::BOSS_DAMAGE_TYPE);
    // Returns before anything is cleared, so the bosses keep their present tables if either sheet
    // is not found.
    if (!damages || !types) return;

    // The order here must match the rows of the sheets: row 2 goes to FrostStoneParameter. Rows
    // past the fifth are ignored, and a boss without a row is left untouched.
    BossParameter* const bossOfRow[] = {&SlasherParameter::GetInstance(), &DeadEyeParameter::GetInstance(),
                                        &FrostStoneParameter::GetInstance(), &VerezaroziParameter::GetInstance(),
                                        &CrimsonQueenParameter::GetInstance()};
    for (int row = 0; row < damages->Count() && HasIndex(bossOfRow, row); ++row) {
        BossParameter& boss = *bossOfRow[row];
        // Clearing first makes a second call replace the values instead of appending to them.
        boss.DAMAGES.clear();
        boss.DAMAGE_TYPES.clear();
        for (int column = 0; column < damages->GetRow(row).Count(); ++column) {
            const auto type = ParseEnum<PlayerDamageType>(types->GetString(row, column));
            // A bad type is logged but still stored as NORMAL, which keeps the two lists equally
            // long and their indexes aligned.
            if (!type) LogError("{}: row {}, column {} is not a damage type", types->Name(), row, column);
            boss.DAMAGES.push_back(damages->GetInt(row, column));
            boss.DAMAGE_TYPES.push_back(type.value_or(PlayerDamageType::NORMAL));
        }
    }
}

}  // namespace zy
