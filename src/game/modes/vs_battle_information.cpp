/*
 * Keeps the latest kill and reads the team scores from the local player's side.
 */
#include "game/modes/vs_battle_information.h"

#include "base/numbers.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/player/local_player.h"

namespace zy {

namespace {

// The world and the local player must both exist.
int LocalTeam() { return static_cast<int>(GameApp::GetInstance().GetGameWorld()->GetLocalPlayer()->Team); }

}  // namespace

void VSBattleInformation::AddWhoKillsWho(const std::string& killerName, const std::string& killedName) {
    whoKillsWhoList.assign(1, {killerName, killedName});
}

void VSBattleInformation::ClearAll() {
    TopScore.Clear();
    TeamScores = {};
    whoKillsWhoList.clear();
}

int VSBattleInformation::GetMyTeamScore() const { return At(TeamScores, LocalTeam()); }

// Works because there are exactly two teams, numbered 0 and 1: for team 1 it reads entry 0.
int VSBattleInformation::GetEnemyTeamScore() const { return At(TeamScores, 1 - LocalTeam()); }

}  // namespace zy
