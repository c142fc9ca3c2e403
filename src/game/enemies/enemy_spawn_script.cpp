/*
 * Turns the rows of a spawn sheet into a flat list of single enemies and feeds them into the
 * battle one at a time. Start launches SpawnRoutine, which waits for the game to be ready, calls
 * SetUp once and then loops: it picks an item, waits out its pause and hands it to Spawn, which
 * asks ChoosePosition for a place. Event items go through the same loop ahead of the sheet's own.
 * Progress is kept in the counters of GameWorld, while the lists and the turns of doors, players
 * and protected items are kept here. Parameters that arrive before SetUp are stored and applied
 * again after the sheets are read.
 */
#include "game/enemies/enemy_spawn_script.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/game_world.h"
#include "game/frame/global.h"
#include "game/frame/in_game_ui_script.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/missions/mission.h"
#include "game/missions/mission_manager.h"
#include "game/missions/protected_item.h"
#include "game/net/battle/enemy_requests.h"
#include "game/player/input_controller.h"
#include "game/player/local_player.h"
#include "game/player/remote_player.h"
#include "game/profile/level_config.h"
#include "game/profile/user_state.h"

namespace zy {
namespace {

using namespace PhysicsLayer;

// Forty waits of half a second give the master at most 20 seconds. After that the routine goes on
// even if sCanSpawnEnemy is still false.
constexpr int PERMISSION_WAITS = 40;  // of half a second each
constexpr int SETTLING_FRAMES = 10;
constexpr float COOP_START_DELAY = 5;
constexpr int LEVELS_A_STAGE = 3;
// At three levels a stage this puts hard mode 12 levels above the same stage in normal mode.
constexpr int HEROIC_EXTRA_STAGES = 4;
constexpr int LAST_SUB_STAGE_WITHOUT_ELITES = 4;  // of the first stage
constexpr float NEAR_PROTECT_RADIUS = 6;
// A vertical probe starts this far from the candidate and runs twice as far, so it covers 20 above
// to 20 below.
constexpr float PROBE_REACH = 20;

Ref<EnemySpawnScript> sInstance;

GameMode& TheMode() { return GameApp::GetInstance().GetGameMode(); }

// The three online modes named here have a fixed sub stage. Other online modes, like single play,
// use the one selected in the profile.
int SelectedSubStage(const UserState& profile) {
    if (TheMode().IsMultiPlayer()) {
        if (TheMode().ModePlay == Mode::Survival) return Global::SURVIVAL_SUB_STAGE_ID;
        if (TheMode().ModePlay == Mode::Boss) return Global::BOSS_SUB_STAGE_ID;
        if (TheMode().ModePlay == Mode::BOSS_FINAL) return Global::BOSS_FINAL_SUB_STAGE_ID;
    }
    return profile.GetSelectedSubStageIndex();
}

// The children of the marker group "<tag>_<id>"; none when the level has no such group.
std::optional<std::vector<Ref<Object>>> Markers(const std::string& tag, int id) {
    // Several groups may share the tag, so the name decides. A group without children gives an
    // empty list, which callers can tell from nullopt.
    for (const Ref<Object>& group : Scene::FindAllWithTag(tag)) {
        if (group->Name() == tag + "_" + std::to_string(id)) return group->Children();
    }
    return std::nullopt;
}

// Column 0 holds the round's pause, and the pairs of kind and count follow: pair 0 is in columns 1
// and 2, pair 2 in columns 5 and 6. Column 7 holds the place kind, which all three pairs of the
// row share. EliteProbability is not read here and keeps its default.
EnemySpawnInfo ReadEntry(const GameDataTable& sheet, int row, int pair) {
    constexpr int FROM_COLUMN = 7;
    EnemySpawnInfo entry;
    const std::string& typeName = sheet.GetString(row, 1 + 2 * pair);
    // The sheets may say ZERGLING for the kind that the code calls STALKER, so that name is
    // translated before the enum lookup.
    if (const auto type = typeName == "ZERGLING" ? EnemyType::STALKER : ParseEnum<EnemyType>(typeName)) {
        entry.EType = *type;
    } else {
        LogError("[INVALID ENEMY TYPE]: row = {}, col = {}, value = {}", row, pair, typeName);
    }
    // For NA the count cell is not read, and Count keeps its default.
    if (entry.EType != EnemyType::NA) entry.Count = sheet.GetInt(row, 2 + 2 * pair);
    if (const auto from = ParseEnum<SpawnFromType>(sheet.GetString(row, FROM_COLUMN))) {
        entry.From = *from;
    } else {
        LogError("[INVALID SPAWN FROM TYPE]: row = {}, col = {}, value = {}", row, pair,
                 sheet.GetString(row, FROM_COLUMN));
    }
    return entry;
}

SpawnConfig ReadRounds(const GameDataTable& sheet) {
    SpawnConfig config;
    for (int row = 0; row < sheet.Count(); ++row) {
        config.Rounds.push_back(
            {{ReadEntry(sheet, row, 0), ReadEntry(sheet, row, 1), ReadEntry(sheet, row, 2)}, sheet.GetFloat(row, 0)});
    }
    return config;
}

// Expands the rounds into one item per enemy, in sheet order. The pause goes to the first copy of
// a round's first entry: with a pause of 5 and counts of 2 and 3, the items carry 5, 0, 0, 0, 0.
// SpawnRoutine replaces a pause of 0 with SpawnInterval.
std::vector<EnemySpawnItem> LayOut(const SpawnConfig& config, SpawnMissionType mission) {
    std::vector<EnemySpawnItem> items;
    for (int position = 0; position < Count(config.Rounds); ++position) {
        float wait = config.Rounds[position].intermission;
        for (const EnemySpawnInfo& entry : config.Rounds[position].EnemyInfos) {
            for (int copy = 0; copy < entry.Count; ++copy) {
                items.push_back(
                    {mission, entry.EType, entry.From, position, copy == 0 ? wait : 0, entry.EliteProbability});
            }
            wait = 0;
        }
    }
    return items;
}

// The marker's scale is taken as its size along the world axes, and its rotation is not applied. A
// scale of 4 by 6 gives offsets up to 2 in x and 3 in z, at the marker's own height.
Vector3 RandomPointIn(const Object& grave) {
    const Vector3 half = grave.LocalScale() / 2;
    return grave.Position() + Vector3{Random::Range(-half.x, half.x), 0, Random::Range(-half.z, half.z)};
}

}  // namespace

ZY_COMPONENT(EnemySpawnScript);

Ref<EnemySpawnScript> EnemySpawnScript::Instance() { return sInstance; }

// The latest component created takes the slot, so if two are created before either starts, the
// later one does the spawning.
void EnemySpawnScript::OnCreate() { sInstance = this; }

void EnemySpawnScript::Start() {
    // A second routine would advance the same counters in GameWorld, so a component that does not
    // hold the slot only logs.
    if (sInstance == this) {
        StartCoroutine(SpawnRoutine());
    } else {
        LogError("Duplicate EnemySpawnScript!!");
    }
}

bool EnemySpawnScript::EliteSpawn(EnemyType type, int eliteProbability) {
    // The integer Range leaves out its upper bound, so the roll is 0 to 99: a probability of 30
    // succeeds on 0 to 29, 0 never does and 100 always does.
    return type != EnemyType::BANELING && type != EnemyType::TANK && Random::Range(0, 100) < eliteProbability;
}

void EnemySpawnScript::SetSpawnParameters(const SpawnParam& parameters) {
    // Until SetUp has run there is no world, and ReadSheets may yet overwrite the whole of
    // mSpawnParam. The copy lets SetUp apply these values again on top of the sheet's.
    if (!gameWorld) mEarlyParameters.push_back(parameters);
    // Zero counts as a real value and is taken; only negative fields are skipped.
    const auto take = [&](auto field) {
        if (parameters.*field >= 0) mSpawnParam.*field = parameters.*field;
    };
    take(&SpawnParam::MaxEnemyCount);
    take(&SpawnParam::MaxMergeEnemyCount);
    take(&SpawnParam::SpawnInterval);
    take(&SpawnParam::MoveSpawnDistance);
    take(&SpawnParam::StopSpawnDistance);
    take(&SpawnParam::ActionSpawnRadiusNear1);
    take(&SpawnParam::ActionSpawnRadiusNear2);
    take(&SpawnParam::EnemyAcceleration);
    take(&SpawnParam::MaxEnemySpeed);
}

// When ClearEventEnemy declines to clear, the new items queue up behind those still waiting, and
// the counter carries on through both.
void EnemySpawnScript::SpawnEventEnemy(const SpawnConfig& config) {
    ClearEventEnemy();
    for (const EnemySpawnItem& item : LayOut(config, SpawnMissionType::EVENT)) mEventSpawnItems.push_back(item);
}

void EnemySpawnScript::ClearEventEnemy() {
    // The enemies that such a mission asks the player to kill must all appear.
    const Ref<Mission> main = MissionManager::GetInstance().GetCurrentStageMission(0);
    // Returning here leaves the list, its version and both counters as they are.
    if (main && main->Type == MissionType::KILL_SPECIAL_ENEMY) return;
    mEventSpawnItems.clear();
    // SpawnRoutine may be in the middle of a wait for an item of the old list. The new version
    // tells it not to advance the counter that is reset below.
    ++mEventListVersion;
    // The world is fetched from the app because this can run before SetUp has filled gameWorld.
    if (const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld())
        world->EventEnemyID = world->EventMergeEnemyID = 0;
}

// The steps before the loop run once and in this order: SetUp comes after the waits and before the
// first look at spawnItems, since an empty list ends the loop at once.
Task EnemySpawnScript::SpawnRoutine() {
    while (!InGameUIScript::bInited) co_await NextFrame();
    // Only the master waits for the permission. The other clients go straight on and then idle in
    // the loop.
    if (TheMode().IsCoopMode() && GameUnit::IsMasterPlayer()) {
        for (int waits = 0; waits < PERMISSION_WAITS && !GameWorld::sCanSpawnEnemy; ++waits) co_await Wait(0.5f);
    }
    // Leaving before SetUp means that in this mode gameWorld stays null and no sheet is read.
    if (TheMode().IsVSMode()) co_return;
    for (int frame = 0; frame < SETTLING_FRAMES; ++frame) co_await NextFrame();
    SetUp();
    if (TheMode().IsCoopMode()) co_await Wait(COOP_START_DELAY);

    // The counters live in the world, so a client that becomes the master carries on with the same sequence.
    while (gameWorld && !spawnItems.empty()) {
        // Checked every frame, so that a client that is made master starts spawning without delay.
        if (!GameUnit::IsMasterPlayer()) {
            co_await NextFrame();
        } else if (!gameWorld->CanSpawnEnemy() || MissionManager::GetInstance().MainMissionFinished()) {
            // These conditions can change back, so the loop keeps polling once a second instead of
            // ending.
            co_await Wait(1);
        } else if (gameWorld->GetNormalEnemiesCount() >= mSpawnParam.MaxEnemyCount) {
            // The limit is tested before an event item is looked for, so it holds back event
            // enemies too.
            co_await Wait(mSpawnParam.SpawnInterval);
        } else {
            // Event items go first for as long as EventEnemyID still points into their list.
            const bool isEvent = HasIndex(mEventSpawnItems, gameWorld->EventEnemyID);
            const int counter = isEvent ? gameWorld->EventEnemyID : gameWorld->EnemyID;
            // The item is copied because a mission may replace mEventSpawnItems during the wait
            // below, which would leave a reference dangling. The sheet's list repeats through the
            // modulo: with 30 items, an EnemyID of 65 gives item 5 on the third pass, while the
            // counter itself keeps rising.
            const EnemySpawnItem item = isEvent ? mEventSpawnItems[counter] : spawnItems[counter % spawnItems.size()];
            const int eventList = mEventListVersion;
            co_await Wait(item.intermission > 0 ? item.intermission : mSpawnParam.SpawnInterval);
            // The world can go away during the wait, and Spawn uses it without a check.
            if (!gameWorld) co_return;
            Spawn(item, counter);
            // The counter moves on whether or not Spawn found a place. A sheet item that failed
            // gets its next chance when the list comes round again, an event item gets none.
            if (!isEvent) ++gameWorld->EnemyID;
            // A list that replaced this item's during the wait starts from its own first item.
            if (isEvent && eventList == mEventListVersion) ++gameWorld->EventEnemyID;
            co_await NextFrame();
        }
    }
}

// Order matters here: the stage and sub stage name the sheet that ReadSheets opens, and gameWorld
// must be set before the level and the wave totals are written to it.
void EnemySpawnScript::SetUp() {
    const UserState& profile = GameApp::GetInstance().GetUserState();
    gameWorld = GameApp::GetInstance().GetGameWorld();
    survival = TheMode().ModePlay == Mode::Survival;
    mStage = TheMode().IsMultiPlayer() ? profile.GetSelectedNetIndex() : profile.GetSelectedStageIndex();
    mSubStage = SelectedSubStage(profile);

    // Every two sub stages add a level: stage index 2 with sub stage 5 gives 2 * 3 + 5 / 2 = 8,
    // and in hard mode (2 + 4) * 3 + 2 = 20. Survival leaves out the sub stage and climbs in Spawn
    // instead.
    mBaseLevel =
        (mStage + (GameUnit::IsHardMode() ? HEROIC_EXTRA_STAGES : 0)) * LEVELS_A_STAGE + (survival ? 0 : mSubStage / 2);
    // A client that joined a running battle has been told the level.
    if (gameWorld->EnemyID == 0) gameWorld->DifficultyLevel = mBaseLevel;

    // Without a current level config the marker ids of a default LevelConfig are used.
    FindMarkers(profile.GetCurrentLevelConfig() ? *profile.GetCurrentLevelConfig() : LevelConfig());
    ReadSheets();
    // Applied oldest first, so a later mission wins. As gameWorld is set by now,
    // SetSpawnParameters does not append to the vector that this loop walks.
    for (const SpawnParam& parameters : mEarlyParameters) SetSpawnParameters(parameters);
}

// A missing group is logged and leaves its list empty, and the battle goes on. POINT items then
// find no door, and the other kinds lose their fallback to a grave.
void EnemySpawnScript::FindMarkers(const LevelConfig& level) {
    if (const auto doors = Markers(TagName::ENEMY_SPAWN_POINT, level.enemySpawnDoorId)) {
        mDoorList = *doors;
    } else {
        LogError("[NO ENEMY SPAWN DOOR FOUND] EnemySpawnDoorId = {}", level.enemySpawnDoorId);
    }
    if (const auto graves = Markers(TagName::GRAVE, level.enemySpawnGraveId)) {
        mGraveList = *graves;
    } else {
        LogError("[NO ENEMY SPAWN GRAVE FOUND] EnemySpawnGraveId = {}", level.enemySpawnGraveId);
    }
}

void EnemySpawnScript::ReadSheets() {
    const char* file = GameUnit::IsHardMode() ? DataFileName::ENEMY_SPAWN_HARD : DataFileName::ENEMY_SPAWN;
    // The stage is written from one and the sub stage as it is: stage index 0 with sub stage 3
    // opens "1-3".
    const std::string sheetName = fmt::format("{}-{}", mStage + 1, mSubStage);

    SpawnConfig config = ReadRounds(GetSheet(file, sheetName));
    std::vector<Round>& rounds = config.Rounds;
    // Starts at a random round and keeps the cyclic order: A B C D from offset 2 becomes C D A B.
    // Online the order must stay as read, because a new master finds its place in its own list by
    // the shared counter.
    if (survival && TheMode().IsSingle())
        std::rotate(rounds.begin(), rounds.begin() + Random::Range(0, Count(rounds)), rounds.end());
    spawnItems = LayOut(config, SpawnMissionType::NORMAL);
    // Survival leaves TotalWaves untouched.
    if (!survival) gameWorld->TotalWaves = Count(rounds);
    gameWorld->TotalEnemyCount = Count(spawnItems);

    const GameDataTable& parameters = GetSheet(file, DataSheetName::ENEMY_SPAWN_PARAM);
    // The first row with the sheet's name wins. Without one, mSpawnParam keeps the values it
    // already had.
    for (int row = 0; row < parameters.Count(); ++row) {
        if (parameters.GetString(row, 0) != sheetName) continue;
        mSpawnParam = ReadSpawnParam(parameters, row);
        break;
    }
}

SpawnParam EnemySpawnScript::ReadSpawnParam(const GameDataTable& sheet, int row) {
    // Designated initializers must follow the order in which the struct declares its fields, which
    // is why column 7 is read before column 6.
    return {
        .MaxEnemyCount = sheet.GetInt(row, 1),
        .MaxMergeEnemyCount = sheet.GetInt(row, 2),
        .SpawnInterval = sheet.GetFloat(row, 3),
        .MoveSpawnDistance = sheet.GetFloat(row, 4),
        .StopSpawnDistance = sheet.GetFloat(row, 5),
        .ActionSpawnRadiusNear2 = sheet.GetFloat(row, 7),
        .ActionSpawnRadiusNear1 = sheet.GetFloat(row, 6),
        .EnemyAcceleration = sheet.GetFloat(row, 8),
        .MaxEnemySpeed = sheet.GetFloat(row, 9),
    };
}

void EnemySpawnScript::Spawn(const EnemySpawnItem& item, int counter) {
    // The level rises by one for each full SURVIVAL_DIFFICULTY_UP_ENEMY_NUM of the two counters'
    // sum, as the division drops the remainder. It is worked out afresh from the shared counters,
    // so a new master arrives at the same level.
    if (survival) {
        const int spawned = gameWorld->EnemyID + gameWorld->MergeEnemyID;
        gameWorld->DifficultyLevel = mBaseLevel + spawned / Global::SURVIVAL_DIFFICULTY_UP_ENEMY_NUM;
    }
    const std::optional<Vector3> position = ChoosePosition(item);
    // Without a place nothing is created or sent, and the caller still moves on to its next item.
    if (!position) return;
    // Covers sub stages 1 to 4 of stage index 0, where no elite appears whatever the item's
    // probability.
    const bool learning = mStage == 0 && mSubStage >= 1 && mSubStage <= LAST_SUB_STAGE_WITHOUT_ELITES;
    const bool elite = !learning && EliteSpawn(item.EType, item.EliteProbability);
    const bool fromGrave = item.From != SpawnFromType::POINT;
    const bool isEvent = item.Mission == SpawnMissionType::EVENT;
    const EnemySpawnType spawnType = isEvent ? EnemySpawnType::EVENT_NORMAL : EnemySpawnType::NORMAL;
    // The offset of the spawn type separates the ids of event enemies from those of the sheet,
    // since both counters start at zero.
    int id = counter + At(Global::ENEMY_SPAWN_ID_OFFSET, spawnType);

    if (TheMode().IsSingle()) {
        // Every event numbers its enemies from the start, while those of the last may still be alive.
        while (isEvent && gameWorld->GetEnemyByID(GameWorld::EnemyKey(id))) ++id;
        gameWorld->SpawnEnemy(item.EType, ToShort(id), *position, elite, fromGrave, 1, gameWorld->DifficultyLevel);
    } else if (gameWorld->State == GameState::Playing) {
        Send(EnemySpawnRequest(item.EType, spawnType, *position, gameWorld->DifficultyLevel, id, elite, fromGrave));
    }
}

std::optional<Vector3> EnemySpawnScript::ChoosePosition(const EnemySpawnItem& item) {
    // A door item does not fall back to graves: without doors it has no position.
    if (item.From == SpawnFromType::POINT) return NextDoor();
    const Ref<GameUnit> target =
        item.From == SpawnFromType::NEAR_PROTECT ? GetNextProtectItem() : Ref<GameUnit>(GetNextPlayer());
    if (!target) return std::nullopt;

    std::optional<Vector3> position;
    if (item.From == SpawnFromType::GROUND) {
        // The cast holds because a GROUND item always got its target from GetNextPlayer.
        position = CalculatePredictPosition(*target.As<Player>(), item.EType);
    } else {
        // This radius stays in force for NEAR_PROTECT and for any kind that the two lines below do
        // not name.
        float radius = NEAR_PROTECT_RADIUS;
        if (item.From == SpawnFromType::NEAR1) radius = mSpawnParam.ActionSpawnRadiusNear1;
        if (item.From == SpawnFromType::NEAR2) radius = mSpawnParam.ActionSpawnRadiusNear2;
        position = CalculateEventSpawnPosition(target->GetPosition(), radius, item.EType);
    }
    // When no probed spot was fit, the enemy comes up at a random point of the grave nearest to
    // the target.
    if (position) return position;
    const Ref<Object> grave = CalculateGravePosition(target->GetPosition());
    return grave ? std::optional(RandomPointIn(*grave)) : std::nullopt;
}

std::optional<Vector3> EnemySpawnScript::NextDoor() {
    // Also keeps the modulo below from dividing by zero.
    if (mDoorList.empty()) return std::nullopt;
    const Vector3 door = mDoorList[currentDoorIndex]->Position();
    currentDoorIndex = (currentDoorIndex + 1) % mDoorList.size();
    return door;
}

// Each remote player has one turn, and the local player two.
Ref<Player> EnemySpawnScript::GetNextPlayer() {
    const std::vector<Ref<RemotePlayer>> remotes = gameWorld->GetRemotePlayers();
    const std::size_t turn = playerIndex;
    // With two remote players the turns run R0, R1, local, local and then start over. If players
    // leave and the index lies past the end, the local player is returned and the index goes back
    // to 0.
    playerIndex = turn > remotes.size() ? 0 : turn + 1;
    if (turn < remotes.size()) return remotes[turn];
    return gameWorld->GetLocalPlayer();
}

Ref<GameUnit> EnemySpawnScript::GetNextProtectItem() {
    const std::vector<Ref<ProtectedItem>> items = gameWorld->GetProtectedItemList();
    if (items.empty()) {
        LogError("No Protected Item to spawn enemy.");
        return nullptr;
    }
    // The list is fetched anew each time and may have shrunk, so the index is checked before use.
    // This is also where it wraps.
    if (mProtectItemIndex >= items.size()) mProtectItemIndex = 0;
    return items[mProtectItemIndex++];
}

// Aims ahead of the player, along the movement when moving and along the facing when standing,
// each with its own distance. If the scattered point is unfit, the mirrored scatter gets the one
// other try: (1.5, -0.5) becomes (-1.5, 0.5).
std::optional<Vector3> EnemySpawnScript::CalculatePredictPosition(Player& player, EnemyType type) const {
    constexpr float SCATTER = 2;
    // The floor itself blocks the view here, so a spot behind a rise is refused.
    // CalculateEventSpawnPosition ignores the floor but counts transparent walls.
    constexpr LayerMask BLOCKERS = WALKER_WALLS | MaskOf(FLOOR, DESTRUCTIBLE);
    const InputInfo& input = player.inputController->inputInfo;
    const Vector3 ahead = input.IsMoving() ? input.moveDirection.Flat().Normalized() * mSpawnParam.MoveSpawnDistance
                                           : player.GetTransform()->Forward() * mSpawnParam.StopSpawnDistance;
    const Vector3 scatter{Random::Range(-SCATTER, SCATTER), 0, Random::Range(-SCATTER, SCATTER)};
    const Vector3 position = player.GetPosition();
    if (const auto point = ProbeGround(position + ahead + scatter, position, BLOCKERS, type)) return point;
    return ProbeGround(position + ahead - scatter, position, BLOCKERS, type);
}

std::optional<Vector3> EnemySpawnScript::CalculateEventSpawnPosition(Vector3 centre, float distance,
                                                                     EnemyType type) const {
    constexpr LayerMask BLOCKERS = WALKER_WALLS | MaskOf(TRANSPARENT_WALL, DESTRUCTIBLE);
    // The random first angle varies the side that is tried first. From 30 degrees the probes go to
    // 30, 120, 210 and 300, and the first fit one is taken.
    const float firstAngle = Random::Range(0.0f, 360.0f);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Vector3 direction = Quaternion::Euler(0, firstAngle + 90 * quarter, 0) * Vector3::FORWARD;
        if (const auto point = ProbeGround(centre + direction * distance, centre, BLOCKERS, type)) return point;
    }
    return std::nullopt;
}

// The floor at the candidate, if it is in plain sight and suits the kind.
std::optional<Vector3> EnemySpawnScript::ProbeGround(Vector3 candidate, Vector3 seenFrom, LayerMask blockers,
                                                     EnemyType type) const {
    // The ray comes from above, so where floors overlap it finds the uppermost one within reach.
    const auto floor =
        Physics::Raycast({candidate + Vector3::UP * PROBE_REACH, Vector3::DOWN}, 2 * PROBE_REACH, MaskOf(FLOOR));
    if (!floor) return std::nullopt;
    // Both ends of the sight line are lifted, the spot by 0.2 and the viewer by 0.5, so that the
    // line does not run along the ground.
    const Vector3 point = floor->point + Vector3::UP * 0.2f;
    const Vector3 eye = seenFrom + Vector3::UP * 0.5f;
    // The ray goes one unit past the distance to the spot, so a wall just behind it rules the spot
    // out as well.
    if (Physics::Raycast({eye, point - eye}, Distance(seenFrom, point) + 1, blockers)) return std::nullopt;
    return CorrectSpawnPosition(type, point) ? std::optional(point) : std::nullopt;
}

// A Baneling never comes up behind the player, and a BigBee only where it can fly.
bool EnemySpawnScript::CorrectSpawnPosition(EnemyType type, Vector3 position) const {
    if (type == EnemyType::BANELING) {
        const Object& player = *gameWorld->GetLocalPlayer()->GetTransform();
        // A dot product of zero or more means the half plane ahead, exactly sideways included. It
        // is measured from the local player even when the target is someone else.
        return Dot(player.Forward(), position - player.Position()) >= 0;
    }
    if (type != EnemyType::BIGBEE) return true;
    // The ray runs upwards from 20 below, so a fly area counts whether it lies under or over the
    // spot.
    return Physics::Raycast({position + Vector3::DOWN * PROBE_REACH, Vector3::UP}, 2 * PROBE_REACH, MaskOf(FLY_AREA))
        .has_value();
}

// Squared distances are enough to rank the graves. The result is null when there are none, or when
// none is below FAR_AWAY in squared distance.
Ref<Object> EnemySpawnScript::CalculateGravePosition(Vector3 near) const {
    Ref<Object> nearest;
    float least = Enemy::FAR_AWAY;
    for (const Ref<Object>& grave : mGraveList) {
        const float sqrDistance = SqrDistance(grave->Position(), near);
        if (sqrDistance < least) {
            least = sqrDistance;
            nearest = grave;
        }
    }
    return nearest;
}

}  // namespace zy
