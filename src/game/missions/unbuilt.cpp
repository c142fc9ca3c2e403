// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "engine/math/vector.h"
#include "game/frame/game_data_table.h"
#include "game/missions/destructible_object_script.h"
#include "game/missions/mission.h"
#include "game/missions/mission_action.h"
#include "game/missions/mission_enemy_route_script.h"
#include "game/missions/mission_kill_route_enemy.h"
#include "game/missions/mission_manager.h"
#include "game/missions/mission_weapon_kill_enemy.h"
#include "game/missions/protected_item.h"
#include "game/missions/protected_item_hp_script.h"
#include "game/missions/random_pick_up_manager_script.h"

namespace zy {

// The name is passed as a plain string, so renaming a method does not change it and the string has
// to be edited along with it.
void DestructibleObjectScript::Activate() { Unbuilt("DestructibleObjectScript::Activate"); }
// The parameters have no names because the body does not use them; their types alone tie the
// definition to its declaration.
void DestructibleObjectScript::OnHit(int, bool) { Unbuilt("DestructibleObjectScript::OnHit"); }
void DestructibleObjectScript::Destroy() { Unbuilt("DestructibleObjectScript::Destroy"); }
void MissionAction::OnTrigger() { Unbuilt("MissionAction::OnTrigger"); }
// Where a method has a result, its return type is repeated as the template argument, so the two
// have to be changed together.
auto MissionAction::CanStart() const -> bool { return Unbuilt<bool>("MissionAction::CanStart"); }
// The const and the & belong to the template argument too: the method returns a reference, so the
// table behind it has to outlive the call.
auto MissionAction::GetDataTable() const -> const GameDataTable& { return Unbuilt<const GameDataTable&>("MissionAction::GetDataTable"); }
void Mission::LoadConfig(int) { Unbuilt("Mission::LoadConfig"); }
void Mission::LevelStart() { Unbuilt("Mission::LevelStart"); }
void Mission::ReFreshMissionTarget() { Unbuilt("Mission::ReFreshMissionTarget"); }
// Both overloads pass the same string, here and for GetRewardMithril, so the name alone does not
// tell whether a difficulty was given.
auto Mission::GetRewardCash() const -> int { return Unbuilt<int>("Mission::GetRewardCash"); }
auto Mission::GetRewardCash(EDifficultMode) const -> int { return Unbuilt<int>("Mission::GetRewardCash"); }
auto Mission::GetRewardMithril() const -> int { return Unbuilt<int>("Mission::GetRewardMithril"); }
auto Mission::GetRewardMithril(EDifficultMode) const -> int { return Unbuilt<int>("Mission::GetRewardMithril"); }
void Mission::AddMissionActions(Mission::Actions) { Unbuilt("Mission::AddMissionActions"); }
void Mission::TriggerAction() { Unbuilt("Mission::TriggerAction"); }
void Mission::TriggerSuccessAction() { Unbuilt("Mission::TriggerSuccessAction"); }
void Mission::TriggerFailAction() { Unbuilt("Mission::TriggerFailAction"); }
// The list is returned by value, so a caller may change what it gets without touching the mission.
auto Mission::GetBossTypeList() const -> std::vector<EnemyType> { return Unbuilt<std::vector<EnemyType>>("Mission::GetBossTypeList"); }
auto Mission::GetDataTable() const -> const GameDataTable& { return Unbuilt<const GameDataTable&>("Mission::GetDataTable"); }
auto Mission::GetRobotTable() const -> const GameDataTable& { return Unbuilt<const GameDataTable&>("Mission::GetRobotTable"); }
auto MissionEnemyRouteScript::GetNextPointPosition() const -> Vector3 { return Unbuilt<Vector3>("MissionEnemyRouteScript::GetNextPointPosition"); }
auto MissionEnemyRouteScript::GetWaitTime() const -> float { return Unbuilt<float>("MissionEnemyRouteScript::GetWaitTime"); }
auto MissionEnemyRouteScript::GetSpeed() const -> float { return Unbuilt<float>("MissionEnemyRouteScript::GetSpeed"); }
auto MissionEnemyRouteScript::isTheLastPoint() const -> bool { return Unbuilt<bool>("MissionEnemyRouteScript::isTheLastPoint"); }
// The result is an EMissionProcess and not a bool, so callers have to compare it with that enum's
// values. The method is not const, so it cannot be called through a const mission.
auto MissionKillRouteEnemy::CheckIfComplete() -> EMissionProcess { return Unbuilt<EMissionProcess>("MissionKillRouteEnemy::CheckIfComplete"); }
void MissionKillRouteEnemy::AddKillNum() { Unbuilt("MissionKillRouteEnemy::AddKillNum"); }
void MissionKillRouteEnemy::FailTheMission() { Unbuilt("MissionKillRouteEnemy::FailTheMission"); }
void MissionManager::Init() { Unbuilt("MissionManager::Init"); }
void MissionManager::UpdateMissionState() { Unbuilt("MissionManager::UpdateMissionState"); }
// The mission is taken as a unique_ptr by value: the caller has to move it in, gives up ownership
// and is left with a null pointer.
void MissionManager::AddMission(int, int, int, std::unique_ptr<Mission>, EDifficultMode) { Unbuilt("MissionManager::AddMission"); }
auto MissionManager::GetMission(int, int, int, EDifficultMode) const -> Ref<Mission> { return Unbuilt<Ref<Mission>>("MissionManager::GetMission"); }
auto MissionManager::GetCurrentStageMission(int) const -> Ref<Mission> { return Unbuilt<Ref<Mission>>("MissionManager::GetCurrentStageMission"); }
auto MissionManager::IsCurrentMissionKillingEnemy() const -> bool { return Unbuilt<bool>("MissionManager::IsCurrentMissionKillingEnemy"); }
void MissionManager::LevelInit() { Unbuilt("MissionManager::LevelInit"); }
void MissionManager::Update() { Unbuilt("MissionManager::Update"); }
// Mission has a LevelStart of its own, so the class name in the string is what tells the two
// apart.
void MissionManager::LevelStart() { Unbuilt("MissionManager::LevelStart"); }
void MissionManager::CheckMissionComplete() { Unbuilt("MissionManager::CheckMissionComplete"); }
void MissionManager::OnMainMissionComplete(bool) { Unbuilt("MissionManager::OnMainMissionComplete"); }
// The action comes by reference, unlike the unique_ptr of AddMission, so the signature hands over
// no ownership.
void MissionManager::AddAction(MissionAction&) { Unbuilt("MissionManager::AddAction"); }
void MissionManager::UpdateAction() { Unbuilt("MissionManager::UpdateAction"); }
void MissionManager::CheckWeaponKillEnemy(const DamageProperty&) { Unbuilt("MissionManager::CheckWeaponKillEnemy"); }
// The zy:: makes the lookup go to the namespace, so a class member of the same name could not be
// taken instead.
void MissionManager::CheckSpecialEnemy(zy::EnemyType, bool) { Unbuilt("MissionManager::CheckSpecialEnemy"); }
void MissionManager::SetMissionSceneObjectState(Object&, bool) { Unbuilt("MissionManager::SetMissionSceneObjectState"); }
// As in AddMission and GetMission, three plain ints come first. The compiler cannot notice two of
// them swapped, so callers have to mind their order.
void MissionManager::SetAllMainMissionStatus(int, int, int, EMissionStatus) { Unbuilt("MissionManager::SetAllMainMissionStatus"); }
void MissionManager::SetLastRefreshTime() { Unbuilt("MissionManager::SetLastRefreshTime"); }
auto MissionWeaponKillEnemy::CheckIfComplete() -> EMissionProcess { return Unbuilt<EMissionProcess>("MissionWeaponKillEnemy::CheckIfComplete"); }
// A new item starts from the header's defaults: mState points at the shared IDLE_STATE, the path
// index is 0, and it is neither Arrived nor Destroyed.
void ProtectedItem::Init() { Unbuilt("ProtectedItem::Init"); }
// No time step comes in here, while ProtectedItemState::Update takes one, so a caller of the state
// has to get it from elsewhere.
void ProtectedItem::Update() { Unbuilt("ProtectedItem::Update"); }
// This and the next two override virtual methods, so a call through a GameUnit reference to a
// protected item lands here.
auto ProtectedItem::InPlayingState() const -> bool { return Unbuilt<bool>("ProtectedItem::InPlayingState"); }
auto ProtectedItem::GetHitColliderRadius() const -> float { return Unbuilt<float>("ProtectedItem::GetHitColliderRadius"); }
// The damage is a non-const reference, so a temporary or a const object cannot be passed;
// CheckWeaponKillEnemy takes its own as const.
void ProtectedItem::OnHit(DamageProperty&) { Unbuilt("ProtectedItem::OnHit"); }
auto ProtectedItem::GetCurrentIndexPercent() const -> float { return Unbuilt<float>("ProtectedItem::GetCurrentIndexPercent"); }
// OnCreate calls this with 1, so each bar gets here as it is created, before anyone has set an
// amount for it.
void ProtectedItemHpScript::SetHpFillAmount(float) { Unbuilt("ProtectedItemHpScript::SetHpFillAmount"); }
void RandomPickUpManagerScript::CreateARandomItem() { Unbuilt("RandomPickUpManagerScript::CreateARandomItem"); }
void RandomPickUpManagerScript::CreateNRandomItems(int) { Unbuilt("RandomPickUpManagerScript::CreateNRandomItems"); }
void RandomPickUpManagerScript::CreateARandomItemByKillStreak(int) { Unbuilt("RandomPickUpManagerScript::CreateARandomItemByKillStreak"); }
void RandomPickUpManagerScript::SpawnFirstWave() { Unbuilt("RandomPickUpManagerScript::SpawnFirstWave"); }
auto RandomPickUpManagerScript::GetAvailablePickupPoints() const -> std::vector<Ref<DynamicPickUpScript>> { return Unbuilt<std::vector<Ref<DynamicPickUpScript>>>("RandomPickUpManagerScript::GetAvailablePickupPoints"); }
void RandomPickUpManagerScript::SetInQueue(DynamicPickUpScript&) { Unbuilt("RandomPickUpManagerScript::SetInQueue"); }
void RandomPickUpManagerScript::SpawnItemWithPointPickUpID(int16_t, uint8_t, uint8_t, bool) { Unbuilt("RandomPickUpManagerScript::SpawnItemWithPointPickUpID"); }
void RandomPickUpManagerScript::SendPickUpMessageToRemotePlayer(int) { Unbuilt("RandomPickUpManagerScript::SendPickUpMessageToRemotePlayer"); }
void RandomPickUpManagerScript::SpawnItemFromOnlineForTheFirstTime(const std::vector<pickUpPointInfo>&, const std::vector<uint8_t>&) { Unbuilt("RandomPickUpManagerScript::SpawnItemFromOnlineForTheFirstTime"); }
auto RandomPickUpManagerScript::GetOnlinePoint(uint8_t) const -> Ref<DynamicPickUpScript> { return Unbuilt<Ref<DynamicPickUpScript>>("RandomPickUpManagerScript::GetOnlinePoint"); }

}  // namespace zy
