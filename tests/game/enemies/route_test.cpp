#include "enemy_helpers.h"
#include "game/companions/attractive_force.h"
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

// A black hole draws the enemies about it in for its explode time and lets them go; Tanks stand firm.
TEST(BlackHole, PullsTheEnemiesAroundItAndLetsThemGo) {
    OpenBattle battle;
    battle.Soldier().SetPosition({0, 0, -30});
    const Vector3 centre{0, 0, 15};
    Enemy& stalker = battle.Spawn(EnemyType::STALKER, centre + Vector3{8, 0, 0});
    Enemy& drone = battle.Spawn(EnemyType::DRONE, centre + Vector3{0, 0, 8});
    Enemy& tank = battle.Spawn(EnemyType::TANK, centre + Vector3{-8, 0, 0});
    Enemy& far = battle.Spawn(EnemyType::DRONE, centre + Vector3{0, 0, -20});
    const Ref<AttractiveForce> hole = Object::Create("Hole")->AddComponent<AttractiveForce>();
    hole->Owner().SetPosition(centre);
    hole->radius = 10;
    hole->enemySpeed = 4;
    hole->owner = battle.Soldier();
    hole->Attract();
    for (const Enemy* pulled : {&stalker, &drone}) EXPECT_TRUE(pulled->IsIn(Enemy::BLACK_HOLE_STATE()));
    for (const Enemy* firm : {&tank, &far}) EXPECT_FALSE(firm->IsIn(Enemy::BLACK_HOLE_STATE()));

    battle.Step(1.5f);
    for (const Enemy* pulled : {&stalker, &drone}) {
        EXPECT_LT(Distance(pulled->GetPosition(), centre), 4);
        EXPECT_TRUE(pulled->IsIn(Enemy::BLACK_HOLE_STATE()));
    }
    battle.Step(0.6f);
    for (const Enemy* pulled : {&stalker, &drone}) EXPECT_FALSE(pulled->IsIn(Enemy::BLACK_HOLE_STATE()));
}

}  // namespace
}  // namespace zy
