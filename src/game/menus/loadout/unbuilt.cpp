// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/menus/loadout/compare_record_ui.h"
#include "game/menus/loadout/customize_player_status.h"
#include "game/menus/loadout/customize_ui_script.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/menus/loadout/inter_mission_script.h"
#include "game/menus/loadout/loadout_ui_script.h"
#include "game/menus/loadout/lobby_script.h"
#include "game/menus/loadout/map_panel_script.h"
#include "game/menus/loadout/mission_select_ui_script.h"
#include "game/menus/loadout/select_item_button.h"
#include "game/menus/loadout/select_item_page_script.h"
#include "game/menus/loadout/span_by_drag.h"
#include "game/menus/loadout/suit_state_script.h"
#include "game/menus/loadout/unlock_list_page_script.h"
#include "game/menus/loadout/weapon_armor_status_script.h"
#include "game/menus/loadout/weapon_level_up_window.h"
#include "game/menus/loadout/weapon_show_manager.h"
#include "game/profile/user_state.h"

namespace zy {

auto CompareRecordUI::Open() -> Ref<CompareRecordUI> { return Unbuilt<Ref<CompareRecordUI>>("CompareRecordUI::Open"); }
void CompareRecordUI::ShowUseLocalButton(bool) { Unbuilt("CompareRecordUI::ShowUseLocalButton"); }
void CustomizePlayerStatus::Describe(Fields&) { Unbuilt("CustomizePlayerStatus::Describe"); }
void CustomizePlayerStatus::SetStatus(const Outfit&, const Outfit&) { Unbuilt("CustomizePlayerStatus::SetStatus"); }
void CustomizePlayerStatus::RefreshStatus(CustomizePlayerStatus::PlayerStatus, float, float) { Unbuilt("CustomizePlayerStatus::RefreshStatus"); }
auto CustomizePlayerStatus::GetStatusFillAmount(CustomizePlayerStatus::PlayerStatus, float) -> float { return Unbuilt<float>("CustomizePlayerStatus::GetStatusFillAmount"); }
void CustomizeItemButton::Describe(Fields&) { Unbuilt("CustomizeItemButton::Describe"); }
void CustomizeItemButton::Init(int) { Unbuilt("CustomizeItemButton::Init"); }
void CustomizeItemButton::Clicked() { Unbuilt("CustomizeItemButton::Clicked"); }
void CustomizeItemButton::Canceled() { Unbuilt("CustomizeItemButton::Canceled"); }
auto CustomizeItemButton::ContentName() const -> std::string { return Unbuilt<std::string>("CustomizeItemButton::ContentName"); }
void CustomizeUIScript::Describe(Fields&) { Unbuilt("CustomizeUIScript::Describe"); }
void CustomizeUIScript::OnCreate() { Unbuilt("CustomizeUIScript::OnCreate"); }
void CustomizeUIScript::OnEnable() { Unbuilt("CustomizeUIScript::OnEnable"); }
void CustomizeUIScript::Start() { Unbuilt("CustomizeUIScript::Start"); }
void CustomizeUIScript::Init() { Unbuilt("CustomizeUIScript::Init"); }
void CustomizeUIScript::Refresh() { Unbuilt("CustomizeUIScript::Refresh"); }
void CustomizeUIScript::Show() { Unbuilt("CustomizeUIScript::Show"); }
void CustomizeUIScript::Hide() { Unbuilt("CustomizeUIScript::Hide"); }
void CustomizeUIScript::OpenSelectItemPage(bool, CustomizeItemType) { Unbuilt("CustomizeUIScript::OpenSelectItemPage"); }
void CustomizeUIScript::SelectEmpty() { Unbuilt("CustomizeUIScript::SelectEmpty"); }
void CustomizeUIScript::ConfirmEquips(const std::vector<int16_t>&) { Unbuilt("CustomizeUIScript::ConfirmEquips"); }
void CustomizeUIScript::ResetAvatar() { Unbuilt("CustomizeUIScript::ResetAvatar"); }
void CustomizeUIScript::RefreshTempSuitState(int) { Unbuilt("CustomizeUIScript::RefreshTempSuitState"); }
auto CustomizeUIScript::GetTargetWeaponID() const -> int { return Unbuilt<int>("CustomizeUIScript::GetTargetWeaponID"); }
auto CustomizeUIScript::ShownModel() const -> Ref<Object> { return Unbuilt<Ref<Object>>("CustomizeUIScript::ShownModel"); }
void CustomizeUIScript::ShowOnModel(const Outfit&, bool) { Unbuilt("CustomizeUIScript::ShowOnModel"); }
void CustomizeUIScript::ShowStatus(const Outfit&, const Outfit&) { Unbuilt("CustomizeUIScript::ShowStatus"); }
void CustomizeUIScript::RefreshZyVoidIcon() { Unbuilt("CustomizeUIScript::RefreshZyVoidIcon"); }
void CustomizeUIScript::WaitForZyVoid() { Unbuilt("CustomizeUIScript::WaitForZyVoid"); }
void CustomizeUIScript::StopWaiting() { Unbuilt("CustomizeUIScript::StopWaiting"); }
void CustomizeUIScript::ShowZyVoidMenu() { Unbuilt("CustomizeUIScript::ShowZyVoidMenu"); }
void CustomizeUIScript::CheckWeaponUpgradePush() { Unbuilt("CustomizeUIScript::CheckWeaponUpgradePush"); }
void CustomizeUIScript::OnClickButton(Ref<Object>) { Unbuilt("CustomizeUIScript::OnClickButton"); }
void CustomizeUIScript::OnMsgButtonClick(UIMsg&, UIMsg::UIMsgButton) { Unbuilt("CustomizeUIScript::OnMsgButtonClick"); }
void CustomizeUIScript::FillSlots(const CustomizeUIScript::Slots&, const std::vector<int16_t>&) { Unbuilt("CustomizeUIScript::FillSlots"); }
void CustomizeUIScript::ShowSavedStatus() { Unbuilt("CustomizeUIScript::ShowSavedStatus"); }
void CustomizeUIScript::OnClickSlot(CustomizeItemButton&) { Unbuilt("CustomizeUIScript::OnClickSlot"); }
void CustomizeUIScript::ShareScreenshot() { Unbuilt("CustomizeUIScript::ShareScreenshot"); }
void CustomizeUIScript::OpenPlayerInfo() { Unbuilt("CustomizeUIScript::OpenPlayerInfo"); }
void CustomizeUIScript::GoToRegistration() { Unbuilt("CustomizeUIScript::GoToRegistration"); }
auto Equipment::Profile() -> UserState& { return Unbuilt<UserState&>("Equipment::Profile"); }
void Equipment::PlayMenuSound(const char*) { Unbuilt("Equipment::PlayMenuSound"); }
auto Equipment::WornOutfit(int) -> Outfit { return Unbuilt<Outfit>("Equipment::WornOutfit"); }
auto Equipment::IsOwned(int) -> bool { return Unbuilt<bool>("Equipment::IsOwned"); }
auto Equipment::CanUpgrade(const Weapon&) -> bool { return Unbuilt<bool>("Equipment::CanUpgrade"); }
auto Equipment::IconName(CustomizeItemType, int) -> std::string { return Unbuilt<std::string>("Equipment::IconName"); }
auto Equipment::SetMarkName(int) -> std::string { return Unbuilt<std::string>("Equipment::SetMarkName"); }
auto Equipment::UnlockText(const char*, const LevelID&) -> std::string { return Unbuilt<std::string>("Equipment::UnlockText"); }
auto Equipment::FiguresOfArmor(CustomizeItemType, int) -> Equipment::ArmorFigures { return Unbuilt<Equipment::ArmorFigures>("Equipment::FiguresOfArmor"); }
auto Equipment::FiguresOfWeapon(int) -> Equipment::WeaponFigures { return Unbuilt<Equipment::WeaponFigures>("Equipment::FiguresOfWeapon"); }
auto Equipment::Cost::IsAffordable() const -> bool { return Unbuilt<bool>("Equipment::Cost::IsAffordable"); }
void Equipment::Cost::Pay() const { Unbuilt("Equipment::Cost::Pay"); }
auto Equipment::Cost::ColoredText() const -> std::string { return Unbuilt<std::string>("Equipment::Cost::ColoredText"); }
void Equipment::SlideIn(gui::TweenPosition&) { Unbuilt("Equipment::SlideIn"); }
void Equipment::SlideOut(gui::TweenPosition&) { Unbuilt("Equipment::SlideOut"); }
void InterMissionScript::Describe(Fields&) { Unbuilt("InterMissionScript::Describe"); }
void InterMissionScript::OnCreate() { Unbuilt("InterMissionScript::OnCreate"); }
void InterMissionScript::Update() { Unbuilt("InterMissionScript::Update"); }
void InterMissionScript::OnDestroy() { Unbuilt("InterMissionScript::OnDestroy"); }
void InterMissionScript::ChangePage(InterMissionPageType) { Unbuilt("InterMissionScript::ChangePage"); }
auto InterMissionScript::CameraPositionOf(InterMissionPageType) const -> Ref<Object> { return Unbuilt<Ref<Object>>("InterMissionScript::CameraPositionOf"); }
void InterMissionScript::OnClickButton(Ref<Object>) { Unbuilt("InterMissionScript::OnClickButton"); }
void InterMissionScript::OnMsgButtonClick(UIMsg&, UIMsg::UIMsgButton) { Unbuilt("InterMissionScript::OnMsgButtonClick"); }
void InterMissionScript::ShowPackagePush(bool) { Unbuilt("InterMissionScript::ShowPackagePush"); }
void InterMissionScript::ShowTrialWeaponBuy() { Unbuilt("InterMissionScript::ShowTrialWeaponBuy"); }
void InterMissionScript::RefreshAfterIap() { Unbuilt("InterMissionScript::RefreshAfterIap"); }
void InterMissionScript::CreateDefaultAvatar(bool) { Unbuilt("InterMissionScript::CreateDefaultAvatar"); }
void InterMissionScript::ChangeAvatar(const Outfit&, bool) { Unbuilt("InterMissionScript::ChangeAvatar"); }
void InterMissionScript::ReturnCurrentEquip() { Unbuilt("InterMissionScript::ReturnCurrentEquip"); }
void InterMissionScript::ConfirmEquipAnimation(bool) { Unbuilt("InterMissionScript::ConfirmEquipAnimation"); }
void InterMissionScript::ShowAvatarBag(bool) { Unbuilt("InterMissionScript::ShowAvatarBag"); }
void InterMissionScript::SetModel(Object&) { Unbuilt("InterMissionScript::SetModel"); }
void InterMissionScript::UpdateAnimation() { Unbuilt("InterMissionScript::UpdateAnimation"); }
auto InterMissionScript::AnimationPlayed(const std::string&, float) const -> bool { return Unbuilt<bool>("InterMissionScript::AnimationPlayed"); }
auto InterMissionScript::AnimationEntirePlayed(const std::string&) const -> bool { return Unbuilt<bool>("InterMissionScript::AnimationEntirePlayed"); }
void InterMissionScript::spawnMyZyVoidInterMission() { Unbuilt("InterMissionScript::spawnMyZyVoidInterMission"); }
void InterMissionScript::SpawnZyVoidForUI(ZyVoidSavedata&) { Unbuilt("InterMissionScript::SpawnZyVoidForUI"); }
void InterMissionScript::OfferTutorial() { Unbuilt("InterMissionScript::OfferTutorial"); }
void InterMissionScript::CreateCustomPage() { Unbuilt("InterMissionScript::CreateCustomPage"); }
void InterMissionScript::MarkTabs(InterMissionPageType) { Unbuilt("InterMissionScript::MarkTabs"); }
void InterMissionScript::LeavePage() { Unbuilt("InterMissionScript::LeavePage"); }
void InterMissionScript::EnterShopPage() { Unbuilt("InterMissionScript::EnterShopPage"); }
void InterMissionScript::EnterMissionPage() { Unbuilt("InterMissionScript::EnterMissionPage"); }
void InterMissionScript::EnterCustomPage() { Unbuilt("InterMissionScript::EnterCustomPage"); }
void InterMissionScript::MoveCamera(Object&, float) { Unbuilt("InterMissionScript::MoveCamera"); }
void InterMissionScript::MoveStatusPanel(Object&, Object&) { Unbuilt("InterMissionScript::MoveStatusPanel"); }
void InterMissionScript::TurnAvatar(const Object&, float) { Unbuilt("InterMissionScript::TurnAvatar"); }
void InterMissionScript::ClearModels() { Unbuilt("InterMissionScript::ClearModels"); }
void InterMissionScript::DetachWeapons() { Unbuilt("InterMissionScript::DetachWeapons"); }
void InterMissionScript::CreateWeapons() { Unbuilt("InterMissionScript::CreateWeapons"); }
void InterMissionScript::AttachWeapons(Object&) { Unbuilt("InterMissionScript::AttachWeapons"); }
void InterMissionScript::SetLowerBodyAnimation(Object&, const std::string&) { Unbuilt("InterMissionScript::SetLowerBodyAnimation"); }
void InterMissionScript::RemoveZyVoid() { Unbuilt("InterMissionScript::RemoveZyVoid"); }
void InterMissionScript::UpdateShowroom() { Unbuilt("InterMissionScript::UpdateShowroom"); }
void InterMissionScript::UpdateAvatar() { Unbuilt("InterMissionScript::UpdateAvatar"); }
void InterMissionScript::UpdateAvatarSword() { Unbuilt("InterMissionScript::UpdateAvatarSword"); }
void InterMissionScript::UpdateAvatarBowSword() { Unbuilt("InterMissionScript::UpdateAvatarBowSword"); }
void InterMissionScript::UpdateFire(float, bool, bool) { Unbuilt("InterMissionScript::UpdateFire"); }
void InterMissionScript::StartShow(const std::string&, int, float) { Unbuilt("InterMissionScript::StartShow"); }
void InterMissionScript::AdvanceBowSword() { Unbuilt("InterMissionScript::AdvanceBowSword"); }
void InterMissionScript::ShowBowSwordForm(bool) { Unbuilt("InterMissionScript::ShowBowSwordForm"); }
void InterMissionScript::ShowBowSwordChange(const char*) { Unbuilt("InterMissionScript::ShowBowSwordChange"); }
void InterMissionScript::ReturnToIdle() { Unbuilt("InterMissionScript::ReturnToIdle"); }
void InterMissionScript::CrossFade(float) { Unbuilt("InterMissionScript::CrossFade"); }
auto InterMissionScript::ClipName(const char*) const -> std::string { return Unbuilt<std::string>("InterMissionScript::ClipName"); }
auto InterMissionScript::ClipState(const std::string&) const -> Ref<AnimationState> { return Unbuilt<Ref<AnimationState>>("InterMissionScript::ClipState"); }
auto InterMissionScript::SinceLastMotion() const -> float { return Unbuilt<float>("InterMissionScript::SinceLastMotion"); }
auto InterMissionScript::IsClipOver() const -> bool { return Unbuilt<bool>("InterMissionScript::IsClipOver"); }
auto InterMissionScript::IsIdleShowDue() const -> bool { return Unbuilt<bool>("InterMissionScript::IsIdleShowDue"); }
auto LoadoutPageScript::IsCoopTabSelected() const -> bool { return Unbuilt<bool>("LoadoutPageScript::IsCoopTabSelected"); }
auto LoadoutPageScript::GetSelectedVSTabId() const -> int { return Unbuilt<int>("LoadoutPageScript::GetSelectedVSTabId"); }
void LoadoutPageScript::RefreshLoadout() { Unbuilt("LoadoutPageScript::RefreshLoadout"); }
void LoadoutPageScript::LeaveCustomize() { Unbuilt("LoadoutPageScript::LeaveCustomize"); }
void LoadoutPageScript::ChangeAvatar(const Outfit&, bool) { Unbuilt("LoadoutPageScript::ChangeAvatar"); }
auto LoadoutPageScript::GetModel() const -> Ref<Object> { return Unbuilt<Ref<Object>>("LoadoutPageScript::GetModel"); }
void LoadoutUIScript::SaveCurrentCustomize() { Unbuilt("LoadoutUIScript::SaveCurrentCustomize"); }
void LoadoutUIScript::HideLoadoutUI() { Unbuilt("LoadoutUIScript::HideLoadoutUI"); }
void LobbyScript::ShowLobbyUI() { Unbuilt("LobbyScript::ShowLobbyUI"); }
void LobbyScript::CheckFriendNotify() { Unbuilt("LobbyScript::CheckFriendNotify"); }
void LobbyScript::OnRegistComplete() { Unbuilt("LobbyScript::OnRegistComplete"); }
void LobbyScript::OnMsgButtonClick(UIMsg&, UIMsg::UIMsgButton) { Unbuilt("LobbyScript::OnMsgButtonClick"); }
void MapPanelScript::CancelLevelButtons() { Unbuilt("MapPanelScript::CancelLevelButtons"); }
void MapPanelScript::ResetMissionInfos(int, int) { Unbuilt("MapPanelScript::ResetMissionInfos"); }
void MissionSelectUIScript::ShowLoadingPage(EDifficultMode, int, int) { Unbuilt("MissionSelectUIScript::ShowLoadingPage"); }
void MissionSelectUIScript::SetMoneyStatusObjActive(bool) { Unbuilt("MissionSelectUIScript::SetMoneyStatusObjActive"); }
void MissionSelectUIScript::OKClicked() { Unbuilt("MissionSelectUIScript::OKClicked"); }
void MissionSelectUIScript::PushTrialWeapon() { Unbuilt("MissionSelectUIScript::PushTrialWeapon"); }
void MissionSelectUIScript::PushItem() { Unbuilt("MissionSelectUIScript::PushItem"); }
void MissionSelectUIScript::LockMsg() { Unbuilt("MissionSelectUIScript::LockMsg"); }
void SelectItemButton::Describe(Fields&) { Unbuilt("SelectItemButton::Describe"); }
void SelectItemButton::Init(CustomizeItemType, int, bool) { Unbuilt("SelectItemButton::Init"); }
void SelectItemButton::ShowArmor() { Unbuilt("SelectItemButton::ShowArmor"); }
void SelectItemButton::ShowWeapon() { Unbuilt("SelectItemButton::ShowWeapon"); }
void SelectItemButton::ShowItem() { Unbuilt("SelectItemButton::ShowItem"); }
void SelectItemButton::CheckLock(int) { Unbuilt("SelectItemButton::CheckLock"); }
void SelectItemButton::SetStatus(CustomizeItemType) { Unbuilt("SelectItemButton::SetStatus"); }
void FloatColorButton::Describe(Fields&) { Unbuilt("FloatColorButton::Describe"); }
void FloatColorButton::SetHighlight(bool) { Unbuilt("FloatColorButton::SetHighlight"); }
void FloatColorButton::SetColor(Color) { Unbuilt("FloatColorButton::SetColor"); }
void SelectItemPageScript::Describe(Fields&) { Unbuilt("SelectItemPageScript::Describe"); }
void SelectItemPageScript::OnCreate() { Unbuilt("SelectItemPageScript::OnCreate"); }
void SelectItemPageScript::Update() { Unbuilt("SelectItemPageScript::Update"); }
void SelectItemPageScript::OpenPage(CustomizeItemType) { Unbuilt("SelectItemPageScript::OpenPage"); }
void SelectItemPageScript::SelectItemButtonClicked(Ref<Object>) { Unbuilt("SelectItemPageScript::SelectItemButtonClicked"); }
void SelectItemPageScript::OnMsgButtonClick(UIMsg&, UIMsg::UIMsgButton) { Unbuilt("SelectItemPageScript::OnMsgButtonClick"); }
void SelectItemPageScript::InitEquipSel() { Unbuilt("SelectItemPageScript::InitEquipSel"); }
void SelectItemPageScript::UpdateAvatar(int) { Unbuilt("SelectItemPageScript::UpdateAvatar"); }
void SelectItemPageScript::ConfirmSelection() { Unbuilt("SelectItemPageScript::ConfirmSelection"); }
void SelectItemPageScript::ClearSelectButtons() { Unbuilt("SelectItemPageScript::ClearSelectButtons"); }
void SelectItemPageScript::ChangeCurrentColor() { Unbuilt("SelectItemPageScript::ChangeCurrentColor"); }
void SelectItemPageScript::ChangeAllColor() { Unbuilt("SelectItemPageScript::ChangeAllColor"); }
void SelectItemPageScript::HidePaintObj() { Unbuilt("SelectItemPageScript::HidePaintObj"); }
auto SelectItemPageScript::EditedSlot() -> CustomizeItemButton& { return Unbuilt<CustomizeItemButton&>("SelectItemPageScript::EditedSlot"); }
void SelectItemPageScript::ListArmor(CustomizeItemType) { Unbuilt("SelectItemPageScript::ListArmor"); }
void SelectItemPageScript::ListWeapons() { Unbuilt("SelectItemPageScript::ListWeapons"); }
void SelectItemPageScript::ListItems() { Unbuilt("SelectItemPageScript::ListItems"); }
void SelectItemPageScript::AddEntry(gui::DragPanel&, const Object&, CustomizeItemType, int) { Unbuilt("SelectItemPageScript::AddEntry"); }
void SelectItemPageScript::AddTakeOffEntry() { Unbuilt("SelectItemPageScript::AddTakeOffEntry"); }
void SelectItemPageScript::SetSelect(Ref<Object>) { Unbuilt("SelectItemPageScript::SetSelect"); }
auto SelectItemPageScript::SelectedEntry() const -> Ref<SelectItemButton> { return Unbuilt<Ref<SelectItemButton>>("SelectItemPageScript::SelectedEntry"); }
void SelectItemPageScript::RefreshButtons() { Unbuilt("SelectItemPageScript::RefreshButtons"); }
void SelectItemPageScript::RefreshItemStatus(int) { Unbuilt("SelectItemPageScript::RefreshItemStatus"); }
void SelectItemPageScript::OnClickEquip() { Unbuilt("SelectItemPageScript::OnClickEquip"); }
void SelectItemPageScript::OnClickUpgrade() { Unbuilt("SelectItemPageScript::OnClickUpgrade"); }
void SelectItemPageScript::OnClickEntry(SelectItemButton&) { Unbuilt("SelectItemPageScript::OnClickEntry"); }
void SelectItemPageScript::Equip(int) { Unbuilt("SelectItemPageScript::Equip"); }
void SelectItemPageScript::TakeOff() { Unbuilt("SelectItemPageScript::TakeOff"); }
void SelectItemPageScript::PutInSlot(int) { Unbuilt("SelectItemPageScript::PutInSlot"); }
void SelectItemPageScript::SetUpPaint() { Unbuilt("SelectItemPageScript::SetUpPaint"); }
auto SelectItemPageScript::OnClickPaintButton(Ref<Object>) -> bool { return Unbuilt<bool>("SelectItemPageScript::OnClickPaintButton"); }
void SelectItemPageScript::OpenPaintObj() { Unbuilt("SelectItemPageScript::OpenPaintObj"); }
void SelectItemPageScript::CancelPaint() { Unbuilt("SelectItemPageScript::CancelPaint"); }
void SelectItemPageScript::ConfirmPaint() { Unbuilt("SelectItemPageScript::ConfirmPaint"); }
void SelectItemPageScript::FloatColorButtonClicked(int) { Unbuilt("SelectItemPageScript::FloatColorButtonClicked"); }
void SelectItemPageScript::SetSelectedFloatColor(Ref<FloatColorButton>) { Unbuilt("SelectItemPageScript::SetSelectedFloatColor"); }
void SelectItemPageScript::UpdateColor(float) { Unbuilt("SelectItemPageScript::UpdateColor"); }
auto SelectItemPageScript::TakesNotification() -> bool { return Unbuilt<bool>("SelectItemPageScript::TakesNotification"); }
void SelectItemPageScript::PreviewSliderColor() { Unbuilt("SelectItemPageScript::PreviewSliderColor"); }
void SelectItemPageScript::SetColorMode(int) { Unbuilt("SelectItemPageScript::SetColorMode"); }
void SelectItemPageScript::ResetColor() { Unbuilt("SelectItemPageScript::ResetColor"); }
auto SelectItemPageScript::PaintsAllParts() const -> bool { return Unbuilt<bool>("SelectItemPageScript::PaintsAllParts"); }
auto SelectItemPageScript::PaintedParts() const -> std::vector<int> { return Unbuilt<std::vector<int>>("SelectItemPageScript::PaintedParts"); }
auto SelectItemPageScript::PaintedControllers() const -> std::vector<Ref<CharacterShaderController>> { return Unbuilt<std::vector<Ref<CharacterShaderController>>>("SelectItemPageScript::PaintedControllers"); }
auto SelectItemPageScript::SliderColor() const -> Color { return Unbuilt<Color>("SelectItemPageScript::SliderColor"); }
void SpanByDrag::Describe(Fields&) { Unbuilt("SpanByDrag::Describe"); }
void SpanByDrag::Start() { Unbuilt("SpanByDrag::Start"); }
void SpanByDrag::Update() { Unbuilt("SpanByDrag::Update"); }
void SpanByDrag::OnDrag(Vector2) { Unbuilt("SpanByDrag::OnDrag"); }
void SpanByDrag::FollowPage() { Unbuilt("SpanByDrag::FollowPage"); }
auto SpanByDrag::UsesGyroscope() const -> bool { return Unbuilt<bool>("SpanByDrag::UsesGyroscope"); }
void SpanByDrag::Approach(Vector2, float, float) { Unbuilt("SpanByDrag::Approach"); }
void SuitStateScript::Describe(Fields&) { Unbuilt("SuitStateScript::Describe"); }
void SuitStateScript::OnCreate() { Unbuilt("SuitStateScript::OnCreate"); }
void SuitStateScript::OnClick() { Unbuilt("SuitStateScript::OnClick"); }
void SuitStateScript::SetHighlight(int) { Unbuilt("SuitStateScript::SetHighlight"); }
void SuitStateScript::RefreshFromEquiped() { Unbuilt("SuitStateScript::RefreshFromEquiped"); }
void SuitStateScript::Refresh(int, int, int) { Unbuilt("SuitStateScript::Refresh"); }
auto SuitStateScript::hasSuitBonus() const -> bool { return Unbuilt<bool>("SuitStateScript::hasSuitBonus"); }
void SuitStateScript::AutoShowDetail(CustomizeItemType, CustomizeItemType) { Unbuilt("SuitStateScript::AutoShowDetail"); }
void SuitStateScript::AutoHideDetail() { Unbuilt("SuitStateScript::AutoHideDetail"); }
void SuitStateScript::RefreshSuitBk() { Unbuilt("SuitStateScript::RefreshSuitBk"); }
void SuitStateScript::RefreshTempInfo() { Unbuilt("SuitStateScript::RefreshTempInfo"); }
void SuitStateScript::showDetailWithTween() { Unbuilt("SuitStateScript::showDetailWithTween"); }
void SuitStateScript::HideDetail() { Unbuilt("SuitStateScript::HideDetail"); }
auto SuitStateScript::IsDetailOpen() const -> bool { return Unbuilt<bool>("SuitStateScript::IsDetailOpen"); }
void UnlockContentScript::Describe(Fields&) { Unbuilt("UnlockContentScript::Describe"); }
void UnlockContentScript::Init(const std::string&, const std::string&, const std::string&) { Unbuilt("UnlockContentScript::Init"); }
void UnlockListPageScript::Describe(Fields&) { Unbuilt("UnlockListPageScript::Describe"); }
void UnlockListPageScript::OnCreate() { Unbuilt("UnlockListPageScript::OnCreate"); }
void UnlockListPageScript::OpenByLevelUp(int) { Unbuilt("UnlockListPageScript::OpenByLevelUp"); }
void UnlockListPageScript::OpenByStageClear(EDifficultMode, int, int) { Unbuilt("UnlockListPageScript::OpenByStageClear"); }
void UnlockListPageScript::OnButtonClicked(Ref<Object>) { Unbuilt("UnlockListPageScript::OnButtonClicked"); }
void UnlockListPageScript::Open(bool) { Unbuilt("UnlockListPageScript::Open"); }
void UnlockListPageScript::GenerateUnlockedContents() { Unbuilt("UnlockListPageScript::GenerateUnlockedContents"); }
auto UnlockListPageScript::AddRow(const Object&, int) -> UnlockContentScript& { return Unbuilt<UnlockContentScript&>("UnlockListPageScript::AddRow"); }
void WeaponArmorStatusScript::Describe(Fields&) { Unbuilt("WeaponArmorStatusScript::Describe"); }
void WeaponArmorStatusScript::CompareArmor(CustomizeItemType, int, int, bool) { Unbuilt("WeaponArmorStatusScript::CompareArmor"); }
void WeaponArmorStatusScript::CompareWeapons(int, int, bool) { Unbuilt("WeaponArmorStatusScript::CompareWeapons"); }
void WeaponArmorStatusScript::SetStatus(WeaponArmorStatusScript::PlayerStatus, float, float, bool) { Unbuilt("WeaponArmorStatusScript::SetStatus"); }
void WeaponArmorStatusScript::SetPercentStatus(WeaponArmorStatusScript::PlayerStatus, float, float, bool) { Unbuilt("WeaponArmorStatusScript::SetPercentStatus"); }
auto WeaponArmorStatusScript::GetCompareString(float, float, bool, const std::string&) -> std::string { return Unbuilt<std::string>("WeaponArmorStatusScript::GetCompareString"); }
void WeaponArmorStatusScript::ClearStatus() { Unbuilt("WeaponArmorStatusScript::ClearStatus"); }
void WeaponArmorStatusScript::Show(WeaponArmorStatusScript::PlayerStatus, float, float, bool, const std::string&) { Unbuilt("WeaponArmorStatusScript::Show"); }
void WeaponArmorStatusScript::ShowCell(const gui::Label&, bool) { Unbuilt("WeaponArmorStatusScript::ShowCell"); }
void WeaponLevelUpWindow::Open(Weapon&, int, int) { Unbuilt("WeaponLevelUpWindow::Open"); }
void WeaponLevelUpWindow::Describe(Fields&) { Unbuilt("WeaponLevelUpWindow::Describe"); }
void WeaponLevelUpWindow::Start() { Unbuilt("WeaponLevelUpWindow::Start"); }
void WeaponLevelUpWindow::Update() { Unbuilt("WeaponLevelUpWindow::Update"); }
void WeaponLevelUpWindow::Init(Ref<Weapon>, int, int) { Unbuilt("WeaponLevelUpWindow::Init"); }
void WeaponLevelUpWindow::OnButtonClick(Ref<Object>) { Unbuilt("WeaponLevelUpWindow::OnButtonClick"); }
void WeaponLevelUpWindow::EnterState() { Unbuilt("WeaponLevelUpWindow::EnterState"); }
auto WeaponShowManager::GetInstance() -> WeaponShowManager& { return Unbuilt<WeaponShowManager&>("WeaponShowManager::GetInstance"); }
auto WeaponShowManager::GetTimeList(const Weapon&, int) const -> std::vector<float> { return Unbuilt<std::vector<float>>("WeaponShowManager::GetTimeList"); }

}  // namespace zy
