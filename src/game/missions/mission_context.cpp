/*
 * Gives missions one place to reach the battle around them. Each call asks the app, the world or
 * the HUD afresh, so nothing is kept here from one battle to the next, and callers test the world,
 * soldier, panel and radar before use.
 */
#include "game/missions/mission_context.h"

#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/hud/mission_details_hud.h"
#include "game/hud/ui_radar.h"
#include "game/missions/mission_manager.h"
#include "game/player/local_player.h"

namespace zy::Missions {

UserState& Profile() { return GameApp::GetInstance().GetUserState(); }
const GameMode& TheMode() { return GameApp::GetInstance().GetGameMode(); }
Ref<GameWorld> World() { return GameApp::GetInstance().GetGameWorld(); }
Ref<LocalPlayer> Soldier() { return World() ? World()->GetLocalPlayer() : nullptr; }
Ref<MissionDetailsHUD> Panel() { return MissionDetailsHUD::mInstance; }
Ref<UIRadar> Radar() { return UIRadar::mInstance; }

bool DecidesForAll() { return GameUnit::IsMasterPlayer(); }

int KillsOfTheParty() {
    // With no soldier, or online with no world, the tally is 0.
    if (TheMode().IsSingle()) return Soldier() ? Soldier()->Kills : 0;
    return World() ? World()->TotalEnemyKilled : 0;
}

void ShowMarker(Object& marker) { MissionManager::SetMissionSceneObjectState(marker, true); }
void HideMarker(Object& marker) { MissionManager::SetMissionSceneObjectState(marker, false); }

void PointOut(const std::string& radarKey, Vector3 position) {
    // If either HUD part is missing, neither the radar nor the panel is touched.
    if (!Radar() || !Panel()) return;
    Radar()->RefreshTargetEffect(radarKey, position);
    Panel()->RefreshMission();
}

}  // namespace zy::Missions
