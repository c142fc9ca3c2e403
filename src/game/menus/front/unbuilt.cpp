// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/menus/front/front_support.h"
#include "game/menus/front/level_button_script.h"
#include "game/menus/front/loading_ui_script.h"
#include "game/menus/front/login_page_script.h"
#include "game/menus/front/main_menu_2d_script.h"
#include "game/menus/front/option_ui_script.h"
#include "game/menus/front/player_info_ui.h"
#include "game/profile/user_state.h"

namespace zy {

auto Front::Profile() -> UserState& { return Unbuilt<UserState&>("Front::Profile"); }
void Front::PlaySound(const char*) { Unbuilt("Front::PlaySound"); }
auto Front::RequireInternet() -> bool { return Unbuilt<bool>("Front::RequireInternet"); }
void Front::ShowWaiting(UIMsgListener&, const std::string&, int) { Unbuilt("Front::ShowWaiting"); }
auto Front::CheckDeviceAccount(UIMsgListener&, bool) -> bool { return Unbuilt<bool>("Front::CheckDeviceAccount"); }
auto Front::LogInToAccount(UIMsgListener&, bool) -> bool { return Unbuilt<bool>("Front::LogInToAccount"); }
auto Front::OpenWebPage(const Setting&) -> bool { return Unbuilt<bool>("Front::OpenWebPage"); }
auto Front::OpenSupportMail(Front::Mail, const std::string&) -> bool { return Unbuilt<bool>("Front::OpenSupportMail"); }
void LevelButtonScript::Describe(Fields&) { Unbuilt("LevelButtonScript::Describe"); }
void LevelButtonScript::Init(int, int, Ref<MapPanelScript>) { Unbuilt("LevelButtonScript::Init"); }
void LevelButtonScript::CheckStatus() { Unbuilt("LevelButtonScript::CheckStatus"); }
void LevelButtonScript::OnClick() { Unbuilt("LevelButtonScript::OnClick"); }
void LevelButtonScript::Cancel() { Unbuilt("LevelButtonScript::Cancel"); }
auto LevelButtonScript::IsOpen() const -> bool { return Unbuilt<bool>("LevelButtonScript::IsOpen"); }
void LevelButtonScript::StartLevelOrOffer() { Unbuilt("LevelButtonScript::StartLevelOrOffer"); }
void LevelButtonScript::Select() { Unbuilt("LevelButtonScript::Select"); }
auto LoadingUIScript::GetInstance() -> Ref<LoadingUIScript> { return Unbuilt<Ref<LoadingUIScript>>("LoadingUIScript::GetInstance"); }
void LoadingUIScript::StartLoading(const std::string&, const std::string&) { Unbuilt("LoadingUIScript::StartLoading"); }
void LoadingUIScript::ShowAfterMissionTip(GameState, MissionType, bool, bool) { Unbuilt("LoadingUIScript::ShowAfterMissionTip"); }
auto LoadingUIScript::GetRandomTip() const -> std::string { return Unbuilt<std::string>("LoadingUIScript::GetRandomTip"); }
auto LoadingUIScript::GetRandomTipOtherThan(const std::string&) const -> std::string { return Unbuilt<std::string>("LoadingUIScript::GetRandomTipOtherThan"); }
auto LoadingUIScript::WrapTip(const std::string&, int, int, bool) -> std::string { return Unbuilt<std::string>("LoadingUIScript::WrapTip"); }
void LoadingUIScript::Describe(Fields&) { Unbuilt("LoadingUIScript::Describe"); }
void LoadingUIScript::OnCreate() { Unbuilt("LoadingUIScript::OnCreate"); }
void LoadingUIScript::Update() { Unbuilt("LoadingUIScript::Update"); }
void LoadingUIScript::ReadAfterMissionTips() { Unbuilt("LoadingUIScript::ReadAfterMissionTips"); }
void LoadingUIScript::LayOutMarks(int) { Unbuilt("LoadingUIScript::LayOutMarks"); }
void LoadingUIScript::FinishLoading() { Unbuilt("LoadingUIScript::FinishLoading"); }
void LoginPageScript::OnEnable() { Unbuilt("LoginPageScript::OnEnable"); }
void MainMenu2DScript::Describe(Fields&) { Unbuilt("MainMenu2DScript::Describe"); }
void MainMenu2DScript::OnCreate() { Unbuilt("MainMenu2DScript::OnCreate"); }
void MainMenu2DScript::Start() { Unbuilt("MainMenu2DScript::Start"); }
void MainMenu2DScript::Update() { Unbuilt("MainMenu2DScript::Update"); }
void MainMenu2DScript::OnDestroy() { Unbuilt("MainMenu2DScript::OnDestroy"); }
void MainMenu2DScript::InitLanguage() { Unbuilt("MainMenu2DScript::InitLanguage"); }
void MainMenu2DScript::RemovePhoto() { Unbuilt("MainMenu2DScript::RemovePhoto"); }
void MainMenu2DScript::OnButtonClick(Ref<Object>) { Unbuilt("MainMenu2DScript::OnButtonClick"); }
void MainMenu2DScript::OnButtonPress(Ref<Object>, bool) { Unbuilt("MainMenu2DScript::OnButtonPress"); }
void MainMenu2DScript::OnMsgButtonClick(UIMsg&, UIMsg::UIMsgButton) { Unbuilt("MainMenu2DScript::OnMsgButtonClick"); }
void MainMenu2DScript::GoMultiMenuForQuickRegist() { Unbuilt("MainMenu2DScript::GoMultiMenuForQuickRegist"); }
void MainMenu2DScript::Login() { Unbuilt("MainMenu2DScript::Login"); }
void MainMenu2DScript::ConnectToGameServer(const std::string&, int, int, const std::string&, EUserType, bool) { Unbuilt("MainMenu2DScript::ConnectToGameServer"); }
void MainMenu2DScript::UploadDataLogic() { Unbuilt("MainMenu2DScript::UploadDataLogic"); }
void MainMenu2DScript::UpLoadData() { Unbuilt("MainMenu2DScript::UpLoadData"); }
void MainMenu2DScript::OnUploadDataComplete(bool) { Unbuilt("MainMenu2DScript::OnUploadDataComplete"); }
void MainMenu2DScript::GotoMultiMenu() { Unbuilt("MainMenu2DScript::GotoMultiMenu"); }
void MainMenu2DScript::ResetRecordFromServer() { Unbuilt("MainMenu2DScript::ResetRecordFromServer"); }
void MainMenu2DScript::UpdateOrDownloadDataOver() { Unbuilt("MainMenu2DScript::UpdateOrDownloadDataOver"); }
void MainMenu2DScript::LogicServerFailed() { Unbuilt("MainMenu2DScript::LogicServerFailed"); }
void MainMenu2DScript::LogicSavaDataInvalid() { Unbuilt("MainMenu2DScript::LogicSavaDataInvalid"); }
void MainMenu2DScript::OnLoginFail() { Unbuilt("MainMenu2DScript::OnLoginFail"); }
void MainMenu2DScript::ShowMithrilHandleMessage() { Unbuilt("MainMenu2DScript::ShowMithrilHandleMessage"); }
void MainMenu2DScript::InitUserState() { Unbuilt("MainMenu2DScript::InitUserState"); }
void MainMenu2DScript::ShowSaveMessages() { Unbuilt("MainMenu2DScript::ShowSaveMessages"); }
void MainMenu2DScript::CheckRegistration() { Unbuilt("MainMenu2DScript::CheckRegistration"); }
void MainMenu2DScript::StartOnline() { Unbuilt("MainMenu2DScript::StartOnline"); }
void MainMenu2DScript::OpenAchievements() { Unbuilt("MainMenu2DScript::OpenAchievements"); }
void MainMenu2DScript::AskToQuit() { Unbuilt("MainMenu2DScript::AskToQuit"); }
auto MainMenu2DScript::ClickDelayIsOver() const -> bool { return Unbuilt<bool>("MainMenu2DScript::ClickDelayIsOver"); }
auto MainMenu2DScript::UpdateCampaignStart() -> bool { return Unbuilt<bool>("MainMenu2DScript::UpdateCampaignStart"); }
void MainMenu2DScript::UpdateAchievements() { Unbuilt("MainMenu2DScript::UpdateAchievements"); }
void MainMenu2DScript::ShowAdReward() { Unbuilt("MainMenu2DScript::ShowAdReward"); }
void MainMenu2DScript::OnBackKey() { Unbuilt("MainMenu2DScript::OnBackKey"); }
void MainMenu2DScript::UpdateConnection() { Unbuilt("MainMenu2DScript::UpdateConnection"); }
void MainMenu2DScript::UpdateOnlineStart() { Unbuilt("MainMenu2DScript::UpdateOnlineStart"); }
void MainMenu2DScript::OnLoginFailureConfirmed() { Unbuilt("MainMenu2DScript::OnLoginFailureConfirmed"); }
void MainMenu2DScript::OnRegistrationConfirmed() { Unbuilt("MainMenu2DScript::OnRegistrationConfirmed"); }
void MainMenu2DScript::OnBindOrLogin(UIMsg::UIMsgButton) { Unbuilt("MainMenu2DScript::OnBindOrLogin"); }
void MainMenu2DScript::ShowPanel(const std::string&, uint8_t, uint8_t) { Unbuilt("MainMenu2DScript::ShowPanel"); }
void OptionMainPageScript::Describe(Fields&) { Unbuilt("OptionMainPageScript::Describe"); }
void OptionMainPageScript::Start() { Unbuilt("OptionMainPageScript::Start"); }
void OptionMainPageScript::OnMsgButtonClick(UIMsg&, UIMsg::UIMsgButton) { Unbuilt("OptionMainPageScript::OnMsgButtonClick"); }
void OptionMainPageScript::ChangeToAccountPage() { Unbuilt("OptionMainPageScript::ChangeToAccountPage"); }
void OptionMainPageScript::OpenAccountPage() { Unbuilt("OptionMainPageScript::OpenAccountPage"); }
void OptionMainPageScript::ShowUnableMsg() { Unbuilt("OptionMainPageScript::ShowUnableMsg"); }
void OptionMainPageScript::OnClick(Ref<Object>) { Unbuilt("OptionMainPageScript::OnClick"); }
void OptionMainPageScript::OpenPage(Ref<Object>) { Unbuilt("OptionMainPageScript::OpenPage"); }
void OptionMainPageScript::OpenMenuOnlyPage(Ref<Object>) { Unbuilt("OptionMainPageScript::OpenMenuOnlyPage"); }
void OptionMainPageScript::GoBack() { Unbuilt("OptionMainPageScript::GoBack"); }
void OptionMainPageScript::StartAccountFlow() { Unbuilt("OptionMainPageScript::StartAccountFlow"); }
void OptionMainPageScript::OnBindOrLogin(UIMsg::UIMsgButton) { Unbuilt("OptionMainPageScript::OnBindOrLogin"); }
auto OptionUIScript::Open(bool) -> Ref<OptionUIScript> { return Unbuilt<Ref<OptionUIScript>>("OptionUIScript::Open"); }
void OptionUIScript::Describe(Fields&) { Unbuilt("OptionUIScript::Describe"); }
void OptionUIScript::OnCreate() { Unbuilt("OptionUIScript::OnCreate"); }
void OptionUIScript::Start() { Unbuilt("OptionUIScript::Start"); }
void OptionUIScript::SetIsInMainMenu(bool) { Unbuilt("OptionUIScript::SetIsInMainMenu"); }
void OptionUIScript::SetTip(const std::string&) { Unbuilt("OptionUIScript::SetTip"); }
void OptionUIScript::Exit() { Unbuilt("OptionUIScript::Exit"); }
auto OptionUIScript::GetMainPageScript() const -> Ref<OptionMainPageScript> { return Unbuilt<Ref<OptionMainPageScript>>("OptionUIScript::GetMainPageScript"); }
void OptionUIScript::HideTip() { Unbuilt("OptionUIScript::HideTip"); }
void PlayerInfoUI::InitByUserState(UserState&, bool) { Unbuilt("PlayerInfoUI::InitByUserState"); }

}  // namespace zy
