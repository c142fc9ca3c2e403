/*
 * Checks how enemies behave in an internet battle, both on the master client and on the others. No
 * server takes part: what the client sends is caught by a RequestTap, and what a server would send
 * is played by calling ApplyStateMessage and OnHitResponse directly. The role lives in the shared
 * GameApp and Lobby instances, so each test calls GoOnline before it steps, strikes or messages an
 * enemy.
 */
#include "enemy_helpers.h"
#include "game/enemies/kinds/stalker.h"
#include "game/frame/game_app.h"
#include "game/net/battle/enemy_requests.h"
#include "game/net/lobby.h"
#include "game/net/request_tap.h"

namespace zy {
namespace {

constexpr int MY_CHANNEL = 7;

// Enemies are stepped by hand: without a server the rest of the battle cannot go online.
class OnlineEnemy : public testing::Test {
protected:
    void GoOnline(bool master) {
        GameApp::GetInstance().GetGameMode() = {NetworkType::MultiPlayer_Internet, Mode::Survival};
        Lobby::GetInstance().IsMasterPlayer = master;
        Lobby::GetInstance().SetChannelID(MY_CHANNEL);
    }

    // Moves the shared clock before each logic call, and runs the logic of this one enemy only.
    static void Step(Enemy& enemy, int frames) {
        for (int i = 0; i < frames; ++i) {
            Time::Advance(Time::STEP);
            enemy.DoLogic(Time::STEP);
        }
    }

    Battle battle;
    // Spawned while the fixture is built, so both enemies exist before GoOnline sets the role.
    Enemy& drone = battle.Spawn(EnemyType::DRONE, {0, 0, 19});
    Enemy& stalker = battle.Spawn(EnemyType::STALKER, {5, 0, 19});
};

TEST_F(OnlineEnemy, TheMasterReportsNodeIdsAndKeepsReportingAChase) {
    GoOnline(true);
    std::vector<int> states;
    const RequestTap tap([&](const Request& request) {
        if (auto* state = dynamic_cast<const EnemyStateRequest*>(&request)) states.push_back(state->GetBytes().at(6));
    });
    Enemy& scorpion = battle.Spawn(EnemyType::SCORPION, {0, 0, 19});
    Time::Advance(5);
    Step(scorpion, 70);
    EXPECT_EQ(states, (std::vector{8, 8}));
}

TEST_F(OnlineEnemy, OtherClientsDecideNothingAndGlideToReportedPositions) {
    GoOnline(false);
    Step(stalker, 60);
    EXPECT_TRUE(stalker.IsIn(Enemy::IDLE_STATE()));

    const Vector3 start = stalker.GetPosition();
    stalker.ApplyStateMessage(0, start + Vector3{3, 0, 0});
    Step(stalker, 10);
    // One metre of three after 10 frames; the next 40 are more than the rest needs at that pace,
    // so the second check also shows that it stops at the reported place.
    EXPECT_NEAR(stalker.GetPosition().x, start.x + 1, 0.001f);
    Step(stalker, 40);
    EXPECT_NEAR(stalker.GetPosition().x, start.x + 3, 0.001f);

    // 7 is the Stalker's own node id for its leap; ids differ between kinds.
    stalker.ApplyStateMessage(7, stalker.GetPosition());
    EXPECT_TRUE(stalker.IsIn(Stalker::JUMP_ATTACK_STATE()));
}

TEST_F(OnlineEnemy, AByteThatNamesNoneOfItsStatesOnlyMovesIt) {
    GoOnline(false);
    // Cases for the same enemy build on each other: each starts where the last one left it, a
    // metre further right.
    const std::pair<Enemy*, int> cases[] = {{&drone, 4},   {&drone, 8},    {&drone, 27},
                                            {&drone, 255}, {&stalker, 14}, {&stalker, 255}};
    for (const auto& [enemy, stateByte] : cases) {
        const Vector3 reported = enemy->GetPosition() + Vector3::RIGHT;
        enemy->ApplyStateMessage(stateByte, reported);
        Step(*enemy, 30);
        EXPECT_TRUE(enemy->IsIn(Enemy::IDLE_STATE())) << stateByte;
        EXPECT_LT(Distance(enemy->GetPosition(), reported), 0.01f) << stateByte;
    }
}

TEST_F(OnlineEnemy, TheMasterTakesOnlyStunsAndPulls) {
    GoOnline(true);
    // 6 and 7 are the Stalker's attack and leap, which a client that is not master would obey.
    for (int stateByte : {3, 6, 7}) stalker.ApplyStateMessage(stateByte, {});
    drone.ApplyStateMessage(3, {});
    EXPECT_TRUE(stalker.IsIn(Enemy::IDLE_STATE()));
    EXPECT_TRUE(drone.IsIn(Enemy::IDLE_STATE()));

    for (Enemy* enemy : {&drone, &stalker}) {
        enemy->ApplyStateMessage(enemy->GetID(EEnemyStateID::STUN), {});
        EXPECT_TRUE(enemy->IsIn(Enemy::STUN_STATE()));
        // Sent while the enemy is still stunned, so a pull must also replace a stun.
        enemy->ApplyStateMessage(enemy->GetID(EEnemyStateID::BLACKHOLE), {});
        EXPECT_TRUE(enemy->IsIn(Enemy::BLACK_HOLE_STATE()));
    }
}

TEST_F(OnlineEnemy, OnlyTheServersAnswerHurtsAndOnlyTheKillerIsPaid) {
    GoOnline(false);
    int reported = 0;
    const RequestTap tap([&](const Request& request) {
        if (auto* hit = dynamic_cast<const EnemyOnHitRequest*>(&request)) reported += hit->damage;
    });
    Strike(battle, drone, 500);
    EXPECT_EQ(reported, 500);
    EXPECT_FALSE(IsHurt(drone));

    stalker.OnHitResponse(0, MY_CHANNEL + 1, false, {});
    drone.OnHitResponse(0, MY_CHANNEL, false, {});
    // The repeated answer must change nothing: two deaths, one kill and a single lootCash, though
    // three answers came in.
    drone.OnHitResponse(0, MY_CHANNEL, false, {});
    EXPECT_TRUE(drone.IsDead() && stalker.IsDead());
    EXPECT_EQ(battle.World().TotalEnemyKilled, 2);
    EXPECT_EQ(battle.Soldier().Kills, 1);
    EXPECT_EQ(battle.Soldier().GetMonsterCash(), drone.lootCash);
}

}  // namespace
}  // namespace zy
