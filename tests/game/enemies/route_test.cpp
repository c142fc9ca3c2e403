#include <algorithm>
#include <string>

#include "enemy_helpers.h"
#include "engine/render/renderer.h"
#include "game/companions/attractive_force.h"
#include "game/missions/mission_enemy_route_script.h"

namespace zy {
namespace {

// A way from `from` to `to`, walked at `speed`, with a wait of `firstWait` before it and `lastWait` at its end.
Ref<MissionEnemyRouteScript> Way(Vector3 from, Vector3 to, float speed, float firstWait, float lastWait) {
    const Ref<MissionEnemyRouteScript> route = Object::Create("Route")->AddComponent<MissionEnemyRouteScript>();
    for (const Vector3 position : {from, to}) {
        route->PathPoints.push_back(Object::Create("Point"));
        route->PathPoints.back()->SetPosition(position);
    }
    route->SpeedValues = {speed, speed};
    route->WaitTime = {firstWait, lastWait};
    return route;
}

TEST(RouteEnemy, WalksItsRouteWithoutFlinchingAndCannotBeImmobilised) {
    OpenBattle battle;
    const Ref<MissionEnemyRouteScript> route = Way({-15, 0, 15}, {-15, 0, -5}, 6, 1, 0.5f);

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

// A hauler whose way runs through where the soldier stands walks round him by its whole hide, which reaches wider
// than the body it walks by: played by hand, one brushed past him with its fists over him and the lens, the picture
// all hide and its bar off the screen. It still comes to its last point.
TEST(RouteEnemy, WalksRoundTheSoldierWithItsHideClearOfHim) {
    for (const float aside : {0.0f, 1.0f, -2.0f}) {
        SCOPED_TRACE("the soldier " + std::to_string(aside) + " m aside of its way");
        OpenBattle battle;
        const Ref<MissionEnemyRouteScript> route = Way({-15, 0, 12}, {-15, 0, -14}, 2.4f, 0.5f, 0.5f);
        Enemy& hauler = battle.Spawn(EnemyType::TANK, {-15, 0, 20});
        MakeTough(hauler);
        hauler.currentRouteScript = route;
        hauler.SetState(Enemy::ROUTE_STATE());
        battle.Soldier().SetPosition({-15 + aside, 0, 0});
        battle.Step();

        const Ref<SkinnedMeshRenderer> hide = hauler.GetObject()->GetComponentInChildren<SkinnedMeshRenderer>();
        ASSERT_TRUE(hide);
        float nearest = 100;
        const bool arrived = battle.StepUntil(
            [&] {
                const Bounds box = hide->WorldBounds();
                const Vector3 him = battle.Soldier().GetPosition();
                const Vector3 inside = Vector3{std::clamp(him.x, box.min.x, box.max.x), him.y,
                                               std::clamp(him.z, box.min.z, box.max.z)};
                nearest = std::min(nearest, (him - inside).Flat().Length());
                return route->isTheLastPoint();
            },
            30);
        EXPECT_TRUE(arrived);
        EXPECT_GT(nearest, 1.0f) << "nearest " << nearest;
    }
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
