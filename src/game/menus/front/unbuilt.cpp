// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/menus/front/account_pages.h"
#include "game/menus/front/login_page_script.h"

namespace zy {

// Each body in this file hands its own qualified name to Unbuilt and does nothing more: no
// argument is read and no member is touched. The name is a plain string, so renaming a method
// means changing its string too.
void NewPasswordScript::Open() { Unbuilt("NewPasswordScript::Open"); }
void QuickRegisterScript::Open(bool, int, bool) { Unbuilt("QuickRegisterScript::Open"); }
// LoginPageScript below has a method of the same name, so the class prefix in the string is what
// tells the two apart.
void EditNamePageScript::Register_CheckNickNameResult(int) { Unbuilt("EditNamePageScript::Register_CheckNickNameResult"); }
void EditNamePageScript::OnButtonClick(Ref<Object>) { Unbuilt("EditNamePageScript::OnButtonClick"); }
void FriendUI::SetForOfflineSummon() { Unbuilt("FriendUI::SetForOfflineSummon"); }
void FriendUI::RefreshPage() { Unbuilt("FriendUI::RefreshPage"); }
void FriendUI::OnMsgButtonClick(UIMsg&, UIMsg::UIMsgButton) { Unbuilt("FriendUI::OnMsgButtonClick"); }
// Takes no arguments and leaves the page's state as it was.
void LoginPageScript::OnEnable() { Unbuilt("LoginPageScript::OnEnable"); }
void LoginPageScript::OnMsgButtonClick(UIMsg&, UIMsg::UIMsgButton) { Unbuilt("LoginPageScript::OnMsgButtonClick"); }
void LoginPageScript::Register_CheckEmailResult(int) { Unbuilt("LoginPageScript::Register_CheckEmailResult"); }
void LoginPageScript::Register_CheckNickNameResult(int) { Unbuilt("LoginPageScript::Register_CheckNickNameResult"); }
void LoginPageScript::Register_CheckPasswordResult(int) { Unbuilt("LoginPageScript::Register_CheckPasswordResult"); }
void LoginPageScript::FetchFacebookPhoto() { Unbuilt("LoginPageScript::FetchFacebookPhoto"); }

}  // namespace zy
