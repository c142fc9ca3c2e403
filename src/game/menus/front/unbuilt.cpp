// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/menus/front/login_page_script.h"
#include "game/menus/front/player_info_ui.h"

namespace zy {

void LoginPageScript::OnEnable() { Unbuilt("LoginPageScript::OnEnable"); }
void PlayerInfoUI::InitByUserState(UserState&, bool) { Unbuilt("PlayerInfoUI::InitByUserState"); }

}  // namespace zy
