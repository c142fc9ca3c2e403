/*
 * Reads an ally's four fighting values from a mission's sheet row, all zeros when no row is found,
 * and puts them on a robot.
 */
#include "game/missions/kinds/ally_settings.h"

#include "game/enemies/allies/robot.h"
#include "game/missions/sheet_row.h"

namespace zy {

AllySettings AllySettings::Read(const GameDataTable& sheet, int missionId) {
    const auto row = SheetRow::Last(sheet, missionId);
    return row ? AllySettings{row->Float(1), row->Float(2), row->Int(3), row->Float(4)} : AllySettings{};
}

void AllySettings::ApplyTo(Robot& ally) const {
    ally.AttackIdleDuration = mIdleTime;
    ally.AttackDuration = mFireTime;
    // Both get the same value, so the ally starts unhurt.
    ally.SetMaxHp(mMaxHP);
    ally.SetHp(mMaxHP);
    ally.SetWeaponDamage(mDamageScale);
}

}  // namespace zy
