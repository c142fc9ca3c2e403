#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/math/quaternion.h"
#include "engine/physics/physics.h"
#include "game/frame/physics_layer.h"
#include "support/battle.h"

namespace zy {
namespace {

// The stalk of a glowcap as it is drawn: its middle leans out under the cap; x is along the lean, y up, r its radius.
struct StalkPoint {
    float x, y, r;
};
constexpr std::array<StalkPoint, 4> STALK{{{0, -0.4f, 1.15f}, {0, 1, 0.62f}, {0.3f, 4, 0.45f}, {0.8f, 7.2f, 0.6f}}};

StalkPoint StalkAt(float y) {
    const auto upper = std::find_if(STALK.begin() + 1, STALK.end() - 1, [y](const StalkPoint& p) { return p.y >= y; });
    const StalkPoint& a = *(upper - 1);
    const StalkPoint& b = *upper;
    const float t = (y - a.y) / (b.y - a.y);
    return {a.x + (b.x - a.x) * t, y, a.r + (b.r - a.r) * t};
}

// A shot across the glowcap by Shaft Nine's fourth ring, where a wasp hides under its cap, is stopped by its stalk
// where the stalk is drawn, up to the cap, and flies on a hand's breadth beside it on either side, and through the cap.
TEST(Glowcap, ItsStalkStopsShotsWhereItIsDrawn) {
    Battle battle({.scene = "Campaign02_01", .prepare = [](UserState& profile) {
                       profile.SetSelectedStageIndex(1);
                       profile.SetSelectedSubStageIndex(1);
                   }});
    battle.Step(0.5f);
    const Vector3 foot{-25, 0, 1};
    const Quaternion turn = Quaternion::Euler(0, 40, 0);
    const Vector3 lean = turn * Vector3::RIGHT;
    const Vector3 across = turn * Vector3::FORWARD;
    const auto stops = [&](float x, float y) {
        const Vector3 through = foot + lean * x + Vector3::UP * y;
        return static_cast<bool>(
            Physics::Linecast(through - across * 3, through + across * 3, PhysicsLayer::SCENERY_MASK));
    };
    for (const float y : {1.5f, 3.0f, 4.5f, 5.5f, 6.5f}) {
        SCOPED_TRACE(testing::Message() << y << " m up");
        const StalkPoint stalk = StalkAt(y);
        EXPECT_TRUE(stops(stalk.x, y)) << "through the stalk";
        EXPECT_FALSE(stops(stalk.x - stalk.r - 0.15f, y)) << "beside it, away from the lean";
        EXPECT_FALSE(stops(stalk.x + stalk.r + 0.15f, y)) << "beside it, under the cap";
    }
    EXPECT_FALSE(stops(-2.5f, 7.4f)) << "through the cap";
}

}  // namespace
}  // namespace zy
