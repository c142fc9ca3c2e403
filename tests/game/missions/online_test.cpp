// What the missions do in a room: the boss pair, its gold, and what a newcomer is told of the pickups.
#include "game/bosses/boss_coop.h"
#include "game/bosses/enemy_boss.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/missions/mission_boss.h"
#include "game/net/battle/enemy_requests.h"
#include "game/net/lobby.h"
#include "game/net/request_tap.h"
#include "game/player/local_player.h"
#include "support/battle.h"

namespace zy {
namespace {

TEST(OnlineBossMission, ThePairComesInAndTheGoldGoesByTheShareOfTheDamage) {
    // The battle runs without a mission of its own, so the MissionBoss below is the one that the
    // test starts and asks by hand.
    Battle battle({.scene = "Campaign01_boss_test", .withoutMission = true});
    // Mode, master and boss types are all set before LevelStart, which brings the bosses in by
    // them.
    GameApp::GetInstance().GetGameMode() = {NetworkType::MultiPlayer_Internet, Mode::Boss};
    Lobby::GetInstance().IsMasterPlayer = true;
    Battle::Profile().Boss1Type = EnemyType::SLASHER;
    Battle::Profile().Boss2Type = EnemyType::VEREZAROZI;
    int spawnRequests = 0;
    // The tap must be in place before LevelStart, or the spawn requests would go by uncounted. The
    // cast gives null for any other kind of request, and `!!` turns the result into 0 or 1.
    const RequestTap tap(
        [&](const Request& request) { spawnRequests += !!dynamic_cast<const EnemySpawnRequest*>(&request); });

    MissionBoss mission;
    mission.LevelStart();
    const std::vector<Ref<EnemyBoss>>& bosses = mission.GetBossList();
    ASSERT_EQ(bosses.size(), 2u);
    EXPECT_EQ(bosses[0]->EnemyType, EnemyType::SLASHER);
    EXPECT_EQ(bosses[1]->EnemyType, EnemyType::VEREZAROZI);
    EXPECT_TRUE(battle.World().GetEnemyByID("E_99") == bosses[0] && battle.World().GetEnemyByID("E_100") == bosses[1]);
    EXPECT_TRUE(battle.World().GetBossCoop());
    EXPECT_EQ(spawnRequests, 2) << "the master tells the room of both";
    EXPECT_EQ(battle.World().BossTotalHp, bosses[0]->MaxHp() + bosses[1]->MaxHp());
    EXPECT_EQ(mission.GetBoss2ProgressPercentage(), 1);

    GameWorld& world = battle.World();
    // Round figures replace the real totals, after the check of the summed health above, so that
    // the share can be worked out by hand.
    world.OnlineBossGold = 1000;
    world.OnlineBossMithril = 7;
    world.PlayerCountForBoss = 2;
    world.BossTotalHp = 10'000;
    world.BossTotalDamage = 2000;
    // The boss is put into its dead state directly and not by a hit; IsDead may turn true some
    // steps later, hence the wait of up to ten seconds.
    bosses[0]->SetState(Enemy::DEAD_STATE());
    ASSERT_TRUE(battle.StepUntil([&] { return bosses[0]->IsDead(); }, 10));
    EXPECT_EQ(mission.CheckIfComplete(), EMissionProcess::NORMAL) << "one of the two still stands";
    bosses[1]->SetState(Enemy::DEAD_STATE());
    ASSERT_TRUE(battle.StepUntil([&] { return bosses[1]->IsDead(); }, 10));
    // Read after the second death but before CheckIfComplete, which pays the gold as it reports
    // success; the difference is then the payment alone, whatever he had before.
    const int cash = battle.Soldier().GetBossCash();
    EXPECT_EQ(mission.CheckIfComplete(), EMissionProcess::SUCCESS);
    EXPECT_EQ(battle.Soldier().GetBossCash() - cash, 700) << "1000 x (2000 x 1 / 10000 + 0.5)";
    EXPECT_EQ(battle.Soldier().GetBossMithril(), 7);
}

}  // namespace
}  // namespace zy
