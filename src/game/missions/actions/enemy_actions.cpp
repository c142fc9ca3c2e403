/*
 * Brings enemies into a level when a mission calls for it: waves and new spawner settings are
 * handed to the level's spawner, while bosses and route enemies are spawned here directly.
 * LoadConfig reads an action's settings from the sheet rows that carry its ID. For bosses and
 * route enemies, LevelStart then finds the marker in the scene, and StartAction does nothing if
 * that failed. Both kinds number their enemies from static counters that LevelStart resets, so it
 * has to run for the level's actions before any of them starts.
 */
#include "game/missions/actions/enemy_actions.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "game/bosses/enemy_special.h"
#include "game/enemies/enemy_spawn_script.h"
#include "game/frame/game_world.h"
#include "game/frame/tag_name.h"
#include "game/missions/mission_context.h"
#include "game/missions/mission_enemy_route_script.h"
#include "game/missions/mission_kill_route_enemy.h"
#include "game/missions/mission_manager.h"
#include "game/missions/sheet_row.h"

namespace zy {

using namespace Missions;

namespace {

constexpr int ENTRIES_IN_A_ROUND = 3;

std::string BadEnemyType(int actionId, const SheetRow& row, int column) {
    return fmt::format("[INVALID ENEMY TYPE]: ID = {}, row = {}, col = {}, value = ", actionId, row.Index(), column);
}

// The id is narrowed to 16 bits, so it must not exceed 32767.
Ref<Enemy> SpawnOnTheSpot(EnemyType type, int id, Vector3 position, bool elite) {
    return World()->SpawnEnemy(type, static_cast<int16_t>(id), position, elite, false, 1, World()->DifficultyLevel);
}

}  // namespace

void MissionActionEnemySpawn::LoadConfig() {
    // Rounds are added to those already there, so loading twice would double the wave.
    for (const SheetRow& row : SheetRow::All(GetDataTable(), ID)) mSpawnConfig.Rounds.push_back(ReadRound(row));
}

// A row holds the pause in column 1, three pairs of type and count in columns 2 to 7, and in 8 and
// 9 the origin and the elite probability, which the three entries share. The last entry, number 2,
// thus reads its type from column 6 and its count from column 7.
Round MissionActionEnemySpawn::ReadRound(const SheetRow& row) const {
    SpawnFromType from = SpawnFromType::GROUND;
    row.ReadName(8, from, fmt::format("[INVALID SPAWN FROM TYPE]: ID = {}, row = {}, value = ", ID, row.Index()));
    Round round;
    round.intermission = row.Float(1);
    for (int entry = 0; entry < ENTRIES_IN_A_ROUND; ++entry) {
        EnemySpawnInfo info{.Count = row.Int(3 + 2 * entry), .From = from, .EliteProbability = row.Int(9)};
        row.ReadName(2 + 2 * entry, info.EType, BadEnemyType(ID, row, entry));
        round.EnemyInfos.push_back(info);
    }
    return round;
}

void MissionActionEnemySpawn::StartAction() {
    if (const Ref<EnemySpawnScript> spawner = EnemySpawnScript::Instance()) spawner->SpawnEventEnemy(mSpawnConfig);
}

void MissionActionSpawnParam::LoadConfig() {
    if (const auto row = ParameterRow()) mSpawnParam = EnemySpawnScript::ReadSpawnParam(GetDataTable(), row->Index());
}

void MissionActionSpawnParam::StartAction() {
    if (const Ref<EnemySpawnScript> spawner = EnemySpawnScript::Instance()) spawner->SetSpawnParameters(mSpawnParam);
}

void MissionActionBoss::LoadConfig() {
    const auto row = ParameterRow();
    // Without a row the transform id stays 0, and LevelStart then looks for no marker.
    if (!row) return;
    row->ReadName(1, mBossType, BadEnemyType(ID, *row, 1));
    mTransformId = row->Int(2);
}

void MissionActionBoss::LevelStart() {
    // The counter is shared by all boss actions, and is reset before the early return so that an
    // action without a marker does so too.
    mCounter = 0;
    if (mTransformId == 0) return;
    const Ref<Object> marker = FindMarker(TagName::MISSION_ACTION_BOSS, MissionNamePrefix::ACTION_BOSS, mTransformId);
    mPositionScript = marker ? marker->GetComponent<EnemySpecialPositionScript>() : nullptr;
    if (mPositionScript) return;
    const char* fault = marker ? "MISSING EnemySpecialPositionScript" : "NO TRANSFORM FOUND MISSION_ACTION_BOSS";
    LogError("[{}] ActionID = {}, mTransformId = {}", fault, ID, mTransformId);
}

void MissionActionBoss::StartAction() {
    if (!mPositionScript) return;
    // The first boss of the level gets the offset itself as its id, the second the offset plus
    // one, and so on, whichever action brings them.
    const int id = At(Global::ENEMY_SPAWN_ID_OFFSET, EnemySpawnType::SPECIAL) + mCounter++;
    const Ref<Enemy> boss = SpawnOnTheSpot(mBossType, id, mPositionScript->BornStart->Position(), false);
    if (const Ref<EnemySpecial> special = boss.As<EnemySpecial>()) {
        // The positions are handed over before the state changes, so that they are in place when
        // the entrance begins.
        special->PositionScript = mPositionScript;
        boss->SetState(EnemySpecial::ENEMY_SPECIAL_BORN_START_STATE());
    }
    if (const Ref<Mission> main = MissionManager::GetInstance().GetCurrentStageMission(0)) main->mIsBossAppeared = true;
}

void MissionActionRouteEnemy::LoadConfig() {
    for (const SheetRow& row : SheetRow::All(GetDataTable(), ID)) {
        // Should several rows carry the ID, the last one decides, as each overwrites the same
        // fields.
        row.ReadName(1, type, BadEnemyType(ID, row, 1));
        startPoint = row.Int(2);
        HP = row.Int(3);
        isElite = row.Bool(4);
    }
}

void MissionActionRouteEnemy::LevelStart() {
    RouteEnemyIndex = FIRST_ENEMY_ID;
    const auto marker = FindMarker(TagName::ACTION_ENEMY_ROUTE, MissionNamePrefix::ACTION_ROUTEENEMY, startPoint);
    script = marker ? marker->GetComponent<MissionEnemyRouteScript>() : nullptr;
    if (!script || script->PathPoints.empty()) {
        // A route without points is treated as no route at all, because StartAction takes the last
        // point without asking whether there is one.
        script = nullptr;
        return LogError("[NO ROUTE FOUND MISSION_ACTION_ROUTEENEMY] ActionID = {}, startPoint = {}", ID, startPoint);
    }
    script->currentIndex = 0;
}

void MissionActionRouteEnemy::StartAction() {
    if (!World() || !script) return;
    // The level's spawner may have used this id.
    while (World()->GetEnemyByID(GameWorld::EnemyKey(RouteEnemyIndex))) ++RouteEnemyIndex;
    // If 10000 is taken, the loop above stops at 10001; the enemy gets that id, and the next
    // search begins at 10002.
    const Ref<Enemy> enemy = SpawnOnTheSpot(type, RouteEnemyIndex++, script->Owner().Position(), isElite);
    if (!enemy) return;
    // The sheet's HP replaces what the enemy was spawned with, whatever the difficulty.
    enemy->SetMaxHp(HP);
    enemy->SetHp(HP);
    // The route is set before the state that walks it.
    enemy->currentRouteScript = script;
    enemy->SetState(Enemy::ROUTE_STATE());

    for (int index = 0; index < Global::MISSION_SIZE; ++index) {
        const auto hunt = MissionManager::GetInstance().GetCurrentStageMission(index).As<MissionKillRouteEnemy>();
        if (!hunt) continue;
        // Only the first mission of this kind is told which enemy to watch and that the route's
        // last point is its destination.
        hunt->SetFlag(*enemy);
        hunt->SetDestination(*script->PathPoints.back());
        break;
    }
}

}  // namespace zy
