// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/frame/ui/memory_manager.h"
#include "game/frame/ui/ui_atlas_manager.h"
#include "game/frame/ui/ui_info_box.h"
#include "game/frame/ui/ui_localization_x.h"
#include "game/frame/ui/ui_money_status.h"
#include "game/frame/ui/ui_msg_box.h"

namespace zy {

// Every function here has a single statement as its body: it passes its own qualified name, as a
// string, to Unbuilt. Functions with a result use the template form and return what it gives back,
// while the void ones call the plain form. No member is read or written and the arguments are left
// unnamed, so the functions share no state and may be called in whatever order. The strings are
// typed by hand and the compiler doesn't compare them with the functions, so a renamed function
// needs its string changed too.
void UIMsg::Describe(Fields&) { Unbuilt("UIMsg::Describe"); }
void UIMsg::OnCreate() { Unbuilt("UIMsg::OnCreate"); }
void UIMsg::Update() { Unbuilt("UIMsg::Update"); }
// The template argument repeats the whole return type, reference included. With plain std::string
// the function would return a reference to a temporary that dies at the end of the statement.
auto UIMsg::Text() const -> const std::string& { return Unbuilt<const std::string&>("UIMsg::Text"); }
void UIMsg::Answer(UIMsg::UIMsgButton) { Unbuilt("UIMsg::Answer"); }
void UIMsg::FitToText() { Unbuilt("UIMsg::FitToText"); }
// The result type can't be deduced from the string, so it is spelled out a second time in the
// call. Change both together.
auto UIMsgBox::GetInstance() -> Ref<UIMsgBox> { return Unbuilt<Ref<UIMsgBox>>("UIMsgBox::GetInstance"); }
void UIMsgBox::Describe(Fields&) { Unbuilt("UIMsgBox::Describe"); }
void UIMsgBox::OnCreate() { Unbuilt("UIMsgBox::OnCreate"); }
auto UIMsgBox::ShowMessage(UIMsgListener*, const std::string&, uint8_t, uint8_t, bool, float) -> Ref<UIMsg> { return Unbuilt<Ref<UIMsg>>("UIMsgBox::ShowMessage"); }
void UIMsgBox::ShowConfirmMessage(const std::string&) { Unbuilt("UIMsgBox::ShowConfirmMessage"); }
void UIMsgBox::ShowErrorCodeMessage(int) { Unbuilt("UIMsgBox::ShowErrorCodeMessage"); }
// Both overloads pass the same string, so the name alone doesn't tell which of the two was called.
void UIMsgBox::ShowErrorCodeMessage(UIMsgListener*, int, uint8_t) { Unbuilt("UIMsgBox::ShowErrorCodeMessage"); }
void UIMsgBox::ShowReview(UIMsgListener*) { Unbuilt("UIMsgBox::ShowReview"); }
void UIMsgBox::ShowExitGameMessage(UIMsgListener*) { Unbuilt("UIMsgBox::ShowExitGameMessage"); }
void UIMsgBox::ShowNetworkTimeoutMessage(UIMsgListener*) { Unbuilt("UIMsgBox::ShowNetworkTimeoutMessage"); }
void UIMsgBox::ShowException(UIMsgListener*) { Unbuilt("UIMsgBox::ShowException"); }
void UIMsgBox::ShowForceLogoutMessage() { Unbuilt("UIMsgBox::ShowForceLogoutMessage"); }
void UIMsgBox::ShowMithrilNotEnoughMessage(UIMsgListener*) { Unbuilt("UIMsgBox::ShowMithrilNotEnoughMessage"); }
void UIMsgBox::ShowMoneyNotEnoughMessage(UIMsgListener*) { Unbuilt("UIMsgBox::ShowMoneyNotEnoughMessage"); }
void UIMsgBox::ShowOptionUnabledMessage(UIMsgListener*) { Unbuilt("UIMsgBox::ShowOptionUnabledMessage"); }
// Five ints stand side by side, so a caller that swaps two of them still compiles. Only the
// declared order keeps them apart.
void UIMsgBox::ShowExtraGoldAndMithrilMessage(UIMsgListener*, int, int, int, int, int) { Unbuilt("UIMsgBox::ShowExtraGoldAndMithrilMessage"); }
void UIMsgBox::CloseMessage() { Unbuilt("UIMsgBox::CloseMessage"); }
auto UIMsgBox::IsMessageShow() const -> bool { return Unbuilt<bool>("UIMsgBox::IsMessageShow"); }
// The call names uint8_t exactly. A wider type such as int would also compile, and its value would
// be cut to eight bits on return.
auto UIMsgBox::GetCurrentMessageEventID() const -> uint8_t { return Unbuilt<uint8_t>("UIMsgBox::GetCurrentMessageEventID"); }
void UIMsgBox::OnMsgButtonClick(UIMsg&, UIMsg::UIMsgButton) { Unbuilt("UIMsgBox::OnMsgButtonClick"); }
auto UIMsgBox::PanelOfType(uint8_t) const -> Ref<UIMsg> { return Unbuilt<Ref<UIMsg>>("UIMsgBox::PanelOfType"); }
void MemoryManager::FreeWidgetAssets(Ref<Object>) { Unbuilt("MemoryManager::FreeWidgetAssets"); }
void MemoryManager::FreeWidget(Ref<Object>) { Unbuilt("MemoryManager::FreeWidget"); }
void UIAtlasManager::UpdateMatInGame() { Unbuilt("UIAtlasManager::UpdateMatInGame"); }
void UIAtlasManager::UpdateMatOutOfGame() { Unbuilt("UIAtlasManager::UpdateMatOutOfGame"); }
void UIInfoBox::Describe(Fields&) { Unbuilt("UIInfoBox::Describe"); }
void UIInfoBox::Update() { Unbuilt("UIInfoBox::Update"); }
void UIInfoBox::AddInfo(const std::string&, const std::string&, const std::string&) { Unbuilt("UIInfoBox::AddInfo"); }
void UIInfoBox::Show(const UIInfoBox::Info&) { Unbuilt("UIInfoBox::Show"); }
void UILocalizationX::Describe(Fields&) { Unbuilt("UILocalizationX::Describe"); }
void UILocalizationX::SetText(const std::string&) { Unbuilt("UILocalizationX::SetText"); }
void UILocalizationX::Refresh() { Unbuilt("UILocalizationX::Refresh"); }
void UIMoneyStatus::Describe(Fields&) { Unbuilt("UIMoneyStatus::Describe"); }
void UIMoneyStatus::OnEnable() { Unbuilt("UIMoneyStatus::OnEnable"); }
void UIMoneyStatus::Update() { Unbuilt("UIMoneyStatus::Update"); }
void UIMoneyStatus::Refresh() { Unbuilt("UIMoneyStatus::Refresh"); }

}  // namespace zy
