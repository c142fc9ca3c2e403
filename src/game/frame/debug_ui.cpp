/*
 * Draws the overlay anew at each OnGUI call, handing out rows from the top down: the battle's
 * lines first if there is a world, then the protocol line while it is fresh. The static setter
 * reaches the overlay through the instance that OnCreate stored.
 */
#include "game/frame/debug_ui.h"

#include "base/log.h"
#include "engine/core/time.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/missions/mission.h"
#include "game/missions/mission_manager.h"
#include "game/player/local_player.h"

namespace zy {

namespace {

constexpr float PROTOCOL_SECONDS = 5;
constexpr Rect FIRST_ROW{10, 120, 260, 30};

}  // namespace

ZY_COMPONENT(DebugUI);

void DebugUI::SetProtocol(const std::string& address) {
    if (!sInstance) return;
    sInstance->mProtocol = address;
    sInstance->mProtocolTime = Time::RealNow();
}

void DebugUI::OnCreate() { sInstance = this; }

void DebugUI::OnGUI() {
    // Without this reset each drawing would go on below the previous one and run off the screen.
    mRow = 0;
    if (GameApp::GetInstance().GetGameWorld()) ShowBattle();
    if (Time::RealNow() - mProtocolTime < PROTOCOL_SECONDS) Label(NextRow(), mProtocol);
}

void DebugUI::ShowBattle() {
    GameWorld& world = *GameApp::GetInstance().GetGameWorld();
    LocalPlayer& player = *world.GetLocalPlayer();
    Label(NextRow(), fmt::format("Enemies {}  Kills {}", world.GetEnemies().size(), world.TotalEnemyKilled));
    const MissionManager& missions = MissionManager::GetInstance();
    if (const Ref<Mission> mission = missions.IsInited() ? missions.GetCurrentStageMission(0) : nullptr) {
        Label(NextRow(), fmt::format("Mission {}  Trigger {}", mission->ID, mission->ActionCounter()));
    }
    // The caption tells what a press will do, not the present state.
    if (Button(NextRow(), world.CanSpawnEnemy() ? "Stop spawning" : "Start spawning")) world.ToggleSpawnEnemySwitch();
    if (Button(NextRow(), player.IsInvincible() ? "Be mortal" : "Be invincible")) player.ToggleInvincible();
    if (Button(NextRow(), "Spawn companion")) world.TrySpawnZyVoid(player);
    if (Button(NextRow(), "Spawn partner")) world.CreateRobot();
}

Rect DebugUI::NextRow() {
    Rect row = FIRST_ROW;
    // Rows are 30 high with a gap of 4, so they start at 120, 154, 188 and so on. The counter
    // advances after its use.
    row.y += (row.height + 4) * mRow++;
    return row;
}

}  // namespace zy
