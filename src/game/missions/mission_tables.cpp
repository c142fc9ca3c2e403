/*
 * Turns sheet rows into mission and action objects, one difficulty at a time. For each difficulty
 * the whole action sheet is read first and grouped by mission id and trigger. Then the mission
 * sheet is walked, and each mission that could be built takes its group and passes to the manager,
 * which is the only thing that outlives the pass. A row that can't be turned into an object is
 * logged and skipped, so one bad row doesn't stop the rest.
 */
#include "game/missions/mission_tables.h"

#include <map>
#include <set>
#include <tuple>

#include "base/log.h"
#include "game/frame/game_data_manager.h"
#include "game/missions/actions/enemy_actions.h"
#include "game/missions/actions/scene_actions.h"
#include "game/missions/actions/story_actions.h"
#include "game/missions/kinds/base_destruction.h"
#include "game/missions/kinds/charge_destroy.h"
#include "game/missions/kinds/destination.h"
#include "game/missions/kinds/kill_missions.h"
#include "game/missions/kinds/player_missions.h"
#include "game/missions/kinds/protection.h"
#include "game/missions/mission_boss.h"
#include "game/missions/mission_kill_route_enemy.h"
#include "game/missions/mission_manager.h"
#include "game/missions/mission_weapon_kill_enemy.h"
#include "game/missions/sheet_row.h"
#include "game/profile/difficult_mode.h"

namespace zy {
namespace {

// One pass of BuildMissions: the mode is stamped on every mission and action made in it, the two
// files are where its rows come from, and the name serves only the log lines.
struct Difficulty {
    EDifficultMode mode;
    const char* name;
    const char* missionFile;
    const char* actionFile;
};

// Walked in this order, so the normal missions reach the manager before the heroic ones.
constexpr Difficulty DIFFICULTIES[] = {
    {EDifficultMode::NORMAL, "NORMAL", DataFileName::MISSION_LIST, DataFileName::ACTION_LIST},
    {EDifficultMode::HEROIC, "HEROIC", DataFileName::MISSION_LIST_HEROIC, DataFileName::ACTION_LIST_HEROIC},
};

// A new MissionType needs a case here as well as its name in the enum. A value without one, as
// NONE and NUM are, gives null, which ReadMission logs and skips.
std::unique_ptr<Mission> NewMission(MissionType type) {
    switch (type) {
        case MissionType::EMPTY: return std::make_unique<MissionEmpty>();
        case MissionType::INFINITE: return std::make_unique<MissionInfinite>();
        case MissionType::DESTINATION: return std::make_unique<MissionDestination>();
        case MissionType::PROTECTION: return std::make_unique<MissionProtection>();
        case MissionType::PROTECTION_MOVE: return std::make_unique<MissionProtectionMove>();
        case MissionType::PROTECTION_NPC: return std::make_unique<MissionProtectionNPC>();
        case MissionType::KILL_ENEMIES_AREA: return std::make_unique<MissionKillEnemiesArea>();
        case MissionType::CHARGE_DESTROY: return std::make_unique<MissionChargeDestroy>();
        case MissionType::SURVIVAL: return std::make_unique<MissionSurvival>();
        case MissionType::BASE_DESTRUCTION: return std::make_unique<MissionBaseDestruction>();
        case MissionType::KILL_SPECIAL_ENEMY: return std::make_unique<MissionKillSpecialEnemy>();
        case MissionType::ITEM_DESTRUCTION: return std::make_unique<MissionItemDestruction>();
        case MissionType::RANDOM_DESTRUCTION: return std::make_unique<MissionRandomDestruction>();
        case MissionType::WEAPON_KILL_ENEMY: return std::make_unique<MissionWeaponKillEnemy>();
        case MissionType::VEHICLE_KILL_ENEMY: return std::make_unique<MissionVehicleKillEnemy>();
        case MissionType::VEHICLE_WEAPON_KILL_ENEMY: return std::make_unique<MissionVehicleWeaponKillEnemy>();
        case MissionType::EXPLOSION_KILL_ENEMY: return std::make_unique<MissionExplosionKillEnemy>();
        case MissionType::PLAYER_STATUS: return std::make_unique<MissionPlayerStatus>();
        case MissionType::KILL_ROUTE_ENEMY: return std::make_unique<MissionKillRouteEnemy>();
        case MissionType::PICK_UP: return std::make_unique<MissionPickup>();
        case MissionType::PRE_BOSS: return std::make_unique<MissionPreBoss>();
        case MissionType::BOSS: return std::make_unique<MissionBoss>();
        default: return nullptr;
    }
}

// Works as NewMission does: a type without a case gives null, and ReadAction then drops the row.
std::unique_ptr<MissionAction> NewAction(MissionActionType type) {
    switch (type) {
        case MissionActionType::ACT_CAMERA: return std::make_unique<MissionActionCamera>();
        case MissionActionType::ACT_VFX: return std::make_unique<MissionActionVFX>();
        case MissionActionType::ACT_OBJECT: return std::make_unique<MissionActionObject>();
        case MissionActionType::ACT_PICKUP: return std::make_unique<MissionActionPickup>();
        case MissionActionType::ACT_SPAWN: return std::make_unique<MissionActionEnemySpawn>();
        case MissionActionType::ACT_SPAWN_PARAM: return std::make_unique<MissionActionSpawnParam>();
        case MissionActionType::ACT_DIALOG: return std::make_unique<MissionActionDialog>();
        case MissionActionType::ACT_BOSS: return std::make_unique<MissionActionBoss>();
        case MissionActionType::ACT_DESTROY: return std::make_unique<MissionActionDestroy>();
        case MissionActionType::ACT_VEHICLE: return std::make_unique<MissionActionVehicle>();
        case MissionActionType::ACT_ROUTEENEMY: return std::make_unique<MissionActionRouteEnemy>();
        case MissionActionType::ACT_RADAR: return std::make_unique<MissionActionRadar>();
        default: return nullptr;
    }
}

std::unique_ptr<MissionAction> ReadAction(const SheetRow& row, const Difficulty& difficulty) {
    // The cell's own text is kept beside the parsed type, since a failed parse leaves nothing else
    // to show in the log.
    const std::string& name = row.Text(5);
    const auto type = row.Named<MissionActionType>(5);
    if (!type) {
        LogError("[INVALID {} ACTION TYPE]: row = {}, typeString = {}", difficulty.name, row.Index(), name);
        return nullptr;
    }
    std::unique_ptr<MissionAction> action = NewAction(*type);
    if (!action) {
        LogError("[{} ACTION IS NULL]: row = {}, typeString = {}, actionType = {}", difficulty.name, row.Index(), name,
                 name);
        return nullptr;
    }
    // These four are set before LoadConfig runs, so that a kind's own loading already finds this
    // row's values in them.
    action->Type = *type;
    action->ID = row.Int(3);
    action->Delay = row.Float(4);
    action->difficultMode = difficulty.mode;
    action->LoadConfig();
    return action;
}

// By mission id.
std::map<int, Mission::Actions> ReadActions(const Difficulty& difficulty) {
    const GameDataTable& sheet = GetSheet(difficulty.actionFile, DataSheetName::ACTION_OVERALL);
    std::map<int, Mission::Actions> actions;
    // The mission, trigger and key of each action kept so far. The key is column 2, not the ID
    // that ReadAction takes from column 3, so two actions may share an ID but not a key under one
    // trigger.
    std::set<std::tuple<int, int, int>> filed;
    for (int index = 0; index < sheet.Count(); ++index) {
        const SheetRow row(sheet, index);
        const int mission = row.Int(0);
        // Mission 0 marks a row to pass over without a log line, so this test comes before the
        // type is parsed.
        if (mission == 0) continue;
        std::unique_ptr<MissionAction> action = ReadAction(row, difficulty);
        // A row that failed leaves before its key is filed, so a later good row with the same key
        // is still accepted.
        if (!action) continue;
        const int trigger = row.Int(1), key = row.Int(2);
        // The first row wins. With rows (213, 1, 1), (213, 1, 2) and (213, 1, 1), the first two go
        // to actions[213][1] in sheet order, and the third, though already built and loaded, is
        // logged and destroyed.
        if (filed.emplace(mission, trigger, key).second) {
            actions[mission][trigger].push_back(std::move(action));
        } else {
            LogError("DUPLICATED {} ACTION: missioinId = {}, triggerId = {}, actionId = {}", difficulty.name, mission,
                     trigger, key);
        }
    }
    return actions;
}

std::unique_ptr<Mission> ReadMission(const SheetRow& row, const Difficulty& difficulty) {
    const std::string& name = row.Text(1);
    const auto type = row.Named<MissionType>(1);
    if (!type) {
        LogError("[INVALID MISSION TYPE]: row = {}, typeString = {}, difficult = {}", row.Index(), name,
                 difficulty.name);
        return nullptr;
    }
    std::unique_ptr<Mission> mission = NewMission(*type);
    if (!mission) {
        LogError("[MISSION IS NULL]: row = {}, typeString = {}, missionType = {}", row.Index(), name, name);
        return nullptr;
    }
    // LoadConfig is handed just the row's index, so the mode and type must be on the mission
    // before the call.
    mission->DifficultMode = difficulty.mode;
    mission->Type = *type;
    mission->LoadConfig(row.Index());
    return mission;
}

}  // namespace

void BuildMissions(MissionManager& manager) {
    // The normal list's count drives both passes: a heroic row beyond it is not reached.
    const int rowCount = GetSheet(DataFileName::MISSION_LIST, DataSheetName::MISSION_OVERALL).Count();
    for (const Difficulty& difficulty : DIFFICULTIES) {
        // Made afresh for each difficulty, so normal actions can't end up on heroic missions.
        // Actions whose id matches no mission built go with the map at the end of the pass,
        // without a log line.
        std::map<int, Mission::Actions> actions = ReadActions(difficulty);
        const GameDataTable& sheet = GetSheet(difficulty.missionFile, DataSheetName::MISSION_OVERALL);
        for (int index = 0; index < rowCount; ++index) {
            const SheetRow row(sheet, index);
            std::unique_ptr<Mission> mission = ReadMission(row, difficulty);
            if (!mission) continue;
            const int id = row.Int(0);
            // For a mission without actions the lookup creates an empty group, so no test is
            // needed. This has to come before the next line, which moves the mission away.
            mission->AddMissionActions(actions[id]);
            // The id's digits are its place: 213 gives 1, 1 and 2. The first and last parts are
            // lowered by one to count from zero, while the middle digit is passed as it stands;
            // the last two parts have one digit each.
            manager.AddMission(id / 100 - 1, id % 100 / 10, id % 10 - 1, std::move(mission), difficulty.mode);
        }
    }
}

}  // namespace zy
