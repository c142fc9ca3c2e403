#include <gtest/gtest.h>

#include <vector>

#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/missions/protected_item.h"
#include "support/battle.h"

namespace zy {
namespace {

// The level's battle, chosen as the mission page chooses it, half a second in.
struct OpenLevel : Battle {
    OpenLevel(const char* scene, int stageIndex, int subStageIndex)
        : Battle({.scene = scene, .prepare = [=](UserState& profile) {
                      profile.SetSelectedStageIndex(stageIndex);
                      profile.SetSelectedSubStageIndex(subStageIndex);
                  }}) {
        Step(0.5f);
    }
};

// Shaft Nine's first ring is won in its middle, or where its spiders draw the soldier, in the yard north of it up to the
// great pillar. From there a straight walk at the second ring's marker meets no rock that stops him: a body half a
// metre either side of the line, at his knees and at his chest, reaches the ring's edge.
TEST(ShaftNine, TheWayFromTheFirstRingsYardToTheSecondIsClear) {
    const OpenLevel battle("Campaign02_01", 1, 1);
    const Vector3 ring{40, 0, -14};
    constexpr float RING_RADIUS = 5;
    for (const Vector3 start : {Vector3{2, 0, -44}, Vector3{0, 0, -37}, Vector3{7, 0, -32}, Vector3{-1, 0, -31},
                                Vector3{3, 0, -33}, Vector3{-4, 0, -35}}) {
        const Vector3 way = (ring - start).Normalized();
        const Vector3 end = ring - way * RING_RADIUS;
        const Vector3 side = Cross(Vector3::UP, way) * 0.5f;
        for (const float height : {0.5f, 1.4f}) {
            for (const Vector3 offset : {side, -side}) {
                const Vector3 lift = Vector3::UP * height + offset;
                const auto hit = Physics::Linecast(start + lift, end + lift, PhysicsLayer::WALKER_WALLS);
                EXPECT_FALSE(hit) << "from " << start.x << " " << start.z << ", something stands at "
                                  << (hit ? hit->point.x : 0) << " " << (hit ? hit->point.z : 0);
            }
        }
    }
}

// On 3-1 the soldier starts on the landing pad and walks west across the shelf to the first beacon. Played by hand, an
// ice serac stood on that line short of the ring, and from the way in it stood in the ring's middle, over its
// chevron. Nothing stands up on the lines from the pad to the ring's middle and to its near and far rim, a lens's
// height over the floor and a metre either side, as the serac's shards stand out past its collider.
TEST(ColdwaterShelf, TheFirstBeaconsRingIsSeenWholeFromThePad) {
    const OpenLevel battle("Campaign03_01", 2, 1);
    const Vector3 pad{30, 0, -148};
    const Vector3 ring{-34, 0, -152};
    constexpr float RING_RADIUS = 5;
    const Vector3 way = (ring - pad).Normalized();
    const Vector3 side = Cross(Vector3::UP, way);
    for (const float along : {-RING_RADIUS, 0.0f, RING_RADIUS}) {
        for (const float aside : {-1.0f, 0.0f, 1.0f}) {
            const Vector3 eye = pad + Vector3::UP * 1.7f + side * aside;
            const Vector3 seen = ring + way * along + Vector3::UP * 0.3f + side * aside;
            const auto hit = Physics::Linecast(eye, seen, PhysicsLayer::WALKER_WALLS | PhysicsLayer::SCENERY_MASK);
            EXPECT_FALSE(hit) << along << " m along the ring, " << aside << " m aside: something stands at "
                              << (hit ? hit->point.x : 0) << " " << (hit ? hit->point.z : 0);
        }
    }
}

// The points of a road every metre, from its start through each of its points.
std::vector<Vector3> EveryMetre(const std::vector<Vector3>& road) {
    std::vector<Vector3> points;
    for (size_t i = 1; i < road.size(); ++i) {
        const float length = Distance(road[i - 1], road[i]);
        for (float along = 0; along < length; along += 1) points.push_back(Lerp(road[i - 1], road[i], along / length));
    }
    return points;
}

// On 1-5 a new player who fell behind the crawler, fighting, walked straight at its bar and its shaft of light, and
// ran into the shelter's deck under the dome and a hab's side, with the crawler on their far side: its road went round
// them, and from two in five of its metres the straight way at chest height to the crawler 45 m on along it met what
// stops him. It passes them now, down the west road and along the south road, and from fewer than a quarter.
TEST(HarrowCrawler, OneWhoFallsBehindTheCrawlerSeldomHasAWallBetweenThem) {
    const OpenLevel battle("Campaign01_04", 0, 5);
    const std::vector<Ref<ProtectedItem>> crawlers = battle.World().GetProtectedItemList();
    ASSERT_FALSE(crawlers.empty());
    std::vector<Vector3> road{crawlers.front()->GetPosition().WithY(0)};
    for (const Ref<Object>& point : crawlers.front()->PathPoints) road.push_back(point->Position().WithY(0));
    const std::vector<Vector3> points = EveryMetre(road);
    constexpr size_t BEHIND = 45;  // metres
    constexpr Vector3 CHEST{0, 1.4f, 0};
    ASSERT_GT(points.size(), BEHIND);
    int walled = 0;
    for (size_t i = BEHIND; i < points.size(); ++i) {
        walled += Physics::Linecast(points[i - BEHIND] + CHEST, points[i] + CHEST,
                                    PhysicsLayer::WALKER_WALLS | MaskOf(PhysicsLayer::FLOOR))
                      .has_value();
    }
    const float share = static_cast<float>(walled) / static_cast<float>(points.size() - BEHIND);
    EXPECT_LT(share, 0.25f) << walled << " of " << points.size() - BEHIND << " m";
}

}  // namespace
}  // namespace zy
