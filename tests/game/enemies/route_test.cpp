#include "enemy_helpers.h"
#include "game/missions/mission_enemy_route_script.h"

namespace zy {
namespace {

TEST(RouteEnemy, WalksItsRouteWithoutFlinchingAndCannotBeImmobilised) {
    OpenBattle battle;
    const Ref<MissionEnemyRouteScript> route = Object::Create("Route")->AddComponent<MissionEnemyRouteScript>();
    for (const Vector3 position : {Vector3{-15, 0, 15}, {-15, 0, -5}}) {
        route->PathPoints.push_back(Object::Create("Point"));
        route->PathPoints.back()->SetPosition(position);
    }
    route->SpeedValues = {6, 6};
    route->WaitTime = {1, 0.5f};

    EXPECT_FALSE(battle.Spawn(EnemyType::TANK, {30, 0, -35}).CanBeImmobilised());
    Enemy& walker = battle.Spawn(EnemyType::STALKER, {0, 0, 15});
    EXPECT_TRUE(walker.CanBeImmobilised());
    walker.currentRouteScript = route;
    walker.SetState(Enemy::ROUTE_STATE());
    EXPECT_FALSE(walker.CanBeImmobilised());

    battle.Step(0.9f);
    Strike(battle, walker, 1);
    EXPECT_NEAR(walker.GetPosition().x, 0, 0.1f);
    ASSERT_TRUE(battle.StepUntil([&] { return route->isTheLastPoint(); }, 8));
    EXPECT_TRUE(walker.IsIn(Enemy::ROUTE_STATE()));
    EXPECT_LT(Distance(walker.GetPosition(), {-15, 0, -5}), 3.1f);
}

}  // namespace
}  // namespace zy
