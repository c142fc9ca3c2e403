/*
 * Holds helpers shared by the HUD's pieces, which read the current mission, profile and level
 * afresh at each call and keep no state.
 */
#include "game/hud/hud_context.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "engine/core/scene.h"
#include "game/menus/loadout/mission_select_ui_script.h"
#include "game/missions/mission.h"
#include "game/missions/mission_manager.h"
#include "game/profile/level_config.h"
#include "gui/sprite.h"
#include "gui/tween.h"

namespace zy::HudContext {

void ReplayTweens(const Object& object) {
    for (const Ref<gui::Tween>& tween : object.GetComponents<gui::Tween>()) tween->Replay();
}

std::string WithoutLineBreaks(const std::string& text) { return Replace(Replace(text, "\n", ""), "\r", ""); }

Ref<Mission> MissionOfRow(int row) {
    // A missing mission is logged, while an EMPTY one is an ordinary gap in the stage; callers get
    // null for both.
    const Ref<Mission> mission = MissionManager::GetInstance().GetCurrentStageMission(row);
    if (!mission) Log("Mission is NULL, mission id = {}", row + 1);
    return mission && mission->Type != MissionType::EMPTY ? mission : nullptr;
}

void ShowBossHealth(gui::Sprite& fill, float share) {
    const Rect bar = fill.LocalRect();
    // On a bar 200 by 10 the least fill is 0.05, so a share of 0.01 draws as 0.05 and 0 stays
    // empty.
    const float square = bar.width > 0 ? std::min(bar.height / bar.width, 1.0f) : 0;
    fill.SetFillAmount(share > 0 ? std::max(share, square) : 0);
}

void ReloadSelectedLevel() {
    const UserState& profile = DeviceProfile();
    const int stage = profile.GetSelectedStageIndex();
    const int subStage = profile.GetSelectedSubStageIndex();
    MissionSelectUIScript::ShowLoadingPage(profile.GetSelectedDifficultMode(), stage, subStage);
    const LevelConfig* level = profile.GetLevelConfig(stage, subStage);
    // Without a config for the selection, the running scene is loaded again.
    GameWorld::LoadLevel(level ? level->levelName : Scene::Name(), ELevelType::GAME);
}

}  // namespace zy::HudContext
