// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "engine/math/vector.h"
#include "game/enemies/enemy.h"
#include "game/enemies/graphs/compare_conditions.h"
#include "game/enemies/graphs/compare_data.h"
#include "game/frame/creature_skill.h"
#include "game/frame/effect_pool.h"
#include "game/frame/game_app.h"
#include "game/frame/game_app_script.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/game_data_table.h"
#include "game/frame/game_entity.h"
#include "game/frame/game_mode.h"
#include "game/frame/game_unit.h"
#include "game/frame/game_unit_state.h"
#include "game/frame/game_unit_state_component.h"
#include "game/frame/game_world.h"
#include "game/frame/global_data.h"
#include "game/frame/graphic_quality.h"
#include "game/frame/hit_check.h"
#include "game/frame/in_game_ui_script.h"
#include "game/frame/level_manager.h"
#include "game/frame/localization_manager.h"
#include "game/frame/main_script.h"
#include "game/frame/object_pool.h"
#include "game/frame/pool.h"
#include "game/frame/test_level_script.h"
#include "game/frame/timer.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/frame/ui_state_manager.h"
#include "game/frame/world/world_parts.h"
#include "game/modes/match_records.h"
#include "game/modes/vs_battle_information.h"
#include "game/modes/vs_clock.h"
#include "game/modes/vs_mode_logic.h"
#include "game/profile/user_state.h"
#include "game/services/www_manager.h"

namespace zy {

Timer::Timer(float, bool) { Unbuilt("Timer::Timer"); }
void Timer::SetTimer(float, bool) { Unbuilt("Timer::SetTimer"); }
void Timer::Do() { Unbuilt("Timer::Do"); }
void Timer::Pause() { Unbuilt("Timer::Pause"); }
auto Timer::Ready() const -> bool { return Unbuilt<bool>("Timer::Ready"); }
auto Timer::Ready2() -> bool { return Unbuilt<bool>("Timer::Ready2"); }
auto Timer::GetTimeSpan() const -> float { return Unbuilt<float>("Timer::GetTimeSpan"); }
void CreatureMeleeAttackSkill::SetDamageInfo(const BossParameter&, int) { Unbuilt("CreatureMeleeAttackSkill::SetDamageInfo"); }
void CreatureMeleeAttackSkill::SetAngle(float) { Unbuilt("CreatureMeleeAttackSkill::SetAngle"); }
GameEntity::~GameEntity() = default;
void GameEntity::SetObject(Object&) { Unbuilt("GameEntity::SetObject"); }
auto GameEntity::FindClip(const std::string&) const -> Ref<AnimationState> { return Unbuilt<Ref<AnimationState>>("GameEntity::FindClip"); }
auto GameEntity::GetPosition() const -> Vector3 { return Unbuilt<Vector3>("GameEntity::GetPosition"); }
void GameEntity::SetPosition(const Vector3&) { Unbuilt("GameEntity::SetPosition"); }
void GameEntity::SetPosition(float, float, float) { Unbuilt("GameEntity::SetPosition"); }
void GameEntity::Hide() { Unbuilt("GameEntity::Hide"); }
void GameEntity::PlayAnimation(const std::string&, WrapMode) { Unbuilt("GameEntity::PlayAnimation"); }
void GameEntity::PlayAnimation(const std::string&, WrapMode, float) { Unbuilt("GameEntity::PlayAnimation"); }
void GameEntity::PlayAnimationWithoutBlend(const std::string&, WrapMode) { Unbuilt("GameEntity::PlayAnimationWithoutBlend"); }
void GameEntity::PlayAnimationAllLayers(const std::string&, WrapMode) { Unbuilt("GameEntity::PlayAnimationAllLayers"); }
auto GameEntity::IsPlayingAnimation(const std::string&) const -> bool { return Unbuilt<bool>("GameEntity::IsPlayingAnimation"); }
void GameEntity::StopAnimation(const std::string&) { Unbuilt("GameEntity::StopAnimation"); }
void GameEntity::StopAnimation() { Unbuilt("GameEntity::StopAnimation"); }
auto GameEntity::AnimationPlayed(const std::string&, float) const -> bool { return Unbuilt<bool>("GameEntity::AnimationPlayed"); }
auto GameEntity::ReadyClip(const std::string&, WrapMode) -> bool { return Unbuilt<bool>("GameEntity::ReadyClip"); }
void GameUnit::SecondAnimation::Init(GameUnit&, Object&) { Unbuilt("GameUnit::SecondAnimation::Init"); }
void GameUnit::SecondAnimation::Play(const std::string&) { Unbuilt("GameUnit::SecondAnimation::Play"); }
void GameUnit::SecondAnimation::Stop() { Unbuilt("GameUnit::SecondAnimation::Stop"); }
void GameUnit::SecondAnimation::Update() { Unbuilt("GameUnit::SecondAnimation::Update"); }
GameUnit::~GameUnit() = default;
void GameUnit::SetObject(Object&) { Unbuilt("GameUnit::SetObject"); }
auto GameUnit::IsMasterPlayer() -> bool { return Unbuilt<bool>("GameUnit::IsMasterPlayer"); }
auto GameUnit::IsHardMode() -> bool { return Unbuilt<bool>("GameUnit::IsHardMode"); }
auto GameUnit::HandleMessage(EConditionMessage) -> bool { return Unbuilt<bool>("GameUnit::HandleMessage"); }
void GameUnit::UpdateHitBySniper(Player&) { Unbuilt("GameUnit::UpdateHitBySniper"); }
void GameUnit::AddToHitList(GameUnit&, float) { Unbuilt("GameUnit::AddToHitList"); }
void GameUnit::CheckHit2(const CreatureMeleeAttackSkill&) { Unbuilt("GameUnit::CheckHit2"); }
void GameUnit::CheckColliderHit(const CreatureMeleeAttackSkill&) { Unbuilt("GameUnit::CheckColliderHit"); }
auto GameUnit::HasHitEnemy() const -> bool { return Unbuilt<bool>("GameUnit::HasHitEnemy"); }
void GameUnit::SetCurrentAnimationName(const std::string&) { Unbuilt("GameUnit::SetCurrentAnimationName"); }
void GameUnit::UpdateAnimationTime() { Unbuilt("GameUnit::UpdateAnimationTime"); }
auto GameUnit::IsAnimationFinish() const -> bool { return Unbuilt<bool>("GameUnit::IsAnimationFinish"); }
auto GameUnit::IsAnimationPlayed(float) const -> bool { return Unbuilt<bool>("GameUnit::IsAnimationPlayed"); }
auto GameUnit::IsAnimationTriggered(float) const -> bool { return Unbuilt<bool>("GameUnit::IsAnimationTriggered"); }
void GameUnit::PlaySecondAnimation(const std::string&) { Unbuilt("GameUnit::PlaySecondAnimation"); }
void GameUnit::StopSecondAnimation() { Unbuilt("GameUnit::StopSecondAnimation"); }
void GameUnit::Move(const Vector3&) { Unbuilt("GameUnit::Move"); }
void GameUnit::SimpleMove(const Vector3&) { Unbuilt("GameUnit::SimpleMove"); }
void GameUnit::SimpleMoveWithGravity(const Vector3&) { Unbuilt("GameUnit::SimpleMoveWithGravity"); }
void GameUnit::MoveDelta(const Vector3&) { Unbuilt("GameUnit::MoveDelta"); }
auto GameUnit::IsOnGround() const -> bool { return Unbuilt<bool>("GameUnit::IsOnGround"); }
void GameUnit::CreateNavMeshAgent() { Unbuilt("GameUnit::CreateNavMeshAgent"); }
void GameUnit::StopNavMesh() { Unbuilt("GameUnit::StopNavMesh"); }
void GameUnit::DestroyNavMeshAgent() { Unbuilt("GameUnit::DestroyNavMeshAgent"); }
void GameUnit::SetCanTurn(bool) { Unbuilt("GameUnit::SetCanTurn"); }
void GameUnit::CreateShadow(float) { Unbuilt("GameUnit::CreateShadow"); }
void GameUnit::PlaySound(const std::string&) { Unbuilt("GameUnit::PlaySound"); }
void GameUnit::PlaySoundSingle(const std::string&) { Unbuilt("GameUnit::PlaySoundSingle"); }
void GameUnit::PlaySoundLoop(const std::string&) { Unbuilt("GameUnit::PlaySoundLoop"); }
void GameUnit::PlaySoundLoopSingle(const std::string&) { Unbuilt("GameUnit::PlaySoundLoopSingle"); }
void GameUnit::PlayLogarithmicSound(const std::string&) { Unbuilt("GameUnit::PlayLogarithmicSound"); }
void GameUnit::PlayLogarithmicSingleSound(const std::string&) { Unbuilt("GameUnit::PlayLogarithmicSingleSound"); }
void GameUnit::StopSound(const std::string&) { Unbuilt("GameUnit::StopSound"); }
void GameUnit::StrikeHitList(const CreatureMeleeAttackSkill&, GameUnit::Reach) { Unbuilt("GameUnit::StrikeHitList"); }
auto GameUnit::ReachesByDistance(const GameUnit&, const CreatureMeleeAttackSkill&) const -> bool { return Unbuilt<bool>("GameUnit::ReachesByDistance"); }
auto GameUnit::ReachesByColliders(const GameUnit&, const CreatureMeleeAttackSkill&) const -> bool { return Unbuilt<bool>("GameUnit::ReachesByColliders"); }
void HitCheck::Clear() { Unbuilt("HitCheck::Clear"); }
auto HitCheck::CanHit(Object&) -> bool { return Unbuilt<bool>("HitCheck::CanHit"); }
void HitCheck::CheckHit(Ref<GameUnit>, const Vector3&, float, int, int, PlayerDamageType) { Unbuilt("HitCheck::CheckHit"); }
auto HitCheck::OnHit(Ref<GameUnit>, Object&, int, int, PlayerDamageType, float) -> bool { return Unbuilt<bool>("HitCheck::OnHit"); }
auto HitCheck::OnPassiveHit(Ref<GameUnit>, Object&, int, int, PlayerDamageType, float) -> bool { return Unbuilt<bool>("HitCheck::OnPassiveHit"); }
void HitCheck::Knock(Player&, float) const { Unbuilt("HitCheck::Knock"); }
auto ObjectPool::CreateObject(const Vector3&, const Vector3&, const Quaternion&) -> Ref<Object> { return Unbuilt<Ref<Object>>("ObjectPool::CreateObject"); }
void ObjectPool::AutoDestruct() { Unbuilt("ObjectPool::AutoDestruct"); }
void ObjectPool::DeactivateAll() { Unbuilt("ObjectPool::DeactivateAll"); }
auto ObjectPool::FindFree() -> ObjectPool::Entry* { return Unbuilt<ObjectPool::Entry*>("ObjectPool::FindFree"); }
auto ObjectPool::NewInstance(const Vector3&) const -> Ref<Object> { return Unbuilt<Ref<Object>>("ObjectPool::NewInstance"); }
void ObjectPool::PutAway(Object&) const { Unbuilt("ObjectPool::PutAway"); }
auto EffectPool::GetInstance() -> Ref<EffectPool> { return Unbuilt<Ref<EffectPool>>("EffectPool::GetInstance"); }
auto EffectPool::GetResource(EffectPoolType) -> std::string { return Unbuilt<std::string>("EffectPool::GetResource"); }
auto EffectPool::GetEffectPool(EffectPoolType) const -> Ref<ObjectPool> { return Unbuilt<Ref<ObjectPool>>("EffectPool::GetEffectPool"); }
void EffectPool::DeactivateAll() { Unbuilt("EffectPool::DeactivateAll"); }
void EffectPool::OnCreate() { Unbuilt("EffectPool::OnCreate"); }
void EffectPool::Update() { Unbuilt("EffectPool::Update"); }
auto GameMode::IsSingle() const -> bool { return Unbuilt<bool>("GameMode::IsSingle"); }
auto GameMode::IsMultiPlayer() const -> bool { return Unbuilt<bool>("GameMode::IsMultiPlayer"); }
auto GameMode::IsCoopMode() const -> bool { return Unbuilt<bool>("GameMode::IsCoopMode"); }
auto GameMode::IsCoopMode(Mode) const -> bool { return Unbuilt<bool>("GameMode::IsCoopMode"); }
auto GameMode::IsVSMode() const -> bool { return Unbuilt<bool>("GameMode::IsVSMode"); }
auto GameMode::IsVSMode(Mode) const -> bool { return Unbuilt<bool>("GameMode::IsVSMode"); }
auto GameMode::IsTeamMode() const -> bool { return Unbuilt<bool>("GameMode::IsTeamMode"); }
auto GameMode::IsCatchTheFlagMode() const -> bool { return Unbuilt<bool>("GameMode::IsCatchTheFlagMode"); }
auto GameMode::IsUsePvpCustomizeMode() const -> bool { return Unbuilt<bool>("GameMode::IsUsePvpCustomizeMode"); }
auto GameMode::IsBossVSPlayer() const -> bool { return Unbuilt<bool>("GameMode::IsBossVSPlayer"); }
auto GameMode::IsPlayerVSPlayer() const -> bool { return Unbuilt<bool>("GameMode::IsPlayerVSPlayer"); }
auto GameMode::IsVsMode(Mode) -> bool { return Unbuilt<bool>("GameMode::IsVsMode"); }
void LevelManager::LoadLevel(const std::string&, ELevelType) { Unbuilt("LevelManager::LoadLevel"); }
void LevelManager::LoadNextLevel() { Unbuilt("LevelManager::LoadNextLevel"); }
auto GameApp::GetInstance() -> GameApp& { return Unbuilt<GameApp&>("GameApp::GetInstance"); }
void GameApp::CreateGameAppScript() { Unbuilt("GameApp::CreateGameAppScript"); }
void GameApp::Loop(float) { Unbuilt("GameApp::Loop"); }
auto GameApp::GetUserState() -> UserState& { return Unbuilt<UserState&>("GameApp::GetUserState"); }
auto GameApp::Load() -> uint8_t { return Unbuilt<uint8_t>("GameApp::Load"); }
auto GameApp::Save() -> bool { return Unbuilt<bool>("GameApp::Save"); }
void GameApp::LoadGameDataIllegalWay() { Unbuilt("GameApp::LoadGameDataIllegalWay"); }
void GameApp::ApplyLanguage() { Unbuilt("GameApp::ApplyLanguage"); }
auto GameApp::GetGameWorld() const -> Ref<GameWorld> { return Unbuilt<Ref<GameWorld>>("GameApp::GetGameWorld"); }
void GameApp::CreateGameWorld() { Unbuilt("GameApp::CreateGameWorld"); }
void GameApp::ClearGameWorld() { Unbuilt("GameApp::ClearGameWorld"); }
auto GameApp::IsInGameScene() const -> bool { return Unbuilt<bool>("GameApp::IsInGameScene"); }
auto GameApp::CreateNetwork(const std::string&, int) -> std::shared_ptr<NetworkManager> { return Unbuilt<std::shared_ptr<NetworkManager>>("GameApp::CreateNetwork"); }
auto GameApp::CreateNetwork() -> std::shared_ptr<NetworkManager> { return Unbuilt<std::shared_ptr<NetworkManager>>("GameApp::CreateNetwork"); }
void GameApp::DestoryNetWork() { Unbuilt("GameApp::DestoryNetWork"); }
auto GameApp::IsConnectedToServer() const -> bool { return Unbuilt<bool>("GameApp::IsConnectedToServer"); }
auto GameApp::IsConnectedToInternet() const -> bool { return Unbuilt<bool>("GameApp::IsConnectedToInternet"); }
auto GameApp::GetWWWManager() -> WWWManager& { return Unbuilt<WWWManager&>("GameApp::GetWWWManager"); }
void GameApp::StartHttpRequestThread() { Unbuilt("GameApp::StartHttpRequestThread"); }
GameApp::~GameApp() = default;
void GameApp::CreatePartner() { Unbuilt("GameApp::CreatePartner"); }
void GameAppScript::Update() { Unbuilt("GameAppScript::Update"); }
void GameAppScript::CheckController() { Unbuilt("GameAppScript::CheckController"); }
auto GameDataTable::GetRow(int) const -> const GameDataRow& { return Unbuilt<const GameDataRow&>("GameDataTable::GetRow"); }
auto GameDataTable::FindRow(int) const -> int { return Unbuilt<int>("GameDataTable::FindRow"); }
auto GameDataTable::GetString(int, int) const -> const std::string& { return Unbuilt<const std::string&>("GameDataTable::GetString"); }
auto GameDataTable::GetInt(int, int) const -> int { return Unbuilt<int>("GameDataTable::GetInt"); }
auto GameDataTable::GetShort(int, int) const -> int16_t { return Unbuilt<int16_t>("GameDataTable::GetShort"); }
auto GameDataTable::GetFloat(int, int) const -> float { return Unbuilt<float>("GameDataTable::GetFloat"); }
auto GameDataTable::GetBoolean(int, int) const -> bool { return Unbuilt<bool>("GameDataTable::GetBoolean"); }
auto GameDataTable::FindCell(int, int) const -> const std::string* { return Unbuilt<const std::string*>("GameDataTable::FindCell"); }
void GameDataTable::ReportInvalid(const char*, int, int) const { Unbuilt("GameDataTable::ReportInvalid"); }
auto GameDataManager::GetInstance() -> GameDataManager& { return Unbuilt<GameDataManager&>("GameDataManager::GetInstance"); }
void GameDataManager::Init() { Unbuilt("GameDataManager::Init"); }
auto GameDataManager::GetGameDataTable(const std::string&, const std::string&) const -> const GameDataTable* { return Unbuilt<const GameDataTable*>("GameDataManager::GetGameDataTable"); }
auto GameDataManager::FindGameDataTable(const std::string&, const std::string&) const -> const GameDataTable* { return Unbuilt<const GameDataTable*>("GameDataManager::FindGameDataTable"); }
void GameDataManager::SetGameDataTable(const std::string&, const std::string&, const std::string&) { Unbuilt("GameDataManager::SetGameDataTable"); }
void GameDataManager::InitBossDamage() { Unbuilt("GameDataManager::InitBossDamage"); }
auto GetSheet(const std::string&, const std::string&) -> const GameDataTable& { return Unbuilt<const GameDataTable&>("GetSheet"); }
void GameUnitStateComponent::UpdateTargetPosition(GameUnit&, float, bool, bool) { Unbuilt("GameUnitStateComponent::UpdateTargetPosition"); }
void GameUnitStateComponent::UpdateTargetPositionOnGround(GameUnit&, float, bool, bool) { Unbuilt("GameUnitStateComponent::UpdateTargetPositionOnGround"); }
void GameUnitStateComponent::SendTargetPosition(Player&) { Unbuilt("GameUnitStateComponent::SendTargetPosition"); }
void GameUnitStateComponent::Aim(GameUnit&, float, bool, bool, bool) { Unbuilt("GameUnitStateComponent::Aim"); }
GameWorld::~GameWorld() = default;
void GameWorld::LoadLevel(const std::string&, ELevelType) { Unbuilt("GameWorld::LoadLevel"); }
void GameWorld::Init() { Unbuilt("GameWorld::Init"); }
void GameWorld::Loop(float) { Unbuilt("GameWorld::Loop"); }
void GameWorld::LateLoop(float) { Unbuilt("GameWorld::LateLoop"); }
auto GameWorld::GetLocalPlayer() const -> Ref<LocalPlayer> { return Unbuilt<Ref<LocalPlayer>>("GameWorld::GetLocalPlayer"); }
auto GameWorld::GetRemotePlayers() const -> std::vector<Ref<RemotePlayer>> { return Unbuilt<std::vector<Ref<RemotePlayer>>>("GameWorld::GetRemotePlayers"); }
void GameWorld::SetRemotePlayers(std::vector<std::shared_ptr<RemotePlayer>>) { Unbuilt("GameWorld::SetRemotePlayers"); }
void GameWorld::AddRemotePlayer(std::shared_ptr<RemotePlayer>) { Unbuilt("GameWorld::AddRemotePlayer"); }
void GameWorld::RemoveRemotePlayer(int) { Unbuilt("GameWorld::RemoveRemotePlayer"); }
auto GameWorld::RemotePlayerExists(int) const -> bool { return Unbuilt<bool>("GameWorld::RemotePlayerExists"); }
auto GameWorld::GetRemotePlayerByUserID(int) const -> Ref<RemotePlayer> { return Unbuilt<Ref<RemotePlayer>>("GameWorld::GetRemotePlayerByUserID"); }
auto GameWorld::GetPlayerByUserID(int) const -> Ref<Player> { return Unbuilt<Ref<Player>>("GameWorld::GetPlayerByUserID"); }
auto GameWorld::GetPlayerBySeatID(int) const -> Ref<Player> { return Unbuilt<Ref<Player>>("GameWorld::GetPlayerBySeatID"); }
auto GameWorld::GetPlayingPlayerCount() const -> int { return Unbuilt<int>("GameWorld::GetPlayingPlayerCount"); }
void GameWorld::DisableNavMeshObstacle() { Unbuilt("GameWorld::DisableNavMeshObstacle"); }
void GameWorld::CarryPlayersOver() { Unbuilt("GameWorld::CarryPlayersOver"); }
auto GameWorld::CreateRobot() -> Ref<Robot> { return Unbuilt<Ref<Robot>>("GameWorld::CreateRobot"); }
auto GameWorld::CreateRobot(OnlineFriend&) -> Ref<Robot> { return Unbuilt<Ref<Robot>>("GameWorld::CreateRobot"); }
auto GameWorld::CreateRobot(ERobotType, const Vector3&, const Quaternion&) -> Ref<Robot> { return Unbuilt<Ref<Robot>>("GameWorld::CreateRobot"); }
auto GameWorld::GetRobotList() const -> std::vector<Ref<Robot>> { return Unbuilt<std::vector<Ref<Robot>>>("GameWorld::GetRobotList"); }
auto GameWorld::GetRobotByName(const std::string&) const -> Ref<Robot> { return Unbuilt<Ref<Robot>>("GameWorld::GetRobotByName"); }
auto GameWorld::EnemyKey(int) -> std::string { return Unbuilt<std::string>("GameWorld::EnemyKey"); }
auto GameWorld::SpawnEnemy(zy::EnemyType, int16_t, const Vector3&, bool, bool, int, int) -> Ref<Enemy> { return Unbuilt<Ref<Enemy>>("GameWorld::SpawnEnemy"); }
auto GameWorld::SpawnBoss(zy::EnemyType, int16_t, const Vector3&) -> Ref<EnemyBoss> { return Unbuilt<Ref<EnemyBoss>>("GameWorld::SpawnBoss"); }
auto GameWorld::AddEnemy(const std::string&, std::unique_ptr<Enemy>) -> Ref<Enemy> { return Unbuilt<Ref<Enemy>>("GameWorld::AddEnemy"); }
void GameWorld::RemoveEnemy(const std::string&) { Unbuilt("GameWorld::RemoveEnemy"); }
auto GameWorld::GetEnemies() const -> std::vector<Ref<Enemy>> { return Unbuilt<std::vector<Ref<Enemy>>>("GameWorld::GetEnemies"); }
auto GameWorld::GetEnemyByID(const std::string&) const -> Ref<Enemy> { return Unbuilt<Ref<Enemy>>("GameWorld::GetEnemyByID"); }
auto GameWorld::GetNormalEnemiesCount() const -> int { return Unbuilt<int>("GameWorld::GetNormalEnemiesCount"); }
auto GameWorld::GetMergeEnemiesCount() const -> int { return Unbuilt<int>("GameWorld::GetMergeEnemiesCount"); }
auto GameWorld::GetEnemyState(EEnemyStateID) -> EnemyState* { return Unbuilt<EnemyState*>("GameWorld::GetEnemyState"); }
void GameWorld::ToggleSpawnEnemySwitch() { Unbuilt("GameWorld::ToggleSpawnEnemySwitch"); }
void GameWorld::OnMainMissionFinished() { Unbuilt("GameWorld::OnMainMissionFinished"); }
void GameWorld::ReleaseAllEnemies() { Unbuilt("GameWorld::ReleaseAllEnemies"); }
auto GameWorld::GetBossCoop() const -> Ref<BossCoop> { return Unbuilt<Ref<BossCoop>>("GameWorld::GetBossCoop"); }
void GameWorld::SetBoosCoop(std::shared_ptr<BossCoop>) { Unbuilt("GameWorld::SetBoosCoop"); }
auto GameWorld::FindEnemyTarget(Object&, float, float, bool) -> Ref<GameUnit> { return Unbuilt<Ref<GameUnit>>("GameWorld::FindEnemyTarget"); }
auto GameWorld::FindEnemyTarget(GameUnit&, bool, float, float, bool) -> Ref<GameUnit> { return Unbuilt<Ref<GameUnit>>("GameWorld::FindEnemyTarget"); }
auto GameWorld::FindEnemyTargetList(GameUnit&, bool, float, float, bool) -> std::vector<Ref<Enemy>> { return Unbuilt<std::vector<Ref<Enemy>>>("GameWorld::FindEnemyTargetList"); }
auto GameWorld::CheckEnemyInRange(GameUnit&, const Vector3&, float, float, bool) -> bool { return Unbuilt<bool>("GameWorld::CheckEnemyInRange"); }
auto GameWorld::GetRandomIndex(std::span<const float>) -> int { return Unbuilt<int>("GameWorld::GetRandomIndex"); }
void GameWorld::AddProtectedItem(std::shared_ptr<ProtectedItem>) { Unbuilt("GameWorld::AddProtectedItem"); }
auto GameWorld::GetProtectedItemList() const -> std::vector<Ref<ProtectedItem>> { return Unbuilt<std::vector<Ref<ProtectedItem>>>("GameWorld::GetProtectedItemList"); }
auto GameWorld::GetRandomProtectedItem() const -> Ref<ProtectedItem> { return Unbuilt<Ref<ProtectedItem>>("GameWorld::GetRandomProtectedItem"); }
auto GameWorld::GetProtectedItemByName(const std::string&) const -> Ref<ProtectedItem> { return Unbuilt<Ref<ProtectedItem>>("GameWorld::GetProtectedItemByName"); }
void GameWorld::AddProtectedNPC(Robot&) { Unbuilt("GameWorld::AddProtectedNPC"); }
auto GameWorld::GetProtectedNPCList() const -> std::vector<Ref<Robot>> { return Unbuilt<std::vector<Ref<Robot>>>("GameWorld::GetProtectedNPCList"); }
void GameWorld::AddDestructible(Object&) { Unbuilt("GameWorld::AddDestructible"); }
void GameWorld::RemoveDestructible(const std::string&) { Unbuilt("GameWorld::RemoveDestructible"); }
void GameWorld::ClearDestructibleDictionary() { Unbuilt("GameWorld::ClearDestructibleDictionary"); }
auto GameWorld::GetDestructibleCount() const -> int { return Unbuilt<int>("GameWorld::GetDestructibleCount"); }
auto GameWorld::GetDestructibleDic() const -> std::vector<Ref<DestructibleObjectScript>> { return Unbuilt<std::vector<Ref<DestructibleObjectScript>>>("GameWorld::GetDestructibleDic"); }
auto GameWorld::GetDestructibleByName(Object&) const -> Ref<DestructibleObjectScript> { return Unbuilt<Ref<DestructibleObjectScript>>("GameWorld::GetDestructibleByName"); }
void GameWorld::StartMissionClock() { Unbuilt("GameWorld::StartMissionClock"); }
auto GameWorld::SpawnVehicle(EVehicleType) -> Ref<Vehicle> { return Unbuilt<Ref<Vehicle>>("GameWorld::SpawnVehicle"); }
void GameWorld::SpawnVehicle(Player&, EVehicleType) { Unbuilt("GameWorld::SpawnVehicle"); }
auto GameWorld::GenerateVirtualVehicle(EVehicleType, Object&) -> Ref<Vehicle> { return Unbuilt<Ref<Vehicle>>("GameWorld::GenerateVirtualVehicle"); }
void GameWorld::SpawnZyVoid(Player&, std::shared_ptr<ZyVoidSavedata>) { Unbuilt("GameWorld::SpawnZyVoid"); }
void GameWorld::SpawnLocalZyVoid() { Unbuilt("GameWorld::SpawnLocalZyVoid"); }
void GameWorld::TrySpawnZyVoid(Player&) { Unbuilt("GameWorld::TrySpawnZyVoid"); }
auto GameWorld::TryCreatePickUp(LootType, const Vector3&, float, float, Ref<DynamicPickUpScript>) -> Ref<Object> { return Unbuilt<Ref<Object>>("GameWorld::TryCreatePickUp"); }
auto GameWorld::CreatePickUp(LootType, const Vector3&, float, float, int16_t, Ref<DynamicPickUpScript>) -> Ref<Object> { return Unbuilt<Ref<Object>>("GameWorld::CreatePickUp"); }
void GameWorld::CreatePresentNearPlayer(const Vector3&) { Unbuilt("GameWorld::CreatePresentNearPlayer"); }
void GameWorld::CreateARandomItemNearPlayer(int) { Unbuilt("GameWorld::CreateARandomItemNearPlayer"); }
void GameWorld::PlayerPickUpLoot(int16_t, int) { Unbuilt("GameWorld::PlayerPickUpLoot"); }
void GameWorld::RemoveItem(ItemScript&) { Unbuilt("GameWorld::RemoveItem"); }
auto GameWorld::GetItemList() const -> std::vector<Ref<ItemScript>> { return Unbuilt<std::vector<Ref<ItemScript>>>("GameWorld::GetItemList"); }
auto GameWorld::GetMoneyBySequenceID(int16_t) const -> Ref<ItemScript> { return Unbuilt<Ref<ItemScript>>("GameWorld::GetMoneyBySequenceID"); }
auto GameWorld::GetPool() -> Pool& { return Unbuilt<Pool&>("GameWorld::GetPool"); }
auto GameWorld::GetEffectPool(EffectPoolType) -> Ref<ObjectPool> { return Unbuilt<Ref<ObjectPool>>("GameWorld::GetEffectPool"); }
auto GameWorld::GetHitBloodPool() -> Ref<ObjectPool> { return Unbuilt<Ref<ObjectPool>>("GameWorld::GetHitBloodPool"); }
auto GameWorld::GetDeadBodyPool(zy::EnemyType) -> Ref<ObjectPool> { return Unbuilt<Ref<ObjectPool>>("GameWorld::GetDeadBodyPool"); }
auto GameWorld::CreateEnemyEffect(EEnemyEffectType, const Vector3&, const Quaternion&) -> Ref<Object> { return Unbuilt<Ref<Object>>("GameWorld::CreateEnemyEffect"); }
auto GameWorld::GetLootEffectIndex(const std::string&) -> int { return Unbuilt<int>("GameWorld::GetLootEffectIndex"); }
void GameWorld::SpawnLootEffect(int, const Vector3&, Object&) { Unbuilt("GameWorld::SpawnLootEffect"); }
void GameWorld::InitVFXDictionary() { Unbuilt("GameWorld::InitVFXDictionary"); }
auto GameWorld::HasVFX(int16_t) -> bool { return Unbuilt<bool>("GameWorld::HasVFX"); }
void GameWorld::PlayVFXOnPlayer(Player&, int16_t) { Unbuilt("GameWorld::PlayVFXOnPlayer"); }
void GameWorld::StopVFXOnPlayer(Player&, int16_t) { Unbuilt("GameWorld::StopVFXOnPlayer"); }
auto GameWorld::AddRadarPoint(const std::string&, const std::string&, Ref<Object>, bool) -> Ref<RadarPoint> { return Unbuilt<Ref<RadarPoint>>("GameWorld::AddRadarPoint"); }
auto GameWorld::GetRadarPointList() const -> std::vector<Ref<RadarPoint>> { return Unbuilt<std::vector<Ref<RadarPoint>>>("GameWorld::GetRadarPointList"); }
void GameWorld::RemoveRadarPoint(Ref<RadarPoint>) { Unbuilt("GameWorld::RemoveRadarPoint"); }
void GameWorld::RemoveRadarPointByKey(const std::string&) { Unbuilt("GameWorld::RemoveRadarPointByKey"); }
void GameWorld::RemoveRadarPointByTransform(Ref<Object>) { Unbuilt("GameWorld::RemoveRadarPointByTransform"); }
void GameWorld::RemoveAllRadarPoints() { Unbuilt("GameWorld::RemoveAllRadarPoints"); }
void GameWorld::AddIndication(const std::string&, IndicationEffect&) { Unbuilt("GameWorld::AddIndication"); }
void GameWorld::AddRadarEffect(const std::string&, RadarTargetEffect&) { Unbuilt("GameWorld::AddRadarEffect"); }
void GameWorld::RemoveIndication(const std::string&) { Unbuilt("GameWorld::RemoveIndication"); }
auto GameWorld::FlagClock() const -> VSClock* { return Unbuilt<VSClock*>("GameWorld::FlagClock"); }
void GameWorld::VSTimeStopResume() { Unbuilt("GameWorld::VSTimeStopResume"); }
void GameWorld::DropTheFlag(float, float, float) { Unbuilt("GameWorld::DropTheFlag"); }
void GameWorld::CatchTheFlag() { Unbuilt("GameWorld::CatchTheFlag"); }
void GameWorld::HideTheFlag() { Unbuilt("GameWorld::HideTheFlag"); }
auto GameWorld::FlagObject() const -> Ref<Object> { return Unbuilt<Ref<Object>>("GameWorld::FlagObject"); }
auto GameWorld::FlagDirObj() const -> Ref<Object> { return Unbuilt<Ref<Object>>("GameWorld::FlagDirObj"); }
void GameWorld::RefreshHeadFrame(gui::Sprite&) { Unbuilt("GameWorld::RefreshHeadFrame"); }
void GameWorld::RefreshHeadFrame(gui::Sprite&, Player&) { Unbuilt("GameWorld::RefreshHeadFrame"); }
void GameWorld::RefreshHeadFrame(gui::Sprite&, int, int) { Unbuilt("GameWorld::RefreshHeadFrame"); }
void GameWorld::RefreshHeadFrameColor(gui::Sprite&) { Unbuilt("GameWorld::RefreshHeadFrameColor"); }
void GameWorld::InitLocalPlayer() { Unbuilt("GameWorld::InitLocalPlayer"); }
void GameWorld::InitVsModeLogic() { Unbuilt("GameWorld::InitVsModeLogic"); }
void GameWorld::StepClocks() { Unbuilt("GameWorld::StepClocks"); }
void GameWorld::StepUnits(float) { Unbuilt("GameWorld::StepUnits"); }
void GameWorld::StepBossLevelFadeIn() { Unbuilt("GameWorld::StepBossLevelFadeIn"); }
void GameWorld::CheckComeback() const { Unbuilt("GameWorld::CheckComeback"); }
void GameWorld::KillAllEnemies() { Unbuilt("GameWorld::KillAllEnemies"); }
auto GameWorld::AddRobot(std::shared_ptr<Robot>, const Vector3&, const Quaternion&) -> Ref<Robot> { return Unbuilt<Ref<Robot>>("GameWorld::AddRobot"); }
auto GlobalData::GetInstance() -> GlobalData& { return Unbuilt<GlobalData&>("GlobalData::GetInstance"); }
void GlobalData::DropCarriedPlayers() { Unbuilt("GlobalData::DropCarriedPlayers"); }
auto DeviceCaps::Detect() -> DeviceCaps::Capbility { return Unbuilt<DeviceCaps::Capbility>("DeviceCaps::Detect"); }
void GraphicQuality::SetCapbility(int) { Unbuilt("GraphicQuality::SetCapbility"); }
void UIStateManager::CvGoToPhase(int, bool, bool, bool) { Unbuilt("UIStateManager::CvGoToPhase"); }
void UIStateManager::FrGoToPhase(int, bool, bool, bool) { Unbuilt("UIStateManager::FrGoToPhase"); }
void UIStateManager::OnCreate() { Unbuilt("UIStateManager::OnCreate"); }
void UIStateManager::Update() { Unbuilt("UIStateManager::Update"); }
void UIStateManager::OnQuit() { Unbuilt("UIStateManager::OnQuit"); }
void UIStateManager::Step() { Unbuilt("UIStateManager::Step"); }
auto InGameUIScript::GetInstance() -> Ref<InGameUIScript> { return Unbuilt<Ref<InGameUIScript>>("InGameUIScript::GetInstance"); }
void InGameUIScript::OnCreate() { Unbuilt("InGameUIScript::OnCreate"); }
void InGameUIScript::OnMsgButtonClick(UIMsg&, UIMsg::UIMsgButton) { Unbuilt("InGameUIScript::OnMsgButtonClick"); }
auto InGameUIScript::UpdateNetwork() -> bool { return Unbuilt<bool>("InGameUIScript::UpdateNetwork"); }
void InGameUIScript::CvInit(int) { Unbuilt("InGameUIScript::CvInit"); }
void InGameUIScript::CvUpdate(int) { Unbuilt("InGameUIScript::CvUpdate"); }
void InGameUIScript::StartBattle() { Unbuilt("InGameUIScript::StartBattle"); }
void InGameUIScript::ShowHUD() { Unbuilt("InGameUIScript::ShowHUD"); }
void InGameUIScript::CheckBattleOver() { Unbuilt("InGameUIScript::CheckBattleOver"); }
void InGameUIScript::LeaveRoom() { Unbuilt("InGameUIScript::LeaveRoom"); }
auto LocalizationManager::GetInstance() -> LocalizationManager& { return Unbuilt<LocalizationManager&>("LocalizationManager::GetInstance"); }
void LocalizationManager::SetCurrentLanguage(EUserLanguage) { Unbuilt("LocalizationManager::SetCurrentLanguage"); }
auto LocalizationManager::LanguageOfCode(const std::string&) -> EUserLanguage { return Unbuilt<EUserLanguage>("LocalizationManager::LanguageOfCode"); }
auto LocalizationManager::HasString(const std::string&) const -> bool { return Unbuilt<bool>("LocalizationManager::HasString"); }
auto LocalizationManager::GetString(const std::string&) const -> std::string { return Unbuilt<std::string>("LocalizationManager::GetString"); }
auto LocalizationManager::GetString(const std::string&, int, const std::string&) const -> std::string { return Unbuilt<std::string>("LocalizationManager::GetString"); }
auto LocalizationManager::GetString(const std::string&, const std::string&, const std::string&) const -> std::string { return Unbuilt<std::string>("LocalizationManager::GetString"); }
auto LocalizationManager::GetString(const std::string&, int, int, int, const std::string&, const std::string&, const std::string&, const std::string&, Ref<Player>, Ref<Player>) const -> std::string { return Unbuilt<std::string>("LocalizationManager::GetString"); }
auto LocalizationManager::GetErrorCodeString(int) const -> std::string { return Unbuilt<std::string>("LocalizationManager::GetErrorCodeString"); }
auto LocalizationManager::ModifyTeamNameColor(const std::string&, TeamName, int) -> std::string { return Unbuilt<std::string>("LocalizationManager::ModifyTeamNameColor"); }
auto LocalizationManager::Lookup(const std::string&) const -> const std::string& { return Unbuilt<const std::string&>("LocalizationManager::Lookup"); }
auto LocalizationManager::ColoredName(Ref<Player>) -> std::string { return Unbuilt<std::string>("LocalizationManager::ColoredName"); }
auto Localize(const std::string&) -> std::string { return Unbuilt<std::string>("Localize"); }
void MainScript::Init() { Unbuilt("MainScript::Init"); }
void MainScript::Update() { Unbuilt("MainScript::Update"); }
void MainScript::LateUpdate() { Unbuilt("MainScript::LateUpdate"); }
Pool::Pool() { Unbuilt("Pool::Pool"); }
auto Pool::sGetInstance() -> Pool& { return Unbuilt<Pool&>("Pool::sGetInstance"); }
auto Pool::sAllocate(const std::string&) -> Ref<Object> { return Unbuilt<Ref<Object>>("Pool::sAllocate"); }
auto Pool::sAllocate(const std::string&, const Vector3&) -> Ref<Object> { return Unbuilt<Ref<Object>>("Pool::sAllocate"); }
auto Pool::sAllocate(const std::string&, const Vector3&, const Vector3&) -> Ref<Object> { return Unbuilt<Ref<Object>>("Pool::sAllocate"); }
auto Pool::sAllocate(const std::string&, const Vector3&, float) -> Ref<Object> { return Unbuilt<Ref<Object>>("Pool::sAllocate"); }
auto Pool::Allocate(const std::string&) -> Ref<Object> { return Unbuilt<Ref<Object>>("Pool::Allocate"); }
auto Pool::Allocate(const std::string&, const Vector3&) -> Ref<Object> { return Unbuilt<Ref<Object>>("Pool::Allocate"); }
auto Pool::Allocate(const std::string&, const Vector3&, const Vector3&) -> Ref<Object> { return Unbuilt<Ref<Object>>("Pool::Allocate"); }
void Pool::Deallocate(Ref<Object>) { Unbuilt("Pool::Deallocate"); }
void Pool::PreAllocate(const std::string&, int) { Unbuilt("Pool::PreAllocate"); }
void Pool::Update() { Unbuilt("Pool::Update"); }
auto Pool::AddEntry(const std::string&) -> Pool::Entry* { return Unbuilt<Pool::Entry*>("Pool::AddEntry"); }
auto Pool::Take(const std::string&) -> Ref<Object> { return Unbuilt<Ref<Object>>("Pool::Take"); }
void TestLevelScript::Describe(Fields&) { Unbuilt("TestLevelScript::Describe"); }

}  // namespace zy
