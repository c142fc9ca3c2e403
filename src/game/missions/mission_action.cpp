/*
 * Stamps the moment an action is triggered and queues it with the manager; its Delay is measured
 * from that stamp.
 */
#include "game/missions/mission_action.h"

#include "engine/core/time.h"
#include "game/frame/game_data_manager.h"
#include "game/missions/mission_manager.h"
#include "game/missions/sheet_row.h"
#include "game/profile/difficult_mode.h"

namespace zy {

void MissionAction::OnTrigger() {
    mStartTime = Time::Now();
    MissionManager::GetInstance().AddAction(*this);
}

// The comparison is strict, so even a Delay of 0 holds the action back until the clock has moved
// on.
bool MissionAction::CanStart() const { return Time::Now() - mStartTime > Delay; }

const GameDataTable& MissionAction::GetDataTable() const {
    const bool heroic = difficultMode == EDifficultMode::HEROIC;
    return GetSheet(heroic ? DataFileName::ACTION_LIST_HEROIC : DataFileName::ACTION_LIST, EnumName(Type));
}

std::optional<SheetRow> MissionAction::ParameterRow() const { return SheetRow::First(GetDataTable(), ID); }

}  // namespace zy
