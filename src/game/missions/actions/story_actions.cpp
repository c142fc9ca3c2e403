/*
 * Turns mission steps into a HUD line, a jammed radar or a new vehicle. LoadConfig takes the
 * parameter from index 1 of the row, and StartAction later passes it on; without a row the field
 * keeps its default.
 */
#include "game/missions/actions/story_actions.h"

#include "game/frame/game_mode.h"
#include "game/frame/game_world.h"
#include "game/hud/ui_radar.h"
#include "game/hud/user_state_ui.h"
#include "game/missions/mission_context.h"
#include "game/missions/sheet_row.h"
#include "game/player/local_player.h"
#include "game/profile/user_state.h"

namespace zy {

using namespace Missions;

void MissionActionDialog::LoadConfig() {
    if (const auto row = ParameterRow()) mLocId = row->Text(1);
}

void MissionActionDialog::StartAction() {
    // The skip setting counts only while GetFirstComplete is false; once that is true, the line is
    // pushed even with skipping on.
    const bool skipped = Profile().GetSkipDialog() && !World()->GetFirstComplete();
    if (skipped || Profile().GetSelectedDifficultMode() != EDifficultMode::NORMAL || !TheMode().IsSingle()) return;
    UserStateUI::GetInstance().FightDialogManager().PushMissionDialog(mLocId);
}

void MissionActionRadar::StartAction() {
    if (Radar()) Radar()->DisturbRadarByStory();
}

void MissionActionVehicle::LoadConfig() {
    if (const auto row = ParameterRow()) parameter1 = row->Int(1);
}

void MissionActionVehicle::StartAction() {
    if (Soldier()) World()->SpawnVehicle(*Soldier(), static_cast<EVehicleType>(parameter1));
}

}  // namespace zy
