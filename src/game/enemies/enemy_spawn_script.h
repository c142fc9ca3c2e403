#pragma once

#include <optional>
#include <vector>

#include "engine/assets/values.h"
#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "game/enemies/spawn_config.h"

namespace zy {

class GameDataTable;
class GameUnit;
class GameWorld;
class Player;
struct LevelConfig;

// Feeds a battle with the enemies of its spawn sheet, round and round, and with those that missions ask for. Online,
// only the master decides, and every client creates the enemy when the server answers.
class EnemySpawnScript : public Component {
public:
    static Ref<EnemySpawnScript> Instance();
    // No kind merges: every living enemy counts against MaxEnemyCount.
    static bool CanMerge(EnemyType) { return false; }
    static bool EliteSpawn(EnemyType type, int eliteProbability);
    // Columns 1 to 9 of a row, as the parameter sheet and the mission actions lay them out.
    static SpawnParam ReadSpawnParam(const GameDataTable& sheet, int row);

    void OnCreate() override;
    void Start() override;

    const SpawnParam& SpawnParameters() const { return mSpawnParam; }
    // A negative value keeps the current one.
    void SetSpawnParameters(const SpawnParam& parameters);
    // Event enemies are spawned before the sheet's next one. A new event drops what is left of the last.
    void SpawnEventEnemy(const SpawnConfig& config);
    void ClearEventEnemy();

    Ref<Player> GetNextPlayer();
    Ref<GameUnit> GetNextProtectItem();
    std::optional<Vector3> CalculatePredictPosition(Player& player, EnemyType type) const;
    std::optional<Vector3> CalculateEventSpawnPosition(Vector3 centre, float distance, EnemyType type) const;
    Ref<Object> CalculateGravePosition(Vector3 near) const;
    // Where an item comes up now, by its place kind; none when the level has no such place. It takes the turn that it
    // uses (the next door, player or protected item), so that asking moves the next spawn's turn on.
    std::optional<Vector3> ChoosePosition(const EnemySpawnItem& item);

private:
    Task SpawnRoutine();
    void SetUp();
    void FindMarkers(const LevelConfig& level);
    void ReadSheets();
    std::optional<Vector3> NextDoor();
    std::optional<Vector3> ProbeGround(Vector3 candidate, Vector3 seenFrom, LayerMask blockers, EnemyType type) const;
    bool CorrectSpawnPosition(EnemyType type, Vector3 position) const;
    void Spawn(const EnemySpawnItem& item, int counter);

    SpawnParam mSpawnParam;
    std::vector<SpawnParam> mEarlyParameters;  // set by a mission before the level's own were read
    Ref<GameWorld> gameWorld;
    std::vector<Ref<Object>> mDoorList;
    std::vector<Ref<Object>> mGraveList;
    std::vector<EnemySpawnItem> spawnItems;
    std::vector<EnemySpawnItem> mEventSpawnItems;
    int mEventListVersion = 0;
    std::size_t currentDoorIndex = 0;
    std::size_t playerIndex = 0;
    std::size_t mProtectItemIndex = 0;
    int mStage = 0;
    int mSubStage = 0;
    int mBaseLevel = 0;
    bool survival = false;
};

}  // namespace zy
