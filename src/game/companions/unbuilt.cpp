// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "engine/math/vector.h"
#include "game/companions/shield_script.h"
#include "game/companions/zy_void.h"
#include "game/companions/zy_void_data_manager.h"
#include "game/companions/zy_void_menu_script.h"

namespace zy {

void ShieldScript::InitShield(int, float, float) { Unbuilt("ShieldScript::InitShield"); }
void ShieldScript::StartShield() { Unbuilt("ShieldScript::StartShield"); }
void ShieldScript::SetShieldHP(int, bool) { Unbuilt("ShieldScript::SetShieldHP"); }
void ShieldScript::AbsorbDamage(int) { Unbuilt("ShieldScript::AbsorbDamage"); }
auto ZyVoid::Create(EZyVoidType) -> std::shared_ptr<ZyVoid> { return Unbuilt<std::shared_ptr<ZyVoid>>("ZyVoid::Create"); }
auto ZyVoid::ModelPath(const ZyVoidSavedata&) -> std::string { return Unbuilt<std::string>("ZyVoid::ModelPath"); }
void ZyVoid::SetSavedata(ZyVoidSavedata&) { Unbuilt("ZyVoid::SetSavedata"); }
void ZyVoid::init(Object&, Player&) { Unbuilt("ZyVoid::init"); }
void ZyVoid::Loop(float) { Unbuilt("ZyVoid::Loop"); }
void ZyVoid::Destroy() { Unbuilt("ZyVoid::Destroy"); }
void ZyVoid::InitForUI(Object&) { Unbuilt("ZyVoid::InitForUI"); }
void ZyVoid::DestroyForUI() { Unbuilt("ZyVoid::DestroyForUI"); }
auto ZyVoid::IsHighLevel() const -> bool { return Unbuilt<bool>("ZyVoid::IsHighLevel"); }
auto ZyVoid::GetSafePositionAroundLocalPlayer(const Object&) const -> Vector3 { return Unbuilt<Vector3>("ZyVoid::GetSafePositionAroundLocalPlayer"); }
auto ZyVoid::IsScoutDashing() const -> bool { return Unbuilt<bool>("ZyVoid::IsScoutDashing"); }
auto ZyVoid::IsHeavyShielding() const -> bool { return Unbuilt<bool>("ZyVoid::IsHeavyShielding"); }
void ZyVoid::ChangeStateFromResponse(EZyVoidStateID, const Vector3&, int, int) { Unbuilt("ZyVoid::ChangeStateFromResponse"); }
auto ZyVoid::IsCoolDown() const -> bool { return Unbuilt<bool>("ZyVoid::IsCoolDown"); }
auto ZyVoid::IsReadyForActiveSkill() const -> bool { return Unbuilt<bool>("ZyVoid::IsReadyForActiveSkill"); }
auto ZyVoid::GetIconName() const -> std::string { return Unbuilt<std::string>("ZyVoid::GetIconName"); }
auto ZyVoidDataManager::TryGetRewardFromOnline() -> ZyVoidDataManager::EZyVoidGetRewardState { return Unbuilt<ZyVoidDataManager::EZyVoidGetRewardState>("ZyVoidDataManager::TryGetRewardFromOnline"); }
auto ZyVoidDataManager::GetMaterialIconName(int) -> std::string { return Unbuilt<std::string>("ZyVoidDataManager::GetMaterialIconName"); }
auto ZyVoidDataManager::GetMaterialRarityName(int) -> std::string { return Unbuilt<std::string>("ZyVoidDataManager::GetMaterialRarityName"); }
auto ZyVoidDataManager::GetFinalNameFromIndex(int, int) -> std::string { return Unbuilt<std::string>("ZyVoidDataManager::GetFinalNameFromIndex"); }
auto ZyVoidDataManager::GetIconNameOfZyVoid(EZyVoidType, int) -> std::string { return Unbuilt<std::string>("ZyVoidDataManager::GetIconNameOfZyVoid"); }
auto ZyVoidDataManager::GetAttributeNameFromId(int) -> std::string { return Unbuilt<std::string>("ZyVoidDataManager::GetAttributeNameFromId"); }
auto ZyVoidDataManager::GetDescriptionOfAttribueUpgrade(int, int) -> std::string { return Unbuilt<std::string>("ZyVoidDataManager::GetDescriptionOfAttribueUpgrade"); }
auto ZyVoidDataManager::GetPassiveSkillIdInfoId(int) -> int { return Unbuilt<int>("ZyVoidDataManager::GetPassiveSkillIdInfoId"); }
auto ZyVoidDataManager::GetMaterialNeedId(int, int) -> std::array<int16_t, 4> { return Unbuilt<std::array<int16_t, 4>>("ZyVoidDataManager::GetMaterialNeedId"); }
auto ZyVoidDataManager::GetMaterialNeedNum(int, int) -> std::array<int16_t, 4> { return Unbuilt<std::array<int16_t, 4>>("ZyVoidDataManager::GetMaterialNeedNum"); }
void ZyVoidDataManager::AddMaterial(int, int) { Unbuilt("ZyVoidDataManager::AddMaterial"); }
void ZyVoidDataManager::TryGetRandomDropFromOnline(EDifficultMode, int, int, bool) { Unbuilt("ZyVoidDataManager::TryGetRandomDropFromOnline"); }
void ZyVoidDataManager::CheckDropMaterial(const Vector3&) { Unbuilt("ZyVoidDataManager::CheckDropMaterial"); }
void ZyVoidDataManager::DropBossMaterial(const Vector3&) { Unbuilt("ZyVoidDataManager::DropBossMaterial"); }
void ZyVoidMenuScript::TryShow() { Unbuilt("ZyVoidMenuScript::TryShow"); }
void ZyVoidMenuScript::ResetZyVoidSaveDateInEachIcon() { Unbuilt("ZyVoidMenuScript::ResetZyVoidSaveDateInEachIcon"); }
void ZyVoidMenuScript::ReceiveOnlineInfo() { Unbuilt("ZyVoidMenuScript::ReceiveOnlineInfo"); }

}  // namespace zy
