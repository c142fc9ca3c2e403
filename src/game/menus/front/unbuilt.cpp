// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/menus/front/loading_ui_script.h"
#include "game/menus/front/main_menu_2d_script.h"

namespace zy {

void LoadingUIScript::StartLoading(const std::string&, const std::string&) { Unbuilt("LoadingUIScript::StartLoading"); }
auto LoadingUIScript::GetRandomTip() const -> std::string { return Unbuilt<std::string>("LoadingUIScript::GetRandomTip"); }
void MainMenu2DScript::InitLanguage() { Unbuilt("MainMenu2DScript::InitLanguage"); }
void MainMenu2DScript::ShowMithrilHandleMessage() { Unbuilt("MainMenu2DScript::ShowMithrilHandleMessage"); }

}  // namespace zy
