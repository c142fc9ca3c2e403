// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/menus/loadout/compare_record_ui.h"
#include "game/menus/loadout/loadout_ui_script.h"
#include "game/menus/loadout/lobby_script.h"

namespace zy {

// Each definition passes its own qualified name to Unbuilt as plain text, so renaming a method
// means changing the string as well. Those with a result also give their return type as the
// template argument, and it has to agree with the declared one.
auto CompareRecordUI::Open() -> Ref<CompareRecordUI> { return Unbuilt<Ref<CompareRecordUI>>("CompareRecordUI::Open"); }
void CompareRecordUI::ShowUseLocalButton(bool) { Unbuilt("CompareRecordUI::ShowUseLocalButton"); }
auto LoadoutPageScript::IsCoopTabSelected() const -> bool { return Unbuilt<bool>("LoadoutPageScript::IsCoopTabSelected"); }
auto LoadoutPageScript::GetSelectedVSTabId() const -> int { return Unbuilt<int>("LoadoutPageScript::GetSelectedVSTabId"); }
void LoadoutPageScript::RefreshLoadout() { Unbuilt("LoadoutPageScript::RefreshLoadout"); }
void LoadoutPageScript::LeaveCustomize() { Unbuilt("LoadoutPageScript::LeaveCustomize"); }
// The parameters have no names because the body does not use them: neither the outfit nor the flag
// reaches Unbuilt, which gets the method's name alone.
void LoadoutPageScript::ChangeAvatar(const Outfit&, bool) { Unbuilt("LoadoutPageScript::ChangeAvatar"); }
// The caller receives whatever Unbuilt returns for a Ref<Object>; no model is looked up here.
auto LoadoutPageScript::GetModel() const -> Ref<Object> { return Unbuilt<Ref<Object>>("LoadoutPageScript::GetModel"); }
void LoadoutUIScript::SaveCurrentCustomize() { Unbuilt("LoadoutUIScript::SaveCurrentCustomize"); }
void LoadoutUIScript::HideLoadoutUI() { Unbuilt("LoadoutUIScript::HideLoadoutUI"); }
void LobbyScript::ShowLobbyUI() { Unbuilt("LobbyScript::ShowLobbyUI"); }
void LobbyScript::CheckFriendNotify() { Unbuilt("LobbyScript::CheckFriendNotify"); }
void LobbyScript::OnRegistComplete() { Unbuilt("LobbyScript::OnRegistComplete"); }
void LobbyScript::OnMsgButtonClick(UIMsg&, UIMsg::UIMsgButton) { Unbuilt("LobbyScript::OnMsgButtonClick"); }

}  // namespace zy
