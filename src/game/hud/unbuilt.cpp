// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "engine/math/vector.h"
#include "game/hud/game_ui.h"
#include "game/hud/game_ui_manager.h"
#include "game/hud/hud_base.h"
#include "game/hud/hud_online.h"
#include "game/hud/indication_effect.h"
#include "game/hud/item_button.h"
#include "game/hud/item_tween.h"
#include "game/hud/kill_streak_hud_manager.h"
#include "game/hud/mission_details_hud.h"
#include "game/hud/player_pve_statistics.h"
#include "game/hud/pvp_result_page_ui.h"
#include "game/hud/result_page_ui.h"
#include "game/hud/skill_hud_manager.h"
#include "game/hud/skill_stick.h"
#include "game/hud/state_aim.h"
#include "game/hud/state_item.h"
#include "game/hud/state_kill_streak.h"
#include "game/hud/state_skill.h"
#include "game/hud/state_weapon.h"
#include "game/hud/ui_radar.h"
#include "game/hud/user_state_hud.h"
#include "game/hud/user_state_ui.h"
#include "game/skills/advanced_skill.h"

namespace zy {

void ComponentUI::AddButtonListener(Ref<Object>) { Unbuilt("ComponentUI::AddButtonListener"); }
void ComponentUI::RemoveButtonListener(Ref<Object>) { Unbuilt("ComponentUI::RemoveButtonListener"); }
void GameSubUI::Create(GameUI&) { Unbuilt("GameSubUI::Create"); }
void GameSubUI::Destroy() { Unbuilt("GameSubUI::Destroy"); }
void GameUI::InitUI(GameUIStatus) { Unbuilt("GameUI::InitUI"); }
void GameUI::LoadSubUI(std::unique_ptr<GameSubUI>) { Unbuilt("GameUI::LoadSubUI"); }
void GameUI::RemoveSubUI() { Unbuilt("GameUI::RemoveSubUI"); }
void HUDBase::LoadHUD(HUDBase::HUDType) { Unbuilt("HUDBase::LoadHUD"); }
void HUDBase::Show() { Unbuilt("HUDBase::Show"); }
void HUDBase::Hide() { Unbuilt("HUDBase::Hide"); }
void HUDBase::HideWhenWaitingRebirth() { Unbuilt("HUDBase::HideWhenWaitingRebirth"); }
auto HUDBase::InGameFinishState() const -> bool { return Unbuilt<bool>("HUDBase::InGameFinishState"); }
auto HUDBase::InWaitRebirthState() const -> bool { return Unbuilt<bool>("HUDBase::InWaitRebirthState"); }
void HUDBase::UpdatePlayerHP() { Unbuilt("HUDBase::UpdatePlayerHP"); }
void HUDBase::HideShowVehicleGetOff(bool) { Unbuilt("HUDBase::HideShowVehicleGetOff"); }
void HUDBase::HideShowVehicleGetOn(bool) { Unbuilt("HUDBase::HideShowVehicleGetOn"); }
void HUDBase::ChangeBossControlHUD(const std::vector<int>&) { Unbuilt("HUDBase::ChangeBossControlHUD"); }
void HUDBase::ItemBarReposition() { Unbuilt("HUDBase::ItemBarReposition"); }
void UserStateUI::HUDFightDialogManager::PushMissionDialog(const std::string&) { Unbuilt("UserStateUI::HUDFightDialogManager::PushMissionDialog"); }
auto UserStateUI::UIStoryDialogManager::LoadDialog(const std::string&) const -> std::vector<UIDialogData> { return Unbuilt<std::vector<UIDialogData>>("UserStateUI::UIStoryDialogManager::LoadDialog"); }
auto GameUIManager::GetInstance() -> Ref<GameUIManager> { return Unbuilt<Ref<GameUIManager>>("GameUIManager::GetInstance"); }
void GameUIManager::LoadUI(GameUIStatus) { Unbuilt("GameUIManager::LoadUI"); }
void GameUIManager::LoadUI(GameUIStatus, const GameUIBundle&) { Unbuilt("GameUIManager::LoadUI"); }
void GameUIManager::LoadHUD(HUDBase::HUDType) { Unbuilt("GameUIManager::LoadHUD"); }
void GameUIManager::LoadStoryDialog(const std::vector<UIDialogData>&) { Unbuilt("GameUIManager::LoadStoryDialog"); }
void GameUIManager::HideUI(GameUIStatus) { Unbuilt("GameUIManager::HideUI"); }
void GameUIManager::RemoveUI(GameUIStatus) { Unbuilt("GameUIManager::RemoveUI"); }
auto GameUIManager::GetGameUI(GameUIStatus) const -> Ref<GameUI> { return Unbuilt<Ref<GameUI>>("GameUIManager::GetGameUI"); }
void HUDOnline::ActiveBombPage(float, AdvancedSkill::EMissleType, int) { Unbuilt("HUDOnline::ActiveBombPage"); }
void HUDOnline::OpenScorePage(bool) { Unbuilt("HUDOnline::OpenScorePage"); }
void HUDOnline::Exit() { Unbuilt("HUDOnline::Exit"); }
void HUDOnline::ForceExit() { Unbuilt("HUDOnline::ForceExit"); }
void IndicationEffect::SelfDestroy() { Unbuilt("IndicationEffect::SelfDestroy"); }
void ItemButton::Init(int, Ref<StateItem>) { Unbuilt("ItemButton::Init"); }
void ItemButton::OnClick() { Unbuilt("ItemButton::OnClick"); }
auto ItemTween::GetInstance() -> Ref<ItemTween> { return Unbuilt<Ref<ItemTween>>("ItemTween::GetInstance"); }
void ItemTween::Fresh() { Unbuilt("ItemTween::Fresh"); }
void ItemTween::RefreshAfterAddKillStreak() { Unbuilt("ItemTween::RefreshAfterAddKillStreak"); }
void ItemTween::AutoPopupWhenLowHp() { Unbuilt("ItemTween::AutoPopupWhenLowHp"); }
void StateKillStreak::SetAdvancedSkill(Ref<AdvancedSkill>) { Unbuilt("StateKillStreak::SetAdvancedSkill"); }
void StateKillStreak::OnClick() { Unbuilt("StateKillStreak::OnClick"); }
void KillStreakHUDManager::RefreshSkillButtons() { Unbuilt("KillStreakHUDManager::RefreshSkillButtons"); }
void KillStreakHUDManager::AddSkill(int, Ref<AdvancedSkill>) { Unbuilt("KillStreakHUDManager::AddSkill"); }
void KillStreakHUDManager::RemoveSkill(Ref<StateKillStreak>) { Unbuilt("KillStreakHUDManager::RemoveSkill"); }
void KillStreakHUDManager::Reposition() { Unbuilt("KillStreakHUDManager::Reposition"); }
void MissionDetailsHUD::OnWin() { Unbuilt("MissionDetailsHUD::OnWin"); }
void MissionDetailsHUD::OnSubMissionComplete(const std::vector<int>&) { Unbuilt("MissionDetailsHUD::OnSubMissionComplete"); }
void MissionDetailsHUD::RefreshMission() { Unbuilt("MissionDetailsHUD::RefreshMission"); }
void MissionDetailsHUD::SetProgressBarActive(bool) { Unbuilt("MissionDetailsHUD::SetProgressBarActive"); }
void MissionDetailsHUD::SetProgressBar(float) { Unbuilt("MissionDetailsHUD::SetProgressBar"); }
void MissionDetailsHUD::OnFail() { Unbuilt("MissionDetailsHUD::OnFail"); }
void MissionDetailsHUD::ClearMessage() { Unbuilt("MissionDetailsHUD::ClearMessage"); }
void PlayerPVEStatistics::Add(zy::EnemyType, bool) { Unbuilt("PlayerPVEStatistics::Add"); }
void PlayerPVEStatistics::Reset() { Unbuilt("PlayerPVEStatistics::Reset"); }
void PVPResultPageUI::Exit() { Unbuilt("PVPResultPageUI::Exit"); }
void PVPResultPageUI::RestartGame() { Unbuilt("PVPResultPageUI::RestartGame"); }
void ResultPageUI::OnUpdate() { Unbuilt("ResultPageUI::OnUpdate"); }
void ResultPageUI::Exit() { Unbuilt("ResultPageUI::Exit"); }
void StateSkill::SetCoolDownTime(float) { Unbuilt("StateSkill::SetCoolDownTime"); }
void StateSkill::SetAdvancedSkill(Ref<AdvancedSkill>) { Unbuilt("StateSkill::SetAdvancedSkill"); }
void StateSkill::SetZyVoid(Ref<ZyVoid>) { Unbuilt("StateSkill::SetZyVoid"); }
void StateSkill::OnClick() { Unbuilt("StateSkill::OnClick"); }
void StateSkill::Show() { Unbuilt("StateSkill::Show"); }
void StateSkill::Hide() { Unbuilt("StateSkill::Hide"); }
void StateSkill::ReduceCoolDown(float) { Unbuilt("StateSkill::ReduceCoolDown"); }
auto StateSkill::IsSkillCoolDown() const -> bool { return Unbuilt<bool>("StateSkill::IsSkillCoolDown"); }
void SkillHUDManager::RefreshSkillButtons() { Unbuilt("SkillHUDManager::RefreshSkillButtons"); }
void SkillHUDManager::Show() { Unbuilt("SkillHUDManager::Show"); }
void SkillHUDManager::Hide() { Unbuilt("SkillHUDManager::Hide"); }
void SkillHUDManager::ReduceCoolDown(float) { Unbuilt("SkillHUDManager::ReduceCoolDown"); }
auto SkillHUDManager::IsAllSkillNotCoolDown() const -> bool { return Unbuilt<bool>("SkillHUDManager::IsAllSkillNotCoolDown"); }
void SkillStick::SetSkill(int, int) { Unbuilt("SkillStick::SetSkill"); }
void SkillStick::SetTimer(int) { Unbuilt("SkillStick::SetTimer"); }
void SkillStick::SetTimerNull() { Unbuilt("SkillStick::SetTimerNull"); }
void SkillStick::OnPress(bool) { Unbuilt("SkillStick::OnPress"); }
void SkillStick::OnCastBossSkill() { Unbuilt("SkillStick::OnCastBossSkill"); }
void StateAim::ChangeWeapon(const std::string&) { Unbuilt("StateAim::ChangeWeapon"); }
void StateAim::HitTarget(bool) { Unbuilt("StateAim::HitTarget"); }
void StateAim::Show() { Unbuilt("StateAim::Show"); }
void StateAim::Hide() { Unbuilt("StateAim::Hide"); }
void StateAim::ClearPlayerSign() { Unbuilt("StateAim::ClearPlayerSign"); }
void StateAim::RefreshToggle() { Unbuilt("StateAim::RefreshToggle"); }
void StateItem::Init() { Unbuilt("StateItem::Init"); }
void StateItem::Reposition() { Unbuilt("StateItem::Reposition"); }
auto StateItem::GetRemainedItemArray() const -> std::vector<int> { return Unbuilt<std::vector<int>>("StateItem::GetRemainedItemArray"); }
void StateWeapon::Refresh() { Unbuilt("StateWeapon::Refresh"); }
void StateWeapon::OnPress(bool) { Unbuilt("StateWeapon::OnPress"); }
void StateWeapon::ChangeWeaponByJoystick() { Unbuilt("StateWeapon::ChangeWeaponByJoystick"); }
void StateWeapon::ChangeWeapon() { Unbuilt("StateWeapon::ChangeWeapon"); }
void StateWeapon::Show() { Unbuilt("StateWeapon::Show"); }
void StateWeapon::Hide() { Unbuilt("StateWeapon::Hide"); }
void UIRadar::RefreshTargetEffect(const std::string&, Vector3) { Unbuilt("UIRadar::RefreshTargetEffect"); }
void UIRadar::DisturbRadarByStory() { Unbuilt("UIRadar::DisturbRadarByStory"); }
void UIRadar::Reset() { Unbuilt("UIRadar::Reset"); }
void InfoBoxHUD::SetInfo(const InfoHUD&) { Unbuilt("InfoBoxHUD::SetInfo"); }
void InfoBoxHUD::SetPrivateAchieve(const std::string&, int) { Unbuilt("InfoBoxHUD::SetPrivateAchieve"); }
void InfoBoxHUD::SetPrivateAchieveWithoutNum(const std::string&) { Unbuilt("InfoBoxHUD::SetPrivateAchieveWithoutNum"); }
void InfoBoxHUD::SetBroadcasting(const std::string&) { Unbuilt("InfoBoxHUD::SetBroadcasting"); }
void InfoBoxHUD::SetWarning(const std::string&) { Unbuilt("InfoBoxHUD::SetWarning"); }
void InfoBoxHUD::SetChangeTeam(const std::string&) { Unbuilt("InfoBoxHUD::SetChangeTeam"); }
void InfoBoxHUD::SetMutantInfo(const std::string&) { Unbuilt("InfoBoxHUD::SetMutantInfo"); }
void InfoBoxHUD::PushInfo(const std::string&) { Unbuilt("InfoBoxHUD::PushInfo"); }
void InfoBoxHUD::PushFirstBloodInfo(Player&, InfoType) { Unbuilt("InfoBoxHUD::PushFirstBloodInfo"); }
void InfoBoxHUD::PushMulitKillInfo(Player&, int, InfoType) { Unbuilt("InfoBoxHUD::PushMulitKillInfo"); }
void InfoBoxHUD::PushKillInfo(Player&, Player&, int, int) { Unbuilt("InfoBoxHUD::PushKillInfo"); }
auto InfoBoxHUD::PopInfo() -> std::optional<InfoHUD> { return Unbuilt<std::optional<InfoHUD>>("InfoBoxHUD::PopInfo"); }
auto InfoBoxHUD::Count() const -> int { return Unbuilt<int>("InfoBoxHUD::Count"); }
void InfoBoxHUD::Clear() { Unbuilt("InfoBoxHUD::Clear"); }
auto InfoBoxHUD::GetOtherKillIcon(int) const -> std::string { return Unbuilt<std::string>("InfoBoxHUD::GetOtherKillIcon"); }
void UserStateHUD::Init() { Unbuilt("UserStateHUD::Init"); }
void UserStateHUD::Clear() { Unbuilt("UserStateHUD::Clear"); }
auto UserStateHUD::GetUserHp() const -> int { return Unbuilt<int>("UserStateHUD::GetUserHp"); }
auto UserStateHUD::GetUserMaxHp() const -> int { return Unbuilt<int>("UserStateHUD::GetUserMaxHp"); }
auto UserStateHUD::GetUserExp() const -> int { return Unbuilt<int>("UserStateHUD::GetUserExp"); }
auto UserStateHUD::GetUserTransform() const -> Ref<Object> { return Unbuilt<Ref<Object>>("UserStateHUD::GetUserTransform"); }
auto UserStateHUD::IsUserDead() const -> bool { return Unbuilt<bool>("UserStateHUD::IsUserDead"); }

}  // namespace zy
