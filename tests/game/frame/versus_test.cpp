/*
 * Tests the clock, score board, flag and mode questions of versus play. The clock is set directly
 * or moved by Update, which uses the time of the engine's last step. The flag test runs a whole
 * Battle in its own scene and counts the requests that pass a RequestTap.
 */
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/frame/game_app.h"
#include "game/modes/vs_battle_information.h"
#include "game/modes/vs_clock.h"
#include "game/net/battle/versus_requests.h"
#include "game/net/lobby.h"
#include "game/net/request_tap.h"
#include "support/battle.h"

namespace zy {
namespace {

TEST(VSClock, CountsSecondsFromOneAndStopsAtItsLength) {
    VSClock clock;
    clock.SetTotalGameSeconds(40);
    // This is no plain rounding: below half a second the count is 0, at 0.5 it is already 1, and
    // at the full length of 40 it is 41.
    for (const auto& [elapsed, seconds] : {std::pair{0.49f, 0}, {0.5f, 1}, {1.0f, 2}, {40.0f, 41}}) {
        clock.SetCurrentTime(elapsed);
        EXPECT_EQ(clock.GetCurrentTimeSeconds(), seconds);
    }
    // 40 - 10 puts the clock at 30, and Update leaves it there.
    clock.SetTimeLeft(10);
    Engine::Step();
    clock.Update();
    EXPECT_EQ(clock.GetCurrentTime(), 30) << "it has not been started";
    // Past the end: the time left comes out as 0, not as 40 - 99 = -59.
    clock.SetCurrentTime(99);
    clock.Update();
    EXPECT_EQ(clock.GetTimeLeft(), 0);
    EXPECT_TRUE(clock.IsGameOver());
    clock.Restart();
    clock.Update();
    EXPECT_GT(clock.GetCurrentTime(), 0);
}

TEST(VSBattleInformation, ScoresAreSeenFromTheLocalTeam) {
    Battle battle;
    VSBattleInformation& board = battle.World().BattleInfo();
    board.TeamScores = {3, 8};
    // The second score is Red's, so for a red soldier 8 is the own score and 3 the enemy's.
    battle.Soldier().Team = TeamName::Red;
    EXPECT_EQ(board.GetMyTeamScore(), 8);
    EXPECT_EQ(board.GetEnemyTeamScore(), 3);
    board.AddWhoKillsWho("a", "b");
    board.AddWhoKillsWho("c", "d");
    EXPECT_EQ(board.GetLastWhoKillsWho()->killerName, "c");
    board.ClearAll();
    EXPECT_FALSE(board.GetLastWhoKillsWho());
}

TEST(FlagField, TheMasterAsksForAFlagAtTheStartAndWhenItHasBeenMissingForLong) {
    Resources::Define(R"(<Resources><Scene path="Field">
        <BattleRig/><PlayerSpawns/><Object name="Flag spot" tag="FlagSpawn" position="5 0 5"/>
    </Scene></Resources>)");
    int flagsAskedFor = 0;
    // The tap sees other requests too; the cast gives null for those, so they are not counted.
    const RequestTap tap(
        [&](const Request& request) { flagsAskedFor += dynamic_cast<const DropTheFlagRequest*>(&request) != nullptr; });
    // Mode, master flag and tap must be in place before the Battle is made, because the first
    // request goes out while it is being built.
    GameApp::GetInstance().GetGameMode() = {NetworkType::MultiPlayer_Internet, Mode::VS_CTF_TDM};
    Lobby::GetInstance().IsMasterPlayer = true;
    Battle battle({.scene = "Field"});
    GameWorld& world = battle.World();
    EXPECT_EQ(flagsAskedFor, 1);

    world.DropTheFlag(5, 0, 5);
    // The time with the flag in the field does not count towards the wait. That begins when the
    // flag is hidden: after 19 nothing has been asked, after 21 the second request is out.
    battle.Step(21);
    EXPECT_TRUE(world.FlagObject() && world.FlagDirObj()->ActiveSelf());
    world.HideTheFlag();
    battle.Step(19);
    EXPECT_EQ(flagsAskedFor, 1);
    battle.Step(2);
    EXPECT_EQ(flagsAskedFor, 2);

    world.VSTimeStopResume();
    EXPECT_FALSE(world.FlagClock()->GetClockRunning()) << "there is nobody to play against";
}

TEST(GameMode, OnlineKindsHoldOnlineOnly) {
    GameMode mode{NetworkType::Single, Mode::Survival};
    EXPECT_FALSE(mode.IsCoopMode());
    mode = {NetworkType::MultiPlayer_Internet, Mode::VS_CTF_FFA};
    EXPECT_TRUE(mode.IsVSMode() && mode.IsCatchTheFlagMode() && mode.IsUsePvpCustomizeMode());
    // With an argument, IsVSMode is not a comparison with the current mode: it says no to
    // VS_CTF_FFA although that mode is set.
    EXPECT_FALSE(mode.IsTeamMode() || mode.IsVSMode(Mode::VS_CTF_FFA));
    mode.ModePlay = Mode::GIANT_BETRAYAL;
    // Here the teams are players against a boss, so it is a team mode without being player against
    // player.
    EXPECT_TRUE(mode.IsTeamMode() && mode.IsBossVSPlayer());
    EXPECT_FALSE(mode.IsPlayerVSPlayer() || mode.IsUsePvpCustomizeMode());
}

}  // namespace
}  // namespace zy
