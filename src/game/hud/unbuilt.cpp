// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/companions/zy_void_data_manager.h"
#include "game/hud/coop_result_page_ui.h"
#include "game/hud/hud_online.h"
#include "game/hud/pvp_result_page_ui.h"
#include "game/hud/skill_stick.h"
#include "game/hud/ui_radar.h"
#include "game/skills/advanced_skill.h"

namespace zy {

// The result type must be spelled out as the template argument, since a name is all that is passed
// and a result type can't be deduced from it. The string repeats the qualified name by hand, so a
// renamed method changes in both places.
auto CoopResultPageUI::GetNeedWaitZyVoidDrop() const -> ZyVoidDataManager::EZyVoidGetRewardState { return Unbuilt<ZyVoidDataManager::EZyVoidGetRewardState>("CoopResultPageUI::GetNeedWaitZyVoidDrop"); }
// The parameters stay unnamed because nothing here reads them, but their types must still match
// the class's declaration.
void HUDOnline::ActiveBombPage(float, AdvancedSkill::EMissleType, int) { Unbuilt("HUDOnline::ActiveBombPage"); }
void HUDOnline::ActiveRebirthPage() { Unbuilt("HUDOnline::ActiveRebirthPage"); }
void HUDOnline::OpenScorePage(bool) { Unbuilt("HUDOnline::OpenScorePage"); }
void HUDOnline::Exit() { Unbuilt("HUDOnline::Exit"); }
void HUDOnline::ForceExit() { Unbuilt("HUDOnline::ForceExit"); }
void PVPResultPageUI::Exit() { Unbuilt("PVPResultPageUI::Exit"); }
void PVPResultPageUI::RestartGame() { Unbuilt("PVPResultPageUI::RestartGame"); }
void SkillStick::SetSkill(int, int) { Unbuilt("SkillStick::SetSkill"); }
void SkillStick::SetTimer(int) { Unbuilt("SkillStick::SetTimer"); }
void SkillStick::SetTimerNull() { Unbuilt("SkillStick::SetTimerNull"); }
void SkillStick::OnPress(bool) { Unbuilt("SkillStick::OnPress"); }
void SkillStick::OnCastBossSkill() { Unbuilt("SkillStick::OnCastBossSkill"); }
// A radar method that gets a body in another source file must lose its line here, or the linker
// finds it defined twice.
void UIRadar::ShowFlag(UIRadar::Keys&) { Unbuilt("UIRadar::ShowFlag"); }
// False stands for a respawn page that has closed, so a caller reads whatever comes back here as
// that answer. No key is added.
auto UIRadar::UpdateRespawnPage(UIRadar::Keys&) -> bool { return Unbuilt<bool>("UIRadar::UpdateRespawnPage"); }
void UIRadar::ShowRemotePlayers(UIRadar::Keys&) { Unbuilt("UIRadar::ShowRemotePlayers"); }
void UIRadar::RefreshRemotePlayers() { Unbuilt("UIRadar::RefreshRemotePlayers"); }
void UIRadar::UpdateStrikePage() { Unbuilt("UIRadar::UpdateStrikePage"); }
void UIRadar::SpecialForKOH_Domination(UIRadar::Keys&) { Unbuilt("UIRadar::SpecialForKOH_Domination"); }
void UIRadar::UpdateMutantClock() { Unbuilt("UIRadar::UpdateMutantClock"); }

}  // namespace zy
