#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "game/frame/effect_pool_type.h"
#include "game/frame/game_state.h"
#include "game/frame/loot_type.h"
#include "game/frame/scene_name.h"

namespace zy {

class BossCoop;
class DestructibleObjectScript;
class DynamicPickUpScript;
class Enemy;
class EnemyBoss;
class EnemyState;
class GameUnit;
class IndicationEffect;
class ItemScript;
class LocalPlayer;
class Object;
class ObjectPool;
class OnlineFriend;
class Player;
class Pool;
class ProtectedItem;
class RadarTargetEffect;
class RemotePlayer;
class Robot;
class ShieldScript;
class ThirdPersonStandardCameraScript;
class TwinBlockScript;
class VSBattleInformation;
class VSClock;
class Vehicle;
class VsModeLogic;
class ZyVoid;
class ZyVoidSavedata;
struct PVPRewardInfo;
struct RadarPoint;
struct ZyVoidGetRewardResponseData;
enum class EEnemyStateID;
enum class ERobotType;
enum class EVehicleType;
enum class EnemyType;

namespace gui {
class Sprite;
}

enum class EEnemyEffectType { GRAVE_SMOKE = 2, GRAVE_ROCK = 3, GRAVE_ROCK2 = 4 };

// The three pieces of a barrier whose middle falls with its two sides.
struct TwinBlockInfo {
    Ref<TwinBlockScript> left;
    Ref<TwinBlockScript> right;
    Ref<TwinBlockScript> middle;
};

// One battle: it owns and steps every unit, and keeps the pickups, pools, clocks and marks of the level. Lists are
// handed out as copies, so that a caller may kill or spawn while it walks them.
class GameWorld : public Referable {
public:
    GameWorld();
    ~GameWorld() override;

    // The scene changes at the end of the frame, by way of the loader scene.
    static void LoadLevel(const std::string& levelName, ELevelType type);

    void Init();
    void Loop(float deltaTime);
    void LateLoop(float deltaTime);
    void SetGameState(GameState state) { State = state; }
    void SubmitBattleScores() {}  // the server keeps the scores itself
    // Whether the main mission of this sub-stage had never been completed when the battle began.
    bool GetFirstComplete() const { return mMainFirstComplete; }
    Ref<ThirdPersonStandardCameraScript> GetCamera() const { return mCamera; }

    // Players.
    Ref<LocalPlayer> GetLocalPlayer() const;
    std::vector<Ref<RemotePlayer>> GetRemotePlayers() const;
    void SetRemotePlayers(std::vector<std::shared_ptr<RemotePlayer>> players);
    void AddRemotePlayer(std::shared_ptr<RemotePlayer> player);
    void RemoveRemotePlayer(int channelId);
    bool RemotePlayerExists(int channelId) const;
    Ref<RemotePlayer> GetRemotePlayerByUserID(int channelId) const;
    Ref<Player> GetPlayerByUserID(int channelId) const;
    Ref<Player> GetPlayerBySeatID(int seatId) const;
    int GetPlayingPlayerCount() const;
    void DisableNavMeshObstacle();
    // Hands the players and their companions to GlobalData, and keeps their bodies across the next scene change.
    void CarryPlayersOver();
    // Whether the local player is one whom the level before handed over, with his wounds; a boss level that is
    // started directly makes a new one.
    bool IsPlayerCarriedIn() const { return mPlayerCarriedIn; }

    // Allies: the partner with the player's own loadout or a friend's, and the fighters of missions.
    Ref<Robot> CreateRobot();
    Ref<Robot> CreateRobot(OnlineFriend& partner);
    Ref<Robot> CreateRobot(ERobotType type, const Vector3& position, const Quaternion& rotation);
    std::vector<Ref<Robot>> GetRobotList() const;
    Ref<Robot> GetRobotByName(const std::string& name) const;

    // Enemies, registered under EnemyKey of their id. One that is removed stays readable until the battle is over.
    static std::string EnemyKey(int enemyId);
    Ref<Enemy> SpawnEnemy(EnemyType type, int16_t enemyId, const Vector3& position, bool elite, bool fromGrave,
                          int playerCount, int difficultLevel);
    static Ref<EnemyBoss> SpawnBoss(EnemyType type, int16_t enemyId, const Vector3& position);
    Ref<Enemy> AddEnemy(const std::string& name, std::unique_ptr<Enemy> enemy);
    void RemoveEnemy(const std::string& name);
    std::vector<Ref<Enemy>> GetEnemies() const;
    Ref<Enemy> GetEnemyByID(const std::string& key) const;
    int GetNormalEnemiesCount() const;
    int GetMergeEnemiesCount() const;
    static EnemyState* GetEnemyState(EEnemyStateID id);
    bool CanSpawnEnemy() const { return mCanSpawnEnemy; }
    // Switching the spawning off kills every enemy.
    void ToggleSpawnEnemySwitch();
    void OnMainMissionFinished();
    void ReleaseAllEnemies();
    BossCoop* GetBossCoop() const { return mBossCoop.get(); }  // null outside a fight with two bosses
    void SetBoosCoop(std::shared_ptr<BossCoop> coop);

    // The nearest hostile unit in reach, which is also left in ResultTarget.
    static Ref<GameUnit> FindEnemyTarget(Object& from, float distance, float angle, bool isParallel);
    static Ref<GameUnit> FindEnemyTarget(GameUnit& unit, bool isFront, float distance, float angle, bool isParallel);
    // The enemies whose squared distance is below `distance`.
    static std::vector<Ref<Enemy>> FindEnemyTargetList(GameUnit& unit, bool isFront, float distance, float angle,
                                                       bool isParallel);
    // Within the distance and the angle from straight ahead, or from straight behind for an angle of 0 or less.
    static bool CheckEnemyInRange(GameUnit& unit, const Vector3& position, float frontDistance, float angle,
                                  bool isParallel);
    // An index drawn by weight, or -1.
    static int GetRandomIndex(std::span<const float> weights);

    // Things that missions protect or destroy.
    void AddProtectedItem(std::shared_ptr<ProtectedItem> item);
    std::vector<Ref<ProtectedItem>> GetProtectedItemList() const;
    Ref<ProtectedItem> GetRandomProtectedItem() const;
    Ref<ProtectedItem> GetProtectedItemByName(const std::string& name) const;
    void AddProtectedNPC(Robot& robot);
    std::vector<Ref<Robot>> GetProtectedNPCList() const;
    void AddDestructible(Object& object);
    void RemoveDestructible(const std::string& name);
    void ClearDestructibleDictionary();
    int GetDestructibleCount() const;  // all that were ever added
    std::vector<Ref<DestructibleObjectScript>> GetDestructibleDic() const;
    Ref<DestructibleObjectScript> GetDestructibleByName(Object& object) const;
    void StartMissionClock();
    VSClock* MissionClock() const { return mMissionClock.get(); }

    // Vehicles and companions.
    Ref<Vehicle> SpawnVehicle(EVehicleType type);
    void SpawnVehicle(Player& player, EVehicleType type);
    Ref<Vehicle> GenerateVirtualVehicle(EVehicleType type, Object& model);
    void SpawnZyVoid(Player& player, std::shared_ptr<ZyVoidSavedata> saveData);
    void SpawnLocalZyVoid();
    void TrySpawnZyVoid(Player& player);
    std::vector<Ref<ShieldScript>>& GetCurrentShields() { return mShields; }

    // Pickups. Online, TryCreatePickUp asks the server, and every device creates the pickup from the answer.
    static Ref<Object> TryCreatePickUp(LootType type, const Vector3& position, float param1, float param2,
                                       Ref<DynamicPickUpScript> point = {});
    Ref<Object> CreatePickUp(LootType type, const Vector3& position, float param1, float param2, int16_t sequenceId,
                             Ref<DynamicPickUpScript> point = {});
    void CreatePresentNearPlayer(const Vector3& position);
    void CreateARandomItemNearPlayer(int pickupType);  // a BattlePickup::EPickupType
    void PlayerPickUpLoot(int16_t sequenceId, int channelId);
    void RemoveItem(ItemScript& item);
    std::vector<Ref<ItemScript>> GetItemList() const;
    Ref<ItemScript> GetMoneyBySequenceID(int16_t sequenceId) const;

    // Pools and effects.
    Pool& GetPool();
    static Ref<ObjectPool> GetEffectPool(EffectPoolType type);
    Ref<ObjectPool> GetHitBloodPool();
    Ref<ObjectPool> GetDeadBodyPool(EnemyType type);
    Ref<Object> CreateEnemyEffect(EEnemyEffectType type, const Vector3& position, const Quaternion& rotation);
    static int GetLootEffectIndex(const std::string& name);
    void SpawnLootEffect(int index, const Vector3& position, Object& parent);
    void InitVFXDictionary();
    bool HasVFX(int16_t skillId);
    void PlayVFXOnPlayer(Player& player, int16_t skillId);
    void StopVFXOnPlayer(Player& player, int16_t skillId);

    // The radar.
    Ref<RadarPoint> AddRadarPoint(const std::string& tag, const std::string& key, Ref<Object> transform,
                                  bool needArrow = false);
    std::vector<Ref<RadarPoint>> GetRadarPointList() const;
    void RemoveRadarPoint(Ref<RadarPoint> point);
    void RemoveRadarPointByKey(const std::string& key);
    void RemoveRadarPointByTransform(Ref<Object> transform);
    void RemoveAllRadarPoints();
    void AddIndication(const std::string& key, IndicationEffect& arrow);
    void AddRadarEffect(const std::string& key, RadarTargetEffect& effect);
    void RemoveIndication(const std::string& key);

    // Versus play. The clock and the rules are null in the modes that have none.
    VSBattleInformation& BattleInfo() const { return *mBattleInfo; }
    PVPRewardInfo& PVPReward() const { return *mPVPReward; }
    VsModeLogic* VsBattleLogic() const { return mVsBattleLogic.get(); }
    VSClock* FlagClock() const;
    // Runs the clocks only while there is somebody to play against.
    void VSTimeStopResume();
    void DropTheFlag(float x, float y, float z);
    void CatchTheFlag();
    void HideTheFlag();
    Ref<Object> FlagObject() const;  // none while the flag is carried
    Ref<Object> FlagDirObj() const;

    // Dresses a portrait frame, by default as the local player's.
    static void RefreshHeadFrame(gui::Sprite& sprite);
    static void RefreshHeadFrame(gui::Sprite& sprite, Player& player);
    static void RefreshHeadFrame(gui::Sprite& sprite, int frameId, int prestige);
    static void RefreshHeadFrameColor(gui::Sprite& sprite);

    static inline bool sCanSpawnEnemy = false;  // the server's permission, in a co-operative battle
    static inline Ref<GameUnit> ResultTarget;

    GameState State = GameState::Playing;
    bool Exit = false;  // the local player is leaving
    int DifficultyLevel = 0;
    int TotalEnemyKilled = 0;
    int TotalEnemyCount = 0;
    int TotalWaves = 0;

    // The counters from which new enemies are numbered, one for each spawn type.
    int EnemyID = 0;
    int MergeEnemyID = 0;
    int EventEnemyID = 0;
    int EventMergeEnemyID = 0;
    bool StartSpawnEnemy = false;

    int BossTotalHp = 0;
    int BossTotalDamage = 0;  // dealt by the local player
    int OnlineBossGold = 0;
    int OnlineBossMithril = 0;
    int PlayerCountForBoss = 1;
    bool FirstChallenge = false;
    std::shared_ptr<ZyVoidGetRewardResponseData> VoidRewardData;

    int FlagInPlayerID = -1;  // channel ids; -1 is nobody
    int LastFlagInPlayerID = -1;

    std::map<int, TwinBlockInfo> twinBlockDic;

private:
    // Its members with one job each; see the files of game/frame/world.
    struct Parts;

    void InitLocalPlayer();
    void InitVsModeLogic();
    void StepClocks();
    void StepUnits(float deltaTime);
    void StepBossLevelFadeIn();
    void CheckComeback() const;
    void KillAllEnemies();
    Ref<Robot> AddRobot(std::shared_ptr<Robot> robot, const Vector3& position, const Quaternion& rotation);

    std::unique_ptr<Parts> mParts;
    Ref<ThirdPersonStandardCameraScript> mCamera;
    std::vector<Ref<ShieldScript>> mShields;
    std::shared_ptr<BossCoop> mBossCoop;
    std::unique_ptr<VSClock> mMissionClock;
    std::unique_ptr<VSBattleInformation> mBattleInfo;
    std::unique_ptr<PVPRewardInfo> mPVPReward;
    std::unique_ptr<VsModeLogic> mVsBattleLogic;
    float mBossFadeInTime = -1;  // when the fade into a boss level began, or negative
    bool mPlayerCarriedIn = false;
    bool mMainFirstComplete = false;
    bool mCanSpawnEnemy = true;
};

}  // namespace zy
